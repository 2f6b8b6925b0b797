// The on-position polyline: the unit's travelled path as a history of
// points, and the camera-facing band along it.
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
// The last argument is a difference, not an end value: t = 0 gives a and t = 1 gives a + d.
// UpdateBand stores its colour deltas in this form.
Vector4 Along(const Vector4& a, float t, const Vector4& d) {
    return {a.x + t * d.x, a.y + t * d.y, a.z + t * d.z, a.w + t * d.w};
}
// Length of the xyz part of one row, which is the world scale along that axis for a matrix made of
// rotation and scale. ApproxSqrt makes it an approximation.
float AxisLength(const Matrix3x4& m, int row) {
    return ApproxSqrt((m.m[row][0] * m.m[row][0] + m.m[row][1] * m.m[row][1]) + m.m[row][2] * m.m[row][2]);
}

}  // namespace

// Puts a fresh block in front of the chain without touching the chain itself; the caller decides
// whether it becomes the newest. On failure a living unit is disabled and null is returned, so the
// blocks already held stay linked and usable.
template <typename Vertex>
HistoryPointBlock* PolylineParticleUnit_OnPosition<Vertex>::NewBlock(HistoryPointBlock* previous) {
    auto* block = static_cast<HistoryPointBlock*>(InstanceAllocator::Allocate(sizeof(HistoryPointBlock)));
    if (block == nullptr) {
        if (this->m_pUnitInstance->IsAlive()) this->m_pUnitInstance->SwitchToDisable();
        return nullptr;
    }
    // Only the count and the link are set. The points keep whatever the memory held, so code that
    // takes a slot must fill in each of its fields.
    block->m_UseCount = 0;
    block->m_pPrevBlock = previous;
    return block;
}

// The block, the interval and the first point must be in place before OnCreateBasePoint is called
// directly, since that call reads the tail and appends to the block. Afterwards the history holds
// two points: a head at the birth position and a tail that follows the unit.
template <typename Vertex>
PolylineParticleUnit_OnPosition<Vertex>::PolylineParticleUnit_OnPosition(UnitInstance* unitInstance,
                                                                         const Interface::IParticle* particle)
    : Base(unitInstance, particle) {
    const Runtime::PolylineParticle* p = this->m_pPolylineParticle;
    if (p == nullptr) return;
    using Self = PolylineParticleUnit_OnPosition;
    // One flag picks both the draw and the update procedure, so the two cannot disagree about the
    // variant.
    const bool edge = p->GetEdgeColorEnable() != 0;
    if (!this->TakeWork(edge ? &Self::OnExecuteDraw_EdgeOn : &Self::OnExecuteDraw_EdgeOff)) return;
    m_pHistoryBlock = NewBlock(nullptr);
    if (m_pHistoryBlock == nullptr) return;
    m_CreationInterval = p->GetCreationInterval();
    m_TravelSinceLastPoint = m_CreationInterval;
    HistoryPoint& first = m_pHistoryBlock->m_Points[m_pHistoryBlock->m_UseCount++];
    first = HistoryPoint{nullptr, nullptr, unitInstance->GetWorldMatrix().Row(3), Vector3::ZERO, 0.0f};
    m_pHistoryHead = m_pHistoryTail = &first;
    m_HistoryCount = 1;
    // The travel starts at the interval: this step always adds the second point.
    OnCreateBasePoint(TimeParameter::ZERO);
    this->m_pWork->m_OnCreateBasePointProc = &Self::OnCreateBasePoint;
    this->m_pWork->m_OnExecuteUpdateProc = edge ? &Self::OnExecuteUpdate_EdgeOn : &Self::OnExecuteUpdate_EdgeOff;
}

template <typename Vertex>
PolylineParticleUnit_OnPosition<Vertex>::~PolylineParticleUnit_OnPosition() {
    for (HistoryPointBlock* b = m_pHistoryBlock; b != nullptr;) {
        // The link is read before the block is given back, because the block's memory must not be
        // touched afterwards.
        HistoryPointBlock* older = b->m_pPrevBlock;
        InstanceAllocator::Deallocate(b);
        b = older;
    }
    m_pHistoryBlock = nullptr;
    m_pHistoryHead = m_pHistoryTail = nullptr;
}

