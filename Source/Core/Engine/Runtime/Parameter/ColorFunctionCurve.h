#pragma once
// A colour over time: the colour key curve times four channel multipliers,
// then times a brightness on red, green and blue. Multipliers fixed at 1 (or
// never loaded) are skipped through the activity bits.
#include <cstdint>

#include "Core/Engine/Interface/Parameter/IParameter.h"
#include "Core/Engine/Runtime/Parameter/RgbaFunctionCurve.h"
#include "Core/Engine/Runtime/Parameter/ValueParameter.h"

namespace MIRNCore {
namespace Runtime {
namespace Parameter {

class ColorFunctionCurve final : public Interface::Parameter::IColorFunctionCurve {
public:
    enum ActiveFlag : uint8_t { ActiveBrightness = 1, ActiveRed = 2, ActiveGreen = 4, ActiveBlue = 8, ActiveAlpha = 16 };

    static bool CalculateNeedMemorySize(const unsigned char* data, uint32_t size);
    bool LoadBinary(unsigned char* data, uint32_t size, IObjectListenner* listener);

    bool IsFixedValueOne() const override { return (m_FixedFlags & 2) != 0; }
    bool IsFixedValue() const override { return (m_FixedFlags & 4) != 0; }
    void GetValue(const TimeParameter& time, const float* randoms, const RandomGenerator& generator,
                  float* out) const override;
    // Red, green, blue, alpha, brightness: all five, active or not.
    void InitRandom(const RandomGenerator& generator, float* randoms) const override;
    bool IsFixedValueZero() const override { return (m_FixedFlags & 1) != 0; }

    uint32_t GetActiveFlags() const { return m_ActiveFlags; }
    const RgbaFunctionCurve& GetCurve() const { return m_Curve; }

private:
    RgbaFunctionCurve m_Curve;
    ValueParameter m_Brightness;
    ValueParameter m_Red;
    ValueParameter m_Green;
    ValueParameter m_Blue;
    ValueParameter m_Alpha;
    uint8_t m_FixedFlags = 0;
    uint8_t m_ActiveFlags = 0;
};

}  // namespace Parameter
}  // namespace Runtime
}  // namespace MIRNCore
