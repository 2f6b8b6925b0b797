#pragma once
// The trail particles' shared base, which reads the trail record and draws
// a trail's random values, and the trails on one and on two axes (the
// camera-facing trail is in TrailParticleUnitBillboard.h).
// Least form of the axis trails: constructed and destroyed; they draw nothing.
#include <cstdint>

#include "Core/Engine/Math/Random.h"
#include "Core/Engine/Particle/ParticleUnit.h"
#include "Core/Engine/Particle/VertexShape.h"
#include "Core/Engine/Runtime/ParticleKinds.h"

namespace MIRNCore {

class TrailParticleUnit : public ParticleUnit {
public:
    TrailParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle);
    ~TrailParticleUnit() override = default;
    void ExecuteDraw() override = 0;

    // The random values of a trail's draw record, in the draw order all three
    // trail kinds share; skipped switches leave their fields unwritten.
    template <typename D>
    void InitDrawParameter(D* d) {
        const Runtime::TrailParticle& t = *m_pTrailParticle;
        const RandomGenerator& r = *m_pRandom;
        const bool c = t.GetCenterPointEnable() != 0, e = t.GetEdgeColorEnable() != 0;
        d->m_DistortionRandom = t.GetDistortion()->InitRandom(r);
        d->m_WidthRandom = t.GetWidth()->InitRandom(r);
        d->m_WidthHeadRandom = t.GetWidthHead()->InitRandom(r);
        d->m_WidthTailRandom = t.GetWidthTail()->InitRandom(r);
        t.GetColorHead()->InitRandom(r, d->m_ColorHeadRandom);
        t.GetColorTail()->InitRandom(r, d->m_ColorTailRandom);
        if (c) {
            t.GetColorCenter()->InitRandom(r, d->m_ColorCenterRandom);
            d->m_WidthCenterRandom = t.GetWidthCenter()->InitRandom(r);
        }
        if (e) {
            t.GetColorEdgeHead()->InitRandom(r, d->m_ColorEdgeHeadRandom);
            t.GetColorEdgeTail()->InitRandom(r, d->m_ColorEdgeTailRandom);
            if (c) t.GetColorEdgeCenter()->InitRandom(r, d->m_ColorEdgeCenterRandom);
        }
    }

    const Runtime::TrailParticle* m_pTrailParticle = nullptr;
    RenderParameterShape m_VertexParameter = {{0, 0, 0, 0}};
    uint32_t m_DirectionType = 0;
    float m_PointInterval = 1.0f;
    float m_IntervalTime = 0.0f;
    float m_TrailLength = 0.01f;
    uint32_t m_PointCount = 0;
    bool m_LocalHistoryEnable = false;
    bool m_NotUVScaleByTransform = false;
    bool m_TexcoordReverseUV = false;
};

template <typename Vertex>
class TrailParticleUnit_Axis1 : public TrailParticleUnit {
public:
    TrailParticleUnit_Axis1(UnitInstance* unitInstance, const Interface::IParticle* particle)
        : TrailParticleUnit(unitInstance, particle) {}
    void ExecuteDraw() override {}
};

template <typename Vertex>
class TrailParticleUnit_Axis2 : public TrailParticleUnit {
public:
    TrailParticleUnit_Axis2(UnitInstance* unitInstance, const Interface::IParticle* particle)
        : TrailParticleUnit(unitInstance, particle) {}
    void ExecuteDraw() override {}
};

}  // namespace MIRNCore