// OnCreateBasePoint never allocates; it takes slots from the newest block and adds nothing while
// that block is full. The next block is therefore prepared here once the fourteenth slot is used.
// If the allocation fails, the full block stays the newest and the existing band remains intact.
template <typename Vertex>
void PolylineParticleUnit_OnPosition<Vertex>::ExecuteSetupUpdate() {
    if (m_pHistoryBlock == nullptr || m_pHistoryBlock->m_UseCount < kHistoryPointsPerBlock) return;
    HistoryPointBlock* block = NewBlock(m_pHistoryBlock);
    if (block != nullptr) m_pHistoryBlock = block;
}

// The oldest point leaves the band; its block goes back to the pool once
// all fourteen of its points have gone.
template <typename Vertex>
void PolylineParticleUnit_OnPosition<Vertex>::DropOldest() {
    // Needs at least two points, because the new head is written to straight after the old one is
    // unlinked.
    HistoryPoint* gone = m_pHistoryHead;
    m_pHistoryHead = gone->m_pNext;
    m_pHistoryHead->m_pPrev = nullptr;
    --m_HistoryCount;
    HistoryPointBlock* newer = nullptr;
    // Blocks link from newest to oldest, so finding the oldest means walking the whole chain. The
    // walk also keeps its newer neighbour, whose link has to be cut before the block is freed.
    HistoryPointBlock* oldest = m_pHistoryBlock;
    while (oldest->m_pPrevBlock != nullptr) newer = oldest, oldest = oldest->m_pPrevBlock;
    // Slots are filled in array order and points leave in the same order, so the last slot leaving
    // means the whole block is unused. A lone block is kept, as new points may still be placed in
    // it.
    if (newer == nullptr || gone != &oldest->m_Points[kHistoryPointsPerBlock - 1]) return;
    newer->m_pPrevBlock = nullptr;
    InstanceAllocator::Deallocate(oldest);
}

template <typename Vertex>
void PolylineParticleUnit_OnPosition<Vertex>::OnCreateBasePoint(const TimeParameter& time) {
    // The tail is a moving point: each step drags it to the unit's position. Once enough travel
    // has built up, the tail stays where the last step left it and a new one takes over. Its old
    // distance is saved first because the point may change below.
    HistoryPoint* point = m_pHistoryTail;
    const float d0 = point->m_Distance;
    const Vector3 T = this->m_pUnitInstance->GetWorldMatrix().Row(3);
    // Points backwards, from the new position to the previous one; the directions stored below
    // have the same sense.
    const Vector3 diff = point->m_Position - T;
    const float d = ApproxSqrt(Vector3::Dot(diff, diff));
    m_TravelSinceLastPoint += d;
    // With an interval of 5 and steps of 3, the travel reads 3, then 6, and the second step adds a
    // point and restarts from 0 instead of 1. A single step of 12 also adds just one point. While
    // the block is full the travel keeps growing, so the point is added on the first step after a
    // new block arrives.
    if (m_CreationInterval <= m_TravelSinceLastPoint && m_pHistoryBlock->m_UseCount < kHistoryPointsPerBlock) {
        m_TravelSinceLastPoint = 0.0f;  // the excess is dropped
        HistoryPoint& q = m_pHistoryBlock->m_Points[m_pHistoryBlock->m_UseCount++];
        q.m_pPrev = point;
        q.m_pNext = nullptr;
        // Inherited so that a new tail has a usable direction even if the unit has barely moved in
        // this step.
        q.m_Direction = point->m_Direction;
        point->m_pNext = &q;
        m_pHistoryTail = &q;
        ++m_HistoryCount;
        point = &q;
        // A history only growing would drain the pool every effect shares.
        if (m_HistoryCount > kMaxHistoryPoints) DropOldest();
    }
    // A step too short to give a direction keeps the former one; a near-zero vector would leave
    // WriteVertices without a side vector for the band.
    if (point->m_pPrev == nullptr || d > 0.00001f) point->m_Direction = diff;
    point->m_Position = T;
    // Distances add up along the path, so they keep growing even when the unit turns back.
    // WriteVertices relies on this order to place a point between head and tail.
    point->m_Distance = d0 + d;
    const float e = this->m_pPolylineParticle->GetDistortion()->GetValue(time, this->m_DistortionRandom, *this->m_pRandom);
    if (e != 0.0f) {
        const RandomGenerator& g = *this->m_pRandom;
        for (float* c : {&point->m_Position.x, &point->m_Position.y, &point->m_Position.z}) {
            // For f from 1 to 2 the shift runs from -e to +e. With e = 0.5 and f = 1.25 it is -0.5
            // + 0.25 = -0.25. Each axis draws its own number, in the order x, y, z. The shifted
            // position stays in the point, so the next step measures its travel from there.
            const float f = g.NextOneToTwo();
            *c = (*c - e) + (2.0f * e * f - 2.0f * e);
        }
    }
    HistoryPoint* r = point->m_pPrev;
    // The point before the tail is aimed from its own predecessor to the current position,
    // spanning both neighbouring segments, which softens the bend in the band. Without a
    // predecessor it takes this step's direction. T is used here, not the shifted position.
    if (r != nullptr) r->m_Direction = r->m_pPrev != nullptr ? r->m_pPrev->m_Position - T : diff;
    this->m_PointCount = uint32_t(m_HistoryCount);
}

