#pragma once
// A sprite particle: one screen-aligned sprite per unit.
// Least form: constructed through the ParticleUnit base, stepped and destroyed;
// draws nothing yet.
#include "Core/Engine/Particle/ParticleUnit.h"

namespace MIRNCore {

class SpriteParticleUnit : public ParticleUnit {
public:
    SpriteParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle)
        : ParticleUnit(unitInstance, particle) {}
};

}  // namespace MIRNCore
