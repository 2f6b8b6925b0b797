// The on-motion polyline: the record's animation points through the draw
// matrix every frame, and the camera-facing band along them.
#include <cstring>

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
// Length of one row's first three elements, which is the scale along that axis of the matrix. The
// fourth column plays no part.
float AxisLength(const Matrix3x4& m, int row) {
    return ApproxSqrt((m.m[row][0] * m.m[row][0] + m.m[row][1] * m.m[row][1]) + m.m[row][2] * m.m[row][2]);
}

}  // namespace

template <typename Vertex>
PolylineParticleUnit_OnMotion<Vertex>::PolylineParticleUnit_OnMotion(UnitInstance* unitInstance,
                                                                     const Interface::IParticle* particle)
    : Base(unitInstance, particle) {
    const Runtime::PolylineParticle* p = this->m_pPolylineParticle;
    if (p == nullptr) return;
    m_pPolylineData = p;
    // The count comes from the animation data and is settled before the work block is taken, so a
    // record without a path allocates nothing and leaves ExecuteUpdate with a null block.
    this->m_PointCount = p->GetAnimationPointCount();
    if (this->m_PointCount == 0) {  // no path: nothing to draw ever
        if (unitInstance->IsAlive()) unitInstance->SwitchToDisable();
        return;
    }
    using Self = PolylineParticleUnit_OnMotion;
    const bool edge = p->GetEdgeColorEnable() != 0;
    if (!this->TakeWork(edge ? &Self::OnExecuteDraw_EdgeOn : &Self::OnExecuteDraw_EdgeOff)) return;
    // Replaces the OnUpdate_Hold placeholder that TakeWork installed, so it has to come after that
    // call has succeeded.
    this->m_pWork->m_OnExecuteUpdateProc = edge ? &Self::OnExecuteUpdate_EdgeOn : &Self::OnExecuteUpdate_EdgeOff;
}

template <typename Vertex>
void PolylineParticleUnit_OnMotion<Vertex>::ExecuteUpdate(const TimeParameter& time) {
    auto* work = this->m_pWork;
    // TakeWork hands out a block only when m_pDrawWork exists, so this one test also covers the
    // use of m_pDrawWork further down.
    if (work == nullptr) return;
    UnitInstance& unit = *this->m_pUnitInstance;
    this->UpdateTextureStatus(work->m_ShapeParameter, time);
    this->ApplyParameter(work->m_ShapeParameter, time);
    if constexpr (Base::kUvSetCount > 0) {
        this->template UpdateTextureTransformUvSets<Base::kUvSetCount>(work->m_TextureTransform, time,
                                                                       this->m_UvReverseSRT);
        // Shifts both translations by a half, so that strip coordinates from -0.5 to 0.5 land on
        // 0..1 under an identity transform.
        for (TextureTransformParameter& t : work->m_TextureTransform.m_Parameters) t.m03 += 0.5f, t.m13 += 0.5f;
    }
    // The draw transform is built anew for every update from the unit's world matrix and passed on
    // by reference; it is not kept in the unit.
    Matrix3x4 m;
    (this->*this->m_pDrawWork->m_pApplyDrawSRTProc)(m, unit.GetWorldMatrix(), time);
    (this->*work->m_OnExecuteUpdateProc)(time, m);
}

