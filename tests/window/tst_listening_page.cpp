// The perception pages: the warning and listening pages of the form, the
// listening plot, the slider and its readout, and the tones of Start and Play.
// The tone call is the recorder, so each tone can be looked at as it starts.
#include "mainwindow.h"
#include "mainwindowform.h"
#include "contours.h"
#include "plotlook.h"
#include "settingtable.h"
#include "tonefacts.h"
#include "tone_recorder.h"
#include "units.h"
#include "windowtest.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>
#include <memory>
#include <qcustomplot.h>

namespace {

// What the program plays, and where the dots stand before the first run.
const double dotFrequenciesAtStart[8] = {42, 70, 130, 560, 1000, 1800, 4300, 13500};

// Builds the readout text the window is expected to show for a frequency: "f = " with the number,
// followed by whatever unit::Hz holds. For example, 1000 gives "f = 1000" plus the unit.
QString frequencyReadout(int frequency)
{
    return QStringLiteral("f = %1").arg(frequency) + unit::Hz;
}

// How a one-point graph of the listening plot looks.
struct DotLook {
    // Compared with QPen's own equality, so colour, width and pen style all have to match.
    QPen pen;
    // Line and scatter styles are kept as ints so that describe() can print them and the struct
    // needs no enum types.
    int lineStyle;
    int shape;
    double size;
    // The number of data points; dots are expected to hold exactly one.
    int points;
    // The point's key and value, or NaN when the graph does not hold exactly one point. NaN never
    // equals NaN, so such looks never compare equal; the graphs compared in this file are the
    // one-point dots from graph 5 up.
    double key;
    double value;
    // Field-by-field equality, with exact double comparison of size, key and value.
    bool operator==(const DotLook& other) const
    {
        return pen == other.pen && lineStyle == other.lineStyle && shape == other.shape && size == other.size
               && points == other.points && key == other.key && value == other.value;
    }
};

// Captures how a graph looks now, so that it can be compared with an expected look or with a
// snapshot taken earlier.
DotLook lookOf(const QCPGraph* graph)
{
    const auto data = graph->data();
    // Key and value are read only when exactly one point exists; otherwise constBegin() could be
    // the end of an empty container.
    const bool one = data->size() == 1;
    return {graph->pen(),
            int(graph->lineStyle()),
            int(graph->scatterStyle().shape()),
            graph->scatterStyle().size(),
            data->size(),
            one ? data->constBegin()->key : qQNaN(),
            one ? data->constBegin()->value : qQNaN()};
}

// The expected look of a dot: no connecting line, a disc marker, one point at the given frequency
// and 60 on the value axis. Colour and size are chosen by the caller: black 15 for an idle dot,
// red 21 for the sounding one, black 11 for a centre, and yellow 11 for the sounding centre.
DotLook dot(const QColor& color, double size, double key)
{
    return {expectedDotPen(color), int(QCPGraph::lsNone), int(QCPScatterStyle::ssDisc), size, 1, key, 60};
}

// Turns a look into one line for failure messages. The pen style is printed as its enum number and
// the colour by its name, so that two looks can be told apart in the log.
QString describe(const DotLook& look)
{
    return QStringLiteral("pen %1/%2/%3 line %4 shape %5 size %6 points %7 at (%8, %9)")
        .arg(look.pen.color().name())
        .arg(look.pen.widthF())
        .arg(int(look.pen.style()))
        .arg(look.lineStyle)
        .arg(look.shape)
        .arg(look.size)
        .arg(look.points)
        .arg(look.key)
        .arg(look.value);
}

// Compares two looks and, on failure, reports what is compared along with both looks in full. The
// qPrintable result is used within the same full expression, so the temporary string is still
// alive when QVERIFY2 reads it.
#define COMPARE_LOOK(actual, expected, what)                                                                           \
    QVERIFY2((actual) == (expected),                                                                                   \
             qPrintable(QStringLiteral("%1: %2, expected %3").arg(what, describe(actual), describe(expected))))

// Shows the window and opens the listening page the way a user does.
bool openListeningPage(MainWindow& window)
{
    // Shows the window, clicks "pushButton", then clicks "pushButton_5", the OK button of the
    // warning page. The && stops at the first step that fails, and the caller's QVERIFY then
    // reports false.
    return showOnScreen(&window) && clickVisible(&window, "pushButton") && clickVisible(&window, "pushButton_5");
}

// Every readout's text, but the one named.
QStringList lineEditTexts(QWidget* window, const char* except = "")
{
    // Entries have the form "objectName=text", in findChildren order, so two calls on an unchanged
    // window give equal lists. With the default of "", only an edit with an empty object name is
    // skipped.
    QStringList texts;
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
        if (edit->objectName() != QLatin1String(except))
            texts << edit->objectName() + QLatin1Char('=') + edit->text();
    return texts;
}

// What the window shows at the moment a tone starts.
struct Moment {
    // The tone call as the hook received it: frequency and duration.
    ToneCall call;
    // lineEdit_6's text at the moment the tone starts.
    QString readout;
    // Graph count at that moment; it grows while the first Start press adds centre dots.
    int graphCount;
    // Looks of graphs 5 and up: the eight dots first, then any centre dots.
    QVector<DotLook> looks; // graphs 5 .. graphCount-1
    // Colour at the sounding dot's centre pixel in a fresh grab of the plot.
    QRgb centrePixel;
    // Colour 8 pixels above that centre, where the bigger red disc reaches and the small centre
    // disc does not.
    QRgb ringPixel;
    // Colour at the previous tone's dot, which should be black again; 0 for the first tone.
    QRgb previousDotPixel;
};

// The widget pixel of a dot: x comes from the logarithmic frequency axis and y from the hidden
// yAxis2 at 60, the level every dot sits on. The point is rounded with toPoint().
QPoint dotPixel(QCustomPlot* plot, double frequency)
{
    return QPointF(plot->xAxis->coordToPixel(frequency), plot->yAxis2->coordToPixel(60)).toPoint();
}

} // namespace

