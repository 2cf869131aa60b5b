// A long session of random user actions in a fixed order (one seed), with
// what must always hold checked after every single action: the page shown is
// one the buttons can lead to, one contour is red and the tracer follows it,
// every readout is a well-formed text of its field, the listening plot has
// its 13 graphs before the first Start and 21 after, and the tones asked for
// are the tones played.
//
// ACOUSTICS_SESSION_ACTIONS sets the number of actions (10000 by default);
// the memory checker runs a shorter session.
#include "mainwindow.h"
#include "plotlook.h"
#include "tonefacts.h"
#include "tone_recorder.h"
#include "units.h"
#include "windowtest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSlider>
#include <QStackedWidget>
#include <QWindow>
#include <QtTest>
#include <qcustomplot.h>

#include <cmath>
#include <map>
#include <random>

using namespace unit;

namespace {

// The level each entry of comboBox_2 stands for, by index. The session draws a source index from 0
// to 19, one for each of these 20 values, and check() expects lineEdit_9 to read the value at that
// index.
const int sourceLevels[] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 200};

// Where the navigation stands: the page of stackedWidget and of stackedWidget_2.
struct Place {
    // The index shown by stackedWidget; inner below is the index shown by stackedWidget_2.
    int page;
    int inner;
    // A place matches only when both indices match; check() compares the place shown with the
    // expected one this way.
    bool operator==(const Place& o) const { return page == o.page && inner == o.inner; }
};

// Every navigation button, the page it is on and where it leads. The inner
// page stays as it is unless the row says otherwise (-1: unchanged). Exit is
// left out: it ends the session.
struct Move {
    const char* button;
    int onPage;
    int onInner; // -1: any
    int toPage;
    int toInner; // -1: unchanged
};
// A click on a button whose row isOn the current place moves the expected place to toPage, and
// also to toInner unless it is -1. For example, pushButton on page 0 leads to 1/1, while
// pushButton_3 on 1/0 leads to page 0 and leaves inner at 0.
const Move moves[] = {
    {"pushButton", 0, -1, 1, 1},     {"pushButton_2", 0, -1, 2, -1},  {"pushButton_7", 0, -1, 3, -1},
    {"pushButton_20", 0, -1, 6, -1}, {"pushButton_11", 0, -1, 5, -1}, {"pushButton_5", 1, 1, 1, 0},
    {"pushButton_15", 1, 1, 0, -1},  {"pushButton_3", 1, 0, 0, -1},   {"pushButton_6", 2, -1, 0, -1},
    {"pushButton_8", 3, -1, 0, -1},  {"pushButton_13", 3, -1, 4, -1}, {"pushButton_16", 4, -1, 3, -1},
    {"pushButton_17", 4, -1, 0, -1}, {"pushButton_10", 5, -1, 0, -1}, {"pushButton_19", 6, -1, 0, -1},
};

// The outer page must match, and the inner page must match too unless the row takes any (-1). Only
// page-1 rows name an inner page, so pushButton_5 counts as on 1/1 but not on 1/0.
bool isOn(const Move& m, Place p)
{
    return m.onPage == p.page && (m.onInner < 0 || m.onInner == p.inner);
}

// Anchors the pattern at both ends, so a field passes only if its whole text matches, not just a
// part of it.
QRegularExpression exact(const QString& pattern)
{
    return QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$'));
}

} // namespace

// Holds the widgets found once at the start and the state the session expects after each action;
// check() compares the two.
class RandomSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void tenThousandActions();

