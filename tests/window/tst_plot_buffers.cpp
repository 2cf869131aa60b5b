// The plots' short cuts draw exactly what a full replot draws. Every row of
// the table is a session of user actions; after each action, and while each
// tone sounds, every plot on screen is compared, pixel for pixel, with what a
// plain full replot of the same state (no copy, no short cut) puts on screen.
// Each row also says how many replots must have taken a short cut, so that a
// comparison of two full replots cannot pass for one. The same sessions run
// on a screen scaled by two as well (tst_plot_buffers_scaled_en). The rule
// for when a copy may stand in, and its packing, are tested on their own.
#include "mainwindow.h"
#include "plotbuffer.h"
#include "screenimage.h"
#include "tone_recorder.h"
#include "windowtest.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>
#include <memory>
#include <qcustomplot.h>

namespace {

// What a plain full replot of the plot's present state puts on screen. The
// plot is left as that replot leaves it, which is how it was.
QImage afterFullReplot(QWidget* window, QCustomPlot* plot)
{
    plot->replot(QCustomPlot::rpRefreshHint);
    return widgetOnScreen(window, plot);
}

// Counts the replots of a plot that took a short cut: those leave the bottom
// buffer's graphs out while they draw.
struct ReplotWatch {
    QCustomPlot* plot;
    int shortcut = 0;
    QMetaObject::Connection connection;
    explicit ReplotWatch(QCustomPlot* p)
        : plot(p)
    {
        connection = QObject::connect(plot, &QCustomPlot::afterReplot, [this] {
            if (!plot->graph(0)->realVisibility())
                ++shortcut;
        });
    }
    ~ReplotWatch() { QObject::disconnect(connection); }
};

struct Window {
    std::unique_ptr<MainWindow> window{new MainWindow};
    QCustomPlot* contours = child<QCustomPlot>(window.get(), "widget");
    QCustomPlot* listening = child<QCustomPlot>(window.get(), "widget_2");
    QCustomPlot* decibels = child<QCustomPlot>(window.get(), "widget_3");
    QComboBox* levels = child<QComboBox>(window.get(), "comboBox");
    QComboBox* sources = child<QComboBox>(window.get(), "comboBox_2");

