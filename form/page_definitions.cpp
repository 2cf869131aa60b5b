// Definitions page (intensity, intensity level, pressure) and loudness-level
// page: static texts, each around a formula picture.
#include "mainwindowform.h"

#include "edition.h"
#include "formsupport.h"
#include "imagefiles.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace form;

namespace {

// A boxed group with its column installed on it.
QFrame* boxedFrame(QWidget* page, const char* name, QVBoxLayout*& column, const char* columnName)
{
    // The frame is drawn as a box, and its column layout is created on it and written back through
    // the reference. This way one call yields both the frame and its layout.
    auto* frame = newWidget<QFrame>(page, name);
    frame->setFrameShape(QFrame::Box);
    column = installedLayout<QVBoxLayout>(frame, columnName);
    return frame;
}

// A formula picture that the label's layout may shrink but never grow past its limit.
void setFormulaImage(QLabel* label, int maxWidth, int maxHeight, const char* fileName, bool scaled)
{
    setSizePolicy(label, QSizePolicy::Expanding, QSizePolicy::Expanding);
    label->setMaximumSize(QSize(maxWidth, maxHeight));
    loadImage(label, fileName);
    // With scaled set, the picture is stretched to the label's current size. Without it, the
    // picture is drawn at its own size.
    label->setScaledContents(scaled);
}

// Creates a word-wrapped label on parent. A null font leaves the inherited font in place, so each
// label built that way takes its 14-pt size from the spans of its own rich text.
QLabel* wrappedLabel(QWidget* parent, const char* name, const QFont* font)
{
    auto* label = newWidget<QLabel>(parent, name);
    if (font)
        label->setFont(*font);
    label->setWordWrap(true);
    return label;
}

} // namespace

