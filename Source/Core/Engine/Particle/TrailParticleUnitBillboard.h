#pragma once
// The camera-facing trail over a vertex layout: it records the unit's
// positions as base points, evaluates its widths, colours and UV words and
// submits its geometry through its embedded job.
// Least form of its update and vertex writers: the positions are the base
// points themselves and every vertex of a point lies on it; not yet the even
// spacing along the path nor the band facing the eye.
#include <cstdint>
#include <cstring>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/PackageInstance.h"
#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Math/FloatToInteger.h"
#include "Core/Engine/Particle/GeometryJob.h"
#include "Core/Engine/Particle/TrailParticleUnit.h"

namespace MIRNCore {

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

// The scale of a draw matrix: approxSqrt of its longest axis row's square.
inline float TrailMatrixScale(const Matrix3x4& m) {
    float largest = 0.0f;
    for (int r = 0; r < 3; ++r) {
        const float q = Vector3::LengthSq(m.Row(r));
        if (q > largest) largest = q;
    }
    return approxSqrt(largest);
}

// p as a point through a (rows 0 to 2 the axes, row 3 the translation).
inline Vector3 TrailApplyPoint(const Matrix3x4& a, const Vector3& p) {
    return {p.x * a.m[0][0] + p.y * a.m[1][0] + p.z * a.m[2][0] + a.m[3][0],
            p.x * a.m[0][1] + p.y * a.m[1][1] + p.z * a.m[2][1] + a.m[3][1],
            p.x * a.m[0][2] + p.y * a.m[1][2] + p.z * a.m[2][2] + a.m[3][2]};
}

// One texture coordinate pair in thousandths; the low 16 bits of each, no clamp.
struct TrailUvWord {
    int16_t u, v;
};
static_assert(sizeof(TrailUvWord) == 4, "one 32-bit word");

inline int16_t TrailUvEncode(float c) { return int16_t(uint16_t(uint32_t(FloatToInteger<int32_t>(c * 1000.0f)))); }

template <typename Vertex>
class TrailParticleUnit_Billboard;

template <int N>
class TrailParticleUnit_Billboard<VertexShape<N>> final : public TrailParticleUnit {
public:
    using Vertex = VertexShape<N>;
    using Self = TrailParticleUnit_Billboard<VertexShape<N>>;
    using UvSet = TextureTransformUvSet<N>;
    static constexpr int kUvWords = N > 0 ? N : 1;

    struct BasePoint {
        Vector3 m_Position;
        float m_SegmentLength;
    };
    static_assert(sizeof(BasePoint) == 16, "four floats");

    struct DrawParameter {
        float m_WidthHead, m_WidthCenter, m_WidthTail;
        Vector4 m_ColorHead, m_ColorCenter, m_ColorEdgeHead, m_ColorEdgeCenter;
        Vector4 m_ColorSlope[4];
        TrailUvWord* m_pUvWord;
        Vector3* m_pPointPosition;
        float m_DistortionRandom;
        float m_WidthRandom, m_WidthHeadRandom, m_WidthCenterRandom, m_WidthTailRandom;
        float m_ColorHeadRandom[5], m_ColorCenterRandom[5], m_ColorTailRandom[5];
        float m_ColorEdgeHeadRandom[5], m_ColorEdgeCenterRandom[5], m_ColorEdgeTailRandom[5];
    };