    void settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    int row() const { return contours->axisRect()->center().y(); }
    void move(int column, Qt::MouseButtons buttons)
    {
        const QPoint pos(column, row());
        QMouseEvent event(QEvent::MouseMove, pos, contours->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(contours, &event);
    }
    // Columns given as negative numbers count from the axis rect's right edge.
    int column(int x) const { return x < 0 ? contours->axisRect()->right() + x : x; }

    // Every plot on screen against its full replot; the differences, if any.
    QStringList faults(const QString& where)
    {
        QStringList found;
        for (QCustomPlot* plot : {contours, listening, decibels}) {
            if (!plot->isVisible())
                continue;
            const QImage shown = widgetOnScreen(window.get(), plot);
            const int n = differingPixels(shown, afterFullReplot(window.get(), plot));
            if (n != 0)
                found << QStringLiteral("%1, %2: %3 pixels differ").arg(where, plot->objectName()).arg(n);
        }
        return found;
    }
};

// One action of a session, as "verb argument...".
QStringList faultsAfter(Window& w, const QString& action)
{
    const QStringList words = action.split(QLatin1Char(' '));
    const QString verb = words[0];
    const auto arg = [&](int i) { return words.value(i).toInt(); };
    QStringList faults;
    if (verb == "click") {
        if (!clickVisible(w.window.get(), qPrintable(words[1])))
            return {action + QStringLiteral(": the button is not on screen")};
    } else if (verb == "choose") {
        emit w.levels->activated(arg(1));
    } else if (verb == "source") {
        emit w.sources->activated(arg(1));
    } else if (verb == "pick") {
        QTest::mouseClick(w.contours, Qt::LeftButton, Qt::NoModifier, QPoint(w.column(arg(1)), w.row()));
    } else if (verb == "drag") {
        // From the first column to the last in five steps, with the button given.
        const Qt::MouseButton button = words[1] == "right"    ? Qt::RightButton
                                       : words[1] == "middle" ? Qt::MiddleButton
                                                              : Qt::LeftButton;
        const int from = w.column(arg(2)), to = w.column(arg(3));
        QTest::mousePress(w.contours, button, Qt::NoModifier, QPoint(from, w.row()));
        for (int step = 1; step <= 5; ++step) {
            w.move(from + (to - from) * step / 5, button);
            w.settle();
            faults << w.faults(QStringLiteral("%1, step %2").arg(action).arg(step));
        }
        QTest::mouseRelease(w.contours, button, Qt::NoModifier, QPoint(to, w.row() + 200));
    } else if (verb == "resize") {
        w.window->resize(arg(1), arg(2));
    } else if (verb == "dpi" || verb == "font") {
        // The DPI that the plots' text is sized by (Qt's own 96, or the
        // screen's), or the application font, changes under the open window.
        // The plots show what they showed until their next replot.
        if (verb == "dpi") {
            QCoreApplication::setAttribute(Qt::AA_Use96Dpi, words[1] == "96");
        } else {
            QFont font = QApplication::font();
            font.setBold(words[1] == "bold");
            QApplication::setFont(font);
        }
        return {};
    } else if (verb == "tones") {
        // While each tone sounds, what it shows is what a full replot shows.
        setToneHook(
            [&](const ToneCall& call) { faults << w.faults(QStringLiteral("%1 Hz sounding").arg(call.frequencyHz)); });
        const bool clicked = clickVisible(w.window.get(), "pushButton_9");
        setToneHook({});
        if (!clicked)
            return {action + QStringLiteral(": Start is not on screen")};
    } else {
        return {QStringLiteral("unknown action ") + action};
    }
    w.settle();
    faults << w.faults(action);
    return faults;
}

QStringList choices(std::initializer_list<int> levels)
{
    QStringList actions;
    for (int level : levels)
        actions << QStringLiteral("choose %1").arg(level);
    return actions;
}

} // namespace

Q_DECLARE_METATYPE(CopyKey)

class PlotBuffersTest : public QObject
{
    Q_OBJECT

    QFont startFont;

private slots:
    void initTestCase();
    void init();
    void sessionsShowWhatAFullReplotShows_data();
    void sessionsShowWhatAFullReplotShows();
    void pickAfterAChoiceRedrawsOnlyTheCrosshair();
    void dragLeavesTheRangesAndDrawsNoSelectionRectangle();
    void choiceDuringAHeldButtonIsExact();
    void clicksPickAsBeforeAndSelectNothing();
    void copyStandsInOnlyAtItsOwnKey_data();
    void copyStandsInOnlyAtItsOwnKey();
    void packingAddressesEveryPixelOrTakesNoCopy_data();
    void packingAddressesEveryPixelOrTakesNoCopy();
};

void PlotBuffersTest::initTestCase()
{
    startFont = QApplication::font();
}

void PlotBuffersTest::init()
{
    // Text sized by the screen's DPI and the start's font, whatever a session changed.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
    QApplication::setFont(startFont);
}

void PlotBuffersTest::sessionsShowWhatAFullReplotShows_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<int>("contourShortcuts");   // at least this many on the contour plot
    QTest::addColumn<int>("listeningShortcuts"); // and on the listening plot

