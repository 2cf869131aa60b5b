// The contour page: the plot as the window builds it, the level list and the
// frequency pick with the mouse.
//
// The picked frequency belongs to the program, not to one window; each test
// starts from the program's first 1000 Hz, so that any of them runs alone or
// in any order.
#include "mainwindow.h"
#include "screenimage.h"
#include "mainwindowform.h"
#include "contourpage.h"
#include "contours.h"
#include "plotlook.h"
#include "readouts.h"
#include "settingtable.h"
#include "units.h"
#include "windowtest.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>
#include <cmath>
#include <memory>
#include <qcustomplot.h>

// Lets Qt::MouseButton be a QTest data column and be read back by QFETCH.
Q_DECLARE_METATYPE(Qt::MouseButton)

using namespace unit;

namespace {

// The pens every contour must carry: blue when not chosen, red and wider when it is the chosen
// level. redGraph tells them apart by these pens.
const QPen blueContourPen = expectedPen(Qt::blue, 2.5);
const QPen redHighlightPen = expectedPen(Qt::red, 3.0);

// The four readout texts: frequency, level, intensity and pressure. The == operator and toString
// let QCOMPARE check them together and print both sides on a mismatch.
struct Readouts {
    QString f, L, I, p;
    bool operator==(const Readouts& o) const { return f == o.f && L == o.L && I == o.I && p == o.p; }
};

char* toString(const Readouts& r)
{
    // Joins the four texts with " | " so that a failed comparison prints on one line.
    return QTest::toString(QStringList{r.f, r.L, r.I, r.p}.join(QStringLiteral(" | ")));
}

// One window per test, with handles on the contour page's widgets.
struct ContourPage {
    // It is declared first because the handles below are initialised in declaration order from
    // window.get(). Each ContourPage builds and owns a fresh window.
    std::unique_ptr<MainWindow> window{new MainWindow};
    QCustomPlot* plot = child<QCustomPlot>(window.get(), "widget");
    QComboBox* list = child<QComboBox>(window.get(), "comboBox");
    QLabel* levelName = child<QLabel>(window.get(), "label_29");

    QCPItemTracer* tracer() const { return tracerOf(plot); }

    // The texts are read from the window on every call, so a value taken before an action stays as
    // it was.
    Readouts readouts() const
    {
        return {
            child<QLineEdit>(window.get(), "lineEdit_2")->text(), child<QLineEdit>(window.get(), "lineEdit_5")->text(),
            child<QLineEdit>(window.get(), "lineEdit_4")->text(), child<QLineEdit>(window.get(), "lineEdit_3")->text()};
    }

    // Full screen size, on the contour page, opened from the menu.
    bool showOnScreen(int width = 1920)
    {
        // Qualified with :: because an unqualified call would find this member of the same name.
        if (!::showOnScreen(window.get(), QSize(width, 1080)))
            return false;
        // Clicks pushButton_2, which opens the contour page; the window opens on the title page
        // (see screenshots).
        if (!clickVisible(window.get(), "pushButton_2"))
            return false;
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        // The plot must be shown and its axis rect wider than 1000 pixels. This confirms the
        // layout has taken the full window before any columns are computed.
        return plot->isVisible() && plot->axisRect()->width() > 1000;
    }

    // Emits the list's activated signal as a user's choice would, with the index of the level.
    void choose(int index) { emit list->activated(index); }

    // Rounds to a whole pixel, so frequencyAt(columnOf(f)) is near f but not equal to it. Tests
    // use frequencyAt(column) as the frequency actually picked.
    int columnOf(double frequency) const { return qRound(plot->xAxis->coordToPixel(frequency)); }
    double frequencyAt(int column) const { return plot->xAxis->pixelToCoord(column); }
    // Every click and move uses the same row, half-way down the axis rect.
    int row() const { return plot->axisRect()->center().y(); }

    void click(int column, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(plot, button, Qt::NoModifier, QPoint(column, row()));
    }

