// The decibel-scale page: its form, the plot with its three vertical scales,
// and the source list that moves the level line, the name and the marker.
#include "mainwindow.h"
#include "mainwindowform.h"
#include "plotlook.h"
#include "settingtable.h"
#include "tone_recorder.h"
#include "units.h"
#include "windowtest.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QStackedWidget>
#include <QtTest>
#include <qcustomplot.h>
#include <climits>
#include <memory>

using namespace unit;

namespace {
// One row of the table a source choice is checked against; verifyShowsSource compares each field
// with the plot or with a readout.
struct Source {
    // Used as the value, in dB, of the level line, the marker and the source's dot, and printed as
    // an int after "L = ". For example, 130 gives the readout "L = 130" followed by the dB unit.
    double level;
    QString name;
    // Compared as text, so the readout's exact format counts: a one-digit mantissa and a signed
    // two-digit exponent, such as "1E-05".
    const char* intensity;
    const char* pressure;
};

// Level, name, and the number parts of the I and p readouts of every source.
const Source sources[20] = {
    {0, editionText("порог слышимости", "acoustic threshold"), "1E-12", "2.04E-05"},
    {10, editionText("шелест листьев", "light leaf rustling"), "1E-11", "6.46E-05"},
    {20, editionText("шёпот", "whispering"), "1E-10", "2.04E-04"},
    {30, editionText("тиканье часов", "calm room"), "1E-09", "6.46E-04"},
    {40, editionText("обычная речь", "normal conversation"), "1E-08", "2.04E-03"},
    {50, editionText("тихая улица", "calm street"), "1E-07", "6.46E-03"},
    {60, editionText("громкий разговор", "loud conversation"), "1E-06", "2.04E-02"},
    {70, editionText("шумная улица", "loud street"), "1E-05", "6.46E-02"},
    {80, editionText("крик", "passenger car"), "1E-04", "2.04E-01"},
    {90, editionText("пневматический молоток", "jackhammer"), "1E-03", "6.46E-01"},
    {100, editionText("метро", "underground railway"), "1E-02", "2.04E+00"},
    {110, editionText("вертолет", "helicopter"), "1E-01", "6.46E+00"},
    {120, editionText("болевой порог", "pain threshold"), "1E+00", "2.04E+01"},
    {130, editionText("сирена", "trumpet"), "1E+01", "6.46E+01"},
    {140, editionText("макс.громкость на рок-концерте", "max.volume at a rock concert"), "1E+02", "2.04E+02"},
    {150, editionText("старт ракеты", "jet engine"), "1E+03", "6.46E+02"},
    {160, editionText("выстрел из ружья близко от уха", "a rifle shot close to the ear"), "1E+04", "2.04E+03"},
    {170, editionText("светошумовая граната", "stun grenade"), "1E+05", "6.46E+03"},
    {180, editionText("смертельная интенсивность", "lethal intensity"), "1E+06", "2.04E+04"},
    {200, editionText("шумовое оружие", "sonic weapon"), "1E+08", "2.04E+05"},
};

// The decibel page's plot. The window's other two plots are named widget and widget_2, and
// tickGeneratorsOfItsOwn and plotIgnoresMouse read them.
QCustomPlot* decibelPlot(QWidget* window)
{
    return child<QCustomPlot>(window, "widget_3");
}

// Searches every plottable, graphs included, but only a QCPCurve with exactly this name matches.
// Returns the first match, or null when there is none, so each caller checks the result before
// using it.
QCPCurve* curveNamed(QCustomPlot* plot, const QString& name)
{
    for (int i = 0; i < plot->plottableCount(); ++i) {
        auto* curve = qobject_cast<QCPCurve*>(plot->plottable(i));
        if (curve && curve->name() == name)
            return curve;
    }
    return nullptr;
}

QCPItemText* sourceLabel(QCustomPlot* plot)
{
    // The page's plot is expected to hold exactly one item, the source name. Any other item count
    // gives null, so a stray item makes the checks fail instead of picking the wrong item.
    // qobject_cast also gives null when the single item is not a QCPItemText.
    return plot->itemCount() == 1 ? qobject_cast<QCPItemText*>(plot->item(0)) : nullptr;
}

QCPAxis* pressureAxis(QCustomPlot* plot)
{
    // The second left axis of the only axis rect. Index 0 is plot->yAxis, the intensity axis, as
    // fourAxesInOneRect checks.
    return plot->axisRect(0)->axis(QCPAxis::atLeft, 1);
}

QString exact(double value)
{
    // Seventeen significant digits in 'g' format are enough to tell any two different doubles
    // apart, so states that differ at all also differ as text. For example, 1000 gives "1000" and
    // 0.1 gives "0.10000000000000001".
    return QString::number(value, 'g', 17);
}

// Writes each point as "x,y", with spaces between points. For example, the level line at 0 dB
// gives "25,0 2000,0".
QString describe(const QVector<QPointF>& list)
{
    QStringList parts;
    for (const QPointF& p : list)
        parts << exact(p.x()) + ',' + exact(p.y());
    return parts.join(' ');
}

// Everything a source choice may change, written out exactly, so that two
// states compare as lists and a difference shows which part moved.
QStringList choiceState(QWidget* window)
{
    QCustomPlot* plot = decibelPlot(window);
    QCPItemText* label = sourceLabel(plot);
    QCPCurve* line = curveNamed(plot, QStringLiteral("HLine3"));
    // If a plot object is missing, the whole state becomes one marker string, so two broken states
    // compare equal, and the tests that compare states rely on the checks around them. Checking
    // for 22 graphs first also keeps graph(20) and graph(21) below in range.
    if (!label || !line || plot->graphCount() != 22)
        return {QStringLiteral("plot objects missing")};
    // The label's anchor in plot coordinates: the key is on the frequency axis and the value is on
    // the level axis.
    const QPointF at = label->position->coords();
    // The readouts come in the order frequency, level, intensity, pressure, which are the same
    // four fields verifyShowsSource checks.
    return {
        "line " + describe(points(line)),
        "label " + label->text() + " at " + exact(at.x()) + ',' + exact(at.y()),
        "marker " + describe(points(plot->graph(20))),
        "centre " + describe(points(plot->graph(21))),
        child<QLineEdit>(window, "lineEdit_7")->text(),
        child<QLineEdit>(window, "lineEdit_9")->text(),
        child<QLineEdit>(window, "lineEdit_8")->text(),
        child<QLineEdit>(window, "lineEdit_10")->text(),
    };
}

// What the page shows for source `index`, checked against the table above.
void verifyShowsSource(QWidget* window, int index)
{
    // The index must lie in 0..19, because the table is read without a bounds check.
    const Source& source = sources[index];
    const double level = source.level;
    QCustomPlot* plot = decibelPlot(window);

    QCPCurve* line = curveNamed(plot, QStringLiteral("HLine3"));
    QVERIFY(line);
    // The level line spans the whole frequency range, 25 to 2000 Hz, at the source's level. For
    // index 19 this is (25,200) to (2000,200).
    QCOMPARE(points(line), (QVector<QPointF>{{25, level}, {2000, level}}));

    QCPItemText* label = sourceLabel(plot);
    QVERIFY(label);
    QCOMPARE(label->text(), source.name);
    // Anchored at 850 Hz and 2 dB above the level line. With the right-bottom alignment checked in
    // linesLabelAndDrawingOrder, the name ends left of the 1000 Hz line and sits on top of the
    // level line. For index 3 the anchor is (850, 32).
    QCOMPARE(label->position->coords(), QPointF(850, level + 2));

    // Checked before graph(20) and graph(21) are indexed.
    QCOMPARE(plot->graphCount(), 22);
    // The red ring (graph 20) and the yellow centre (graph 21) both move to 1000 Hz at the
    // source's level.
    QCOMPARE(points(plot->graph(20)), QVector<QPointF>{QPointF(1000, level)});
    QCOMPARE(points(plot->graph(21)), QVector<QPointF>{QPointF(1000, level)});
    // The marker covers the dot of the chosen source.
    QCOMPARE(points(plot->graph(index)), points(plot->graph(20)));

    QCOMPARE(child<QLineEdit>(window, "lineEdit_7")->text(), "f = 1000" + Hz);
    // The level is cast to int, so 0 prints as "0" and not "0.0". Index 19 gives "L = 200"
    // followed by the dB unit.
    QCOMPARE(child<QLineEdit>(window, "lineEdit_9")->text(), "L = " + QString::number(int(level)) + dB);
    QCOMPARE(child<QLineEdit>(window, "lineEdit_8")->text(), "I = " + QLatin1String(source.intensity) + Wm2);
    QCOMPARE(child<QLineEdit>(window, "lineEdit_10")->text(), "p = " + QLatin1String(source.pressure) + Pa);
}

void pick(QWidget* window, int index)
{
    // setCurrentIndex alone does not send activated. The signal is emitted by hand as well,
    // because a user's choice sends it, and it fires even when the index stays the same, as
    // userPicksWithKeyboardAndPopup relies on.
    auto* list = child<QComboBox>(window, "comboBox_2");
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// Shows the window on the decibel-scale page, reached through the title page.
void openDecibelPage(QWidget* window)
{
    // Both helper steps must succeed, and the click on pushButton_20 must land on page 6 of the
    // stacked widget, the index pageLayout_data records for this page.
    QVERIFY(showOnScreen(window));
    QVERIFY(clickVisible(window, "pushButton_20"));
    QCOMPARE(child<QStackedWidget>(window, "stackedWidget")->currentIndex(), 6);
    // Lets pending layout and paint events run, so the pixel positions that later checks read come
    // from the shown geometry.
    QApplication::processEvents();
}

// The number of receivers of a signal, read through QObject's own count.
struct SignalReceivers : QCustomPlot {
    using QObject::receivers;
};
// receivers is protected in QObject. The derived struct, which is never created, only makes it
// nameable through its using-declaration; taking it as a QObject member pointer then lets it be
// called on any QCustomPlot.
int receiverCount(QCustomPlot* plot, const QByteArray& signature)
{
    int (QObject::*count)(const char*) const = &SignalReceivers::receivers;
    // receivers takes the form the SIGNAL macro produces: the digit QSIGNAL_CODE followed by the
    // normalized signature, as in "2mousePress(QMouseEvent*)".
    return (plot->*count)(QByteArray(QByteArray::number(QSIGNAL_CODE) + signature).constData());
}

// QCustomPlot's own signals that have a receiver.
QStringList connectedSignals(QCustomPlot* plot)
{
    QStringList connected;
    const QMetaObject& meta = QCustomPlot::staticMetaObject;
    // Starting at methodOffset skips the methods inherited from QWidget and QObject, so only
    // QCustomPlot's own signals are counted. An empty result means none of them has any receiver.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() == QMetaMethod::Signal && receiverCount(plot, method.methodSignature()) > 0)
            connected << QString::fromLatin1(method.methodSignature());
    }
    return connected;
}
}

