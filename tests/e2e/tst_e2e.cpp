// The window on a real X server, as the program's own entry shows it: shown,
// then full screen. It is driven from outside through the X server with
// xdotool (real pointer and key events), its tones go through the real tone
// layer into WAV files (ALSA's file device), and its pictures are taken from
// the screen itself.
//
// run_e2e.sh starts the X server and the window manager and sets
//   ACOUSTICS_E2E_TONES       the folder ALSA writes out.wav, out.wav.0001, ... into
//   ACOUSTICS_E2E_SHOTS       where the screenshots go
//   ACOUSTICS_E2E_EXIT_POINT  a file for the screen position of the Exit button,
//                             which the script then clicks on the real program
#include "mainwindow.h"
#include "screenimage.h"
#include "plotlook.h"
#include "tonefacts.h"
#include "units.h"
#include "wavfile.h"
#include "windowtest.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <qcustomplot.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <thread>

using namespace unit;

namespace {

bool xdotool(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    return p.waitForFinished(15000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QPoint centreOf(const QWidget* w)
{
    return w->mapToGlobal(w->rect().center());
}

// A left click at a screen position, through the X server.
bool xClickAt(QPoint global)
{
    return xdotool({"mousemove", QString::number(global.x()), QString::number(global.y()), "click", "1"});
}

bool xClick(const QWidget* w)
{
    return xClickAt(centreOf(w));
}

bool xKeys(const QStringList& keys)
{
    return xdotool(QStringList{"key", "--delay", "20"} + keys);
}

// Out of the way of every widget that reacts to hovering, before a picture.
void parkPointer()
{
    xdotool({"mousemove", "1919", "1079"});
}

QString shotFolder()
{
    return qEnvironmentVariable("ACOUSTICS_E2E_SHOTS", QStringLiteral("e2e-screenshots"));
}

// The whole screen as the X server shows it.
QImage screenImage()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

bool isRed(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
}
bool isYellow(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 80;
}

// Takes pictures of one screen region, one after another, until stopped.
class ScreenRecorder
{
public:
    ScreenRecorder(const QRect& region, const QString& folder)
        : region_(region)
        , folder_(folder)
    {
    }
    ~ScreenRecorder() { stop(); }

    void start()
    {
        thread_ = std::thread([this] {
            const QByteArray geometry = QStringLiteral("%1x%2+%3+%4")
                                            .arg(region_.width())
                                            .arg(region_.height())
                                            .arg(region_.x())
                                            .arg(region_.y())
                                            .toLatin1();
            for (int n = 0; !stop_ && n < 400; ++n) {
                const QByteArray file =
                    QStringLiteral("%1/%2.ppm").arg(folder_).arg(n, 3, 10, QLatin1Char('0')).toLocal8Bit();
                const QByteArray command =
                    "import -window root -crop " + geometry + " +repage ppm:" + file + " 2>/dev/null";
                if (std::system(command.constData()) == 0)
                    ++count_;
            }
        });
    }
    void stop()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
    }
    QStringList files() const
    {
        QStringList names = QDir(folder_).entryList({"*.ppm"}, QDir::Files, QDir::Name);
        for (QString& n : names)
            n = folder_ + '/' + n;
        return names;
    }

private:
    QRect region_;
    QString folder_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<int> count_{0};
};

} // namespace

class EndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void fullScreenOnTitlePage();
    void everyPageAndBack_data();
    void everyPageAndBack();
    void contourPageLevelAndDrag();
    void decibelPageSourceMovesMarker();
    void listeningPageSoundsForReal();
    void cleanupTestCase();

private:
    template <class T>
    T* find(const char* name)
    {
        return child<T>(window, name);
    }
    bool goTo(const QStringList& buttons);
    void saveShot(const QString& name);

    MainWindow* window = nullptr;
    QStackedWidget* stack = nullptr;
    QStackedWidget* inner = nullptr;
    int shotNumber = 0;
};

void EndToEndTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY(QDir().mkpath(shotFolder()));
    // As the program's entry does it.
    window = new MainWindow(nullptr);
    window->show();
    window->showFullScreen();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    stack = find<QStackedWidget>("stackedWidget");
    inner = find<QStackedWidget>("stackedWidget_2");
}

// After a failed test the next one still starts on the title page.
void EndToEndTest::init()
{
    if (stack->currentIndex() != 0) {
        qWarning("not on the title page; going back there");
        stack->setCurrentIndex(0);
    }
}

void EndToEndTest::cleanupTestCase()
{
    delete window;
    window = nullptr;
}

