#pragma once
// The ring particles over a vertex layout: the current one and the older
// revision (4316 patch 9) that reverses its texture coordinates.
// Least form: constructed through the ParticleUnit base, stepped and destroyed;
// draws nothing yet.
// Not yet their further block.
#include "Core/Engine/Particle/ParticleUnit.h"
#include "Core/Engine/Particle/VertexShape.h"

namespace MIRNCore {

template <typename Vertex>
class RingParticleUnit : public ParticleUnit {
public:
    RingParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle)
        : ParticleUnit(unitInstance, particle) {}
};

template <typename Vertex>
class RingParticleUnit4316p09 : public ParticleUnit {
public:
    RingParticleUnit4316p09(UnitInstance* unitInstance, const Interface::IParticle* particle)
        : ParticleUnit(unitInstance, particle) {}
};

}  // namespace MIRNCore
