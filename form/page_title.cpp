// Title page, which is also the menu: header between the two department
// logos, the program's title, the four page buttons, the year, Authors and Exit.
#include "mainwindowform.h"

#include "edition.h"
#include "formsupport.h"
#include "headertexts.h"
#include "imagefiles.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace form;

// Lays out the menu on a three-column grid. Emblem blocks in columns 0 and 2 flank the header in
// column 1, the title and the four menu buttons run down column 1, and row 14 holds Authors, the
// year and Exit. Row numbers, not creation order, decide where each item shows.
void MainWindowForm::setupTitlePage(const FormFonts& fonts)
{
    page = newPage("page", gridLayout_2, "gridLayout_2");

    // Spacers in columns 0 and 2 of row 7 push the button column towards the middle.
    horizontalSpacer = form::horizontalSpacer();
    gridLayout_2->addItem(horizontalSpacer, 7, 0, 1, 1);
    horizontalSpacer_2 = form::horizontalSpacer();
    gridLayout_2->addItem(horizontalSpacer_2, 7, 2, 1, 1);

    pushButton_7 = newWidget<QPushButton>(page, "pushButton_7");
    pushButton_7->setMinimumSize(QSize(0, 50));
    pushButton_7->setFont(fonts.pt12);
    // The menu buttons run down column 1 in row order: Definitions (5), Decibel scale (6),
    // Equal-loudness contours (7) and Acoustic perception (9). Row 8 stays empty.
    gridLayout_2->addWidget(pushButton_7, 5, 1, 1, 1);

    verticalLayout_9 = nestedLayout<QVBoxLayout>("verticalLayout_9");
    label_23 = newWidget<QLabel>(page, "label_23");
    // 140 x 140 is the label size that draw_images checks the first emblem against. The picture is
    // drawn at 280 x 280, which has the same aspect.
    setFixedImage(label_23, 140, 140, imagefile::firstEmblem);
    verticalLayout_9->addWidget(label_23, 0, Qt::AlignHCenter);
    label_27 = newWidget<QLabel>(page, "label_27");
    label_27->setWordWrap(true);
    verticalLayout_9->addWidget(label_27);
    gridLayout_2->addLayout(verticalLayout_9, 1, 0, 1, 1);

    pushButton_11 = newWidget<QPushButton>(page, "pushButton_11");
    pushButton_11->setMinimumSize(QSize(0, 0));
    pushButton_11->setMaximumSize(QSize(150, 16777215));
    pushButton_11->setFont(fonts.pt12);
    // Authors is capped at 150 px and held at the left of column 0; Exit mirrors it at the right
    // of column 2.
    gridLayout_2->addWidget(pushButton_11, 14, 0, 1, 1, Qt::AlignLeft);

    verticalLayout_10 = nestedLayout<QVBoxLayout>("verticalLayout_10");
    label_26 = newWidget<QLabel>(page, "label_26");
    // 180 x 140 matches the second emblem's label entry in draw_images, whose picture is drawn at
    // 360 x 280.
    setFixedImage(label_26, 180, 140, imagefile::secondEmblem);
    verticalLayout_10->addWidget(label_26, 0, Qt::AlignHCenter);
    label_28 = newWidget<QLabel>(page, "label_28");
    label_28->setFont(fonts.pt12);
    label_28->setWordWrap(true);
    verticalLayout_10->addWidget(label_28);
    gridLayout_2->addLayout(verticalLayout_10, 1, 2, 1, 1);

    pushButton_2 = newWidget<QPushButton>(page, "pushButton_2");
    pushButton_2->setMinimumSize(QSize(0, 50));
    pushButton_2->setFont(fonts.pt12);
    gridLayout_2->addWidget(pushButton_2, 7, 1, 1, 1);

    pushButton = newWidget<QPushButton>(page, "pushButton");
    // The 300 px minimum width makes column 1, and so the whole button column, at least that wide.
    pushButton->setMinimumSize(QSize(300, 50));
    pushButton->setFont(fonts.pt12);
    gridLayout_2->addWidget(pushButton, 9, 1, 1, 1);

    verticalSpacer = form::verticalSpacer();
    gridLayout_2->addItem(verticalSpacer, 4, 1, 1, 1);

    label_25 = newWidget<QLabel>(page, "label_25");
    gridLayout_2->addWidget(label_25, 14, 1, 1, 1);

    pushButton_12 = newWidget<QPushButton>(page, "pushButton_12");
    pushButton_12->setMaximumSize(QSize(150, 16777215));
    pushButton_12->setFont(fonts.pt12);
    gridLayout_2->addWidget(pushButton_12, 14, 2, 1, 1, Qt::AlignRight);

    // The one spacer of the form that does not expand.
    verticalSpacer_2 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Minimum);
    // Row 13 keeps a gap of at least 40 px between the last menu button and the bottom row.
    gridLayout_2->addItem(verticalSpacer_2, 13, 1, 1, 1);

    label_22 = newWidget<QLabel>(page, "label_22");
    gridLayout_2->addWidget(label_22, 1, 1, 1, 1);

    label_24 = newWidget<QLabel>(page, "label_24");
    label_24->setWordWrap(true);
    gridLayout_2->addWidget(label_24, 3, 1, 1, 1);

    verticalSpacer_3 = form::verticalSpacer();
    gridLayout_2->addItem(verticalSpacer_3, 2, 1, 1, 1);

    pushButton_20 = newWidget<QPushButton>(page, "pushButton_20");
    pushButton_20->setMinimumSize(QSize(0, 50));
    pushButton_20->setFont(fonts.pt12);
    gridLayout_2->addWidget(pushButton_20, 6, 1, 1, 1);
}

// Sets the menu's texts. The institution, title and department texts come from headertexts; the
// rest are Russian and English pairs.
void MainWindowForm::retranslateTitlePage()
{
    pushButton_7->setText(translated(EDITION_TEXT("Основные определения", "Definitions")));
    label_23->setText(QString());
    label_27->setText(translated(firstDepartmentText));
    pushButton_11->setText(translated(EDITION_TEXT("Авторы", "Authors")));
    label_26->setText(QString());
    label_28->setText(translated(secondDepartmentText));
    pushButton_2->setText(translated(EDITION_TEXT("Кривые равной громкости", "Equal-loudness contours")));
    pushButton->setText(translated(EDITION_TEXT("Восприятие звука на различных частотах", "Acoustic perception")));
    // The Russian year carries the abbreviation "г." (year); the English one is the bare number.
    label_25->setText(translated(EDITION_TEXT(
        "<html><head/><body><p align=\"center\"><span style=\" font-size:10pt;\">2016 г.</span></p></body></html>",
        "<html><head/><body><p align=\"center\"><span style=\" font-size:10pt;\">2016</span></p></body></html>")));
    pushButton_12->setText(translated(EDITION_TEXT("Выход", "Exit")));
    label_22->setText(translated(institutionHeaderText));
    label_24->setText(translated(programTitleText));
    pushButton_20->setText(translated(EDITION_TEXT("Шкала децибел", "Decibel scale")));
}
