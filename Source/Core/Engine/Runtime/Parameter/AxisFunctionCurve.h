#pragma once
// Two- and three-axis values built from value parameters. The editor lets
// one axis drive others; the link is resolved at load into one procedure, so
// a linked axis is evaluated once and copied, and an all-zero curve
// evaluates nothing. Only the axes a link mode evaluates are loaded.
#include <cstdint>

#include "Core/Engine/Interface/Parameter/IParameter.h"
#include "Core/Engine/Runtime/Parameter/ValueParameter.h"

namespace MIRNCore {
namespace Runtime {
namespace Parameter {

class Axis2FunctionCurve final : public Interface::Parameter::IAxis2FunctionCurve {
public:
    // Link modes ("Link"): 0 none, 1 X drives Y, 2 Y drives X.
    enum AxisLinkProc : uint8_t { AxisLinkDisable, AxisLinkNone, AxisLinkXY, AxisLinkYX };

    Axis2FunctionCurve() : m_AxisLink(0), m_AxisLinkProc(AxisLinkDisable) {}

    static bool CalculateNeedMemorySize(const unsigned char* data, uint32_t size);
    bool LoadBinary(unsigned char* data, uint32_t size, IObjectListenner* listener);
    bool CheckFixedValue(float x) const;
    bool CheckFixedValue() const;

    bool IsFixedValueZero() const override { return (m_FixedFlags & 1) != 0; }
    bool IsFixedValueOne() const override { return (m_FixedFlags & 2) != 0; }
    bool IsFixedValue() const override { return (m_FixedFlags & 4) != 0; }
    void GetValue(const TimeParameter& time, const float* randoms, const RandomGenerator& generator,
                  float* out) const override;
    void InitRandom(const RandomGenerator& generator, float* randoms) const override;
    const Interface::Parameter::IValueParameter* GetX() const override { return &m_X; }
    const Interface::Parameter::IValueParameter* GetY() const override { return &m_Y; }

    uint32_t GetAxisLink() const { return m_AxisLink; }
    uint32_t GetAxisLinkProc() const { return m_AxisLinkProc; }

private:
    void AxisLink_Disable(const TimeParameter& time, const float* randoms, const RandomGenerator& g, float* out) const;
    void AxisLink_None(const TimeParameter& time, const float* randoms, const RandomGenerator& g, float* out) const;
    void AxisLink_X_Y(const TimeParameter& time, const float* randoms, const RandomGenerator& g, float* out) const;
    void AxisLink_Y_X(const TimeParameter& time, const float* randoms, const RandomGenerator& g, float* out) const;
    using Proc = void (Axis2FunctionCurve::*)(const TimeParameter&, const float*, const RandomGenerator&,
                                              float*) const;
    static const Proc m_pAxisLinkProc[4];

    uint8_t m_AxisLink : 4;
    uint8_t m_AxisLinkProc : 4;
    uint8_t m_FixedFlags = 0;
    ValueParameter m_X;
    ValueParameter m_Y;
};

class Axis3FunctionCurve final : public Interface::Parameter::IAxis3FunctionCurve {
public:
    // Procedure index = link mode + 1 for modes 0..9; modes 10..15 and
    // all-zero curves keep AxisLink_Disable.
    enum AxisLinkProc : uint8_t {
        AxisLinkDisable,
        AxisLinkNone,
        AxisLinkXYZ,  // X drives Y and Z
        AxisLinkYZX,  // Y drives Z and X
        AxisLinkZXY,  // Z drives X and Y
        AxisLinkXY,
        AxisLinkXZ,
        AxisLinkYX,
        AxisLinkYZ,
        AxisLinkZX,
        AxisLinkZY,
        AxisLinkProcCount
    };

    Axis3FunctionCurve() : m_AxisLink(0), m_AxisLinkProc(AxisLinkDisable) {}

    static bool CalculateNeedMemorySize(const unsigned char* data, uint32_t size);
    bool LoadBinary(unsigned char* data, uint32_t size, IObjectListenner* listener);
    bool CheckFixedValue(float x) const;
    bool CheckFixedValue() const;

    bool IsFixedValueZero() const override { return (m_FixedFlags & 1) != 0; }
    bool IsFixedValueOne() const override { return (m_FixedFlags & 2) != 0; }
    bool IsFixedValue() const override { return (m_FixedFlags & 4) != 0; }
    void GetValue(const TimeParameter& time, const float* randoms, const RandomGenerator& generator,
                  float* out) const override;
    void InitRandom(const RandomGenerator& generator, float* randoms) const override;
    const Interface::Parameter::IValueParameter* GetX() const override { return &m_X; }
    const Interface::Parameter::IValueParameter* GetY() const override { return &m_Y; }
    const Interface::Parameter::IValueParameter* GetZ() const override { return &m_Z; }

    uint32_t GetAxisLink() const { return m_AxisLink; }
    uint32_t GetAxisLinkProc() const { return m_AxisLinkProc; }

private:
    const ValueParameter& Axis(int i) const { return i == 0 ? m_X : i == 1 ? m_Y : m_Z; }
    template <int Driver>
    void AxisLink_One(const TimeParameter& time, const float* randoms, const RandomGenerator& g, float* out) const;
    // First evaluates axis A into the outputs of mask OutA, then axis B into OutB.
    template <int A, int OutA, int B, int OutB>
    void AxisLink_Pair(const TimeParameter& time, const float* randoms, const RandomGenerator& g, float* out) const;
    void AxisLink_Disable(const TimeParameter& time, const float* randoms, const RandomGenerator& g, float* out) const;
    void AxisLink_None(const TimeParameter& time, const float* randoms, const RandomGenerator& g, float* out) const;
    using Proc = void (Axis3FunctionCurve::*)(const TimeParameter&, const float*, const RandomGenerator&,
                                              float*) const;
    static const Proc m_pAxisLinkProc[AxisLinkProcCount];

    uint8_t m_AxisLink : 4;
    uint8_t m_AxisLinkProc : 4;
    uint8_t m_FixedFlags = 0;
    ValueParameter m_X;
    ValueParameter m_Y;
    ValueParameter m_Z;
};

}  // namespace Parameter
}  // namespace Runtime
}  // namespace MIRNCore
