#pragma once
#include <cmath>

// Rounding to the nearest integer with ties to even; every real-to-integer step of the print layouts.
inline int nearest(double x) {
    return static_cast<int>(std::nearbyint(x));
}