// Data-driven checks share one MainWindow. Tests that need an untouched start, or a window shown
// on screen, build their own.
class DecibelPageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void pageLayout_data();
    void pageLayout();
    void texts_data();
    void texts();
    void sourceList();
    void readoutsEmptyUntilWindowWritesThem();

    void axes_data();
    void axes();
    void fourAxesInOneRect();
    void tickGeneratorsOfItsOwn();
    void graphs_data();
    void graphs();
    void linesLabelAndDrawingOrder();
    void plotIgnoresMouse();

    void startStateIsFirstSource();
    void sourceChoice_data();
    void sourceChoice();
    void userPicksWithKeyboardAndPopup();
    void indexOutsideListChangesNothing_data();
    void indexOutsideListChangesNothing();

private:
    // Created in initTestCase and kept for the whole run. Tests may leave any source picked in it,
    // so those that use it pick a known source first.
    std::unique_ptr<MainWindow> window;
};

void DecibelPageTest::initTestCase()
{
    window = std::make_unique<MainWindow>();
}

void DecibelPageTest::cleanupTestCase()
{
    window.reset();
}

// The page's place, layouts and widgets: the heading between two expanding
// spacers, the plot, and the bottom row of caption and list, two readout
// columns and the Menu button.
void DecibelPageTest::pageLayout_data()
{
    addSettingColumns();
    // The page is index 6 of stackedWidget, the page openDecibelPage expects after clicking
    // pushButton_20.
    settingRows("page_9", {
                              {"page", "stackedWidget 6"},
                              {"layout", "QGridLayout gridLayout_10"},
                              // Widgets in creation order: the plot comes before the heading.
                              {"children", QStringList{"widget_3", "label_34", "label_36", "comboBox_2", "lineEdit_7",
                                                       "lineEdit_9", "lineEdit_8", "lineEdit_10", "pushButton_19"}},
                          });
    // Each entry names a layout item with the cell it occupies: the heading row, the plot and the
    // bottom row.
    settingRows("gridLayout_10", {
                                     {"items", QStringList{"QGridLayout 3x2", "widget_3 @1,1",
                                                           "horizontalLayout_10 @0,1", "horizontalLayout_16 @2,1"}},
                                     {"spacing", 6},
                                     {"margins", 11},
                                 });
    settingRow("horizontalLayout_10", "items", QStringList{"QHBoxLayout", "hspacer", "label_34", "hspacer"});
    // The bottom row holds the caption with the list, then the two readout columns, with the Menu
    // button last, aligned right and bottom.
    settingRow("horizontalLayout_16", "items",
               QStringList{"QHBoxLayout", "verticalLayout_17", "verticalLayout_16", "verticalLayout_18",
                           "pushButton_19 [right,bottom]"});
    settingRow("verticalLayout_17", "items", QStringList{"QVBoxLayout", "label_36", "comboBox_2"});
    settingRow("verticalLayout_16", "items", QStringList{"QVBoxLayout", "lineEdit_7", "lineEdit_9"});
    settingRow("verticalLayout_18", "items", QStringList{"QVBoxLayout", "lineEdit_8", "lineEdit_10"});

    settingRow("widget_3", "sizePolicy", "Expanding, Expanding");
    // The heading keeps the window's font, and its 16 pt size comes from the rich text in
    // texts_data. Every widget in the bottom row uses 12 pt.
    settingRow("label_34", "font", "window's");
    for (const char* name :
         {"label_36", "comboBox_2", "lineEdit_7", "lineEdit_9", "lineEdit_8", "lineEdit_10", "pushButton_19"})
        settingRow(name, "font", "12 pt");
    // All four readouts are read-only and have no width cap.
    for (const char* name : {"lineEdit_7", "lineEdit_9", "lineEdit_8", "lineEdit_10"})
        settingRows(name, {{"readOnly", true}, {"maximumWidth", QWIDGETSIZE_MAX}});
}