    // Builds the move event itself so it carries the held buttons. Because sendEvent delivers it
    // synchronously, the readouts and the tracer are up to date when move returns.
    void move(int column, Qt::MouseButtons buttons)
    {
        const QPoint pos(column, row());
        QMouseEvent event(QEvent::MouseMove, pos, plot->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(plot, &event);
    }

    // What is on screen now: the window's backing store, cut to the plot.
    QImage plotOnScreen() const { return widgetOnScreen(window.get(), plot); }

    // grab() paints the plot afresh. Comparing it with plotOnScreen shows whether what reached the
    // screen matches a fresh render.
    QImage plotRendered() const { return plot->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// The tracer's model: nearest whole hertz, halves upward, held within the data.
double nearestSample(double frequency)
{
    // floor(f + 0.5) rounds halves up: 999.5 gives 1000. It is then clamped to the sampled range;
    // the pick rows expect 27.4 to give 30 and 16000 to give 14000.
    return qBound(double(contourFirstFrequency), std::floor(frequency + 0.5), double(contourLastFrequency));
}

double levelOn(QCPGraph* graph, double key)
{
    // Indexes the data by key - contourFirstFrequency. This assumes one point per whole hertz from
    // the first sample on, so key must be whole and within range.
    return (graph->data()->constBegin() + int(key - contourFirstFrequency))->value;
}

// The frequency text is truncated, not rounded: 999.7 Hz shows 999, while the tracer goes to 1000.
// The level gives the intensity, and the intensity gives the pressure.
Readouts expectedReadouts(double frequency, double level)
{
    const double intensity = intensityFromLevel(level);
    return {frequencyText(int(std::trunc(frequency))), levelText(level, 2), intensityText(intensity, 2),
            pressureText(pressureFromIntensity(intensity))};
}

// Returns the index of the one red graph. It returns -1 if none is red, -2 if a second one is red,
// and -3 if a graph has neither pen. A single comparison with the expected index therefore catches
// every wrong case.
int redGraph(QCustomPlot* plot)
{
    int red = -1;
    for (int k = 0; k < plot->graphCount(); ++k) {
        if (plot->graph(k)->pen() == redHighlightPen) {
            if (red != -1)
                return -2;
            red = k;
        } else if (plot->graph(k)->pen() != blueContourPen) {
            return -3;
        }
    }
    return red;
}

} // namespace

class ContourPageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    // Built by the window, before anything is picked.
    void pageForm();
    void widgets_data();
    void widgets();
    void texts_data();
    void texts();
    void startState();
    void contours();
    void axes_data();
    void axes();
    void scales();
    void levelChoice_data();
    void levelChoice();
    void levelChoiceReplotsTwice();

    // Picking with the mouse.
    void pickBetweenWholeHertz();
    void pick_data();
    void pick();
    void dragPicks_data();
    void dragPicks();
    void bareMoveChangesNothing();
    void pickThenChoiceKeepsFrequency();
    void randomChoicesAndPicks();
    void pickShowsWhatAFullReplotShows();

private:
    // A window that is only looked at, for the tables of settings.
    std::unique_ptr<MainWindow> formWindow;
};

void ContourPageTest::initTestCase()
{
    // Built once and only read: widgets and axes check their settings on it.
    formWindow = std::make_unique<MainWindow>();
}

void ContourPageTest::cleanupTestCase()
{
    formWindow.reset();
}

void ContourPageTest::init()
{
    // As the program starts; a pick of an earlier test would carry over.
    currentFrequency = 1000;
}

void ContourPageTest::pageForm()
{
    ContourPage page;
    // Seven levels from 0 to 120 phon, 20 apart.
    QCOMPARE(page.list->count(), 7);
    for (int i = 0; i < 7; ++i)
        QCOMPARE(page.list->itemText(i), QString::number(20 * i) + editionText(" фон", " phon"));

    // At start level 0 is chosen, and its name is red.
    QVERIFY(page.levelName->text().contains(QLatin1String("color:#ff0000;")));
    auto* note = child<QLabel>(page.window.get(), "label_4");
#ifdef ACOUSTICS_EDITION_RU
    QVERIFY(visibleText(note->text()).startsWith(QStringLiteral("На графике изображено семейство")));
    QVERIFY(note->text().contains(QString::fromUtf8("font-style:italic;\">изофонами")));
#endif
    auto* heading = child<QLabel>(page.window.get(), "label_8");
    QVERIFY(heading->text().contains(QLatin1String("align=\"center\"")));

    // Heading, hint, plot, list row, readout row from top to bottom, the Menu
    // button at the right end of its row even where the note is blank.
    QVERIFY(page.showOnScreen());
    auto* menu = child<QPushButton>(page.window.get(), "pushButton_6");
    auto* hint = child<QLabel>(page.window.get(), "label_38");
    // The top of a widget in window coordinates, so widgets from different layouts can be ordered.
    auto top = [&](QWidget* w) { return w->mapTo(page.window.get(), QPoint(0, 0)).y(); };
    QVERIFY(top(heading) < top(hint));
    QVERIFY(top(hint) < top(page.plot));
    QVERIFY(top(page.plot) < top(page.list));
    QVERIFY(top(page.list) < top(child<QLineEdit>(page.window.get(), "lineEdit_2")));
    const QWidget* pageWidget = child<QWidget>(page.window.get(), "page_3");
    // The Menu button's right edge lies within 20 pixels of the page's right edge.
    QVERIFY(menu->mapTo(pageWidget, QPoint(menu->width(), 0)).x() > pageWidget->width() - 20);
    // The note keeps its width even when its text is blank, so the Menu button stays at the right.
    QVERIFY(note->width() > 800);
}

// The page's place and the settings of its widgets.
void ContourPageTest::widgets_data()
{
    addSettingColumns();
    // Qt's QWIDGETSIZE_MAX, 2^24 - 1: no limit on that side.
    const int unlimited = 16777215;
    settingRow("page_3", "page", "stackedWidget 2");
    settingRows("comboBox", {
                                {"currentIndex", 0},
                                {"editable", false},
                                {"font", "12 pt"},
                                {"minimumSize", QSize(0, 30)},
                                {"maximumSize", QSize(200, unlimited)},
                            });
    settingRow("label_29", "font", "14 pt");
    for (const char* name : {"lineEdit_2", "lineEdit_5", "lineEdit_4", "lineEdit_3"})
        settingRows(name, {
                              {"readOnly", true},
                              {"font", "12 pt"},
                              {"minimumSize", QSize(0, 30)},
                              {"maximumSize", QSize(200, unlimited)},
                          });
    settingRows("label_4", {
                               {"textInteractionFlags", "NoTextInteraction"},
                               {"wordWrap", true},
                               {"sizePolicy", "Expanding, Preferred"},
                           });
    settingRow("pushButton_6", "font", "12 pt");
    settingRow("label_8", "font", "14 pt");
    settingRow("label_38", "font", "12 pt");
}

void ContourPageTest::widgets()
{
    verifySetting(formWindow.get());
}

// The page's texts; the level name and the note are also checked for their
// colour and wording in pageForm.
void ContourPageTest::texts_data()
{
    addTextColumns();
    textRow("label_29", Written::AsParagraphs, editionText("порог слышимости", "acoustic threshold"));
    textRow("pushButton_6", Written::Exactly, editionText("Меню", "Menu"));
    textRow("label_8", Written::AsParagraphs, editionText("Кривые равной громкости", "Equal-loudness contours"));
    textRow("label_38", Written::Exactly, editionText("Изменение частоты - мышкой.", "Choose frequency using mouse."));
#ifndef ACOUSTICS_EDITION_RU
    // Blank in this edition.
    textRow("label_4", Written::AsParagraphs, QString());
#endif
}

void ContourPageTest::texts()
{
    ContourPage page;
    // Uses a fresh page window, not formWindow, so the texts are read as built.
    verifyShownText(page.window.get());
}

void ContourPageTest::startState()
{
    ContourPage page;
    QCustomPlot* plot = page.plot;

    // 0 dB stands for 1e-12 W/m² and 2.04e-5 Pa.
    QCOMPARE(page.readouts(), (Readouts{"f = 1000" + Hz, "L = 0.00" + dB, "I = 1.00E-12" + Wm2, "p = 2.04E-05" + Pa}));

    // The reference line, drawn first, then the seven contours.
    QCOMPARE(plot->plottableCount(), 8);
    auto* vertical = qobject_cast<QCPCurve*>(plot->plottable(0));
    QVERIFY(vertical);
    QCOMPARE(vertical->name(), QStringLiteral("Vertical"));
    QCOMPARE(vertical->keyAxis(), plot->xAxis);
    QCOMPARE(vertical->valueAxis(), plot->yAxis2);
    QCOMPARE(vertical->pen(), expectedPen(Qt::darkBlue, 2.0));
    // Two points at 1000 Hz, from -20 to 130 on the level axis. They reach below the axis's -10 dB
    // floor.
    QCOMPARE(vertical->data()->size(), 2);
    QCOMPARE(vertical->data()->at(0)->key, 1000.0);
    QCOMPARE(vertical->data()->at(0)->value, -20.0);
    QCOMPARE(vertical->data()->at(1)->key, 1000.0);
    QCOMPARE(vertical->data()->at(1)->value, 130.0);

    QCOMPARE(plot->graphCount(), 7);
    QCOMPARE(plot->graph(0)->pen(), redHighlightPen);
    for (int k = 1; k < 7; ++k)
        QCOMPARE(plot->graph(k)->pen(), blueContourPen);
    QCOMPARE(redGraph(plot), 0);

    // Level labels and graphs alternate; the caption and the tracer come
    // last, then the hidden item that draws copies of the bottom buffer.
    QCOMPARE(plot->itemCount(), 10);
    QVERIFY(qobject_cast<QCPItemPixmap*>(plot->item(9)));
    QVERIFY(!plot->item(9)->visible());
    for (int k = 0; k < 7; ++k) {
        auto* label = qobject_cast<QCPItemText*>(plot->item(k));
        QVERIFY(label);
        QCOMPARE(label->text(), QString::number(20 * k));
        // Each label sits at 1030 Hz, just right of the 1000 Hz line, and 1 dB below its contour's
        // level.
        QCOMPARE(label->position->coords(), QPointF(1030, 20 * k - 1));
        QCOMPARE(label->position->keyAxis(), plot->xAxis);
        QCOMPARE(label->position->valueAxis(), plot->yAxis2);
        QCOMPARE(label->positionAlignment(), Qt::Alignment(Qt::AlignLeft));
        QCOMPARE(label->font(), expectedFont(page.window.get(), 14));
        QCOMPARE(label->color(), QColor(Qt::blue));
    }
    auto* caption = qobject_cast<QCPItemText*>(plot->item(7));
    QVERIFY(caption);
    QCOMPARE(caption->text(), QStringLiteral("L\u2095") + editionText(", фон", ", phon"));
    // At 122 dB, above the 120-phon label, and aligned to its bottom.
    QCOMPARE(caption->position->coords(), QPointF(1030, 122));
    QCOMPARE(caption->position->valueAxis(), plot->yAxis2);
    QCOMPARE(caption->positionAlignment(), Qt::AlignLeft | Qt::AlignBottom);
    QCOMPARE(caption->font(), expectedFont(page.window.get(), 16));
    QCOMPARE(caption->color(), QColor(Qt::blue));

    QCPItemTracer* tracer = page.tracer();
    QCOMPARE(plot->item(8), tracer);
    QCOMPARE(tracer->graph(), plot->graph(0));
    QCOMPARE(tracer->graphKey(), 1000.0);
    // At start the crosshair sits on the 0-phon contour at 1000 Hz.
    QCOMPARE(tracer->position->coords(), QPointF(1000, 0));
    QCOMPARE(tracer->pen(), expectedPen(Qt::red, 1.5));
    QCOMPARE(tracer->style(), QCPItemTracer::tsCrosshair);
    QCOMPARE(tracer->size(), 6.0);
    // Without interpolation the tracer snaps to a data point. position->key is then a whole hertz,
    // while graphKey keeps the picked frequency.
    QVERIFY(!tracer->interpolating());
    // Drawn last, over everything on the plot and under the axes.
    QCOMPARE(tracer->layer()->index(), plot->layer(QStringLiteral("main"))->index() + 1);

    // The plot takes no part in the mouse beyond its two signals.
    QCOMPARE(plot->interactions(), QCP::Interactions());
    QVERIFY(!plot->legend->visible());
}

void ContourPageTest::contours()
{
    ContourPage page;
    for (int k = 0; k < 7; ++k) {
        QCPGraph* graph = page.plot->graph(k);
        QCOMPARE(graph->keyAxis(), page.plot->xAxis);
        QCOMPARE(graph->valueAxis(), page.plot->yAxis2);
        QCOMPARE(graph->lineStyle(), QCPGraph::lsLine);
        QCOMPARE(graph->scatterStyle().shape(), QCPScatterStyle::ssNone);
        // The reference samples for contour k. firstDifference returns an empty string when the
        // graph matches them.
        const SampledContour sampled = sampleContour(k);
        QCOMPARE(graph->data()->size(), contourSampleCount);
        const QString difference = firstDifference(graph, sampled.keys, sampled.values);
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("graph %1: %2").arg(k).arg(difference)));
        // Each contour reads its loudness level at 1000 Hz.
        QCOMPARE(levelOn(graph, 1000), 20.0 * k);
    }
}

