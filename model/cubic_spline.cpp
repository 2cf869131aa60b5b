#include "cubic_spline.h"

#include <cassert>
#include <limits>
#include <memory>
#include <vector>

CubicSpline::~CubicSpline()
{
    clear();
}

void CubicSpline::clear()
{
    delete[] nodes;
    nodes = nullptr;
    n = 0;
}

const SplineNode& CubicSpline::node(unsigned i) const
{
    assert(nodes && i < n);
    return nodes[i];
}

void CubicSpline::build(const double* x, const double* y, unsigned count)
{
    // Whatever the spline held goes first.
    clear();

    // Unusable input: leave the spline empty rather than read out of bounds.
    if (count < 3 || x == nullptr || y == nullptr)
        return;
    for (unsigned i = 1; i < count; ++i) {
        if (!(x[i] > x[i - 1])) // also rejects NaN abscissas
            return;
    }

    // The array is owned by a local until it is complete, so that a failed
    // allocation of the work arrays leaves the spline empty and leaks nothing.
    std::unique_ptr<SplineNode[]> p(new SplineNode[count]);

    // Every node starts with its point and no derivatives.
    for (unsigned i = 0; i < count; ++i) {
        p[i].a = y[i];
        p[i].b = 0.0;
        p[i].c = 0.0;
        p[i].d = 0.0;
        p[i].x = x[i];
    }

    // The second derivative is 0 at the first node.
    p[0].c = 0.0;

    // Sweep coefficients of the tridiagonal system for the second derivatives.
    std::vector<double> alpha(count - 1), beta(count - 1);
    alpha[0] = beta[0] = 0.0;

    // Forward sweep. The last row's sub, diag and rhs are kept for the last
    // node below.
    double sub = 0.0, diag = 0.0, rhs = 0.0;
    for (unsigned i = 1; i <= count - 2; ++i) {
        const double hi = x[i] - x[i - 1];
        const double hi1 = x[i + 1] - x[i];
        sub = hi;
        const double sup = hi1;
        diag = 2.0 * (hi + hi1);
        rhs = 6.0 * ((y[i + 1] - y[i]) / hi1 - (y[i] - y[i - 1]) / hi);
        const double z = sub * alpha[i - 1] + diag;
        alpha[i] = -sup / z;
        beta[i] = (rhs - sub * beta[i - 1]) / z;
    }

    // The last node's second derivative comes from the last sweep row, not
    // from a natural-spline end condition.
    p[count - 1].c = (rhs - sub * beta[count - 2]) / (diag + sub * alpha[count - 2]);

    // Back substitution gives the inner nodes' second derivatives.
    for (unsigned i = count - 2; i >= 1; --i)
        p[i].c = alpha[i] * p[i + 1].c + beta[i];

    // Each interval's first- and third-derivative coefficients, at its right
    // node. (The sweep arrays are freed when they go out of scope.)
    for (unsigned i = count - 1; i >= 1; --i) {
        const double h = x[i] - x[i - 1];
        p[i].d = (p[i].c - p[i - 1].c) / h;
        p[i].b = h * (2.0 * p[i].c + p[i - 1].c) / 6.0 + (y[i] - y[i - 1]) / h;
    }

    nodes = p.release();
    n = count;
}

double CubicSpline::value(double x) const
{
    // An empty spline has no value.
    if (nodes == nullptr)
        return std::numeric_limits<double>::quiet_NaN();

    // The node whose cubic is used: the first interval's below the nodes, the
    // last one's above them, else the interval holding x (binary search).
    const SplineNode* s;
    if (x <= nodes[0].x) {
        s = &nodes[1];
    } else if (x >= nodes[n - 1].x) {
        s = &nodes[n - 1];
    } else {
        std::uint32_t i = 0, j = n - 1;
        while (i + 1 < j) {
            const std::uint32_t k = i + (j - i) / 2;
            if (x <= nodes[k].x)
                j = k;
            else
                i = k;
        }
        s = &nodes[j];
    }

    // The cubic around the node's abscissa, in Horner form.
    const double dx = x - s->x;
    return s->a + (s->b + (s->c / 2.0 + s->d * dx / 6.0) * dx) * dx;
}
