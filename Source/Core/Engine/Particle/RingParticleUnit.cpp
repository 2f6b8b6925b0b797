/*
 * Builds a band around a particle unit's base axis and turns it into vertices and triangles.
 * Construct picks the procs for the edge setting and the axis once. Update then samples the ring
 * record for the frame, lays the rows of points and packs the texture words in cache memory,
 * leaving their pointers in the draw record. Draw submits a job sized from the point count, and
 * Geometry fills its buffers from that record, so an update has to come before a draw. Both class
 * families run through the same templates, with the Older and Edge flags settled at compile time.
 */
#include "Core/Engine/Particle/RingParticleUnit.h"

#include <cstring>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Math/FloatToInteger.h"
#include "Core/Engine/Particle/GeometryJob.h"
#include "Core/Engine/Runtime/ParticleKinds.h"

namespace MIRNCore {

// The value passes through a signed 32-bit integer, so a negative keeps its two's complement
// pattern: 1.0 gives 1000, while -0.5 gives -500 and the half word 0xFE0C.
uint16_t RingUvHalf(float value) { return uint16_t(uint32_t(FloatToInteger<int32_t>(value * 1000.0f))); }

namespace {

// Adds 15 and clears the low four bits: five points of 12 bytes make 60, which becomes 64, while
// 48 stays 48.
uint32_t Rounded16(uint32_t bytes) { return (bytes + 15u) & ~15u; }

// Local point through the matrix, sums left to right: every point alone, so
// the compiler may take four at a time with the same floats.
template <typename Local>
void TransformRow(Vector3* out, const VECTOR2* points, unsigned count, float radius, float height,
                  const Matrix3x4& m, Local local) {
    for (unsigned i = 0; i < count; ++i) {
        float l[3];
        // The functor decides which component lies along the axis and how sine and cosine fill the
        // other two. Height is not scaled by the radius, so one call yields one circle at one
        // height.
        local(l, points[i].x * radius, points[i].y * radius, height);
        // The point is a row vector: rows 0 to 2 of the matrix turn and scale it, and row 3 adds
        // the translation.
        out[i].x = l[0] * m.m[0][0] + l[1] * m.m[1][0] + l[2] * m.m[2][0] + m.m[3][0];
        out[i].y = l[0] * m.m[0][1] + l[1] * m.m[1][1] + l[2] * m.m[2][1] + m.m[3][1];
        out[i].z = l[0] * m.m[0][2] + l[1] * m.m[1][2] + l[2] * m.m[2][2] + m.m[3][2];
    }
}

// Constructor body shared by both class families. An early return leaves the update and draw procs
// at their null defaults, and ExecuteUpdate and ExecuteDraw then do nothing. The procs are set
// only once both the pool block and the ring record are there, so code reached through them need
// not test either pointer.
template <typename U>
void Construct(U& u, UnitInstance* unitInstance, const Interface::IParticle* particle) {
    static_assert(sizeof(RingDrawParameter) <= kInstanceBlockSize, "one pool block");
    static_assert(sizeof(U) <= kInstanceBlockSize, "one pool block");
    if (u.m_pDrawWork == nullptr) return;  // the base has disabled the owner
    u.m_pDrawParameter = static_cast<RingDrawParameter*>(InstanceAllocator::Allocate(sizeof(RingDrawParameter)));
    u.m_pRingParticle = particle != nullptr ? particle->GetRingParticle() : nullptr;
    // Circle points exist for 3 to 64 segments only; the record allows 0 to 4095.
    const uint32_t count = u.m_pRingParticle != nullptr ? u.m_pRingParticle->GetPointCount() : 0u;
    // A missing record counts as 0 and becomes 3, and 100 becomes 64. The count is fixed here for
    // the unit's life, which keeps the reservations, the draw sizes and the geometry loops in
    // step.
    u.m_PointCount = count < kRingPointCountMin ? kRingPointCountMin
                                                : (count > kRingPointCountMax ? kRingPointCountMax : count);
    if (u.m_pDrawParameter == nullptr) {
        if (unitInstance->IsAlive()) unitInstance->SwitchToDisable();
        return;
    }
    // No rows until the first update: a draw before it has nothing to read.
    std::memset(static_cast<void*>(u.m_pDrawParameter), 0, sizeof(RingDrawParameter));
    if (u.m_pRingParticle == nullptr) return;
    const Runtime::RingParticle& r = *u.m_pRingParticle;
    // The results are kept in the unit and handed back to the matching GetValue in each update.
    const RandomGenerator& g = *u.m_pRandom;
    // The same draws in the same order whatever the edge setting.
    u.m_HeightRandom = r.GetHeight()->InitRandom(g);
    u.m_HeightInRandom = r.GetHeightIn()->InitRandom(g);
    u.m_HeightOutRandom = r.GetHeightOut()->InitRandom(g);
    u.m_WidthRandom = r.GetWidth()->InitRandom(g);
    u.m_WidthInRandom = r.GetWidthIn()->InitRandom(g);
    u.m_WidthOutRandom = r.GetWidthOut()->InitRandom(g);
    u.m_RadiusRandom = r.GetRadius()->InitRandom(g);
    r.GetColorCenter()->InitRandom(g, u.m_ColorCenterRandom);
    r.GetColorIn()->InitRandom(g, u.m_ColorInRandom);
    r.GetColorOut()->InitRandom(g, u.m_ColorOutRandom);
    // The two procs go in as a pair. The edge-on geometry reads a centre row and three colours,
    // which only the edge-on update fills in.
    if (r.GetEdgeEnable() != 0) {
        u.m_OnExecuteUpdate = &U::OnExecuteUpdate_EdgeOn;
        u.m_OnDraw = &U::OnDraw_EdgeOn;
    } else {
        u.m_OnExecuteUpdate = &U::OnExecuteUpdate_EdgeOff;
        u.m_OnDraw = &U::OnDraw_EdgeOff;
    }
    // Axis 3 has no row of its own: about Z.
    const uint32_t axis = u.m_pUnit != nullptr ? u.m_pUnit->GetBaseAxisType() : 2u;
    // The table is indexed by the axis number, so its entries must stay in the order X, Y, Z.
    u.m_OnTransformPointArray = U::pOnTransformPointArrayProcTbl[axis < 3 ? axis : 2u];
}

template <typename U>
void Destroy(U& u) {
    // The pointer is still null when Construct returned early or the pool refused the block. The
    // point rows and texture words belong to the cache allocator and are not released here.
    if (u.m_pDrawParameter != nullptr) InstanceAllocator::Deallocate(u.m_pDrawParameter);
    u.m_pDrawParameter = nullptr;
}

Vector4 Times(const Vector4& a, const Vector4& b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }

// The frame's band into the cache page and the draw record. Older: the
// older revision's texture coordinates (across-band first, s of one sign).
template <int N, bool Older, bool Edge, typename U>
void Update(U& u, const TimeParameter& time) {
    // Vertices per circle point: outer and inner, with the centre between them when the edge is
    // on.
    constexpr uint32_t V = Edge ? 3u : 2u;
    constexpr uint32_t kWords = N > 0 ? uint32_t(N) : 1u;
    // P segments need P + 1 points. The closing point ends the last segment with its own texture
    // coordinate, t = 0.5 where the first has -0.5, so the texture does not run backwards over the
    // seam.
    const uint32_t P = u.m_PointCount, n = P + 1;
    // Every reservation is made, even after a refusal.
    void* inner = CacheAllocator::Allocate(Rounded16(n * 12u));
    void* centre = Edge ? CacheAllocator::Allocate(Rounded16(n * 12u)) : nullptr;
    void* outer = CacheAllocator::Allocate(Rounded16(n * 12u));
    // With no UV sets one word per vertex is still reserved, so the request is never for zero
    // bytes. Four segments with the edge on and two sets take 5 * 3 * 2 * 4 = 120 bytes, rounded
    // to 128.
    void* words = CacheAllocator::Allocate(Rounded16(n * V * kWords * 4u));
    UnitInstance& unit = *u.m_pUnitInstance;
    const VECTOR2* circle = reinterpret_cast<const VECTOR2*>(Engine::GetCirclePointTable(P));
    // The centre row counts as refused only with the edge on, because with the edge off it is null
    // by design.
    if (inner == nullptr || (Edge && centre == nullptr) || outer == nullptr || words == nullptr ||
        circle == nullptr) {
        if (unit.IsAlive()) unit.SwitchToDisable();
        return;
    }
    u.UpdateTextureStatus(u.m_VertexParameter, time);
    u.ApplyParameter(u.m_VertexParameter, time);
    TextureTransformUvSet<N> uv{};
    if constexpr (N > 0) {
        u.template UpdateTextureTransformUvSets<N>(uv, time, u.m_UvReverseSRT);
        // The coordinates below run from -0.5 to 0.5 so that rotation and scale act about the
        // middle of the texture. The added half moves the result back, and an untouched transform
        // then spans 0 to 1.
        for (TextureTransformParameter& t : uv.m_Parameters) t.m03 += 0.5f, t.m13 += 0.5f;
    }
    Matrix3x4 m;
    (u.*u.m_pDrawWork->m_pApplyDrawSRTProc)(m, unit.GetWorldMatrix(), time);
    const Runtime::RingParticle& r = *u.m_pRingParticle;
    const RandomGenerator& g = *u.m_pRandom;
    RingDrawParameter& d = *u.m_pDrawParameter;
    if constexpr (Edge) {
        Vector4 cc, ci, co, draw;
        r.GetColorCenter()->GetValue(time, u.m_ColorCenterRandom, g, &cc.x);
        r.GetColorIn()->GetValue(time, u.m_ColorInRandom, g, &ci.x);
        r.GetColorOut()->GetValue(time, u.m_ColorOutRandom, g, &co.x);
        // One draw colour multiplies all three band colours, so a change in the unit's colour
        // reaches the edges and the centre alike.
        u.ApplyDrawColor(draw, unit.GetColor(), time);
        ConvertColor(d.m_ColorIn, Times(ci, draw));
        ConvertColor(d.m_ColorCenter, Times(cc, draw));
        ConvertColor(d.m_ColorOut, Times(co, draw));
    } else {
        Vector4 draw;
        u.ApplyDrawColor(draw, unit.GetColor(), time);
        // With the edge off the inner colour slot serves the whole band, and Geometry reads that
        // slot for both rows.
        ConvertColor(d.m_ColorIn, draw);
    }
    const float R = r.GetRadius()->GetValue(time, u.m_RadiusRandom, g);
    const float H = r.GetHeight()->GetValue(time, u.m_HeightRandom, g);
    Vector3* in = static_cast<Vector3*>(inner);
    Vector3* mid = static_cast<Vector3*>(centre);
    Vector3* out = static_cast<Vector3*>(outer);
    if constexpr (Edge) {
        // In and out values are factors on the common height and width. With H = 2 and an inner
        // height of 0.5, the inner row lies at -1; with W = 4 and an inner width of 0.25, its
        // radius is R - 1. The centre row stays at radius R and height 0.
        const float Hi = r.GetHeightIn()->GetValue(time, u.m_HeightInRandom, g) * H;
        const float Ho = r.GetHeightOut()->GetValue(time, u.m_HeightOutRandom, g) * H;
        const float W = r.GetWidth()->GetValue(time, u.m_WidthRandom, g);
        const float Wi = r.GetWidthIn()->GetValue(time, u.m_WidthInRandom, g) * W;
        const float Wo = r.GetWidthOut()->GetValue(time, u.m_WidthOutRandom, g) * W;
        (u.*u.m_OnTransformPointArray)(in, circle, n, R - Wi, -Hi, m);
        (u.*u.m_OnTransformPointArray)(mid, circle, n, R, 0.0f, m);
        (u.*u.m_OnTransformPointArray)(out, circle, n, R + Wo, Ho, m);
    } else {
        // Width and height count from the middle to either side: R = 5, W = 1 and H = 2 put the
        // inner circle at radius 4 and height -2, the outer at radius 6 and height 2.
        const float W = r.GetWidth()->GetValue(time, u.m_WidthRandom, g);
        (u.*u.m_OnTransformPointArray)(in, circle, n, R - W, -H, m);
        (u.*u.m_OnTransformPointArray)(out, circle, n, R + W, H, m);
    }
    uint32_t* w = static_cast<uint32_t*>(words);
    if constexpr (N > 0) {
        // Across the band: outer, (centre,) inner.
        constexpr float kOffS[2] = {0.5f, -0.5f};
        // The outer row has -0.5 here but 0.5 with the edge off, so the setting turns the texture
        // round across the band. The older table keeps 0.5 on the outer row in both settings.
        constexpr float kOnS[3] = {-0.5f, 0.0f, 0.5f};
        constexpr float kOlderOnS[3] = {0.5f, 0.0f, -0.5f};
        const float* across = !Edge ? kOffS : (Older ? kOlderOnS : kOnS);
        // One turn covers a length of 1 in t: four segments give -0.5, -0.25, 0, 0.25 and 0.5.
        const float step = 1.0f / float(P);
        float t = -0.5f;
        for (uint32_t i = 0; i < n; ++i, t += step) {
            for (uint32_t j = 0; j < V; ++j) {
                const float s = across[j];
                for (int k = 0; k < N; ++k) {
                    const TextureTransformParameter& x = uv.m_Parameters[size_t(k)];
                    // Each set becomes one word, u in the low half and v in the high half. With an
                    // untouched transform and the edge off, the first outer vertex has s = 0.5 and
                    // t = -0.5. The current revision gets u = 0 and v = 1000, the older one u =
                    // 1000 and v = 0.
                    float fu, fv;
                    if constexpr (Older) {
                        fu = (x.m03 + x.m00 * s) + x.m01 * t;
                        fv = (x.m13 + x.m10 * s) + x.m11 * t;
                    } else {
                        fu = (x.m03 + x.m01 * s) + x.m00 * t;
                        fv = (x.m13 + x.m11 * s) + x.m10 * t;
                    }
                    *w++ = uint32_t(RingUvHalf(fu)) | (uint32_t(RingUvHalf(fv)) << 16);
                }
            }
        }
    }
    // Draw takes a non-null outer row as the sign that an update has filled the record, so the
    // pointers are stored after the rows and words are written. With no UV sets the words stay
    // unwritten, and Geometry does not read them.
    d.m_pUvWord = static_cast<uint32_t*>(words);
    d.m_pInnerPoint = in;
    if constexpr (Edge) d.m_pCenterPoint = mid;
    d.m_pOuterPoint = out;
}

// Writes P segments of indices, then P + 1 groups of V vertices. The amounts must equal those Draw
// asks for, since nothing here checks the size of the buffers.
template <int N, bool Older, bool Edge, typename U>
void Geometry(U& u, const DrawJobParameter& at) {
    constexpr uint32_t V = Edge ? 3u : 2u;
    const uint32_t P = u.m_PointCount;
    const RingDrawParameter& d = *u.m_pDrawParameter;
    uint16_t* index = reinterpret_cast<uint16_t*>(at.m_pIndex);
    for (uint32_t s = 0; s < P; ++s) {
        // A segment joins its own group to the next: b is its outer vertex and b + V the next
        // outer one. With four segments and the edge off, the last b is base + 6 and reaches base
        // + 9, the last of ten vertices.
        const uint16_t b = uint16_t(at.m_BaseVertex + V * s);
        if constexpr (!Edge && !Older) {
            // Vertices b and b + 1 are this point's outer and inner, b + 2 and b + 3 the next
            // point's. The older list holds the same two triangles in reverse, to suit its
            // mirrored rows.
            const uint16_t x[6] = {uint16_t(b + 3), uint16_t(b + 1), b, b, uint16_t(b + 2), uint16_t(b + 3)};
            std::memcpy(index, x, sizeof x);
        } else if constexpr (!Edge) {
            const uint16_t x[6] = {b, uint16_t(b + 1), uint16_t(b + 3), uint16_t(b + 3), uint16_t(b + 2), b};
            std::memcpy(index, x, sizeof x);
        } else if constexpr (!Older) {
            // Two quads per segment: outer to centre with b, b + 1, b + 3 and b + 4, then centre
            // to inner with b + 1, b + 2, b + 4 and b + 5.
            const uint16_t x[12] = {b,               uint16_t(b + 3), uint16_t(b + 4), uint16_t(b + 4),
                                    uint16_t(b + 1), b,               uint16_t(b + 4), uint16_t(b + 5),
                                    uint16_t(b + 2), uint16_t(b + 2), uint16_t(b + 1), uint16_t(b + 4)};
            std::memcpy(index, x, sizeof x);
        } else {
            const uint16_t x[12] = {uint16_t(b + 4), uint16_t(b + 3), b,               b,
                                    uint16_t(b + 1), uint16_t(b + 4), uint16_t(b + 2), uint16_t(b + 5),
                                    uint16_t(b + 4), uint16_t(b + 4), uint16_t(b + 1), uint16_t(b + 2)};
            std::memcpy(index, x, sizeof x);
        }
        index += Edge ? 12 : 6;
    }
    const float bias = u.GetDepthBias();
    // With the edge off the middle entry only fills the array: the loop below takes entries 0 and
    // 2.
    const Vector3* rows[3] = {d.m_pOuterPoint, Edge ? d.m_pCenterPoint : d.m_pInnerPoint, d.m_pInnerPoint};
    const VertexColor colours[3] = {Edge ? d.m_ColorOut : d.m_ColorIn, Edge ? d.m_ColorCenter : d.m_ColorIn,
                                    d.m_ColorIn};
    const uint32_t* words = d.m_pUvWord;
    uint8_t* v = at.m_pVertex;
    for (uint32_t i = 0; i <= P; ++i) {
        for (uint32_t j = 0; j < V; ++j, v += U::kVertexStride) {
            // The reserved bytes past the UV words are left as they are.
            const Vector3& p = rows[Edge ? j : (j == 0 ? 0 : 2)][i];
            // Byte layout of a vertex: position and depth bias at 0, colour at 16, render
            // parameter at 24, UV words from 28. It has to match VertexShape, whose size is the
            // stride.
            const float position[4] = {p.x, p.y, p.z, bias};
            std::memcpy(v, position, 16);
            std::memcpy(v + 16, &colours[Edge ? j : 0], 8);
            std::memcpy(v + 24, &u.m_VertexParameter, 4);
            if constexpr (N > 0) {
                // The words are consumed in the order Update wrote them: point, then outer to
                // inner, then UV set. Changing one loop nest means changing the other.
                std::memcpy(v + 28, words, size_t(N) * 4u);
                words += N;
            }
        }
    }
}

template <typename U>
void Draw(U& u, bool edge) {
    const uint32_t P = u.m_PointCount;
    if (u.m_pDrawParameter->m_pOuterPoint == nullptr) return;  // not updated yet
    // With four segments the edge-on band has 15 vertices and 48 indices, the edge-off band 10 and
    // 24.
    if (edge)
        SubmitGeometry(u, u.m_JobQueue, &U::CreateGeometry_EdgeOn, U::kVertexStride, 3u * (P + 1u), 12u * P);
    else
        SubmitGeometry(u, u.m_JobQueue, &U::CreateGeometry_EdgeOff, U::kVertexStride, 2u * (P + 1u), 6u * P);
}

}  // namespace

// ---- the current revision

template <int N>
RingParticleUnit<VertexShape<N>>::RingParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle)
    : ParticleUnit(unitInstance, particle), m_JobQueue(this) {
    // Runs after the base constructor and the member defaults, so whatever Construct skips keeps
    // its null or zero default.
    Construct(*this, unitInstance, particle);
}
template <int N>
RingParticleUnit<VertexShape<N>>::~RingParticleUnit() {
    Destroy(*this);
}
template <int N>
void RingParticleUnit<VertexShape<N>>::OnExecuteUpdate_EdgeOff(const TimeParameter& time) {
    Update<N, false, false>(*this, time);
}
template <int N>
void RingParticleUnit<VertexShape<N>>::OnExecuteUpdate_EdgeOn(const TimeParameter& time) {
    Update<N, false, true>(*this, time);
}
template <int N>
void RingParticleUnit<VertexShape<N>>::OnDraw_EdgeOff() {
    Draw(*this, false);
}
template <int N>
void RingParticleUnit<VertexShape<N>>::OnDraw_EdgeOn() {
    Draw(*this, true);
}
template <int N>
void RingParticleUnit<VertexShape<N>>::CreateGeometry_EdgeOff(const DrawJobParameter& at) {
    Geometry<N, false, false>(*this, at);
}
template <int N>
void RingParticleUnit<VertexShape<N>>::CreateGeometry_EdgeOn(const DrawJobParameter& at) {
    Geometry<N, false, true>(*this, at);
}
template <int N>
void RingParticleUnit<VertexShape<N>>::OnTransformPointArray_X(Vector3* out, const VECTOR2* points, unsigned count,
                                                               float radius, float height, const Matrix3x4& matrix) {
    // The first circle point has sine 0 and cosine 1, so this row starts on +Z and a quarter turn
    // later is on -Y.
    TransformRow(out, points, count, radius, height, matrix, [](float* l, float sn, float cs, float h) {
        l[0] = h, l[1] = -sn, l[2] = cs;
    });
}
template <int N>
void RingParticleUnit<VertexShape<N>>::OnTransformPointArray_Y(Vector3* out, const VECTOR2* points, unsigned count,
                                                               float radius, float height, const Matrix3x4& matrix) {
    // Starts on -Z and passes -X after a quarter turn.
    TransformRow(out, points, count, radius, height, matrix, [](float* l, float sn, float cs, float h) {
        l[0] = -sn, l[1] = h, l[2] = -cs;
    });
}
template <int N>
void RingParticleUnit<VertexShape<N>>::OnTransformPointArray_Z(Vector3* out, const VECTOR2* points, unsigned count,
                                                               float radius, float height, const Matrix3x4& matrix) {
    // Starts on +Y and passes -X after a quarter turn.
    TransformRow(out, points, count, radius, height, matrix, [](float* l, float sn, float cs, float h) {
        l[0] = -sn, l[1] = cs, l[2] = h;
    });
}
template <int N>
const typename RingParticleUnit<VertexShape<N>>::TransformPointArrayProc
    RingParticleUnit<VertexShape<N>>::pOnTransformPointArrayProcTbl[3] = {
        &Self::OnTransformPointArray_X, &Self::OnTransformPointArray_Y, &Self::OnTransformPointArray_Z};