// Every axis setting of the plot, a row each.
void ContourPageTest::axes_data()
{
    addSettingColumns();
    // For the x and intensity axes, which both show a grid, the zero line is not drawn.
    const QPen noPen(Qt::NoPen);
    const QString arrow = QStringLiteral("spike arrow, 8 wide, 10 long");
    settingRows("widget/x", {
                                {"visible", true},
                                {"label", editionText("f, Гц", "f, Hz")},
                                {"labelFont", windowFontAt(16)},
                                {"tickLabelFont", windowFontAt(16)},
                                {"labelColor", QColor(Qt::darkGreen)},
                                {"tickLabelColor", QColor(Qt::darkGreen)},
                                {"scaleType", "stLogarithmic"},
                                {"tickPen", expectedPen(Qt::darkGreen, 3.5)},
                                {"subTickPen", expectedPen(Qt::darkGreen, 2.5)},
                                {"basePen", expectedPen(Qt::black, 2.5)},
                                {"tickLengthIn", 10},
                                {"subTickLengthIn", 5},
                                {"range", axisRange(25, 20000)},
                                {"grid.visible", true},
                                {"grid.pen", expectedPen(QColor(140, 140, 140), 1.2, Qt::DotLine)},
                                {"grid.subGridPen", expectedPen(QColor(170, 170, 170), 1.0, Qt::DotLine)},
                                {"grid.subGridVisible", true},
                                {"grid.zeroLinePen", noPen},
                                {"upperEnding", "none"},
                                {"lowerEnding", "none"},
                                {"numberFormat", "gb"},
                                {"ticker", "log"},
                                {"ticker.logBase", 10.0},
                                {"ticker.subTickCount", 10},
                                {"ticker.tickCount", 10},
                            });
    settingRows("widget/y2", {
                                 {"visible", true},
                                 {"label", editionText("L, дБ", "L, dB")},
                                 {"labelFont", windowFontAt(16)},
                                 {"tickLabelFont", windowFontAt(16)},
                                 {"labelColor", QColor(Qt::darkCyan)},
                                 {"tickLabelColor", QColor(Qt::darkCyan)},
                                 {"scaleType", "stLinear"},
                                 {"tickPen", expectedPen(Qt::darkCyan, 3.0)},
                                 {"subTickPen", expectedPen(Qt::darkCyan, 2.0)},
                                 {"basePen", expectedPen(Qt::darkCyan, 2.0)},
                                 {"tickLengthIn", 10},
                                 {"subTickLengthIn", 5},
                                 {"range", axisRange(-10, 130)},
                                 {"grid.visible", false},
                                 {"upperEnding", "none"},
                                 {"lowerEnding", "none"},
                                 {"numberFormat", "gb"},
                                 {"ticker", "plain"},
                                 {"ticker.tickCount", 8},
                                 {"ticker.strategy", "readability"},
                             });
    // Only the intensity axis ends in an arrow, and only it formats its labels.
    settingRows("widget/y", {
                                {"visible", true},
                                {"label", editionText("I, Вт/м²", "I, W/m²")},
                                {"labelFont", windowFontAt(16)},
                                {"tickLabelFont", windowFontAt(16)},
                                {"labelColor", QColor(Qt::darkMagenta)},
                                {"tickLabelColor", QColor(Qt::darkMagenta)},
                                {"scaleType", "stLogarithmic"},
                                {"tickPen", expectedPen(Qt::darkMagenta, 2.5)},
                                {"subTickPen", expectedPen(Qt::darkMagenta, 1.0)},
                                {"basePen", expectedPen(Qt::darkMagenta, 2.0)},
                                {"tickLengthIn", 10},
                                {"subTickLengthIn", 5},
                                {"range", axisRange(1e-13, 10)},
                                {"grid.visible", true},
                                {"grid.pen", expectedPen(QColor(170, 170, 170), 1.2, Qt::DotLine)},
                                {"grid.subGridPen", expectedPen(QColor(200, 200, 200), 1.0, Qt::DotLine)},
                                {"grid.subGridVisible", true},
                                {"grid.zeroLinePen", noPen},
                                {"upperEnding", arrow},
                                {"lowerEnding", "none"},
                                {"numberFormat", "eb"},
                                {"numberPrecision", 0},
                                {"ticker", "log"},
                                {"ticker.logBase", 10.0},
                                {"ticker.subTickCount", 5},
                                {"ticker.tickCount", 7},
                            });
    // The upper x axis is hidden.
    settingRow("widget/x2", "visible", false);
}

