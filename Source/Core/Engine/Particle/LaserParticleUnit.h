#pragma once
// A laser particle: a beam with its own geometry block.
// Least form: constructed through the ParticleUnit base, stepped and destroyed;
// draws nothing yet.
// Not yet its further block.
#include "Core/Engine/Particle/ParticleUnit.h"

namespace MIRNCore {

class LaserParticleUnit : public ParticleUnit {
public:
    LaserParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle)
        : ParticleUnit(unitInstance, particle) {}
};

}  // namespace MIRNCore
