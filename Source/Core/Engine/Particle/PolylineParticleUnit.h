#pragma once
// The polyline particles: one textured strip through a run of points rebuilt
// every frame. The base holds what every mode shares (the record's random
// draws, the side-vector procedure, the texture coordinate routines); each
// mode is a class over the vertex layout with its work block, its draw
// procedures and the geometry writers its jobs run.
#include <cstdint>
#include <type_traits>

#include "Core/Engine/Math/FloatToInteger.h"
#include "Core/Engine/Particle/GeometryJobQueue.h"
#include "Core/Engine/Particle/HistoryPoint.h"
#include "Core/Engine/Particle/ParticleUnit.h"
#include "Core/Engine/Particle/VertexShape.h"
#include "Core/Engine/SafeArray.h"

namespace MIRNCore {

namespace Runtime {
class PolylineParticle;
}
class TwoPointBinderInstance;


// 1/sqrt(q) by the bit estimate and one refinement step; finite at 0, so a
// zero vector stays zero.
float PolylineInvRoot(float q);

// The texture coordinate of a strip value: x 1000, truncated and saturated,
// its low 16 bits.
inline int16_t PolylineTexcoord(float value) {
    return int16_t(uint16_t(uint32_t(FloatToInteger<int32_t>(value * 1000.0f)) & 0xFFFFu));
}

class PolylineParticleUnit : public ParticleUnit {
public:
    using TangentProc = void (PolylineParticleUnit::*)(Vector3&, const Vector3*, int, int, const Vector3&) const;

    PolylineParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle);
    ~PolylineParticleUnit() override = default;

    float GetWidth(const TimeParameter& time) const;
    // The unit side vector of points[index]; read no member, so a job may call them.
    void GetTangent_Billboard(Vector3& side, const Vector3* points, int count, int index, const Vector3& eye) const;
    void GetTangent_Axis(Vector3& side, const Vector3* points, int count, int index, const Vector3& eye) const;
    void GetTangent(Vector3& side, const Vector3* points, int count, int index, const Vector3& eye) const {
        (this->*m_GetTangentProc)(side, points, count, index, eye);
    }

    // Texture coordinates of count points, three or two vertices a point.
    template <int N>
    void CreateUV3(VertexShape<N>* vertices, uint32_t count, const TextureTransformUvSet<N>& transform,
                   float scale) const;
    template <int N>
    void CreateUV3(VertexShape<N>* vertices, uint32_t count, const TextureTransformUvSet<N>& transform,
                   const SafeArray<Vector4>& points, float length) const;
    template <int N>
    void CreateUV3(VertexShape<N>* vertices, uint32_t count, const TextureTransformUvSet<N>& transform,
                   const HistoryPoint* first, float length) const;
    template <int N>
    void CreateUV2(VertexShape<N>* vertices, uint32_t count, const TextureTransformUvSet<N>& transform,
                   float scale) const;
    template <int N>
    void CreateUV2(VertexShape<N>* vertices, uint32_t count, const TextureTransformUvSet<N>& transform,
                   const HistoryPoint* first, float length) const;
    template <int N>
    void CreateUV2(VertexShape<N>* vertices, uint32_t count, const TextureTransformUvSet<N>& transform,
                   const SafeArray<Vector4>& points, float length) const;

    const Runtime::PolylineParticle* m_pPolylineParticle = nullptr;
    float m_DistortionRandom = 0.0f;
    float m_LengthRandom = 0.0f;
    float m_SoftnessRandom = 0.0f;
    float m_WidthRandom = 0.0f;
    float m_WidthHeadRandom = 0.0f;
    float m_WidthCenterRandom = 0.0f;
    float m_WidthTailRandom = 0.0f;
    float m_ColorHeadRandom[5] = {};
    float m_ColorCenterRandom[5] = {};
    float m_ColorTailRandom[5] = {};
    float m_ColorEdgeHeadRandom[5] = {};
    float m_ColorEdgeCenterRandom[5] = {};
    float m_ColorEdgeTailRandom[5] = {};
    bool m_IsNotUVScaleByTransform = false;
    bool m_IsTexcoordReverseUV = false;
    // The on-axis side vector's start; cleared so a mode that never writes it
    // starts from no axis rather than from the pool's old bytes.
    Vector3 m_TangentAxis = {0.0f, 0.0f, 0.0f};
    TangentProc m_GetTangentProc = &PolylineParticleUnit::GetTangent_Billboard;

private:
    template <int N, int PerPoint, typename Along>
    void WriteUV(VertexShape<N>* vertices, uint32_t count, const TextureTransformUvSet<N>& transform,
                 Along along) const;
};

