#pragma once
// The keyed scalar curve: Hermite, linear or step segments between keys in
// hundredths of a frame, Const/Repeat/Add beyond the ends, and (as the
// random curve of a value parameter) the scale of a random offset. Every
// choice that depends on loaded data goes through a static table.
#include <cstddef>
#include <cstdint>

#include "Core/Engine/Interface/Parameter/IParameter.h"
#include "Core/Engine/Object.h"
#include "Core/Engine/TimeParameter.h"

namespace MIRNCore {
namespace Runtime {
namespace Parameter {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "key payloads are read in place as little-endian words");

// One key of a scalar curve as the file stores it.
struct BIN_CurveKey {
    int32_t m_Interpolation;  // low 3 bits: 0 spline, 1 linear, 2 step
    float m_Time;             // frames
    float m_Value;
    float m_TangentA;
    float m_TangentB;
};
static_assert(sizeof(BIN_CurveKey) == 20, "scalar curve keys are 20 bytes in the file");
static_assert(offsetof(BIN_CurveKey, m_Time) == 4 && offsetof(BIN_CurveKey, m_TangentB) == 16, "file key layout");

// One key in memory.
struct CurveKey {
    // Of the segment that ends at this key: 0 spline, 1 linear, 2 step (file
    // values 3..7 load as spline).
    int32_t m_Interpolation : 3;
    int32_t m_Time : 29;  // hundredths of a frame
    float m_Value;
    float m_TangentA;  // Hermite weights of the segment that starts here
    float m_TangentB;
};
static_assert(sizeof(CurveKey) == 16, "a key packs interpolation and time in one word");

class FCurveValueParameter final : public Interface::Parameter::IFCurveValueParameter {
public:
    enum EndType : uint8_t { Const = 0, Repeat = 1, Add = 2 };
    // The key time range a file time saturates to (29 bits).
    static constexpr int32_t kMaxKeyTime = (1 << 28) - 1;
    static constexpr int32_t kMinKeyTime = -(1 << 28);

    FCurveValueParameter()
        : m_KeyCount(0), m_RandomKind(0), m_UseLoopTime(0), m_GetValueType(0), m_PrevType(0), m_PostType(0),
          m_ApplyRandomType(0), m_IsManyKeys(0) {}

    static bool CalculateNeedMemorySize(const unsigned char* data, uint32_t size);
    bool LoadBinary(unsigned char* data, uint32_t size, IObjectListenner* listener);
    // No key: x is 0; one key: x is its value; more: false.
    bool CheckFixedValue(float x) const;
    bool CheckFixedValue() const { return m_KeyCount <= 1; }

    float GetValue(const TimeParameter& time, float random, const RandomGenerator& generator,
                   const IFCurveValueParameter& randomCurve) const override;
    void ApplyRandom(float& value, const TimeParameter& time, float random,
                     const RandomGenerator& generator) const override;
    float InitRandom(const RandomGenerator& generator) const override;

    // The curve alone, without a random curve.
    float GetCurveValue(const TimeParameter& time) const { return (this->*m_pGetValueProc[m_GetValueType])(time); }
    uint32_t GetKeyCount() const { return m_KeyCount; }
    const CurveKey* GetKeys() const { return m_pKeys; }
    uint32_t GetPrevType() const { return m_PrevType; }
    uint32_t GetPostType() const { return m_PostType; }
    uint32_t GetRandomKind() const { return m_RandomKind; }

private:
    // "RTyp" values outside 0..7 keep this kind: no draw and no offset.
    static constexpr uint32_t kRandomKindNone = 8;

    float GetValueKey0(const TimeParameter& time) const;
    float GetValueKey1(const TimeParameter& time) const;
    float GetValueKeyMany(const TimeParameter& time) const;
    float GetValuePrev_Const(float t, float first, float last) const;
    float GetValuePrev_Repeat(float t, float first, float last) const;
    float GetValuePrev_Add(float t, float first, float last) const;
    float GetValuePost_Const(float t, float first, float last) const;
    float GetValuePost_Repeat(float t, float first, float last) const;
    float GetValuePost_Add(float t, float first, float last) const;
    float GetValueBetween(float t) const;
    uint32_t GetKeyNo_Two(float t) const;
    uint32_t GetKeyNo_Many(float t) const;
    float FunctionSpline(const CurveKey& k0, const CurveKey& k1, float t) const;
    float FunctionLinear(const CurveKey& k0, const CurveKey& k1, float t) const;
    float FunctionStep(const CurveKey& k0, const CurveKey& k1, float t) const;
    void ApplyRandom_None(float& value, const TimeParameter& time, float random, const RandomGenerator& g) const;
    void ApplyRandom_First_Plus_Minus(float& value, const TimeParameter& time, float random,
                                      const RandomGenerator& g) const;
    void ApplyRandom_First_Plus(float& value, const TimeParameter& time, float random, const RandomGenerator& g) const;
    void ApplyRandom_First_Minus(float& value, const TimeParameter& time, float random, const RandomGenerator& g) const;
    void ApplyRandom_Always_Plus_Minus(float& value, const TimeParameter& time, float random,
                                       const RandomGenerator& g) const;
    void ApplyRandom_Always_Plus(float& value, const TimeParameter& time, float random, const RandomGenerator& g) const;
    void ApplyRandom_Always_Minus(float& value, const TimeParameter& time, float random,
                                  const RandomGenerator& g) const;
    void ApplyRandom_First_Multiply(float& value, const TimeParameter& time, float random,
                                    const RandomGenerator& g) const;
    void ApplyRandom_Always_Multiply(float& value, const TimeParameter& time, float random,
                                     const RandomGenerator& g) const;
    float InitRandom_PlusMinus(const RandomGenerator& g) const;
    float InitRandom_Plus(const RandomGenerator& g) const;
    float InitRandom_Minus(const RandomGenerator& g) const;
    float InitRandom_None(const RandomGenerator& g) const;

    using GetValueProc = float (FCurveValueParameter::*)(const TimeParameter&) const;
    using EndProc = float (FCurveValueParameter::*)(float, float, float) const;
    using KeyNoProc = uint32_t (FCurveValueParameter::*)(float) const;
    using FunctionProc = float (FCurveValueParameter::*)(const CurveKey&, const CurveKey&, float) const;
    using ApplyRandomProc = void (FCurveValueParameter::*)(float&, const TimeParameter&, float,
                                                           const RandomGenerator&) const;
    using InitRandomProc = float (FCurveValueParameter::*)(const RandomGenerator&) const;
    static const GetValueProc m_pGetValueProc[3];
    static const EndProc m_pGetValuePrevProc[3];
    static const EndProc m_pGetValuePostProc[3];
    static const KeyNoProc m_pGetKeyNoProc[2];
    static const FunctionProc m_pFunctionProc[3];
    static const ApplyRandomProc m_pApplyRandomProc[9];
    static const InitRandomProc m_pInitRandomProc[9];

    const CurveKey* m_pKeys = nullptr;
    uint32_t m_KeyCount : 12;
    uint32_t m_RandomKind : 4;
    uint32_t m_UseLoopTime : 1;
    uint32_t m_GetValueType : 2;  // 0 no key, 1 one key, 2 more
    uint32_t m_PrevType : 2;
    uint32_t m_PostType : 2;
    uint32_t m_ApplyRandomType : 4;  // 0 none, else m_RandomKind + 1
    uint32_t m_IsManyKeys : 1;
};

}  // namespace Parameter
}  // namespace Runtime
}  // namespace MIRNCore
