// Tests of the equal-loudness contour tables and their sampling.
#include <QtTest>

#include <cmath>
#include <limits>

#include "contours.h"
#include "cubic_spline.h"

namespace {

// The contour table written out again in its printed layout (one line per node
// frequency; columns f, then 0, 20, ..., 120 phon), transposed with respect to
// the row-wise tables of contours.cpp, so that an edit or transposition error
// there shows up.
const double printedTable[27][8] = {
    {30, 70, 76, 82, 87, 92, 104, 129},     {40, 62, 71, 78, 84, 90, 103, 128},
    {50, 56, 67, 74, 81, 89, 102, 127},     {60, 52, 63, 71, 78, 88, 101.5, 126},
    {70, 48.5, 60, 69, 76, 87, 101, 125.5}, {100, 40, 54, 64, 72.5, 85, 100.5, 125},
    {150, 31, 47, 58, 68, 83, 101, 125},    {200, 25, 42, 54, 65, 81, 102, 125},
    {300, 17, 35, 49, 62, 79, 103, 125},    {400, 12, 30, 46, 61, 78, 103.5, 125},
    {500, 8, 27, 44, 60, 78, 103, 124},     {600, 5, 25, 43, 59.5, 78.2, 102.5, 123},
    {700, 3, 23, 42, 59, 78.5, 102, 122},   {800, 1.5, 22, 41, 59.5, 79, 101, 121},
    {1000, 0, 20, 40, 60, 80, 100, 120},    {1400, -1, 18, 41, 61, 82, 98.5, 118},
    {2000, -4, 15, 39, 59, 81, 97, 115},    {3000, -7, 13, 36, 56, 77, 94, 112},
    {4000, -6, 15, 36, 58, 78, 95, 112.5},  {5000, -2, 18, 40, 64, 83, 98, 115},
    {6000, 5, 23, 47, 68, 87, 102, 118},    {7000, 9, 28, 50, 70, 89, 104, 120},
    {8000, 10, 30, 52, 72, 90, 106, 122},   {9000, 10, 31, 53, 74, 91, 107, 123},
    {10000, 11, 32, 54, 75, 92, 108, 124},  {12000, 14, 35, 57, 77, 95, 111, 125},
    {14000, 20, 40, 61, 81, 100, 115, 127},
};

// Rounds to four decimal places so that sampled values compare exactly with the four-decimal
// references below; for example 43.87236 becomes 438723.6, then 438724, then 43.8724.
double round4(double v)
{
    return std::round(v * 1e4) / 1e4;
}

} // namespace

// QTest runs each private slot as one test function, in declaration order; a slot ending in _data
// supplies the rows for the slot of the same name.
class TestContours : public QObject
{
    Q_OBJECT

private slots:
    void constants()
    {
        QCOMPARE(contourNodeCount, 27);
        QCOMPARE(contourCount, 7);
        QCOMPARE(contourFirstFrequency, 30);
        QCOMPARE(contourLastFrequency, 14000);
        // 13971 is 14000 − 30 + 1, which is one sample per whole hertz from the first node
        // frequency to the last, both included.
        QCOMPARE(contourSampleCount, 13971);
    }

    void tablesAsTabulated()
    {
        // Row i of printedTable holds node i: column 0 is its frequency and column k + 1 is
        // contour k's level, so contour k is the 20·k phon curve.
        for (int i = 0; i < contourNodeCount; ++i) {
            // Exact equality is intended, because both tables are written as the same decimal
            // literals, so any edit shows up as a mismatch.
            QVERIFY2(contourFrequencies[i] == printedTable[i][0], qPrintable(QString::number(i)));
            for (int k = 0; k < contourCount; ++k)
                QVERIFY2(contourLevels[k][i] == printedTable[i][k + 1],
                         qPrintable(QStringLiteral("k=%1 i=%2").arg(k).arg(i)));
        }
        QVERIFY(contourFrequencies[0] == 30.0);
        QVERIFY(contourFrequencies[contourNodeCount - 1] == 14000.0);
        // The node frequencies must rise strictly, so each node falls on its own whole-hertz key.
        for (int i = 1; i < contourNodeCount; ++i)
            QVERIFY(contourFrequencies[i] > contourFrequencies[i - 1]);
        // The values that are neither whole nor halves.
        QVERIFY(contourLevels[4][11] == 78.2);
        QVERIFY(contourLevels[4][12] == 78.5);
    }

    void sampledKeys()
    {
        // Key j of every contour must be exactly 30 + j Hz; the later tests rely on this when they
        // index samples by frequency − 30.
        for (int k = 0; k < contourCount; ++k) {
            const SampledContour c = sampleContour(k);
            QCOMPARE(c.keys.size(), 13971);
            QCOMPARE(c.values.size(), 13971);
            QVERIFY(c.keys.first() == 30.0);
            QVERIFY(c.keys.last() == 14000.0);
            for (int j = 0; j < c.keys.size(); ++j) {
                if (c.keys[j] != double(30 + j))
                    QFAIL(qPrintable(QStringLiteral("k=%1 j=%2").arg(k).arg(j)));
            }
        }
    }

