// Tests of CubicSpline.
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "cubic_spline.h"

static_assert(!std::is_copy_constructible<CubicSpline>::value, "never copied");
static_assert(!std::is_copy_assignable<CubicSpline>::value, "never assigned");
static_assert(std::is_standard_layout<SplineNode>::value && sizeof(SplineNode) == 5 * sizeof(double), "five doubles");

namespace {

bool near(double a, double b, double tol = 1e-12)
{
    return std::fabs(a - b) <= tol;
}

// A worked example by hand: (0, 0), (1, 1), (2, 0).
const double exX[] = {0.0, 1.0, 2.0};
const double exY[] = {0.0, 1.0, 0.0};

void checkEmpty(const CubicSpline& s)
{
    QVERIFY(s.isEmpty());
    QCOMPARE(s.size(), 0u);
    for (double x : {-1e300, -1.0, 0.0, 0.5, 1.0, 2.0, 1e300, std::numeric_limits<double>::infinity()})
        QVERIFY(std::isnan(s.value(x)));
}

bool sameNodes(const CubicSpline& a, const CubicSpline& b)
{
    if (a.size() != b.size())
        return false;
    for (unsigned i = 0; i < a.size(); ++i) {
        const SplineNode& p = a.node(i);
        const SplineNode& q = b.node(i);
        // Node 0 has no cubic of its own; compare only the fields that exist.
        if (p.a != q.a || p.c != q.c || p.x != q.x)
            return false;
        if (i > 0 && (p.b != q.b || p.d != q.d))
            return false;
    }
    return true;
}

} // namespace

class TestSpline : public QObject
{
    Q_OBJECT

private slots:
    void workedExampleNodes()
    {
        CubicSpline s;
        s.build(exX, exY, 3);
        QCOMPARE(s.size(), 3u);
        QVERIFY(!s.isEmpty());

        QCOMPARE(s.node(0).x, 0.0);
        QCOMPARE(s.node(0).a, 0.0);
        QVERIFY(s.node(0).c == 0.0);
        QCOMPARE(s.node(1).x, 1.0);
        QCOMPARE(s.node(1).a, 1.0);
        QCOMPARE(s.node(2).x, 2.0);
        QVERIFY(s.node(2).a == 0.0);

        // End condition of step 6: c_2 is not 0.
        QVERIFY2(near(s.node(2).c, -2.4), qPrintable(QString::number(s.node(2).c, 'g', 17)));
        QVERIFY2(near(s.node(1).c, -2.4), qPrintable(QString::number(s.node(1).c, 'g', 17)));
        QVERIFY(near(s.node(1).b, 0.2));
        QVERIFY(near(s.node(1).d, -2.4));
        QVERIFY(near(s.node(2).b, -2.2));
        QVERIFY(near(s.node(2).d, 0.0));
    }

    void workedExampleValues()
    {
        CubicSpline s;
        s.build(exX, exY, 3);
        QVERIFY(near(s.value(0.5), 0.65));
        QVERIFY(near(s.value(1.5), 0.8));
        QVERIFY(near(s.value(3.0), -3.4)); // last cubic continued
        // Exact at the inner and last node, up to rounding at the first.
        QVERIFY(s.value(1.0) == 1.0);
        QVERIFY(s.value(2.0) == 0.0);
        QVERIFY(near(s.value(0.0), 0.0));
        // Below the first node the first cubic is continued, not clamped:
        // s_1(-1) = 1 + (0.2 + (-1.2 + 0.8)*(-2))*(-2) = -1.
        QVERIFY(near(s.value(-1.0), -1.0));
        // A natural spline would give 0.6875 at 0.5 and 1.5.
        QVERIFY(!near(s.value(0.5), 0.6875, 1e-3));
    }

    void exactAtNodesLarger()
    {
        // An uneven grid: every inner and the last node reproduce y exactly.
        const double x[] = {-3.0, -1.0, 0.5, 2.0, 2.25, 7.0, 11.0};
        const double y[] = {4.0, -2.0, 1.5, 8.0, 7.75, -1.0, 3.0};
        CubicSpline s;
        s.build(x, y, 7);
        QCOMPARE(s.size(), 7u);
        QVERIFY(s.node(0).c == 0.0);
        QVERIFY(s.node(6).c != 0.0);
        for (unsigned i = 1; i < 7; ++i)
            QVERIFY2(s.value(x[i]) == y[i], qPrintable(QString::number(i)));
        QVERIFY(near(s.value(x[0]), y[0], 1e-12));
        // Continuity of value, slope and second derivative at inner nodes:
        // the neighbouring cubics agree there.
        for (unsigned i = 1; i + 1 < 7; ++i) {
            const SplineNode& L = s.node(i);     // cubic of [x_{i-1}, x_i], at its own x
            const SplineNode& R = s.node(i + 1); // cubic of [x_i, x_{i+1}]
            const double t = x[i] - R.x;
            const double vR = R.a + (R.b + (R.c / 2 + R.d * t / 6) * t) * t;
            const double sR = R.b + (R.c + R.d * t / 2) * t;
            const double cR = R.c + R.d * t;
            QVERIFY(near(vR, L.a, 1e-9));
            QVERIFY(near(sR, L.b, 1e-9));
            QVERIFY(near(cR, L.c, 1e-9));
        }
        // Beyond the last node: the last cubic, not clamped.
        const SplineNode& last = s.node(6);
        const double t = 13.0 - last.x;
        QVERIFY(near(s.value(13.0), last.a + (last.b + (last.c / 2 + last.d * t / 6) * t) * t, 1e-12));
    }