void DecibelPageTest::pageLayout()
{
    verifySetting(window.get());
}

void DecibelPageTest::texts_data()
{
    addTextColumns();
    // Each text is compared exactly, in both editions.
    textRow(
        "label_34", Written::Exactly,
        editionText(
            "<html><head/><body><p align=\"center\"><span style=\" font-size:16pt;\">Шкала децибел</span></p></body></html>",
            "<html><head/><body><p align=\"center\"><span style=\" font-size:16pt;\">Decibel scale</span></p></body></html>"));
    textRow("label_36", Written::Exactly, editionText("Источник звука:", "Acoustic source:"));
    textRow("pushButton_19", Written::Exactly, editionText("Меню", "Menu"));
}

void DecibelPageTest::texts()
{
    verifyShownText(window.get());
}

void DecibelPageTest::sourceList()
{
    auto* list = child<QComboBox>(window.get(), "comboBox_2");
    QVERIFY(!list->isEditable());
    // Twenty entries, one per table row and in the same order, so a list index is also the index
    // into sources and the number of the source's dot graph.
    QCOMPARE(list->count(), 20);
    for (int i = 0; i < 20; ++i)
        QCOMPARE(list->itemText(i), sources[i].name);
}

void DecibelPageTest::readoutsEmptyUntilWindowWritesThem()
{
    // Only the form is set up, on a bare QMainWindow, without MainWindow's own setup code. This
    // shows that the readout texts and the 22 graphs come from MainWindow, not from the form.
    QMainWindow bare;
    MainWindowForm form;
    form.setupForm(&bare);
    for (QLineEdit* edit : {form.lineEdit_7, form.lineEdit_9, form.lineEdit_8, form.lineEdit_10}) {
        QVERIFY(edit->text().isEmpty());
        QVERIFY(edit->isReadOnly());
        // Typing into a read-only field changes nothing.
        QTest::keyClicks(edit, QStringLiteral("123"));
        QVERIFY(edit->text().isEmpty());
    }
    QCOMPARE(form.comboBox_2->currentIndex(), 0);
    // Zero graphs here, against 22 in a full MainWindow.
    QCOMPARE(form.widget_3->graphCount(), 0);
}

