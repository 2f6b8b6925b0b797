#pragma once
// A line particle: one segment per unit.
// Least form: constructed through the ParticleUnit base, stepped and destroyed;
// draws nothing yet.
#include "Core/Engine/Particle/ParticleUnit.h"

namespace MIRNCore {

class LineParticleUnit : public ParticleUnit {
public:
    LineParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle)
        : ParticleUnit(unitInstance, particle) {}
};

}  // namespace MIRNCore
