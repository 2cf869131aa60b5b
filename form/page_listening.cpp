// Listening page: page 1 of the window (the menu's perception page), a heading
// over an inner stack of two pages, the listening page itself (slider tone,
// contour plot with the tone dots, Start) and the warning that is always
// shown first.
#include "mainwindowform.h"

#include "edition.h"
#include "formsupport.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <qcustomplot.h>

using namespace form;

// Builds page_2 from the inside out: both inner pages are built and stacked first, then the
// heading is added. Each widget's place on screen comes from the grid row it is added at, not from
// the order in which it is created.
void MainWindowForm::setupListeningPage(const FormFonts& fonts)
{
    page_2 = newPage("page_2", gridLayout_3, "gridLayout_3");
    // Created without a parent. gridLayout_3 takes it over when it is added there near the end of
    // this method.
    horizontalLayout_4 = new QHBoxLayout();
    horizontalLayout_4->setObjectName(QString::fromUtf8("horizontalLayout_4"));
    horizontalLayout_4->setSpacing(7);
    // A margin of -1 keeps the layout's default for the left, top and right sides. Only the bottom
    // margin is set to zero, so the inner stack reaches the bottom of page_2.
    horizontalLayout_4->setContentsMargins(-1, -1, -1, 0);
    // Its pages are indexed in the order they are added below: page_4 becomes index 0 and page_5
    // index 1. Any code that switches between them by index depends on this order.
    stackedWidget_2 = newWidget<QStackedWidget>(page_2, "stackedWidget_2");

    // Listening page, inner page 0.
    page_4 = newPage("page_4", gridLayout_6, "gridLayout_6");
    // The plot expands both ways, so it takes the page's spare space. From top to bottom,
    // gridLayout_6 holds label_37 (row 0), the slider frame (row 1), label_35 (row 2), the plot
    // (row 4) and the Start row (row 5). Row 3 stays empty.
    widget_2 = newWidget<QCustomPlot>(page_4, "widget_2");
    setSizePolicy(widget_2, QSizePolicy::Expanding, QSizePolicy::Expanding);
    gridLayout_6->addWidget(widget_2, 4, 0, 1, 1);

    label_35 = newWidget<QLabel>(page_4, "label_35");
    label_35->setFont(fonts.pt12Bold);
    gridLayout_6->addWidget(label_35, 2, 0, 1, 1);

    verticalLayout_4 = nestedLayout<QVBoxLayout>("verticalLayout_4");
    horizontalLayout_6 = nestedLayout<QHBoxLayout>("horizontalLayout_6");
    // In the Start row, Start and its field are capped at 150 px wide. The hint label expands and
    // wraps to fill the rest, and the last button sits at the row's bottom right.
    pushButton_9 = newWidget<QPushButton>(page_4, "pushButton_9");
    pushButton_9->setMinimumSize(QSize(0, 0));
    // 16777215 is Qt's QWIDGETSIZE_MAX, so only the width is capped here.
    pushButton_9->setMaximumSize(QSize(150, 16777215));
    pushButton_9->setFont(fonts.pt12);
    horizontalLayout_6->addWidget(pushButton_9);
    lineEdit_6 = newWidget<QLineEdit>(page_4, "lineEdit_6");
    lineEdit_6->setMinimumSize(QSize(0, 0));
    lineEdit_6->setMaximumSize(QSize(150, 16777215));
    lineEdit_6->setFont(fonts.pt12);
    // The field is read-only: it only displays a value, and the user cannot type into it.
    lineEdit_6->setReadOnly(true);
    horizontalLayout_6->addWidget(lineEdit_6);
    label_10 = newWidget<QLabel>(page_4, "label_10");
    setSizePolicy(label_10, QSizePolicy::Expanding, QSizePolicy::Preferred);
    label_10->setWordWrap(true);
    horizontalLayout_6->addWidget(label_10);
    pushButton_3 = newWidget<QPushButton>(page_4, "pushButton_3");
    pushButton_3->setFont(fonts.pt12);
    horizontalLayout_6->addWidget(pushButton_3, 0, Qt::AlignRight | Qt::AlignBottom);
    verticalLayout_4->addLayout(horizontalLayout_6);
    gridLayout_6->addLayout(verticalLayout_4, 5, 0, 1, 1);

    // It is created after the Start row but placed in row 0, so it is the text at the very top of
    // the page.
    label_37 = newWidget<QLabel>(page_4, "label_37");
    label_37->setFont(fonts.pt12);
    label_37->setWordWrap(true);
    gridLayout_6->addWidget(label_37, 0, 0, 1, 1);

    // The boxed frame holds the free-choice tone: its explanation, the slider, and a button with
    // its own read-only field. All of them are laid out in verticalLayout_12 inside the frame.
    frame = newWidget<QFrame>(page_4, "frame");
    frame->setFrameShape(QFrame::Box);
    verticalLayout_12 = installedLayout<QVBoxLayout>(frame, "verticalLayout_12");
    label = newWidget<QLabel>(frame, "label");
    label->setFont(fonts.pt14);
    label->setWordWrap(true);
    verticalLayout_12->addWidget(label);
    horizontalSlider = newWidget<QSlider>(frame, "horizontalSlider");
    horizontalSlider->setMinimumSize(QSize(0, 0));
    horizontalSlider->setMaximumSize(QSize(800, 16777215));
    horizontalSlider->setMinimum(0);
    // The slider has integer positions 0 to 99, 100 steps in all, with tick marks drawn below.
    horizontalSlider->setMaximum(99);
    horizontalSlider->setOrientation(Qt::Horizontal);
    horizontalSlider->setInvertedAppearance(false);
    horizontalSlider->setInvertedControls(false);
    horizontalSlider->setTickPosition(QSlider::TicksBelow);
    verticalLayout_12->addWidget(horizontalSlider);
    horizontalLayout_7 = nestedLayout<QHBoxLayout>("horizontalLayout_7");
    pushButton_4 = newWidget<QPushButton>(frame, "pushButton_4");
    // With a minimum of 299 and a maximum of 300, the button is in effect fixed at 300 px wide.
    pushButton_4->setMinimumSize(QSize(299, 0));
    pushButton_4->setMaximumSize(QSize(300, 16777215));
    pushButton_4->setFont(fonts.pt12);
    horizontalLayout_7->addWidget(pushButton_4);
    lineEdit = newWidget<QLineEdit>(frame, "lineEdit");
    lineEdit->setMinimumSize(QSize(0, 0));
    lineEdit->setMaximumSize(QSize(150, 16777215));
    lineEdit->setFont(fonts.pt12);
    lineEdit->setReadOnly(true);
    horizontalLayout_7->addWidget(lineEdit);
    // The trailing spacer keeps the button and its field packed against the left side of the
    // frame.
    horizontalSpacer_3 = form::horizontalSpacer();
    horizontalLayout_7->addItem(horizontalSpacer_3);
    verticalLayout_12->addLayout(horizontalLayout_7);
    // Row 1 puts the frame directly below the intro text in row 0.
    gridLayout_6->addWidget(frame, 1, 0, 1, 1);

    stackedWidget_2->addWidget(page_4);

    // Warning page, inner page 1.
    page_5 = newPage("page_5", gridLayout_4, "gridLayout_4");
    // The warning page centres its content in column 1. Vertical spacers in rows 0, 3, 6 and 7
    // surround the heading (row 1) and the warning block (row 5), and horizontal spacers in
    // columns 0 and 2 of row 5 hold the block in the middle.
    verticalSpacer_4 = form::verticalSpacer();
    gridLayout_4->addItem(verticalSpacer_4, 0, 1, 1, 1);
    verticalSpacer_5 = form::verticalSpacer();
    gridLayout_4->addItem(verticalSpacer_5, 6, 1, 1, 1);
    label_5 = newWidget<QLabel>(page_5, "label_5");
    label_5->setFont(fonts.pt16);
    // This 16 pt font is overridden by the 20 pt span in the text that retranslateListeningPage
    // sets.
    gridLayout_4->addWidget(label_5, 1, 1, 1, 1);
    verticalLayout_2 = nestedLayout<QVBoxLayout>("verticalLayout_2");
    label_2 = newWidget<QLabel>(page_5, "label_2");
    label_2->setFont(fonts.pt14);
    label_2->setWordWrap(true);
    verticalLayout_2->addWidget(label_2);
    horizontalLayout = nestedLayout<QHBoxLayout>("horizontalLayout");
    pushButton_5 = newWidget<QPushButton>(page_5, "pushButton_5");
    // The button is at least 50 px tall and at most 300 px wide.
    pushButton_5->setMinimumSize(QSize(0, 50));
    pushButton_5->setMaximumSize(QSize(300, 16777215));
    pushButton_5->setFont(fonts.pt12);
    horizontalLayout->addWidget(pushButton_5);
    verticalLayout_2->addLayout(horizontalLayout);
    gridLayout_4->addLayout(verticalLayout_2, 5, 1, 1, 1);
    verticalSpacer_6 = form::verticalSpacer();
    gridLayout_4->addItem(verticalSpacer_6, 3, 1, 1, 1);
    verticalSpacer_7 = form::verticalSpacer();
    gridLayout_4->addItem(verticalSpacer_7, 7, 1, 1, 1);
    pushButton_15 = newWidget<QPushButton>(page_5, "pushButton_15");
    pushButton_15->setFont(fonts.pt12);
    // This button shares row 7 with a spacer but sits in column 2, aligned to the page's bottom
    // right corner.
    gridLayout_4->addWidget(pushButton_15, 7, 2, 1, 1, Qt::AlignRight | Qt::AlignBottom);
    horizontalSpacer_4 = form::horizontalSpacer();
    gridLayout_4->addItem(horizontalSpacer_4, 5, 0, 1, 1);
    horizontalSpacer_5 = form::horizontalSpacer();
    gridLayout_4->addItem(horizontalSpacer_5, 5, 2, 1, 1);

    stackedWidget_2->addWidget(page_5);

    // Wrapping the stack in horizontalLayout_4 applies that layout's zero bottom margin. The stack
    // lands in row 7 of page_2's grid.
    horizontalLayout_4->addWidget(stackedWidget_2);
    gridLayout_3->addLayout(horizontalLayout_4, 7, 0, 1, 1);

    // The heading, created after the whole inner stack.
    horizontalLayout_11 = nestedLayout<QHBoxLayout>("horizontalLayout_11");
    horizontalSpacer_6 = form::horizontalSpacer();
    horizontalLayout_11->addItem(horizontalSpacer_6);
    // The heading is parented to page_2, not to an inner page, so it stays visible above whichever
    // inner page the stack shows.
    label_9 = newWidget<QLabel>(page_2, "label_9");
    label_9->setFont(fonts.pt14);
    horizontalLayout_11->addWidget(label_9);
    horizontalSpacer_7 = form::horizontalSpacer();
    horizontalLayout_11->addItem(horizontalSpacer_7);
    // Row 2 places the heading above the stack in row 7, even though it is added last.
    gridLayout_3->addLayout(horizontalLayout_11, 2, 0, 1, 1);
}