// Every axis setting of the plot, a row each: the level on the right, the
// intensity on the left, the pressure outside it, and the frequency below,
// which shows only its title and base line.
void DecibelPageTest::axes_data()
{
    addSettingColumns();
    // The expected pens for the intensity axis's dotted grid and dotted subgrid, and the empty pen
    // for its zero line.
    const QPen noPen(Qt::NoPen);
    const QString arrow = QStringLiteral("spike arrow, 8 wide, 10 long");
    const QPen dotted = expectedPen(QColor(170, 170, 170), 1.2, Qt::DotLine);
    const QPen subDotted = expectedPen(QColor(200, 200, 200), 1.0, Qt::DotLine);
    // The level axis keeps the library's number format.
    QCustomPlot fresh;

    // The level axis is linear from -10 to 220 dB, so the dots at 0 and 200 dB do not lie on its
    // edges.
    settingRows("widget_3/y2", {
                                   {"visible", true},
                                   {"label", editionText("L, дБ", "L, dB")},
                                   {"scaleType", "stLinear"},
                                   {"range", axisRange(-10, 220)},
                                   {"labelColor", QColor(Qt::darkCyan)},
                                   {"tickLabelColor", QColor(Qt::darkCyan)},
                                   {"labelFont", windowFontAt(16)},
                                   {"tickLabelFont", windowFontAt(16)},
                                   {"tickPen", expectedPen(Qt::darkCyan, 3.0)},
                                   {"subTickPen", expectedPen(Qt::darkCyan, 2.0)},
                                   {"basePen", expectedPen(Qt::darkCyan, 2.0)},
                                   {"ticks", true},
                                   {"tickLabels", true},
                                   {"subTicks", true},
                                   {"tickLengthIn", 10},
                                   {"subTickLengthIn", 5},
                                   {"numberFormat", fresh.yAxis2->numberFormat()},
                                   {"numberPrecision", fresh.yAxis2->numberPrecision()},
                                   {"upperEnding", "none"},
                                   {"grid.visible", false},
                                   {"ticker", "plain"},
                                   {"ticker.tickCount", 10},
                                   {"ticker.strategy", "readability"},
                               });
    // The intensity axis is logarithmic from 1e-13 to 1e10, which holds every intensity in the
    // table, 1e-12 to 1e8. It is the only axis with a visible grid.
    settingRows("widget_3/y", {
                                  {"visible", true},
                                  {"label", editionText("I, Вт/м²", "I, W/m²")},
                                  {"scaleType", "stLogarithmic"},
                                  {"range", axisRange(1e-13, 1e10)},
                                  {"labelColor", QColor(Qt::darkMagenta)},
                                  {"tickLabelColor", QColor(Qt::darkMagenta)},
                                  {"labelFont", windowFontAt(16)},
                                  {"tickLabelFont", windowFontAt(16)},
                                  {"tickPen", expectedPen(Qt::darkMagenta, 2.5)},
                                  {"subTickPen", expectedPen(Qt::darkMagenta, 1.0)},
                                  {"basePen", expectedPen(Qt::darkMagenta, 2.0)},
                                  {"ticks", true},
                                  {"tickLabels", true},
                                  {"subTicks", true},
                                  {"tickLengthIn", 10},
                                  {"subTickLengthIn", 5},
                                  {"numberFormat", "eb"},
                                  {"numberPrecision", 0},
                                  {"upperEnding", arrow},
                                  {"grid.visible", true},
                                  {"grid.pen", dotted},
                                  {"grid.subGridPen", subDotted},
                                  {"grid.subGridVisible", true},
                                  {"grid.zeroLinePen", noPen},
                                  {"ticker", "log"},
                                  {"ticker.logBase", 10.0},
                                  {"ticker.subTickCount", 5},
                                  {"ticker.tickCount", 6},
                              });
    // Exact ends: the pressure axis is 6e-6 to 2e6, not the images of the intensity range.
    settingRows("widget_3/left1", {
                                      {"visible", true},
                                      {"label", editionText("p, Па", "p, Pa")},
                                      {"scaleType", "stLogarithmic"},
                                      {"range", axisRange(6e-6, 2e6)},
                                      {"labelColor", QColor(Qt::darkYellow)},
                                      {"tickLabelColor", QColor(Qt::darkYellow)},
                                      {"labelFont", windowFontAt(16)},
                                      {"tickLabelFont", windowFontAt(16)},
                                      {"tickPen", expectedPen(Qt::black, 2.5)},
                                      {"subTickPen", expectedPen(Qt::black, 1.0)},
                                      {"basePen", expectedPen(Qt::black, 2.0)},
                                      {"ticks", true},
                                      {"tickLabels", true},
                                      {"subTicks", true},
                                      {"tickLengthIn", 8},
                                      {"subTickLengthIn", 5},
                                      {"numberFormat", "eb"},
                                      {"numberPrecision", 0},
                                      {"upperEnding", arrow},
                                      {"grid.visible", false},
                                      {"ticker", "log"},
                                      {"ticker.logBase", 10.0},
                                      {"ticker.subTickCount", 5},
                                      {"ticker.tickCount", 7},
                                  });
    // The frequency axis keeps the plain default generator, and shows no ticks.
    settingRows("widget_3/x", {
                                  {"visible", true},
                                  {"label", editionText("f = 1000 Гц", "f = 1000 Hz")},
                                  {"ticks", false},
                                  {"tickLabels", false},
                                  {"subTicks", false},
                                  {"labelColor", QColor(Qt::darkGreen)},
                                  {"labelFont", windowFontAt(16)},
                                  {"scaleType", "stLogarithmic"},
                                  {"range", axisRange(25, 2000)},
                                  {"basePen", expectedPen(Qt::black, 2.5)},
                                  {"grid.visible", false},
                                  {"grid.subGridVisible", false},
                                  {"grid.zeroLinePen", noPen},
                                  {"ticker", "plain"},
                              });
    // The top axis is hidden.
    settingRow("widget_3/x2", "visible", false);
}