template <typename Vertex>
void PolylineParticleUnit_OnPosition<Vertex>::ExecuteUpdate(const TimeParameter& time) {
    auto* work = this->m_pWork;
    // A unit whose construction stopped early has no work or no history, and is skipped.
    if (work == nullptr || m_pHistoryTail == nullptr) return;
    this->UpdateTextureStatus(work->m_ShapeParameter, time);
    this->ApplyParameter(work->m_ShapeParameter, time);
    (this->*work->m_OnCreateBasePointProc)(time);
    if constexpr (Base::kUvSetCount > 0) {
        this->template UpdateTextureTransformUvSets<Base::kUvSetCount>(work->m_TextureTransform, time,
                                                                       this->m_UvReverseSRT);
        // The half is added to both translation terms after the transforms have been computed for
        // this step, so the two statements must keep this order.
        for (TextureTransformParameter& t : work->m_TextureTransform.m_Parameters) t.m03 += 0.5f, t.m13 += 0.5f;
    }
    (this->*work->m_OnExecuteUpdateProc)(time);
}

// The centre colours of the edge variant are evaluated though no vertex
// reads them: their generator steps belong to the order.
template <typename Vertex>
template <bool Edge>
void PolylineParticleUnit_OnPosition<Vertex>::UpdateBand(const TimeParameter& time) {
    UnitInstance& unit = *this->m_pUnitInstance;
    const Runtime::PolylineParticle& p = *this->m_pPolylineParticle;
    const RandomGenerator& g = *this->m_pRandom;
    auto& work = *this->m_pWork;
    const float W = this->GetWidth(time);
    const Matrix3x4& w = unit.GetWorldMatrix();
    // The band has one width, so the three world axis lengths are averaged: axes of 1, 2 and 3
    // scale the width by 2.
    const float s = ((AxisLength(w, 1) + AxisLength(w, 0)) + AxisLength(w, 2)) * 0.33333334f * W;
    work.m_WidthHead = p.GetWidthHead()->GetValue(time, this->m_WidthHeadRandom, g) * s;
    work.m_WidthTail = p.GetWidthTail()->GetValue(time, this->m_WidthTailRandom, g) * s;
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
    // Colours are stored as a head value and the difference to the tail, so each point needs one
    // multiply and add. A head of 1 and a tail of 0.25 give -0.75, and halfway along the result is
    // 0.625. Slot 0 serves the main colour and slot 1 the edge colour.
    work.m_ColorDelta[0] = Minus(Times(d, t), work.m_ColorHead);
    if (Edge) {
        work.m_ColorCenter = Times(d, cc);
        work.m_ColorEdgeHead = Times(d, eh);
        work.m_ColorEdgeCenter = Times(d, ec);
        work.m_ColorDelta[1] = Minus(Times(d, et), work.m_ColorEdgeHead);
    }
}