void ContourPageTest::axes()
{
    verifySetting(formWindow.get());
}

// The ticks the tick generators give, and which generators the axes share.
void ContourPageTest::scales()
{
    ContourPage page;
    QCustomPlot* plot = page.plot;

    QSharedPointer<QCPAxisTicker> level = plot->yAxis2->ticker();
    // The level axis has its own ticker, shared with neither the frequency nor the intensity axis.
    QVERIFY(level != plot->xAxis->ticker() && level != plot->yAxis->ticker());

    // The ticks these give, in register: 0 dB beside 1e-12 W/m², 120 dB beside 1.
    QCOMPARE(plot->xAxis->tickVector(), (QVector<double>{100, 1000, 10000}));
    QCOMPARE(plot->xAxis->tickVectorLabels(), (QVector<QString>{"100", "1000", "10000"}));
    QCOMPARE(plot->yAxis2->tickVector(), (QVector<double>{0, 20, 40, 60, 80, 100, 120}));
    const QVector<double> intensityTicks = plot->yAxis->tickVector();
    QCOMPARE(intensityTicks.size(), 7);
    for (int i = 0; i < 7; ++i) {
        QVERIFY(qFuzzyCompare(intensityTicks[i], std::pow(10.0, -12 + 2 * i)));
        // -10 to 130 dB spans 14 decades, matching 1e-13 to 10 W/m², so there are 10 dB to a
        // decade. Tick i falls at 1e(-12 + 2i) W/m² and at 20i dB, on the same pixel row.
        QVERIFY(qAbs(plot->yAxis->coordToPixel(intensityTicks[i]) - plot->yAxis2->coordToPixel(20.0 * i)) < 1e-6);
    }
}