    using BasePointProc = float (Self::*)(const TimeParameter&);
    using UpdateProc = void (Self::*)(const TimeParameter&, const UvSet&, float);
    using DrawProc = void (Self::*)();
    using VertexProc = void (Self::*)(uint8_t*);
    using GeometryProc = typename JobQueue_CreateGeometry<DrawJobParameter, Self>::Proc;
    struct Variant {
        UpdateProc update;
        DrawProc draw;
        VertexProc vertex;
    };
    // Rows by centre switch x 2 + edge switch.
    static Variant VariantOf(unsigned row) {
        static const Variant kVariants[4] = {
            {&Self::OnExecuteUpdate_CenterOff_EdgeOff, &Self::OnExecuteDraw_CenterOff_EdgeOff,
             &Self::OnCreateVertex_CenterOff_EdgeOff},
            {&Self::OnExecuteUpdate_CenterOff_EdgeOn, &Self::OnExecuteDraw_CenterOff_EdgeOn,
             &Self::OnCreateVertex_CenterOff_EdgeOn},
            {&Self::OnExecuteUpdate_CenterOn__EdgeOff, &Self::OnExecuteDraw_CenterOn__EdgeOff,
             &Self::OnCreateVertex_CenterOn__EdgeOff},
            {&Self::OnExecuteUpdate_CenterOn__EdgeOn, &Self::OnExecuteDraw_CenterOn__EdgeOn,
             &Self::OnCreateVertex_CenterOn__EdgeOn},
        };
        return kVariants[row & 3u];
    }

    TrailParticleUnit_Billboard(UnitInstance* unitInstance, const Interface::IParticle* particle)
        : TrailParticleUnit(unitInstance, particle), m_JobQueue(this) {
        if (m_pDrawWork == nullptr || m_pTrailParticle == nullptr) return;
        m_pDrawParameter = InstanceAllocator::New<DrawParameter>();
        if (m_pDrawParameter == nullptr) {
            if (unitInstance->IsAlive()) unitInstance->SwitchToDisable();
            return;
        }
        InitDrawParameter(m_pDrawParameter);
        const unsigned row = (m_pTrailParticle->GetCenterPointEnable() != 0 ? 2u : 0u) +
                             (m_pTrailParticle->GetEdgeColorEnable() != 0 ? 1u : 0u);
        const Variant v = VariantOf(row);
        m_OnExecuteUpdate = v.update;
        m_OnExecuteDraw = v.draw;
        m_OnCreateVertex = v.vertex;
        // A history of fewer than two points has no segment to record or
        // draw: it stays empty rather than reading past its one record.
        if (m_PointCount < 2) return;
        (this->*m_OnCreateBasePoint)(TimeParameter::ZERO);
        if (m_pBasePoint == nullptr && unitInstance->IsAlive()) unitInstance->SwitchToDisable();
    }
    ~TrailParticleUnit_Billboard() override {
        InstanceAllocator::Delete(m_pDrawParameter);
        m_pDrawParameter = nullptr;
    }

    // ---- the frame: least form (positions are the base points)
    void ExecuteUpdate(const TimeParameter& time) override {
        if (m_pDrawParameter == nullptr || m_OnExecuteUpdate == nullptr || m_PointCount < 2) return;
        m_Drawable = false;
        UpdateTextureStatus(m_VertexParameter, time);
        ApplyParameter(m_VertexParameter, time);
        UvSet uvSets{};
        if constexpr (N > 0) {
            UpdateTextureTransformUvSets<N>(uvSets, time, m_UvReverseSRT);
            for (TextureTransformParameter& t : uvSets.m_Parameters) t.m03 += 0.5f, t.m13 += 0.5f;
        }
        const float scale = (this->*m_OnCreateBasePoint)(time);
        if (m_pBasePoint == nullptr) {
            Disable();
            return;
        }
        auto* positions = static_cast<Vector3*>(CacheAllocator::Allocate(Rounded(m_PointCount * sizeof(Vector3))));
        if (positions == nullptr) {
            Disable();
            return;
        }
        (this->*m_OnExecuteUpdate)(time, uvSets, scale);
        if (m_pDrawParameter->m_pUvWord == nullptr) return;  // the frame goes undrawn
        const Matrix3x4* space =
            m_LocalHistoryEnable && m_pHistorySpace != nullptr ? &m_pHistorySpace->GetWorldMatrix() : nullptr;
        for (uint32_t i = 0; i < m_PointCount; ++i)
            positions[i] = space != nullptr ? TrailApplyPoint(*space, m_pBasePoint[i].m_Position)
                                            : m_pBasePoint[i].m_Position;
        m_pDrawParameter->m_pPointPosition = positions;
        m_Drawable = true;
    }
    void ExecuteDraw() override {
        if (m_OnExecuteDraw != nullptr) (this->*m_OnExecuteDraw)();
    }

