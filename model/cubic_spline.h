// Cubic spline in second-derivative form.
//
// The spline interpolates n points (x_i, y_i), x strictly increasing, by one
// cubic per interval. The second derivative is 0 at the first node; at the
// last node it is whatever the last step of the tridiagonal sweep gives
// (it is NOT forced to 0 as in a natural spline).
#pragma once

#include <cstdint>

// One node of the spline. Node i (1 <= i <= n-1) carries the cubic of the
// interval [x_{i-1}, x_i], written around its own abscissa:
//   s_i(t) = a + b*(t - x) + (c/2)*(t - x)^2 + (d/6)*(t - x)^3.
// Node 0 carries only a = y_0, c = 0 and x = x_0; its b and d are 0 here
// (nothing reads them).
struct SplineNode {
    double a; // function value y at the node
    double b; // first-derivative coefficient of the node's cubic
    double c; // second derivative at the node
    double d; // third-derivative coefficient of the node's cubic
    double x; // the node's abscissa
};

class CubicSpline
{
public:
    // An empty spline: value() returns a quiet NaN.
    CubicSpline() = default;
    ~CubicSpline();

    CubicSpline(const CubicSpline&) = delete;
    CubicSpline& operator=(const CubicSpline&) = delete;

    // Frees the node array, if any, and leaves the spline empty.
    void clear();

    // Replaces whatever the spline held by the spline through the points
    // (x[i], y[i]), i = 0 .. n-1. The arrays are read during the call only.
    //
    // Preconditions: n >= 3 and x strictly increasing. This
    // implementation checks them: if n < 3, x or y is null, or x is not
    // strictly increasing (equal or decreasing neighbours, or a NaN abscissa),
    // the spline is left EMPTY (any previous content is discarded and value()
    // returns NaN); nothing is read out of bounds and nothing is divided by
    // zero.
    void build(const double* x, const double* y, unsigned n);

    // The spline's value at x; quiet NaN if the spline is empty. Outside the
    // nodes the first (below x_0) or last (above x_{n-1}) cubic is continued,
    // nothing is clamped. Constant, allocates nothing.
    double value(double x) const;

    // Read-only access to the node data (for tests and diagnostics).
    // size() is 0 while the spline is empty; node(i) requires i < size().
    unsigned size() const { return nodes ? n : 0u; }
    bool isEmpty() const { return nodes == nullptr; }
    const SplineNode& node(unsigned i) const;

private:
    SplineNode* nodes = nullptr; // owned array of n nodes; null while empty
    std::uint32_t n = 0;         // number of nodes; not read while empty
};
