// Benchmark: the window's slow paths at 1920 x 1080, each beside references
// measured in the same run, so that runs on a noisy machine compare by ratio:
//
//   level choice     `activated` on the level list (two full replots, the label
//                    and the readouts), once every level has been chosen once;
//                    and the first choice of each level in a fresh window
//   press, release   whole mouse events on the contour plot, QCustomPlot's own
//                    handling included: a left-button release, and a press
//                    right after a level choice (presses and drags in general:
//                    window_pick)
//   tones            Start click to the first tone call, and from the end of
//                    one tone call to the start of the next (the tone call is
//                    the tests' recorder, which returns at once)
//   references       one full replot of the contour plot; a plain QPainter
//                    drawing the same seven contours at one point per pixel
//                    column into an image of the plot's size
//
// It measures only; it never fails on time.
#include "mainwindow.h"
#include "median.h"
#include "tone_recorder.h"
#include "windowtest.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QtTest>
#include <qcustomplot.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

std::unique_ptr<MainWindow> openWindow()
{
    std::unique_ptr<MainWindow> window(new MainWindow);
    if (!showOnScreen(window.get()))
        qFatal("the window was not exposed");
    return window;
}

void click(QWidget* window, const char* name)
{
    if (!clickVisible(window, name))
        qFatal("no visible %s", name);
    settle();
}

// The seven contours as a plain QPainter draws them: one point per pixel
// column, the program's pens, antialiased, into a transparent image.
double plainPainterMs(QCustomPlot* plot)
{
    std::vector<QPolygonF> lines;
    const QRect rect = plot->axisRect()->rect();
    for (int g = 0; g < plot->graphCount(); ++g) {
        QPolygonF line;
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const double f = plot->xAxis->pixelToCoord(x);
            auto it = plot->graph(g)->data()->findBegin(f, false);
            if (it == plot->graph(g)->data()->constEnd() || f < 30 || f > 14000)
                continue;
            line << QPointF(x, plot->yAxis2->coordToPixel(it->value));
        }
        lines.push_back(line);
    }
    QImage image(plot->size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> runs;
    for (int i = 0; i < 15; ++i) {
        QElapsedTimer t;
        t.start();
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipRect(rect);
        for (size_t g = 0; g < lines.size(); ++g) {
            painter.setPen(QPen(QBrush(g == 0 ? Qt::red : Qt::blue), g == 0 ? 3.0 : 2.5, Qt::SolidLine, Qt::SquareCap,
                                Qt::BevelJoin));
            painter.drawPolyline(lines[g]);
        }
        painter.end();
        runs.push_back(ms(t));
    }
    return median(runs);
}

double fullReplotMs(QCustomPlot* plot)
{
    std::vector<double> runs;
    for (int i = 0; i < 3; ++i)
        plot->replot(QCustomPlot::rpRefreshHint);
    for (int i = 0; i < 25; ++i) {
        QElapsedTimer t;
        t.start();
        plot->replot(QCustomPlot::rpRefreshHint);
        runs.push_back(ms(t));
    }
    return median(runs);
}

} // namespace

