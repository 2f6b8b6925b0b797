#pragma once
// The trail particles' shared base, which reads the trail record and draws
// a trail's random values, and the trails on one and on two axes of the
// particle's own draw matrix (the camera-facing trail is in
// TrailParticleUnitBillboard.h).
// The axis trails record base points and axis directions, resample them
// along the path and extrude one strip, or two crossed strips, along the
// recorded axes.
#include <cstdint>
#include <cstring>

#include "Core/Engine/Math/Random.h"
#include "Core/Engine/Particle/GeometryJobQueue.h"
#include "Core/Engine/Particle/ParticleUnit.h"
#include "Core/Engine/Particle/VertexShape.h"
#include "Core/Engine/Runtime/ParticleKinds.h"
#include "Core/Engine/SafeArray.h"

namespace MIRNCore {

class BaseInstance;

// sqrt by halving the exponent's distance from 1.0; exact for even powers of
// two, 0 gives the tiny float 0x1FC00000. The sign bit is dropped first.
inline float approxSqrt(float x) {
    uint32_t b;
    std::memcpy(&b, &x, sizeof b);
    b &= 0x7FFFFFFFu;
    const int32_t d = int32_t(b - 0x3F800000u);
    const uint32_t r = uint32_t(d >> 1) + 0x3F800000u;
    float out;
    std::memcpy(&out, &r, sizeof out);
    return out;
}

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

// One recorded point of an axis trail: where the particle was and the
// distance to the next older point.
struct AxisTrailBasePoint {
    Vector3 m_Position;
    float m_Length;
};
static_assert(sizeof(AxisTrailBasePoint) == 16, "four floats");

// The axis directions taken from a draw matrix's first three rows, signed as
// the trail's direction type asks and never normalised.
namespace TrailParticleUnit_Axis1_GetTangent {
void X(Vector3& first, const Matrix3x4& m);
void Y(Vector3& first, const Matrix3x4& m);
void Z(Vector3& first, const Matrix3x4& m);
}  // namespace TrailParticleUnit_Axis1_GetTangent
namespace TrailParticleUnit_Axis2_GetTangent {
void XY(Vector3& first, Vector3& second, const Matrix3x4& m);
void YZ(Vector3& first, Vector3& second, const Matrix3x4& m);
void ZX(Vector3& first, Vector3& second, const Matrix3x4& m);
}  // namespace TrailParticleUnit_Axis2_GetTangent

template <typename Vertex>
class TrailParticleUnit_Axis1;

template <int N>
class TrailParticleUnit_Axis1<VertexShape<N>> final : public TrailParticleUnit {
public:
    using Self = TrailParticleUnit_Axis1<VertexShape<N>>;
    using BasePoint = AxisTrailBasePoint;
    static constexpr int kAxes = 1;
    static constexpr int kUvSets = N;

    struct DrawParameter {
        float m_WidthHead, m_WidthCenter, m_WidthTail;
        Vector4 m_ColorHead, m_ColorCenter, m_ColorEdgeHead, m_ColorEdgeCenter;
        Vector4 m_ColorDelta[4];
        int16_t* m_pTexcoord;
        Vector3* m_pPosition;
        Vector3* m_pTangent;
        float m_DistortionRandom;
        float m_WidthRandom, m_WidthHeadRandom, m_WidthCenterRandom, m_WidthTailRandom;
        float m_ColorHeadRandom[5], m_ColorCenterRandom[5], m_ColorTailRandom[5];
        float m_ColorEdgeHeadRandom[5], m_ColorEdgeCenterRandom[5], m_ColorEdgeTailRandom[5];
    };

    using BasePointProc = void (Self::*)(const TimeParameter&);
    using UpdateProc = void (Self::*)(const TimeParameter&, const TextureTransformUvSet<N>&);
    using DrawProc = void (Self::*)();
    using VertexProc = void (Self::*)(SafeArrayPtr<VertexShape<N>>);
    using TangentProc = void (*)(Vector3&, const Matrix3x4&);
    // Direction types 1 to 3.
    static const TangentProc pGetTangentProcTbl[3];

