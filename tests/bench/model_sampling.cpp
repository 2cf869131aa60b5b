// Benchmark: sampling the twelve contours that start-up samples
// (k = 0..6 for the contour plot, then 0..4 for the listening plot). Goal: < 5 ms in all.
// This is a measurement only; it never fails on time.
#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "contours.h"
#include "median.h"

namespace {

volatile double sink = 0.0;

void sampleStartUpContours()
{
    double acc = 0.0;
    for (int k = 0; k <= 6; ++k)
        acc += sampleContour(k).values.last();
    for (int k = 0; k <= 4; ++k)
        acc += sampleContour(k).values.last();
    sink = sink + acc;
}

} // namespace

class BenchModelSampling : public QObject
{
    Q_OBJECT

private slots:
    void startUpSampling()
    {
        QBENCHMARK
        {
            sampleStartUpContours();
        }
    }

    void medianOf50Runs()
    {
        const int runs = 50;
        sampleStartUpContours(); // warm-up
        std::vector<double> ms;
        ms.reserve(runs);
        QElapsedTimer timer;
        for (int r = 0; r < runs; ++r) {
            timer.start();
            sampleStartUpContours();
            ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        std::printf("FIGURE model_sampling: 12 contours (7 + 5) x %d samples: median %.3f ms, "
                    "min %.3f ms, max %.3f ms over %d runs (goal < 5 ms)\n",
                    contourSampleCount, median(ms), *std::min_element(ms.begin(), ms.end()),
                    *std::max_element(ms.begin(), ms.end()), runs);
        std::fflush(stdout);
    }
};

QTEST_APPLESS_MAIN(BenchModelSampling)
#include "model_sampling.moc"