template <int N, int PerPoint, typename Along>
void PolylineParticleUnit::WriteUV(VertexShape<N>* vertices, uint32_t count,
                                   const TextureTransformUvSet<N>& transform, Along along) const {
    if constexpr (N > 0) {
        static constexpr float kAcross3[3] = {-0.5f, 0.0f, 0.5f};
        static constexpr float kAcross2[2] = {-0.5f, 0.5f};
        const float* across = PerPoint == 3 ? kAcross3 : kAcross2;
        VertexShape<N>* v = vertices;
        for (uint32_t i = 0; i < count; ++i) {
            const float t = along(i);
            for (int j = 0; j < PerPoint; ++j, ++v) {
                const float a = across[j];
                const float x = m_IsTexcoordReverseUV ? -a : t;
                const float y = m_IsTexcoordReverseUV ? t : a;
                for (int k = 0; k < N; ++k) {
                    const TextureTransformParameter& m = transform.m_Parameters[size_t(k)];
                    int16_t* pair = &v->m_Uv.m_UvSet[k / 2].m_UV[(k % 2) * 2];
                    pair[0] = PolylineTexcoord(m.m00 * x + m.m01 * y + m.m03);
                    pair[1] = PolylineTexcoord(m.m10 * x + m.m11 * y + m.m13);
                }
            }
        }
    } else {
        (void)vertices, (void)count, (void)transform, (void)along;
    }
}

// Index spacing: a running sum from -0.5; count 1 never uses the step.
template <int N>
void PolylineParticleUnit::CreateUV3(VertexShape<N>* vertices, uint32_t count,
                                     const TextureTransformUvSet<N>& transform, float scale) const {
    const float s = scale / float(count - 1u);
    float t = -0.5f;
    WriteUV<N, 3>(vertices, count, transform, [&](uint32_t i) { return i == 0 ? t : (t += s); });
}

template <int N>
void PolylineParticleUnit::CreateUV3(VertexShape<N>* vertices, uint32_t count,
                                     const TextureTransformUvSet<N>& transform, const SafeArray<Vector4>& points,
                                     float length) const {
    const float r = 1.0f / length;
    WriteUV<N, 3>(vertices, count, transform, [&](uint32_t i) { return r * points[i].w - 0.5f; });
}

template <int N>
void PolylineParticleUnit::CreateUV3(VertexShape<N>* vertices, uint32_t count,
                                     const TextureTransformUvSet<N>& transform, const HistoryPoint* first,
                                     float length) const {
    // From the first point's distance: a history that dropped its oldest
    // points still runs from -0.5.
    const float r = 1.0f / length;
    const HistoryPoint* h = first;
    const float from = first != nullptr ? first->m_Distance : 0.0f;
    WriteUV<N, 3>(vertices, count, transform, [&](uint32_t i) {
        if (i > 0) h = h->m_pNext;
        return r * (h->m_Distance - from) - 0.5f;
    });
}

template <int N>
void PolylineParticleUnit::CreateUV2(VertexShape<N>* vertices, uint32_t count,
                                     const TextureTransformUvSet<N>& transform, const HistoryPoint* first,
                                     float length) const {
    const float r = 1.0f / length;
    const HistoryPoint* h = first;
    const float from = first != nullptr ? first->m_Distance : 0.0f;
    WriteUV<N, 2>(vertices, count, transform, [&](uint32_t i) {
        if (i > 0) h = h->m_pNext;
        return r * (h->m_Distance - from) - 0.5f;
    });
}

template <int N>
void PolylineParticleUnit::CreateUV2(VertexShape<N>* vertices, uint32_t count,
                                     const TextureTransformUvSet<N>& transform, const SafeArray<Vector4>& points,
                                     float length) const {
    const float r = 1.0f / length;
    WriteUV<N, 2>(vertices, count, transform, [&](uint32_t i) { return r * points[i].w - 0.5f; });
}

