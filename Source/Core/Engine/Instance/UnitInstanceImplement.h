#pragma once
// The composed unit classes: one per count of particle units (0..3),
// emitters (0..2) and effectors (0..1), reached through the 24-entry creation
// table at index P x 6 + E x 2 + X. The constructor fills the member's first
// P, E and X slots; the per-frame steps, spawns and draws visit exactly those
// slots and skip the null ones.
#include <cstdint>

#include "Core/Engine/Instance/UnitInstance.h"

namespace MIRNCore {

class ParticleUnit;
class EffectorUnit;

// Particle varieties 0..15: 0 never drawn, 10 the projection pass, the rest
// the layer passes.
extern const int8_t ParticleDrawTypeTable[16];

template <int P, int E, int X>
class UnitInstanceImplement final : public UnitInstance {
public:
    static constexpr int kParticleCount = P;
    static constexpr int kEmitterCount = E;
    static constexpr int kEffectorCount = X;
    static constexpr int kCreateIndex = P * 6 + E * 2 + X;

    UnitInstanceImplement(PackageInstance* package, const EmitterUnit* emitter, const InstanceCreateParameter& parameter,
                          const Interface::IUnit* unit, const GenerateParameters& generate, int vertexNumber,
                          const Vector3& emitterPosition, const Vector3& position, const Vector3& velocity,
                          const Vector3& rotation, const Vector3& direction);
    // Gives back the draw-list counts and every slot's blocks.
    ~UnitInstanceImplement() override;

    // One block, constructed; null when the pool is empty. Not linked.
    static UnitInstance* Create(PackageInstance* package, const EmitterUnit* emitter,
                                const InstanceCreateParameter& parameter, const Interface::IUnit* unit,
                                const GenerateParameters& generate, int vertexNumber, const Vector3& emitterPosition,
                                const Vector3& position, const Vector3& velocity, const Vector3& rotation,
                                const Vector3& direction);

    void OnFadeoutAndKill() override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnSetupUpdate() override;
    void OnUpdate() override;
    void OnUpdatePost() override;
    void OnDraw() override;
    void OnDebugDraw() override {}
    void OnMoveToLoopPointBegin(float loopPointBegin) override;
    void OnKillMassParticleEmission() override;
    void OnCollide() override;

    ParticleUnit* ParticleUnits[3];
    EmitterUnit* EmitterUnits[2];
    EffectorUnit* EffectorUnits[1];

private:
    // Fires the rules of one trigger (1 create, 2 destroy, 3 collide).
    void Spawn(int trigger);
};

using UnitCreateProc = UnitInstance* (*)(PackageInstance*, const EmitterUnit*, const InstanceCreateParameter&,
                                         const Interface::IUnit*, const GenerateParameters&, int, const Vector3&,
                                         const Vector3&, const Vector3&, const Vector3&, const Vector3&);
// Entry P x 6 + E x 2 + X builds UnitInstanceImplement<P, E, X>.
extern const UnitCreateProc pCreateProcTbl[24];
// The table entry of a unit record's counts; -1 outside the table. A record
// naming three emitters (the count has two bits) is built with two.
int UnitCreateIndex(uint32_t particles, uint32_t emitters, uint32_t effectors);

}  // namespace MIRNCore