// The page grid uses column 2 only. It holds the heading in row 2, a spacer in row 3, the column
// of three boxed definitions in row 4, a spacer in row 5 and the Menu/Next row in row 6. Rows 0
// and 1 and columns 0 and 1 hold nothing.
void MainWindowForm::setupDefinitionsPage(const FormFonts& fonts)
{
    page_6 = newPage("page_6", gridLayout_8, "gridLayout_8");

    // The three definitions, one boxed frame each.
    verticalLayout_5 = nestedLayout<QVBoxLayout>("verticalLayout_5");

    // In the intensity box, label_6 carries the definition. Below it, the formula picture sits to
    // the left of label_12, whose text carries on the sentence after the formula.
    verticalFrame = boxedFrame(page_6, "verticalFrame", verticalLayout_6, "verticalLayout_6");
    // The labels in each box take that box's frame as their parent, matching the layout installed
    // on the frame.
    label_6 = wrappedLabel(verticalFrame, "label_6", &fonts.pt14);
    verticalLayout_6->addWidget(label_6);
    horizontalLayout_5 = nestedLayout<QHBoxLayout>("horizontalLayout_5");
    label_11 = newWidget<QLabel>(verticalFrame, "label_11");
    // The picture is capped at 124 by 69 and scaled, so it is squeezed into whatever the row gives
    // it, up to that size.
    setFormulaImage(label_11, 124, 69, imagefile::intensityFormula, true);
    horizontalLayout_5->addWidget(label_11);
    label_12 = wrappedLabel(verticalFrame, "label_12", &fonts.pt14);
    horizontalLayout_5->addWidget(label_12);
    verticalLayout_6->addLayout(horizontalLayout_5);
    verticalLayout_5->addWidget(verticalFrame);

    verticalFrame1 = boxedFrame(page_6, "verticalFrame1", verticalLayout_7, "verticalLayout_7");
    label_14 = wrappedLabel(verticalFrame1, "label_14", &fonts.pt14);
    verticalLayout_7->addWidget(label_14);
    horizontalLayout_9 = nestedLayout<QHBoxLayout>("horizontalLayout_9");
    label_15 = newWidget<QLabel>(verticalFrame1, "label_15");
    // This picture is capped at 231 by 77 and scaled like the intensity formula. label_16
    // continues the sentence to its right.
    setFormulaImage(label_15, 231, 77, imagefile::levelFormula, true);
    horizontalLayout_9->addWidget(label_15);
    label_16 = wrappedLabel(verticalFrame1, "label_16", &fonts.pt14);
    horizontalLayout_9->addWidget(label_16);
    verticalLayout_7->addLayout(horizontalLayout_9);
    // label_17 gives the threshold I0 under the formula row. It does not wrap, so its text stays
    // on one line.
    label_17 = newWidget<QLabel>(verticalFrame1, "label_17");
    label_17->setFont(fonts.pt14);
    verticalLayout_7->addWidget(label_17);
    verticalLayout_5->addWidget(verticalFrame1);

    verticalFrame2 = boxedFrame(page_6, "verticalFrame2", verticalLayout_8, "verticalLayout_8");
    label_18 = wrappedLabel(verticalFrame2, "label_18", &fonts.pt14);
    verticalLayout_8->addWidget(label_18);
#ifdef ACOUSTICS_EDITION_RU
    // The Russian definition is a full sentence, so the relation gets its own line.
    label_13 = newWidget<QLabel>(verticalFrame2, "label_13");
    verticalLayout_8->addWidget(label_13);
#endif
    horizontalLayout_18 = nestedLayout<QHBoxLayout>("horizontalLayout_18");
    // The picture limits depend on the edition: 174 by 100 in the Russian and 180 by 105 in the
    // English.
    label_39 = newWidget<QLabel>(verticalFrame2, "label_39");
    // Shown at its own size, so anything beyond the limit is cut off.
    setFormulaImage(label_39, EDITION_TEXT(174, 180), EDITION_TEXT(100, 105), imagefile::pressureFormula, false);
    horizontalLayout_18->addWidget(label_39);
    // No font is passed here, because every span in label_40's text sets 14 pt itself.
    label_40 = wrappedLabel(verticalFrame2, "label_40", nullptr);
    horizontalLayout_18->addWidget(label_40);
    verticalLayout_8->addLayout(horizontalLayout_18);
    verticalLayout_5->addWidget(verticalFrame2);

    verticalSpacer_8 = form::verticalSpacer();
    verticalLayout_5->addItem(verticalSpacer_8);
    verticalSpacer_9 = form::verticalSpacer();
    verticalLayout_5->addItem(verticalSpacer_9);
    // The column goes into row 4, between the spacers of rows 3 and 5, which are added at the end
    // of this method.
    gridLayout_8->addLayout(verticalLayout_5, 4, 2, 1, 1);

    // Heading, centred by the spacers on both sides.
    horizontalLayout_2 = nestedLayout<QHBoxLayout>("horizontalLayout_2");
    horizontalSpacer_11 = form::horizontalSpacer();
    horizontalLayout_2->addItem(horizontalSpacer_11);
    label_7 = newWidget<QLabel>(page_6, "label_7");
    label_7->setFont(fonts.pt12);
    horizontalLayout_2->addWidget(label_7);
    horizontalSpacer_12 = form::horizontalSpacer();
    horizontalLayout_2->addItem(horizontalSpacer_12);
    gridLayout_8->addLayout(horizontalLayout_2, 2, 2, 1, 1);

    // Menu at the left end, Next at the right.
    horizontalLayout_8 = nestedLayout<QHBoxLayout>("horizontalLayout_8");
    pushButton_8 = newWidget<QPushButton>(page_6, "pushButton_8");
    // Equal minimum and maximum fix the Menu button at 93 by 28. Next has no limits but is held at
    // the bottom-right.
    pushButton_8->setMinimumSize(QSize(93, 28));
    pushButton_8->setMaximumSize(QSize(93, 28));
    pushButton_8->setFont(fonts.pt12);
    horizontalLayout_8->addWidget(pushButton_8);
    pushButton_13 = newWidget<QPushButton>(page_6, "pushButton_13");
    pushButton_13->setFont(fonts.pt12);
    horizontalLayout_8->addWidget(pushButton_13, 0, Qt::AlignRight | Qt::AlignBottom);
    gridLayout_8->addLayout(horizontalLayout_8, 6, 2, 1, 1);

    // A QGridLayout places items by row and column, not by call order, so these spacers land
    // between the rows added before them.
    verticalSpacer_10 = form::verticalSpacer();
    gridLayout_8->addItem(verticalSpacer_10, 5, 2, 1, 1);
    verticalSpacer_11 = form::verticalSpacer();
    gridLayout_8->addItem(verticalSpacer_11, 3, 2, 1, 1);
}

