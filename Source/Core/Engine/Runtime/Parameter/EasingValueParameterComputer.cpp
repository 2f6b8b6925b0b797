/*
 * Computes eased values from a position a, a start b and a change c, so that most curves run from
 * b at a = 0 to b + c at a = 1. The functions share one signature and are reached through the
 * table at the end, indexed by the curve type. The InOut forms join two half-height curves at a =
 * 0.5, where both halves give b + c / 2.
 */
#include "Core/Engine/Runtime/Parameter/EasingValueParameterComputer.h"

#include <cmath>

#include "Core/Engine/Math/Math.h"

namespace MIRNCore {
namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;

float Pow2(float x) { return x * x; }
float Pow3(float x) { return x * x * x; }
float Pow4(float x) { return x * x * x * x; }
float Pow5(float x) { return x * x * x * x * x; }

template <float (*P)(float)>
float PowerIn(float a, float b, float c) {
    return b + c * P(a);
}
// The In curve mirrored in time and value. With b = 10, c = 4 and Pow2, a = 0.5 gives 11 from
// PowerIn and 13 here.
template <float (*P)(float)>
float PowerOut(float a, float b, float c) {
    return b + c * (1.0f - P(1.0f - a));
}
template <float (*P)(float)>
float PowerInOut(float a, float b, float c) {
    const float h = c * 0.5f;
    if (a <= 0.5f) return b + h * P(2.0f * a);
    // e falls from 1 to 0 over the second half. With b = 10, c = 4 and Pow2, a = 0.75 gives e =
    // 0.5 and 10 + 2 + 2 * 0.75 = 13.5.
    const float e = 1.0f - 2.0f * (a - 0.5f);
    return b + h + h * (1.0f - P(e));
}

float EaseLinear(float a, float b, float c) { return b + c * a; }

float EaseSinusoidalIn(float a, float b, float c) { return b + c - c * std::cos(a * kHalfPi); }
float EaseSinusoidalOut(float a, float b, float c) { return b + c * std::sin(a * kHalfPi); }
float EaseSinusoidalInOut(float a, float b, float c) {
    const float h = c * 0.5f;
    if (a <= 0.5f) return b + h - h * std::cos(a * kPi);
    return b + h + h * std::sin((a - 0.5f) * kPi);
}

// The exponential forms miss their ends slightly: at a = 0 this one is already c / 1024 above b,
// and Out stops c / 1024 short at a = 1.
float EaseExponentialIn(float a, float b, float c) { return b + c * std::pow(2.0f, 10.0f * a - 10.0f); }
float EaseExponentialOut(float a, float b, float c) { return b + c * (1.0f - std::pow(2.0f, -10.0f * a)); }
float EaseExponentialInOut(float a, float b, float c) {
    const float h = c * 0.5f;
    if (a <= 0.5f) return b + h * std::pow(2.0f, 20.0f * a - 10.0f);
    return b + h + h * (1.0f - std::pow(2.0f, -20.0f * (a - 0.5f)));
}

// The value under the root is non-negative only for a in -1..1 here, and for 0..2 in the Out form.
float EaseCircularIn(float a, float b, float c) { return b + c * (1.0f - ApproxSqrt(1.0f - a * a)); }
float EaseCircularOut(float a, float b, float c) { return b + c * ApproxSqrt(1.0f - (a - 1.0f) * (a - 1.0f)); }
float EaseCircularInOut(float a, float b, float c) {
    const float h = c * 0.5f;
    if (a <= 0.5f) return b + h * (1.0f - ApproxSqrt(1.0f - (2.0f * a) * (2.0f * a)));
    const float e = 2.0f * (a - 0.5f) - 1.0f;
    return b + h + h * ApproxSqrt(1.0f - e * e);
}

// One full sine period around the midpoint.
float EaseSin(float a, float b, float c) {
    // Starts and ends at the midpoint: b = 10 and c = 4 give 12 at a = 0, 14 at 0.25 and 10 at
    // 0.75.
    const float h = c * 0.5f;
    return b + h + h * std::sin(kTwoPi * a);
}

}  // namespace

// Entries must stand in the order of eEasingCurveType. A type added there without a function here
// would leave a null pointer at the end of the table.
const EasingValueParameterComputer::Formula EasingValueParameterComputer::GetValueTable[EasingCurveTypeCount] = {
    EaseLinear,
    PowerIn<Pow2>,
    PowerOut<Pow2>,
    PowerInOut<Pow2>,
    PowerIn<Pow3>,
    PowerOut<Pow3>,
    PowerInOut<Pow3>,
    PowerIn<Pow4>,
    PowerOut<Pow4>,
    PowerInOut<Pow4>,
    PowerIn<Pow5>,
    PowerOut<Pow5>,
    PowerInOut<Pow5>,
    EaseSinusoidalIn,
    EaseSinusoidalOut,
    EaseSinusoidalInOut,
    EaseExponentialIn,
    EaseExponentialOut,
    EaseExponentialInOut,
    EaseCircularIn,
    EaseCircularOut,
    EaseCircularInOut,
    EaseSin,
};

}  // namespace MIRNCore
