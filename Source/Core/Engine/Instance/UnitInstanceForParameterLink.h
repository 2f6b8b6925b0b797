#pragma once
// A light unit node that only evaluates one unit's scale, rotation, position
// and colour curves on its own clock, for an emitter's children to link to.
// It is not in the instance tree: its emitter advances its clock and runs
// its update.
#include "Core/Engine/Instance/BaseInstance.h"

namespace MIRNCore {

namespace Interface {
class IUnit;
namespace Parameter {
class IAxis3FunctionCurve;
class IColorFunctionCurve;
}  // namespace Parameter
}  // namespace Interface

class UnitInstanceForParameterLink final : public BaseInstance {
public:
    using ApplyProc = void (UnitInstanceForParameterLink::*)(const TimeParameter&);

    // The curves come from the unit's reference unit where the unit says so,
    // else from the unit itself; the values start at time zero.
    UnitInstanceForParameterLink(PackageInstance* package, const InstanceCreateParameter& parameter,
                                 const Interface::IUnit* unit);

    // Scale, rotation, position, colour, at the node's clock.
    void OnUpdate() override;
    const Vector4& GetColor() const override { return m_Color; }
    int GetType() const override { return 4; }

    void ApplyScale_On(const TimeParameter& time);
    void ApplyScale_Off(const TimeParameter&) {}
    void ApplyRotation_On(const TimeParameter& time);
    void ApplyRotation_Off(const TimeParameter&) {}
    void ApplyPosition_On(const TimeParameter& time);
    void ApplyPosition_Off(const TimeParameter&) {}
    void ApplyColor_On(const TimeParameter& time);
    void ApplyColor_Off(const TimeParameter&) {}

    const Interface::Parameter::IAxis3FunctionCurve* m_pScaleCurve;
    const Interface::Parameter::IAxis3FunctionCurve* m_pRotationCurve;
    const Interface::Parameter::IAxis3FunctionCurve* m_pPositionCurve;
    const Interface::Parameter::IColorFunctionCurve* m_pColorCurve;
    Vector3 m_Scale;
    Vector3 m_Rotation;
    Vector3 m_Position;
    Vector4 m_Color;
    float m_ScaleRandom[3], m_RotationRandom[3], m_PositionRandom[3];
    float m_ColorRandom[5];
    ApplyProc m_ApplyScaleProc, m_ApplyRotationProc, m_ApplyPositionProc, m_ApplyColorProc;
    const Interface::IUnit* m_pUnitData;
};

}  // namespace MIRNCore