    TrailParticleUnit_Axis1(UnitInstance* unitInstance, const Interface::IParticle* particle);
    ~TrailParticleUnit_Axis1() override;
    void ExecuteUpdate(const TimeParameter& time) override;
    void ExecuteDraw() override;

    void OnCreateBasePoint_FirstFrame(const TimeParameter& time);
    void OnCreateBasePoint(const TimeParameter& time);
    void OnCreateBasePoint_UpdateStop(const TimeParameter& time);

    // Widths, colours and their slopes, and the UV words of every point.
    void OnExecuteUpdate_CenterOn__EdgeOn(const TimeParameter& time, const TextureTransformUvSet<N>& uv);
    void OnExecuteUpdate_CenterOn__EdgeOff(const TimeParameter& time, const TextureTransformUvSet<N>& uv);
    void OnExecuteUpdate_CenterOff_EdgeOn(const TimeParameter& time, const TextureTransformUvSet<N>& uv);
    void OnExecuteUpdate_CenterOff_EdgeOff(const TimeParameter& time, const TextureTransformUvSet<N>& uv);
    // Reserve the frame's vertices and indices and queue the geometry job.
    void OnExecuteDraw_CenterOn__EdgeOn();
    void OnExecuteDraw_CenterOn__EdgeOff();
    void OnExecuteDraw_CenterOff_EdgeOn();
    void OnExecuteDraw_CenterOff_EdgeOff();
    // The job: indices of every segment, then the vertex writer.
    void CreateGeometry_CenterOn__EdgeOn(const DrawJobParameter& at);
    void CreateGeometry_CenterOn__EdgeOff(const DrawJobParameter& at);
    void CreateGeometry_CenterOff_EdgeOn(const DrawJobParameter& at);
    void CreateGeometry_CenterOff_EdgeOff(const DrawJobParameter& at);
    // P - wA, (P,) P + wA per point, head first.
    void OnCreateVertex_CenterOn__EdgeOn(SafeArrayPtr<VertexShape<N>> out);
    void OnCreateVertex_CenterOn__EdgeOff(SafeArrayPtr<VertexShape<N>> out);
    void OnCreateVertex_CenterOff_EdgeOn(SafeArrayPtr<VertexShape<N>> out);
    void OnCreateVertex_CenterOff_EdgeOff(SafeArrayPtr<VertexShape<N>> out);

    // Every history array this frame needs is present.
    bool HasHistory() const { return m_pBasePoint != nullptr && m_pBaseTangent != nullptr; }

    DrawParameter* m_pDrawParameter = nullptr;
    JobQueue_CreateGeometry<DrawJobParameter, Self> m_CreateGeometryJob;
    BasePoint* m_pBasePoint = nullptr;
    Vector3* m_pBaseTangent = nullptr;
    BaseInstance* m_pLocalHistoryInstance = nullptr;
    BasePointProc m_pOnCreateBasePointProc = &Self::OnCreateBasePoint_FirstFrame;
    UpdateProc m_pOnExecuteUpdateProc = nullptr;
    DrawProc m_pOnExecuteDrawProc = nullptr;
    VertexProc m_pOnCreateVertexProc = nullptr;
    // This frame's update left every array the draw reads.
    bool m_Drawable = false;
};

template <typename Vertex>
class TrailParticleUnit_Axis2;

template <int N>
class TrailParticleUnit_Axis2<VertexShape<N>> final : public TrailParticleUnit {
public:
    using Self = TrailParticleUnit_Axis2<VertexShape<N>>;
    using BasePoint = AxisTrailBasePoint;
    static constexpr int kAxes = 2;
    static constexpr int kUvSets = N;

    struct DrawParameter {
        float m_WidthHead, m_WidthCenter, m_WidthTail;
        Vector4 m_ColorHead, m_ColorCenter, m_ColorEdgeHead, m_ColorEdgeCenter;
        Vector4 m_ColorDelta[4];
        int16_t* m_pTexcoord;
        Vector3* m_pPosition;
        Vector3* m_pTangent;
        Vector3* m_pTangent2;
        float m_DistortionRandom;
        float m_WidthRandom, m_WidthHeadRandom, m_WidthCenterRandom, m_WidthTailRandom;
        float m_ColorHeadRandom[5], m_ColorCenterRandom[5], m_ColorTailRandom[5];
        float m_ColorEdgeHeadRandom[5], m_ColorEdgeCenterRandom[5], m_ColorEdgeTailRandom[5];
    };