// Clicks the buttons in turn from the title page; each click must leave its page.
bool EndToEndTest::goTo(const QStringList& buttons)
{
    for (const QString& name : buttons) {
        auto* b = find<QPushButton>(name.toLatin1().constData());
        if (!b->isVisible()) {
            qWarning("%s is not on the page shown", qPrintable(name));
            return false;
        }
        if (!xClick(b))
            return false;
        if (!QTest::qWaitFor([b] { return !b->isVisible(); }, 5000)) {
            qWarning("a click on %s changed no page", qPrintable(name));
            return false;
        }
    }
    return true;
}

// The screen as the X server shows it; it must be what the window painted.
void EndToEndTest::saveShot(const QString& name)
{
    parkPointer();
    QTest::qWait(300);
    const QImage screen = screenImage();
    const QString file = QStringLiteral("%1/%2_%3_%4.png")
                             .arg(shotFolder(), QLatin1String(editionName()))
                             .arg(shotNumber++, 2, 10, QLatin1Char('0'))
                             .arg(name);
    QVERIFY2(screen.save(file), qPrintable(file));
    const QImage painted = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int differing = differingPixels(screen, painted);
    QVERIFY2(
        differing < screen.width() * screen.height() / 200,
        qPrintable(
            QStringLiteral("%1: %2 pixels on screen differ from the window's own rendering").arg(file).arg(differing)));
}

void EndToEndTest::fullScreenOnTitlePage()
{
    const QRect screen(0, 0, 1920, 1080);
    QCOMPARE(window->screen()->geometry(), screen);
    // The window manager takes its frame away some time after the request;
    // on a busy machine that can take seconds.
    QTRY_COMPARE_WITH_TIMEOUT(window->geometry(), screen, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(window->frameGeometry(), screen, 20000);
    QVERIFY(window->windowState() & Qt::WindowFullScreen);
    QCOMPARE(stack->currentIndex(), 0);
    QCOMPARE(inner->currentIndex(), 0);

    // What the X server itself holds for the window.
    QProcess p;
    p.start("xdotool", {"getwindowgeometry", "--shell", QString::number(window->winId())});
    QVERIFY(p.waitForFinished(10000));
    const QString shell = QString::fromLatin1(p.readAllStandardOutput());
    QVERIFY2(shell.contains("WIDTH=1920\n") && shell.contains("HEIGHT=1080\n"), qPrintable(shell));
    QVERIFY2(shell.contains("X=0\n") && shell.contains("Y=0\n"), qPrintable(shell));

    // The script presses Exit on the real program at this place.
    auto* exit = find<QPushButton>("pushButton_12");
    QVERIFY(exit->isVisible());
    const QString exitFile = qEnvironmentVariable("ACOUSTICS_E2E_EXIT_POINT");
    if (!exitFile.isEmpty()) {
        QFile f(exitFile);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QPoint c = centreOf(exit);
        f.write(QStringLiteral("%1 %2\n").arg(c.x()).arg(c.y()).toLatin1());
    }
    saveShot("title");
}

// Each row: the buttons that reach a page from the title page, the page then
// shown, and the button that leads back to the title page.
void EndToEndTest::everyPageAndBack_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("innerPage");
    QTest::addColumn<QString>("back");

    QTest::newRow("warning") << QStringList{"pushButton"} << 1 << 1 << "pushButton_15";
    QTest::newRow("listening") << QStringList{"pushButton", "pushButton_5"} << 1 << 0 << "pushButton_3";
    QTest::newRow("contours") << QStringList{"pushButton_2"} << 2 << 0 << "pushButton_6";
    QTest::newRow("definitions") << QStringList{"pushButton_7"} << 3 << 0 << "pushButton_8";
    QTest::newRow("loudness_level") << QStringList{"pushButton_7", "pushButton_13"} << 4 << 0 << "pushButton_17";
    QTest::newRow("definitions_again") << QStringList{"pushButton_7", "pushButton_13", "pushButton_16"} << 3 << 0
                                       << "pushButton_8";
    QTest::newRow("authors") << QStringList{"pushButton_11"} << 5 << 0 << "pushButton_10";
    QTest::newRow("decibel_scale") << QStringList{"pushButton_20"} << 6 << 0 << "pushButton_19";
}

void EndToEndTest::everyPageAndBack()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, page);
    QFETCH(int, innerPage);
    QFETCH(QString, back);

    QCOMPARE(stack->currentIndex(), 0);
    QVERIFY(goTo(clicks));
    QCOMPARE(stack->currentIndex(), page);
    if (page == 1)
        QCOMPARE(inner->currentIndex(), innerPage);
    if (QByteArray(QTest::currentDataTag()) != "definitions_again")
        saveShot(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(goTo({back}));
    QCOMPARE(stack->currentIndex(), 0);
}