// QtTest runs the private slots in the order declared. It calls init() before each test function
// and cleanup() after it; for a function with a _data table, these run once per row.
class ListeningPageTest : public QObject
{
    Q_OBJECT

private slots:
    // Builds formWindow once; the data-driven setting tests all read this one window.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void pagesInTheirStacks_data();
    void pagesInTheirStacks();
    void layouts_data();
    void layouts();
    void widgetProperties_data();
    void widgetProperties();
    void formAloneLeavesSliderAtItsDesignRange();
    void texts_data();
    void texts();
    void hintSentence();
    void startRowKeepsItsShape();

    void plotContents();
    void plotAxes_data();
    void plotAxes();
    void ticksSharedWithContourPlot();
    void contoursMatchContourPlot();
    void plotIgnoresTheMouse();

    void sliderStartState();
    void sliderActions_data();
    void sliderActions();
    void sliderDrag();

    void playButton_data();
    void playButton();
    void startButton_data();
    void startButton();

private:
    // A window that is only looked at, for the tables of settings.
    std::unique_ptr<MainWindow> formWindow;
};

// One window is enough for the setting tests, because they only read the window and do not change
// it.
void ListeningPageTest::initTestCase()
{
    formWindow = std::make_unique<MainWindow>();
}

void ListeningPageTest::cleanupTestCase()
{
    // Destroys the shared window before QtTest shuts the application down.
    formWindow.reset();
}

void ListeningPageTest::init()
{
    // Each test starts with no recorded tones and no hook, so the counts checked later cover only
    // that test's clicks.
    recordedTones().clear();
    setToneHook({});
}

void ListeningPageTest::cleanup()
{
    // Drops the hook so that a lambda capturing a finished test's locals, such as startButton's
    // moments, can never be called once those locals are gone.
    setToneHook({});
}

// The warning and the listening page in the inner stack, and the widgets of
// each page in the order they were made.
void ListeningPageTest::pagesInTheirStacks_data()
{
    // Each row names an object, a property and the value expected of it; the matching test
    // function checks them all on formWindow.
    addSettingColumns();
    settingRow("page_2", "page", "stackedWidget 1");
    // The inner stack lives in page_2, has two pages and starts on index 0.
    settingRows("stackedWidget_2", {{"parent", "page_2"}, {"count", 2}, {"currentIndex", 0}});
    // The value "stackedWidget_2 0" names the stack and the page's index within it.
    settingRow("page_4", "page", "stackedWidget_2 0");
    settingRow("page_5", "page", "stackedWidget_2 1");
    // Children are listed in creation order, which is also the order findChildren returns them.
    settingRow("page_4", "children",
               QStringList{"widget_2", "label_35", "pushButton_9", "lineEdit_6", "label_10", "pushButton_3", "label_37",
                           "frame"});
    settingRow("frame", "children", QStringList{"label", "horizontalSlider", "pushButton_4", "lineEdit"});
    settingRow("page_5", "children", QStringList{"label_5", "label_2", "pushButton_5", "pushButton_15"});
}

void ListeningPageTest::pagesInTheirStacks()
{
    verifySetting(formWindow.get());
}

// Each layout's items in the order added. Installed layouts keep 11 around
// them, nested ones none; all space by 6 except the stack's own row, which
// spaces by 7.
void ListeningPageTest::layouts_data()
{
    addSettingColumns();
    // Adds the item list, spacing and margins rows for one layout. The first item names the layout
    // class and, for grids, its rows x columns.
    const auto layout = [](const char* name, int spacing, int margins, const QStringList& items) {
        settingRows(name, {{"items", items}, {"spacing", spacing}, {"margins", margins}});
    };
    // "@7,0" is the row and column of an item in its grid. This grid has 8 rows, but only rows 2
    // and 7 are filled.
    layout("gridLayout_3", 6, 11, {"QGridLayout 8x1", "horizontalLayout_4 @7,0", "horizontalLayout_11 @2,0"});
    // The stack's own row, the only layout here with a spacing of 7.
    layout("horizontalLayout_4", 7, 0, {"QHBoxLayout", "stackedWidget_2"});
    layout("horizontalLayout_11", 6, 0, {"QHBoxLayout", "hspacer", "label_9", "hspacer"});
    layout(
        "gridLayout_6", 6, 11,
        {"QGridLayout 6x1", "widget_2 @4,0", "label_35 @2,0", "verticalLayout_4 @5,0", "label_37 @0,0", "frame @1,0"});
    layout("verticalLayout_4", 6, 0, {"QVBoxLayout", "horizontalLayout_6"});
    // "[right,bottom]" is the alignment expected for that item within the row.
    layout("horizontalLayout_6", 6, 0,
           {"QHBoxLayout", "pushButton_9", "lineEdit_6", "label_10", "pushButton_3 [right,bottom]"});
    layout("verticalLayout_12", 6, 11, {"QVBoxLayout", "label", "horizontalSlider", "horizontalLayout_7"});
    layout("horizontalLayout_7", 6, 0, {"QHBoxLayout", "pushButton_4", "lineEdit", "hspacer"});
    // The warning page centres its content by placing spacers around column 1 and in the
    // surrounding rows.
    layout("gridLayout_4", 6, 11,
           {"QGridLayout 8x3", "vspacer @0,1", "vspacer @6,1", "label_5 @1,1", "verticalLayout_2 @5,1", "vspacer @3,1",
            "vspacer @7,1", "pushButton_15 @7,2 [right,bottom]", "hspacer @5,0", "hspacer @5,2"});
    layout("verticalLayout_2", 6, 0, {"QVBoxLayout", "label_2", "horizontalLayout"});
    layout("horizontalLayout", 6, 0, {"QHBoxLayout", "pushButton_5"});
}

void ListeningPageTest::layouts()
{
    verifySetting(formWindow.get());
}