void DecibelPageTest::axes()
{
    verifySetting(window.get());
}

// One axis rect: two axes on the left, the intensity inside the pressure, one on the right.
void DecibelPageTest::fourAxesInOneRect()
{
    // One axis rect carries all three vertical scales. The first left axis is the intensity axis,
    // plot->yAxis, and the pressure axis is the other left axis.
    QCustomPlot* plot = decibelPlot(window.get());
    QCOMPARE(plot->axisRectCount(), 1);
    QCOMPARE(plot->axisRect(0)->axes(QCPAxis::atLeft).size(), 2);
    QCOMPARE(plot->axisRect(0)->axes(QCPAxis::atLeft).first(), plot->yAxis);
    QCOMPARE(plot->axisRect(0)->axes(QCPAxis::atRight).size(), 1);
    QVERIFY(pressureAxis(plot) != plot->yAxis);
}

// Three generators, none shared with each other or with the other two plots.
void DecibelPageTest::tickGeneratorsOfItsOwn()
{
    QCustomPlot* plot = decibelPlot(window.get());
    // A set of raw ticker pointers has size 3 only if the level, intensity and pressure axes each
    // hold a distinct generator. The loops then show that no axis of the other two plots shares
    // one, so changing one plot's ticker cannot move another plot's ticks.
    const QSet<QCPAxisTicker*> own{plot->yAxis2->ticker().data(), plot->yAxis->ticker().data(),
                                   pressureAxis(plot)->ticker().data()};
    QCOMPARE(own.size(), 3);
    for (const char* other : {"widget", "widget_2"})
        for (QCPAxis* axis : child<QCustomPlot>(window.get(), other)->axisRect(0)->axes())
            QVERIFY(!own.contains(axis->ticker().data()));
}

