#pragma once
// A projection particle over N UV sets, drawn in the projection pass.
// Least form: constructed through the ParticleUnit base, stepped and destroyed;
// draws nothing yet.
// Not yet its further block.
#include "Core/Engine/Particle/ParticleUnit.h"

namespace MIRNCore {

template <int N>
class ProjectionParticleUnit : public ParticleUnit {
public:
    ProjectionParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle)
        : ParticleUnit(unitInstance, particle) {}
};

}  // namespace MIRNCore
