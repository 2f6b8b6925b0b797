#pragma once
// A polygon particle over a vertex layout.
// Least form: constructed through the ParticleUnit base, stepped and destroyed;
// draws nothing yet.
// Not yet its further block.
#include "Core/Engine/Particle/ParticleUnit.h"
#include "Core/Engine/Particle/VertexShape.h"

namespace MIRNCore {

template <typename Vertex>
class PolygonParticleUnit : public ParticleUnit {
public:
    PolygonParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle)
        : ParticleUnit(unitInstance, particle) {}
};

}  // namespace MIRNCore
