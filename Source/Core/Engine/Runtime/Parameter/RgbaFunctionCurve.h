#pragma once
// The colour key curve: four channels, linear between keys at whole frames,
// Const or Repeat beyond the ends; white without keys.
#include <cstddef>
#include <cstdint>

#include "Core/Engine/Interface/Parameter/IParameter.h"
#include "Core/Engine/Object.h"
#include "Core/Engine/TimeParameter.h"

namespace MIRNCore {
namespace Runtime {
namespace Parameter {

// The same in the file and in memory: the key payload is copied whole.
struct BIN_RgbaFunctionCurveKey {
    int32_t m_Time;  // whole frames
    float m_Red;
    float m_Green;
    float m_Blue;
    float m_Alpha;
};
static_assert(sizeof(BIN_RgbaFunctionCurveKey) == 20, "colour keys are 20 bytes in the file");
static_assert(offsetof(BIN_RgbaFunctionCurveKey, m_Red) == 4 && offsetof(BIN_RgbaFunctionCurveKey, m_Alpha) == 16,
              "colour key layout");

class RgbaFunctionCurve final : public Interface::Parameter::IRgbaFunctionCurve {
public:
    RgbaFunctionCurve()
        : m_UseLoopTime(0), m_GetValueType(0), m_IsPrevRepeat(0), m_IsPostRepeat(0), m_IsManyKeys(0) {}

    static bool CalculateNeedMemorySize(const unsigned char* data, uint32_t size);
    bool LoadBinary(unsigned char* data, uint32_t size, IObjectListenner* listener);
    bool CheckFixedValue() const { return m_KeyCount <= 1; }
    // No key, or one key whose four channels are exactly 1.
    bool CheckFixedValueOne() const;

    void GetValue(const TimeParameter& time, float* out) const override;

    uint32_t GetKeyCount() const { return m_KeyCount; }

private:
    void GetValue_Key0(float t, float* out) const;
    void GetValue_Key1(float t, float* out) const;
    void GetValue_KeyMany(float t, float* out) const;
    void GetValuePrev_Const(float t, float first, float last, float* out) const;
    void GetValuePrev_Repeat(float t, float first, float last, float* out) const;
    void GetValuePost_Const(float t, float first, float last, float* out) const;
    void GetValuePost_Repeat(float t, float first, float last, float* out) const;
    void GetValueBetween(float t, float* out) const;
    uint32_t GetKeyNo_Two(float t) const;
    uint32_t GetKeyNo_Many(float t) const;

    using GetValueProc = void (RgbaFunctionCurve::*)(float, float*) const;
    using EndProc = void (RgbaFunctionCurve::*)(float, float, float, float*) const;
    using KeyNoProc = uint32_t (RgbaFunctionCurve::*)(float) const;
    static const GetValueProc m_pGetValueProc[3];
    static const EndProc m_pGetValuePrevProc[2];
    static const EndProc m_pGetValuePostProc[2];
    static const KeyNoProc m_pGetKeyNoProc[2];

    const BIN_RgbaFunctionCurveKey* m_pKeys = nullptr;
    uint16_t m_KeyCount = 0;
    uint8_t m_UseLoopTime : 1;
    uint8_t m_GetValueType : 2;
    uint8_t m_IsPrevRepeat : 1;
    uint8_t m_IsPostRepeat : 1;
    uint8_t m_IsManyKeys : 1;
};

}  // namespace Parameter
}  // namespace Runtime
}  // namespace MIRNCore