// Sizes, fonts and the other settings of the pages' widgets.
void ListeningPageTest::widgetProperties_data()
{
    addSettingColumns();
    // Qt's largest widget size, 2^24 - 1, meaning no limit on that side.
    const int unlimited = 16777215;
    const auto limits = [](const char* name, QSize minimum, QSize maximum) {
        settingRows(name, {{"minimumSize", minimum}, {"maximumSize", maximum}});
    };
    limits("pushButton_9", {0, 0}, {150, unlimited});
    limits("lineEdit_6", {0, 0}, {150, unlimited});
    limits("horizontalSlider", {0, 0}, {800, unlimited});
    // Minimum and maximum widths differ by one pixel, so this button keeps an almost fixed width.
    limits("pushButton_4", {299, 0}, {300, unlimited});
    limits("lineEdit", {0, 0}, {150, unlimited});
    limits("pushButton_5", {0, 50}, {300, unlimited});

    for (const char* name : {"pushButton_9", "lineEdit_6", "pushButton_3", "label_37", "pushButton_4", "lineEdit",
                             "pushButton_5", "pushButton_15"})
        settingRow(name, "font", "12 pt");
    for (const char* name : {"label", "label_2", "label_9"})
        settingRow(name, "font", "14 pt");
    settingRow("label_5", "font", "16 pt");
    settingRow("label_35", "font", "12 pt bold");
    // label_10 is expected to carry the window's own font rather than a set point size.
    settingRow("label_10", "font", "window's");

    for (const char* name : {"lineEdit", "lineEdit_6"})
        settingRow(name, "readOnly", true);
    for (const char* name : {"label_10", "label_37", "label", "label_2"})
        settingRow(name, "wordWrap", true);
    for (const char* name : {"label_35", "label_5", "label_9"})
        settingRow(name, "wordWrap", false);

    settingRow("label_10", "sizePolicy", "Expanding, Preferred");
    settingRow("widget_2", "sizePolicy", "Expanding, Expanding");
    settingRows("frame", {{"frameShape", "Box"}, {"frameShadow", "Plain"}});
    settingRows("horizontalSlider", {
                                        {"orientation", "Horizontal"},
                                        {"tickPosition", "TicksBelow"},
                                        {"invertedAppearance", false},
                                        {"invertedControls", false},
                                        {"tracking", true},
                                    });
}

void ListeningPageTest::widgetProperties()
{
    verifySetting(formWindow.get());
}

// Only the generated form, without MainWindow, is set up here. The slider then has its design
// range of 0 to 99, the readouts are empty and the plot holds no graphs. The sliderStartState and
// plotContents tests show that a full MainWindow replaces all of these.
void ListeningPageTest::formAloneLeavesSliderAtItsDesignRange()
{
    QMainWindow bare;
    MainWindowForm form;
    form.setupForm(&bare);
    QCOMPARE(form.horizontalSlider->minimum(), 0);
    QCOMPARE(form.horizontalSlider->maximum(), 99);
    QCOMPARE(form.horizontalSlider->tickPosition(), QSlider::TicksBelow);
    QCOMPARE(form.lineEdit->text(), QString());
    QCOMPARE(form.lineEdit_6->text(), QString());
    QCOMPARE(form.widget_2->graphCount(), 0);
    // The inner stack starts on page_4, the page holding the plot and the Start row.
    QCOMPARE(form.stackedWidget_2->currentWidget(), form.page_4);
}

void ListeningPageTest::texts_data()
{
    addTextColumns();
    // Paragraph texts are compared by the words they show, while button texts must match exactly.
    const auto paragraphs = Written::AsParagraphs;
    const auto exactly = Written::Exactly;
    textRow("label_35", paragraphs,
            editionText("Восприятие звука на фиксированных частотах", "Signals at fixed frequencies"));
    textRow("pushButton_9", exactly, editionText("Старт", "Play"));
    // The English edition gives no text for this hint, which hintSentence checks as one empty
    // paragraph.
    textRow("label_10", paragraphs,
            editionText("При нажатие кнопки \"Старт\" тоны в точках, лежащих на одной кривой, "
                        "звучат примерно одинаково громко.",
                        ""));
    textRow("pushButton_3", exactly, editionText("Меню", "Menu"));
    textRow("label_37", paragraphs,
            editionText("Предлагаем послушать звук различных частот при фиксированной интенсивности.",
                        "You may hear acoustic signals at different frequencies and identical intensities"));
    textRow("label", paragraphs,
            editionText("Восприятие звука на произвольной частоте\n"
                        "Переместите ползунок на нужную частоту и нажмите кнопку \"воспроизвести\".",
                        "User-defined frequency\nChoose frequency and press \"play\"."));
    textRow("pushButton_4", exactly, editionText("Воспроизвести", "Play"));
    textRow("label_5", paragraphs,
            editionText("Проверьте, что ваши колонки включены!", "Speakers must be switched on!"));
    textRow("label_2", paragraphs,
            editionText("ВНИМАНИЕ!!!\nВо избежание нарушения слуха \nНЕ ПОЛЬЗУЙТЕСЬ НАУШНИКАМИ!",
                        "ATTENTION!!!\nDo not use earphones to avoid ear damage!"));
    textRow("pushButton_5", exactly, editionText("Я всё понял", "OK"));
    textRow("pushButton_15", exactly, editionText("Меню", "Menu"));
    textRow("label_9", paragraphs, editionText("Восприятие звука на различных частотах ", "Acoustic perception"));
}

void ListeningPageTest::texts()
{
    // Uses a fresh window, because the texts are checked as they are shown.
    MainWindow window;
    verifyShownText(&window);
}