    using BasePointProc = void (Self::*)(const TimeParameter&);
    using UpdateProc = void (Self::*)(const TimeParameter&, const TextureTransformUvSet<N>&);
    using DrawProc = void (Self::*)();
    using VertexProc = void (Self::*)(SafeArrayPtr<VertexShape<N>>);
    using TangentProc = void (*)(Vector3&, Vector3&, const Matrix3x4&);
    // Direction types 4 to 6.
    static const TangentProc pGetTangentProcTbl[3];

    TrailParticleUnit_Axis2(UnitInstance* unitInstance, const Interface::IParticle* particle);
    ~TrailParticleUnit_Axis2() override;
    void ExecuteUpdate(const TimeParameter& time) override;
    void ExecuteDraw() override;

    void OnCreateBasePoint_FirstFrame(const TimeParameter& time);
    void OnCreateBasePoint(const TimeParameter& time);
    void OnCreateBasePoint_UpdateStop(const TimeParameter& time);

    // Widths, colours and their slopes, and the UV words of every point.
    void OnExecuteUpdate_CenterOn__EdgeOn(const TimeParameter& time, const TextureTransformUvSet<N>& uv);
    void OnExecuteUpdate_CenterOn__EdgeOff(const TimeParameter& time, const TextureTransformUvSet<N>& uv);
    void OnExecuteUpdate_CenterOff_EdgeOn(const TimeParameter& time, const TextureTransformUvSet<N>& uv);
    void OnExecuteUpdate_CenterOff_EdgeOff(const TimeParameter& time, const TextureTransformUvSet<N>& uv);
    // Reserve the frame's vertices and indices and queue the geometry job.
    void OnExecuteDraw_CenterOn__EdgeOn();
    void OnExecuteDraw_CenterOn__EdgeOff();
    void OnExecuteDraw_CenterOff_EdgeOn();
    void OnExecuteDraw_CenterOff_EdgeOff();
    // The job: indices of every segment, then the vertex writer.
    void CreateGeometry_CenterOn__EdgeOn(const DrawJobParameter& at);
    void CreateGeometry_CenterOn__EdgeOff(const DrawJobParameter& at);
    void CreateGeometry_CenterOff_EdgeOn(const DrawJobParameter& at);
    void CreateGeometry_CenterOff_EdgeOff(const DrawJobParameter& at);
    // P - wA, (P,) P + wA per point, head first.
    void OnCreateVertex_CenterOn__EdgeOn(SafeArrayPtr<VertexShape<N>> out);
    void OnCreateVertex_CenterOn__EdgeOff(SafeArrayPtr<VertexShape<N>> out);
    void OnCreateVertex_CenterOff_EdgeOn(SafeArrayPtr<VertexShape<N>> out);
    void OnCreateVertex_CenterOff_EdgeOff(SafeArrayPtr<VertexShape<N>> out);

    bool HasHistory() const {
        return m_pBasePoint != nullptr && m_pBaseTangent != nullptr && m_pBaseTangent2 != nullptr;
    }

    DrawParameter* m_pDrawParameter = nullptr;
    JobQueue_CreateGeometry<DrawJobParameter, Self> m_CreateGeometryJob;
    BasePoint* m_pBasePoint = nullptr;
    Vector3* m_pBaseTangent = nullptr;
    Vector3* m_pBaseTangent2 = nullptr;
    BaseInstance* m_pLocalHistoryInstance = nullptr;
    BasePointProc m_pOnCreateBasePointProc = &Self::OnCreateBasePoint_FirstFrame;
    UpdateProc m_pOnExecuteUpdateProc = nullptr;
    DrawProc m_pOnExecuteDrawProc = nullptr;
    VertexProc m_pOnCreateVertexProc = nullptr;
    // This frame's update left every array the draw reads.
    bool m_Drawable = false;
};

}  // namespace MIRNCore
