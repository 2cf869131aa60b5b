// Benchmark: one frequency pick on the contour plot, from the mouse event to
// the repainted widget, against one full replot of the same plot, with the
// window at 1920 x 1080. Goals: a drag pick within 1 ms, a whole press
// event within 1.5 ms, both within a quarter of a full replot. This is a measurement only; it never fails on time.
#include "mainwindow.h"
#include "median.h"
#include "windowtest.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>
#include <qcustomplot.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double elapsedMs(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

class BenchWindowPick : public QObject
{
    Q_OBJECT

private slots:
    void pickAgainstFullReplot()
    {
        MainWindow window;
        QVERIFY(showOnScreen(&window));
        QVERIFY(clickVisible(&window, "pushButton_2"));
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        auto* plot = window.findChild<QCustomPlot*>(QStringLiteral("widget"));
        QVERIFY(plot && plot->isVisible());

        // To be sure every measured pick did repaint.
        PaintCounter paints(plot);
        const int runs = 200;
        const int left = plot->axisRect()->left();
        const int width = plot->axisRect()->width();
        const int row = plot->axisRect()->center().y();
        auto columnOf = [&](int i) { return left + (i * 37) % width; };

        // A drag: the button is held and every movement picks.
        QTest::mousePress(plot, Qt::LeftButton, Qt::NoModifier, QPoint(left, row));
        for (int i = 0; i < 20; ++i) { // warm-up
            QMouseEvent move(QEvent::MouseMove, QPointF(columnOf(i), row), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(plot, &move);
        }
        std::vector<double> dragMs;
        paints.count = 0;
        QElapsedTimer timer;
        for (int i = 0; i < runs; ++i) {
            QMouseEvent move(QEvent::MouseMove, QPointF(columnOf(i), row), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            timer.start();
            QApplication::sendEvent(plot, &move);
            dragMs.push_back(elapsedMs(timer));
        }
        const int dragPaints = paints.count;
        QTest::mouseRelease(plot, Qt::LeftButton, Qt::NoModifier, QPoint(columnOf(runs - 1), row));

        // Single presses. Connected after the window's own slot, this runs once
        // the pick has repainted; QCustomPlot's own press handling follows it.
        std::vector<double> pressMs;
        std::vector<double> pressEventMs;
        QMetaObject::Connection repainted =
            connect(plot, &QCustomPlot::mousePress, this, [&] { pressMs.push_back(elapsedMs(timer)); });
        paints.count = 0;
        for (int i = 0; i < runs; ++i) {
            const QPoint pos(columnOf(i * 7 + 3), row);
            timer.start();
            QTest::mousePress(plot, Qt::LeftButton, Qt::NoModifier, pos);
            pressEventMs.push_back(elapsedMs(timer));
            QTest::mouseRelease(plot, Qt::LeftButton, Qt::NoModifier, pos);
        }
        disconnect(repainted);
        const int pressPaints = paints.count;

        std::vector<double> replotMs;
        for (int i = 0; i < 3; ++i) // warm-up
            plot->replot(QCustomPlot::rpRefreshHint);
        for (int i = 0; i < runs / 4; ++i) {
            timer.start();
            plot->replot(QCustomPlot::rpRefreshHint);
            replotMs.push_back(elapsedMs(timer));
        }

        const double drag = median(dragMs);
        const double press = median(pressMs);
        const double pressEvent = median(pressEventMs);
        const double replot = median(replotMs);
        std::printf("FIGURE window_pick: drag pick (move event to repainted plot, %dx%d plot): median %.3f ms, "
                    "min %.3f ms, max %.3f ms over %d picks, %d paints (goal <= 1.0 ms)\n",
                    plot->width(), plot->height(), drag, *std::min_element(dragMs.begin(), dragMs.end()),
                    *std::max_element(dragMs.begin(), dragMs.end()), runs, dragPaints);
        std::printf("FIGURE window_pick: press pick (press event to repainted plot): median %.3f ms over %d presses, "
                    "%d paints; whole press event with QCustomPlot's own handling: median %.3f ms (goal <= 1.5 ms)\n",
                    press, runs, pressPaints, pressEvent);
        std::printf("FIGURE window_pick: full replot: median %.3f ms over %d replots\n", replot, int(replotMs.size()));
        std::printf("FIGURE window_pick: drag pick / full replot = %.3f, press pick / full replot = %.3f "
                    "(goal <= 0.25)\n",
                    drag / replot, press / replot);
        std::fflush(stdout);
        QVERIFY(dragPaints >= runs);
        QVERIFY(pressPaints >= runs);
    }
};

QTEST_MAIN(BenchWindowPick)
#include "window_pick.moc"
