// Start-up speed and memory: how long building the MainWindow with its three
// plots takes, how long from the start of a process to the first full-screen
// frame painted on a real X server, and the process's peak resident memory.
//
// The first frame and the memory are measured in fresh processes on a private
// X server (scripts/xserver.sh, xcb platform, 1920 x 1080, openbox); the time
// runs from just before the process is started to the moment its first
// full-screen paint has been handed to the X server. Each run is one of these
// kinds, taken in turn so that the machine's changing load falls on all alike:
//
//   program         what the program's entry does: Qt::AA_ForceRasterWidgets,
//                   application object, window, show, full screen
//   program-gl      the same without the attribute (the xcb platform then
//                   loads its OpenGL integration), as the program once started
//   empty           an empty full-screen QMainWindow with the program's
//                   settings: the reference
//   empty-gl        the same without the attribute
//
// The windows of the program kinds then show every page once (peak memory
// then), and go on to every level and the eight tones (the tone call is the
// tests' recorder). It measures only; it never fails on time or size.
//
//   window_startup                 construction figures here, then the series
//                                  on a private X server
//   window_startup --series N      N runs of each kind (needs a display)
//   window_startup --child KIND    one run: prints its figures and ends
#include "mainwindow.h"
#include "median.h"
#include "windowtest.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMainWindow>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <vector>

namespace {

const double constructionGoalMs = 150.0;
const double firstFrameGoalMs = 200.0;

long long monotonicNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

// Notes the first paint of the window once it covers the whole screen; the
// frame counts as shown when that paint has returned and the event loop comes
// round again (the backing store is flushed to the server right after painting).
class FirstFrame : public QObject
{
public:
    explicit FirstFrame(QWidget* window)
        : window_(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && watched == window_ && event->type() == QEvent::Paint
            && window_->size() == window_->screen()->size()) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                QCoreApplication::processEvents();
                std::printf("PAINTED %lld\n", monotonicNs());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    QWidget* window_;
    bool seen_ = false;
};

// The kB figure of a line of /proc/self/status ("VmHWM:").
long statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    return -1;
}

void click(QWidget* window, const char* name)
{
    if (!clickVisible(window, name))
        qFatal("no visible %s", name);
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
}

// Every page once, as a user reaches them from the title page.
void showEveryPage(QWidget* w)
{
    for (const char* button : {"pushButton_2", "pushButton_6",                   // contours
                               "pushButton", "pushButton_5", "pushButton_3",     // warning, listening
                               "pushButton_7", "pushButton_13", "pushButton_17", // definitions, loudness level
                               "pushButton_11", "pushButton_10",                 // authors
                               "pushButton_20", "pushButton_19"})                // decibel scale
        click(w, button);
}

// Every level of the contour page and the eight tones.
void useEveryPage(QWidget* w)
{
    click(w, "pushButton_2");
    auto* list = w->findChild<QComboBox*>(QStringLiteral("comboBox"));
    for (int index : {1, 2, 3, 4, 5, 6, 0})
        emit list->activated(index);
    for (const char* button : {"pushButton_6", "pushButton", "pushButton_5", "pushButton_9", "pushButton_3"})
        click(w, button);
}

int child(int argc, char** argv, const QByteArray& kind)
{
    const bool program = kind.startsWith("program");
    if (!kind.endsWith("-gl"))
        QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    QApplication application(argc, argv);
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QMainWindow> window(program ? new MainWindow(nullptr) : new QMainWindow(nullptr));
    std::printf("CONSTRUCTED %.3f\n", timer.nsecsElapsed() / 1e6);
    {
        FirstFrame first(window.get());
        window->show();
        window->showFullScreen();
        QTimer::singleShot(20000, [] { QCoreApplication::exit(1); });
        if (application.exec() != 0)
            return 1;
    }
    std::printf("FRAME_HWM %ld\n", statusKb("VmHWM:"));
    if (program) {
        showEveryPage(window.get());
        std::printf("PAGES_HWM %ld\n", statusKb("VmHWM:"));
        useEveryPage(window.get());
        std::printf("USED_HWM %ld\n", statusKb("VmHWM:"));
    }
    std::fflush(stdout);
    return 0;
}