void DecibelPageTest::graphs_data()
{
    QTest::addColumn<int>("graph");
    QTest::addColumn<double>("level");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<double>("size");
    // Dots 0 to 18 stand at 10*i dB, 0 to 180, matching the table, and dot 19 is at 200 dB. The
    // ring and centre start at 0 dB, the first source. The 21 px red ring around the 11 px yellow
    // centre covers a dark blue dot of the same 11 px size.
    for (int i = 0; i < 19; ++i)
        QTest::addRow("dot %d", i) << i << 10.0 * i << QColor(Qt::darkBlue) << 11.0;
    QTest::newRow("dot 19 at 200 dB") << 19 << 200.0 << QColor(Qt::darkBlue) << 11.0;
    QTest::newRow("marker ring") << 20 << 0.0 << QColor(Qt::red) << 21.0;
    QTest::newRow("marker centre") << 21 << 0.0 << QColor(Qt::yellow) << 11.0;
}

void DecibelPageTest::graphs()
{
    QFETCH(int, graph);
    QFETCH(double, level);
    QFETCH(QColor, color);
    QFETCH(double, size);

    // A fresh window, so the ring and centre are still at their starting level of 0 dB and not
    // wherever the shared window's last pick left them.
    MainWindow fresh;
    QCustomPlot* plot = decibelPlot(&fresh);
    QCOMPARE(plot->graphCount(), 22);
    QCPGraph* g = plot->graph(graph);
    QCOMPARE(g->keyAxis(), plot->xAxis);
    QCOMPARE(g->valueAxis(), plot->yAxis2);
    // Every graph holds a single point at 1000 Hz.
    QCOMPARE(points(g), QVector<QPointF>{QPointF(1000, level)});
    QCOMPARE(g->pen(), expectedDotPen(color));
    QCOMPARE(g->lineStyle(), QCPGraph::lsNone);
    QCOMPARE(g->scatterStyle().shape(), QCPScatterStyle::ssDisc);
    QCOMPARE(g->scatterStyle().size(), size);
    // The disc takes the graph's pen colour.
    QVERIFY(!g->scatterStyle().isPenDefined());
}