void EndToEndTest::contourPageLevelAndDrag()
{
    QVERIFY(goTo({"pushButton_2"}));
    auto* plot = find<QCustomPlot>("widget");
    auto* combo = find<QComboBox>("comboBox");
    QCPItemTracer* tracer = tracerOf(plot);
    QVERIFY(tracer);
    QCOMPARE(plot->graphCount(), 7);

    // "60 phon" from the list's popup, by the pointer.
    QVERIFY(xClick(combo));
    QAbstractItemView* view = combo->view();
    QTRY_VERIFY(view->isVisible());
    QTest::qWait(300); // the popup may still be opening
    const QRect item = view->visualRect(view->model()->index(3, 0));
    // The item's row, in the middle of the popup (the view may be laid out
    // wider than the popup that shows it).
    const QRect popup = view->window()->geometry();
    QVERIFY(xClickAt(QPoint(popup.center().x(), view->viewport()->mapToGlobal(item.center()).y())));
    QTRY_VERIFY(!view->isVisible());
    QTRY_COMPARE(combo->currentIndex(), 3);
    QTRY_COMPARE(tracer->graph(), plot->graph(3));
    for (int k = 0; k < 7; ++k)
        QCOMPARE(plot->graph(k)->pen().color() == Qt::red, k == 3);
    QCOMPARE(find<QLineEdit>("lineEdit_2")->text(), "f = 1000" + Hz);
    QCOMPARE(find<QLineEdit>("lineEdit_5")->text(), "L = 60.00" + dB);
    QCOMPARE(find<QLineEdit>("lineEdit_4")->text(), "I = 1.00E-06" + Wm2);
    QCOMPARE(find<QLineEdit>("lineEdit_3")->text(), "p = 2.04E-02" + Pa);

    // A drag from about 200 Hz to about 5 kHz with the left button held.
    const QCPAxis* x = plot->xAxis;
    const int y = plot->axisRect()->rect().center().y();
    const int from = int(x->coordToPixel(200));
    const int to = int(x->coordToPixel(5000));
    QStringList drag{"mousemove", "0", "0", "mousedown", "1"};
    const QPoint start = plot->mapToGlobal(QPoint(from, y));
    drag[1] = QString::number(start.x());
    drag[2] = QString::number(start.y());
    for (int step = 1; step <= 10; ++step) {
        const QPoint p = plot->mapToGlobal(QPoint(from + (to - from) * step / 10, y));
        drag << "mousemove" << QString::number(p.x()) << QString::number(p.y());
    }
    drag << "mouseup"
         << "1";
    QVERIFY(xdotool(drag));

    const double picked = x->pixelToCoord(to);
    const QString fText = QStringLiteral("f = %1").arg(int(picked)) + Hz;
    QTRY_COMPARE(find<QLineEdit>("lineEdit_2")->text(), fText);
    QCOMPARE(tracer->graph(), plot->graph(3));
    QCOMPARE(tracer->graphKey(), picked);
    tracer->updatePosition();
    QCOMPARE(tracer->position->key(), std::round(picked));
    const double level = tracer->position->value();
    QCOMPARE(find<QLineEdit>("lineEdit_5")->text(), QStringLiteral("L = %1").arg(level, 0, 'f', 2) + dB);
    const double intensity = 1e-12 * std::pow(10.0, level / 10.0);
    QCOMPARE(find<QLineEdit>("lineEdit_4")->text(), QStringLiteral("I = %1").arg(intensity, 0, 'E', 2) + Wm2);
    QCOMPARE(find<QLineEdit>("lineEdit_3")->text(),
             QStringLiteral("p = %1").arg(std::sqrt(417 * intensity), 0, 'E', 2) + Pa);

    // The crosshair is on screen where the tracer is: its vertical line
    // crosses the top of the axis rectangle in red.
    parkPointer();
    QTest::qWait(300);
    const QImage screen = screenImage();
    const QPoint top = plot->mapToGlobal(
        QPoint(int(std::lround(x->coordToPixel(tracer->position->key()))), plot->axisRect()->top() + 4));
    bool red = false;
    for (int dx = -2; dx <= 2; ++dx)
        red = red || isRed(screen.pixel(top.x() + dx, top.y()));
    QVERIFY2(red, "no red crosshair line on screen at the tracer's frequency");
    saveShot("contours_60_phon_picked");
    QVERIFY(goTo({"pushButton_6"}));
}

