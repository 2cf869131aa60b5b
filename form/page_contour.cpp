// Contour page: heading, hint, the contour plot, the loudness-level list with
// the level's everyday name, and the f, L, I, p readouts.
#include "mainwindowform.h"

#include "edition.h"
#include "formsupport.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <qcustomplot.h>

using namespace form;

namespace {
// Builds one read-only readout at least 30 pixels tall and at most 200 wide. The height is capped
// at 16777215, Qt's widget-size maximum, so it is effectively free. The readout is parented to the
// page and left for the caller to place.
QLineEdit* newContourReadout(QWidget* page, const char* name, const QFont& font)
{
    auto* edit = newWidget<QLineEdit>(page, name);
    edit->setMinimumSize(QSize(0, 30));
    edit->setMaximumSize(QSize(200, 16777215));
    edit->setFont(font);
    edit->setReadOnly(true);
    return edit;
}
}

// The page grid uses column 0 only. The heading row sits in row 2, the hint in row 3, and an inner
// grid in row 4. The inner grid holds the plot in row 0, the level list in row 2 and the readout
// row in row 3. Rows 0–1 of the page grid and row 1 of the inner grid stay empty.
void MainWindowForm::setupContourPage(const FormFonts& fonts)
{
    page_3 = newPage("page_3", gridLayout_5, "gridLayout_5");

    gridLayout_7 = nestedLayout<QGridLayout>("gridLayout_7");
    horizontalLayout_13 = nestedLayout<QHBoxLayout>("horizontalLayout_13");
    comboBox = newWidget<QComboBox>(page_3, "comboBox");
    comboBox->setMinimumSize(QSize(0, 30));
    comboBox->setMaximumSize(QSize(200, 16777215));
    comboBox->setFont(fonts.pt12);
    // The list is not editable, so only the seven levels that retranslateContourPage inserts can
    // be chosen.
    comboBox->setEditable(false);
    horizontalLayout_13->addWidget(comboBox);
    label_29 = newWidget<QLabel>(page_3, "label_29");
    label_29->setFont(fonts.pt14);
    horizontalLayout_13->addWidget(label_29);
    horizontalSpacer_8 = form::horizontalSpacer();
    // The trailing spacer keeps the list and its caption at the left end of the row.
    horizontalLayout_13->addItem(horizontalSpacer_8);
    gridLayout_7->addLayout(horizontalLayout_13, 2, 0, 1, 1);

    widget = newWidget<QCustomPlot>(page_3, "widget");
    // Because the plot expands both ways, it takes all the height that the other rows of the inner
    // grid leave free.
    setSizePolicy(widget, QSizePolicy::Expanding, QSizePolicy::Expanding);
    gridLayout_7->addWidget(widget, 0, 0, 1, 1);

    horizontalLayout_3 = nestedLayout<QHBoxLayout>("horizontalLayout_3");
    verticalLayout = nestedLayout<QVBoxLayout>("verticalLayout");
    lineEdit_2 = newContourReadout(page_3, "lineEdit_2", fonts.pt12);
    verticalLayout->addWidget(lineEdit_2);
    lineEdit_5 = newContourReadout(page_3, "lineEdit_5", fonts.pt12);
    verticalLayout->addWidget(lineEdit_5);
    horizontalLayout_3->addLayout(verticalLayout);
    verticalLayout_11 = nestedLayout<QVBoxLayout>("verticalLayout_11");
    lineEdit_4 = newContourReadout(page_3, "lineEdit_4", fonts.pt12);
    verticalLayout_11->addWidget(lineEdit_4);
    lineEdit_3 = newContourReadout(page_3, "lineEdit_3", fonts.pt12);
    verticalLayout_11->addWidget(lineEdit_3);
    horizontalLayout_3->addLayout(verticalLayout_11);
    label_4 = newWidget<QLabel>(page_3, "label_4");
    setSizePolicy(label_4, QSizePolicy::Expanding, QSizePolicy::Preferred);
    // label_4 expands sideways, wraps and has no minimum size, so it fills the width between the
    // readout columns and the Menu button. NoTextInteraction keeps its text from being selected.
    label_4->setMinimumSize(QSize(0, 0));
    label_4->setWordWrap(true);
    label_4->setTextInteractionFlags(Qt::NoTextInteraction);
    horizontalLayout_3->addWidget(label_4);
    pushButton_6 = newWidget<QPushButton>(page_3, "pushButton_6");
    pushButton_6->setFont(fonts.pt12);
    // The right and bottom alignment keeps the button at its own size in the row's corner instead
    // of stretched to the row's height.
    horizontalLayout_3->addWidget(pushButton_6, 0, Qt::AlignRight | Qt::AlignBottom);
    verticalLayout_3 = nestedLayout<QVBoxLayout>("verticalLayout_3");
    horizontalLayout_3->addLayout(verticalLayout_3);
    gridLayout_7->addLayout(horizontalLayout_3, 3, 0, 1, 1);

    gridLayout_5->addLayout(gridLayout_7, 4, 0, 1, 1);

    horizontalLayout_12 = nestedLayout<QHBoxLayout>("horizontalLayout_12");
    horizontalSpacer_9 = form::horizontalSpacer();
    horizontalLayout_12->addItem(horizontalSpacer_9);
    label_8 = newWidget<QLabel>(page_3, "label_8");
    label_8->setFont(fonts.pt14);
    horizontalLayout_12->addWidget(label_8);
    horizontalSpacer_10 = form::horizontalSpacer();
    horizontalLayout_12->addItem(horizontalSpacer_10);
    gridLayout_5->addLayout(horizontalLayout_12, 2, 0, 1, 1);

    label_38 = newWidget<QLabel>(page_3, "label_38");
    label_38->setFont(fonts.pt12);
    gridLayout_5->addWidget(label_38, 3, 0, 1, 1);
}