template <int N>
void PolylineParticleUnit::CreateUV2(VertexShape<N>* vertices, uint32_t count,
                                     const TextureTransformUvSet<N>& transform, float scale) const {
    const float s = scale / float(count - 1u);
    float t = -0.5f;
    WriteUV<N, 2>(vertices, count, transform, [&](uint32_t i) { return i == 0 ? t : (t += s); });
}

// ---- the modes

// The job parameters: where a draw's reservation lies; the on-axis one also
// carries the counts it reserved.
template <typename Vertex>
struct PolylineDrawJobParameter {
    Vertex* m_pVertex;
    uint16_t* m_pIndex;
    uint16_t m_BaseVertexIndex;
};
template <typename Vertex>
struct PolylineAxisDrawJobParameter : PolylineDrawJobParameter<Vertex> {
    uint32_t m_VertexCount;
    uint32_t m_IndexCount;
};

// What the five modes share over the layout: the work block with the update
// and draw procedures and the one draw submission.
template <typename Self, int N, typename UpdateProcType = void (Self::*)(const TimeParameter&)>
struct PolylineModeWork {
    using DrawProc = void (Self::*)();
    using UpdateProc = UpdateProcType;
    UpdateProc m_OnExecuteUpdateProc;
    DrawProc m_OnExecuteDrawProc;
    TextureTransformUvSet<N> m_TextureTransform;
};

template <typename Self, typename Vertex, typename Parameter,
          typename WorkBlock = PolylineModeWork<Self, Vertex::kUvSetCount>>
class PolylineModeUnit : public PolylineParticleUnit {
public:
    static constexpr int kUvSetCount = Vertex::kUvSetCount;
    using DrawJobParameter = Parameter;
    using DrawProc = void (Self::*)();
    using UpdateProc = typename WorkBlock::UpdateProc;
    using GeometryProc = void (Self::*)(const DrawJobParameter&);
    using Work = WorkBlock;

    PolylineModeUnit(UnitInstance* unitInstance, const Interface::IParticle* particle);
    ~PolylineModeUnit() override;

    // A mode whose update takes more than the time has an update of its own.
    void ExecuteUpdate(const TimeParameter& time) override {
        if constexpr (std::is_same<UpdateProc, void (Self::*)(const TimeParameter&)>::value) {
            if (m_pWork != nullptr) (self()->*m_pWork->m_OnExecuteUpdateProc)(time);
        } else {
            (void)time;
        }
    }
    // A unit without a work block was disabled at construction; it draws nothing.
    void ExecuteDraw() override {
        if (m_pWork != nullptr) (self()->*m_pWork->m_OnExecuteDrawProc)();
    }
    void OnUpdate_Hold(const TimeParameter&) {}

    // The draw submission of every variant: R vertices a point. False: skipped.
    template <uint32_t R>
    bool SubmitDraw(GeometryProc proc);

    Work* m_pWork = nullptr;
    uint32_t m_PointCount = 0;

protected:
    // Takes the work block; false (unit disabled) when there is none.
    bool TakeWork(DrawProc draw);
    Self* self() { return static_cast<Self*>(this); }
};

// A band's frame values, as the update leaves them for the geometry.
struct PolylineBandWork {
    float m_WidthHead, m_WidthCenter, m_WidthTail;  // half-widths, side vertex to point
    // All already times the draw colour; deltas are later key minus earlier.
    Vector4 m_ColorHead, m_ColorCenter, m_ColorEdgeHead, m_ColorEdgeCenter;
    Vector4 m_ColorDelta[4];
    RenderParameterShape m_ShapeParameter;
};

template <typename Self, int N>
struct PolylineAxisWork : PolylineModeWork<Self, N>, PolylineBandWork {
    using BasePointProc = void (Self::*)(const TimeParameter&, const Matrix3x4&);
    BasePointProc m_OnCreateBasePointProc;
};

template <typename Self, int N>
struct PolylinePositionWork : PolylineModeWork<Self, N>, PolylineBandWork {
    using BasePointProc = void (Self::*)(const TimeParameter&);
    BasePointProc m_OnCreateBasePointProc;
};

