#pragma once
// The mass particle kinds: many small items of one unit, the current data
// revision and the two older ones (3903 and 4305) the composition picks by the
// record's revision bits.
// Least form: constructed through the ParticleUnit base, stepped and destroyed;
// draws nothing yet.
#include "Core/Engine/Particle/ParticleUnit.h"

namespace MIRNCore {

class MassParticleUnit : public ParticleUnit {
public:
    MassParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle)
        : ParticleUnit(unitInstance, particle) {}
};

class MassParticleUnit3903 : public ParticleUnit {
public:
    MassParticleUnit3903(UnitInstance* unitInstance, const Interface::IParticle* particle)
        : ParticleUnit(unitInstance, particle) {}
};

class MassParticleUnit4305 : public ParticleUnit {
public:
    MassParticleUnit4305(UnitInstance* unitInstance, const Interface::IParticle* particle)
        : ParticleUnit(unitInstance, particle) {}
};

}  // namespace MIRNCore
