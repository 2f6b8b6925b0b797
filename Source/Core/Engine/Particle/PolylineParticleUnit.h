#pragma once
// The polyline particles over a vertex layout, one class per creation mode:
// along an axis, along the motion, through the parents, through positions,
// along a binder.
// Least form: constructed through the ParticleUnit base, stepped and destroyed;
// draws nothing yet.
// Not yet their further blocks.
#include "Core/Engine/Particle/ParticleUnit.h"
#include "Core/Engine/Particle/VertexShape.h"

namespace MIRNCore {

template <typename Vertex>
class PolylineParticleUnit_OnAxis : public ParticleUnit {
public:
    PolylineParticleUnit_OnAxis(UnitInstance* unitInstance, const Interface::IParticle* particle)
        : ParticleUnit(unitInstance, particle) {}
};

template <typename Vertex>
class PolylineParticleUnit_OnMotion : public ParticleUnit {
public:
    PolylineParticleUnit_OnMotion(UnitInstance* unitInstance, const Interface::IParticle* particle)
        : ParticleUnit(unitInstance, particle) {}
};

template <typename Vertex>
class PolylineParticleUnit_OnParent : public ParticleUnit {
public:
    PolylineParticleUnit_OnParent(UnitInstance* unitInstance, const Interface::IParticle* particle)
        : ParticleUnit(unitInstance, particle) {}
};

template <typename Vertex>
class PolylineParticleUnit_OnPosition : public ParticleUnit {
public:
    PolylineParticleUnit_OnPosition(UnitInstance* unitInstance, const Interface::IParticle* particle)
        : ParticleUnit(unitInstance, particle) {}
};

template <typename Vertex>
class PolylineParticleUnit_OnBinder : public ParticleUnit {
public:
    PolylineParticleUnit_OnBinder(UnitInstance* unitInstance, const Interface::IParticle* particle)
        : ParticleUnit(unitInstance, particle) {}
};

}  // namespace MIRNCore