// The centre colours of the edge variant are evaluated though no vertex
// reads them: their generator steps belong to the order.
template <typename Vertex>
template <bool Edge>
void PolylineParticleUnit_OnMotion<Vertex>::UpdateBand(const TimeParameter& time, const Matrix3x4& m) {
    UnitInstance& unit = *this->m_pUnitInstance;
    const uint32_t n = this->m_PointCount;
    // A point is 16 bytes here, so the size is already a multiple of 16 and the rounding leaves it
    // alone: five points take 80 bytes.
    auto* points = static_cast<Vector4*>(CacheAllocator::Allocate((n * 16u + 15u) & ~15u));
    if (points == nullptr) {
        // Clearing the pointer keeps the previous update's array from being taken for this one.
        // The return also comes before the widths and colours, so the generator does not advance.
        m_pPoints = nullptr;
        if (unit.IsAlive()) unit.SwitchToDisable();
        return;
    }
    m_pPoints = points;
    // The record holds its points as raw bytes, four floats each: a position and a value along the
    // band.
    const unsigned char* record = m_pPolylineData->GetAnimationPoint();
    for (uint32_t i = 0; i < n; ++i) {
        float a[4];
        // Copying into a local array reads the floats without assuming that the record's bytes are
        // aligned for them.
        std::memcpy(a, record + 16u * i, sizeof a);
        for (int k = 0; k < 3; ++k) {
            // Row vector times matrix, with row 3 as the translation: with no rotation and a
            // translation of (10, 0, 0), the point (1, 2, 3) becomes (11, 2, 3). The grouping of
            // the sum matters to the last bits, since float addition is not associative.
            const float c = ((a[1] * m.m[1][k] + a[0] * m.m[0][k]) + m.m[3][k]) + a[2] * m.m[2][k];
            (&points[i].x)[k] = c;
        }
        // The fourth value bypasses the matrix because it is not a coordinate: WriteVertices uses
        // it to blend width and colour from head to tail.
        points[i].w = a[3];
    }
    const Runtime::PolylineParticle& p = *m_pPolylineData;
    const RandomGenerator& g = *this->m_pRandom;
    auto& work = *this->m_pWork;
    // The unit's own scale only: the draw transform moves the path, not its width.
    const Matrix3x4& w = unit.GetWorldMatrix();
    // The mean of the three axis lengths, taken from the world matrix and not from m. Scales of 1,
    // 2 and 3 average 2, and a width of 0.5 then gives a factor of 1.
    const float s = (((AxisLength(w, 1) + AxisLength(w, 0)) + AxisLength(w, 2)) * 0.33333334f) * this->GetWidth(time);
    work.m_WidthHead = p.GetWidthHead()->GetValue(time, this->m_WidthHeadRandom, g) * s;
    work.m_WidthTail = p.GetWidthTail()->GetValue(time, this->m_WidthTailRandom, g) * s;
    // Only the edge variant fills the zeroed colours; the head and tail colours are written in
    // both variants.
    Vector4 h, cc{}, t, eh{}, ec{}, et{}, d;
    // The evaluations run head, centre, tail and then the same for the edge, all on one generator.
    // Reordering them would give each colour different random values.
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
    // Holds tail minus head after tinting by the draw colour, so a vertex colour is the head plus
    // a fraction of this. The line above must therefore run first.
    work.m_ColorDelta[0] = Minus(Times(d, t), work.m_ColorHead);
    if (Edge) {
        work.m_ColorCenter = Times(d, cc);
        work.m_ColorEdgeHead = Times(d, eh);
        work.m_ColorEdgeCenter = Times(d, ec);
        work.m_ColorDelta[1] = Minus(Times(d, et), work.m_ColorEdgeHead);
    }
}

template <typename Vertex>
template <uint32_t V>
void PolylineParticleUnit_OnMotion<Vertex>::WriteVertices(Vertex* vertices) {
    constexpr bool Edge = V == 3;
    const auto& work = *this->m_pWork;
    const uint32_t n = this->m_PointCount;
    const Vector4* points = m_pPoints;
    const float bias = this->GetDepthBias();
    const float w0 = work.m_WidthHead, dw = work.m_WidthTail - work.m_WidthHead;
    const Renderer::WorkData* r = Renderer::m_pWorkData;
    const Vector3 eye = r != nullptr && r->m_pCameraPosition != nullptr ? *r->m_pCameraPosition : Vector3::ZERO;
    // The texture coordinates are written in a pass of their own with a fixed scale of 1, so the
    // length of the path does not stretch them. The loop below fills the remaining fields of the
    // same vertices.
    if constexpr (Base::kUvSetCount > 0) {
        if constexpr (Edge)
            this->CreateUV3(vertices, n, work.m_TextureTransform, 1.0f);
        else
            this->CreateUV2(vertices, n, work.m_TextureTransform, 1.0f);
    }
    Vertex* out = vertices;
    for (uint32_t i = 0; i < n; ++i) {
        // Neighbours are clamped at the ends: the first point uses itself and the next, the last
        // uses the previous and itself. A single point is its own neighbour on both sides.
        const Vector4& a = points[i == 0 ? 0 : i - 1];
        const Vector4& b = points[i + 1 < n ? i + 1 : n - 1];
        const Vector4& q = points[i];
        const Vector3 d = {a.x - b.x, a.y - b.y, a.z - b.z};
        const Vector3 e = {q.x - eye.x, q.y - eye.y, q.z - eye.z};
        // Perpendicular to both the path and the line of sight, which turns the flat of the band
        // toward the camera. It is zero where the path runs straight at the eye, and also for a
        // single point.
        const Vector3 c = Vector3::Cross(d, e);
        // A zero cross product stays zero: the root of 0 is large but finite.
        const float rc = PolylineInvRoot((c.x * c.x + c.y * c.y) + c.z * c.z);
        // The point's own fourth value sets the blend, so uneven spacing in the record is
        // respected. Widths of 2 at the head and 0.5 at the tail give 1.625 at 0.25.
        const float width = w0 + dw * q.w;
        // Multiplying by the inverse root makes the cross product unit length, so the offset is
        // the width itself. A zero product gives a zero offset and the point's vertices coincide.
        const Vector3 o = {(width * c.x) * rc, (width * c.y) * rc, (width * c.z) * rc};
        const Vector3 p = {q.x, q.y, q.z};
        VertexColor main, edge{};
        ConvertColor(main, Along(work.m_ColorHead, q.w, work.m_ColorDelta[0]));
        if (Edge) ConvertColor(edge, Along(work.m_ColorEdgeHead, q.w, work.m_ColorDelta[1]));
        // Which entries count depends on V: two vertices read the first two, both sides; three
        // read side, centre, side.
        const Vector3 at[3] = {p - o, Edge ? p : p + o, p + o};
        for (uint32_t k = 0; k < V; ++k, ++out) {
            out->m_Position[0] = at[k].x, out->m_Position[1] = at[k].y, out->m_Position[2] = at[k].z;
            out->m_Position[3] = bias;
            // In the edge variant only the middle vertex carries the main colour. With two
            // vertices both carry it and edge is not used.
            out->m_Color = Edge && k != 1 ? edge : main;
            out->m_Parameters = work.m_ShapeParameter;
        }
    }
}

