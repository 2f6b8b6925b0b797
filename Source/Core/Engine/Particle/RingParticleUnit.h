#pragma once
// The ring particles over a vertex layout VertexShape<N> (N UV sets): a band
// once around the unit's base axis, built each frame from the engine's
// circle points, with one colour (edge off) or a centre line and a colour
// per edge (edge on). RingParticleUnit4316p09 is the older revision: its
// rows run the other way round, its texture coordinates are exchanged and
// its triangles wound the other way, so the band faces the same side. The
// fourteen classes are instantiated in RingParticleUnit.cpp.
#include <cstdint>

#include "Core/Engine/Particle/GeometryJobQueue.h"
#include "Core/Engine/Particle/ParticleUnit.h"
#include "Core/Engine/Particle/VertexShape.h"

namespace MIRNCore {

namespace Runtime {
class RingParticle;
}

// A point of the unit circle: sine, then cosine.
struct VECTOR2 {
    float x, y;
};

// This frame's band, one instance-pool block; the arrays lie in the cache
// allocator's page of the frame.
struct RingDrawParameter {
    VertexColor m_ColorIn;      // edge off: the whole band
    VertexColor m_ColorCenter;  // edge on only
    VertexColor m_ColorOut;     // edge on only
    Vector3* m_pInnerPoint;
    Vector3* m_pCenterPoint;  // edge on only
    Vector3* m_pOuterPoint;
    uint32_t* m_pUvWord;  // per point, per vertex (outer, centre, inner), per UV set
};

// The segment counts that have circle points; other counts are clamped.
constexpr uint32_t kRingPointCountMin = 3;
constexpr uint32_t kRingPointCountMax = 64;

// A UV value in thousandths, truncated, its low 16 bits kept.
uint16_t RingUvHalf(float value);

#define MIRN_RING_PARTICLE_UNIT_MEMBERS(Kind)                                                                      \
public:                                                                                                            \
    using Self = Kind<VertexShape<N>>;                                                                             \
    using UpdateProc = void (Self::*)(const TimeParameter&);                                                       \
    using DrawProc = void (Self::*)();                                                                             \
    using TransformPointArrayProc = void (Self::*)(Vector3*, const VECTOR2*, unsigned, float, float,               \
                                                   const Matrix3x4&);                                              \
    static constexpr uint32_t kVertexStride = uint32_t(sizeof(VertexShape<N>));                                    \
                                                                                                                   \
    Kind(UnitInstance* unitInstance, const Interface::IParticle* particle);                                        \
    ~Kind() override;                                                                                              \
                                                                                                                   \
    void ExecuteUpdate(const TimeParameter& time) override {                                                       \
        if (m_OnExecuteUpdate != nullptr) (this->*m_OnExecuteUpdate)(time);                                        \
    }                                                                                                              \
    void ExecuteDraw() override {                                                                                  \
        if (m_OnDraw != nullptr) (this->*m_OnDraw)();                                                              \
    }                                                                                                              \
                                                                                                                   \
    void OnExecuteUpdate_EdgeOff(const TimeParameter& time);                                                       \
    void OnExecuteUpdate_EdgeOn(const TimeParameter& time);                                                        \
    void OnDraw_EdgeOff();                                                                                         \
    void OnDraw_EdgeOn();                                                                                          \
    void CreateGeometry_EdgeOff(const DrawJobParameter& at);                                                       \
    void CreateGeometry_EdgeOn(const DrawJobParameter& at);                                                        \
    /* One row of points about the axis: count points, nothing past them. */                                       \
    void OnTransformPointArray_X(Vector3* out, const VECTOR2* points, unsigned count, float radius, float height,   \
                                 const Matrix3x4& matrix);                                                         \
    void OnTransformPointArray_Y(Vector3* out, const VECTOR2* points, unsigned count, float radius, float height,   \
                                 const Matrix3x4& matrix);                                                         \
    void OnTransformPointArray_Z(Vector3* out, const VECTOR2* points, unsigned count, float radius, float height,   \
                                 const Matrix3x4& matrix);                                                         \
                                                                                                                   \
    static const TransformPointArrayProc pOnTransformPointArrayProcTbl[3];                                         \
                                                                                                                   \
    JobQueue_CreateGeometry<DrawJobParameter, Self> m_JobQueue;                                                    \
    RingDrawParameter* m_pDrawParameter = nullptr;                                                                 \
    const Runtime::RingParticle* m_pRingParticle = nullptr;                                                        \
    RenderParameterShape m_VertexParameter = {};                                                                   \
    uint32_t m_PointCount = 0;                                                                                     \
    float m_HeightRandom = 0.0f, m_HeightInRandom = 0.0f, m_HeightOutRandom = 0.0f;                                \
    float m_WidthRandom = 0.0f, m_WidthInRandom = 0.0f, m_WidthOutRandom = 0.0f;                                   \
    float m_RadiusRandom = 0.0f;                                                                                   \
    float m_ColorCenterRandom[5] = {};                                                                             \
    float m_ColorInRandom[5] = {};                                                                                 \
    float m_ColorOutRandom[5] = {};                                                                                \
    UpdateProc m_OnExecuteUpdate = nullptr;                                                                        \
    DrawProc m_OnDraw = nullptr;                                                                                   \
    TransformPointArrayProc m_OnTransformPointArray = nullptr;

template <typename Vertex>
class RingParticleUnit;

template <int N>
class RingParticleUnit<VertexShape<N>> : public ParticleUnit {
    MIRN_RING_PARTICLE_UNIT_MEMBERS(RingParticleUnit)
};

template <typename Vertex>
class RingParticleUnit4316p09;

template <int N>
class RingParticleUnit4316p09<VertexShape<N>> : public ParticleUnit {
    MIRN_RING_PARTICLE_UNIT_MEMBERS(RingParticleUnit4316p09)
};

#undef MIRN_RING_PARTICLE_UNIT_MEMBERS

}  // namespace MIRNCore
