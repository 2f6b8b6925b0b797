#pragma once
// A quad particle: one textured rectangle per unit instance over vertex
// layout VertexShape<N> (N UV sets), optionally turned towards the viewer
// (screen, camera or VR billboard), laid across the unit's base axis, with
// an optional flip-book atlas over UV set 1. The seven layouts are
// instantiated in QuadParticleUnit.cpp.
#include <cstdint>

#include "Core/Engine/Particle/GeometryJobQueue.h"
#include "Core/Engine/Particle/ParticleUnit.h"
#include "Core/Engine/Particle/VertexShape.h"

namespace MIRNCore {

namespace Runtime {
class QuadParticle;
}

// The per-frame values a quad's geometry job reads; one instance-pool block.
template <int N>
struct QuadDrawParameter {
    static constexpr int kCorners = N > 0 ? N : 1;
    Matrix3x4 m_WorldMatrix;
    VertexColor m_Color;
    float m_UvCorner[kCorners][8];  // per UV set: u, v of corners 0 to 3
};

// A UV value in thousandths, truncated, its low 16 bits kept (so 40.0 wraps).
int16_t QuadUvWord(float value);

template <typename Vertex>
class QuadParticleUnit;

template <int N>
class QuadParticleUnit<VertexShape<N>> : public ParticleUnit {
public:
    using Self = QuadParticleUnit<VertexShape<N>>;
    using BillboardProc = const Matrix3x4& (Self::*)(Matrix3x4&, const Matrix3x4&);
    using TransformCoordProc = void (Self::*)(Vector3 (&)[4], const Matrix3x4&);
    static constexpr uint32_t kVertexStride = uint32_t(sizeof(VertexShape<N>));

    QuadParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle);
    ~QuadParticleUnit() override;

    void ExecuteUpdate(const TimeParameter& time) override;
    void ExecuteDraw() override;
    void CreateGeometry(const DrawJobParameter& at);

    // Orientation: the matrix the corners are laid in.
    const Matrix3x4& Billboard_None(Matrix3x4&, const Matrix3x4& in) { return in; }
    const Matrix3x4& Billboard_Screen(Matrix3x4& out, const Matrix3x4& in);
    const Matrix3x4& Billboard_Camera(Matrix3x4& out, const Matrix3x4& in);
    const Matrix3x4& Billboard_VR(Matrix3x4& out, const Matrix3x4& in);
    // Corners: T + pivot z N + h R + v U, in corner order.
    void TransformCoord_X(Vector3 (&out)[4], const Matrix3x4& m);
    void TransformCoord_Y(Vector3 (&out)[4], const Matrix3x4& m);
    void TransformCoord_Z(Vector3 (&out)[4], const Matrix3x4& m);

    static const BillboardProc pBillboardProcTbl[4];
    static const TransformCoordProc pTransformCoordProcTbl[3];

    JobQueue_CreateGeometry<DrawJobParameter, Self> m_JobQueue;
    QuadDrawParameter<N>* m_pDrawParameter = nullptr;
    RenderParameterShape m_VertexParameter = {};
    const Runtime::QuadParticle* m_pQuadParticle = nullptr;
    float m_SizeX = 0.0f, m_SizeY = 0.0f;
    float m_PivotOffsetX = 0.0f, m_PivotOffsetY = 0.0f, m_PivotZ = 0.0f;
    bool m_UVAtlasEnd = false;
    bool m_UVAtlasEnable = false;
    bool m_UVAtlasLoop = false;
    int16_t m_UVAtlasU = 0, m_UVAtlasV = 0;
    float m_UVAtlasInterval = 0.0f;
    int16_t m_UVAtlasCount = 0;
    uint16_t m_UVAtlasRect[8] = {};
    int16_t m_UVAtlasNo = 0;
    float m_UVAtlasTime = 0.0f;
    BillboardProc m_Billboard = &Self::Billboard_None;
    TransformCoordProc m_TransformCoord = &Self::TransformCoord_Z;

private:
    void StepAtlas(const TimeParameter& time);
    const Matrix3x4& Turn(Matrix3x4& out, const Matrix3x4& in, const Matrix3x4& basis);
    void Lay(Vector3 (&out)[4], const Matrix3x4& m, const Vector3& right, const Vector3& up, const Vector3& normal);
};

}  // namespace MIRNCore