class BenchWindowPaths : public QObject
{
    Q_OBJECT

private slots:
    void contourPage()
    {
        // The first choice of each level, in a fresh window.
        std::vector<double> firstChoices;
        {
            auto window = openWindow();
            click(window.get(), "pushButton_2");
            auto* list = window->findChild<QComboBox*>(QStringLiteral("comboBox"));
            for (int index : {3, 1, 5, 0, 6, 2, 4}) {
                QElapsedTimer t;
                t.start();
                emit list->activated(index);
                firstChoices.push_back(ms(t));
            }
        }

        auto window = openWindow();
        click(window.get(), "pushButton_2");
        auto* plot = window->findChild<QCustomPlot*>(QStringLiteral("widget"));
        auto* list = window->findChild<QComboBox*>(QStringLiteral("comboBox"));
        QVERIFY(plot && list && plot->isVisible());
        for (int index = 0; index < 7; ++index) // every level once
            emit list->activated(index);
        std::vector<double> choices;
        for (int round = 0; round < 10; ++round)
            for (int index : {3, 1, 5, 0, 6, 2, 4}) {
                QElapsedTimer t;
                t.start();
                emit list->activated(index);
                choices.push_back(ms(t));
            }

        const int left = plot->axisRect()->left();
        const int width = plot->axisRect()->width();
        const int row = plot->axisRect()->center().y();
        auto columnOf = [&](int i) { return left + (i * 37) % width; };
        const int runs = 200;

        std::vector<double> press, release;
        for (int i = 0; i < runs + 10; ++i) {
            const QPoint pos(columnOf(i * 7 + 3), row);
            QElapsedTimer t;
            t.start();
            QTest::mousePress(plot, Qt::LeftButton, Qt::NoModifier, pos);
            const double p = ms(t);
            t.start();
            QTest::mouseRelease(plot, Qt::LeftButton, Qt::NoModifier, pos);
            const double r = ms(t);
            if (i >= 10) {
                press.push_back(p);
                release.push_back(r);
            }
        }
        settle();

        // A press right after a level choice.
        std::vector<double> pressAfterChoice;
        for (int i = 0; i < 28; ++i) {
            emit list->activated((i * 3) % 7);
            const QPoint pos(columnOf(i * 11 + 5), row);
            QElapsedTimer t;
            t.start();
            QTest::mousePress(plot, Qt::LeftButton, Qt::NoModifier, pos);
            pressAfterChoice.push_back(ms(t));
            QTest::mouseRelease(plot, Qt::LeftButton, Qt::NoModifier, pos);
        }
        settle();

        const double replot = fullReplotMs(plot);
        const double painter = plainPainterMs(plot);
        const double choice = median(choices);
        std::printf("FIGURE window_paths: references: full replot of the contour plot %.2f ms; plain QPainter, seven "
                    "contours at one point per column %.2f ms (plot %dx%d)\n",
                    replot, painter, plot->width(), plot->height());
        std::printf("FIGURE window_paths: level choice (every level chosen before): median %.2f ms over %d, min %.2f, "
                    "max %.2f; %.3f of a full replot (goal <= 16.7 ms)\n",
                    choice, int(choices.size()), *std::min_element(choices.begin(), choices.end()),
                    *std::max_element(choices.begin(), choices.end()), choice / replot);
        std::printf(
            "FIGURE window_paths: level choice, first of each level in a fresh window: median %.2f ms, max %.2f ms; "
            "%.3f of a full replot\n",
            median(firstChoices), *std::max_element(firstChoices.begin(), firstChoices.end()),
            median(firstChoices) / replot);
        std::printf("FIGURE window_paths: whole press event right after a level choice: median %.3f ms over %d, "
                    "max %.3f ms\n",
                    median(pressAfterChoice), int(pressAfterChoice.size()),
                    *std::max_element(pressAfterChoice.begin(), pressAfterChoice.end()));
        std::printf("FIGURE window_paths: whole press event: median %.3f ms (goal <= 1.5 ms); left release: median "
                    "%.3f ms (goal <= 0.2 ms); over %d each; %.4f, %.4f of a full replot\n",
                    median(press), median(release), runs, median(press) / replot, median(release) / replot);
        std::fflush(stdout);
    }

    void listeningPage()
    {
        auto window = openWindow();
        click(window.get(), "pushButton");
        click(window.get(), "pushButton_5");
        auto* plot = window->findChild<QCustomPlot*>(QStringLiteral("widget_2"));
        auto* start = window->findChild<QPushButton*>(QStringLiteral("pushButton_9"));
        QVERIFY(plot && start && plot->isVisible());

        QElapsedTimer clock;
        std::vector<double> callAt;
        setToneHook([&](const ToneCall&) { callAt.push_back(ms(clock)); });
        std::vector<double> firstPressStart, starts, gaps;
        for (int press = 0; press < 12; ++press) {
            callAt.clear();
            // The recorder returns as soon as the hook has run, so the time
            // from one call to the next is the window's own.
            clock.start();
            QTest::mouseClick(start, Qt::LeftButton);
            QCOMPARE(int(callAt.size()), 8);
            (press == 0 ? firstPressStart : starts).push_back(callAt[0]);
            if (press > 0)
                for (int i = 1; i < 8; ++i)
                    gaps.push_back(callAt[i] - callAt[i - 1]);
            settle();
        }
        setToneHook({});
        const double replot = [&] {
            std::vector<double> runs;
            for (int i = 0; i < 25; ++i) {
                QElapsedTimer t;
                t.start();
                plot->replot(QCustomPlot::rpRefreshHint);
                runs.push_back(ms(t));
            }
            return median(runs);
        }();
        std::printf("FIGURE window_paths: listening plot %dx%d, full replot %.2f ms\n", plot->width(), plot->height(),
                    replot);
        std::printf(
            "FIGURE window_paths: Start click to the first tone call: first press %.2f ms, later presses median "
            "%.2f ms (goal <= 5 ms with the tone layer's own start); %.3f of a full replot\n",
            firstPressStart[0], median(starts), median(starts) / replot);
        std::printf("FIGURE window_paths: from one tone call to the next, less the tone: median %.2f ms over %d "
                    "(goal <= 10 ms); %.3f of a full replot\n",
                    median(gaps), int(gaps.size()), median(gaps) / replot);
        std::fflush(stdout);
    }
};

QTEST_MAIN(BenchWindowPaths)
#include "window_paths.moc"