// Sets every text on the listening page. Each text is a Russian and an English variant given
// through EDITION_TEXT and passed through translated. It dereferences the widgets, so it must run
// after setupListeningPage has created them.
void MainWindowForm::retranslateListeningPage()
{
    label_35->setText(translated(EDITION_TEXT(
        "<html><head/><body><p align=\"center\">Восприятие звука на фиксированных частотах</p></body></html>",
        "<html><head/><body><p align=\"center\">Signals at fixed frequencies</p></body></html>")));
    // In English, both Start and the frame's button read Play; only the Russian texts tell them
    // apart.
    pushButton_9->setText(translated(EDITION_TEXT("Старт", "Play")));
    // The English variant is an empty paragraph, so in that edition the hint label beside Start
    // stays blank but keeps its place in the row.
    label_10->setText(translated(EDITION_TEXT(
        "<html><head/><body><p><span style=\" font-family:'Tahoma,sans-serif,Arial,Helvetica'; font-size:12pt; color:#000000;\">"
        "При нажатие кнопки &quot;Старт&quot; тоны в точках, лежащих на одной кривой, "
        "звучат примерно одинаково громко.</span></p></body></html>",
        "<html><head/><body><p><br/></p></body></html>")));
    pushButton_3->setText(translated(EDITION_TEXT("Меню", "Menu")));
    label_37->setText(translated(EDITION_TEXT(
        "<html><head/><body><p align=\"center\">Предлагаем послушать звук различных частот при фиксированной интенсивности.</p></body></html>",
        "<html><head/><body><p align=\"center\">You may hear acoustic signals at different frequencies and identical intensities</p></body></html>")));
    label->setText(translated(EDITION_TEXT(
        "<html><head/><body>"
        "<p align=\"center\"><span style=\" font-size:12pt; font-weight:600;\">Восприятие звука на произвольной частоте</span></p>"
        "<p><span style=\" font-size:12pt;\">Переместите ползунок на нужную частоту и нажмите кнопку &quot;воспроизвести&quot;.</span></p>"
        "</body></html>",
        "<html><head/><body>"
        "<p align=\"center\"><span style=\" font-size:12pt; font-weight:600;\">User-defined frequency</span></p>"
        "<p><span style=\" font-size:12pt;\">Choose frequency and press &quot;play&quot;.</span></p>"
        "</body></html>")));
    pushButton_4->setText(translated(EDITION_TEXT("Воспроизвести", "Play")));
    label_5->setText(translated(EDITION_TEXT(
        "<html><head/><body><p align=\"center\"><span style=\" font-size:20pt;\">Проверьте, что ваши колонки включены!</span></p></body></html>",
        "<html><head/><body><p align=\"center\"><span style=\" font-size:20pt;\">Speakers must be switched on!</span></p></body></html>")));
    // The 20 pt red spans override the 14 pt font that setup gives label_2.
    label_2->setText(translated(EDITION_TEXT(
        "<html><head/><body>"
        "<p align=\"center\"><span style=\" font-size:20pt; color:#ff0000;\">ВНИМАНИЕ!!!</span></p>"
        "<p align=\"center\"><span style=\" font-size:20pt; color:#ff0000;\">Во избежание нарушения слуха </span></p>"
        "<p align=\"center\"><span style=\" font-size:20pt; color:#ff0000;\">НЕ ПОЛЬЗУЙТЕСЬ НАУШНИКАМИ!</span></p>"
        "</body></html>",
        "<html><head/><body>"
        "<p align=\"center\"><span style=\" font-size:20pt; color:#ff0000;\">ATTENTION!!!</span></p>"
        "<p align=\"center\"><span style=\" font-size:20pt; color:#ff0000;\">Do not use earphones to avoid ear damage!</span></p>"
        "</body></html>")));
    pushButton_5->setText(translated(EDITION_TEXT("Я всё понял", "OK")));
    pushButton_15->setText(translated(EDITION_TEXT("Меню", "Menu")));
    // The 16 pt span overrides the 14 pt font that setup gives label_9.
    label_9->setText(translated(EDITION_TEXT(
        "<html><head/><body><p align=\"center\"><span style=\" font-size:16pt;\">Восприятие звука на различных частотах </span></p></body></html>",
        "<html><head/><body><p align=\"center\"><span style=\" font-size:16pt;\">Acoustic perception</span></p></body></html>")));
}