    // Twice through every level, in an order that also repeats one and jumps
    // between the ends: the first round takes the copies, the second uses them.
    QTest::newRow("every level, twice") << QSize(1920, 1080)
                                        << QStringList{"click pushButton_2"}
                                               + choices({3, 3, 0, 6, 1, 5, 2, 4, 0, 6, 2, 1, 5, 4, 3, 0})
                                        << 16 << 0;
    QTest::newRow("picks at several columns before and after level choices")
        << QSize(1920, 1080)
        << QStringList{"click pushButton_2", "pick 150", "pick 900"} + choices({0, 1, 2, 3, 4, 5, 6})
               + QStringList{"pick 103", "choose 0", "pick 400", "choose 3", "pick 1000", "choose 6",
                             "pick -2",  "choose 2", "pick -20", "choose 5", "pick 5"}
        << 10 << 0;
    QTest::newRow("drags with each button")
        << QSize(1920, 1080) << QStringList{"click pushButton_2", "choose 3", "drag left 140 1040", "choose 5",
                                            "drag right -40 200", "choose 3", "drag middle 600 -10"}
        << 2 << 0;
    QTest::newRow("the window at two sizes")
        << QSize(1600, 900)
        << QStringList{"click pushButton_2"} + choices({2, 5, 2, 5}) + QStringList{"pick 700", "resize 1920 1080"}
               + choices({5, 2, 5, 2}) + QStringList{"pick 300", "resize 1600 900", "choose 2", "choose 5"}
        << 8 << 0;
    QTest::newRow("leaving and re-entering each page")
        << QSize(1920, 1080)
        << QStringList{"click pushButton_2"} + choices({4, 1, 4})
               + QStringList{"click pushButton_6", "click pushButton_20", "source 7", "click pushButton_19",
                             "click pushButton_2", "choose 1", "click pushButton_6", "click pushButton",
                             "click pushButton_5", "tones", "click pushButton_3", "click pushButton_2", "choose 4",
                             "click pushButton_6", "click pushButton_7", "click pushButton_13", "click pushButton_17",
                             "click pushButton_11", "click pushButton_10", "click pushButton_20", "click pushButton_19",
                             "click pushButton_2", "choose 1",
                             // A new size while the contour page is hidden.
                             "click pushButton_6", "resize 1700 1000", "click pushButton_2", "choose 4", "choose 1",
                             "click pushButton_6", "click pushButton", "click pushButton_5", "tones"}
        << 4 << 16;
    QStringList everySource{"click pushButton_20"};
    for (int source : {0, 1, 5, 12, 19, 18, 13, 15, 0, 2, 3, 4, 6, 7, 8, 9, 10, 11, 14, 16, 17})
        everySource << QStringLiteral("source %1").arg(source);
    QTest::newRow("every decibel source") << QSize(1920, 1080) << everySource << 0 << 0;
    // Each change, and its undoing, makes every copy go stale; each is taken
    // again and used.
    const struct {
        const char* name;
        QString change, back;
    } changes[] = {
        {"the logical DPI changing while the window is open", "dpi 96", "dpi screen"},
        {"the application font changing while the window is open", "font bold", "font plain"},
    };
    for (const auto& c : changes) {
        QStringList actions{"click pushButton_2"};
        actions << choices({3, 5, 3, 5}) << c.change << choices({3, 5, 3, 5}) << c.back << choices({3, 5});
        actions << QStringList{"click pushButton_6", "click pushButton", "click pushButton_5", "tones"};
        actions << c.change << "tones" << c.back << "tones";
        QTest::newRow(c.name) << QSize(1920, 1080) << actions << 13 << 3 * 16;
    }
    QTest::newRow("the listening plot before, during and after the tones")
        << QSize(1920, 1080)
        << QStringList{"click pushButton", "click pushButton_5", "tones", "tones", "resize 1500 950", "tones"} << 0
        << 3 * 16;
}

void PlotBuffersTest::sessionsShowWhatAFullReplotShows()
{
    QFETCH(QSize, size);
    QFETCH(QStringList, actions);
    QFETCH(int, contourShortcuts);
    QFETCH(int, listeningShortcuts);

    Window w;
    QVERIFY(showOnScreen(w.window.get(), size));
    w.settle();
    ReplotWatch contours(w.contours);
    ReplotWatch listening(w.listening);
    QStringList faults = w.faults(QStringLiteral("the title page"));
    for (const QString& action : actions)
        faults << faultsAfter(w, action);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    // On a scaled screen the plots take no short cut at all.
    const bool scaled = w.window->devicePixelRatioF() != 1.0;
    QVERIFY2(scaled ? contours.shortcut == 0 : contours.shortcut >= contourShortcuts,
             qPrintable(QString::number(contours.shortcut)));
    QVERIFY2(scaled ? listening.shortcut == 0 : listening.shortcut >= listeningShortcuts,
             qPrintable(QString::number(listening.shortcut)));
}