    // ---- base points
    float OnCreateBasePoint_FirstFrame(const TimeParameter& time) {
        Vector3 head;
        const float scale = DrawMatrix(time, head);
        BasePoint* points = NewPoints();
        if (points == nullptr) {
            m_pBasePoint = nullptr;
            return scale;
        }
        m_pBasePoint = points;
        m_OnCreateBasePoint = &Self::OnCreateBasePoint;
        if (m_LocalHistoryEnable) {
            m_pHistorySpace = ChooseHistorySpace();
            head = ToHistory(head);
        }
        for (uint32_t i = 0; i < m_PointCount; ++i) points[i] = BasePoint{head, 0.0f};
        return scale;
    }
    float OnCreateBasePoint(const TimeParameter& time) {
        Vector3 head;
        const float scale = DrawMatrix(time, head);
        const float d = m_pTrailParticle->GetDistortion()->GetValue(time, m_pDrawParameter->m_DistortionRandom, *m_pRandom);
        m_IntervalTime += time.deltaFrame;
        const bool due = m_IntervalTime >= m_PointInterval;
        while (m_IntervalTime >= m_PointInterval) m_IntervalTime -= m_PointInterval;
        BasePoint* points = NewPoints();
        const BasePoint* previous = m_pBasePoint;
        if (points == nullptr) {
            m_pBasePoint = nullptr;
            return scale;
        }
        Vector3 h;
        if (m_pUnitInstance->GetPackage() != nullptr && m_pUnitInstance->GetPackage()->m_StepIsZero != 0) {
            std::memcpy(points, previous, m_PointCount * sizeof(BasePoint));
            h = points[0].m_Position;
        } else {
            for (uint32_t j = m_PointCount - 1; j >= 1; --j) points[j] = previous[due ? j - 1 : j];
            h = m_LocalHistoryEnable ? ToHistory(head) : head;
            if (d != 0.0f) {
                const float u1 = m_pRandom->NextOneToTwo(), u2 = m_pRandom->NextOneToTwo(),
                            u3 = m_pRandom->NextOneToTwo();
                h.x += (2.0f * d * u1 - 2.0f * d) - d;
                h.y += (2.0f * d * u2 - 2.0f * d) - d;
                h.z += (2.0f * d * u3 - 2.0f * d) - d;
            }
            points[0].m_Position = h;
        }
        points[0].m_SegmentLength = approxSqrt(Vector3::LengthSq(h - points[1].m_Position));
        m_pBasePoint = points;
        const int32_t stop = m_pTrailParticle->GetUpdateStopFrame();
        if (stop > 0 && m_pUnitInstance->GetTime().totalFrame >= float(stop))
            m_OnCreateBasePoint = &Self::OnCreateBasePoint_UpdateStop;
        return scale;
    }
    float OnCreateBasePoint_UpdateStop(const TimeParameter& time) {
        Vector3 head;
        const float scale = DrawMatrix(time, head);
        BasePoint* points = NewPoints();
        if (points != nullptr) std::memcpy(points, m_pBasePoint, m_PointCount * sizeof(BasePoint));
        m_pBasePoint = points;
        return scale;
    }

    // ---- per-point values
    void OnExecuteUpdate_CenterOff_EdgeOff(const TimeParameter& t, const UvSet& uv, float s) { PointUpdate<false, false>(t, uv, s); }
    void OnExecuteUpdate_CenterOff_EdgeOn(const TimeParameter& t, const UvSet& uv, float s) { PointUpdate<false, true>(t, uv, s); }
    void OnExecuteUpdate_CenterOn__EdgeOff(const TimeParameter& t, const UvSet& uv, float s) { PointUpdate<true, false>(t, uv, s); }
    void OnExecuteUpdate_CenterOn__EdgeOn(const TimeParameter& t, const UvSet& uv, float s) { PointUpdate<true, true>(t, uv, s); }