template <typename Vertex>
void PolylineParticleUnit_OnMotion<Vertex>::CreateGeometry_EdgeOff(const DrawJobParameter& at) {
    // Offsets from the first vertex of a segment: 0 and 1 belong to this point, 2 and 3 to the
    // next. Both triangles wind the same way.
    static constexpr uint8_t kOrder[6] = {3, 0, 1, 3, 2, 0};
    uint16_t* index = at.m_pIndex;
    // A path of n points has n - 1 segments, and a single point writes no index at all. SubmitDraw
    // sizes the index buffer by the same rule, so the two must change together.
    for (uint32_t s = 0; s + 1 < this->m_PointCount; ++s) {
        const uint16_t a = uint16_t(at.m_BaseVertexIndex + 2u * s);
        for (uint8_t k : kOrder) *index++ = uint16_t(a + k);
    }
    WriteVertices<2>(at.m_pVertex);
}

template <typename Vertex>
void PolylineParticleUnit_OnMotion<Vertex>::CreateGeometry_EdgeOn(const DrawJobParameter& at) {
    // With three vertices for each point, 1 and 4 lie on the centre line. Two triangles fill each
    // side of it, and every segment writes twelve indices.
    static constexpr uint8_t kOrder[12] = {4, 3, 0, 0, 1, 4, 2, 5, 4, 4, 1, 2};
    uint16_t* index = at.m_pIndex;
    for (uint32_t s = 0; s + 1 < this->m_PointCount; ++s) {
        const uint16_t a = uint16_t(at.m_BaseVertexIndex + 3u * s);
        for (uint8_t k : kOrder) *index++ = uint16_t(a + k);
    }
    OnCreateVertex_EdgeOn(at.m_pVertex);
}

template <typename Vertex>
void PolylineParticleUnit_OnMotion<Vertex>::OnCreateVertex_EdgeOn(Vertex* vertices) {
    // The centre and edge colours need the three-vertex layout, which has to match the stride of 3
    // used for the indices.
    WriteVertices<3>(vertices);
}

// One instantiation for each vertex shape, because the template bodies are visible only in this
// source file.
template class PolylineParticleUnit_OnMotion<VertexShape<0>>;
template class PolylineParticleUnit_OnMotion<VertexShape<1>>;
template class PolylineParticleUnit_OnMotion<VertexShape<2>>;
template class PolylineParticleUnit_OnMotion<VertexShape<3>>;
template class PolylineParticleUnit_OnMotion<VertexShape<4>>;
template class PolylineParticleUnit_OnMotion<VertexShape<5>>;
template class PolylineParticleUnit_OnMotion<VertexShape<6>>;

}  // namespace MIRNCore
