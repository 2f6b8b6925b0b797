#pragma once
// The composed unit classes: one per count of particle units (0..3),
// emitters (0..2) and effectors (0..1), reached through the 24-entry creation
// table at index P x 6 + E x 2 + X.
// Least form: the members carry their counts and nothing else yet.
#include <cstdint>

#include "Core/Engine/Instance/UnitInstance.h"

namespace MIRNCore {

template <int P, int E, int X>
class UnitInstanceImplement final : public UnitInstance {
public:
    static constexpr int kParticleCount = P;
    static constexpr int kEmitterCount = E;
    static constexpr int kEffectorCount = X;
    static constexpr int kCreateIndex = P * 6 + E * 2 + X;

    using UnitInstance::UnitInstance;

    // One block, constructed; null when the pool is empty. Not linked.
    static UnitInstance* Create(PackageInstance* package, const EmitterUnit* emitter,
                                const InstanceCreateParameter& parameter, const Interface::IUnit* unit,
                                const GenerateParameters& generate, int vertexNumber, const Vector3& emitterPosition,
                                const Vector3& position, const Vector3& velocity, const Vector3& rotation,
                                const Vector3& direction);
};

using UnitCreateProc = UnitInstance* (*)(PackageInstance*, const EmitterUnit*, const InstanceCreateParameter&,
                                         const Interface::IUnit*, const GenerateParameters&, int, const Vector3&,
                                         const Vector3&, const Vector3&, const Vector3&, const Vector3&);
// Entry P x 6 + E x 2 + X builds UnitInstanceImplement<P, E, X>.
extern const UnitCreateProc pCreateProcTbl[24];
// The table entry of a unit record's counts; -1 outside the table.
int UnitCreateIndex(uint32_t particles, uint32_t emitters, uint32_t effectors);

}  // namespace MIRNCore
