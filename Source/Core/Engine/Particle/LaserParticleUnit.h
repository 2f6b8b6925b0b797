#pragma once
// A laser particle: one camera-facing beam per unit, centred on the unit
// and laid along its base axis, with a cap of one beam width at each end;
// eight vertices and eighteen indices.
#include <cstdint>

#include "Core/Engine/Particle/GeometryJobQueue.h"
#include "Core/Engine/Particle/ParticleUnit.h"
#include "Core/Engine/Particle/VertexShape.h"

namespace MIRNCore {

namespace Runtime {
class LaserParticle;
}

// 1/sqrt(q): the bit estimate, and the same with one refinement step.
float LaserInvSqrtEstimate(float q);
float LaserInvSqrt(float q);

class LaserParticleUnit : public ParticleUnit {
public:
    LaserParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle);
    ~LaserParticleUnit() override;

    void ExecuteUpdate(const TimeParameter& time) override;
    void ExecuteDraw() override;
    void CreateGeometry(const DrawJobParameter& at);
    // The eight vertices at out, the beam as seen from the eye.
    void CreateVertex(VertexShape<1>* out, const Vector3& eye);

    JobQueue_CreateGeometry<DrawJobParameter, LaserParticleUnit> m_Job;
    const Runtime::LaserParticle* m_pLaserParticle = nullptr;
    void* m_pExtraBlock = nullptr;  // taken and returned; nothing reads it
    float m_WidthRandom = 0.0f, m_LengthRandom = 0.0f;
    Vector3 m_HalfAxis = {0, 0, 0};
    VertexColor m_VertexColor = {0, 0, 0, 0};
    float m_Width = 0.0f;
    RenderParameterShape m_LaserParameters = {{0, 0, 0, 0}};
};

}  // namespace MIRNCore