// ---- the older revision: mirrored rows, exchanged coordinates, reversed winding

template <int N>
RingParticleUnit4316p09<VertexShape<N>>::RingParticleUnit4316p09(UnitInstance* unitInstance,
                                                                 const Interface::IParticle* particle)
    : ParticleUnit(unitInstance, particle), m_JobQueue(this) {
    Construct(*this, unitInstance, particle);
}
template <int N>
RingParticleUnit4316p09<VertexShape<N>>::~RingParticleUnit4316p09() {
    Destroy(*this);
}
template <int N>
void RingParticleUnit4316p09<VertexShape<N>>::OnExecuteUpdate_EdgeOff(const TimeParameter& time) {
    // The second flag selects the exchanged texture coordinates. The update and geometry calls of
    // this class must both pass true, or rows and winding would no longer fit together.
    Update<N, true, false>(*this, time);
}
template <int N>
void RingParticleUnit4316p09<VertexShape<N>>::OnExecuteUpdate_EdgeOn(const TimeParameter& time) {
    Update<N, true, true>(*this, time);
}
template <int N>
void RingParticleUnit4316p09<VertexShape<N>>::OnDraw_EdgeOff() {
    Draw(*this, false);
}
template <int N>
void RingParticleUnit4316p09<VertexShape<N>>::OnDraw_EdgeOn() {
    Draw(*this, true);
}
template <int N>
void RingParticleUnit4316p09<VertexShape<N>>::CreateGeometry_EdgeOff(const DrawJobParameter& at) {
    Geometry<N, true, false>(*this, at);
}
template <int N>
void RingParticleUnit4316p09<VertexShape<N>>::CreateGeometry_EdgeOn(const DrawJobParameter& at) {
    Geometry<N, true, true>(*this, at);
}
template <int N>
void RingParticleUnit4316p09<VertexShape<N>>::OnTransformPointArray_X(Vector3* out, const VECTOR2* points,
                                                                      unsigned count, float radius, float height,
                                                                      const Matrix3x4& matrix) {
    // Only the sign of the cosine differs from the current revision, so the row starts on -Z and
    // turns the other way about X.
    TransformRow(out, points, count, radius, height, matrix, [](float* l, float sn, float cs, float h) {
        l[0] = h, l[1] = -sn, l[2] = -cs;
    });
}
template <int N>
void RingParticleUnit4316p09<VertexShape<N>>::OnTransformPointArray_Y(Vector3* out, const VECTOR2* points,
                                                                      unsigned count, float radius, float height,
                                                                      const Matrix3x4& matrix) {
    // Here the sine changes sign instead: the start on -Z is the same, but a quarter turn leads to
    // +X.
    TransformRow(out, points, count, radius, height, matrix, [](float* l, float sn, float cs, float h) {
        l[0] = sn, l[1] = h, l[2] = -cs;
    });
}
template <int N>
void RingParticleUnit4316p09<VertexShape<N>>::OnTransformPointArray_Z(Vector3* out, const VECTOR2* points,
                                                                      unsigned count, float radius, float height,
                                                                      const Matrix3x4& matrix) {
    // Again the sine is mirrored: from +Y the row goes to +X.
    TransformRow(out, points, count, radius, height, matrix, [](float* l, float sn, float cs, float h) {
        l[0] = sn, l[1] = cs, l[2] = h;
    });
}
template <int N>
const typename RingParticleUnit4316p09<VertexShape<N>>::TransformPointArrayProc
    RingParticleUnit4316p09<VertexShape<N>>::pOnTransformPointArrayProcTbl[3] = {
        &Self::OnTransformPointArray_X, &Self::OnTransformPointArray_Y, &Self::OnTransformPointArray_Z};

// The member definitions are visible in this source file alone, so a layout with another number of
// UV sets needs its own line here and among the older classes below.
template class RingParticleUnit<VertexShape<0>>;
template class RingParticleUnit<VertexShape<1>>;
template class RingParticleUnit<VertexShape<2>>;
template class RingParticleUnit<VertexShape<3>>;
template class RingParticleUnit<VertexShape<4>>;
template class RingParticleUnit<VertexShape<5>>;
template class RingParticleUnit<VertexShape<6>>;
template class RingParticleUnit4316p09<VertexShape<0>>;
template class RingParticleUnit4316p09<VertexShape<1>>;
template class RingParticleUnit4316p09<VertexShape<2>>;
template class RingParticleUnit4316p09<VertexShape<3>>;
template class RingParticleUnit4316p09<VertexShape<4>>;
template class RingParticleUnit4316p09<VertexShape<5>>;
template class RingParticleUnit4316p09<VertexShape<6>>;

}  // namespace MIRNCore
