#pragma once
// A built-in model particle over N UV sets.
// Least form: constructed through the ParticleUnit base, stepped and destroyed;
// draws nothing yet.
// Not yet its further block.
#include "Core/Engine/Particle/ParticleUnit.h"

namespace MIRNCore {

template <int N>
class BuiltInModelParticleUnit : public ParticleUnit {
public:
    BuiltInModelParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle)
        : ParticleUnit(unitInstance, particle) {}
};

}  // namespace MIRNCore
