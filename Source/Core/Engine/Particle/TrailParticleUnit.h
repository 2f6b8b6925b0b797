#pragma once
// The trail particles over a vertex layout: the shared trail base, the
// camera-facing trail and the trails on one and on two axes.
// Least form: constructed through the ParticleUnit base, stepped and destroyed;
// draws nothing yet.
// Not yet the history points and their further block.
#include "Core/Engine/Particle/ParticleUnit.h"
#include "Core/Engine/Particle/VertexShape.h"

namespace MIRNCore {

template <typename Vertex>
class TrailParticleUnit : public ParticleUnit {
public:
    TrailParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle)
        : ParticleUnit(unitInstance, particle) {}
};

template <typename Vertex>
class TrailParticleUnit_Billboard : public TrailParticleUnit<Vertex> {
public:
    TrailParticleUnit_Billboard(UnitInstance* unitInstance, const Interface::IParticle* particle)
        : TrailParticleUnit<Vertex>(unitInstance, particle) {}
};

template <typename Vertex>
class TrailParticleUnit_Axis1 : public TrailParticleUnit<Vertex> {
public:
    TrailParticleUnit_Axis1(UnitInstance* unitInstance, const Interface::IParticle* particle)
        : TrailParticleUnit<Vertex>(unitInstance, particle) {}
};

template <typename Vertex>
class TrailParticleUnit_Axis2 : public TrailParticleUnit<Vertex> {
public:
    TrailParticleUnit_Axis2(UnitInstance* unitInstance, const Interface::IParticle* particle)
        : TrailParticleUnit<Vertex>(unitInstance, particle) {}
};

}  // namespace MIRNCore