template <typename Self, int N>
struct PolylineBinderWork : PolylineModeWork<Self, N>, PolylineBandWork {
    using BasePointProc = void (Self::*)(const TimeParameter&);
    BasePointProc m_OnCreateBasePointProc;
};

template <typename Self, int N>
struct PolylineParentWork : PolylineModeWork<Self, N>, PolylineBandWork {};

// The on-motion update takes the frame's draw matrix too.
template <typename Self, int N>
struct PolylineMotionWork : PolylineModeWork<Self, N, void (Self::*)(const TimeParameter&, const Matrix3x4&)>,
                            PolylineBandWork {};

// A band through a fixed row of points laid along the draw matrix's base
// axis, straight or lagging its anchor (softness, second softness, spring).
template <typename Vertex>
class PolylineParticleUnit_OnAxis
    : public PolylineModeUnit<PolylineParticleUnit_OnAxis<Vertex>, Vertex, PolylineAxisDrawJobParameter<Vertex>,
                              PolylineAxisWork<PolylineParticleUnit_OnAxis<Vertex>, Vertex::kUvSetCount>> {
    using Base = PolylineModeUnit<PolylineParticleUnit_OnAxis<Vertex>, Vertex, PolylineAxisDrawJobParameter<Vertex>,
                                  PolylineAxisWork<PolylineParticleUnit_OnAxis<Vertex>, Vertex::kUvSetCount>>;

public:
    using typename Base::DrawJobParameter;
    PolylineParticleUnit_OnAxis(UnitInstance* unitInstance, const Interface::IParticle* particle);

    // Texture status, alpha bytes, draw matrix, side axis, points, texture
    // transforms, then widths and colours.
    void ExecuteUpdate(const TimeParameter& time) override;

    void OnExecuteUpdate_CenterOff_EdgeOff(const TimeParameter& time) { UpdateWidthsAndColours<false, false>(time); }
    void OnExecuteUpdate_CenterOff_EdgeOn(const TimeParameter& time) { UpdateWidthsAndColours<false, true>(time); }
    void OnExecuteUpdate_CenterOn__EdgeOff(const TimeParameter& time) { UpdateWidthsAndColours<true, false>(time); }
    void OnExecuteUpdate_CenterOn__EdgeOn(const TimeParameter& time) { UpdateWidthsAndColours<true, true>(time); }

    // The base-point models; each builds a fresh array from the previous one.
    void OnCreateBasePoint(const TimeParameter& time, const Matrix3x4& matrix);
    void OnCreateBasePoint_FirstFrame(const TimeParameter& time, const Matrix3x4& matrix);
    void OnCreateBasePoint_Softness(const TimeParameter& time, const Matrix3x4& matrix);
    void OnCreateBasePoint_Softness2(const TimeParameter& time, const Matrix3x4& matrix);
    void OnCreateBasePoint_Spring(const TimeParameter& time, const Matrix3x4& matrix);

    // No points before the first update: nothing to draw then.
    void OnExecuteDraw_CenterOff_EdgeOff() { Submit<2>(&PolylineParticleUnit_OnAxis::CreateGeometry_CenterOff_EdgeOff); }
    void OnExecuteDraw_CenterOff_EdgeOn() { Submit<3>(&PolylineParticleUnit_OnAxis::CreateGeometry_CenterOff_EdgeOn); }
    void OnExecuteDraw_CenterOn__EdgeOff() { Submit<2>(&PolylineParticleUnit_OnAxis::CreateGeometry_CenterOn__EdgeOff); }
    void OnExecuteDraw_CenterOn__EdgeOn() { Submit<3>(&PolylineParticleUnit_OnAxis::CreateGeometry_CenterOn__EdgeOn); }
    void CreateGeometry_CenterOff_EdgeOff(const DrawJobParameter& at);
    void CreateGeometry_CenterOff_EdgeOn(const DrawJobParameter& at);
    void CreateGeometry_CenterOn__EdgeOff(const DrawJobParameter& at);
    void CreateGeometry_CenterOn__EdgeOn(const DrawJobParameter& at);
    void OnCreateVertex_CenterOn__EdgeOff(Vertex* vertices);
    void OnCreateVertex_CenterOn__EdgeOn(Vertex* vertices);

    Vector3* m_pPoints = nullptr;      // this frame's, head first; in the frame cache
    Vector3* m_pPrevPoints = nullptr;  // the spring's frame before; null otherwise
    float m_Length = 1.0f;
    float m_StiffnessForceRandom = 0.0f;
    float m_DragForceRandom = 0.0f;

private:
    template <uint32_t V>
    void Submit(typename Base::GeometryProc proc) {
        if (m_pPoints != nullptr) this->template SubmitDraw<V>(proc);
    }
    template <bool Centre, bool Edge>
    void UpdateWidthsAndColours(const TimeParameter& time);
    template <uint32_t V>
    void WriteIndices(const DrawJobParameter& at) const;
    template <uint32_t V, bool Centre>
    void WriteVertices(Vertex* vertices);
    // A fresh array of the row's size from the frame cache; null (unit disabled) when full.
    Vector3* ReservePoints();
    bool IsTimeStopped() const;
    void LayRow(Vector3* points, const Vector3& axis, const Vector3& origin, float step) const;
    void Jitter(Vector3* points, float distortion) const;
    void SetLength(float length) { m_Length = length >= 0.001f ? length : 0.001f; }
};

