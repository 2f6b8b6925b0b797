#pragma once
// Key search and end-repeat arithmetic shared by the scalar, colour and
// animation curves. Keys come from downloaded files and need not be sorted,
// so a found segment is kept inside the array and the repeat counts never
// divide by zero.
#include <cmath>
#include <cstdint>
#include <limits>

#include "Core/Engine/Math/FloatToInteger.h"

namespace MIRNCore {
namespace Runtime {
namespace Parameter {

// The last key whose time is below t (times compared with ceil(t) as
// integers), as the start of a segment: at most count - 2. count >= 2.
template <typename TimeOf>
uint32_t FindSegment(uint32_t count, float t, TimeOf timeOf) {
    const int32_t c = FloatToInteger<int32_t>(std::ceil(t));
    int32_t lo = 0, hi = int32_t(count) - 1;
    while (lo <= hi) {
        const int32_t mid = (lo + hi) >> 1;
        if (timeOf(uint32_t(mid)) < c)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    // Unsorted keys can end the search on the last key; its segment would
    // read one key past the array.
    const int32_t k = lo - 1 > 0 ? lo - 1 : 0;
    return uint32_t(k) < count - 2 ? uint32_t(k) : count - 2;
}

// (int)a / (int)span, both truncated first; 0 where the quotient does not exist.
inline int32_t RepeatCount(float a, float span) {
    const int32_t n = FloatToInteger<int32_t>(a);
    const int32_t d = FloatToInteger<int32_t>(span);
    if (d == 0 || (d == -1 && n == std::numeric_limits<int32_t>::min())) return 0;
    return n / d;
}

// n + 1 as a float, without overflowing n.
inline float RepeatSpans(int32_t n) { return float(int64_t(n) + 1); }

}  // namespace Parameter
}  // namespace Runtime
}  // namespace MIRNCore
