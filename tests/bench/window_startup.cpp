// Start-up speed: how long building the MainWindow with its three plots takes,
// and how long from the start of a process to the first full-screen frame
// painted on a real X server.
//
// The first frame is measured in fresh processes, each doing what the
// program's entry does (application object, window, show, full screen). The
// benchmark runs them on a private X server (scripts/xserver.sh) with the
// xcb platform; the time runs from just before the process is started to the
// moment its first full-screen paint has been handed to the X server.
//
//   window_startup             construction figures here, then the first-frame
//                              series on a private X server
//   window_startup --series N  N first-frame runs (needs a display)
//   window_startup --child     one run: prints "PAINTED <ns>" and ends
#include "mainwindow.h"
#include "median.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

const double constructionGoalMs = 150.0;
const double firstFrameGoalMs = 400.0;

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
    explicit FirstFrame(QWidget* window) : window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && watched == window_ && event->type() == QEvent::Paint &&
            window_->size() == window_->screen()->size()) {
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

int child(int argc, char** argv)
{
    QApplication application(argc, argv);
    QElapsedTimer timer;
    timer.start();
    MainWindow window(nullptr);
    const double constructionMs = timer.nsecsElapsed() / 1e6;
    FirstFrame first(&window);
    window.show();
    window.showFullScreen();
    QTimer::singleShot(20000, [] { QCoreApplication::exit(1); });
    const int result = application.exec();
    std::printf("CONSTRUCTED %.3f\n", constructionMs);
    return result;
}

int series(const char* self, int runs)
{
    std::vector<double> firstFrame;
    std::vector<double> construction;
    for (int i = 0; i < runs; ++i) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const long long start = monotonicNs();
        p.start(QString::fromLocal8Bit(self), {"--child"});
        if (!p.waitForFinished(30000) || p.exitCode() != 0) {
            std::printf("run %d did not paint its first frame\n", i);
            return 1;
        }
        long long painted = 0;
        double constructed = 0;
        for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
            if (line.startsWith("PAINTED "))
                painted = line.mid(8).toLongLong();
            else if (line.startsWith("CONSTRUCTED "))
                constructed = line.mid(12).toDouble();
        }
        if (painted == 0)
            return 1;
        firstFrame.push_back((painted - start) / 1e6);
        construction.push_back(constructed);
    }
    const double frame = median(firstFrame);
    const double built = median(construction);
    std::printf("FIGURE window_startup: process start to first full-screen frame (1920x1080, xcb): "
                "median %.1f ms over %d runs, min %.1f, max %.1f (goal <= %.0f ms, %.2f of it)\n",
                frame, runs, *std::min_element(firstFrame.begin(), firstFrame.end()),
                *std::max_element(firstFrame.begin(), firstFrame.end()), firstFrameGoalMs, frame / firstFrameGoalMs);
    std::printf("FIGURE window_startup: of which building the window in those runs: median %.1f ms (%.2f of the first frame)\n",
                built, built / frame);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--child")
        return child(1, argv);
    if (argc > 2 && QByteArray(argv[1]) == "--series")
        return series(argv[0], std::max(1, atoi(argv[2])));

    QApplication application(argc, argv);
    // The first construction loads fonts and the platform's caches; it is
    // shown apart from the ones after it.
    QElapsedTimer timer;
    timer.start();
    { MainWindow window(nullptr); }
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
    if (!x.waitForFinished(300000) || x.exitCode() != 0) {
        std::printf("the first-frame runs on a private X server failed\n");
        return 1;
    }
#else
    std::printf("FIGURE window_startup: first frame not measured (no X server script)\n");
#endif
    return 0;
}
