// The on-binder polyline: the binder search, the points between the binder's
// place and its first point, and the band's geometry.
#include <cstring>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/BinderInstance.h"
#include "Core/Engine/Instance/PackageInstance.h"
#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Interface/IRecords.h"
#include "Core/Engine/Particle/PolylineParticleUnit.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "Core/Engine/Runtime/ParticleKinds.h"

namespace MIRNCore {

namespace {

// Rounds up to the next multiple of 16 and leaves exact multiples alone: five points need 60 bytes
// and reserve 64.
uint32_t Rounded16(uint32_t bytes) { return (bytes + 15u) & ~15u; }

Vector4 Times(const Vector4& a, const Vector4& b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
Vector4 Minus(const Vector4& a, const Vector4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
// The last argument is a difference, not an end value: t = 0 gives a and t = 1 gives a + d, which
// is why the callers store tail minus head.
Vector4 Along(const Vector4& a, float t, const Vector4& d) {
    return {a.x + t * d.x, a.y + t * d.y, a.z + t * d.z, a.w + t * d.w};
}

// The nearest two-point binder up the parents; one-point and spline binders
// and other instances are passed over.
TwoPointBinderInstance* FindTwoPointBinder(const BaseInstance* unit) {
    // The climb starts at the parent, so the unit itself is not tested, and it ends at the first
    // match, so the closest of several nested binders wins.
    for (BaseInstance* at = unit->GetParent(); at != nullptr; at = at->GetParent()) {
        // This test has to precede the cast below, which is valid only for an instance of the
        // binder type.
        if (at->GetType() != 1) continue;
        const Interface::IBinder* data = static_cast<BinderInstance*>(at)->m_pBinderData;
        // The variety test is what permits the second downcast. A binder without data is passed
        // over and the climb goes on.
        if (data != nullptr && data->GetBinderVarietyType() == 1) return static_cast<TwoPointBinderInstance*>(at);
    }
    return nullptr;
}

}  // namespace

// Each early return leaves m_pWork or m_pBinderInstance null, and ExecuteUpdate tests both before
// it does anything, so a partly built unit skips its updates.
template <typename Vertex>
PolylineParticleUnit_OnBinder<Vertex>::PolylineParticleUnit_OnBinder(UnitInstance* unitInstance,
                                                                     const Interface::IParticle* particle)
    : Base(unitInstance, particle) {
    const Runtime::PolylineParticle* p = this->m_pPolylineParticle;
    if (p == nullptr) return;
    using Self = PolylineParticleUnit_OnBinder;
    m_pPolylineData = p;
    const bool edge = p->GetEdgeColorEnable() != 0;
    if (!this->TakeWork(edge ? &Self::OnExecuteDraw_EdgeOn : &Self::OnExecuteDraw_EdgeOff)) return;
    // Searched once and kept: later updates read the binder's place and first point through this
    // pointer and do not climb the parents again.
    m_pBinderInstance = FindTwoPointBinder(unitInstance);
    // The work block is already taken at this point. It keeps the OnUpdate_Hold procedure
    // installed by TakeWork, and the shared base's destructor gives it back.
    if (m_pBinderInstance == nullptr) {
        if (unitInstance->IsAlive()) unitInstance->SwitchToDisable();
        return;
    }
    this->m_PointCount = p->GetPointCount();
    // The first update has a procedure of its own because there is no earlier point array to copy
    // from. These two assignments must follow TakeWork, which creates the block they write to.
    this->m_pWork->m_OnCreateBasePointProc = &Self::OnCreateBasePoint_FirstFrame;
    this->m_pWork->m_OnExecuteUpdateProc = edge ? &Self::OnExecuteUpdate_EdgeOn : &Self::OnExecuteUpdate_EdgeOff;
    // The first array is taken by the first update: a page reserved now may
    // belong to other units by then, when that update comes frames later.
}

// The points are made before the band, so the distortion is evaluated ahead of the widths and
// colours. All of them are handed the same generator, so swapping the two calls would change the
// random values each one gets.
template <typename Vertex>
void PolylineParticleUnit_OnBinder<Vertex>::ExecuteUpdate(const TimeParameter& time) {
    auto* work = this->m_pWork;
    if (work == nullptr || m_pBinderInstance == nullptr) return;
    this->UpdateTextureStatus(work->m_ShapeParameter, time);
    this->ApplyParameter(work->m_ShapeParameter, time);
    (this->*work->m_OnCreateBasePointProc)(time);
    if constexpr (Base::kUvSetCount > 0) {
        this->template UpdateTextureTransformUvSets<Base::kUvSetCount>(work->m_TextureTransform, time,
                                                                       this->m_UvReverseSRT);
        // Adding a half to both translations moves coordinates centred on the origin into 0..1:
        // under an identity transform -0.5 becomes 0 and 0.5 becomes 1.
        for (TextureTransformParameter& t : work->m_TextureTransform.m_Parameters) t.m03 += 0.5f, t.m13 += 0.5f;
    }
    (this->*work->m_OnExecuteUpdateProc)(time);
}

// ---- the points

template <typename Vertex>
Vector3* PolylineParticleUnit_OnBinder<Vertex>::ReservePoints() {
    // Every update takes a new array, 12 bytes for each Vector3. Its contents are undefined until
    // LayPoints or the copy of the previous points fills it.
    void* at = CacheAllocator::Allocate(Rounded16(this->m_PointCount * 12u));
    if (at == nullptr) {
        // On failure the unit is disabled and null goes back; both callers then return without
        // touching m_pPoints or the length.
        if (this->m_pUnitInstance->IsAlive()) this->m_pUnitInstance->SwitchToDisable();
        return nullptr;
    }
    return static_cast<Vector3*>(at);
}

// A running sum, not i x step: the last point lands where the sums take it.
template <typename Vertex>
float PolylineParticleUnit_OnBinder<Vertex>::LayPoints(Vector3* points) const {
    // Row 3 of the world matrix is the translation, so the line runs from the binder's own place
    // (A) to its first point (B).
    const Vector3 A = m_pBinderInstance->GetWorldMatrix().Row(3);
    const Vector3 B = m_pBinderInstance->m_FirstPointPosition;
    const float dx = B.x - A.x, dy = B.y - A.y, dz = B.z - A.z;
    // The returned length is the straight distance from A to B. It is measured before Jitter moves
    // anything, so distortion does not lengthen it.
    const float L = ApproxSqrt((dx * dx + dy * dy) + dz * dz);
    const uint32_t n = this->m_PointCount;
    // Five points give a step of 0.25 and u = 0, 0.25, 0.5, 0.75, 1. With a single point the step
    // is infinite, but it is added only after that point has been written at A.
    const float step = 1.0f / float(n - 1u);
    float u = 0.0f;
    for (uint32_t i = 0; i < n; ++i) {
        points[i] = {A.x + dx * u, A.y + dy * u, A.z + dz * u};
        u = u + step;
    }
    return L;
}

// Interior points only, x y z each by one draw in [-d, d).
template <typename Vertex>
void PolylineParticleUnit_OnBinder<Vertex>::Jitter(Vector3* points, float d) const {
    const uint32_t n = this->m_PointCount;
    // With no distortion or no interior point the generator is left alone, so the values drawn
    // afterwards depend on whether this return was taken.
    if (d == 0.0f || n < 3) return;
    const RandomGenerator& g = *this->m_pRandom;
    // The first and last points are skipped, which keeps the band attached at both ends. Five
    // points have three interior ones and so take nine draws.
    for (uint32_t i = 1; i + 1 < n; ++i) {
        for (float* c : {&points[i].x, &points[i].y, &points[i].z}) {
            // With f in [1, 2) the sum below equals c - d + 2d(f - 1). For d = 2, f = 1 gives c -
            // 2, f = 1.25 gives c - 1 and f = 1.5 leaves c where it was.
            const float f = g.NextOneToTwo();
            *c = (*c - d) + (2.0f * d * f - 2.0f * d);
        }
    }
}

template <typename Vertex>
void PolylineParticleUnit_OnBinder<Vertex>::OnCreateBasePoint_FirstFrame(const TimeParameter& time) {
    const RandomGenerator& g = *this->m_pRandom;
    // Evaluated before the array is reserved, so this step of the generator's sequence is taken
    // even when the reservation fails.
    const float d = m_pPolylineData->GetDistortion()->GetValue(time, this->m_DistortionRandom, g);
    Vector3* points = ReservePoints();
    if (points == nullptr) return;
    const float L = LayPoints(points);
    Jitter(points, d);
    SetLength(L);
    m_pPoints = points;
    // Reached only on success: after a failed reservation the first-frame procedure stays
    // installed, and no later update tries to copy points that were never made.
    this->m_pWork->m_OnCreateBasePointProc = &PolylineParticleUnit_OnBinder::OnCreateBasePoint;
}

template <typename Vertex>
void PolylineParticleUnit_OnBinder<Vertex>::OnCreateBasePoint(const TimeParameter& time) {
    const uint32_t n = this->m_PointCount;
    Vector3* points = ReservePoints();
    if (points == nullptr) return;
    const PackageInstance* package = this->m_pUnitInstance->GetPackage();
    // On a zero step the old points are carried over unchanged. Laying and jittering them again
    // would draw new offsets and make the band move while time stands still; the length also keeps
    // its value.
    if (package != nullptr && package->m_StepIsZero != 0) {
        // The copy reads the previous update's array through m_pPoints, so that pointer may be
        // replaced only after it.
        if (n != 0 && m_pPoints != nullptr) std::memcpy(static_cast<void*>(points), m_pPoints, n * sizeof(Vector3));
        m_pPoints = points;
        return;
    }
    const float L = LayPoints(points);
    const RandomGenerator& g = *this->m_pRandom;
    Jitter(points, m_pPolylineData->GetDistortion()->GetValue(time, this->m_DistortionRandom, g));
    m_pPoints = points;
    SetLength(L);
}

// The centre colours of the edge variant are evaluated though no vertex
// reads them: their generator steps belong to the order.
template <typename Vertex>
template <bool Edge>
void PolylineParticleUnit_OnBinder<Vertex>::UpdateBand(const TimeParameter& time) {
    UnitInstance& unit = *this->m_pUnitInstance;
    const Runtime::PolylineParticle& p = *m_pPolylineData;
    const RandomGenerator& g = *this->m_pRandom;
    auto& work = *this->m_pWork;
    // One common factor for both ends: a width of 2 and an axis scale of 1.5 give 3, so a head
    // width of 0.5 becomes 1.5. WriteVertices applies it to either side of the line, making that
    // end 3 across.
    const float s = this->GetWidth(time) * unit.GetAxisScaleWithoutBaseAxis();
    work.m_WidthHead = p.GetWidthHead()->GetValue(time, this->m_WidthHeadRandom, g) * s;
    work.m_WidthTail = p.GetWidthTail()->GetValue(time, this->m_WidthTailRandom, g) * s;
    // The centre and edge colours start at zero because they are filled only in the edge variant;
    // head and tail are filled in both.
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
    // Stored as tail minus head so that a vertex needs one multiply and add. A channel going from
    // 0.2 to 0.8 has a delta of 0.6 and reads 0.5 at u = 0.5. The head must be stored first, since
    // it is subtracted here.
    work.m_ColorDelta[0] = Minus(Times(d, t), work.m_ColorHead);
    if (Edge) {
        work.m_ColorCenter = Times(d, cc);
        work.m_ColorEdgeHead = Times(d, eh);
        work.m_ColorEdgeCenter = Times(d, ec);
        work.m_ColorDelta[1] = Minus(Times(d, et), work.m_ColorEdgeHead);
    }
}

// ---- the geometry

template <typename Vertex>
template <uint32_t V>
void PolylineParticleUnit_OnBinder<Vertex>::WriteIndices(const DrawJobParameter& at) const {
    // Vertices 0 and 1 are the two sides of this point, 2 and 3 those of the next. The triangles
    // 3-0-1 and 3-2-0 share the diagonal 0-3 and wind the same way. With base vertex 100, segment
    // 2 starts at 104 and writes 107, 104, 105, 107, 106, 104.
    static constexpr uint8_t kEdgeOff[6] = {3, 0, 1, 3, 2, 0};
    // Three vertices for each point: side, centre, side. Four triangles cover the two quads left
    // and right of the centre line, all with the same winding.
    static constexpr uint8_t kEdgeOn[12] = {4, 3, 0, 0, 1, 4, 2, 5, 4, 4, 1, 2};
    const uint8_t* pattern = V == 2 ? kEdgeOff : kEdgeOn;
    constexpr uint32_t per = V == 2 ? 6u : 12u;
    uint16_t* index = at.m_pIndex;
    // Comparing s + 1 with the count, instead of s with the count less one, keeps an empty line
    // from wrapping to a huge number of segments.
    for (uint32_t s = 0; s + 1 < this->m_PointCount; ++s) {
        const uint16_t b = uint16_t(at.m_BaseVertexIndex + V * s);
        for (uint32_t q = 0; q < per; ++q) *index++ = uint16_t(b + pattern[q]);
    }
}

// The side vector starts from the unit's X axis and runs on from point to
// point: each point's tangent call takes the one before's result.
template <typename Vertex>
template <uint32_t V>
void PolylineParticleUnit_OnBinder<Vertex>::WriteVertices(Vertex* vertices) {
    constexpr bool Edge = V == 3;
    const auto& work = *this->m_pWork;
    const uint32_t n = this->m_PointCount;
    // The same step and running sum as in LayPoints, so u at vertex pair i matches the u that
    // placed point i.
    const float step = 1.0f / float(n - 1u);
    const float bias = this->GetDepthBias();
    const float w0 = work.m_WidthHead, dw = work.m_WidthTail - work.m_WidthHead;
    // The texture scale follows the length only when the record's flag asks for it; otherwise it
    // is 1 whatever the distance to the binder.
    const float scale = this->m_IsNotUVScaleByTransform ? m_Length : 1.0f;
    Vector3 side = this->m_pUnitInstance->GetWorldMatrix().Row(0);
    const Renderer::WorkData* r = Renderer::m_pWorkData;
    // Without renderer data or a camera the origin stands in as the eye. GetTangent_Axis ignores
    // the eye altogether.
    const Vector3 eye = r != nullptr && r->m_pCameraPosition != nullptr ? *r->m_pCameraPosition : Vector3::ZERO;
    if constexpr (Base::kUvSetCount > 0) {
        if constexpr (Edge)
            this->CreateUV3(vertices, n, work.m_TextureTransform, scale);
        else
            this->CreateUV2(vertices, n, work.m_TextureTransform, scale);
    }
    Vertex* out = vertices;
    float u = 0.0f;
    for (uint32_t i = 0; i < n; ++i) {
        VertexColor main, edge{};
        ConvertColor(main, Along(work.m_ColorHead, u, work.m_ColorDelta[0]));
        if (Edge) ConvertColor(edge, Along(work.m_ColorEdgeHead, u, work.m_ColorDelta[1]));
        this->GetTangent(side, m_pPoints, int(n), int(i), eye);
        const float width = w0 + u * dw;
        const Vector3 p = m_pPoints[i];
        const Vector3 off = side * width;
        // The two-vertex band uses the first two entries, so the middle one must then be the far
        // side; the three-vertex band puts the undisplaced point there.
        const Vector3 at[3] = {p - off, Edge ? p : p + off, p + off};
        for (uint32_t k = 0; k < V; ++k, ++out) {
            out->m_Position[0] = at[k].x, out->m_Position[1] = at[k].y, out->m_Position[2] = at[k].z;
            out->m_Position[3] = bias;
            // In the edge variant the centre vertex takes the main colour and the outer two the
            // edge colour, so the colour blends across the band.
            out->m_Color = Edge && k != 1 ? edge : main;
            out->m_Parameters = work.m_ShapeParameter;
        }
        u = u + step;
    }
}

template <typename Vertex>
void PolylineParticleUnit_OnBinder<Vertex>::CreateGeometry_EdgeOff(const DrawJobParameter& at) {
    WriteIndices<2>(at);
    WriteVertices<2>(at.m_pVertex);
}

template <typename Vertex>
void PolylineParticleUnit_OnBinder<Vertex>::CreateGeometry_EdgeOn(const DrawJobParameter& at) {
    WriteIndices<3>(at);
    OnCreateVertex_EdgeOn(at.m_pVertex);
}

// The member definitions live in this source file, so each vertex shape used elsewhere needs its
// explicit instantiation here.
template class PolylineParticleUnit_OnBinder<VertexShape<0>>;
template class PolylineParticleUnit_OnBinder<VertexShape<1>>;
template class PolylineParticleUnit_OnBinder<VertexShape<2>>;
template class PolylineParticleUnit_OnBinder<VertexShape<3>>;
template class PolylineParticleUnit_OnBinder<VertexShape<4>>;
template class PolylineParticleUnit_OnBinder<VertexShape<5>>;
template class PolylineParticleUnit_OnBinder<VertexShape<6>>;

}  // namespace MIRNCore