// Fractions run from the head's distance, so a history that dropped its
// oldest points still starts at the head values.
template <typename Vertex>
template <uint32_t V>
void PolylineParticleUnit_OnPosition<Vertex>::WriteVertices(Vertex* vertices) {
    // V is the number of vertices per history point: two sides, or two sides and a centre when
    // edge colours are on.
    constexpr bool Edge = V == 3;
    const auto& work = *this->m_pWork;
    const uint32_t n = uint32_t(m_HistoryCount);
    const float bias = this->GetDepthBias();
    const float from = m_pHistoryHead->m_Distance;
    const float travelled = m_pHistoryTail->m_Distance - from;
    if constexpr (Base::kUvSetCount > 0) {
        const float U = this->m_IsNotUVScaleByTransform ? 1.0f : travelled;
        if constexpr (Edge)
            this->CreateUV3(vertices, n, work.m_TextureTransform, m_pHistoryHead, U);
        else
            this->CreateUV2(vertices, n, work.m_TextureTransform, m_pHistoryHead, U);
    }
    // Keeps the division below finite while the unit has not moved. The fractions are then close
    // to 0 and the points take the head values.
    const float L = travelled < 0.00001f ? 0.00001f : travelled;
    const Renderer::WorkData* r = Renderer::m_pWorkData;
    const Vector3 eye = r != nullptr && r->m_pCameraPosition != nullptr ? *r->m_pCameraPosition : Vector3::ZERO;
    Vertex* out = vertices;
    const HistoryPoint* h = m_pHistoryHead;
    for (uint32_t i = 0; i < n && h != nullptr; ++i, h = h->m_pNext) {
        // With the head at distance 10 and the tail at 30, a point at 15 gets f = 0.25; widths of
        // 4 and 2 then give 3.5.
        const float f = (1.0f / L) * (h->m_Distance - from);
        // The cross product is perpendicular to both the path and the line from the eye, so
        // offsetting along it turns the flat of the band to the camera.
        const Vector3 c = Vector3::Cross(h->m_Direction, h->m_Position - eye);
        const float g = PolylineInvRoot(Vector3::Dot(c, c));
        const float width = work.m_WidthHead + f * (work.m_WidthTail - work.m_WidthHead);
        // The offset is applied to both sides of the point, so the band is twice this width
        // across.
        const Vector3 o = {(width * c.x) * g, (width * c.y) * g, (width * c.z) * g};
        const Vector3& p = h->m_Position;
        VertexColor main, edge{};
        ConvertColor(main, Along(work.m_ColorHead, f, work.m_ColorDelta[0]));
        if (Edge) ConvertColor(edge, Along(work.m_ColorEdgeHead, f, work.m_ColorDelta[1]));
        // With edges the middle entry is the point itself. Without them the loop stops after two
        // entries, so the second must already be the far side.
        const Vector3 at[3] = {p - o, Edge ? p : p + o, p + o};
        for (uint32_t k = 0; k < V; ++k, ++out) {
            out->m_Position[0] = at[k].x, out->m_Position[1] = at[k].y, out->m_Position[2] = at[k].z;
            out->m_Position[3] = bias;
            out->m_Color = Edge && k != 1 ? edge : main;
            out->m_Parameters = work.m_ShapeParameter;
        }
    }
}

template <typename Vertex>
void PolylineParticleUnit_OnPosition<Vertex>::CreateGeometry_EdgeOff(const DrawJobParameter& at) {
    // A segment uses vertices 0 and 1 of its first point and 2 and 3 of the next. The two
    // triangles share the diagonal from 0 to 3.
    static constexpr uint8_t kOrder[6] = {3, 0, 1, 3, 2, 0};
    uint16_t* index = at.m_pIndex;
    // Written as s + 1 < count so that a history of zero or one point gives no segment, where
    // count - 1 would wrap for zero.
    for (uint32_t s = 0; s + 1 < uint32_t(m_HistoryCount); ++s) {
        const uint16_t a = uint16_t(at.m_BaseVertexIndex + 2u * s);
        for (uint8_t k : kOrder) *index++ = uint16_t(a + k);
    }
    OnCreateVertex_EdgeOff(at.m_pVertex);
}

template <typename Vertex>
void PolylineParticleUnit_OnPosition<Vertex>::CreateGeometry_EdgeOn(const DrawJobParameter& at) {
    static constexpr uint8_t kOrder[12] = {4, 3, 0, 0, 1, 4, 2, 5, 4, 4, 1, 2};
    uint16_t* index = at.m_pIndex;
    for (uint32_t s = 0; s + 1 < uint32_t(m_HistoryCount); ++s) {
        const uint16_t a = uint16_t(at.m_BaseVertexIndex + 3u * s);
        for (uint8_t k : kOrder) *index++ = uint16_t(a + k);
    }
    OnCreateVertex_EdgeOn(at.m_pVertex);
}

// The member bodies live in this source file, so a layout can be used elsewhere only if it is
// instantiated here.
template class PolylineParticleUnit_OnPosition<VertexShape<0>>;
template class PolylineParticleUnit_OnPosition<VertexShape<1>>;
template class PolylineParticleUnit_OnPosition<VertexShape<2>>;
template class PolylineParticleUnit_OnPosition<VertexShape<3>>;
template class PolylineParticleUnit_OnPosition<VertexShape<4>>;
template class PolylineParticleUnit_OnPosition<VertexShape<5>>;
template class PolylineParticleUnit_OnPosition<VertexShape<6>>;

}  // namespace MIRNCore
