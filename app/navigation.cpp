// Page buttons: each selects a fixed page number and does nothing else.
#include "mainwindow.h"

#include "mainwindowform.h"

#include <QCoreApplication>
#include <QStackedWidget>

namespace {
// Indices into stackedWidget: they must follow the order of its pages, or a button opens the wrong
// one.
enum Page {
    TitlePage = 0,
    PerceptionPage = 1,
    ContourPage = 2,
    DefinitionsPage = 3,
    LoudnessLevelPage = 4,
    AuthorsPage = 5,
    DecibelPage = 6
};
// Indices into stackedWidget_2, which keeps its current page between visits.
enum InnerPage { ListeningPage = 0, WarningPage = 1 };
}

// Title page
void MainWindow::on_pushButton_clicked()
{
    // The warning always comes first.
    ui->stackedWidget->setCurrentIndex(PerceptionPage);
    // Without this reset, coming back after listening would go straight to the listening page,
    // since stackedWidget_2 keeps its last index.
    ui->stackedWidget_2->setCurrentIndex(WarningPage);
}
void MainWindow::on_pushButton_2_clicked()
{
    ui->stackedWidget->setCurrentIndex(ContourPage);
}
void MainWindow::on_pushButton_7_clicked()
{
    ui->stackedWidget->setCurrentIndex(DefinitionsPage);
}
void MainWindow::on_pushButton_20_clicked()
{
    ui->stackedWidget->setCurrentIndex(DecibelPage);
}
void MainWindow::on_pushButton_11_clicked()
{
    ui->stackedWidget->setCurrentIndex(AuthorsPage);
}
void MainWindow::on_pushButton_12_clicked()
{
    // Exit code 0 ends the event loop, so application.exec() in main returns 0 and the program
    // ends normally.
    QCoreApplication::exit(0);
}

// Warning page
void MainWindow::on_pushButton_5_clicked()
{
    ui->stackedWidget_2->setCurrentIndex(ListeningPage);
}

// Definitions and loudness-level pages
void MainWindow::on_pushButton_13_clicked()
{
    // The definitions and loudness-level pages link to each other through this button and
    // pushButton_16.
    ui->stackedWidget->setCurrentIndex(LoudnessLevelPage);
}
void MainWindow::on_pushButton_16_clicked()
{
    ui->stackedWidget->setCurrentIndex(DefinitionsPage);
}

// The Menu buttons of every other page
void MainWindow::on_pushButton_15_clicked()
{
    // Each Menu button has a handler of its own; all of them select TitlePage and leave
    // stackedWidget_2 as it is.
    ui->stackedWidget->setCurrentIndex(TitlePage);
}
void MainWindow::on_pushButton_3_clicked()
{
    ui->stackedWidget->setCurrentIndex(TitlePage);
}
void MainWindow::on_pushButton_6_clicked()
{
    ui->stackedWidget->setCurrentIndex(TitlePage);
}
void MainWindow::on_pushButton_8_clicked()
{
    ui->stackedWidget->setCurrentIndex(TitlePage);
}
void MainWindow::on_pushButton_17_clicked()
{
    ui->stackedWidget->setCurrentIndex(TitlePage);
}
void MainWindow::on_pushButton_10_clicked()
{
    ui->stackedWidget->setCurrentIndex(TitlePage);
}
void MainWindow::on_pushButton_19_clicked()
{
    ui->stackedWidget->setCurrentIndex(TitlePage);
}
