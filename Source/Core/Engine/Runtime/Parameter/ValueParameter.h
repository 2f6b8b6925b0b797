#pragma once
// The animatable scalar of a package record and its four kinds: constant with
// a random offset, easing between two values, function curve, and looping
// value. Records are read-only once loaded and shared by every instance; the
// kind, the easing ends and the formula are chosen through static tables by
// the integers stored at load, so evaluation neither branches on them nor
// allocates.
#include <cstdint>

#include "Core/Engine/Interface/Parameter/IParameter.h"
#include "Core/Engine/Object.h"
#include "Core/Engine/TimeParameter.h"

namespace MIRNCore {

class RandomGenerator;

namespace Runtime {
namespace Parameter {

class FCurveValueParameter;

class ConstantValueParameter final : public Interface::Parameter::IConstantValueParameter {
public:
    static bool CalculateNeedMemorySize(const unsigned char* data, uint32_t size);
    bool LoadBinary(unsigned char* data, uint32_t size, IObjectListenner* listener);
    bool CheckFixedValue(float x) const { return x == m_Value && m_RandomMin == 0.0f && m_RandomMax == 0.0f; }
    bool CheckFixedValue() const { return m_RandomMin == m_RandomMax; }

    float GetValue(const TimeParameter& time, float random, const RandomGenerator& generator) const override;
    float InitRandom(const RandomGenerator& generator) const override;

    float m_Value = 0.0f;
    float m_RandomMin = 0.0f;
    float m_RandomMax = 0.0f;
    // 0: offset drawn once per object; 1: drawn at every evaluation; else none.
    int8_t m_RandomType = 0;

private:
    float GetValue_RandomFirst(float random, const RandomGenerator& generator) const;
    float GetValue_RandomAlways(float random, const RandomGenerator& generator) const;
    float GetValue_NoRandom(float random, const RandomGenerator& generator) const;
    using Proc = float (ConstantValueParameter::*)(float, const RandomGenerator&) const;
    static const Proc m_pGetValueProc[3];
};

class LoopValueParameter final : public Interface::Parameter::ILoopValueParameter {
public:
    static bool CalculateNeedMemorySize(const unsigned char* data, uint32_t size);
    bool LoadBinary(unsigned char* data, uint32_t size, IObjectListenner* listener);
    bool CheckFixedValue(float x) const { return x == m_BaseValue && m_Speed == 0.0f && m_RandomMin == m_RandomMax; }
    bool CheckFixedValue() const { return !m_IsMoving && m_RandomMin == m_RandomMax; }

    float GetValue(const TimeParameter& time, float random, const RandomGenerator& generator) const override;
    float InitRandom(const RandomGenerator& generator) const override;

    float m_BaseValue = 0.0f;
    float m_Speed = 0.0f;
    float m_MinValue = 0.0f;
    float m_MaxValue = 0.0f;
    float m_RandomMin = 0.0f;
    float m_RandomMax = 0.0f;
    uint8_t m_IsMoving : 1;

    LoopValueParameter() : m_IsMoving(0) {}

private:
    float GetValue_Fixed(float totalFrame, float random) const;
    float GetValue_Moving(float totalFrame, float random) const;
    using Proc = float (LoopValueParameter::*)(float, float) const;
    static const Proc m_pGetValueProc[2];
};

class EasingValueParameter final : public Interface::Parameter::IEasingValueParameter {
public:
    static bool CalculateNeedMemorySize(const unsigned char* data, uint32_t size);
    bool LoadBinary(unsigned char* data, uint32_t size, IObjectListenner* listener);
    bool CheckFixedValue(float x) const {
        return x == m_StartValue && m_StartValue == m_EndValue && m_RandomMin == m_RandomMax;
    }
    bool CheckFixedValue() const { return m_StartValue == m_EndValue && m_RandomMin == m_RandomMax; }

    float GetValue(const TimeParameter& time, float random, const RandomGenerator& generator) const override;
    float InitRandom(const RandomGenerator& generator) const override;

    // An eEasingCurveType; a file value past the table loads as Linear.
    uint8_t m_CurveType = 0;
    // 0 Const, 1 Loop, 2 TimeAdd, 3 ValueAdd; file values 4..7 load as Const.
    uint8_t m_PrevType : 3;
    uint8_t m_PostType : 3;
    float m_TimeOffset = 0.0f;
    float m_TimeLength = 0.0f;
    float m_StartValue = 0.0f;
    float m_EndValue = 0.0f;
    float m_RandomMin = 0.0f;
    float m_RandomMax = 0.0f;

