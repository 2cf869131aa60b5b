// Authors page: the header, logos and title of the title page again, the two
// authors' portraits with their names, the lecturers and a Menu button.
#include "mainwindowform.h"

#include "edition.h"
#include "formsupport.h"
#include "headertexts.h"
#include "imagefiles.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace form;

// The page is laid out on a grid. The two emblems with their department texts sit in row 1, at
// column 0 and at columns 4–5. The header, the title, the portrait grid and the lecturers run down
// column 1, with spacer rows between them. Rows 0, 3, 4, 8 and 9 hold nothing.
void MainWindowForm::setupAuthorsPage(const FormFonts& fonts)
{
    // The lines below add to gridLayout_17, so it must already be the page's layout when newPage
    // returns.
    page_7 = newPage("page_7", gridLayout_17, "gridLayout_17");

    verticalLayout_23 = nestedLayout<QVBoxLayout>("verticalLayout_23");
    label_60 = newWidget<QLabel>(page_7, "label_60");
    setFixedImage(label_60, 180, 140, imagefile::secondEmblem);
    // AlignHCenter keeps the emblem at its own width, centred above the department text, instead
    // of stretched across the column.
    verticalLayout_23->addWidget(label_60, 0, Qt::AlignHCenter);
    label_61 = newWidget<QLabel>(page_7, "label_61");
    label_61->setFont(fonts.pt12);
    verticalLayout_23->addWidget(label_61);
    // Spans columns 4 and 5 of row 1, the top-right corner. Column 5 holds nothing else.
    gridLayout_17->addLayout(verticalLayout_23, 1, 4, 1, 2);

    horizontalSpacer_15 = form::horizontalSpacer();
    // This spacer and the one at column 0 of row 7 flank the portrait grid, which sits between
    // them in column 1.
    gridLayout_17->addItem(horizontalSpacer_15, 7, 4, 1, 1);

    label_65 = newWidget<QLabel>(page_7, "label_65");
    label_65->setWordWrap(true);
    // Row 11 is the page's last row, and the Menu button shares it in column 4.
    gridLayout_17->addWidget(label_65, 11, 1, 1, 1);

    horizontalSpacer_16 = form::horizontalSpacer();
    gridLayout_17->addItem(horizontalSpacer_16, 7, 0, 1, 1);

    label_64 = newWidget<QLabel>(page_7, "label_64");
    label_64->setWordWrap(true);
    gridLayout_17->addWidget(label_64, 5, 1, 1, 1);

    label_59 = newWidget<QLabel>(page_7, "label_59");
    gridLayout_17->addWidget(label_59, 1, 1, 1, 1);

    verticalSpacer_14 = form::verticalSpacer();
    // The spacers in rows 2, 6 and 10 of column 1 separate the header, the title, the portraits
    // and the lecturers.
    gridLayout_17->addItem(verticalSpacer_14, 10, 1, 1, 1);

    gridLayout_18 = nestedLayout<QGridLayout>("gridLayout_18");
    label_66 = newWidget<QLabel>(page_7, "label_66");
    setSizePolicy(label_66, QSizePolicy::Preferred, QSizePolicy::Preferred);
    setFixedImage(label_66, 200, 200, imagefile::firstPortrait);
    // The inner grid has the portraits on row 0 and their names on row 1, with the first author in
    // column 0 and the second in column 1.
    gridLayout_18->addWidget(label_66, 0, 0, 1, 1);
    label_67 = newWidget<QLabel>(page_7, "label_67");
    setSizePolicy(label_67, QSizePolicy::Preferred, QSizePolicy::Preferred);
    setFixedImage(label_67, 200, 200, imagefile::secondPortrait);
    gridLayout_18->addWidget(label_67, 0, 1, 1, 1);
    label_68 = newWidget<QLabel>(page_7, "label_68");
    label_68->setFont(fonts.pt12);
    gridLayout_18->addWidget(label_68, 1, 0, 1, 1);
    label_69 = newWidget<QLabel>(page_7, "label_69");
    label_69->setFont(fonts.pt12);
    gridLayout_18->addWidget(label_69, 1, 1, 1, 1);
    gridLayout_17->addLayout(gridLayout_18, 7, 1, 1, 1);

    verticalLayout_24 = nestedLayout<QVBoxLayout>("verticalLayout_24");
    label_62 = newWidget<QLabel>(page_7, "label_62");
    setFixedImage(label_62, 140, 140, imagefile::firstEmblem);
    verticalLayout_24->addWidget(label_62, 0, Qt::AlignHCenter);
    label_63 = newWidget<QLabel>(page_7, "label_63");
    label_63->setWordWrap(true);
    verticalLayout_24->addWidget(label_63);
    gridLayout_17->addLayout(verticalLayout_24, 1, 0, 1, 1);

    verticalSpacer_15 = form::verticalSpacer();
    gridLayout_17->addItem(verticalSpacer_15, 6, 1, 1, 1);
    verticalSpacer_16 = form::verticalSpacer();
    gridLayout_17->addItem(verticalSpacer_16, 2, 1, 1, 1);

    pushButton_10 = newWidget<QPushButton>(page_7, "pushButton_10");
    // The height limit 16777215 is Qt's widget-size maximum, so only the width is capped, at 150.
    pushButton_10->setMaximumSize(QSize(150, 16777215));
    pushButton_10->setFont(fonts.pt12);
    gridLayout_17->addWidget(pushButton_10, 11, 4, 1, 1, Qt::AlignRight | Qt::AlignBottom);
}

void MainWindowForm::retranslateAuthorsPage()
{
    label_60->setText(QString());
    label_61->setText(translated(secondDepartmentText));
    // EDITION_TEXT takes the Russian wording first and the English second. Each text, whichever
    // edition it comes from, passes through translated.
    label_65->setText(
        translated(EDITION_TEXT("<html><head/><body>"
                                "<p align=\"center\"><span style=\" font-size:14pt;\">Лекторы: Браннок,</span></p>"
                                "<p align=\"center\"><span style=\" font-size:14pt;\">Селвин</span></p>"
                                "</body></html>",
                                "<html><head/><body>"
                                "<p align=\"center\"><span style=\" font-size:14pt;\">Lecturers: Brannoc,</span></p>"
                                "<p align=\"center\"><span style=\" font-size:14pt;\">Sellwyn</span></p>"
                                "</body></html>")));
    label_64->setText(translated(programTitleText));
    label_59->setText(translated(institutionHeaderText));
    label_66->setText(QString());
    label_67->setText(QString());
    label_68->setText(translated(EDITION_TEXT("<html><head/><body><p align=\"center\">Марвесса</p></body></html>",
                                              "<html><head/><body><p align=\"center\">Marvessa</p></body></html>")));
    label_69->setText(translated(EDITION_TEXT("<html><head/><body><p align=\"center\">Толван</p></body></html>",
                                              "<html><head/><body><p align=\"center\">Tolvane</p></body></html>")));
    label_62->setText(QString());
    label_63->setText(translated(firstDepartmentText));
    pushButton_10->setText(translated(EDITION_TEXT("Меню", "Menu")));
}
