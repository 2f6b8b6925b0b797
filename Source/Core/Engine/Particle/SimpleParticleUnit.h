#pragma once
// A simple particle: one camera-facing square per unit.
// Least form: constructed through the ParticleUnit base, stepped and destroyed;
// draws nothing yet.
#include "Core/Engine/Particle/ParticleUnit.h"

namespace MIRNCore {

class SimpleParticleUnit : public ParticleUnit {
public:
    SimpleParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle)
        : ParticleUnit(unitInstance, particle) {}
};

}  // namespace MIRNCore