void ListeningPageTest::hintSentence()
{
    MainWindow window;
    const QString text = child<QLabel>(&window, "label_10")->text();
    // Whatever the edition, the hint is rich text with exactly one paragraph.
    QCOMPARE(text.count(QLatin1String("<p")), 1);
#ifdef ACOUSTICS_EDITION_RU
    // The Russian edition's hint has an inline style (font family, 12 pt, black), and the quoted
    // button name is escaped as &quot;.
    QVERIFY(text.contains(QLatin1String("font-family:'Tahoma,sans-serif,Arial,Helvetica'")));
    QVERIFY(text.contains(QLatin1String("font-size:12pt")));
    QVERIFY(text.contains(QLatin1String("color:#000000")));
    QVERIFY(text.contains(QString::fromUtf8("&quot;Старт&quot;")));
    QVERIFY(visibleText(text).startsWith(QString::fromUtf8("При нажатие кнопки ")));
#else
    // One empty paragraph: a line break and nothing else.
    QVERIFY(text.contains(QLatin1String("<br")));
    QCOMPARE(visibleText(text).trimmed(), QString());
#endif
}

// The hint takes the row's free width, and Menu stays at its bottom right,
// also in the English edition where the hint is blank.
void ListeningPageTest::startRowKeepsItsShape()
{
    // Needs the real, laid-out page, so it opens the page the way a user does before it measures
    // geometry.
    MainWindow window;
    QVERIFY(openListeningPage(window));
    auto* row = window.findChild<QHBoxLayout*>("horizontalLayout_6");
    QVERIFY(row);
    auto* hint = child<QLabel>(&window, "label_10");
    auto* menu = child<QPushButton>(&window, "pushButton_3");
    auto* start = child<QPushButton>(&window, "pushButton_9");
    QVERIFY(hint->isVisible());
    // The label with the Expanding size policy takes more than half of the row, even when it is
    // blank. The failure message gives the width found.
    QVERIFY2(hint->width() > row->geometry().width() / 2, qPrintable(QString::number(hint->width())));
    // Menu shares the row's right and bottom edges, matching its right,bottom alignment.
    QCOMPARE(menu->geometry().right(), row->geometry().right());
    QCOMPARE(menu->geometry().bottom(), row->geometry().bottom());
    QVERIFY(start->geometry().left() == row->geometry().left());
    // Left to right, the order is Start, the readout, the hint, then Menu, with no overlaps.
    QVERIFY(hint->geometry().left() > child<QWidget>(&window, "lineEdit_6")->geometry().right());
    QVERIFY(hint->geometry().right() < menu->geometry().left());
}

void ListeningPageTest::plotContents()
{
    MainWindow window;
    auto* plot = child<QCustomPlot>(&window, "widget_2");

    // 13 graphs: five contours and eight dots. The one extra plottable is the horizontal curve.
    QCOMPARE(plot->graphCount(), 13);
    QCOMPARE(plot->plottableCount(), 14);
    // The caption, and the hidden item that draws copies of the bottom buffer.
    QCOMPARE(plot->itemCount(), 2);
    // Item 0 is the caption; item 1 is the pixmap item, which must stay hidden.
    QVERIFY(qobject_cast<QCPItemPixmap*>(plot->item(1)));
    QVERIFY(!plot->item(1)->visible());
    // Every plottable is drawn against xAxis and the hidden yAxis2, not against the visible
    // intensity axis.
    for (int i = 0; i < plot->plottableCount(); ++i) {
        QCOMPARE(plot->plottable(i)->keyAxis(), plot->xAxis);
        QCOMPARE(plot->plottable(i)->valueAxis(), plot->yAxis2);
    }

    // Contours of 0 to 80 phon.
    for (int k = 0; k < 5; ++k) {
        QCPGraph* graph = plot->graph(k);
        QCOMPARE(graph->pen(), expectedPen(Qt::blue, 3.0));
        QCOMPARE(graph->lineStyle(), QCPGraph::lsLine);
        QCOMPARE(graph->scatterStyle().shape(), QCPScatterStyle::ssNone);
        const SampledContour expected = sampleContour(k);
        // Each contour is sampled into 13971 points, running from 30 Hz to 14000 Hz, and must
        // match the sample from sampleContour point for point.
        QCOMPARE(graph->data()->size(), 13971);
        const QString difference = firstDifference(graph, expected.keys, expected.values);
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("graph %1: %2").arg(k).arg(difference)));
        QCOMPARE(graph->data()->constBegin()->key, 30.0);
        QCOMPARE((graph->data()->constEnd() - 1)->key, 14000.0);
    }

    // The tone dots on the 60 dB line, the sixth still at 1800 Hz.
    for (int i = 0; i < 8; ++i)
        COMPARE_LOOK(lookOf(plot->graph(5 + i)), dot(Qt::black, 15, dotFrequenciesAtStart[i]),
                     QStringLiteral("dot %1").arg(i));

    // The line comes after the contours and before the dots, so the dots are drawn over it.
    QCPCurve* curve = nullptr;
    // Searches every plottable for the one curve, checking that there is no second one.
    int curveIndex = -1;
    for (int i = 0; i < plot->plottableCount(); ++i)
        if (auto* c = qobject_cast<QCPCurve*>(plot->plottable(i))) {
            QVERIFY(!curve);
            curve = c;
            curveIndex = i;
        }
    QVERIFY(curve);
    // Plottable index 5 lies after the five contours and before the dots, which are plottables 6
    // to 13.
    QCOMPARE(curveIndex, 5);
    QCOMPARE(curve->name(), QStringLiteral("HLine"));
    QCOMPARE(curve->pen(), expectedPen(Qt::black, 2.0));
    // Two points at 60, from 25 Hz to 15000 Hz, the same span as the x range, so the line crosses
    // the whole plot.
    QCOMPARE(curve->data()->size(), 2);
    QCOMPARE(curve->data()->constBegin()->key, 25.0);
    QCOMPARE(curve->data()->constBegin()->value, 60.0);
    QCOMPARE((curve->data()->constBegin() + 1)->key, 15000.0);
    QCOMPARE((curve->data()->constBegin() + 1)->value, 60.0);

    auto* caption = qobject_cast<QCPItemText*>(plot->item(0));
    QVERIFY(caption);
    QCOMPARE(caption->text(), editionText("Кривые равной громкости", "Equal-loudness contours"));
    QCOMPARE(caption->position->keyAxis(), plot->xAxis);
    QCOMPARE(caption->position->valueAxis(), plot->yAxis2);
    // Anchored at 580 Hz and 90 on yAxis2, the caption's bottom-left corner sits there.
    QCOMPARE(caption->position->key(), 580.0);
    QCOMPARE(caption->position->value(), 90.0);
    QCOMPARE(caption->positionAlignment(), Qt::AlignLeft | Qt::AlignBottom);
    QCOMPARE(caption->font(), expectedFont(&window, 14));
    QCOMPARE(caption->color(), QColor(Qt::blue));

    QVERIFY(!plot->legend->visible());
    // No interactions are set, so the plot itself does not drag, zoom or select.
    QCOMPARE(int(plot->interactions()), 0);
}