    void emptyGivesNaN()
    {
        CubicSpline s;
        checkEmpty(s);
    }

    void clearedGivesNaN()
    {
        CubicSpline s;
        s.build(exX, exY, 3);
        QVERIFY(!std::isnan(s.value(0.5)));
        s.clear();
        checkEmpty(s);
        s.clear(); // clearing an empty spline is harmless
        checkEmpty(s);
        s.build(exX, exY, 3); // and it can be built again
        QVERIFY(near(s.value(0.5), 0.65));
    }

    void rebuildReplaces()
    {
        const double x2[] = {10.0, 12.0, 15.0, 19.0, 20.0};
        const double y2[] = {3.0, -1.0, 4.0, 1.0, 5.0};

        CubicSpline s;
        s.build(exX, exY, 3);
        s.build(x2, y2, 5);

        CubicSpline fresh;
        fresh.build(x2, y2, 5);

        QVERIFY(sameNodes(s, fresh));
        for (double x = 5.0; x <= 25.0; x += 0.125)
            QVERIFY(s.value(x) == fresh.value(x));

        // And back to fewer points: nothing of the five-node spline survives.
        s.build(exX, exY, 3);
        CubicSpline fresh3;
        fresh3.build(exX, exY, 3);
        QVERIFY(sameNodes(s, fresh3));
        for (double x = -2.0; x <= 4.0; x += 0.0625)
            QVERIFY(s.value(x) == fresh3.value(x));
    }

    void badInputsLeaveEmpty_data()
    {
        QTest::addColumn<QVector<double>>("x");
        QTest::addColumn<QVector<double>>("y");
        QTest::addColumn<bool>("nullX");
        QTest::addColumn<bool>("nullY");

        QTest::newRow("n=0") << QVector<double>{} << QVector<double>{} << false << false;
        QTest::newRow("n=1") << QVector<double>{1.0} << QVector<double>{2.0} << false << false;
        QTest::newRow("n=2") << QVector<double>{1.0, 2.0} << QVector<double>{2.0, 3.0} << false << false;
        QTest::newRow("null x") << QVector<double>{0, 1, 2} << QVector<double>{0, 1, 0} << true << false;
        QTest::newRow("null y") << QVector<double>{0, 1, 2} << QVector<double>{0, 1, 0} << false << true;
        QTest::newRow("null both") << QVector<double>{0, 1, 2} << QVector<double>{0, 1, 0} << true << true;
        QTest::newRow("equal x first") << QVector<double>{1, 1, 2} << QVector<double>{0, 1, 0} << false << false;
        QTest::newRow("equal x last") << QVector<double>{0, 1, 2, 2} << QVector<double>{0, 1, 0, 3} << false << false;
        QTest::newRow("all equal") << QVector<double>{5, 5, 5} << QVector<double>{0, 1, 0} << false << false;
        QTest::newRow("decreasing") << QVector<double>{2, 1, 0} << QVector<double>{0, 1, 0} << false << false;
        QTest::newRow("dip") << QVector<double>{0, 2, 1, 3} << QVector<double>{0, 1, 0, 1} << false << false;
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("nan x") << QVector<double>{0, nan, 2} << QVector<double>{0, 1, 0} << false << false;
    }

    void badInputsLeaveEmpty()
    {
        QFETCH(QVector<double>, x);
        QFETCH(QVector<double>, y);
        QFETCH(bool, nullX);
        QFETCH(bool, nullY);
        const unsigned n = unsigned(x.size());

        // Exactly sized heap copies, so that the sanitizer sees any overrun.
        std::unique_ptr<double[]> hx(new double[n]), hy(new double[n]);
        std::copy(x.cbegin(), x.cend(), hx.get());
        std::copy(y.cbegin(), y.cend(), hy.get());
        const double* px = nullX ? nullptr : hx.get();
        const double* py = nullY ? nullptr : hy.get();

        CubicSpline s;
        s.build(px, py, n);
        checkEmpty(s);

        // A bad build on a built spline also leaves it empty.
        CubicSpline t;
        t.build(exX, exY, 3);
        t.build(px, py, n);
        checkEmpty(t);
    }

    void nullWithLargeCount()
    {
        CubicSpline s;
        s.build(nullptr, nullptr, 1000000u);
        checkEmpty(s);
    }

    void nanArgumentDoesNotCrash()
    {
        CubicSpline s;
        s.build(exX, exY, 3);
        QVERIFY(std::isnan(s.value(std::numeric_limits<double>::quiet_NaN())));
    }
};

QTEST_APPLESS_MAIN(TestSpline)
#include "tst_spline.moc"