void EndToEndTest::decibelPageSourceMovesMarker()
{
    QVERIFY(goTo({"pushButton_20"}));
    auto* plot = find<QCustomPlot>("widget_3");
    auto* combo = find<QComboBox>("comboBox_2");
    QCOMPARE(plot->graphCount(), 22);

    // Source 12, the pain threshold at 120 dB: the popup, then the keys.
    QCOMPARE(combo->currentIndex(), 0);
    QVERIFY(xClick(combo));
    QTRY_VERIFY(combo->view()->isVisible());
    QTest::qWait(300);
    QStringList keys;
    for (int i = 0; i < 12; ++i)
        keys << "Down";
    keys << "Return";
    QVERIFY(xKeys(keys));
    QTRY_VERIFY(!combo->view()->isVisible());
    QTRY_COMPARE(combo->currentIndex(), 12);

    for (int g : {20, 21}) {
        QCOMPARE(plot->graph(g)->dataCount(), 1);
        QCOMPARE(plot->graph(g)->data()->begin()->key, 1000.0);
        QCOMPARE(plot->graph(g)->data()->begin()->value, 120.0);
    }
    QCPItemText* label = nullptr;
    for (int i = 0; i < plot->itemCount(); ++i)
        if (auto* t = qobject_cast<QCPItemText*>(plot->item(i)))
            label = t;
    QVERIFY(label);
    QCOMPARE(label->text(), editionText("болевой порог", "pain threshold"));
    QCOMPARE(label->position->coords(), QPointF(850, 122));
    QCOMPARE(find<QLineEdit>("lineEdit_7")->text(), "f = 1000" + Hz);
    QCOMPARE(find<QLineEdit>("lineEdit_9")->text(), "L = 120" + dB);
    QCOMPARE(find<QLineEdit>("lineEdit_8")->text(), "I = 1E+00" + Wm2);
    QCOMPARE(find<QLineEdit>("lineEdit_10")->text(), "p = 2.04E+01" + Pa);

    // On screen: a red ring with a yellow centre at 120 dB.
    parkPointer();
    QTest::qWait(300);
    const QImage screen = screenImage();
    const QPoint centre = plot->mapToGlobal(
        QPoint(int(std::lround(plot->xAxis->coordToPixel(1000))), int(std::lround(plot->yAxis2->coordToPixel(120)))));
    QVERIFY2(isYellow(screen.pixel(centre)), "no yellow marker centre at 120 dB on screen");
    QVERIFY2(isRed(screen.pixel(centre + QPoint(0, -8))), "no red marker ring at 120 dB on screen");
    saveShot("decibel_scale_pain_threshold");
    QVERIFY(goTo({"pushButton_19"}));
}

