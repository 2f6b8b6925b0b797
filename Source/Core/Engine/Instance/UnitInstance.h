#pragma once
// A unit of a playing effect: the node that carries a unit record's
// particles, emitters and effector, made through the package's creation
// table (one UnitInstanceImplement per particle, emitter and effector count).
// Least form: a unit node of kind 4 that knows its unit record and creation
// parameter and lives by its life control; construction of the unit's work,
// world matrix and slots comes later.
#include <cstdint>

#include "Core/Engine/Instance/BaseInstance.h"
#include "Core/Engine/Interface/IEmitter.h"

namespace MIRNCore {

class UnitInstance : public BaseInstance {
public:
    UnitInstance(PackageInstance* package, const EmitterUnit* emitter, const InstanceCreateParameter& parameter,
                 const Interface::IUnit* unit, const GenerateParameters& generate, int vertexNumber,
                 const Vector3& emitterPosition, const Vector3& position, const Vector3& velocity,
                 const Vector3& rotation, const Vector3& direction);

    bool IsEqual(const void* unit) const override { return unit == m_pUnitData; }
    int GetType() const override { return 4; }
    const EmitterUnit* GetEmitterUnit() const override { return m_pEmitter; }

    const Interface::IUnit* GetUnitData() const { return m_pUnitData; }
    const GenerateParameters& GetGenerateParameters() const { return m_GenerateParameters; }
    const Vector3& GetInjectionPosition() const { return m_Position; }

    const Interface::IUnit* m_pUnitData;
    const EmitterUnit* m_pEmitter;
    GenerateParameters m_GenerateParameters;
    int32_t m_VertexNumber;
    Vector3 m_EmitterPosition;
    Vector3 m_Position;
    Vector3 m_Velocity;
    Vector3 m_Rotation;
    Vector3 m_Direction;
};

}  // namespace MIRNCore