void MainWindowForm::retranslateContourPage()
{
    // Clearing first keeps the list at seven entries however often the texts are set. The entries
    // are inserted as one block at index 0, so their order is kept.
    comboBox->clear();
    comboBox->insertItems(0, QStringList() << translated(EDITION_TEXT("0 фон", "0 phon"))
                                           << translated(EDITION_TEXT("20 фон", "20 phon"))
                                           << translated(EDITION_TEXT("40 фон", "40 phon"))
                                           << translated(EDITION_TEXT("60 фон", "60 phon"))
                                           << translated(EDITION_TEXT("80 фон", "80 phon"))
                                           << translated(EDITION_TEXT("100 фон", "100 phon"))
                                           << translated(EDITION_TEXT("120 фон", "120 phon")));
    // The caption is red and stands next to the level list.
    label_29->setText(translated(EDITION_TEXT(
        "<html><head/><body><p><span style=\" color:#ff0000;\">порог слышимости</span></p></body></html>",
        "<html><head/><body><p><span style=\" color:#ff0000;\">acoustic threshold</span></p></body></html>")));
    // The English wording is an empty paragraph, so in that edition label_4 shows no text beside
    // the readouts.
    label_4->setText(translated(
        EDITION_TEXT("<html><head/><body><p><span style=\" font-family:'sans-serif'; font-size:14pt; color:#252525;\">"
                     "На графике изображено семейство кривых равной громкости, которые называют также "
                     "<span style=\" font-style:italic;\">изофонами</span>.</span></p></body></html>",
                     "<html><head/><body><p><br/></p></body></html>")));
    pushButton_6->setText(translated(EDITION_TEXT("Меню", "Menu")));
    label_8->setText(translated(EDITION_TEXT(
        "<html><head/><body><p align=\"center\"><span style=\" font-size:16pt;\">Кривые равной громкости</span></p></body></html>",
        "<html><head/><body><p align=\"center\"><span style=\" font-size:16pt;\">Equal-loudness contours</span></p></body></html>")));
    label_38->setText(translated(EDITION_TEXT("Изменение частоты - мышкой.", "Choose frequency using mouse.")));
}
