#include "Core/Engine/Instance/UnitInstance.h"

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/UnitInstanceImplement.h"
#include "Core/Engine/Interface/IRecords.h"

namespace MIRNCore {

const GenerateParameters GenerateParameters::DEFAULT = {-1, 0x00, 0x00, 0x02, 0x07, 0x00};

namespace {

eRotationOrderType RotationOrderOf(const Interface::IUnit* unit) {
    const uint32_t v = unit != nullptr ? unit->GetRotationOrderType() : 0u;
    return eRotationOrderType(v < 6 ? v : 0u);
}

eTransformOrderType TransformOrderOf(const Interface::IUnit* unit) {
    const uint32_t v = unit != nullptr ? unit->GetTransformOrderType() : 0u;
    return eTransformOrderType(v < 6 ? v : 0u);
}

}  // namespace

UnitInstance::UnitInstance(PackageInstance* package, const EmitterUnit* emitter,
                           const InstanceCreateParameter& parameter, const Interface::IUnit* unit,
                           const GenerateParameters& generate, int vertexNumber, const Vector3& emitterPosition,
                           const Vector3& position, const Vector3& velocity, const Vector3& rotation,
                           const Vector3& direction)
    : BaseInstance(package, parameter, RotationOrderOf(unit), TransformOrderOf(unit)),
      m_pUnitData(unit),
      m_pEmitter(emitter),
      m_GenerateParameters(generate),
      m_VertexNumber(vertexNumber),
      m_EmitterPosition(emitterPosition),
      m_Position(position),
      m_Velocity(velocity),
      m_Rotation(rotation),
      m_Direction(direction) {}

template <int P, int E, int X>
UnitInstance* UnitInstanceImplement<P, E, X>::Create(PackageInstance* package, const EmitterUnit* emitter,
                                                     const InstanceCreateParameter& parameter,
                                                     const Interface::IUnit* unit, const GenerateParameters& generate,
                                                     int vertexNumber, const Vector3& emitterPosition,
                                                     const Vector3& position, const Vector3& velocity,
                                                     const Vector3& rotation, const Vector3& direction) {
    return InstanceAllocator::New<UnitInstanceImplement<P, E, X>>(package, emitter, parameter, unit, generate,
                                                                   vertexNumber, emitterPosition, position, velocity,
                                                                   rotation, direction);
}

#define TV2_UNIT_ROW(P)                                                                                       \
    &UnitInstanceImplement<P, 0, 0>::Create, &UnitInstanceImplement<P, 0, 1>::Create,                         \
        &UnitInstanceImplement<P, 1, 0>::Create, &UnitInstanceImplement<P, 1, 1>::Create,                     \
        &UnitInstanceImplement<P, 2, 0>::Create, &UnitInstanceImplement<P, 2, 1>::Create
const UnitCreateProc pCreateProcTbl[24] = {TV2_UNIT_ROW(0), TV2_UNIT_ROW(1), TV2_UNIT_ROW(2), TV2_UNIT_ROW(3)};
#undef TV2_UNIT_ROW

int UnitCreateIndex(uint32_t particles, uint32_t emitters, uint32_t effectors) {
    if (particles > 3 || emitters > 2 || effectors > 1) return -1;
    return int(particles * 6 + emitters * 2 + effectors);
}

}  // namespace MIRNCore