// The edition decides the grid. In the English edition, the heading is in row 0, a spacer in row
// 1, the formula frame in row 2, a spacer in row 3 and the buttons in row 4. The Russian edition
// puts the boxed label_21 in row 2, which moves the frame to row 3, the second spacer to row 4 and
// the buttons to row 5.
void MainWindowForm::setupLoudnessLevelPage(const FormFonts& fonts)
{
    page_8 = newPage("page_8", gridLayout_9, "gridLayout_9");

    // The frame holds the loudness text, the formula picture centred under it and the notes on the
    // formula's symbols.
    verticalFrame_2 = boxedFrame(page_8, "verticalFrame_2", verticalLayout_15, "verticalLayout_15");
    label_20 = wrappedLabel(verticalFrame_2, "label_20", nullptr);
    verticalLayout_15->addWidget(label_20);
    label_19 = newWidget<QLabel>(verticalFrame_2, "label_19");
    // The picture is not scaled, like the pressure formula, and is limited to 239 by 71.
    setFormulaImage(label_19, 239, 71, imagefile::loudnessLevelFormula, false);
    // AlignHCenter keeps the picture at its own width in the middle of the frame instead of spread
    // across it.
    verticalLayout_15->addWidget(label_19, 0, Qt::AlignHCenter);
    label_30 = wrappedLabel(verticalFrame_2, "label_30", nullptr);
    verticalLayout_15->addWidget(label_30);

    // The Russian page has a boxed loudness definition above the frame and a
    // remark on the contours at its end, hence one grid row more.
#ifdef ACOUSTICS_EDITION_RU
    label_33 = wrappedLabel(verticalFrame_2, "label_33", nullptr);
    // label_33 comes after the notes on the symbols, at the end of the frame.
    verticalLayout_15->addWidget(label_33);
    gridLayout_9->addWidget(verticalFrame_2, 3, 0, 1, 1);

    horizontalLayout_14 = nestedLayout<QHBoxLayout>("horizontalLayout_14");
    horizontalSpacer_13 = form::horizontalSpacer();
    horizontalLayout_14->addItem(horizontalSpacer_13);
    label_3 = newWidget<QLabel>(page_8, "label_3");
    horizontalLayout_14->addWidget(label_3);
    horizontalSpacer_14 = form::horizontalSpacer();
    horizontalLayout_14->addItem(horizontalSpacer_14);
    gridLayout_9->addLayout(horizontalLayout_14, 0, 0, 1, 1);

    label_21 = wrappedLabel(page_8, "label_21", nullptr);
    // A QLabel derives from QFrame, so the label can draw its own box without a separate frame
    // around it.
    label_21->setFrameShape(QFrame::Box);
    gridLayout_9->addWidget(label_21, 2, 0, 1, 1);

    verticalSpacer_12 = form::verticalSpacer();
    gridLayout_9->addItem(verticalSpacer_12, 1, 0, 1, 1);
    verticalSpacer_13 = form::verticalSpacer();
    gridLayout_9->addItem(verticalSpacer_13, 4, 0, 1, 1);
    // In both editions buttonRow is the row after the last spacer, so the button row ends the
    // grid.
    const int buttonRow = 5;
#else
    gridLayout_9->addWidget(verticalFrame_2, 2, 0, 1, 1);

    verticalSpacer_13 = form::verticalSpacer();
    gridLayout_9->addItem(verticalSpacer_13, 3, 0, 1, 1);
    verticalSpacer_12 = form::verticalSpacer();
    gridLayout_9->addItem(verticalSpacer_12, 1, 0, 1, 1);

    // The heading is added after the spacers but still lands in row 0, because the grid places it
    // by position.
    horizontalLayout_14 = nestedLayout<QHBoxLayout>("horizontalLayout_14");
    horizontalSpacer_13 = form::horizontalSpacer();
    horizontalLayout_14->addItem(horizontalSpacer_13);
    label_3 = newWidget<QLabel>(page_8, "label_3");
    horizontalLayout_14->addWidget(label_3);
    horizontalSpacer_14 = form::horizontalSpacer();
    horizontalLayout_14->addItem(horizontalSpacer_14);
    gridLayout_9->addLayout(horizontalLayout_14, 0, 0, 1, 1);
    const int buttonRow = 4;
#endif

    // Back at the left end, Menu at the right.
    horizontalLayout_17 = nestedLayout<QHBoxLayout>("horizontalLayout_17");
    pushButton_16 = newWidget<QPushButton>(page_8, "pushButton_16");
    pushButton_16->setFont(fonts.pt12);
    horizontalLayout_17->addWidget(pushButton_16, 0, Qt::AlignLeft);
    pushButton_17 = newWidget<QPushButton>(page_8, "pushButton_17");
    pushButton_17->setFont(fonts.pt12);
    horizontalLayout_17->addWidget(pushButton_17, 0, Qt::AlignRight);
    gridLayout_9->addLayout(horizontalLayout_17, buttonRow, 0, 1, 1);
}