    void levelAt1000HzIsPhon()
    {
        for (int k = 0; k < contourCount; ++k) {
            const SampledContour c = sampleContour(k);
            // Index 970 is the 1000 Hz key; the 1000 Hz row reads 0, 20, …, 120, so contour k must
            // give exactly 20·k there.
            QVERIFY(c.keys[1000 - 30] == 1000.0);
            QVERIFY2(c.values[1000 - 30] == 20.0 * k, qPrintable(QString::number(c.values[1000 - 30], 'g', 17)));
        }
    }

    void tableEntriesAtNodes()
    {
        for (int k = 0; k < contourCount; ++k) {
            const SampledContour c = sampleContour(k);
            for (int i = 0; i < contourNodeCount; ++i) {
                // This maps a node frequency to its sample index, for example 1000 Hz to 970; it
                // is valid only because every node frequency is a whole number of hertz.
                const int j = int(contourFrequencies[i]) - 30;
                const QString where =
                    QStringLiteral("k=%1 f=%2 got %3").arg(k).arg(contourFrequencies[i]).arg(c.values[j], 0, 'g', 17);
                // Every node after the first must reproduce its table entry bit for bit.
                if (i == 0) // evaluated with the first interval's cubic
                    QVERIFY2(std::fabs(c.values[j] - contourLevels[k][0]) < 1e-9, qPrintable(where));
                else
                    QVERIFY2(c.values[j] == contourLevels[k][i], qPrintable(where));
            }
        }
    }

    // The columns are the contour index, the levels at 85 Hz and 3500 Hz rounded to four decimals,
    // the lowest sampled level, and the key where that lowest level lies.
    void referenceSamples_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<double>("at85");
        QTest::addColumn<double>("at3500");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<int>("lowestAt");

        // The 0 phon minimum, −7.0731 at 3191 Hz, lies below the smallest table entry (−7 at 3000
        // Hz), because the spline dips between nodes.
        QTest::newRow("0 phon") << 0 << 43.8724 << -6.8997 << -7.0731 << 3191;
        QTest::newRow("60 phon") << 3 << 74.0062 << 56.3150 << 55.9523 << 3134;
        QTest::newRow("120 phon") << 6 << 125.1494 << 111.8747 << 111.8167 << 3313;
    }

    void referenceSamples()
    {
        QFETCH(int, k);
        QFETCH(double, at85);
        QFETCH(double, at3500);
        QFETCH(double, lowest);
        QFETCH(int, lowestAt);

        const SampledContour c = sampleContour(k);
        QCOMPARE(round4(c.values[85 - 30]), at85);
        QCOMPARE(round4(c.values[3500 - 30]), at3500);

        // jmin moves only on a strictly smaller value, so on a tie the lowest frequency wins.
        int jmin = 0;
        for (int j = 1; j < c.values.size(); ++j)
            if (c.values[j] < c.values[jmin])
                jmin = j;
        QCOMPARE(round4(c.values[jmin]), lowest);
        QCOMPARE(c.keys[jmin], double(lowestAt));
    }

    void lastSecondDerivativeOfThreshold()
    {
        CubicSpline s;
        s.build(contourFrequencies, contourLevels[0], contourNodeCount);
        QCOMPARE(s.size(), 27u);
        QVERIFY(s.node(0).c == 0.0);
        const double c = s.node(26).c;
        // The first node's c is exactly 0, while the last node's c is about 8.92242e-7, so the two
        // ends follow different end conditions.
        QVERIFY2(std::fabs(c - 8.92242e-7) < 5e-12, qPrintable(QString::number(c, 'g', 17)));
    }

    void valuesWithinRange()
    {
        for (int k = 0; k < contourCount; ++k) {
            const SampledContour c = sampleContour(k);
            for (int j = 0; j < c.values.size(); ++j) {
                const double v = c.values[j];
                // 129 is the largest table entry (120 phon at 30 Hz), and −7.1 leaves room for the
                // 0 phon dip to −7.0731. The negated test also fails on NaN, because every
                // comparison with NaN is false.
                if (!(v >= -7.1 && v <= 129.0))
                    QFAIL(qPrintable(QStringLiteral("k=%1 f=%2 v=%3").arg(k).arg(c.keys[j]).arg(v)));
            }
        }
    }

    void samplingMatchesSpline()
    {
        // The sampling is exactly a spline through the row, evaluated at each key,
        // and it is repeatable (contours 0..4 are the same on both plots).
        for (int k = 0; k < contourCount; ++k) {
            CubicSpline s;
            s.build(contourFrequencies, contourLevels[k], contourNodeCount);
            const SampledContour a = sampleContour(k);
            const SampledContour b = sampleContour(k);
            // Two calls must give equal vectors, so sampling carries no state from one call to the
            // next.
            QVERIFY(a.keys == b.keys);
            QVERIFY(a.values == b.values);
            for (int j = 0; j < a.values.size(); ++j)
                if (a.values[j] != s.value(a.keys[j]))
                    QFAIL(qPrintable(QStringLiteral("k=%1 j=%2").arg(k).arg(j)));
        }
    }

    void outOfRangeContourIsEmpty()
    {
        // Indices outside 0..6, including the int extremes, must give empty keys and values.
        for (int k : {-1, 7, 100, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
            const SampledContour c = sampleContour(k);
            QVERIFY(c.keys.isEmpty());
            QVERIFY(c.values.isEmpty());
        }
    }
};

// QTEST_APPLESS_MAIN creates no application object, so these tests run without a GUI or an event
// loop.
QTEST_APPLESS_MAIN(TestContours)
#include "tst_contours.moc"
