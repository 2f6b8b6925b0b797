#pragma once
// Where a binder end attaches and with which offset, and the optional middle
// control point of a two-point spline binder. The kinds are only stored here;
// the binder instances give them meaning.
#include <cstdint>

#include "Core/Engine/Interface/Parameter/IParameter.h"
#include "Core/Engine/Runtime/Parameter/AxisFunctionCurve.h"

namespace MIRNCore {
namespace Runtime {
namespace Parameter {

class BinderPointParameter final : public Interface::Parameter::IBinderPointParameter {
public:
    BinderPointParameter() : m_AttachTargetType(0), m_AttachPointType(0) {}

    static bool CalculateNeedMemorySize(const unsigned char* data, uint32_t size);
    bool LoadBinary(unsigned char* data, uint32_t size, IObjectListenner* listener);

    uint32_t GetBinderAttachTargetType() const override { return m_AttachTargetType; }
    uint32_t GetBinderAttachPointType() const override { return m_AttachPointType; }
    const char* GetBinderAttachPointName() const override { return m_pAttachPointName; }
    const Interface::Parameter::IAxis3FunctionCurve* GetOffset() const override { return &m_Offset; }

private:
    char* m_pAttachPointName = nullptr;  // always terminated inside its block
    uint8_t m_AttachTargetType : 4;
    uint8_t m_AttachPointType : 4;
    Axis3FunctionCurve m_Offset;
};

class BinderControlPointParameter final : public Interface::Parameter::IBinderControlPointParameter {
public:
    static bool CalculateNeedMemorySize(const unsigned char* data, uint32_t size);
    bool LoadBinary(unsigned char* data, uint32_t size, IObjectListenner* listener);

    uint32_t GetEnable() const override { return m_Enable; }
    float GetPassTime() const override { return m_PassTime; }
    float GetPassOffset() const override { return m_PassOffset; }
    float GetPassRadius() const override { return m_PassRadius; }
    const Interface::Parameter::IAxis2FunctionCurve* GetOffset() const override { return &m_Offset; }

private:
    uint32_t m_Enable = 0;
    float m_PassTime = 0.0f;
    float m_PassOffset = 0.0f;
    float m_PassRadius = 0.0f;
    Axis2FunctionCurve m_Offset;
};

}  // namespace Parameter
}  // namespace Runtime
}  // namespace MIRNCore