// A camera-facing band along the record's animation points, carried by the
// draw matrix every frame; width and colour by each point's own t.
template <typename Vertex>
class PolylineParticleUnit_OnMotion
    : public PolylineModeUnit<PolylineParticleUnit_OnMotion<Vertex>, Vertex, PolylineDrawJobParameter<Vertex>,
                              PolylineMotionWork<PolylineParticleUnit_OnMotion<Vertex>, Vertex::kUvSetCount>> {
    using Base = PolylineModeUnit<PolylineParticleUnit_OnMotion<Vertex>, Vertex, PolylineDrawJobParameter<Vertex>,
                                  PolylineMotionWork<PolylineParticleUnit_OnMotion<Vertex>, Vertex::kUvSetCount>>;

public:
    using typename Base::DrawJobParameter;
    PolylineParticleUnit_OnMotion(UnitInstance* unitInstance, const Interface::IParticle* particle);

    void ExecuteSetupUpdate() override {}
    // Texture status, alpha bytes, texture transforms, draw matrix, then the
    // points, widths and colours.
    void ExecuteUpdate(const TimeParameter& time) override;
    void OnUpdate_Hold(const TimeParameter&, const Matrix3x4&) {}
    void OnExecuteUpdate_EdgeOff(const TimeParameter& time, const Matrix3x4& matrix) { UpdateBand<false>(time, matrix); }
    void OnExecuteUpdate_EdgeOn(const TimeParameter& time, const Matrix3x4& matrix) { UpdateBand<true>(time, matrix); }

    // No points before the first update: nothing to draw then.
    void OnExecuteDraw_EdgeOff() { Submit<2>(&PolylineParticleUnit_OnMotion::CreateGeometry_EdgeOff); }
    void OnExecuteDraw_EdgeOn() { Submit<3>(&PolylineParticleUnit_OnMotion::CreateGeometry_EdgeOn); }
    void CreateGeometry_EdgeOff(const DrawJobParameter& at);
    void CreateGeometry_EdgeOn(const DrawJobParameter& at);
    void OnCreateVertex_EdgeOn(Vertex* vertices);

    const Runtime::PolylineParticle* m_pPolylineData = nullptr;
    Vector4* m_pPoints = nullptr;  // this frame's: world x, y, z and the point's t

private:
    template <uint32_t V>
    void Submit(typename Base::GeometryProc proc) {
        if (m_pPoints != nullptr) this->template SubmitDraw<V>(proc);
    }
    template <bool Edge>
    void UpdateBand(const TimeParameter& time, const Matrix3x4& matrix);
    template <uint32_t V>
    void WriteVertices(Vertex* vertices);
};

