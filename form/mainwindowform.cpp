/*
 * Builds the main window's widget tree into a MainWindowForm and sets all of its texts. setupForm
 * creates the frame, calls each page builder and appends that page to the outer stack. It then
 * adds the bars, calls retranslateForm once and connects slots by object name. retranslateForm
 * only sets texts on objects that setupForm has already created, so it must never run first.
 */
#include "mainwindowform.h"

#include "formsupport.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>

void MainWindowForm::setupForm(QMainWindow* mainWindow)
{
    if (mainWindow->objectName().isEmpty())
        mainWindow->setObjectName(QString::fromUtf8("MainWindow"));
    mainWindow->resize(1092, 700);
    mainWindow->setMinimumSize(QSize(500, 700));
    mainWindow->setStyleSheet(QString::fromUtf8("background-color: rgb(224, 235, 255);"));
    form::usePresentationPalette();

    centralWidget = form::newWidget<QWidget>(mainWindow, "centralWidget");
    gridLayout = form::installedLayout<QGridLayout>(centralWidget, "gridLayout");
    stackedWidget = form::newWidget<QStackedWidget>(centralWidget, "stackedWidget");

    FormFonts fonts;
    fonts.pt12.setPointSize(12);
    fonts.pt12Bold.setPointSize(12);
    fonts.pt12Bold.setBold(true);
    fonts.pt12Bold.setWeight(75);
    fonts.pt14.setPointSize(14);
    fonts.pt16.setPointSize(16);

    // Pages in page-number order; each is appended as soon as it is complete.
    setupTitlePage(fonts);
    stackedWidget->addWidget(page);
    setupListeningPage(fonts);
    stackedWidget->addWidget(page_2);
    setupContourPage(fonts);
    stackedWidget->addWidget(page_3);
    setupDefinitionsPage(fonts);
    stackedWidget->addWidget(page_6);
    setupLoudnessLevelPage(fonts);
    stackedWidget->addWidget(page_8);
    setupAuthorsPage(fonts);
    stackedWidget->addWidget(page_7);
    setupDecibelPage(fonts);
    stackedWidget->addWidget(page_9);

    gridLayout->addWidget(stackedWidget, 0, 1, 1, 1);
    mainWindow->setCentralWidget(centralWidget);

    menuBar = form::newWidget<QMenuBar>(mainWindow, "menuBar");
    menuBar->setGeometry(QRect(0, 0, 1092, 26));
    menu = form::newWidget<QMenu>(menuBar, "menu");
    mainWindow->setMenuBar(menuBar);
    mainToolBar = form::newWidget<QToolBar>(mainWindow, "mainToolBar");
    mainWindow->addToolBar(Qt::TopToolBarArea, mainToolBar);
    statusBar = form::newWidget<QStatusBar>(mainWindow, "statusBar");
    mainWindow->setStatusBar(statusBar);

    menuBar->addAction(menu->menuAction());

    // This runs after the menu is created because retranslateForm also sets the menu's title.
    retranslateForm(mainWindow);

    stackedWidget->setCurrentIndex(0);
    // stackedWidget_2 is created inside setupListeningPage, so this reset must stay after all the
    // page builders have run.
    stackedWidget_2->setCurrentIndex(0);

    // Connects the window's slots named on_<objectName>_<signal> to the matching children.
    // Renaming any object here or in the page builders silently cuts that object off from its
    // handler.
    QMetaObject::connectSlotsByName(mainWindow);
}

void MainWindowForm::retranslateForm(QMainWindow* mainWindow)
{
    mainWindow->setWindowTitle(form::translated("MainWindow"));
    retranslateTitlePage();
    retranslateListeningPage();
    retranslateContourPage();
    retranslateDefinitionsPage();
    retranslateLoudnessLevelPage();
    retranslateAuthorsPage();
    retranslateDecibelPage();
    // The menu gets an empty title, so its entry on the menu bar shows no text.
    menu->setTitle(QString());
}