int series(const char* self, int runs)
{
    const QByteArray kinds[] = {"program", "program-gl", "empty", "empty-gl"};
    std::map<QByteArray, std::map<QByteArray, std::vector<double>>> figures;
    for (int i = 0; i < runs; ++i)
        for (const QByteArray& kind : kinds) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("QT_QPA_PLATFORM", "xcb");
            p.setProcessEnvironment(env);
            p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            const long long start = monotonicNs();
            p.start(QString::fromLocal8Bit(self), {"--child", QString::fromLatin1(kind)});
            if (!p.waitForFinished(60000) || p.exitCode() != 0) {
                std::printf("run %d of %s failed\n", i, kind.constData());
                return 1;
            }
            for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
                const QList<QByteArray> parts = line.split(' ');
                if (parts.size() != 2)
                    continue;
                if (parts[0] == "PAINTED")
                    figures[kind]["frame"].push_back((parts[1].toLongLong() - start) / 1e6);
                else if (parts[0] == "CONSTRUCTED")
                    figures[kind]["built"].push_back(parts[1].toDouble());
                else
                    figures[kind][parts[0]].push_back(parts[1].toDouble() / 1024.0); // kB to MB
            }
        }
    auto m = [&](const QByteArray& kind, const char* what) { return median(figures[kind][what]); };
    for (const QByteArray program : {"program", "program-gl"}) {
        const QByteArray empty = program == "program" ? "empty" : "empty-gl";
        const std::vector<double>& frames = figures[program]["frame"];
        std::printf("FIGURE window_startup: %s: process start to first full-screen frame (1920x1080, xcb): median "
                    "%.1f ms over %d runs (min %.1f, max %.1f; goal <= %.0f ms); %s %.1f ms, ratio %.2f "
                    "(goal <= 2); building the window %.1f ms of it\n",
                    program.constData(), m(program, "frame"), runs, *std::min_element(frames.begin(), frames.end()),
                    *std::max_element(frames.begin(), frames.end()), firstFrameGoalMs, empty.constData(),
                    m(empty, "frame"), m(program, "frame") / m(empty, "frame"), m(program, "built"));
        std::printf("FIGURE window_startup: %s: peak resident memory at the first frame %.1f MB, after every page "
                    "once %.1f MB (goal <= 100 MB), after every level and the tones %.1f MB; %s %.1f MB\n",
                    program.constData(), m(program, "FRAME_HWM"), m(program, "PAGES_HWM"), m(program, "USED_HWM"),
                    empty.constData(), m(empty, "FRAME_HWM"));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && QByteArray(argv[1]) == "--child")
        return child(1, argv, argv[2]);
    if (argc > 2 && QByteArray(argv[1]) == "--series")
        return series(argv[0], std::max(1, atoi(argv[2])));

    QApplication application(argc, argv);
    // The first construction loads fonts and the platform's caches; it is
    // shown apart from the ones after it.
    QElapsedTimer timer;
    timer.start();
    {
        MainWindow window(nullptr);
    }
    const double coldMs = timer.nsecsElapsed() / 1e6;
    std::vector<double> warm;
    for (int i = 0; i < 9; ++i) {
        timer.restart();
        MainWindow window(nullptr);
        warm.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double m = median(warm);
    std::printf("FIGURE window_startup: building MainWindow with its three plots: median %.1f ms over %d "
                "(first one %.1f ms) (goal <= %.0f ms, %.2f of it)\n",
                m, int(warm.size()), coldMs, constructionGoalMs, m / constructionGoalMs);
    std::fflush(stdout);

#ifdef ACOUSTICS_XSERVER_SCRIPT
    QProcess x;
    x.setProcessChannelMode(QProcess::ForwardedChannels);
    x.start("bash", {ACOUSTICS_XSERVER_SCRIPT, QString::fromLocal8Bit(argv[0]), "--series", "7"});
    if (!x.waitForFinished(600000) || x.exitCode() != 0) {
        std::printf("the runs on a private X server failed\n");
        return 1;
    }
#else
    std::printf("FIGURE window_startup: first frame not measured (no X server script)\n");
#endif
    return 0;
}