private:
    // Returns false after logging the first rule that broke, naming the action; the caller turns
    // that into a test failure with the action number and seed.
    bool check(const QString& action);

    // These point into the window that lives on the stack of tenThousandActions, so they are only
    // valid while that function runs.
    MainWindow* window = nullptr;
    QWindow* handle = nullptr;
    QStackedWidget* stack = nullptr;
    QStackedWidget* inner = nullptr;
    QCustomPlot* contours = nullptr;
    QCustomPlot* listening = nullptr;
    QCPItemTracer* tracer = nullptr;
    QComboBox* levels = nullptr;
    QComboBox* sources = nullptr;
    QSlider* slider = nullptr;
    // The ten readout fields by object name, filled once before the first check.
    std::map<const char*, QLineEdit*> fields;

    // What the session expects.
    Place place{0, 0};
    // The index chosen in comboBox, from 0 to 6; check() requires the contour with this index to
    // be the red one.
    int level = 0;
    // The index chosen in comboBox_2, used to look up sourceLevels.
    int source = 0;
    // Set by the first Start and never cleared. From then on the listening plot must hold 21
    // graphs, and lineEdit_6 must read "f =" with a trailing blank.
    bool started = false;
    // The expected text of lineEdit_2. It starts at the 1000 readout and changes after each press
    // or drag on the contour plot.
    QString pickedFrequency;
    // Every tone the session asked for, in order; check() compares it call by call with
    // recordedTones().
    QVector<ToneCall> tones;
};

bool RandomSessionTest::check(const QString& action)
{
    // Logs which rule broke after which action and yields false, so each test below can return
    // through it.
    auto fail = [&](const QString& what) {
        qWarning("after %s: %s", qPrintable(action), qPrintable(what));
        return false;
    };

    const Place shown{stack->currentIndex(), inner->currentIndex()};
    if (!(shown == place))
        return fail(QStringLiteral("page %1/%2 shown, %3/%4 expected")
                        .arg(shown.page)
                        .arg(shown.inner)
                        .arg(place.page)
                        .arg(place.inner));

    // Exactly one contour must be red. The loop fails at a second red graph, and a value still at
    // -1 afterwards means there is none.
    int red = -1;
    for (int k = 0; k < contours->graphCount(); ++k) {
        if (contours->graph(k)->pen().color() == Qt::red) {
            if (red >= 0)
                return fail(QStringLiteral("contours %1 and %2 are both red").arg(red).arg(k));
            red = k;
        }
    }
    if (red < 0)
        return fail("no red contour");
    // The tracer must sit on that same graph, and its index must equal the chosen level. So
    // choosing level 3 must make graph 3 red and carry the tracer there.
    if (tracer->graph() != contours->graph(red))
        return fail(QStringLiteral("contour %1 is red, the tracer is on another").arg(red));
    if (red != level)
        return fail(QStringLiteral("contour %1 is red, level %2 was chosen").arg(red).arg(level));

    // One anchored pattern per readout field, built only on the first call because the map is
    // static. lineEdit_6 accepts "f =", "f = " or "f = " followed by a whole frequency.
    static const std::map<const char*, QRegularExpression> forms{
        {"lineEdit_2", exact("f = -?\\d+" + Hz)},
        {"lineEdit_5", exact("L = -?\\d+\\.\\d\\d" + dB)},
        {"lineEdit_4", exact("I = \\d\\.\\d\\dE[+-]\\d\\d" + Wm2)},
        {"lineEdit_3", exact("p = \\d\\.\\d\\dE[+-]\\d\\d" + Pa)},
        {"lineEdit_7", exact("f = 1000" + Hz)},
        {"lineEdit_9", exact("L = \\d+" + dB)},
        {"lineEdit_8", exact("I = \\dE[+-]\\d\\d" + Wm2)},
        {"lineEdit_10", exact("p = \\d\\.\\d\\dE[+-]\\d\\d" + Pa)},
        {"lineEdit", exact("f = \\d+" + Hz)},
        {"lineEdit_6", exact("f =( |( \\d+" + Hz + "))?")},
    };
    for (const auto& [name, form] : forms) {
        const QString text = fields.at(name)->text();
        if (!form.match(text).hasMatch())
            return fail(QStringLiteral("%1 reads \"%2\"").arg(QLatin1String(name), text));
    }

    // The texts also say what was done last.
    if (fields.at("lineEdit_2")->text() != pickedFrequency)
        return fail(
            QStringLiteral("f reads \"%1\", \"%2\" expected").arg(fields.at("lineEdit_2")->text(), pickedFrequency));
    // The level readout must show the tracer's current value with two decimals; a tracer at 42.5
    // must read "L = 42.50" followed by the unit.
    const QString levelAtTracer = QStringLiteral("L = %1").arg(tracer->position->value(), 0, 'f', 2) + dB;
    if (fields.at("lineEdit_5")->text() != levelAtTracer)
        return fail(QStringLiteral("L reads \"%1\" with the tracer at \"%2\"")
                        .arg(fields.at("lineEdit_5")->text(), levelAtTracer));
    // The decibel page shows the chosen source level as a whole number; source 19 must read "L =
    // 200" followed by the unit.
    const QString sourceLevel = QStringLiteral("L = %1").arg(sourceLevels[source]) + dB;
    if (fields.at("lineEdit_9")->text() != sourceLevel)
        return fail(QStringLiteral("the decibel page reads \"%1\", \"%2\" expected")
                        .arg(fields.at("lineEdit_9")->text(), sourceLevel));
    // The slider readout must follow the slider position, however that position was reached.
    const QString sliderText = QStringLiteral("f = %1").arg(slider->sliderPosition()) + Hz;
    if (fields.at("lineEdit")->text() != sliderText)
        return fail(QStringLiteral("the slider stands at %1, its readout reads \"%2\"")
                        .arg(slider->sliderPosition())
                        .arg(fields.at("lineEdit")->text()));
    // Between sequences the tone field holds no frequency: "f =" before any Start, and "f = " with
    // a trailing blank after one.
    const QString toneText = started ? QStringLiteral("f = ") : QStringLiteral("f =");
    if (fields.at("lineEdit_6")->text() != toneText)
        return fail(QStringLiteral("the tone field reads \"%1\"").arg(fields.at("lineEdit_6")->text()));

    // The listening plot starts with 13 graphs, and Start is expected to leave 8 more.
    const int graphs = started ? 21 : 13;
    if (listening->graphCount() != graphs)
        return fail(QStringLiteral("widget_2 holds %1 graphs, not %2").arg(listening->graphCount()).arg(graphs));

    // Between sequences every tone dot and centre dot is black.
    for (int g = 5; g < graphs; ++g)
        if (listening->graph(g)->pen().color() != Qt::black)
            return fail(
                QStringLiteral("dot graph %1 of widget_2 is %2").arg(g).arg(listening->graph(g)->pen().color().name()));

    // recordedTones() is cleared before the window is built, so it must hold exactly the tones
    // asked for, each with the same frequency and duration.
    const QVector<ToneCall>& played = recordedTones();
    if (played.size() != tones.size())
        return fail(QStringLiteral("%1 tones played, %2 expected").arg(played.size()).arg(tones.size()));
    for (int i = 0; i < tones.size(); ++i)
        if (played[i].frequencyHz != tones[i].frequencyHz || played[i].durationMs != tones[i].durationMs)
            return fail(QStringLiteral("tone %1 was %2 Hz for %3 ms, %4 Hz for %5 ms expected")
                            .arg(i)
                            .arg(played[i].frequencyHz)
                            .arg(played[i].durationMs)
                            .arg(tones[i].frequencyHz)
                            .arg(tones[i].durationMs));
    return true;
}