// Only the frequency axis (with numbers) and the intensity axis (without) show.
void ListeningPageTest::plotAxes_data()
{
    // Axis rows are named "plot/axis" with a property, which may reach into the axis grid, as in
    // "grid.pen".
    addSettingColumns();
    // A pen that draws nothing, expected for both zero lines.
    const QPen noPen(Qt::NoPen);
    const QString arrow = QStringLiteral("spike arrow, 8 wide, 10 long");
    // The frequency axis is dark green and logarithmic, with a spike arrow at its upper end and a
    // range of 25 Hz to 15000 Hz.
    settingRows("widget_2/x", {
                                  {"visible", true},
                                  {"tickLabels", true},
                                  {"label", editionText("f, Гц", "f, Hz")},
                                  {"labelFont", windowFontAt(14)},
                                  {"tickLabelFont", windowFontAt(12)},
                                  {"labelColor", QColor(Qt::darkGreen)},
                                  {"tickLabelColor", QColor(Qt::darkGreen)},
                                  {"scaleType", "stLogarithmic"},
                                  {"tickPen", expectedPen(Qt::darkGreen, 3.5)},
                                  {"subTickPen", expectedPen(Qt::darkGreen, 2.5)},
                                  {"basePen", expectedPen(Qt::black, 2.0)},
                                  {"tickLengthIn", 10},
                                  {"subTickLengthIn", 7},
                                  {"grid.pen", expectedPen(QColor(100, 100, 100), 1.2, Qt::DotLine)},
                                  {"grid.subGridPen", expectedPen(QColor(130, 130, 130), 1.0, Qt::DotLine)},
                                  {"grid.subGridVisible", true},
                                  {"grid.zeroLinePen", noPen},
                                  {"upperEnding", arrow},
                                  {"lowerEnding", "none"},
                                  {"range", axisRange(25, 15000)},
                              });
    // The intensity axis shows ticks but no tick labels, on a logarithmic range of 1e-13 to 0.01
    // W/m².
    settingRows("widget_2/y", {
                                  {"visible", true},
                                  {"tickLabels", false},
                                  {"label", editionText("I, Вт/м²", "I, W/m²")},
                                  {"labelFont", windowFontAt(14)},
                                  {"labelColor", QColor(Qt::darkMagenta)},
                                  {"scaleType", "stLogarithmic"},
                                  {"tickPen", expectedPen(Qt::darkMagenta, 2.0)},
                                  {"subTickPen", expectedPen(Qt::darkMagenta, 1.0)},
                                  {"basePen", expectedPen(Qt::black, 2.0)},
                                  {"tickLengthIn", 10},
                                  {"subTickLengthIn", 5},
                                  {"grid.pen", expectedPen(QColor(170, 170, 170), 1.2, Qt::DotLine)},
                                  {"grid.subGridPen", expectedPen(QColor(200, 200, 200), 1.0, Qt::DotLine)},
                                  {"grid.subGridVisible", true},
                                  {"grid.zeroLinePen", noPen},
                                  {"upperEnding", arrow},
                                  {"range", axisRange(1e-13, 0.01)},
                              });
    // yAxis2 carries all the plottables while hidden. Its linear range of -10 to 100 holds the 60
    // line and the caption at 90.
    settingRows("widget_2/y2", {
                                   {"visible", false},
                                   {"scaleType", "stLinear"},
                                   {"range", axisRange(-10, 100)},
                               });
    settingRow("widget_2/x2", "visible", false);
}

void ListeningPageTest::plotAxes()
{
    verifySetting(formWindow.get());
}

// The listening plot uses the very ticker objects of the contour plot "widget", compared by
// pointer, so a change to a ticker shows on both plots.
void ListeningPageTest::ticksSharedWithContourPlot()
{
    MainWindow window;
    auto* contours = child<QCustomPlot>(&window, "widget");
    auto* listening = child<QCustomPlot>(&window, "widget_2");
    QCPAxisTicker* frequencyTicker = listening->xAxis->ticker().data();
    QCPAxisTicker* intensityTicker = listening->yAxis->ticker().data();
    QVERIFY(dynamic_cast<QCPAxisTickerLog*>(frequencyTicker));
    QVERIFY(dynamic_cast<QCPAxisTickerLog*>(intensityTicker));
    // Frequency and intensity have separate logarithmic tickers.
    QVERIFY(frequencyTicker != intensityTicker);
    QCOMPARE(frequencyTicker, contours->xAxis->ticker().data());
    QCOMPARE(intensityTicker, contours->yAxis->ticker().data());
}

// Graphs 0 to 4 of both plots must hold the same data, as firstDifference reports; its empty
// result means no difference.
void ListeningPageTest::contoursMatchContourPlot()
{
    MainWindow window;
    auto* contours = child<QCustomPlot>(&window, "widget");
    auto* listening = child<QCustomPlot>(&window, "widget_2");
    QVERIFY(contours->graphCount() >= 5);
    for (int k = 0; k < 5; ++k) {
        const QString difference = firstDifference(listening->graph(k), contours->graph(k));
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("graph %1: %2").arg(k).arg(difference)));
    }
}

