/*
 * Copies the trail record's fixed settings into the unit once, at construction, for the derived
 * trail kinds to read on later updates.
 */
#include "Core/Engine/Particle/TrailParticleUnit.h"

namespace MIRNCore {

TrailParticleUnit::TrailParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle)
    : ParticleUnit(unitInstance, particle) {
    m_pTrailParticle = particle != nullptr ? particle->GetTrailParticle() : nullptr;
    // With no record the members keep their defaults, and m_pTrailParticle stays null for derived
    // constructors to test.
    if (m_pTrailParticle == nullptr) return;
    const Runtime::TrailParticle& t = *m_pTrailParticle;
    m_DirectionType = t.GetTrailDirectionType();
    m_PointInterval = float(t.GetPointInterval());
    m_IntervalTime = 0.0f;
    m_TrailLength = 0.01f;
    m_PointCount = t.GetPointCount();
    m_LocalHistoryEnable = t.GetLocalHistoryEnable() != 0;
    m_NotUVScaleByTransform = t.GetNotUVScaleByTransform() != 0;
    m_TexcoordReverseUV = t.GetTexcoordReverseUV() != 0;
}

}  // namespace MIRNCore
