// The on-axis polyline: its frame update, the point models and the band's
// geometry.
#include <cfloat>
#include <cmath>
#include <cstring>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/PackageInstance.h"
#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Particle/PolylineParticleUnit.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "Core/Engine/Runtime/ParticleKinds.h"

namespace MIRNCore {

namespace {

// Rounds up to a multiple of 16: five points take 60 bytes and reserve 64, while 64 stays 64.
uint32_t Rounded16(uint32_t bytes) { return (bytes + 15u) & ~15u; }

Vector4 Times(const Vector4& a, const Vector4& b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
Vector4 Minus(const Vector4& a, const Vector4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
// d is a difference of two end values, so t = 0 gives a and t = 1 gives the other end.
Vector4 Along(const Vector4& a, float t, const Vector4& d) {
    return {a.x + t * d.x, a.y + t * d.y, a.z + t * d.z, a.w + t * d.w};
}

// Blends p toward q by w, component by component.
void Toward(Vector3& p, const Vector3& q, float w) {
    // A weight of 0 leaves p where it is, and 1 moves it onto q.
    p.x = p.x + (q.x - p.x) * w;
    p.y = p.y + (q.y - p.y) * w;
    p.z = p.z + (q.z - p.z) * w;
}

// The length comes from an approximate square root, so distances corrected with it are approximate
// too.
float Root(const Vector3& e) { return ApproxSqrt(Vector3::Dot(e, e)); }

}  // namespace

template <typename Vertex>
PolylineParticleUnit_OnAxis<Vertex>::PolylineParticleUnit_OnAxis(UnitInstance* unitInstance,
                                                                 const Interface::IParticle* particle)
    : Base(unitInstance, particle) {
    const Runtime::PolylineParticle* p = this->m_pPolylineParticle;
    if (p == nullptr) return;
    using Self = PolylineParticleUnit_OnAxis;
    // Both tables share one order: centre off before centre on, and within each edge off before
    // edge on.
    static constexpr typename Base::DrawProc kDraw[4] = {
        &Self::OnExecuteDraw_CenterOff_EdgeOff, &Self::OnExecuteDraw_CenterOff_EdgeOn,
        &Self::OnExecuteDraw_CenterOn__EdgeOff, &Self::OnExecuteDraw_CenterOn__EdgeOn};
    static constexpr typename Base::UpdateProc kUpdate[4] = {
        &Self::OnExecuteUpdate_CenterOff_EdgeOff, &Self::OnExecuteUpdate_CenterOff_EdgeOn,
        &Self::OnExecuteUpdate_CenterOn__EdgeOff, &Self::OnExecuteUpdate_CenterOn__EdgeOn};
    // Centre on with edge off gives 2. Both flags have to be 0 or 1, since a larger value would
    // index past the four entries.
    const uint32_t variant = p->GetCenterPointEnable() * 2 + p->GetEdgeColorEnable();
    this->m_PointCount = p->GetPointCount();
    // The update procedures live in the work block, so they can be set only once TakeWork has
    // succeeded.
    if (!this->TakeWork(kDraw[variant])) return;
    this->m_pWork->m_OnExecuteUpdateProc = kUpdate[variant];
    // The first-frame procedure replaces itself with the lasting point model when it runs.
    this->m_pWork->m_OnCreateBasePointProc = &Self::OnCreateBasePoint_FirstFrame;
    // The point arrays are taken by the first update: a page reserved now may
    // belong to other units by then, when that update comes frames later.
}

template <typename Vertex>
void PolylineParticleUnit_OnAxis<Vertex>::ExecuteUpdate(const TimeParameter& time) {
    auto* work = this->m_pWork;
    if (work == nullptr) return;
    UnitInstance& unit = *this->m_pUnitInstance;
    this->UpdateTextureStatus(work->m_ShapeParameter, time);
    this->ApplyParameter(work->m_ShapeParameter, time);
    Matrix3x4 m;
    (this->*this->m_pDrawWork->m_pApplyDrawSRTProc)(m, unit.GetWorldMatrix(), time);
    // Only this axis type sets the side direction from the matrix. WriteVertices starts from
    // m_TangentAxis, so it has to be current before the geometry is built.
    if (this->m_pPolylineParticle->GetPolylineAxisType() == 1) {
        // The next axis in the cycle X, Y, Z, reversed; none for no base axis.
        switch (this->m_pUnit != nullptr ? this->m_pUnit->GetBaseAxisType() : 3u) {
        case 0: this->m_TangentAxis = -m.Row(1); break;
        case 1: this->m_TangentAxis = -m.Row(2); break;
        case 2: this->m_TangentAxis = -m.Row(0); break;
        default: break;
        }
    }
    (this->*work->m_OnCreateBasePointProc)(time, m);
    // The member is read again instead of the local copy, because the point procedure may have
    // switched the unit off.
    if (this->m_pWork == nullptr || !unit.IsAlive()) return;  // a full cache page disabled it
    if constexpr (Base::kUvSetCount > 0) {
        this->template UpdateTextureTransformUvSets<Base::kUvSetCount>(work->m_TextureTransform, time,
                                                                       this->m_UvReverseSRT);
        // Moves the UV origin by half a texture. This counts on the call above writing the
        // translations anew each frame; otherwise the offset would pile up.
        for (TextureTransformParameter& t : work->m_TextureTransform.m_Parameters) t.m03 += 0.5f, t.m13 += 0.5f;
    }
    (this->*work->m_OnExecuteUpdateProc)(time);
}

// Every curve of the variant in one order, so the generator's steps are the
// same whichever colours are stored.
template <typename Vertex>
template <bool Centre, bool Edge>
void PolylineParticleUnit_OnAxis<Vertex>::UpdateWidthsAndColours(const TimeParameter& time) {
    const Runtime::PolylineParticle& p = *this->m_pPolylineParticle;
    const RandomGenerator& g = *this->m_pRandom;
    auto& work = *this->m_pWork;
    const float W = this->GetWidth(time);
    const float s = this->m_pUnitInstance->GetAxisScaleWithoutBaseAxis();
    const float wh = p.GetWidthHead()->GetValue(time, this->m_WidthHeadRandom, g);
    // The centre width is evaluated only with a centre point, whereas the centre colour below is
    // also evaluated with edges alone, where nothing stores it. Dropping that call could change
    // the random values the later curves receive.
    const float wc = Centre ? p.GetWidthCenter()->GetValue(time, this->m_WidthCenterRandom, g) : 0.0f;
    const float wt = p.GetWidthTail()->GetValue(time, this->m_WidthTailRandom, g);
    Vector4 ch, cc{}, ct, eh{}, ec{}, et{}, d;
    p.GetColorHead()->GetValue(time, this->m_ColorHeadRandom, g, &ch.x);
    if (Centre || Edge) p.GetColorCenter()->GetValue(time, this->m_ColorCenterRandom, g, &cc.x);
    p.GetColorTail()->GetValue(time, this->m_ColorTailRandom, g, &ct.x);
    if (Edge) {
        p.GetColorEdgeHead()->GetValue(time, this->m_ColorEdgeHeadRandom, g, &eh.x);
        p.GetColorEdgeCenter()->GetValue(time, this->m_ColorEdgeCenterRandom, g, &ec.x);
        p.GetColorEdgeTail()->GetValue(time, this->m_ColorEdgeTailRandom, g, &et.x);
    }
    this->ApplyDrawColor(d, this->m_pUnitInstance->GetColor(), time);
    // Each width is its own curve times the axis scale times the overall width: 0.5 at scale 2 and
    // width 3 stores 3.
    work.m_WidthHead = wh * s * W;
    if (Centre) work.m_WidthCenter = wc * s * W;
    work.m_WidthTail = wt * s * W;
    // Differences of the multiplied colours, not the product of a difference.
    const Vector4 h = Times(d, ch), c = Times(d, cc), t = Times(d, ct);
    const Vector4 e0 = Times(d, eh), e1 = Times(d, ec), e2 = Times(d, et);
    work.m_ColorHead = h;
    // The meaning of a delta slot depends on the variant. With centre and edge, 0 and 2 are the
    // main colour before and after the centre, and 1 and 3 the edge colour likewise. With centre
    // alone, 0 and 1 are the two halves of the main colour. Without a centre, 0 is main and 1 is
    // edge over the whole band. WriteVertices picks its slots by the same scheme.
    if (Centre) {
        work.m_ColorCenter = c;
        work.m_ColorDelta[0] = Minus(c, h);
        if (Edge) {
            work.m_ColorEdgeHead = e0;
            work.m_ColorEdgeCenter = e1;
            work.m_ColorDelta[1] = Minus(e1, e0);
            work.m_ColorDelta[2] = Minus(t, c);
            work.m_ColorDelta[3] = Minus(e2, e1);
        } else {
            work.m_ColorDelta[1] = Minus(t, c);
        }
    } else {
        work.m_ColorDelta[0] = Minus(t, h);
        if (Edge) {
            work.m_ColorEdgeHead = e0;
            work.m_ColorDelta[1] = Minus(e2, e0);
        }
    }
}

// ---- the points

template <typename Vertex>
Vector3* PolylineParticleUnit_OnAxis<Vertex>::ReservePoints() {
    // 12 is the byte size of a point of three floats. Seven points need 84 bytes and reserve 96.
    void* at = CacheAllocator::Allocate(Rounded16(this->m_PointCount * 12u));
    if (at == nullptr) {
        // On a full page the unit is switched off and the callers return at once, leaving
        // m_pPoints as it was.
        if (this->m_pUnitInstance->IsAlive()) this->m_pUnitInstance->SwitchToDisable();
        return nullptr;
    }
    return static_cast<Vector3*>(at);
}

template <typename Vertex>
bool PolylineParticleUnit_OnAxis<Vertex>::IsTimeStopped() const {
    const PackageInstance* package = this->m_pUnitInstance->GetPackage();
    // A unit without a package counts as running.
    return package != nullptr && package->m_StepIsZero != 0;
}

// A running sum, not i x step: the last point lands where the sums take it.
template <typename Vertex>
void PolylineParticleUnit_OnAxis<Vertex>::LayRow(Vector3* points, const Vector3& a, const Vector3& origin,
                                                 float step) const {
    float s = 0.0f;
    for (uint32_t i = 0; i < this->m_PointCount; ++i) {
        points[i] = {s * a.x + origin.x, s * a.y + origin.y, s * a.z + origin.z};
        s = s + step;
    }
}

// Interior points only, x y z each by one draw in [-d, d).
template <typename Vertex>
void PolylineParticleUnit_OnAxis<Vertex>::Jitter(Vector3* points, float d) const {
    const uint32_t n = this->m_PointCount;
    // A distance of 0 draws nothing from the generator, and with fewer than three points there is
    // no interior point to move.
    if (d == 0.0f || n < 3) return;
    const RandomGenerator& g = *this->m_pRandom;
    for (uint32_t i = 1; i + 1 < n; ++i) {
        for (float* c : {&points[i].x, &points[i].y, &points[i].z}) {
            // f lies from 1 up to 2, so 2df - 2d runs from 0 up to 2d and the earlier -d centres
            // it. With d = 0.5 and f = 1.25 the coordinate moves by -0.25.
            const float f = g.NextOneToTwo();
            *c = (*c - d) + (2.0f * d * f - 2.0f * d);
        }
    }
}

template <typename Vertex>
void PolylineParticleUnit_OnAxis<Vertex>::OnCreateBasePoint(const TimeParameter& time, const Matrix3x4& matrix) {
    const uint32_t n = this->m_PointCount;
    Vector3* points = ReservePoints();
    if (points == nullptr) return;
    if (IsTimeStopped()) {
        // The points are copied even while time stands still, because the page they lie in may be
        // handed to other units later. No curve is evaluated on this path, so the shape and the
        // generator stay as they were.
        if (n != 0) std::memcpy(static_cast<void*>(points), m_pPoints, n * sizeof(Vector3));
        m_pPoints = points;
        return;
    }
    const Runtime::PolylineParticle& p = *this->m_pPolylineParticle;
    const RandomGenerator& g = *this->m_pRandom;
    Vector3 a;
    this->m_pUnitInstance->GetBaseAxis(a, matrix);
    const float L = p.GetLength()->GetValue(time, this->m_LengthRandom, g);
    // With a single point the divisor is 0, but LayRow places that point at distance 0 before it
    // adds the step, so it still lands on the origin.
    LayRow(points, a, matrix.Row(3), L / float(n - 1u));
    if (n > 2) Jitter(points, p.GetDistortion()->GetValue(time, this->m_DistortionRandom, g));
    m_pPoints = points;
    // The length is kept beside the points because WriteVertices may scale the UVs by it.
    SetLength(L);
}

// Runs once: it lays the first row, which the later models need as their last frame, and then
// chooses the model for the updates that follow.
template <typename Vertex>
void PolylineParticleUnit_OnAxis<Vertex>::OnCreateBasePoint_FirstFrame(const TimeParameter& time,
                                                                       const Matrix3x4& matrix) {
    using Self = PolylineParticleUnit_OnAxis;
    const uint32_t n = this->m_PointCount;
    const Runtime::PolylineParticle& p = *this->m_pPolylineParticle;
    const RandomGenerator& g = *this->m_pRandom;
    const float L = p.GetLength()->GetValue(time, this->m_LengthRandom, g);
    const float d = p.GetDistortion()->GetValue(time, this->m_DistortionRandom, g);
    Vector3 a;
    this->m_pUnitInstance->GetBaseAxis(a, matrix);
    const uint32_t special = p.GetPolylineSpecialType();
    Vector3* points = ReservePoints();
    if (points == nullptr) return;
    Vector3* previous = nullptr;
    // Only the spring model needs a second row, since it derives each point's movement from two
    // past frames.
    if (special == 2) {
        previous = ReservePoints();
        if (previous == nullptr) return;
        for (uint32_t i = 0; i < n; ++i) previous[i] = Vector3::ZERO;
    }
    LayRow(points, a, matrix.Row(3), L / float(n - 1u));
    Jitter(points, d);
    SetLength(L);
    // Both rows must be stored before the spring call below, which reads them as its current and
    // previous frames.
    m_pPoints = points;
    m_pPrevPoints = previous;
    // Bound by reference, so the assignments below change the work block and take effect at the
    // next update.
    auto& proc = this->m_pWork->m_OnCreateBasePointProc;
    if (special == 1) {
        proc = &Self::OnCreateBasePoint_Softness2;
    } else if (special == 2) {
        m_StiffnessForceRandom = p.GetStiffnessForce()->InitRandom(g);
        m_DragForceRandom = p.GetDragForce()->InitRandom(g);
        proc = &Self::OnCreateBasePoint_Spring;
        // The spring already steps in its first frame and reserves two more rows, so this frame
        // takes four reservations in all.
        OnCreateBasePoint_Spring(time, matrix);
    } else {
        // A softness fixed at zero would blend nothing, so the plain model is used and no softness
        // is evaluated per frame.
        proc = p.GetSoftness()->IsFixedValueZero() ? &Self::OnCreateBasePoint : &Self::OnCreateBasePoint_Softness;
    }
}

template <typename Vertex>
void PolylineParticleUnit_OnAxis<Vertex>::OnCreateBasePoint_Softness(const TimeParameter& time,
                                                                     const Matrix3x4& matrix) {
    const uint32_t n = this->m_PointCount;
    Vector3* points = ReservePoints();
    if (points == nullptr) return;
    // Last frame's row must be picked up before m_pPoints is moved to the new one; the new row is
    // pulled toward it below.
    const Vector3* last = m_pPoints;
    if (IsTimeStopped()) {
        if (n != 0) std::memcpy(static_cast<void*>(points), last, n * sizeof(Vector3));
        m_pPoints = points;
        return;
    }
    const Runtime::PolylineParticle& p = *this->m_pPolylineParticle;
    const RandomGenerator& g = *this->m_pRandom;
    Vector3 a;
    this->m_pUnitInstance->GetBaseAxis(a, matrix);
    const float s = p.GetIgnoreScaleToLength() != 0 ? 1.0f : Root(a);
    const float L = p.GetLength()->GetValue(time, this->m_LengthRandom, g);
    LayRow(points, a, matrix.Row(3), (L * s) / float(n - 1u));
    SetLength(L);
    Jitter(points, p.GetDistortion()->GetValue(time, this->m_DistortionRandom, g));
    const float S = p.GetSoftness()->GetValue(time, this->m_SoftnessRandom, g);
    // At zero softness the freshly laid row stands as it is.
    if (S != 0.0f && n >= 2) {
        // Weights rise as a quarter sine from the anchor to S at the tail.
        const float k = 1.5707964f / float(n - 1u);
        // Starting at 1 keeps point 0 on the unit. With three points and S = 0.8 the weights are
        // about 0.57 in the middle and 0.8 at the tail.
        for (uint32_t i = 1; i < n; ++i) Toward(points[i], last[i], std::sin(k * float(i)) * S);
    }
    m_pPoints = points;
}

template <typename Vertex>
void PolylineParticleUnit_OnAxis<Vertex>::OnCreateBasePoint_Softness2(const TimeParameter& time,
                                                                      const Matrix3x4& matrix) {
    const uint32_t n = this->m_PointCount;
    Vector3* points = ReservePoints();
    if (points == nullptr) return;
    const Vector3* last = m_pPoints;
    if (IsTimeStopped()) {
        if (n != 0) std::memcpy(static_cast<void*>(points), last, n * sizeof(Vector3));
        m_pPoints = points;
        return;
    }
    const Runtime::PolylineParticle& p = *this->m_pPolylineParticle;
    const RandomGenerator& g = *this->m_pRandom;
    Vector3 a;
    this->m_pUnitInstance->GetBaseAxis(a, matrix);
    const float s = p.GetIgnoreScaleToLength() != 0 ? 1.0f : Root(a);
    const float L = p.GetLength()->GetValue(time, this->m_LengthRandom, g);
    const float step = (L * s) / float(n - 1u);
    LayRow(points, a, matrix.Row(3), step);
    SetLength(L);
    Jitter(points, p.GetDistortion()->GetValue(time, this->m_DistortionRandom, g));
    if (n >= 2) {
        // 0.999 (1 - (1 - i/(n-1))^4): a strong pull toward last frame's points.
        const float r = 1.0f / float(n - 1u);
        float x = r;
        // With five points r is 0.25: the first weight is (1 - 0.75^4) x 0.999, about 0.68, and
        // the tail's is 0.999. Point 0 is not blended.
        for (uint32_t i = 1; i < n; ++i, x += r) {
            float u = 1.0f - x;
            u = u * u;
            Toward(points[i], last[i], (1.0f - u * u) * 0.999f);
        }
        // Then no segment longer than its rest length.
        for (uint32_t i = 1; i < n; ++i) {
            // Walks from the anchor outward, so each point is measured against a neighbour already
            // corrected in this pass. Only segments that are too long change: at step 0.5 a length
            // of 2 is scaled by 0.25, while shorter ones stay.
            const Vector3 e = points[i] - points[i - 1];
            const float len = Root(e);
            if (step < len) points[i] = points[i - 1] + e * (step / len);
        }
    }
    m_pPoints = points;
}

// A position-based integration: the next point is the current one plus its last movement plus the
// forces, then it is set back to a fixed distance from its neighbour. No velocity is stored; it
// follows from the two rows, which therefore have to move on together.
template <typename Vertex>
void PolylineParticleUnit_OnAxis<Vertex>::OnCreateBasePoint_Spring(const TimeParameter& time,
                                                                   const Matrix3x4& matrix) {
    const uint32_t n = this->m_PointCount;
    Vector3* points = ReservePoints();
    if (points == nullptr) return;
    Vector3* previous = ReservePoints();
    if (previous == nullptr) return;
    const Vector3* cur = m_pPoints;
    const Vector3* prev = m_pPrevPoints;
    // deltaFrame counts sixtieths of a second, so 2 gives h of about 0.033 seconds.
    const float h = time.deltaFrame * 0.016666668f;
    const float A = h * h;
    // A frame of no step would divide by zero and never recover: held as a
    // stopped frame is.
    if (IsTimeStopped() || !(A >= FLT_MIN)) {
        if (n != 0) {
            std::memcpy(static_cast<void*>(points), cur, n * sizeof(Vector3));
            std::memcpy(static_cast<void*>(previous), prev, n * sizeof(Vector3));
        }
        m_pPoints = points;
        m_pPrevPoints = previous;
        return;
    }
    const Runtime::PolylineParticle& p = *this->m_pPolylineParticle;
    const RandomGenerator& g = *this->m_pRandom;
    if (n >= 1) {
        // The anchor is not simulated; it sits at the translation of the draw matrix, and its old
        // place goes into the previous row.
        points[0] = matrix.Row(3);
        previous[0] = cur[0];
    }
    Vector3 a;
    this->m_pUnitInstance->GetBaseAxis(a, matrix);
    const float s = p.GetIgnoreScaleToLength() != 0 ? 1.0f : Root(a);
    float L = p.GetLength()->GetValue(time, this->m_LengthRandom, g);
    // Written as a negation so that a length that is not a number also becomes 0.001.
    if (!(L >= 0.001f)) L = 0.001f;
    m_Length = L;
    const float seg = (L * s) / float(n);
    const float K = p.GetStiffnessForce()->GetValue(time, m_StiffnessForceRandom, g);
    const float G = p.GetDragForce()->GetValue(time, m_DragForceRandom, g);
    if (n >= 2) {
        // The division by A cancels against the multiplication by A below, so both forces act per
        // update, whatever the step size. A drag of 0.1 takes back a tenth of the last movement.
        const float K2 = K / A, G2 = G / A;
        for (uint32_t i = 1; i < n; ++i) {
            const Vector3 v = cur[i] - prev[i];
            const Vector3 back = prev[i] - cur[i];
            Vector3 q = {v.x + cur[i].x + (K2 * a.x + back.x * G2) * A, v.y + cur[i].y + (K2 * a.y + back.y * G2) * A,
                         v.z + cur[i].z + (K2 * a.z + back.z * G2) * A};
            // points[i - 1] is already final for this frame, so the fixed segment length spreads
            // from the anchor to the tail.
            const Vector3 e = q - points[i - 1];
            const float len = Root(e);
            // When the point falls exactly on its neighbour there is no direction to stretch
            // along, so it stays there.
            if (len > 0.0f) q = points[i - 1] + e * (seg / len);
            points[i] = q;
            previous[i] = cur[i];
        }
    }
    m_pPoints = points;
    m_pPrevPoints = previous;
}

// ---- the geometry

template <typename Vertex>
template <uint32_t V>
void PolylineParticleUnit_OnAxis<Vertex>::WriteIndices(const DrawJobParameter& at) const {
    // Numbers below V belong to the segment's first point, the others to the next point. Edge off
    // makes one quad of two triangles; edge on makes two quads that share the middle line.
    static constexpr uint8_t kEdgeOff[6] = {3, 0, 1, 3, 2, 0};
    static constexpr uint8_t kEdgeOn[12] = {4, 3, 0, 0, 1, 4, 2, 5, 4, 4, 1, 2};
    const uint8_t* pattern = V == 2 ? kEdgeOff : kEdgeOn;
    constexpr uint32_t per = V == 2 ? 6u : 12u;
    uint16_t* index = at.m_pIndex;
    // Writing s + 1 < count rather than s < count - 1 keeps an empty row from wrapping round.
    for (uint32_t s = 0; s + 1 < this->m_PointCount; ++s) {
        // Each segment starts V vertices after the one before. With V = 2 and a base of 100,
        // segment 1 starts at 102 and its first triangle is 105 102 103.
        const uint16_t b = uint16_t(at.m_BaseVertexIndex + V * s);
        for (uint32_t q = 0; q < per; ++q) *index++ = uint16_t(b + pattern[q]);
    }
}

template <typename Vertex>
template <uint32_t V, bool Centre>
void PolylineParticleUnit_OnAxis<Vertex>::WriteVertices(Vertex* vertices) {
    // Three vertices per point mean an edge-coloured band: border, middle, border. Two mean only
    // the borders.
    constexpr bool Edge = V == 3;
    const auto& work = *this->m_pWork;
    const uint32_t n = this->m_PointCount;
    const Vector3* points = m_pPoints;
    const Renderer::WorkData* r = Renderer::m_pWorkData;
    // Without renderer data or a camera position the world origin stands in for the eye.
    const Vector3 eye = r != nullptr && r->m_pCameraPosition != nullptr ? *r->m_pCameraPosition : Vector3::ZERO;
    const float bias = this->GetDepthBias();
    const float scale = this->m_IsNotUVScaleByTransform ? m_Length : 1.0f;
    // The UVs of the whole band are written first; the loop below fills the other fields of the
    // same vertices.
    if constexpr (Base::kUvSetCount > 0) {
        if constexpr (Edge)
            this->CreateUV3(vertices, n, work.m_TextureTransform, scale);
        else
            this->CreateUV2(vertices, n, work.m_TextureTransform, scale);
    }
    // A centre number past the row would write past the reservation: the last point.
    const uint32_t number = Centre ? this->m_pPolylineParticle->GetPointCenterNo() : 0u;
    const uint32_t c = number < n ? number : n - 1u;
    // Declared outside the loop, so its value carries from one GetTangent call to the next.
    Vector3 side = this->m_TangentAxis;
    float t = 0.0f;
    // t runs from 0 to 1 on each side of the centre. With five points and the centre at 2 it goes
    // 0, 0.5, then restarts as 0, 0.5, 1. A centre at point 0 restarts at once, so its step of 0
    // goes unused.
    float step = Centre ? (c != 0 ? 1.0f / float(c) : 0.0f) : 1.0f / float(n - 1u);
    Vertex* out = vertices;
    for (uint32_t i = 0; i < n; ++i) {
        if (Centre && i == c) {
            t = 0.0f;
            // When the centre is the last point nothing follows it, and the 1 merely avoids a
            // division by zero.
            step = n - 1u - c == 0 ? 1.0f : 1.0f / float(n - 1u - c);
        }
        float w;
        Vector4 main, edge{};
        if (!Centre) {
            w = work.m_WidthHead + t * (work.m_WidthTail - work.m_WidthHead);
            main = Along(work.m_ColorHead, t, work.m_ColorDelta[0]);
            if (Edge) edge = Along(work.m_ColorEdgeHead, t, work.m_ColorDelta[1]);
        } else if (i < c) {
            w = work.m_WidthHead + t * (work.m_WidthCenter - work.m_WidthHead);
            main = Along(work.m_ColorHead, t, work.m_ColorDelta[0]);
            if (Edge) edge = Along(work.m_ColorEdgeHead, t, work.m_ColorDelta[1]);
        } else {
            w = work.m_WidthCenter + t * (work.m_WidthTail - work.m_WidthCenter);
            // Without edges the second half of the main colour sits in slot 1, because slots 2 and
            // 3 are filled only when both options are on.
            main = Along(work.m_ColorCenter, t, work.m_ColorDelta[Edge ? 2 : 1]);
            if (Edge) edge = Along(work.m_ColorEdgeCenter, t, work.m_ColorDelta[3]);
        }
        t = t + step;
        this->GetTangent(side, points, int(n), int(i), eye);
        const Vector3 p = points[i];
        // The offset is applied to both sides, so w is half of the band's full breadth.
        const Vector3 off = side * w;
        VertexColor mainColor, edgeColor{};
        ConvertColor(mainColor, main);
        if (Edge) ConvertColor(edgeColor, edge);
        // With two vertices per point only the first two entries are used, so the second must be
        // the far border; with three it is the middle.
        const Vector3 at[3] = {p - off, Edge ? p : p + off, p + off};
        for (uint32_t k = 0; k < V; ++k, ++out) {
            const Vector3& q = at[k];
            out->m_Position[0] = q.x, out->m_Position[1] = q.y, out->m_Position[2] = q.z;
            out->m_Position[3] = bias;
            // Vertex 1 is the middle line and keeps the main colour, while the borders take the
            // edge colour. Without edges both borders use the main colour.
            out->m_Color = Edge && k != 1 ? edgeColor : mainColor;
            out->m_Parameters = work.m_ShapeParameter;
        }
    }
}

template <typename Vertex>
void PolylineParticleUnit_OnAxis<Vertex>::CreateGeometry_CenterOff_EdgeOff(const DrawJobParameter& at) {
    // Indices and vertices must be written with the same V, since the index pattern steps by V
    // vertices per point.
    WriteIndices<2>(at);
    WriteVertices<2, false>(at.m_pVertex);
}

template <typename Vertex>
void PolylineParticleUnit_OnAxis<Vertex>::CreateGeometry_CenterOff_EdgeOn(const DrawJobParameter& at) {
    WriteIndices<3>(at);
    WriteVertices<3, false>(at.m_pVertex);
}

template <typename Vertex>
void PolylineParticleUnit_OnAxis<Vertex>::CreateGeometry_CenterOn__EdgeOff(const DrawJobParameter& at) {
    WriteIndices<2>(at);
    // The centre variants use the same WriteVertices, with the centre restart switched on.
    OnCreateVertex_CenterOn__EdgeOff(at.m_pVertex);
}

template <typename Vertex>
void PolylineParticleUnit_OnAxis<Vertex>::CreateGeometry_CenterOn__EdgeOn(const DrawJobParameter& at) {
    WriteIndices<3>(at);
    OnCreateVertex_CenterOn__EdgeOn(at.m_pVertex);
}

template <typename Vertex>
void PolylineParticleUnit_OnAxis<Vertex>::OnCreateVertex_CenterOn__EdgeOff(Vertex* vertices) {
    WriteVertices<2, true>(vertices);
}

template <typename Vertex>
void PolylineParticleUnit_OnAxis<Vertex>::OnCreateVertex_CenterOn__EdgeOn(Vertex* vertices) {
    WriteVertices<3, true>(vertices);
}

// One instantiation per UV set count from 0 to 6; the template bodies above are compiled only for
// these.
template class PolylineParticleUnit_OnAxis<VertexShape<0>>;
template class PolylineParticleUnit_OnAxis<VertexShape<1>>;
template class PolylineParticleUnit_OnAxis<VertexShape<2>>;
template class PolylineParticleUnit_OnAxis<VertexShape<3>>;
template class PolylineParticleUnit_OnAxis<VertexShape<4>>;
template class PolylineParticleUnit_OnAxis<VertexShape<5>>;
template class PolylineParticleUnit_OnAxis<VertexShape<6>>;

}  // namespace MIRNCore