// No signal of the plot is connected and it has no interactions: presses,
// drags and the wheel leave it, the readouts and the speakers alone.
void ListeningPageTest::plotIgnoresTheMouse()
{
    // Snapshots the readouts and the dots before the mouse is used, so that anything the mouse
    // changes shows up as a difference.
    MainWindow window;
    QVERIFY(openListeningPage(window));
    auto* plot = child<QCustomPlot>(&window, "widget_2");
    const QStringList readouts = lineEditTexts(&window);
    QVector<DotLook> looks;
    for (int i = 5; i < 13; ++i)
        looks << lookOf(plot->graph(i));

    // Aims at the dot at 1000 Hz, and at an empty point at 200 Hz and 20 on yAxis2.
    const QPoint onDot = dotPixel(plot, 1000);
    const QPoint elsewhere = QPointF(plot->xAxis->coordToPixel(200), plot->yAxis2->coordToPixel(20)).toPoint();
    tryTheMouse(plot, onDot, elsewhere);

    // All three ranges are unchanged, so neither a drag nor the wheel moved or zoomed any axis.
    QCOMPARE(plot->xAxis->range().lower, 25.0);
    QCOMPARE(plot->xAxis->range().upper, 15000.0);
    QCOMPARE(plot->yAxis2->range().lower, -10.0);
    QCOMPARE(plot->yAxis2->range().upper, 100.0);
    QCOMPARE(plot->yAxis->range().lower, 1e-13);
    QCOMPARE(plot->yAxis->range().upper, 0.01);
    QCOMPARE(plot->graphCount(), 13);
    for (int i = 5; i < 13; ++i)
        COMPARE_LOOK(lookOf(plot->graph(i)), looks[i - 5], QStringLiteral("graph %1").arg(i));
    QCOMPARE(lineEditTexts(&window), readouts);
    // The mouse sounded no tone, as the empty recorder shows.
    QVERIFY(recordedTones().isEmpty());
}

// The slider as MainWindow leaves it: 40 to 13500 Hz, single step 1, page step 250, standing at
// 1000 with its readout filled.
void ListeningPageTest::sliderStartState()
{
    MainWindow window;
    auto* slider = child<QSlider>(&window, "horizontalSlider");
    QCOMPARE(slider->minimum(), 40);
    QCOMPARE(slider->maximum(), 13500);
    QCOMPARE(slider->singleStep(), 1);
    QCOMPARE(slider->pageStep(), 250);
    QCOMPARE(slider->sliderPosition(), 1000);
    QCOMPARE(slider->value(), 1000);
    QCOMPARE(child<QLineEdit>(&window, "lineEdit")->text(), frequencyReadout(1000));
    // The tone field starts without its trailing blank.
    QCOMPARE(child<QLineEdit>(&window, "lineEdit_6")->text(), QStringLiteral("f ="));
    QVERIFY(recordedTones().isEmpty());
}

// Each row: where the slider stands, what the user does (a key, or an action
// the slider is asked to take), the action the slider then reports, and where it ends.
void ListeningPageTest::sliderActions_data()
{
    // A key of 0 means the row calls triggerAction directly instead of pressing a key.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("end");

    QTest::newRow("key right: single step up")
        << 1000 << int(Qt::Key_Right) << int(QAbstractSlider::SliderSingleStepAdd) << 1001;
    QTest::newRow("key left: single step down")
        << 1000 << int(Qt::Key_Left) << int(QAbstractSlider::SliderSingleStepSub) << 999;
    QTest::newRow("key page up: page step up")
        << 1000 << int(Qt::Key_PageUp) << int(QAbstractSlider::SliderPageStepAdd) << 1250;
    QTest::newRow("key page down: page step down")
        << 1000 << int(Qt::Key_PageDown) << int(QAbstractSlider::SliderPageStepSub) << 750;
    QTest::newRow("key home: to minimum") << 1000 << int(Qt::Key_Home) << int(QAbstractSlider::SliderToMinimum) << 40;
    QTest::newRow("key end: to maximum") << 1000 << int(Qt::Key_End) << int(QAbstractSlider::SliderToMaximum) << 13500;
    QTest::newRow("single step up") << 5000 << 0 << int(QAbstractSlider::SliderSingleStepAdd) << 5001;
    QTest::newRow("single step down") << 5000 << 0 << int(QAbstractSlider::SliderSingleStepSub) << 4999;
    QTest::newRow("page step up") << 5000 << 0 << int(QAbstractSlider::SliderPageStepAdd) << 5250;
    QTest::newRow("page step down") << 5000 << 0 << int(QAbstractSlider::SliderPageStepSub) << 4750;
    QTest::newRow("to minimum") << 5000 << 0 << int(QAbstractSlider::SliderToMinimum) << 40;
    QTest::newRow("to maximum") << 5000 << 0 << int(QAbstractSlider::SliderToMaximum) << 13500;
    // Steps clamp to the range: 13400 + 250 = 13650 stops at 13500, and 100 - 250 = -150 stops at
    // 40.
    QTest::newRow("page step up stops at the top") << 13400 << 0 << int(QAbstractSlider::SliderPageStepAdd) << 13500;
    QTest::newRow("page step down stops at the bottom") << 100 << 0 << int(QAbstractSlider::SliderPageStepSub) << 40;
    QTest::newRow("single step down at the bottom") << 40 << 0 << int(QAbstractSlider::SliderSingleStepSub) << 40;
    QTest::newRow("single step up at the top") << 13500 << 0 << int(QAbstractSlider::SliderSingleStepAdd) << 13500;
}