void MainWindowForm::retranslateDefinitionsPage()
{
    // label_6 and label_12 set no font size in their rich text, so they appear in the 14-pt font
    // that setupDefinitionsPage gives them.
    label_6->setText(translated(
        EDITION_TEXT("<html><head/><body><p><span style=\" font-family:'sans-serif'; color:#252525;\">"
                     "<span style=\" font-weight:600;\">Интенсивность звука</span> — скалярная величина, "
                     "равная отношению звуковой мощности <span style=\" font-style:italic;\">P</span>, "
                     "падающей на поверхность, к площади <span style=\" font-style:italic;\">S</span> "
                     "этой поверхности:</span></p></body></html>",
                     "<html><head/><body><p><span style=\" font-family:'sans-serif'; font-weight:600; color:#252525;\">"
                     "Acoustic intensity:</span></p></body></html>")));
    label_11->setText(QString());
    // The text starts with a semicolon because it carries on the sentence that ends at the formula
    // picture to its left.
    label_12->setText(
        translated(EDITION_TEXT("<html><head/><body><p><span style=\" font-family:'sans-serif'; color:#252525;\">"
                                "; единица измерения в СИ — ватт на квадратный метр (Вт/м"
                                "<span style=\" vertical-align:super;\">2</span>).</span></p></body></html>",
                                "<html><head/><body><p><span style=\" font-family:'sans-serif'; color:#252525;\">"
                                "; P - acoustic power, S - area, [I] = W/m"
                                "<span style=\" vertical-align:super;\">2</span></span></p></body></html>")));
    label_14->setText(translated(EDITION_TEXT(
        "<html><head/><body><p><span style=\" font-family:'sans-serif'; font-size:14pt; color:#000000;\">"
        "<span style=\" font-weight:600;\">Сила звука</span> (измеряется в децибелах, дБ) "
        "<span style=\" color:#252525;\">— логарифм отношения интенсивности звука к стандартному "
        "порогу слышимости, заданному на частоте <span style=\" font-style:italic;\">f</span> = 1 кГц:"
        "</span></span></p></body></html>",
        "<html><head/><body><p><span style=\" font-family:'sans-serif'; font-size:14pt; font-weight:600; color:#000000;\">"
        "Sound intensity level:</span></p></body></html>")));
    label_15->setText(QString());
    label_16->setText(translated(EDITION_TEXT(
        "<html><head/><body><p><span style=\" font-size:14pt;\">, где "
        "<span style=\" font-style:italic;\">I</span>"
        "<span style=\" font-family:'sans-serif'; color:#252525;\"> — интенсивность звука, </span>"
        "<span style=\" font-style:italic;\">I</span><span style=\" font-style:italic; vertical-align:sub;\">0</span>"
        "<span style=\" font-family:'sans-serif'; color:#252525;\"> — стандартный порог слышимости.</span>"
        "</span></p></body></html>",
        "<html><head/><body><p><span style=\" font-size:14pt;\">; "
        "<span style=\" font-style:italic;\">I</span>"
        "<span style=\" font-family:'sans-serif'; color:#252525;\"> — acoustic intensity, </span>"
        "<span style=\" font-style:italic;\">I</span><span style=\" font-style:italic; vertical-align:sub;\">0</span>"
        "<span style=\" font-family:'sans-serif'; color:#252525;\"> — acoustic threshold, [L] = dB.</span>"
        "</span></p></body></html>")));
    // Both editions give I0 the same value; only the Russian wording also names it as the hearing
    // threshold.
    label_17->setText(translated(EDITION_TEXT(
        "<html><head/><body><p><span style=\" font-size:14pt;\">Порог слышимости "
        "<span style=\" font-style:italic;\">I</span><span style=\" font-style:italic; vertical-align:sub;\">0</span>"
        " = 10<span style=\" vertical-align:super;\">-12</span> Вт/м<span style=\" vertical-align:super;\">2</span>."
        "</span></p></body></html>",
        "<html><head/><body><p><span style=\" font-size:14pt;\">"
        "<span style=\" font-style:italic;\">I</span><span style=\" font-style:italic; vertical-align:sub;\">0</span>"
        " = 10<span style=\" vertical-align:super;\">-12</span> W/m<span style=\" vertical-align:super;\">2</span>."
        "</span></p></body></html>")));
    label_18->setText(translated(
        EDITION_TEXT("<html><head/><body><p><span style=\" font-family:'sans-serif'; font-size:14pt; color:#252525;\">"
                     "<span style=\" font-weight:600;\">Звуковое давление</span> — переменное давление, возникающее "
                     "в упругой среде при прохождении через неё звуковой волны. Единица измерения звукового "
                     "давления — паскаль (Па).</span></p></body></html>",
                     "<html><head/><body><p><span style=\" font-family:'sans-serif'; font-size:14pt; color:#252525;\">"
                     "<span style=\" font-weight:600;\">Acoustic pressure</span> is related to acoustic intensity:"
                     "</span></p></body></html>")));
#ifdef ACOUSTICS_EDITION_RU
    // This is guarded like the creation of label_13, since the field exists only in the Russian
    // edition.
    label_13->setText(
        translated("<html><head/><body><p><span style=\" font-family:'sans-serif'; font-size:14pt; color:#252525;\">"
                   "Связь давления с интенсивностью звука:</span></p></body></html>"));
#endif
    label_39->setText(QString());
    // <p²>t: upright "<", then italic p, superscript 2, ">" and subscript t.
    // The space after the first dash must not break.
    label_40->setText(translated(EDITION_TEXT(
        "<html><head/><body><p><span style=\" font-size:14pt;\">, где "
        "<span style=\" font-style:italic;\">I</span>"
        "<span style=\" font-family:'sans-serif'; color:#252525;\"> —\u00a0интенсивность звука, </span>"
        "&lt;<span style=\" font-style:italic;\">p</span>"
        "<span style=\" font-style:italic; vertical-align:super;\">2</span>"
        "<span style=\" font-style:italic;\">&gt;</span>"
        "<span style=\" font-style:italic; vertical-align:sub;\">t</span>"
        "<span style=\" font-family:'sans-serif'; color:#252525;\"> — усреднённое по времени звуковое давление, </span>"
        "<span style=\" font-style:italic;\">Z</span>"
        "<span style=\" font-family:'sans-serif'; color:#252525;\">— удельное акустическое сопротивление среды.</span>"
        "</span></p></body></html>",
        "<html><head/><body><p><span style=\" font-size:14pt;\">; "
        "<span style=\" font-style:italic;\">I</span>"
        "<span style=\" font-family:'sans-serif'; color:#252525;\"> —\u00a0acoustic intensity, </span>"
        "&lt;<span style=\" font-style:italic;\">p</span>"
        "<span style=\" font-style:italic; vertical-align:super;\">2</span>"
        "<span style=\" font-style:italic;\">&gt;</span>"
        "<span style=\" font-style:italic; vertical-align:sub;\">t</span>"
        "<span style=\" font-family:'sans-serif'; color:#252525;\"> — time-averaged acoustic pressure, </span>"
        "<span style=\" font-style:italic;\">Z</span>"
        "<span style=\" font-family:'sans-serif'; color:#252525;\">— acoustic impedance.</span>"
        "</span></p></body></html>")));
    label_7->setText(translated(EDITION_TEXT(
        "<html><head/><body><p align=\"center\"><span style=\" font-size:16pt;\">Основные определения</span></p></body></html>",
        "<html><head/><body><p align=\"center\"><span style=\" font-size:16pt;\">Definitions</span></p></body></html>")));
    // The button texts are plain, so their size comes from the 12-pt font set in
    // setupDefinitionsPage.
    pushButton_8->setText(translated(EDITION_TEXT("Меню", "Menu")));
    pushButton_13->setText(translated(EDITION_TEXT("Далее", "Next")));
}

