/*
 * Draws one flat polygon per unit as a triangle fan, split between a frame update and a geometry
 * job. ExecuteUpdate evaluates the curves into the pool block and sets the corner and vertex
 * counts. ExecuteDraw then sizes a job from those counts, and CreateGeometry fills the buffers
 * from the same members, so the counts must not change between the two. The corner writer is
 * picked once, in the constructor, from the unit's base axis. A missing draw work, pool block or
 * polygon turns both the update and the draw into no-ops.
 */
#include "Core/Engine/Particle/PolygonParticleUnit.h"

#include <cstring>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Particle/GeometryJob.h"
#include "Core/Engine/Particle/QuadParticleUnit.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "Core/Engine/Runtime/ParticleKinds.h"

namespace MIRNCore {

namespace {

// The bytes of a vertex: written through memcpy, the cache gives no alignment promise.
uint8_t* Bytes(void* vertex) { return static_cast<uint8_t*>(vertex); }

// The position takes bytes 0 to 11 of the vertex; CreateGeometry puts the depth bias at 12, the
// colour at 16 and the shape parameter at 24.
void WritePosition(uint8_t* v, float x, float y, float z) {
    const float p[3] = {x, y, z};
    std::memcpy(v, p, sizeof p);
}

// UV sets start at byte 28, right after the shape parameter, and take two 16-bit words each: set 2
// lands at byte 36.
void WriteUv(uint8_t* v, int k, float u, float w) {
    const int16_t uv[2] = {QuadUvWord(u), QuadUvWord(w)};
    std::memcpy(v + 28 + 4 * k, uv, sizeof uv);
}

}  // namespace

int32_t PolygonCornerCount(float value) {
    // Adding a half before truncating rounds to the nearest count: 5.4 becomes 5.9 and gives 5,
    // while 5.5 becomes 6.0 and gives 6.
    const float c = value + 0.5f;
    // Checked as floats first: not a number and huge values have no integer.
    if (!(c >= 3.0f)) return 3;
    // Values of c from 64 up to 65 truncate to 64 by themselves, so the cap only has to catch 65
    // and above.
    if (c >= 65.0f) return 64;
    return int32_t(c);
}

template <int N>
PolygonParticleUnit<VertexShape<N>>::PolygonParticleUnit(UnitInstance* unitInstance,
                                                         const Interface::IParticle* particle)
    : ParticleUnit(unitInstance, particle), m_JobQueue(this) {
    static_assert(sizeof(PolygonDrawParameter<N>) <= kInstanceBlockSize, "one pool block");
    m_pPolygonParticle = particle != nullptr ? particle->GetPolygonParticle() : nullptr;
    // m_pDrawParameter stays null on this path, which is what the update and the draw test for.
    if (m_pDrawWork == nullptr) return;  // the base has disabled the owner
    m_pDrawParameter =
        static_cast<PolygonDrawParameter<N>*>(InstanceAllocator::Allocate(sizeof(PolygonDrawParameter<N>)));
    if (m_pDrawParameter == nullptr) {
        // Without its block the unit cannot be drawn, so it is switched off, unless it is already
        // no longer alive.
        if (unitInstance->IsAlive()) unitInstance->SwitchToDisable();
        return;
    }
    std::memset(static_cast<void*>(m_pDrawParameter), 0, sizeof(PolygonDrawParameter<N>));
    // Drawn once per unit and handed to the count curve on each update, so the random part of the
    // corner count does not change from frame to frame.
    if (m_pPolygonParticle != nullptr) m_CountRandom = m_pPolygonParticle->GetCount()->InitRandom(*m_pRandom);
    // Axis type 3 has no writer of its own: it lays the polygon across Z.
    const uint32_t axis = m_pUnit != nullptr ? m_pUnit->GetBaseAxisType() : 2u;
    // The range test keeps any axis value of 3 or more from reading past the three table entries;
    // a unit without m_pUnit uses 2, which is Z as well.
    m_TransformCoord = axis < 3 ? pTransformCoordProcTbl[axis] : &Self::TransformCoord_Z;
}

template <int N>
PolygonParticleUnit<VertexShape<N>>::~PolygonParticleUnit() {
    InstanceAllocator::Deallocate(m_pDrawParameter);
    m_pDrawParameter = nullptr;
}

template <int N>
void PolygonParticleUnit<VertexShape<N>>::ExecuteUpdate(const TimeParameter& time) {
    if (m_pDrawWork == nullptr || m_pDrawParameter == nullptr || m_pPolygonParticle == nullptr) return;
    UnitInstance& unit = *m_pUnitInstance;
    m_CornerCount = PolygonCornerCount(m_pPolygonParticle->GetCount()->GetValue(time, m_CountRandom, *m_pRandom));
    // One vertex more than corners, for the centre: a hexagon has 7 vertices and 18 indices.
    m_VertexCount = m_CornerCount + 1;
    UpdateTextureStatus(m_VertexParameter, time);
    ApplyParameter(m_VertexParameter, time);
    (this->*m_pDrawWork->m_pApplyDrawSRTProc)(m_pDrawParameter->m_WorldMatrix, unit.GetWorldMatrix(), time);
    // Layout 0 has no UV set, yet its block still holds one unused transform because the array
    // cannot be empty.
    if constexpr (N > 0) {
        UpdateTextureTransformUvSets<N>(m_pDrawParameter->m_UvTransform, time, m_UvReverseSRT);
        // The local texture points run from -0.5 to 0.5 round the centre.
        for (TextureTransformParameter& t : m_pDrawParameter->m_UvTransform.m_Parameters) {
            t.m03 += 0.5f;
            t.m13 += 0.5f;
        }
    }
    Vector4 colour;
    ApplyDrawColor(colour, unit.GetColor(), time);
    ConvertColor(m_pDrawParameter->m_Color, colour);
}

template <int N>
void PolygonParticleUnit<VertexShape<N>>::ExecuteDraw() {
    if (m_pDrawWork == nullptr || m_pDrawParameter == nullptr || m_pPolygonParticle == nullptr) return;
    // The reservation has to match what CreateGeometry writes: m_VertexCount vertices and three
    // indices per corner.
    SubmitGeometry(*this, m_JobQueue, &Self::CreateGeometry, kVertexStride, uint32_t(m_VertexCount),
                   uint32_t(3 * m_CornerCount));
}

template <int N>
void PolygonParticleUnit<VertexShape<N>>::CreateGeometry(const DrawJobParameter& at) {
    const int32_t n = m_CornerCount;
    const uint16_t b = uint16_t(at.m_BaseVertex);
    // The centre is vertex b and the corners follow it. With b = 10 and n = 3 the triangles are 10
    // 11 12, 10 12 13 and 10 13 11.
    for (int32_t k = 0; k < n; ++k) {
        // The last triangle closes the fan on corner 0.
        const uint16_t tri[3] = {b, uint16_t(b + 1 + k), uint16_t(k + 1 < n ? b + 2 + k : b + 1)};
        std::memcpy(at.m_pIndex + size_t(k) * sizeof tri, tri, sizeof tri);
    }
    const float bias = GetDepthBias();
    // What the centre and the corners have in common is written here in one pass; positions and
    // UVs differ per vertex and come afterwards.
    for (int32_t k = 0; k < m_VertexCount; ++k) {
        uint8_t* v = at.m_pVertex + size_t(k) * kVertexStride;
        std::memcpy(v + 12, &bias, 4);
        std::memcpy(v + 16, &m_pDrawParameter->m_Color, 8);
        std::memcpy(v + 24, &m_VertexParameter, 4);
    }
    const Matrix3x4& m = m_pDrawParameter->m_WorldMatrix;
    WritePosition(at.m_pVertex, m.m[3][0], m.m[3][1], m.m[3][2]);
    for (int k = 0; k < N; ++k) {
        // The centre is the local texture point (0, 0), where the transform reduces to its
        // translation, so no matrix product is needed.
        const TextureTransformParameter& t = m_pDrawParameter->m_UvTransform.m_Parameters[k];
        WriteUv(at.m_pVertex, k, t.m03, t.m13);
    }
    (this->*m_TransformCoord)(reinterpret_cast<Vertex*>(at.m_pVertex + kVertexStride), n, m,
                              m_pDrawParameter->m_UvTransform);
}

// Each writer keeps its own order of products and sums, so every layout and
// axis gives the same floats for the same corner.
template <int N>
void PolygonParticleUnit<VertexShape<N>>::TransformCoord_X(Vertex* vertices, int32_t count, const Matrix3x4& m,
                                                           const UvSets& uv) {
    // The table is read as pairs, s first and then c, one pair per corner. A count of 0 skips the
    // lookup.
    const float* table = count > 0 ? Engine::GetCirclePointTable(uint32_t(count)) : nullptr;
    if (table == nullptr) return;
    uint8_t* v = Bytes(vertices);
    for (int32_t i = 0; i < count; ++i, v += kVertexStride) {
        const float s = table[2 * i], c = table[2 * i + 1];
        // Halving the unit circle gives local points from -0.5 to 0.5. Both signs are flipped
        // here, unlike in the Y writer.
        const float a = -(s * 0.5f), b = -(c * 0.5f);
        WritePosition(v, (s * m.m[2][0] + c * m.m[1][0]) + m.m[3][0], (s * m.m[2][1] + c * m.m[1][1]) + m.m[3][1],
                      (s * m.m[2][2] + c * m.m[1][2]) + m.m[3][2]);
        for (int k = 0; k < N; ++k) {
            const TextureTransformParameter& t = uv.m_Parameters[k];
            WriteUv(v, k, ((b * t.m01 + a * t.m00) + t.m03), (b * t.m11 + a * t.m10) + t.m13);
        }
    }
}

template <int N>
void PolygonParticleUnit<VertexShape<N>>::TransformCoord_Y(Vertex* vertices, int32_t count, const Matrix3x4& m,
                                                           const UvSets& uv) {
    const float* table = count > 0 ? Engine::GetCirclePointTable(uint32_t(count)) : nullptr;
    if (table == nullptr) return;
    uint8_t* v = Bytes(vertices);
    for (int32_t i = 0; i < count; ++i, v += kVertexStride) {
        const float s = table[2 * i], c = table[2 * i + 1];
        // No sign flip for this axis: with s = 0 and c = 1 the corner lies along row 2, and an
        // untransformed texture gives it u = 0.5, v = 1.
        const float a = s * 0.5f, b = c * 0.5f;
        WritePosition(v, (c * m.m[2][0] + s * m.m[0][0]) + m.m[3][0], (c * m.m[2][1] + s * m.m[0][1]) + m.m[3][1],
                      (c * m.m[2][2] + s * m.m[0][2]) + m.m[3][2]);
        for (int k = 0; k < N; ++k) {
            const TextureTransformParameter& t = uv.m_Parameters[k];
            WriteUv(v, k, (b * t.m01 + a * t.m00) + t.m03, (b * t.m11 + a * t.m10) + t.m13);
        }
    }
}

template <int N>
void PolygonParticleUnit<VertexShape<N>>::TransformCoord_Z(Vertex* vertices, int32_t count, const Matrix3x4& m,
                                                           const UvSets& uv) {
    const float* table = count > 0 ? Engine::GetCirclePointTable(uint32_t(count)) : nullptr;
    if (table == nullptr) return;
    uint8_t* v = Bytes(vertices);
    for (int32_t i = 0; i < count; ++i, v += kVertexStride) {
        const float s = table[2 * i], c = table[2 * i + 1];
        // The position uses -s along row 0 and +c along row 1, while the texture point negates
        // both. With s = 0 and c = 1 the corner lies along row 1, and an untransformed texture
        // gives it u = 0.5, v = 0.
        const float a = (-s) * 0.5f, b = c * -0.5f;
        WritePosition(v, (m.m[3][0] + c * m.m[1][0]) + (-s) * m.m[0][0], (m.m[3][1] + c * m.m[1][1]) + (-s) * m.m[0][1],
                      (m.m[3][2] + c * m.m[1][2]) + (-s) * m.m[0][2]);
        for (int k = 0; k < N; ++k) {
            const TextureTransformParameter& t = uv.m_Parameters[k];
            WriteUv(v, k, (t.m03 + b * t.m01) + a * t.m00, (t.m13 + b * t.m11) + a * t.m10);
        }
    }
}

// The order must follow the base axis values 0, 1 and 2, because the constructor indexes the table
// with them.
template <int N>
const typename PolygonParticleUnit<VertexShape<N>>::TransformCoordProc
    PolygonParticleUnit<VertexShape<N>>::pTransformCoordProcTbl[3] = {&Self::TransformCoord_X, &Self::TransformCoord_Y,
                                                                      &Self::TransformCoord_Z};

// The member bodies are defined in this source file, so a layout without a line here would fail to
// link wherever it is used.
template class PolygonParticleUnit<VertexShape<0>>;
template class PolygonParticleUnit<VertexShape<1>>;
template class PolygonParticleUnit<VertexShape<2>>;
template class PolygonParticleUnit<VertexShape<3>>;
template class PolygonParticleUnit<VertexShape<4>>;
template class PolygonParticleUnit<VertexShape<5>>;
template class PolygonParticleUnit<VertexShape<6>>;

}  // namespace MIRNCore