void PlotBuffersTest::pickAfterAChoiceRedrawsOnlyTheCrosshair()
{
    // A pick redraws the crosshair's layer alone unless a buffer has been
    // marked stale, in which case QCustomPlot replots in full. No level
    // choice, first or later, may leave a buffer stale.
    Window w;
    QVERIFY(showOnScreen(w.window.get()));
    QVERIFY(clickVisible(w.window.get(), "pushButton_2"));
    w.settle();
    QSignalSpy fullReplots(w.contours, &QCustomPlot::afterReplot);
    int column = 300;
    for (int index : {4, 2, 4, 2, 6}) {
        emit w.levels->activated(index);
        fullReplots.clear();
        QTest::mouseClick(w.contours, Qt::LeftButton, Qt::NoModifier, QPoint(column += 97, w.row()));
        QCOMPARE(fullReplots.count(), 0);
        const QStringList faults = w.faults(QStringLiteral("pick after choice %1").arg(index));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
}

void PlotBuffersTest::dragLeavesTheRangesAndDrawsNoSelectionRectangle()
{
    Window w;
    QVERIFY(showOnScreen(w.window.get()));
    QVERIFY(clickVisible(w.window.get(), "pushButton_2"));
    w.settle();
    const QCPRange x = w.contours->xAxis->range();
    const QCPRange y = w.contours->yAxis2->range();
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        const int left = w.contours->axisRect()->left() + 40;
        QTest::mousePress(w.contours, button, Qt::NoModifier, QPoint(left, w.row()));
        for (int step = 1; step <= 3; ++step) {
            w.move(left + 150 * step, button);
            // The rectangle the press started ends at the first step.
            QVERIFY(!w.contours->selectionRect()->isActive());
        }
        QTest::mouseRelease(w.contours, button, Qt::NoModifier, QPoint(left + 900, w.row() + 200));
        QCOMPARE(w.contours->xAxis->range(), x);
        QCOMPARE(w.contours->yAxis2->range(), y);
    }
}

void PlotBuffersTest::choiceDuringAHeldButtonIsExact()
{
    // The selection rectangle is active from the press to the first drag
    // step; a replot meanwhile (a level chosen with the keyboard) must not
    // draw it.
    Window w;
    QVERIFY(showOnScreen(w.window.get()));
    QVERIFY(clickVisible(w.window.get(), "pushButton_2"));
    w.settle();
    for (int index : {2, 6})
        emit w.levels->activated(index);
    // Levels drawn before (their copies are used) and one drawn for the first time.
    for (int index : {2, 6, 4}) {
        QTest::mousePress(w.contours, Qt::LeftButton, Qt::NoModifier, QPoint(700, w.row()));
        QVERIFY(w.contours->selectionRect()->isActive());
        emit w.levels->activated(index);
        const QImage shown = widgetOnScreen(w.window.get(), w.contours);
        // The reference is the plot as it is once the rectangle has gone.
        QTest::mouseRelease(w.contours, Qt::LeftButton, Qt::NoModifier, QPoint(700, w.row()));
        QVERIFY(!w.contours->selectionRect()->isActive());
        QCOMPARE(differingPixels(shown, afterFullReplot(w.window.get(), w.contours)), 0);
    }
}