void EndToEndTest::listeningPageSoundsForReal()
{
    const QString tones = qEnvironmentVariable("ACOUSTICS_E2E_TONES");
    QVERIFY2(!tones.isEmpty(), "ACOUSTICS_E2E_TONES is not set");
    const QString first = tones + "/out.wav";
    QVERIFY2(!QFile::exists(first), "the tone folder is not empty");

    QVERIFY(goTo({"pushButton", "pushButton_5"}));
    QCOMPARE(inner->currentIndex(), 0);
    auto* slider = find<QSlider>("horizontalSlider");
    auto* plot = find<QCustomPlot>("widget_2");
    QCOMPARE(plot->graphCount(), 13);
    QCOMPARE(slider->sliderPosition(), 1000);

    // The handle dragged to the right with the pointer.
    const QPoint grip = slider->mapToGlobal(sliderHandleCentre(slider));
    QStringList drag{"mousemove", QString::number(grip.x()), QString::number(grip.y()), "mousedown", "1"};
    for (int step = 1; step <= 5; ++step)
        drag << "mousemove" << QString::number(grip.x() + 40 * step) << QString::number(grip.y());
    drag << "mouseup"
         << "1";
    QVERIFY(xdotool(drag));
    QTRY_VERIFY(slider->sliderPosition() != 1000);
    QTest::qWait(300);
    const int position = slider->sliderPosition();
    QCOMPARE(find<QLineEdit>("lineEdit")->text(), QStringLiteral("f = %1").arg(position) + Hz);

    // Play: 1.5 s at the slider's frequency. The file appears inside the
    // handler, so once it is seen the handler has returned.
    QVERIFY(xClick(find<QPushButton>("pushButton_4")));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(first), 10000);

    // Start: the eight tones, with pictures of the plot taken meanwhile.
    QTemporaryDir captures;
    QVERIFY(captures.isValid());
    const QRect region(plot->mapToGlobal(QPoint(0, 0)), plot->size());
    QVector<QPoint> dots;
    for (int f : toneFrequencies)
        dots << QPoint(int(std::lround(plot->xAxis->coordToPixel(f))),
                       int(std::lround(plot->yAxis2->coordToPixel(60))));
    ScreenRecorder recorder(region, captures.path());
    recorder.start();
    QVERIFY(xClick(find<QPushButton>("pushButton_9")));
    const QString last = tones + "/out.wav.0008";
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(last), 60000);
    QTest::qWait(1000);
    recorder.stop();

    QCOMPARE(find<QLineEdit>("lineEdit_6")->text(), QStringLiteral("f = "));
    QCOMPARE(plot->graphCount(), 21);
    QCOMPARE(plot->graph(10)->data()->begin()->key, 1850.0);
    for (int g = 5; g < 21; ++g)
        QVERIFY2(
            plot->graph(g)->pen().color() == Qt::black,
            qPrintable(
                QStringLiteral("graph %1 is %2 after the tones").arg(g).arg(plot->graph(g)->pen().color().name())));

    // The sound: Play's tone, then the eight, one file per call.
    struct Expected {
        int frequency;
        int ms;
        QString file;
    };
    QVector<Expected> expected{{position, 1500, first}};
    for (int i = 0; i < 8; ++i)
        expected.append(
            {toneFrequencies[i], 3000, QStringLiteral("%1.%2").arg(first).arg(i + 1, 4, 10, QLatin1Char('0'))});
    QCOMPARE(QDir(tones).entryList({"out.wav*"}, QDir::Files).size(), expected.size());
    for (const Expected& e : expected) {
        const WavFile wav = readWav(e.file);
        QVERIFY2(wav.error.isEmpty(), qPrintable(e.file + ": " + wav.error));
        QVERIFY(wav.sampleRate > 0);
        const double ms = 1000.0 * wav.samples.size() / wav.sampleRate;
        QVERIFY2(std::abs(ms - e.ms) <= 10,
                 qPrintable(QStringLiteral("%1: %2 ms, not %3").arg(e.file).arg(ms).arg(e.ms)));
        const int margin = wav.sampleRate / 20; // clear of the fades
        const double f = zeroCrossingFrequency(wav.samples, margin, wav.samples.size() - margin, wav.sampleRate);
        QVERIFY2(std::abs(f - e.frequency) <= 0.005 * e.frequency,
                 qPrintable(QStringLiteral("%1: %2 Hz, not %3 Hz").arg(e.file).arg(f).arg(e.frequency)));
    }
    // One tone after the other in real time: each call opened its file
    // about 3 s after the one before.
    for (int i = 2; i < expected.size(); ++i) {
        const qint64 gap =
            QFileInfo(expected[i - 1].file).lastModified().msecsTo(QFileInfo(expected[i].file).lastModified());
        QVERIFY2(gap >= 2900 && gap <= 3800,
                 qPrintable(QStringLiteral("%1 ms between tones %2 and %3").arg(gap).arg(i - 1).arg(i)));
    }

    // While each tone sounded, its dot was a red ring with a yellow centre on
    // screen, one dot at a time, in the order of the tones.
    const QStringList files = recorder.files();
    QVERIFY2(files.size() >= 16, qPrintable(QStringLiteral("only %1 pictures taken").arg(files.size())));
    QVector<int> seen;
    int lastTone = -1;
    for (const QString& file : files) {
        const QImage image(file);
        if (image.isNull())
            continue;
        int lit = -1;
        for (int i = 0; i < dots.size(); ++i) {
            if (isYellow(image.pixel(dots[i])) && isRed(image.pixel(dots[i] + QPoint(0, -8)))) {
                QVERIFY2(lit < 0, qPrintable(file + ": two dots highlighted at once"));
                lit = i;
            }
        }
        if (lit < 0)
            continue;
        QVERIFY2(lit >= lastTone,
                 qPrintable(QStringLiteral("%1: dot %2 lit after dot %3").arg(file).arg(lit).arg(lastTone)));
        if (lit != lastTone) {
            seen << lit;
            image.save(
                QStringLiteral("%1/%2_listening_tone_%3.png").arg(shotFolder(), QLatin1String(editionName())).arg(lit));
        }
        lastTone = lit;
    }
    QCOMPARE(seen, (QVector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    saveShot("listening_after_tones");
    QVERIFY(goTo({"pushButton_3"}));
}

QTEST_MAIN(EndToEndTest)
#include "tst_e2e.moc"