// The seed is fixed, so every run draws the same actions; a failure message gives the action
// number n and the seed for replay.
void RandomSessionTest::tenThousandActions()
{
    bool ok = false;
    // A missing, unreadable, zero or negative value falls back to 10000.
    int actions = qEnvironmentVariableIntValue("ACOUSTICS_SESSION_ACTIONS", &ok);
    if (!ok || actions <= 0)
        actions = 10000;
    const unsigned seed = 20261215;
    std::mt19937 random(seed);
    // Draws a whole number from low to high, both ends included, out of the one generator. The
    // order of draws must therefore stay the same for a seed to replay the same session.
    auto uniform = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };

    // Cleared first, so the comparison in check() counts only this session's tones.
    recordedTones().clear();
    MainWindow w;
    window = &w;
    // Small, so that the many repaints stay cheap; the session is about
    // states, not pictures.
    QVERIFY(showOnScreen(&w, w.minimumSize()));
    // Mouse events below go to the window handle, at window coordinates.
    handle = w.windowHandle();
    stack = child<QStackedWidget>(&w, "stackedWidget");
    inner = child<QStackedWidget>(&w, "stackedWidget_2");
    contours = child<QCustomPlot>(&w, "widget");
    listening = child<QCustomPlot>(&w, "widget_2");
    levels = child<QComboBox>(&w, "comboBox");
    sources = child<QComboBox>(&w, "comboBox_2");
    slider = child<QSlider>(&w, "horizontalSlider");
    for (const char* name : {"lineEdit_2", "lineEdit_5", "lineEdit_4", "lineEdit_3", "lineEdit_7", "lineEdit_9",
                             "lineEdit_8", "lineEdit_10", "lineEdit", "lineEdit_6"})
        fields[name] = child<QLineEdit>(&w, name);
    tracer = tracerOf(contours);
    // check() dereferences the tracer, so the session cannot run without one.
    QVERIFY(tracer);
    // Before any press the contour readout shows 1000, the same text that tst_readouts expects
    // lineEdit_2 to open with.
    pickedFrequency = "f = 1000" + Hz;
    QVERIFY(check("start"));

    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    // A tally of each kind of action done, by name; a full session must see all ten kinds.
    std::map<QString, int> counts;
    // n counts only actions carried out. A roll that finds nothing to do on the current page
    // rerolls without counting, so the loop ends after the given number of checked actions.
    for (int n = 0; n < actions;) {
        QString action;
        // Rolls 0–29 always give a navigation click. Rolls 30–44 choose a level and 45–99 act on
        // the plot, both only on page 2. Rolls 30–59 choose a source on page 6. On 1/0, rolls
        // 30–79 move the slider, 80–94 play a tone and 95–96 press Start. Any other roll on any
        // page is rolled again.
        const int roll = uniform(0, 99);
        if (roll < 30) {
            // A navigation button, half the time one of the page shown; the
            // others must not react.
            QVector<const Move*> candidates;
            // Rolls 0–14 draw from all 15 buttons, hidden ones included; rolls 15–29 draw only
            // from those on the page shown. The list is never empty, because the table gives every
            // reachable place at least one button.
            for (const Move& m : moves)
                if (roll < 15 || isOn(m, place))
                    candidates << &m;
            const Move& m = *candidates[uniform(0, candidates.size() - 1)];
            const bool on = isOn(m, place);
            action = QStringLiteral("click on %1").arg(QLatin1String(m.button));
            // clickVisible must report a click exactly when the button is on the page shown; a
            // mismatch fails at once and reports the place.
            if (clickVisible(window, m.button) != on)
                QFAIL(qPrintable(QStringLiteral("action %1: %2 %3 shown on page %4/%5")
                                     .arg(n)
                                     .arg(QLatin1String(m.button), on ? "is not" : "is")
                                     .arg(place.page)
                                     .arg(place.inner)));
            // Only a click that reached its button moves the expected place.
            if (on) {
                place.page = m.toPage;
                if (m.toInner >= 0)
                    place.inner = m.toInner;
            }
            counts[on ? "page change" : "hidden button"]++;
        } else if (place.page == 2 && roll < 45) {
            // The signal is emitted by hand because setCurrentIndex does not emit activated, which
            // Qt sends only on user choice.
            level = uniform(0, 6);
            levels->setCurrentIndex(level);
            emit levels->activated(level);
            action = QStringLiteral("level %1").arg(level);
            counts["level choice"]++;
        } else if (place.page == 2) {
            // Presses, drags and plain moves at any column of the plot, also
            // outside its axis rectangle; drags run past the plot's edges.
            const int y = uniform(0, contours->height() - 1);
            const int x = uniform(0, contours->width() - 1);
            // Plot coordinates are mapped to window coordinates because the events go to the
            // window handle.
            const QPoint at = contours->mapTo(window, QPoint(x, y));
            const Qt::MouseButton button = buttons[uniform(0, 2)];
            // Kinds 0–1 are plain moves, 2–5 a press and release in place, and 6–9 a press, one to
            // five moves, then a release.
            const int kind = uniform(0, 9);
            if (kind < 2) {
                QTest::mouseMove(handle, at);
                action = QStringLiteral("move to column %1").arg(x);
                counts["move"]++;
            } else {
                QTest::mousePress(handle, button, Qt::NoModifier, at);
                int lastX = x;
                const int steps = kind < 6 ? 0 : uniform(1, 5);
                // Anywhere in the window, so also beyond the plot's edges.
                const QPoint origin = contours->mapTo(window, QPoint(0, 0));
                for (int s = 0; s < steps; ++s) {
                    // These ranges keep origin plus the point inside the window: -origin.x() maps
                    // to window column 0, and the upper bound maps to its last column.
                    lastX = uniform(-origin.x(), window->width() - 1 - origin.x());
                    const int lastY = uniform(-origin.y(), window->height() - 1 - origin.y());
                    QTest::mouseMove(handle, origin + QPoint(lastX, lastY));
                }
                // The release comes at the last column reached, on the row of the press, so its
                // column is the lastX that the expected frequency uses.
                QTest::mouseRelease(handle, button, Qt::NoModifier, contours->mapTo(window, QPoint(lastX, y)));
                // Any press or drag, with any button, is expected to set the readout to the whole
                // part of the frequency at that column; 999.6 must read "f = 999".
                const double f = contours->xAxis->pixelToCoord(lastX);
                pickedFrequency = QStringLiteral("f = %1").arg(int(f)) + Hz;
                action = QStringLiteral("%1 to column %2 with button %3")
                             .arg(steps ? "drag" : "press")
                             .arg(lastX)
                             .arg(int(button));
                counts[steps ? "drag" : "press"]++;
            }
        } else if (place.page == 6 && roll < 60) {
            source = uniform(0, 19);
            sources->setCurrentIndex(source);
            emit sources->activated(source);
            action = QStringLiteral("source %1").arg(source);
            counts["source choice"]++;
        } else if (place == Place{1, 0} && roll < 80) {
            const int kind = uniform(0, 2);
            if (kind == 0) {
                // Any position from 40 to 13500; check() then only requires lineEdit to match
                // wherever the slider ends up.
                const int position = uniform(40, 13500);
                slider->setSliderPosition(position);
                action = QStringLiteral("slider moved to %1").arg(position);
            } else {
                // Any of the QAbstractSlider actions numbered 0 to 7, applied as the slider
                // defines them.
                const auto a = QAbstractSlider::SliderAction(uniform(0, 7));
                slider->triggerAction(a);
                action = QStringLiteral("slider action %1").arg(int(a));
            }
            counts["slider"]++;
        } else if (place == Place{1, 0} && roll < 95) {
            // Play is expected to ask for the slider's current frequency for 1500 ms, so the tone
            // is recorded before the click.
            tones.append({unsigned(slider->sliderPosition()), 1500});
            QVERIFY(clickVisible(window, "pushButton_4"));
            action = "Play";
            counts["Play"]++;
        } else if (place == Place{1, 0} && roll < 97) {
            // Start is expected to ask for every frequency of toneFrequencies in order, 3000 ms
            // each, every time it is clicked.
            for (int f : toneFrequencies)
                tones.append({unsigned(f), 3000});
            QVERIFY(clickVisible(window, "pushButton_9"));
            started = true;
            action = "Start";
            counts["Start"]++;
        } else {
            // This skips both check() and ++n.
            continue; // nothing of that kind on this page: roll again
        }
        if (!check(action))
            QFAIL(
                qPrintable(QStringLiteral("action %1 of the session with seed %2 broke the window").arg(n).arg(seed)));
        ++n;
    }
    QString summary;
    for (const auto& [what, count] : counts)
        summary += QStringLiteral("%1 %2, ").arg(what).arg(count);
    // The tally is printed so that a shorter session still shows which kinds of action it reached.
    qInfo("%d actions: %s", actions, qPrintable(summary));
    // A full session gives every kind of action its turn.
    if (actions >= 10000)
        QCOMPARE(int(counts.size()), 10);
}

QTEST_MAIN(RandomSessionTest)
#include "tst_random_session.moc"