// A camera-facing strip through the unit and its ancestors, tail (the
// unit) last; each point's t is its share of the way along the chain.
template <typename Vertex>
class PolylineParticleUnit_OnParent
    : public PolylineModeUnit<PolylineParticleUnit_OnParent<Vertex>, Vertex, PolylineDrawJobParameter<Vertex>,
                              PolylineParentWork<PolylineParticleUnit_OnParent<Vertex>, Vertex::kUvSetCount>> {
    using Base = PolylineModeUnit<PolylineParticleUnit_OnParent<Vertex>, Vertex, PolylineDrawJobParameter<Vertex>,
                                  PolylineParentWork<PolylineParticleUnit_OnParent<Vertex>, Vertex::kUvSetCount>>;

public:
    using typename Base::DrawJobParameter;
    PolylineParticleUnit_OnParent(UnitInstance* unitInstance, const Interface::IParticle* particle);

    void ExecuteSetupUpdate() override {}
    // Texture status, alpha bytes, texture transforms, then the points,
    // widths and colours.
    void ExecuteUpdate(const TimeParameter& time) override;
    void OnExecuteUpdate_ParentUnit_EdgeOff(const TimeParameter& time) { UpdateChain<false>(time); }
    void OnExecuteUpdate_ParentUnit_EdgeOn(const TimeParameter& time) { UpdateChain<true>(time); }

    // No points before the first update, none after a full cache page.
    void OnExecuteDraw_WorkPoint_EdgeOff() {
        Submit<2>(&PolylineParticleUnit_OnParent::CreateGeometry_WorkPoint_EdgeOff);
    }
    void OnExecuteDraw_WorkPoint_EdgeOn() { Submit<3>(&PolylineParticleUnit_OnParent::CreateGeometry_WorkPoint_EdgeOn); }
    void CreateGeometry_WorkPoint_EdgeOff(const DrawJobParameter& at);
    void CreateGeometry_WorkPoint_EdgeOn(const DrawJobParameter& at);
    void OnCreateVertex_WorkPoint_EdgeOff(Vertex* vertices) { WriteVertices<2>(vertices); }
    void OnCreateVertex_WorkPoint_EdgeOn(Vertex* vertices) { WriteVertices<3>(vertices); }

    SafeArray<Vector4> m_WorkPoints;  // this frame's: world x, y, z and the point's t; head first
    float m_Length = 1.0f;

private:
    template <uint32_t V>
    void Submit(typename Base::GeometryProc proc) {
        if (m_WorkPoints.m_pData != nullptr) this->template SubmitDraw<V>(proc);
    }
    template <bool Edge>
    void UpdateChain(const TimeParameter& time);
    template <uint32_t V>
    void WriteVertices(Vertex* vertices);
};

// A camera-facing band along the path its unit travelled: a point added
// each time the unit has moved the creation interval, the newest following
// the unit. At most kMaxHistoryPoints: the oldest goes when one is added.
template <typename Vertex>
class PolylineParticleUnit_OnPosition
    : public PolylineModeUnit<PolylineParticleUnit_OnPosition<Vertex>, Vertex, PolylineDrawJobParameter<Vertex>,
                              PolylinePositionWork<PolylineParticleUnit_OnPosition<Vertex>, Vertex::kUvSetCount>> {
    using Base = PolylineModeUnit<PolylineParticleUnit_OnPosition<Vertex>, Vertex, PolylineDrawJobParameter<Vertex>,
                                  PolylinePositionWork<PolylineParticleUnit_OnPosition<Vertex>, Vertex::kUvSetCount>>;

public:
    static constexpr int32_t kMaxHistoryPoints = 255;
    using typename Base::DrawJobParameter;
    PolylineParticleUnit_OnPosition(UnitInstance* unitInstance, const Interface::IParticle* particle);
    ~PolylineParticleUnit_OnPosition() override;

    // Chains a fresh block once the current one is full.
    void ExecuteSetupUpdate() override;
    void ExecuteUpdate(const TimeParameter& time) override;
    void OnCreateBasePoint(const TimeParameter& time);
    void OnExecuteUpdate_EdgeOff(const TimeParameter& time) { UpdateBand<false>(time); }
    void OnExecuteUpdate_EdgeOn(const TimeParameter& time) { UpdateBand<true>(time); }

    void OnExecuteDraw_EdgeOff() { Submit<2>(&PolylineParticleUnit_OnPosition::CreateGeometry_EdgeOff); }
    void OnExecuteDraw_EdgeOn() { Submit<3>(&PolylineParticleUnit_OnPosition::CreateGeometry_EdgeOn); }
    void CreateGeometry_EdgeOff(const DrawJobParameter& at);
    void CreateGeometry_EdgeOn(const DrawJobParameter& at);
    void OnCreateVertex_EdgeOff(Vertex* vertices) { WriteVertices<2>(vertices); }
    void OnCreateVertex_EdgeOn(Vertex* vertices) { WriteVertices<3>(vertices); }

    HistoryPointBlock* m_pHistoryBlock = nullptr;  // the newest, points are taken from it
    HistoryPoint* m_pHistoryHead = nullptr;        // oldest
    HistoryPoint* m_pHistoryTail = nullptr;        // newest, follows the unit
    int32_t m_HistoryCount = 0;
    float m_CreationInterval = 0.0f;
    float m_TravelSinceLastPoint = 0.0f;

private:
    template <uint32_t V>
    void Submit(typename Base::GeometryProc proc) {
        if (m_pHistoryHead != nullptr) this->template SubmitDraw<V>(proc);
    }
    template <bool Edge>
    void UpdateBand(const TimeParameter& time);
    template <uint32_t V>
    void WriteVertices(Vertex* vertices);
    HistoryPointBlock* NewBlock(HistoryPointBlock* previous);
    void DropOldest();
};

