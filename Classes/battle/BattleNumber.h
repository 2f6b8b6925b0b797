#pragma once
#include <climits>
#include <cmath>

#include "common/CommonUtils.h"

// The arithmetic shared by the unit's totals and formulas.
namespace battlenum {

// Toward zero to a 32-bit integer. Values past the 32-bit range (a defence
// of 0 gives infinity) saturate at the limits and NaN gives 0: a plain cast
// of those is undefined.
inline int truncate(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return INT_MAX;
    if (v <= -2147483648.0) return INT_MIN;
    return static_cast<int>(v);
}

// a + b, held to the 32-bit range (sums over a long battle).
inline int sum(int a, int b) { return truncate(static_cast<double>(a) + b); }

// a itself when b is exactly 100, else a / 100 * b (in float).
inline float percent(float a, float b) { return CommonUtils::calcPercent(a, b); }

}  // namespace battlenum
