#pragma once
// Float to integer as the phone's ARM build converts: truncation toward zero,
// saturating at the ends of the type, NaN giving 0 (so negative values give 0
// for unsigned types). A plain cast is undefined for out-of-range values and
// on x86-64 yields 0x80000000, so every conversion of data values goes
// through here.
#include <cstdint>
#include <limits>
#include <type_traits>

namespace MIRNCore {

template <typename Int, typename Real>
constexpr Int FloatToInteger(Real x) {
    static_assert(std::is_integral<Int>::value && std::is_floating_point<Real>::value, "float to integer only");
    if (!(x == x)) return 0;
    // The bounds as Real: max() may round up to a power of two (2^31 for
    // int32 in float), which is already out of range, hence >=.
    constexpr Real kUpper = Real(std::numeric_limits<Int>::max()) + Real(1) > Real(std::numeric_limits<Int>::max())
                                ? Real(std::numeric_limits<Int>::max()) + Real(1)
                                : Real(std::numeric_limits<Int>::max());
    constexpr Real kLower = Real(std::numeric_limits<Int>::min());
    if (x >= kUpper) return std::numeric_limits<Int>::max();
    if (x <= kLower) return std::numeric_limits<Int>::min();
    return Int(x);
}

}  // namespace MIRNCore