// A straight band from the nearest two-point binder above the unit (the
// head, where the binder has got to) back to the binder's first point.
template <typename Vertex>
class PolylineParticleUnit_OnBinder
    : public PolylineModeUnit<PolylineParticleUnit_OnBinder<Vertex>, Vertex, PolylineDrawJobParameter<Vertex>,
                              PolylineBinderWork<PolylineParticleUnit_OnBinder<Vertex>, Vertex::kUvSetCount>> {
    using Base = PolylineModeUnit<PolylineParticleUnit_OnBinder<Vertex>, Vertex, PolylineDrawJobParameter<Vertex>,
                                  PolylineBinderWork<PolylineParticleUnit_OnBinder<Vertex>, Vertex::kUvSetCount>>;

public:
    using typename Base::DrawJobParameter;
    PolylineParticleUnit_OnBinder(UnitInstance* unitInstance, const Interface::IParticle* particle);

    void ExecuteSetupUpdate() override {}
    // Texture status, alpha bytes, points, texture transforms, then widths
    // and colours.
    void ExecuteUpdate(const TimeParameter& time) override;
    void OnCreateBasePoint_FirstFrame(const TimeParameter& time);
    void OnCreateBasePoint(const TimeParameter& time);
    void OnExecuteUpdate_EdgeOff(const TimeParameter& time) { UpdateBand<false>(time); }
    void OnExecuteUpdate_EdgeOn(const TimeParameter& time) { UpdateBand<true>(time); }

    void OnExecuteDraw_EdgeOff() { Submit<2>(&PolylineParticleUnit_OnBinder::CreateGeometry_EdgeOff); }
    void OnExecuteDraw_EdgeOn() { Submit<3>(&PolylineParticleUnit_OnBinder::CreateGeometry_EdgeOn); }
    void CreateGeometry_EdgeOff(const DrawJobParameter& at);
    void CreateGeometry_EdgeOn(const DrawJobParameter& at);
    void OnCreateVertex_EdgeOn(Vertex* vertices) { WriteVertices<3>(vertices); }

    TwoPointBinderInstance* m_pBinderInstance = nullptr;  // an ancestor; null: the unit is disabled
    const Runtime::PolylineParticle* m_pPolylineData = nullptr;
    Vector3* m_pPoints = nullptr;  // this frame's, head first; in the frame cache
    float m_Length = 1.0f;

private:
    template <uint32_t V>
    void Submit(typename Base::GeometryProc proc) {
        if (m_pPoints != nullptr && this->m_PointCount != 0) this->template SubmitDraw<V>(proc);
    }
    template <bool Edge>
    void UpdateBand(const TimeParameter& time);
    template <uint32_t V>
    void WriteIndices(const DrawJobParameter& at) const;
    template <uint32_t V>
    void WriteVertices(Vertex* vertices);
    Vector3* ReservePoints();
    // Head at the binder's place, evenly back to its first point; the frame's length.
    float LayPoints(Vector3* points) const;
    void Jitter(Vector3* points, float distortion) const;
    void SetLength(float length) { m_Length = length >= 0.001f ? length : 0.001f; }
};

}  // namespace MIRNCore
