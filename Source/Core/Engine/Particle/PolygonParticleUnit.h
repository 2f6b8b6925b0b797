#pragma once
// A polygon particle: one flat regular polygon of 3 to 64 corners per unit
// instance, a fan round its centre over vertex layout VertexShape<N> (N UV
// sets), laid across the unit's base axis. The corner count is a curve and
// may change every frame. The seven layouts are instantiated in
// PolygonParticleUnit.cpp.
#include <cstdint>

#include "Core/Engine/Particle/GeometryJobQueue.h"
#include "Core/Engine/Particle/ParticleUnit.h"
#include "Core/Engine/Particle/TextureTransform.h"
#include "Core/Engine/Particle/VertexShape.h"

namespace MIRNCore {

namespace Runtime {
class PolygonParticle;
}

// The per-frame values a polygon's geometry job reads; one instance-pool block.
template <int N>
struct PolygonDrawParameter {
    Matrix3x4 m_WorldMatrix;
    TextureTransformUvSet<(N > 0 ? N : 1)> m_UvTransform;  // 0.5 already added to both translations
    VertexColor m_Color;
};

// The corner count a curve value gives: v + 0.5 truncated, kept in 3..64
// (not a number gives 3).
int32_t PolygonCornerCount(float value);

template <typename Vertex>
class PolygonParticleUnit;

template <int N>
class PolygonParticleUnit<VertexShape<N>> : public ParticleUnit {
public:
    using Self = PolygonParticleUnit<VertexShape<N>>;
    using Vertex = VertexShape<N>;
    using UvSets = TextureTransformUvSet<(N > 0 ? N : 1)>;
    using TransformCoordProc = void (Self::*)(Vertex*, int32_t, const Matrix3x4&, const UvSets&);
    static constexpr uint32_t kVertexStride = uint32_t(sizeof(Vertex));
    static constexpr int32_t kMinCorners = 3, kMaxCorners = 64;

    PolygonParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle);
    ~PolygonParticleUnit() override;

    void ExecuteUpdate(const TimeParameter& time) override;
    void ExecuteDraw() override;
    void CreateGeometry(const DrawJobParameter& at);

    // Corners: write count vertices from the cursor on, one per corner, on
    // the unit circle of the draw frame, each with its UV sets.
    void TransformCoord_X(Vertex* vertices, int32_t count, const Matrix3x4& m, const UvSets& uv);
    void TransformCoord_Y(Vertex* vertices, int32_t count, const Matrix3x4& m, const UvSets& uv);
    void TransformCoord_Z(Vertex* vertices, int32_t count, const Matrix3x4& m, const UvSets& uv);

    static const TransformCoordProc pTransformCoordProcTbl[3];

    JobQueue_CreateGeometry<DrawJobParameter, Self> m_JobQueue;
    PolygonDrawParameter<N>* m_pDrawParameter = nullptr;
    const Runtime::PolygonParticle* m_pPolygonParticle = nullptr;
    float m_CountRandom = 0.0f;
    int32_t m_CornerCount = kMinCorners;
    int32_t m_VertexCount = kMinCorners + 1;
    RenderParameterShape m_VertexParameter = {};
    TransformCoordProc m_TransformCoord = &Self::TransformCoord_Z;
};

}  // namespace MIRNCore