    // ---- draw submission
    void OnExecuteDraw_CenterOff_EdgeOff() { Submit<false>(&Self::CreateGeometry_CenterOff_EdgeOff); }
    void OnExecuteDraw_CenterOff_EdgeOn() { Submit<true>(&Self::CreateGeometry_CenterOff_EdgeOn); }
    void OnExecuteDraw_CenterOn__EdgeOff() { Submit<false>(&Self::CreateGeometry_CenterOn__EdgeOff); }
    void OnExecuteDraw_CenterOn__EdgeOn() { Submit<true>(&Self::CreateGeometry_CenterOn__EdgeOn); }

    void CreateGeometry_CenterOff_EdgeOff(const DrawJobParameter& q) { Geometry<false>(q); }
    void CreateGeometry_CenterOff_EdgeOn(const DrawJobParameter& q) { Geometry<true>(q); }
    void CreateGeometry_CenterOn__EdgeOff(const DrawJobParameter& q) { Geometry<false>(q); }
    void CreateGeometry_CenterOn__EdgeOn(const DrawJobParameter& q) { Geometry<true>(q); }

    // ---- vertex writers: least form, every vertex of a point on the point
    void OnCreateVertex_CenterOff_EdgeOff(uint8_t* out) { WriteVertices<false>(out); }
    void OnCreateVertex_CenterOff_EdgeOn(uint8_t* out) { WriteVertices<true>(out); }
    void OnCreateVertex_CenterOn__EdgeOff(uint8_t* out) { WriteVertices<false>(out); }
    void OnCreateVertex_CenterOn__EdgeOn(uint8_t* out) { WriteVertices<true>(out); }

    DrawParameter* m_pDrawParameter = nullptr;
    JobQueue_CreateGeometry<DrawJobParameter, Self> m_JobQueue;
    BasePoint* m_pBasePoint = nullptr;
    BaseInstance* m_pHistorySpace = nullptr;
    BasePointProc m_OnCreateBasePoint = &Self::OnCreateBasePoint_FirstFrame;
    UpdateProc m_OnExecuteUpdate = nullptr;
    DrawProc m_OnExecuteDraw = nullptr;
    VertexProc m_OnCreateVertex = nullptr;
    // This frame's update left a complete record (UV words and positions).
    bool m_Drawable = false;

private:
    static uint32_t Rounded(size_t bytes) { return uint32_t((bytes + 15) & ~size_t(15)); }
    void Disable() {
        if (m_pUnitInstance->IsAlive()) m_pUnitInstance->SwitchToDisable();
    }
    BasePoint* NewPoints() {
        return static_cast<BasePoint*>(CacheAllocator::Allocate(Rounded(m_PointCount * sizeof(BasePoint))));
    }
    float DrawMatrix(const TimeParameter& time, Vector3& head) {
        Matrix3x4 m;
        (this->*m_pDrawWork->m_pApplyDrawSRTProc)(m, m_pUnitInstance->GetWorldMatrix(), time);
        head = m.Row(3);
        return TrailMatrixScale(m);
    }
    // Up the chain of unit parents the unit follows wholly. A unit that
    // follows none keeps world space: its own frame would carry the whole
    // history along with the head and fold the trail onto it.
    BaseInstance* ChooseHistorySpace() const {
        BaseInstance* space = m_pUnitInstance;
        for (;;) {
            auto* unit = static_cast<UnitInstance*>(space);
            BaseInstance* parent = space->GetParent();
            if (parent == nullptr || parent->GetType() != 4) break;
            if (unit->m_UpdateMatrixProc != &UnitInstance::UpdateMatrix_AffectedParentsType_Always &&
                unit->m_UpdateMatrixProc != &UnitInstance::UpdateMatrix_AffectedParentsType_EachParameter)
                break;
            space = parent;
        }
        return space != m_pUnitInstance ? space : nullptr;
    }
    Vector3 ToHistory(const Vector3& p) const {
        return m_pHistorySpace != nullptr ? TrailApplyPoint(m_pHistorySpace->GetInverseWorldMatrix(), p) : p;
    }

