#pragma once
#include <climits>
#include <cmath>

// Rounding to the nearest integer with ties to even; every real-to-integer step of the print layouts.
// A value beyond the int range (a damaged size in a settings file) ends at the range's edge, and
// NaN at 0, instead of being undefined.
inline int nearest(double x) {
    if (std::isnan(x))
        return 0;
    const double r = std::nearbyint(x);
    if (r >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (r <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(r);
}
