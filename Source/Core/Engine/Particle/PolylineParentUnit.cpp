// The on-parent polyline: the ancestor walk, the work points through the
// unit and its ancestors and the camera-facing strip along them.
#include <cassert>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Particle/PolylineParticleUnit.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "Core/Engine/Runtime/ParticleKinds.h"

namespace MIRNCore {

namespace {

Vector4 Times(const Vector4& a, const Vector4& b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
Vector4 Minus(const Vector4& a, const Vector4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
Vector4 Along(const Vector4& a, float t, const Vector4& d) {
    return {a.x + t * d.x, a.y + t * d.y, a.z + t * d.z, a.w + t * d.w};
}
// The scale of one matrix axis. UpdateChain averages the three to get a single factor for the
// width.
float AxisLength(const Matrix3x4& m, int row) {
    return ApproxSqrt((m.m[row][0] * m.m[row][0] + m.m[row][1] * m.m[row][1]) + m.m[row][2] * m.m[row][2]);
}
// Drops the fourth component, which in the work points is a fraction along the chain and must stay
// out of the vector arithmetic.
Vector3 Xyz(const Vector4& v) { return {v.x, v.y, v.z}; }

}  // namespace

template <typename Vertex>
PolylineParticleUnit_OnParent<Vertex>::PolylineParticleUnit_OnParent(UnitInstance* unitInstance,
                                                                     const Interface::IParticle* particle)
    : Base(unitInstance, particle) {
    const Runtime::PolylineParticle* p = this->m_pPolylineParticle;
    if (p == nullptr) return;
    using Self = PolylineParticleUnit_OnParent;
    const bool edge = p->GetEdgeColorEnable() != 0;
    if (!this->TakeWork(edge ? &Self::OnExecuteDraw_WorkPoint_EdgeOn : &Self::OnExecuteDraw_WorkPoint_EdgeOff)) return;
    // The unit, then each ancestor as the record allows, the package root
    // the last; a missing parent is not counted, so the frame's walk never
    // follows one.
    const uint32_t steps = p->GetParentUnitCount();
    // Starts at 1 because the unit is a point of its own chain. A record asking for five steps on
    // a unit whose grandparent is the root yields 3: the unit, its parent and the root.
    uint32_t count = 1;
    const BaseInstance* at = unitInstance;
    // The type is tested before stepping, so the root itself is still counted and the climb ends
    // there.
    for (uint32_t k = 0; k < steps && at->GetType() != 0; ++k) {
        const BaseInstance* parent = at->GetParent();
        if (parent == nullptr) break;
        at = parent;
        ++count;
    }
    // Fixed for the unit's lifetime as far as the update is concerned: UpdateChain climbs exactly
    // this many instances and does not look for the root again.
    this->m_PointCount = count;
    // Installed last, so a unit whose TakeWork failed returns with no block and ExecuteUpdate has
    // nothing to run.
    this->m_pWork->m_OnExecuteUpdateProc =
        edge ? &Self::OnExecuteUpdate_ParentUnit_EdgeOn : &Self::OnExecuteUpdate_ParentUnit_EdgeOff;
}

template <typename Vertex>
void PolylineParticleUnit_OnParent<Vertex>::ExecuteUpdate(const TimeParameter& time) {
    auto* work = this->m_pWork;
    if (work == nullptr) return;
    this->UpdateTextureStatus(work->m_ShapeParameter, time);
    this->ApplyParameter(work->m_ShapeParameter, time);
    if constexpr (Base::kUvSetCount > 0) {
        this->template UpdateTextureTransformUvSets<Base::kUvSetCount>(work->m_TextureTransform, time,
                                                                       this->m_UvReverseSRT);
        // The half is added to the translations of every coordinate set, which places the strip's
        // centred coordinates in 0..1.
        for (TextureTransformParameter& t : work->m_TextureTransform.m_Parameters) t.m03 += 0.5f, t.m13 += 0.5f;
    }
    (this->*work->m_OnExecuteUpdateProc)(time);
}

// The centre colours of the edge variant are evaluated though no vertex
// reads them: their generator steps belong to the order.
template <typename Vertex>
template <bool Edge>
void PolylineParticleUnit_OnParent<Vertex>::UpdateChain(const TimeParameter& time) {
    UnitInstance& unit = *this->m_pUnitInstance;
    const uint32_t n = this->m_PointCount;
    // Four floats for each point, so the byte count is a multiple of 16 without rounding. The
    // count is at least 1, as the constructor counts the unit itself.
    auto* points = static_cast<Vector4*>(CacheAllocator::Allocate(n * 16u));
    if (points == nullptr) {
        // The array is emptied so that the points of an earlier update cannot be mistaken for
        // current ones. Returning here also leaves the generator where it was.
        m_WorkPoints = SafeArray<Vector4>{};
        if (unit.IsAlive()) unit.SwitchToDisable();
        return;
    }
    m_WorkPoints = SafeArray<Vector4>{points, n};
    // Tail first: the unit is the last point, its furthest ancestor the head.
    const BaseInstance* at = &unit;
    // Counts down with an unsigned index: the test happens before the decrement, so j runs from n
    // - 1 to 0 and the loop ends without an underflow.
    for (uint32_t j = n; j-- > 0;) {
        const Vector3 t = at->GetWorldMatrix().Row(3);
        // The fourth component starts at zero and stays so for the head, and for the only point of
        // a one-point chain.
        points[j] = {t.x, t.y, t.z, 0.0f};
        // Leaves before asking for the parent of the furthest counted instance, which may have
        // none.
        if (j == 0) break;
        const BaseInstance* parent = at->GetParent();
        // Ancestors outlive their units; a block given back and taken again
        // would most likely belong to another tree by now.
        assert(parent != nullptr && parent->GetPackage() == unit.GetPackage() && "an ancestor went before its unit");
        at = parent;
    }
    float T = 0.0f;
    if (n >= 2) {
        float sum = 0.0f;
        for (uint32_t k = 1; k < n; ++k) {
            const Vector3 e = Xyz(points[k - 1]) - Xyz(points[k]);
            sum += ApproxSqrt((e.x * e.x + e.y * e.y) + e.z * e.z);
            // First pass: each point stores its distance from the head along the chain, measured
            // segment by segment.
            points[k].w = sum;
        }
        // The total is stretched by one percent before dividing, so the tail stops short of 1.
        // Segments of 3 and 4 give sums of 3 and 7 and a total of 7.07, hence fractions of about
        // 0.424 and 0.990.
        T = sum * 1.01f;
        const float r = 1.0f / T;
        // Second pass: the distances become fractions, which is possible only once the whole
        // length is known. The head is left out, as it is already zero.
        for (uint32_t k = 1; k < n; ++k) points[k].w *= r;
    }
    // Stores the stretched total, not the plain sum. Without the flag m_Length is not written here
    // and keeps its value.
    if (this->m_IsNotUVScaleByTransform) m_Length = T;

    const Runtime::PolylineParticle& p = *this->m_pPolylineParticle;
    const RandomGenerator& g = *this->m_pRandom;
    auto& work = *this->m_pWork;
    const Matrix3x4& w = unit.GetWorldMatrix();
    // Axis lengths of 1, 2 and 3 average 2, so a width of 0.5 gives a factor of 1. Only the unit's
    // own matrix counts; its ancestors supply positions.
    const float S = ((AxisLength(w, 0) + AxisLength(w, 1)) + AxisLength(w, 2)) * 0.33333334f * this->GetWidth(time);
    work.m_WidthHead = p.GetWidthHead()->GetValue(time, this->m_WidthHeadRandom, g) * S;
    work.m_WidthTail = p.GetWidthTail()->GetValue(time, this->m_WidthTailRandom, g) * S;
    // Colours that only the edge variant evaluates are zeroed, so nothing below reads an unset
    // value.
    Vector4 h, cc{}, t, eh{}, ec{}, et{}, d;
    p.GetColorHead()->GetValue(time, this->m_ColorHeadRandom, g, &h.x);
    if (Edge) p.GetColorCenter()->GetValue(time, this->m_ColorCenterRandom, g, &cc.x);
    p.GetColorTail()->GetValue(time, this->m_ColorTailRandom, g, &t.x);
    if (Edge) {
        p.GetColorEdgeHead()->GetValue(time, this->m_ColorEdgeHeadRandom, g, &eh.x);
        p.GetColorEdgeCenter()->GetValue(time, this->m_ColorEdgeCenterRandom, g, &ec.x);
        p.GetColorEdgeTail()->GetValue(time, this->m_ColorEdgeTailRandom, g, &et.x);
    }
    this->ApplyDrawColor(d, unit.GetColor(), time);
    work.m_ColorHead = Times(d, h);
    // Tail minus head, both already multiplied by the draw colour. A channel of 0.8 at the head
    // and 0.4 at the tail stores -0.4.
    work.m_ColorDelta[0] = Minus(Times(d, t), work.m_ColorHead);
    if (Edge) {
        work.m_ColorCenter = Times(d, cc);
        work.m_ColorEdgeHead = Times(d, eh);
        work.m_ColorEdgeCenter = Times(d, ec);
        work.m_ColorDelta[1] = Minus(Times(d, et), work.m_ColorEdgeHead);
    }
}

// Always the camera-facing side vector, whatever the record's axis type.
template <typename Vertex>
template <uint32_t V>
void PolylineParticleUnit_OnParent<Vertex>::WriteVertices(Vertex* vertices) {
    constexpr bool Edge = V == 3;
    const auto& work = *this->m_pWork;
    const uint32_t n = this->m_PointCount;
    const SafeArray<Vector4>& points = m_WorkPoints;
    const float bias = this->GetDepthBias();
    // These overloads also take the work points, whose fourth component holds the fraction along
    // the chain, so UpdateChain must have filled the array for this frame.
    if constexpr (Base::kUvSetCount > 0) {
        if constexpr (Edge)
            this->CreateUV3(vertices, n, work.m_TextureTransform, points, m_Length);
        else
            this->CreateUV2(vertices, n, work.m_TextureTransform, points, m_Length);
    }
    const Renderer::WorkData* r = Renderer::m_pWorkData;
    const Vector3 eye = r != nullptr && r->m_pCameraPosition != nullptr ? *r->m_pCameraPosition : Vector3::ZERO;
    Vertex* out = vertices;
    for (uint32_t k = 0; k < n; ++k) {
        const Vector3 P = Xyz(points[k]);
        const float f = points[k].w;
        // The neighbours are clamped to the chain's ends, so the end points use a one-sided
        // direction. In a one-point chain both neighbours are the point itself and the direction
        // is zero.
        const Vector3 prev = Xyz(points[k == 0 ? 0 : k - 1]);
        const Vector3 next = Xyz(points[k + 1 < n ? k + 1 : n - 1]);
        const Vector3 c = Vector3::Cross(prev - next, P - eye);
        // Scaling by the inverse root gives unit length. A zero cross product, as when the chain
        // points straight at the eye, stays zero and the vertices fall together on the point.
        const Vector3 side = c * PolylineInvRoot(Vector3::Dot(c, c));
        // Blends by distance along the chain and not by point number, so unevenly spaced ancestors
        // still taper evenly. Widths of 1 and 3 at a fraction of 0.424 give about 1.85.
        const float width = work.m_WidthHead + (work.m_WidthTail - work.m_WidthHead) * f;
        const Vector3 off = side * width;
        VertexColor main, edge{};
        ConvertColor(main, Along(work.m_ColorHead, f, work.m_ColorDelta[0]));
        if (Edge) ConvertColor(edge, Along(work.m_ColorEdgeHead, f, work.m_ColorDelta[1]));
        // The second entry is the opposite side for two vertices and the centre for three; the
        // third entry is read only in the edge variant.
        const Vector3 at[3] = {P - off, Edge ? P : P + off, P + off};
        for (uint32_t j = 0; j < V; ++j, ++out) {
            out->m_Position[0] = at[j].x, out->m_Position[1] = at[j].y, out->m_Position[2] = at[j].z;
            out->m_Position[3] = bias;
            // The outer vertices take the edge colour and the centre the main one, so the two
            // blend across the strip's width.
            out->m_Color = Edge && j != 1 ? edge : main;
            out->m_Parameters = work.m_ShapeParameter;
        }
    }
}

template <typename Vertex>
void PolylineParticleUnit_OnParent<Vertex>::CreateGeometry_WorkPoint_EdgeOff(const DrawJobParameter& at) {
    static constexpr uint8_t kOrder[6] = {3, 0, 1, 3, 2, 0};
    uint16_t* index = at.m_pIndex;
    // A chain of only the unit has no segment and writes no indices. Three points write two
    // segments, twelve indices in this variant.
    for (uint32_t s = 0; s + 1 < this->m_PointCount; ++s) {
        const uint16_t a = uint16_t(at.m_BaseVertexIndex + 2u * s);
        for (uint8_t k : kOrder) *index++ = uint16_t(a + k);
    }
    OnCreateVertex_WorkPoint_EdgeOff(at.m_pVertex);
}

template <typename Vertex>
void PolylineParticleUnit_OnParent<Vertex>::CreateGeometry_WorkPoint_EdgeOn(const DrawJobParameter& at) {
    static constexpr uint8_t kOrder[12] = {4, 3, 0, 0, 1, 4, 2, 5, 4, 4, 1, 2};
    uint16_t* index = at.m_pIndex;
    // The stride of 3 mirrors the side, centre, side order in which WriteVertices lays out a
    // point; the two must agree or the triangles would join the wrong vertices.
    for (uint32_t s = 0; s + 1 < this->m_PointCount; ++s) {
        const uint16_t a = uint16_t(at.m_BaseVertexIndex + 3u * s);
        for (uint8_t k : kOrder) *index++ = uint16_t(a + k);
    }
    OnCreateVertex_WorkPoint_EdgeOn(at.m_pVertex);
}

// Makes the members defined in this source file available to the linker for each vertex shape in
// use.
template class PolylineParticleUnit_OnParent<VertexShape<0>>;
template class PolylineParticleUnit_OnParent<VertexShape<1>>;
template class PolylineParticleUnit_OnParent<VertexShape<2>>;
template class PolylineParticleUnit_OnParent<VertexShape<3>>;
template class PolylineParticleUnit_OnParent<VertexShape<4>>;
template class PolylineParticleUnit_OnParent<VertexShape<5>>;
template class PolylineParticleUnit_OnParent<VertexShape<6>>;

}  // namespace MIRNCore