// Each row checks that one key press or one triggered action reports exactly that action, moves
// the slider to the expected end, and writes the end into the readout.
void ListeningPageTest::sliderActions()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, action);
    QFETCH(int, end);

    MainWindow window;
    QVERIFY(openListeningPage(window));
    auto* slider = child<QSlider>(&window, "horizontalSlider");
    auto* readout = child<QLineEdit>(&window, "lineEdit");
    // Placed without an action, so the readout still shows 1000 Hz.
    slider->setValue(start);
    QCOMPARE(readout->text(), frequencyReadout(1000));

    QSignalSpy reported(slider, &QAbstractSlider::actionTriggered);
    if (key)
        QTest::keyClick(slider, Qt::Key(key));
    else
        slider->triggerAction(QAbstractSlider::SliderAction(action));

    // Exactly one actionTriggered signal, and its argument is the expected action.
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.first().first().toInt(), action);
    QCOMPARE(slider->sliderPosition(), end);
    QCOMPARE(slider->value(), end);
    QCOMPARE(readout->text(), frequencyReadout(end));
    // Moving the slider leaves the Start readout alone and sounds nothing.
    QCOMPARE(child<QLineEdit>(&window, "lineEdit_6")->text(), QStringLiteral("f ="));
    QVERIFY(recordedTones().isEmpty());
}

// Dragging the handle with the mouse: the readout follows it at every move,
// before the button is let go, and stops at both ends of the range.
void ListeningPageTest::sliderDrag()
{
    // The drag is sent to the top-level QWindow, with slider points mapped into window
    // coordinates, so the press lands on the handle as a real click would.
    MainWindow window;
    QVERIFY(openListeningPage(window));
    auto* slider = child<QSlider>(&window, "horizontalSlider");
    auto* readout = child<QLineEdit>(&window, "lineEdit");
    QWindow* handle = window.windowHandle();
    QVERIFY(handle);
    auto inWindow = [&](QPoint onSlider) { return slider->mapTo(&window, onSlider); };

    QPoint at = sliderHandleCentre(slider);
    QTest::mousePress(handle, Qt::LeftButton, {}, inWindow(at));
    QVERIFY(slider->isSliderDown());
    // A press on the handle's centre grabs it without moving it.
    QCOMPARE(slider->sliderPosition(), 1000);

    int previous = 1000;
    for (int step = 0; step < 3; ++step) {
        // Each 40-pixel move to the right must raise the position, and the readout must already
        // show it while the button is still down.
        at.rx() += 40;
        QTest::mouseMove(handle, inWindow(at));
        QVERIFY(slider->isSliderDown());
        QVERIFY2(slider->sliderPosition() > previous, qPrintable(QString::number(slider->sliderPosition())));
        QCOMPARE(readout->text(), frequencyReadout(slider->sliderPosition()));
        previous = slider->sliderPosition();
    }
    // Moving past either end clamps the position to 13500 or 40, and the readout follows.
    QTest::mouseMove(handle, inWindow(QPoint(slider->width() + 20, at.y())));
    QCOMPARE(slider->sliderPosition(), 13500);
    QCOMPARE(readout->text(), frequencyReadout(13500));
    QTest::mouseMove(handle, inWindow(QPoint(-20, at.y())));
    QCOMPARE(slider->sliderPosition(), 40);
    QCOMPARE(readout->text(), frequencyReadout(40));
    // Halfway along the slider, the position lies strictly inside the range.
    QTest::mouseMove(handle, inWindow(QPoint(slider->width() / 2, at.y())));
    const int middle = slider->sliderPosition();
    QVERIFY(middle > 40 && middle < 13500);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, inWindow(QPoint(slider->width() / 2, at.y())));
    QVERIFY(!slider->isSliderDown());
    // After the release, value equals the last dragged position and the readout still shows it.
    QCOMPARE(slider->value(), middle);
    QCOMPARE(readout->text(), frequencyReadout(middle));
    QVERIFY(recordedTones().isEmpty());
}

void ListeningPageTest::playButton_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("frequency");
    // With SliderNoAction the slider stays at 1000, so the first row plays the start frequency.
    QTest::newRow("at the start") << int(QAbstractSlider::SliderNoAction) << 1000;
    QTest::newRow("after a page step") << int(QAbstractSlider::SliderPageStepAdd) << 1250;
    QTest::newRow("at the bottom end") << int(QAbstractSlider::SliderToMinimum) << 40;
    QTest::newRow("at the top end") << int(QAbstractSlider::SliderToMaximum) << 13500;
}

void ListeningPageTest::playButton()
{
    QFETCH(int, action);
    QFETCH(int, frequency);

    MainWindow window;
    QVERIFY(openListeningPage(window));
    auto* slider = child<QSlider>(&window, "horizontalSlider");
    auto* plot = child<QCustomPlot>(&window, "widget_2");
    // Moves the slider by an action, so the readout updates the way sliderActions showed.
    slider->triggerAction(QAbstractSlider::SliderAction(action));
    QCOMPARE(child<QLineEdit>(&window, "lineEdit")->text(), frequencyReadout(frequency));

    const QStringList readouts = lineEditTexts(&window);
    QVector<DotLook> looks;
    for (int i = 5; i < 13; ++i)
        looks << lookOf(plot->graph(i));
    // Counts replots from here on, so that Play can be shown to leave the plot untouched.
    int replots = 0;
    connect(plot, &QCustomPlot::afterReplot, this, [&] { ++replots; });

    QVERIFY(clickVisible(&window, "pushButton_4"));

    // Play makes exactly one tone call, at the slider's frequency and lasting 1500 ms.
    QCOMPARE(recordedTones().size(), 1);
    QCOMPARE(recordedTones()[0].frequencyHz, unsigned(frequency));
    QCOMPARE(recordedTones()[0].durationMs, 1500u);
    QCOMPARE(lineEditTexts(&window), readouts);
    QCOMPARE(slider->sliderPosition(), frequency);
    QCOMPARE(plot->graphCount(), 13);
    for (int i = 5; i < 13; ++i)
        COMPARE_LOOK(lookOf(plot->graph(i)), looks[i - 5], QStringLiteral("graph %1").arg(i));
    // Play changes no readout, no dot and no graph count, and triggers no replot.
    QCOMPARE(replots, 0);
}