void ContourPageTest::levelChoice_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("intensity");
    QTest::addColumn<QString>("pressure");

    const QString red = QStringLiteral("QLabel { color : red; }");
    const QString blue = QStringLiteral("QLabel { color : blue; }");
    // Intensity is 1e-12 × 10^(L/10) and pressure is 2.04e-5 × 10^(L/20). For example, 60 dB gives
    // 1e-6 W/m² and 2.04e-2 Pa. The two thresholds are red, and the rest are blue.
    QTest::newRow("0 phon") << 0 << editionText("порог слышимости", "acoustic threshold") << red << "0.00"
                            << "1.00E-12"
                            << "2.04E-05";
    QTest::newRow("20 phon") << 1 << editionText("шёпот", "whispering") << blue << "20.00"
                             << "1.00E-10"
                             << "2.04E-04";
    QTest::newRow("40 phon") << 2 << editionText("обычная речь", "normal conversation") << blue << "40.00"
                             << "1.00E-08"
                             << "2.04E-03";
    QTest::newRow("60 phon") << 3 << editionText("громкий разговор", "loud conversation") << blue << "60.00"
                             << "1.00E-06"
                             << "2.04E-02";
    QTest::newRow("80 phon") << 4 << editionText("крик", "passenger car") << blue << "80.00"
                             << "1.00E-04"
                             << "2.04E-01";
    QTest::newRow("100 phon") << 5 << editionText("метро", "underground railway") << blue << "100.00"
                              << "1.00E-02"
                              << "2.04E+00";
    QTest::newRow("120 phon") << 6 << editionText("болевой порог", "pain threshold") << red << "120.00"
                              << "1.00E+00"
                              << "2.04E+01";
}