void PlotBuffersTest::clicksPickAsBeforeAndSelectNothing()
{
    Window w;
    QVERIFY(showOnScreen(w.window.get()));
    QVERIFY(clickVisible(w.window.get(), "pushButton_2"));
    w.settle();
    QCPItemTracer* tracer = nullptr;
    for (int i = 0; i < w.contours->itemCount(); ++i)
        if (auto* t = qobject_cast<QCPItemTracer*>(w.contours->item(i)))
            tracer = t;
    QVERIFY(tracer);
    int clicks = 0;
    connect(w.contours, &QCustomPlot::plottableClick, this, [&] { ++clicks; });
    connect(w.contours, &QCustomPlot::itemClick, this, [&] { ++clicks; });
    connect(w.contours, &QCustomPlot::axisClick, this, [&] { ++clicks; });
    // On a contour, on the tracer's lines and on an axis: the pick follows the
    // column, nothing is selected and nothing else is drawn.
    emit w.levels->activated(2);
    const int onContour = int(w.contours->xAxis->coordToPixel(1000));
    for (int column : {onContour, onContour + 1, w.contours->axisRect()->left(), 300}) {
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            const QPoint at(column, int(w.contours->yAxis2->coordToPixel(40)));
            QTest::mouseClick(w.contours, button, Qt::NoModifier, at);
            QCOMPARE(tracer->graphKey(), w.contours->xAxis->pixelToCoord(column));
            const QStringList faults = w.faults(QStringLiteral("click at %1").arg(column));
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        }
    }
    QCOMPARE(clicks, 0);
    QVERIFY(w.contours->selectedPlottables().isEmpty());
    QVERIFY(w.contours->selectedItems().isEmpty());
    QVERIFY(w.contours->selectedAxes().isEmpty());
}

void PlotBuffersTest::copyStandsInOnlyAtItsOwnKey_data()
{
    QTest::addColumn<CopyKey>("taken");
    QTest::addColumn<CopyKey>("now");
    QTest::addColumn<bool>("standsIn");

    const CopyKey key{QSize(1876, 821), 100, 100, 1.0, 1.0, QApplication::font()};
    const auto changed = [&](void (*change)(CopyKey&)) {
        CopyKey other = key;
        change(other);
        return other;
    };
    QTest::newRow("the key it was taken at") << key << key << true;
    QTest::newRow("another size") << key << changed([](CopyKey& k) { k.size.rwidth() -= 1; }) << false;
    QTest::newRow("another DPI across") << key << changed([](CopyKey& k) { k.dpiX = 96; }) << false;
    QTest::newRow("another DPI down") << key << changed([](CopyKey& k) { k.dpiY = 96; }) << false;
    QTest::newRow("another application font") << key << changed([](CopyKey& k) { k.font.setItalic(true); }) << false;
    // Unscaled only, even where nothing changed since the copy.
    const CopyKey scaled = changed([](CopyKey& k) { k.ratio = 2; });
    const CopyKey scaledBuffers = changed([](CopyKey& k) { k.bufferRatio = 2; });
    QTest::newRow("a scaled screen, the buffers made before") << scaled << scaled << false;
    QTest::newRow("scaled buffers on an unscaled screen") << scaledBuffers << scaledBuffers << false;
    // What an empty copy holds never stands in.
    const CopyKey none = changed([](CopyKey& k) { k.size = QSize(); });
    QTest::newRow("no size") << none << none << false;
}

void PlotBuffersTest::copyStandsInOnlyAtItsOwnKey()
{
    QFETCH(CopyKey, taken);
    QFETCH(CopyKey, now);
    QFETCH(bool, standsIn);
    QCOMPARE(mayStandIn(taken, now), standsIn);
}

void PlotBuffersTest::packingAddressesEveryPixelOrTakesNoCopy_data()
{
    // Columns and rows are numbered in 16 bits: beyond, they would wrap and
    // the copy come back wrong.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("copied");
    QTest::newRow("as wide as the runs address") << QSize(65536, 2) << true;
    QTest::newRow("wider") << QSize(66000, 2) << false;
    QTest::newRow("as tall as the runs address") << QSize(2, 65536) << true;
    QTest::newRow("taller") << QSize(2, 65537) << false;
}

void PlotBuffersTest::packingAddressesEveryPixelOrTakesNoCopy()
{
    QFETCH(QSize, size);
    QFETCH(bool, copied);
    // Runs of two pixels, starting in every column and every row.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] = (x + y) % 3 == 0 ? 0 : 0xff000000u | (quint32(x * 31 + y * 17) & 0xffffffu);
    }
    const CopyKey key{size, 96, 96, 1.0, 1.0, QApplication::font()};
    const BufferCopy copy = packImage(image, key);
    QCOMPARE(mayStandIn(copy.key, key), copied);
    if (copied)
        QCOMPARE(unpackImage(copy), image);
}

QTEST_MAIN(PlotBuffersTest)
#include "tst_plot_buffers.moc"