void ListeningPageTest::startButton_data()
{
    // The second row runs one full Start sequence first, so its checks cover a press after the
    // centre dots already exist.
    QTest::addColumn<int>("earlierPresses");
    QTest::newRow("first press") << 0;
    QTest::newRow("second press") << 1;
}

void ListeningPageTest::startButton()
{
    QFETCH(int, earlierPresses);

    MainWindow window;
    QVERIFY(openListeningPage(window));
    auto* plot = child<QCustomPlot>(&window, "widget_2");
    auto* readout = child<QLineEdit>(&window, "lineEdit_6");
    // Earlier presses sound tones as well, so the recorder is cleared once they are done, leaving
    // only the checked press in it.
    for (int press = 0; press < earlierPresses; ++press)
        QVERIFY(clickVisible(&window, "pushButton_9"));
    const QStringList otherReadouts = lineEditTexts(&window, "lineEdit_6");
    recordedTones().clear();

    QVector<Moment> moments;
    // Runs at each tone call, inside the Start press, and saves the readout, the graph looks and
    // what the plot last drew.
    setToneHook([&](const ToneCall& call) {
        Moment moment;
        moment.call = call;
        moment.readout = readout->text();
        moment.graphCount = plot->graphCount();
        for (int g = 5; g < plot->graphCount(); ++g)
            moment.looks << lookOf(plot->graph(g));
        // What the plot last painted: the highlighted dot, and the one before it.
        const QImage shown = plot->grab().toImage();
        const int i = moments.size();
        // qMin(i, 7) keeps the index within the eight entries should a ninth call arrive.
        const QPoint centre = dotPixel(plot, toneFrequencies[qMin(i, 7)]);
        moment.centrePixel = shown.pixel(centre);
        moment.ringPixel = shown.pixel(centre - QPoint(0, 8));
        moment.previousDotPixel = i > 0 ? shown.pixel(dotPixel(plot, toneFrequencies[i - 1])) : 0;
        moments << moment;
    });
    QVERIFY(clickVisible(&window, "pushButton_9"));
    // The hook is removed right after the click, before moments leaves scope.
    setToneHook({});

    QCOMPARE(moments.size(), 8);
    QCOMPARE(recordedTones().size(), 8);
    for (int i = 0; i < 8; ++i) {
        const Moment& m = moments[i];
        const QString at = QStringLiteral("tone %1: ").arg(i);
        QCOMPARE(m.call.frequencyHz, unsigned(toneFrequencies[i]));
        QCOMPARE(m.call.durationMs, 3000u);
        QCOMPARE(m.readout, frequencyReadout(toneFrequencies[i]));
        // Centre dots are added on the first press only, one per tone.
        QCOMPARE(m.graphCount, earlierPresses ? 21 : 14 + i);
        for (int j = 0; j < 8; ++j) {
            // On the first press, dots up to the sounding one have moved to their tone frequency,
            // while later dots keep their start places; e.g. at tone 3, dot 5 still sits at 1800.
            // After an earlier press all dots have already moved.
            const double key = (j <= i || earlierPresses) ? toneFrequencies[j] : dotFrequenciesAtStart[j];
            // Only the sounding dot is red and larger; every other dot is back to black 15.
            COMPARE_LOOK(m.looks[j], j == i ? dot(Qt::red, 21, key) : dot(Qt::black, 15, key),
                         at + QStringLiteral("dot %1").arg(j));
        }
        // Checks each centre present at this moment; only the sounding tone's centre is yellow.
        for (int j = 0; 13 + j < m.graphCount; ++j)
            COMPARE_LOOK(m.looks[8 + j],
                         j == i ? dot(Qt::yellow, 11, toneFrequencies[j]) : dot(Qt::black, 11, toneFrequencies[j]),
                         at + QStringLiteral("centre %1").arg(j));
        // On screen: a red ring with a yellow centre, and the previous dot black again.
        QCOMPARE(QColor(m.centrePixel), QColor(Qt::yellow));
        QCOMPARE(QColor(m.ringPixel), QColor(Qt::red));
        if (i > 0)
            QCOMPARE(QColor(m.previousDotPixel), QColor(Qt::black));
    }

    // After the run, all 21 graphs are left: the contours are unchanged and every dot and centre
    // is black again.
    QCOMPARE(plot->graphCount(), 21);
    for (int k = 0; k < 5; ++k)
        QCOMPARE(plot->graph(k)->pen(), expectedPen(Qt::blue, 3.0));
    for (int i = 0; i < 8; ++i) {
        COMPARE_LOOK(lookOf(plot->graph(5 + i)), dot(Qt::black, 15, toneFrequencies[i]),
                     QStringLiteral("dot %1 afterwards").arg(i));
        COMPARE_LOOK(lookOf(plot->graph(13 + i)), dot(Qt::black, 11, toneFrequencies[i]),
                     QStringLiteral("centre %1 afterwards").arg(i));
    }
    // Dot 5 starts at 1800 but ends at 1850, so a finished run shows the dots have moved.
    QCOMPARE(plot->graph(10)->data()->constBegin()->key, 1850.0);
    // Emptied with a trailing blank, unlike the first "f =".
    QCOMPARE(readout->text(), QStringLiteral("f = "));
    QCOMPARE(lineEditTexts(&window, "lineEdit_6"), otherReadouts);
    const QImage shown = plot->grab().toImage();
    // The last tone's dot, at 13500 Hz, is painted black again once the run ends.
    QCOMPARE(QColor(shown.pixel(dotPixel(plot, 13500))), QColor(Qt::black));
}

// QTEST_MAIN supplies main() with the application object that the widgets need. The .moc include
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ListeningPageTest)
#include "tst_listening_page.moc"
