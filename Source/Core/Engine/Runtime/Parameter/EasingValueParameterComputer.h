#pragma once
// The easing formulas, one function per curve type, chosen through a static
// table by the stored type.
#include <cstdint>

namespace MIRNCore {

enum eEasingCurveType : uint8_t {
    Linear,
    QuadraticIn,
    QuadraticOut,
    QuadraticInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuarticIn,
    QuarticOut,
    QuarticInOut,
    QuinticIn,
    QuinticOut,
    QuinticInOut,
    SinusoidalIn,
    SinusoidalOut,
    SinusoidalInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    CircularIn,
    CircularOut,
    CircularInOut,
    Sin,
    EasingCurveTypeCount
};

class EasingValueParameterComputer {
public:
    using Formula = float (*)(float a, float start, float delta);

    // a: the position in the easing, normally 0..1; delta = end - start. A
    // type past the table is Linear (the loader already maps it so).
    static float GetValue(float a, uint32_t type, float start, float delta) {
        return GetValueTable[type < EasingCurveTypeCount ? type : uint32_t(Linear)](a, start, delta);
    }

    static const Formula GetValueTable[EasingCurveTypeCount];
};

}  // namespace MIRNCore