    template <bool Center, bool Edge>
    void PointUpdate(const TimeParameter& time, const UvSet& uvSets, float scale) {
        constexpr uint32_t V = Edge ? 3 : 2;
        DrawParameter& d = *m_pDrawParameter;
        const uint32_t n = m_PointCount;
        auto* words = static_cast<TrailUvWord*>(CacheAllocator::Allocate(Rounded(size_t(n) * V * kUvWords * 4)));
        d.m_pUvWord = words;
        if (words == nullptr) {
            Disable();
            return;
        }
        if constexpr (N > 0) {
            if (n != 0) {
                const float span = m_NotUVScaleByTransform ? m_TrailLength : 1.0f;
                const float step = span / float(uint32_t(n - 1));
                static constexpr float kAcross[2][3] = {{-0.5f, 0.5f, 0.0f}, {-0.5f, 0.0f, 0.5f}};
                // Per vertex and set: the parts that do not move along the trail.
                float u0[V][N], v0[V][N], du[N], dv[N];
                for (int j = 0; j < N; ++j) {
                    const TextureTransformParameter& m = uvSets.m_Parameters[size_t(j)];
                    for (uint32_t k = 0; k < V; ++k) {
                        const float c = kAcross[Edge ? 1 : 0][k];
                        if (m_TexcoordReverseUV) {
                            u0[k][j] = m.m00 * -c + m.m03;
                            v0[k][j] = m.m10 * -c + m.m13;
                        } else {
                            u0[k][j] = m.m01 * c + m.m03;
                            v0[k][j] = m.m11 * c + m.m13;
                        }
                    }
                    du[j] = m_TexcoordReverseUV ? m.m01 : m.m00;
                    dv[j] = m_TexcoordReverseUV ? m.m11 : m.m10;
                }
                float s = -0.5f;
                TrailUvWord* w = words;
                for (uint32_t i = 0; i < n; ++i, s += step)
                    for (uint32_t k = 0; k < V; ++k)
                        for (int j = 0; j < N; ++j, ++w) {
                            w->u = TrailUvEncode(du[j] * s + u0[k][j]);
                            w->v = TrailUvEncode(dv[j] * s + v0[k][j]);
                        }
            }
        }
        const Runtime::TrailParticle& t = *m_pTrailParticle;
        const RandomGenerator& r = *m_pRandom;
        const float width = t.GetWidth()->GetValue(time, d.m_WidthRandom, r) * scale;
        d.m_WidthHead = t.GetWidthHead()->GetValue(time, d.m_WidthHeadRandom, r) * width;
        if (Center) d.m_WidthCenter = t.GetWidthCenter()->GetValue(time, d.m_WidthCenterRandom, r) * width;
        d.m_WidthTail = t.GetWidthTail()->GetValue(time, d.m_WidthTailRandom, r) * width;
        Vector4 tail, edgeTail;
        t.GetColorHead()->GetValue(time, d.m_ColorHeadRandom, r, &d.m_ColorHead.x);
        if (Center) t.GetColorCenter()->GetValue(time, d.m_ColorCenterRandom, r, &d.m_ColorCenter.x);
        t.GetColorTail()->GetValue(time, d.m_ColorTailRandom, r, &tail.x);
        if (Edge) {
            t.GetColorEdgeHead()->GetValue(time, d.m_ColorEdgeHeadRandom, r, &d.m_ColorEdgeHead.x);
            if (Center) t.GetColorEdgeCenter()->GetValue(time, d.m_ColorEdgeCenterRandom, r, &d.m_ColorEdgeCenter.x);
            t.GetColorEdgeTail()->GetValue(time, d.m_ColorEdgeTailRandom, r, &edgeTail.x);
        }
        Vector4 draw;
        ApplyDrawColor(draw, m_pUnitInstance->GetColor(), time);
        auto times = [&draw](Vector4& c) { c.x *= draw.x, c.y *= draw.y, c.z *= draw.z, c.w *= draw.w; };
        auto minus = [](const Vector4& a, const Vector4& b) { return Vector4{a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; };
        times(d.m_ColorHead);
        times(tail);
        if (Center) times(d.m_ColorCenter);
        if (Edge) {
            times(d.m_ColorEdgeHead);
            times(edgeTail);
            if (Center) times(d.m_ColorEdgeCenter);
        }
        if (!Center) {
            d.m_ColorSlope[0] = minus(tail, d.m_ColorHead);
            if (Edge) d.m_ColorSlope[1] = minus(edgeTail, d.m_ColorEdgeHead);
        } else if (!Edge) {
            d.m_ColorSlope[0] = minus(d.m_ColorCenter, d.m_ColorHead);
            d.m_ColorSlope[1] = minus(tail, d.m_ColorCenter);
        } else {
            d.m_ColorSlope[0] = minus(d.m_ColorCenter, d.m_ColorHead);
            d.m_ColorSlope[1] = minus(d.m_ColorEdgeCenter, d.m_ColorEdgeHead);
            d.m_ColorSlope[2] = minus(tail, d.m_ColorCenter);
            d.m_ColorSlope[3] = minus(edgeTail, d.m_ColorEdgeCenter);
        }
    }

    template <bool Edge>
    void Submit(GeometryProc proc) {
        constexpr uint32_t R = Edge ? 3 : 2, I = Edge ? 12 : 6;
        // A frame without its UV words or positions is left out, not drawn
        // from last frame's page.
        if (!m_Drawable || m_pDrawParameter == nullptr) return;
        const uint32_t p = m_PointCount;
        // P = 0 wraps the index count and the reservation refuses it.
        SubmitGeometry(*this, m_JobQueue, proc, uint32_t(sizeof(Vertex)), R * p, I * (p - 1u));
    }

    template <bool Edge>
    void Geometry(const DrawJobParameter& q) {
        constexpr uint16_t V = Edge ? 3 : 2;
        static constexpr uint8_t kOff[6] = {3, 0, 1, 3, 2, 0};
        static constexpr uint8_t kOn[12] = {4, 3, 0, 0, 1, 4, 2, 5, 4, 4, 1, 2};
        const uint8_t* order = Edge ? kOn : kOff;
        constexpr int I = Edge ? 12 : 6;
        uint8_t* at = q.m_pIndex;
        for (uint32_t s = 0; s + 1 < m_PointCount; ++s) {
            const uint16_t b = uint16_t(q.m_BaseVertex + V * s);
            uint16_t indices[I];
            for (int i = 0; i < I; ++i) indices[i] = uint16_t(b + order[i]);
            std::memcpy(at, indices, sizeof indices);
            at += sizeof indices;
        }
        (this->*m_OnCreateVertex)(q.m_pVertex);
    }

    template <bool Edge>
    void WriteVertices(uint8_t* out) {
        constexpr uint32_t V = Edge ? 3 : 2;
        const DrawParameter& d = *m_pDrawParameter;
        VertexColor color;
        ConvertColor(color, d.m_ColorHead);
        const float bias = GetDepthBias();
        const TrailUvWord* w = d.m_pUvWord;
        for (uint32_t i = 0; i < m_PointCount; ++i) {
            const Vector3& p = d.m_pPointPosition[i];
            for (uint32_t k = 0; k < V; ++k) {
                Vertex v;
                std::memset(&v, 0, sizeof v);
                v.m_Position[0] = p.x, v.m_Position[1] = p.y, v.m_Position[2] = p.z, v.m_Position[3] = bias;
                v.m_Color = color;
                v.m_Parameters = m_VertexParameter;
                if constexpr (N > 0) {
                    for (int j = 0; j < N; ++j, ++w) {
                        v.m_Uv.m_UvSet[j / 2].m_UV[(j % 2) * 2] = w->u;
                        v.m_Uv.m_UvSet[j / 2].m_UV[(j % 2) * 2 + 1] = w->v;
                    }
                }
                std::memcpy(out, &v, sizeof v);
                out += sizeof v;
            }
        }
    }
};

}  // namespace MIRNCore