void MainWindowForm::retranslateLoudnessLevelPage()
{
    // label_20, label_30, label_33 and label_21 get no font in setupLoudnessLevelPage, so each
    // span here carries font-size:14pt itself.
    label_20->setText(translated(EDITION_TEXT(
        "<html><head/><body><p><span style=\" font-size:14pt;\">"
        "<span style=\" font-weight:600;\">Уровень громкости звука</span> "
        "<span style=\" font-style:italic;\">L</span><span style=\" font-style:italic; vertical-align:sub;\">h</span>"
        " (измеряется в <span style=\" font-style:italic;\">фонах</span>) — относительная величина.</span></p>"
        "<p><span style=\" font-size:14pt;\">Уровень громкости выражается формулой:</span></p></body></html>",
        "<html><head/><body><p><span style=\" font-size:14pt;\">"
        "<span style=\" font-weight:600;\">Loudness</span> "
        "<span style=\" font-style:italic;\">L</span><span style=\" font-style:italic; vertical-align:sub;\">h</span>"
        " (measured in <span style=\" font-style:italic;\">phons</span>):</span></p></body></html>")));
    label_19->setText(QString());
    // The English notes leave out the last Russian paragraph, which says that L_h equals the sound
    // level L at 1 kHz.
    label_30->setText(translated(EDITION_TEXT(
        "<html><head/><body>"
        "<p><span style=\" font-size:14pt;\">Обозначения в формуле:</span></p>"
        "<p><span style=\" font-size:14pt;\">"
        "<span style=\" font-style:italic;\">p</span><span style=\" font-style:italic; vertical-align:sub;\">f</span>"
        " — звуковое давление тона частотой 1 кГц, воспринимаемого на слух столь же громким, "
        "как и измеряемый звук;</span></p>"
        "<p><span style=\" font-size:14pt;\">"
        "<span style=\" font-style:italic;\">p</span><span style=\" font-style:italic; vertical-align:sub;\">0</span>"
        " — стандартное пороговое звуковое давление, равное 20 мкПа.</span></p>"
        "<p><span style=\" font-size:14pt;\">На частоте <span style=\" font-style:italic;\">f</span> = 1 кГц "
        "уровень громкости <span style=\" font-style:italic;\">L</span>"
        "<span style=\" font-style:italic; vertical-align:sub;\">h</span> совпадает с уровнем звука "
        "<span style=\" font-style:italic;\">L</span>.</span></p>"
        "</body></html>",
        "<html><head/><body>"
        "<p><span style=\" font-size:14pt;\">"
        "<span style=\" font-style:italic;\">p</span><span style=\" font-style:italic; vertical-align:sub;\">f</span>"
        " — acoustic pressure of acoustic signal with a frequency of 1000 Hz the loudness of which "
        "is equal to the loudness of the measured acoustic signal;</span></p>"
        "<p><span style=\" font-size:14pt;\">"
        "<span style=\" font-style:italic;\">p</span><span style=\" font-style:italic; vertical-align:sub;\">0</span>"
        " = 20uPa — standard acoustic threshold.</span></p>"
        "</body></html>")));
#ifdef ACOUSTICS_EDITION_RU
    label_33->setText(translated(
        "<html><head/><body><p><span style=\" font-family:'Tahoma,sans-serif,Arial,Helvetica'; font-size:14pt; color:#000000;\">"
        "Зависимость уровня громкости от частоты и от уровня звука графически отображают "
        "<span style=\" font-weight:600;\">кривые равной громкости</span>. Такие кривые показывают, "
        "при каких значениях частоты и интенсивности звуки воспринимаются как одинаково громкие."
        "</span></p></body></html>"));
#endif
    // This is the same heading as on the definitions page, but without align="center". The spacers
    // on both sides of label_3 centre it instead.
    label_3->setText(translated(EDITION_TEXT(
        "<html><head/><body><p><span style=\" font-size:16pt;\">Основные определения</span></p></body></html>",
        "<html><head/><body><p><span style=\" font-size:16pt;\">Definitions</span></p></body></html>")));
#ifdef ACOUSTICS_EDITION_RU
    // This text goes into the boxed label in row 2, above the formula frame, and only the Russian
    // edition has that label.
    label_21->setText(
        translated("<html><head/><body><p><span style=\" font-family:'sans-serif'; font-size:14pt; color:#252525;\">"
                   "<span style=\" font-weight:600;\">Громкость звука</span> — величина, характеризующая субъективное "
                   "восприятие силы звука. Громкость зависит главным образом от звукового давления и частоты "
                   "колебаний. На неё влияют также спектральный состав звука, его локализация в пространстве, "
                   "тембр, длительность воздействия и другие факторы.</span></p></body></html>"));
#endif
    pushButton_16->setText(translated(EDITION_TEXT("Назад", "Back")));
    pushButton_17->setText(translated(EDITION_TEXT("Меню", "Menu")));
}