void ContourPageTest::levelChoice()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, styleSheet);
    QFETCH(QString, level);
    QFETCH(QString, intensity);
    QFETCH(QString, pressure);

    ContourPage page;
    // Start from another level, so that every row changes something.
    page.choose(index == 3 ? 5 : 3);
    page.choose(index);

    QCOMPARE(redGraph(page.plot), index);
    QCOMPARE(page.tracer()->graph(), page.plot->graph(index));
    QCOMPARE(page.tracer()->position->coords(), QPointF(1000, 20 * index));
    QCOMPARE(page.levelName->text(), name);
    QCOMPARE(page.levelName->styleSheet(), styleSheet);
    QCOMPARE(page.readouts(),
             (Readouts{"f = 1000" + Hz, "L = " + level + dB, "I = " + intensity + Wm2, "p = " + pressure + Pa}));

    // Choosing the level shown again changes nothing.
    page.choose(index);
    QCOMPARE(redGraph(page.plot), index);
    QCOMPARE(page.tracer()->position->coords(), QPointF(1000, 20 * index));
    QCOMPARE(page.levelName->text(), name);
}

void ContourPageTest::levelChoiceReplotsTwice()
{
    ContourPage page;
    QVERIFY(page.showOnScreen());
    QSignalSpy replots(page.plot, &QCustomPlot::afterReplot);
    page.choose(4);
    // Each choice redraws twice, and the screen ends up showing what a fresh render shows.
    QCOMPARE(replots.count(), 2);
    QCOMPARE(page.plotOnScreen(), page.plotRendered());
    // Both replots are on screen before the choice returns. (Counted once both
    // pen states have been drawn: the first drawing of a state also renders
    // the plot once into a copy of its bottom buffer, a paint event that
    // does not reach the screen.)
    replots.clear();
    // Counted from here, after both pen states have been drawn once, so every paint counted here
    // reaches the screen.
    PaintCounter paints(page.plot);
    page.choose(0);
    QCOMPARE(replots.count(), 2);
    QCOMPARE(paints.count, 2);
    QCOMPARE(page.plotOnScreen(), page.plotRendered());
}

void ContourPageTest::pickBetweenWholeHertz()
{
    // Look for a window width at which a pixel column maps to 999.5 .. 1000 Hz.
    ContourPage page;
    QVERIFY(page.showOnScreen());
    int column = -1;
    // Narrows the window one pixel at a time, from 1920 down to 1801. The search stops at the
    // first width where a column near 1000 Hz maps into [999.5, 1000).
    for (int width = 1920; width > 1800 && column < 0; --width) {
        page.window->resize(width, 1080);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        // Scans two columns on either side of 1000 Hz.
        for (int x = page.columnOf(1000) - 2; x <= page.columnOf(1000) + 2; ++x) {
            const double f = page.frequencyAt(x);
            if (f >= 999.5 && f < 1000)
                column = x;
        }
    }
    QVERIFY2(column >= 0, "no column between 999.5 and 1000 Hz");

    page.click(column);
    // At that column the text truncates to 999 Hz, while the tracer rounds up to the 1000 Hz
    // sample, on the 0-phon level.
    QCOMPARE(page.readouts(), (Readouts{"f = 999" + Hz, "L = 0.00" + dB, "I = 1.00E-12" + Wm2, "p = 2.04E-05" + Pa}));
    QCOMPARE(page.tracer()->position->key(), 1000.0);
    // graphKey is exactly the frequency under the column, not rounded.
    QCOMPARE(page.tracer()->graphKey(), page.frequencyAt(column));
}