void DecibelPageTest::linesLabelAndDrawingOrder()
{
    QCustomPlot* plot = decibelPlot(window.get());
    QCOMPARE(plot->graphCount(), 22);
    // 24 plottables are the 22 graphs plus the two curves. The one item is the source name.
    QCOMPARE(plot->plottableCount(), 24);
    QCOMPARE(plot->itemCount(), 1);

    // No dot stands at 190 dB; the top one is 20 dB above the one below.
    QVector<double> dots;
    for (int i = 0; i < 20; ++i)
        dots << plot->graph(i)->data()->at(0)->value;
    QVERIFY(!dots.contains(190));
    // The top dot is 200 dB and the one below is 180 dB.
    QCOMPARE(dots[19] - dots[18], 20.0);

    QCPCurve* vertical = curveNamed(plot, QStringLiteral("Vertical3"));
    QCPCurve* level = curveNamed(plot, QStringLiteral("HLine3"));
    QVERIFY(vertical && level);
    for (QCPCurve* curve : {vertical, level}) {
        QCOMPARE(curve->keyAxis(), plot->xAxis);
        QCOMPARE(curve->valueAxis(), plot->yAxis2);
    }
    // The vertical line runs from -20 to 220 dB. Its lower end lies below the axis range's -10, so
    // it reaches the bottom edge of the plot.
    QCOMPARE(points(vertical), (QVector<QPointF>{{1000, -20}, {1000, 220}}));
    QCOMPARE(vertical->pen(), expectedPen(Qt::darkBlue, 3.0));
    QCOMPARE(level->pen(), expectedPen(Qt::red, 2.0));

    QCPItemText* label = sourceLabel(plot);
    QVERIFY(label);
    QCOMPARE(label->position->type(), QCPItemPosition::ptPlotCoords);
    QCOMPARE(label->position->keyAxis(), plot->xAxis);
    QCOMPARE(label->position->valueAxis(), plot->yAxis2);
    // The anchor is the label's bottom-right corner, which startStateIsFirstSource checks in
    // pixels.
    QCOMPARE(label->positionAlignment(), Qt::AlignRight | Qt::AlignBottom);
    QCOMPARE(label->font().family(), window->font().family());
    QCOMPARE(label->font().pointSize(), 18);
    QCOMPARE(label->color(), QColor(Qt::blue));

    // Drawn in creation order: the 1000 Hz line, the name, the level line,
    // the dots, and the marker over them.
    QList<QCPLayerable*> expected{vertical, label, level};
    // Graphs are added in index order, so the ring (20) and centre (21) follow every dot, and the
    // centre is drawn last.
    for (int i = 0; i < 22; ++i)
        expected << plot->graph(i);
    QList<QCPLayerable*> drawn;
    // The children of the "main" layer in drawing order, keeping only plottables and items.
    for (QCPLayerable* layerable : plot->layer(QStringLiteral("main"))->children())
        if (qobject_cast<QCPAbstractPlottable*>(layerable) || qobject_cast<QCPAbstractItem*>(layerable))
            drawn << layerable;
    QCOMPARE(drawn, expected);
    // No interaction flags are set, so dragging, zooming and selecting are all off.
    QCOMPARE(plot->interactions(), QCP::Interactions());
}

void DecibelPageTest::plotIgnoresMouse()
{
    MainWindow fresh;
    // Shown on screen, so the pixel positions computed below and the synthetic mouse events work
    // on a laid-out plot.
    openDecibelPage(&fresh);
    QCustomPlot* plot = decibelPlot(&fresh);

    // The count is read the same way on the contour plot, whose mouse is wired.
    QVERIFY(receiverCount(child<QCustomPlot>(&fresh, "widget"), "mousePress(QMouseEvent*)") > 0);
    QCOMPARE(connectedSignals(plot), QStringList());

    // Cleared so that any tone recorded while the mouse acts on the plot shows up in the final
    // check.
    recordedTones().clear();
    const QStringList before = choiceState(&fresh);
    const QStringList contourReadouts{
        child<QLineEdit>(&fresh, "lineEdit_2")->text(), child<QLineEdit>(&fresh, "lineEdit_5")->text(),
        child<QLineEdit>(&fresh, "lineEdit_4")->text(), child<QLineEdit>(&fresh, "lineEdit_3")->text()};
    QList<QCPRange> ranges;
    for (QCPAxis* axis : plot->axisRect(0)->axes())
        ranges << axis->range();

    // Press on the 1000 Hz line at 100 dB, drag to 50 dB at 100 Hz, release, double-click, wheel.
    const QPoint onLine(int(plot->xAxis->coordToPixel(1000)), int(plot->yAxis2->coordToPixel(100)));
    const QPoint aside(int(plot->xAxis->coordToPixel(100)), int(plot->yAxis2->coordToPixel(50)));
    tryTheMouse(plot, onLine, aside);
    QApplication::processEvents();

    // Afterwards nothing may have moved: the choice state, every axis range, the contour page's
    // readouts and the current page, and no tone may have been recorded.
    QCOMPARE(choiceState(&fresh), before);
    QList<QCPRange> after;
    for (QCPAxis* axis : plot->axisRect(0)->axes())
        after << axis->range();
    QCOMPARE(after, ranges);
    QCOMPARE(
        (QStringList{child<QLineEdit>(&fresh, "lineEdit_2")->text(), child<QLineEdit>(&fresh, "lineEdit_5")->text(),
                     child<QLineEdit>(&fresh, "lineEdit_4")->text(), child<QLineEdit>(&fresh, "lineEdit_3")->text()}),
        contourReadouts);
    QCOMPARE(child<QStackedWidget>(&fresh, "stackedWidget")->currentIndex(), 6);
    QVERIFY(recordedTones().isEmpty());
}

