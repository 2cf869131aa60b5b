#pragma once
// The middle of a series of measurements: the mean of the two middle values
// when there are evenly many, not a number when there are none.
#include <algorithm>
#include <limits>
#include <vector>

inline double median(std::vector<double> values)
{
    if (values.empty())
        return std::numeric_limits<double>::quiet_NaN();
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}