    EasingValueParameter() : m_PrevType(0), m_PostType(0) {}

private:
    float Ease(float a) const;
    float Prev_Const(float d) const;
    float Prev_Loop(float d) const;
    float Prev_TimeAdd(float d) const;
    float Prev_ValueAdd(float d) const;
    float Post_Const(float d) const;
    float Post_Loop(float d) const;
    float Post_TimeAdd(float d) const;
    float Post_ValueAdd(float d) const;
    float Between(float d) const;
    using Proc = float (EasingValueParameter::*)(float) const;
    static const Proc m_pPrevProc[4];
    static const Proc m_pPostProc[4];
    float Select(float d) const;
};

class ValueParameter : public Interface::Parameter::IValueParameter {
public:
    enum Kind : uint8_t { Constant = 0, Easing = 1, FCurve = 2, Loop = 3 };
    enum FixedFlag : uint16_t { FixedZero = 1, FixedOne = 2, Fixed = 4 };

    // Size pass: requests from the data allocator exactly the blocks
    // LoadBinary takes. False: a malformed chunk list.
    static bool CalculateNeedMemorySize(const unsigned char* data, uint32_t size);
    // Load pass into a record already constructed in the data block; ends by
    // setting the fixed flags. False: a malformed chunk list (or a block the
    // size pass did not count).
    bool LoadBinary(unsigned char* data, uint32_t size, IObjectListenner* listener);
    bool CheckFixedValue(float x) const;
    bool CheckFixedValue() const;

    bool IsFixedValueZero() const override { return (m_FixedFlags & FixedZero) != 0; }
    bool IsFixedValueOne() const override { return (m_FixedFlags & FixedOne) != 0; }
    bool IsFixedValue() const override { return (m_FixedFlags & Fixed) != 0; }
    float GetValue(const TimeParameter& time) const override;
    float GetValue(const TimeParameter& time, float random, const RandomGenerator& generator) const override;
    float InitRandom(const RandomGenerator& generator) const override;

    uint8_t GetType() const { return m_Type; }
    const void* GetKindRecord() const { return m_pValue; }
    const FCurveValueParameter* GetRandomCurve() const { return m_pRandomCurve; }

    // The generator GetValue(time) draws from: one per thread, each starting
    // from the published xorshift128 state.
    static const RandomGenerator& DefaultGenerator();

private:
    // The procedure set in use: the four kinds, then a parameter without a
    // kind record (it evaluates as the constant 0), then a kind outside 0..3
    // (0.0, and never fixed).
    enum Proc : uint8_t { ProcMissing = 4, ProcInvalid = 5, ProcCount = 6 };

    float GetValue_Constant(const TimeParameter& time, float random, const RandomGenerator& generator) const;
    float GetValue_Easing(const TimeParameter& time, float random, const RandomGenerator& generator) const;
    float GetValue_FCurve(const TimeParameter& time, float random, const RandomGenerator& generator) const;
    float GetValue_Loop(const TimeParameter& time, float random, const RandomGenerator& generator) const;
    float GetValue_None(const TimeParameter& time, float random, const RandomGenerator& generator) const;
    float InitRandom_Constant(const RandomGenerator& generator) const;
    float InitRandom_Easing(const RandomGenerator& generator) const;
    float InitRandom_FCurve(const RandomGenerator& generator) const;
    float InitRandom_Loop(const RandomGenerator& generator) const;
    float InitRandom_None(const RandomGenerator& generator) const;
    bool CheckFixedValue_Constant(float x) const;
    bool CheckFixedValue_Easing(float x) const;
    bool CheckFixedValue_FCurve(float x) const;
    bool CheckFixedValue_Loop(float x) const;
    bool CheckFixedValue_Missing(float x) const { return x == 0.0f; }
    bool CheckFixedValue_Invalid(float) const { return false; }
    bool CheckFixed_Constant() const;
    bool CheckFixed_Easing() const;
    bool CheckFixed_FCurve() const;
    bool CheckFixed_Loop() const;
    bool CheckFixed_Missing() const { return true; }
    bool CheckFixed_Invalid() const { return false; }

    using GetValueProc = float (ValueParameter::*)(const TimeParameter&, float, const RandomGenerator&) const;
    using InitRandomProc = float (ValueParameter::*)(const RandomGenerator&) const;
    using CheckValueProc = bool (ValueParameter::*)(float) const;
    using CheckFixedProc = bool (ValueParameter::*)() const;
    static const GetValueProc m_pGetValueProc[ProcCount];
    static const InitRandomProc m_pInitRandomProc[ProcCount];
    static const CheckValueProc m_pCheckValueProc[ProcCount];
    static const CheckFixedProc m_pCheckFixedProc[ProcCount];

    uint8_t m_Type = 0;
    uint8_t m_Proc = ProcMissing;
    uint16_t m_FixedFlags = FixedZero | Fixed;
    // The kind record: Constant-, Easing-, FCurve- (the value curve) or LoopValueParameter.
    void* m_pValue = nullptr;
    // Kind 2 only: the curve that scales the random offset.
    FCurveValueParameter* m_pRandomCurve = nullptr;
};

}  // namespace Parameter
}  // namespace Runtime
}  // namespace MIRNCore