// Rows: the frequency aimed at, the button, the level chosen first, and the
// whole-hertz text and tracer key the pick must give (0: the nearest sample).
void ContourPageTest::pick_data()
{
    QTest::addColumn<double>("aim");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("shownFrequency");
    QTest::addColumn<double>("tracerKey");

    // A tracerKey of 0 means nearestSample of the picked frequency. A shownFrequency of 0 means
    // the frequency text is checked only through expectedReadouts.
    QTest::newRow("below the first sample") << 27.4 << Qt::LeftButton << 0 << 27 << 30.0;
    QTest::newRow("below the first sample, 100 phon") << 27.4 << Qt::LeftButton << 5 << 27 << 30.0;
    QTest::newRow("left of the axis rect") << 22.5 << Qt::LeftButton << 1 << 22 << 30.0;
    // 16000 Hz lies past the last sample, so the tracer is held at 14000 Hz. The text still shows
    // the picked frequency.
    QTest::newRow("beyond 14 kHz") << 16000.0 << Qt::LeftButton << 0 << 0 << 14000.0;
    QTest::newRow("right of the axis rect") << 21500.0 << Qt::LeftButton << 6 << 0 << 14000.0;
    QTest::newRow("low, left button") << 63.0 << Qt::LeftButton << 2 << 0 << 0.0;
    // Every mouse button picks, not just the left one.
    QTest::newRow("right button") << 250.0 << Qt::RightButton << 0 << 0 << 0.0;
    QTest::newRow("middle button") << 4000.0 << Qt::MiddleButton << 4 << 0 << 0.0;
    QTest::newRow("near the top, middle button") << 12000.0 << Qt::MiddleButton << 6 << 0 << 0.0;
}

void ContourPageTest::pick()
{
    QFETCH(double, aim);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, index);
    QFETCH(int, shownFrequency);
    QFETCH(double, tracerKey);

    ContourPage page;
    QVERIFY(page.showOnScreen());
    page.choose(index);
    const int column = page.columnOf(aim);
    const double f = page.frequencyAt(column);
    if (tracerKey == 0)
        tracerKey = nearestSample(f);
    const QRect rect = page.plot->axisRect()->rect();
    // The frequency axis starts at 25 Hz and ends at 20000 Hz. Aims outside that range land in the
    // plot widget's margin, still on the widget.
    if (aim < 25)
        QVERIFY(column < rect.left());
    if (aim > 20000)
        QVERIFY(column > rect.right() && column < page.plot->width());

    // Counts from here, so only paints caused by the click are counted.
    PaintCounter paints(page.plot);
    page.click(column, button);

    QCPGraph* graph = page.plot->graph(index);
    QCOMPARE(page.tracer()->graph(), graph);
    QCOMPARE(page.tracer()->graphKey(), f);
    QCOMPARE(page.tracer()->position->key(), tracerKey);
    QCOMPARE(page.tracer()->position->value(), levelOn(graph, tracerKey));
    QCOMPARE(page.readouts(), expectedReadouts(f, levelOn(graph, tracerKey)));
    if (shownFrequency)
        QCOMPARE(page.readouts().f, QStringLiteral("f = %1").arg(shownFrequency) + Hz);
    QCOMPARE(redGraph(page.plot), index);
    // Repainted before the press returned, and the screen shows the new crosshair.
    QVERIFY(paints.count >= 1);
    QCOMPARE(page.plotOnScreen(), page.plotRendered());
}

void ContourPageTest::dragPicks_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void ContourPageTest::dragPicks()
{
    QFETCH(Qt::MouseButton, button);

    ContourPage page;
    QVERIFY(page.showOnScreen());
    page.choose(3);
    const int start = page.columnOf(200);
    QTest::mousePress(page.plot, button, Qt::NoModifier, QPoint(start, page.row()));
    // The press alone must register the held button, or the moves below would count as bare moves.
    QCOMPARE(QGuiApplication::mouseButtons(), Qt::MouseButtons(button));

    // Across the plot and beyond both edges of the widget while the button is held.
    const int columns[] = {start + 1, page.columnOf(700), page.columnOf(3333), page.plot->width() + 600,
                           -4000,     page.columnOf(40)};
    for (int column : columns) {
        PaintCounter paints(page.plot);
        page.move(column, button);
        const double f = page.frequencyAt(column);
        const double key = nearestSample(f);
        QCOMPARE(page.tracer()->graphKey(), f);
        QCOMPARE(page.tracer()->position->key(), key);
        QCOMPARE(page.readouts(), expectedReadouts(f, levelOn(page.plot->graph(3), key)));
        // Exactly one paint per move while the button is held.
        QCOMPARE(paints.count, 1);
        QCOMPARE(page.plotOnScreen(), page.plotRendered());
    }
    // Far left of the widget the frequency is below 1 Hz.
    page.move(-4000, button);
    // On the logarithmic axis this column maps below 1 Hz, which truncates to 0.
    QCOMPARE(page.readouts().f, "f = 0" + Hz);

    // The release is at 40 Hz, yet the tracer stays at 30 Hz, where the last move left it. The
    // release itself picks nothing.
    QTest::mouseRelease(page.plot, button, Qt::NoModifier, QPoint(page.columnOf(40), page.row()));
    QCOMPARE(QGuiApplication::mouseButtons(), Qt::MouseButtons(Qt::NoButton));
    const Readouts afterRelease = page.readouts();
    // After the release a move with no button leaves the readouts as they were.
    page.move(page.columnOf(5000), Qt::NoButton);
    QCOMPARE(page.readouts(), afterRelease);
    QCOMPARE(page.tracer()->position->key(), 30.0);
}