void DecibelPageTest::startStateIsFirstSource()
{
    MainWindow fresh;
    verifyShowsSource(&fresh, 0);
    // Stops here on failure, because the state comparisons below would then compare broken states.
    if (QTest::currentTestFailed())
        return;
    auto* list = child<QComboBox>(&fresh, "comboBox_2");
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(list->currentText(), sources[0].name);

    // Picking the first source shows exactly what the window opened with.
    const QStringList opened = choiceState(&fresh);
    // Picking 7 (70 dB) first proves that the state comparison notices a change before it is
    // trusted to show the return to source 0.
    pick(&fresh, 7);
    QVERIFY(choiceState(&fresh) != opened);
    pick(&fresh, 0);
    QCOMPARE(choiceState(&fresh), opened);

    // The name ends just left of the 1000 Hz line and sits just above the level line.
    openDecibelPage(&fresh);
    QCustomPlot* plot = decibelPlot(&fresh);
    QCPItemText* label = sourceLabel(plot);
    const QPointF corner = label->bottomRight->pixelPosition();
    const QPointF anchor = label->position->pixelPosition();
    // With right-bottom alignment, the bottomRight anchor and the position coincide to within a
    // pixel.
    QVERIFY(qAbs(corner.x() - anchor.x()) <= 1 && qAbs(corner.y() - anchor.y()) <= 1);
    QVERIFY(corner.x() < plot->xAxis->coordToPixel(1000));
    // Pixel y grows downward, so a smaller y means the name sits above the 0 dB line.
    QVERIFY(corner.y() < plot->yAxis2->coordToPixel(0));
    // The name's left edge stays inside the axis rect, so the start of the name is not cut off.
    QVERIFY(label->topLeft->pixelPosition().x() > plot->axisRect()->left());
}

void DecibelPageTest::sourceChoice_data()
{
    QTest::addColumn<int>("index");
    // Rows are named like "3: 30 dB".
    for (int i = 0; i < 20; ++i)
        QTest::addRow("%d: %d dB", i, int(sources[i].level)) << i;
}

void DecibelPageTest::sourceChoice()
{
    QFETCH(int, index);
    // Come from another source, so that every part must move.
    pick(window.get(), (index + 9) % 20);
    pick(window.get(), index);
    verifyShowsSource(window.get(), index);
    // The table has no 190 dB entry, so no level readout may show it.
    QVERIFY(!child<QLineEdit>(window.get(), "lineEdit_9")->text().contains(QLatin1String("190")));
    QCOMPARE(decibelPlot(window.get())->graphCount(), 22);
}

void DecibelPageTest::userPicksWithKeyboardAndPopup()
{
    MainWindow fresh;
    // A fresh window shown on screen, so key clicks and the popup reach visible widgets.
    openDecibelPage(&fresh);
    auto* list = child<QComboBox>(&fresh, "comboBox_2");
    list->setFocus();

    // End moves to the last item, 19 (200 dB). Up then moves to 18.
    QTest::keyClick(list, Qt::Key_End);
    verifyShowsSource(&fresh, 19);
    QTest::keyClick(list, Qt::Key_Up);
    verifyShowsSource(&fresh, 18);

    auto choose = [&](int index) {
        // Opens the popup, waits until it is exposed, clicks the centre of the item's row, and
        // waits for the popup to close.
        list->showPopup();
        QAbstractItemView* view = list->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        const QPoint at = view->visualRect(view->model()->index(index, 0)).center();
        QTest::mouseMove(view->viewport(), at);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY(!view->isVisible());
    };
    choose(3);
    verifyShowsSource(&fresh, 3);

    // Picking the item already shown runs the choice again.
    child<QLineEdit>(&fresh, "lineEdit_9")->setText(QString());
    choose(3);
    verifyShowsSource(&fresh, 3);
}

void DecibelPageTest::indexOutsideListChangesNothing_data()
{
    QTest::addColumn<int>("index");
    // Indexes just outside both ends of the list, and the int extremes.
    QTest::newRow("-1") << -1;
    QTest::newRow("20") << 20;
    QTest::newRow("INT_MIN") << INT_MIN;
    QTest::newRow("INT_MAX") << INT_MAX;
}

void DecibelPageTest::indexOutsideListChangesNothing()
{
    QFETCH(int, index);
    // Picking 13 (130 dB) gives a known state that is not the starting one.
    pick(window.get(), 13);
    const QStringList before = choiceState(window.get());
    // The slot is called directly by name, because the combo box itself cannot send these indexes.
    // invokeMethod returns false if no slot with this name and an int argument exists, which fails
    // the check.
    QVERIFY(QMetaObject::invokeMethod(window.get(), "on_comboBox_2_activated", Q_ARG(int, index)));
    QCOMPARE(choiceState(window.get()), before);
    // Source 13 must still be shown in full.
    verifyShowsSource(window.get(), 13);
}

// Creates the application object and runs the private slots in declaration order, with each _data
// function supplying rows to its test.
QTEST_MAIN(DecibelPageTest)
#include "tst_decibel_page.moc"
