// Decibel-scale page: heading, the decibel-scale plot, the source list with
// its caption, the f, L, I, p readouts and the Menu button.
#include "mainwindowform.h"

#include "edition.h"
#include "formsupport.h"
#include "sourcenames.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <qcustomplot.h>

using namespace form;

namespace {
// Unlike the contour readouts, these have no size limits, so they take whatever width the bottom
// row gives them.
QLineEdit* newDecibelReadout(QWidget* page, const char* name, const QFont& font)
{
    auto* edit = newWidget<QLineEdit>(page, name);
    edit->setFont(font);
    edit->setReadOnly(true);
    return edit;
}
}

void MainWindowForm::setupDecibelPage(const FormFonts& fonts)
{
    page_9 = newPage("page_9", gridLayout_10, "gridLayout_10");

    // The plot is created before the heading row above it.
    widget_3 = newWidget<QCustomPlot>(page_9, "widget_3");
    setSizePolicy(widget_3, QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The plot sits in row 1, column 1, between the heading in row 0 and the controls in row 2.
    // Column 0 holds nothing.
    gridLayout_10->addWidget(widget_3, 1, 1, 1, 1);

    // The spacers on both sides centre the heading in its row.
    horizontalLayout_10 = nestedLayout<QHBoxLayout>("horizontalLayout_10");
    horizontalSpacer_17 = form::horizontalSpacer();
    horizontalLayout_10->addItem(horizontalSpacer_17);
    label_34 = newWidget<QLabel>(page_9, "label_34");
    horizontalLayout_10->addWidget(label_34);
    horizontalSpacer_18 = form::horizontalSpacer();
    horizontalLayout_10->addItem(horizontalSpacer_18);
    gridLayout_10->addLayout(horizontalLayout_10, 0, 1, 1, 1);

    // The bottom row runs, from left to right, through the caption above the source list,
    // lineEdit_7 above lineEdit_9, lineEdit_8 above lineEdit_10, and finally the Menu button held
    // at the bottom-right.
    horizontalLayout_16 = nestedLayout<QHBoxLayout>("horizontalLayout_16");
    verticalLayout_17 = nestedLayout<QVBoxLayout>("verticalLayout_17");
    label_36 = newWidget<QLabel>(page_9, "label_36");
    label_36->setFont(fonts.pt12);
    verticalLayout_17->addWidget(label_36);
    comboBox_2 = newWidget<QComboBox>(page_9, "comboBox_2");
    comboBox_2->setFont(fonts.pt12);
    verticalLayout_17->addWidget(comboBox_2);
    horizontalLayout_16->addLayout(verticalLayout_17);
    verticalLayout_16 = nestedLayout<QVBoxLayout>("verticalLayout_16");
    lineEdit_7 = newDecibelReadout(page_9, "lineEdit_7", fonts.pt12);
    verticalLayout_16->addWidget(lineEdit_7);
    lineEdit_9 = newDecibelReadout(page_9, "lineEdit_9", fonts.pt12);
    verticalLayout_16->addWidget(lineEdit_9);
    horizontalLayout_16->addLayout(verticalLayout_16);
    verticalLayout_18 = nestedLayout<QVBoxLayout>("verticalLayout_18");
    lineEdit_8 = newDecibelReadout(page_9, "lineEdit_8", fonts.pt12);
    verticalLayout_18->addWidget(lineEdit_8);
    lineEdit_10 = newDecibelReadout(page_9, "lineEdit_10", fonts.pt12);
    verticalLayout_18->addWidget(lineEdit_10);
    horizontalLayout_16->addLayout(verticalLayout_18);
    pushButton_19 = newWidget<QPushButton>(page_9, "pushButton_19");
    pushButton_19->setFont(fonts.pt12);
    horizontalLayout_16->addWidget(pushButton_19, 0, Qt::AlignRight | Qt::AlignBottom);
    gridLayout_10->addLayout(horizontalLayout_16, 2, 1, 1, 1);
}

void MainWindowForm::retranslateDecibelPage()
{
    label_34->setText(translated(EDITION_TEXT(
        "<html><head/><body><p align=\"center\"><span style=\" font-size:16pt;\">Шкала децибел</span></p></body></html>",
        "<html><head/><body><p align=\"center\"><span style=\" font-size:16pt;\">Decibel scale</span></p></body></html>")));
    label_36->setText(translated(EDITION_TEXT("Источник звука:", "Acoustic source:")));
    // Clearing before the refill keeps a second retranslation from appending another copy of the
    // sources, but the previous choice is lost.
    comboBox_2->clear();
    QStringList items;
    // There is one entry per element of sourceNames, in array order, so an index into the list is
    // also an index into sourceNames.
    for (const char* name : sourceNames)
        items << translated(name);
    comboBox_2->insertItems(0, items);
    pushButton_19->setText(translated(EDITION_TEXT("Меню", "Menu")));
}