void ContourPageTest::bareMoveChangesNothing()
{
    ContourPage page;
    QVERIFY(page.showOnScreen());
    page.click(page.columnOf(2500));
    page.choose(2);
    // Lets any redraw still pending from the click and the choice finish before the screen is
    // captured.
    QApplication::processEvents();

    const Readouts before = page.readouts();
    const double key = page.tracer()->graphKey();
    const QImage screen = page.plotOnScreen();
    QSignalSpy replots(page.plot, &QCustomPlot::afterReplot);
    PaintCounter paints(page.plot);
    for (int column : {page.columnOf(100), page.columnOf(10000), 5, page.plot->width() - 5}) {
        page.move(column, Qt::NoButton);
        QCOMPARE(page.readouts(), before);
        QCOMPARE(page.tracer()->graphKey(), key);
    }
    QApplication::processEvents();
    // With no button held, moves trigger no replot, no paint, and no change on screen.
    QCOMPARE(replots.count(), 0);
    QCOMPARE(paints.count, 0);
    QCOMPARE(page.plotOnScreen(), screen);
}

void ContourPageTest::pickThenChoiceKeepsFrequency()
{
    ContourPage page;
    QVERIFY(page.showOnScreen());
    // 321 Hz is not a whole-hertz column frequency. The text, graphKey and tracer key must all
    // survive each change of level.
    const int column = page.columnOf(321);
    const double f = page.frequencyAt(column);
    const double key = nearestSample(f);
    page.click(column);
    const QString shown = page.readouts().f;

    for (int index : {5, 1, 6}) {
        page.choose(index);
        QCOMPARE(page.tracer()->graph(), page.plot->graph(index));
        QCOMPARE(page.tracer()->graphKey(), f);
        QCOMPARE(page.tracer()->position->key(), key);
        QCOMPARE(page.readouts().f, shown);
        QCOMPARE(page.readouts(), expectedReadouts(f, levelOn(page.plot->graph(index), key)));
    }
}

void ContourPageTest::randomChoicesAndPicks()
{
    ContourPage page;
    QVERIFY(page.showOnScreen());
    // A fixed seed, so every run makes the same 150 steps.
    QRandomGenerator random(4711);
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    int chosen = 0;
    // Starts at 1000 Hz, the tracer's key when the page opens, so graphKey can be checked before
    // any pick.
    double picked = 1000;
    bool hasPicked = false;
    for (int step = 0; step < 150; ++step) {
        if (random.bounded(2) == 0) {
            chosen = random.bounded(7);
            page.choose(chosen);
        } else {
            // The column range runs from 50 pixels left of the plot widget to 50 past it, so picks
            // outside the axis rect are included.
            const int column = random.bounded(-50, page.plot->width() + 50);
            page.click(column, buttons[random.bounded(3)]);
            picked = page.frequencyAt(column);
            hasPicked = true;
        }
        const QByteArray where = "step " + QByteArray::number(step);
        QVERIFY2(redGraph(page.plot) == chosen, where);
        QVERIFY2(page.tracer()->graph() == page.plot->graph(chosen), where);
        QVERIFY2(page.tracer()->graphKey() == picked, where);
        // The readouts are checked only after a pick. Before one, the shown frequency is the start
        // value and was never computed from a column.
        if (hasPicked)
            QVERIFY2(page.readouts()
                         == expectedReadouts(picked, levelOn(page.plot->graph(chosen), nearestSample(picked))),
                     where);
    }
}

void ContourPageTest::pickShowsWhatAFullReplotShows()
{
    ContourPage page;
    QVERIFY(page.showOnScreen());
    page.choose(2);
    for (double aim : {40.0, 987.0, 1000.0, 7777.0, 22000.0, 26.0}) {
        const QImage before = page.plotOnScreen();
        page.click(page.columnOf(aim));
        const QImage onScreen = page.plotOnScreen();
        // The crosshair moved, so the screen must differ from before the click.
        QVERIFY(onScreen != before);
        const QImage fast = page.plotRendered();
        // A full replot, for comparison with what the click alone drew.
        page.plot->replot(QCustomPlot::rpRefreshHint);
        const QImage full = page.plotRendered();
        QCOMPARE(onScreen, full);
        // The plot rendered after the click, the plot after the full replot and the screen must
        // all be the same image.
        QCOMPARE(fast, full);
        QCOMPARE(page.plotOnScreen(), full);
    }
}

QTEST_MAIN(ContourPageTest)
#include "tst_contour_page.moc"
