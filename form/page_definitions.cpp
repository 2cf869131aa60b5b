// Definitions page (intensity, level, pressure) and loudness-level page.
#include "mainwindowform.h"

#include "edition.h"
#include "formsupport.h"

#include <QHBoxLayout>
#include <QPushButton>

using namespace form;

void MainWindowForm::setupDefinitionsPage(const FormFonts& fonts)
{
    page_6 = newPage("page_6", gridLayout_8, "gridLayout_8");
    horizontalLayout_8 = nestedLayout<QHBoxLayout>("horizontalLayout_8");
    pushButton_8 = newWidget<QPushButton>(page_6, "pushButton_8");
    pushButton_8->setMinimumSize(QSize(93, 28));
    pushButton_8->setMaximumSize(QSize(93, 28));
    pushButton_8->setFont(fonts.pt12);
    horizontalLayout_8->addWidget(pushButton_8);
    pushButton_13 = newWidget<QPushButton>(page_6, "pushButton_13");
    pushButton_13->setFont(fonts.pt12);
    horizontalLayout_8->addWidget(pushButton_13, 0, Qt::AlignRight | Qt::AlignBottom);
    gridLayout_8->addLayout(horizontalLayout_8, 6, 2, 1, 1);
}

void MainWindowForm::setupLoudnessLevelPage(const FormFonts& fonts)
{
    page_8 = newPage("page_8", gridLayout_9, "gridLayout_9");
    horizontalLayout_17 = nestedLayout<QHBoxLayout>("horizontalLayout_17");
    pushButton_16 = newWidget<QPushButton>(page_8, "pushButton_16");
    pushButton_16->setFont(fonts.pt12);
    horizontalLayout_17->addWidget(pushButton_16, 0, Qt::AlignLeft);
    pushButton_17 = newWidget<QPushButton>(page_8, "pushButton_17");
    pushButton_17->setFont(fonts.pt12);
    horizontalLayout_17->addWidget(pushButton_17, 0, Qt::AlignRight);
#ifdef ACOUSTICS_EDITION_RU
    gridLayout_9->addLayout(horizontalLayout_17, 5, 0, 1, 1);
#else
    gridLayout_9->addLayout(horizontalLayout_17, 4, 0, 1, 1);
#endif
}

void MainWindowForm::retranslateDefinitionsPage()
{
    pushButton_8->setText(translated(EDITION_TEXT("Меню", "Menu")));
    pushButton_13->setText(translated(EDITION_TEXT("Далее", "Next")));
}

void MainWindowForm::retranslateLoudnessLevelPage()
{
    pushButton_16->setText(translated(EDITION_TEXT("Назад", "Back")));
    pushButton_17->setText(translated(EDITION_TEXT("Меню", "Menu")));
}
