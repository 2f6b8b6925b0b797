#pragma once
// The base of every particle kind: one instance-pool block owned by a unit
// instance, with a draw work block of its own. A unit instance steps it each
// frame, appends it to its package's draw lists, and the package's draw-order
// procedure calls ExecuteDraw on each.
// Least form: the owner, record, generator, draw work block, kill state and
// the random draws of the draw curves, alpha parameters and UV sets; not yet
// the procedures of the draw work block, the texture states, the draw
// submission, geometry jobs, draw colour, alpha and depth bias.
#include <cstdint>

#include "Core/Engine/Interface/Parameter/ITextureProperty.h"
#include "Core/Engine/TimeParameter.h"

namespace MIRNCore {

class RandomGenerator;
class UnitInstance;
namespace Interface {
class IParticle;
}

// Random values drawn at construction and handed back every frame.
struct ParticleDrawWork {
    float m_SizeRandom[3];
    float m_RotateRandom[3];
    float m_PositionRandom[3];
    float m_ColorRandom[5];
};

class ParticleUnit {
public:
    // A stand-alone unit (no owner): draws nothing and takes no block.
    ParticleUnit() = default;
    // Takes the draw work block; without it the unit stays in its slot and
    // the owner is disabled.
    ParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle);
    // The owner destroys it with InstanceAllocator::Delete.
    virtual ~ParticleUnit();
    ParticleUnit(const ParticleUnit&) = delete;
    ParticleUnit& operator=(const ParticleUnit&) = delete;

    virtual void ExecuteSetupUpdate() {}
    virtual void ExecuteUpdate(const TimeParameter&) {}
    virtual void ExecuteUpdatePost(const TimeParameter&) {}
    virtual void KillMassParticleEmission() {}
    virtual void ExecuteDraw() {}

    UnitInstance* m_pUnitInstance = nullptr;
    const Interface::IParticle* m_pParticle = nullptr;
    ParticleDrawWork* m_pDrawWork = nullptr;
    const RandomGenerator* m_pRandom = nullptr;
    float m_AlphaOffsetRandom = 0.0f;
    float m_AlphaTestThresholdRandom = 0.0f;
    TextureUvSetRandomData m_UvSetRandom[6] = {};
    // 0 running; a fade-out sets 1. Read by no kind yet.
    uint8_t m_KillState = 0;
};

}  // namespace MIRNCore
