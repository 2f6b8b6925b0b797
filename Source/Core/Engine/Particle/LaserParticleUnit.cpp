/*
 * Builds a camera-facing beam as three quads: a body with a cap at each end. ExecuteUpdate turns
 * the frame's curves into a width, a half axis and a colour, and ExecuteDraw submits
 * CreateGeometry, which reads those members to write eight vertices and eighteen indices, so an
 * update must come before a draw. Directions are normalised with a bit-level inverse square root
 * that stays finite at zero, so a degenerate vector collapses to zero instead of becoming NaN.
 */
#include "Core/Engine/Particle/LaserParticleUnit.h"

#include <cstring>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Particle/GeometryJob.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "Core/Engine/Runtime/ParticleKinds.h"

namespace MIRNCore {

// Shifting the bits halves the exponent, and subtracting from the constant gives roughly
// 1/sqrt(q). At q = 0 the result is the constant itself read as a float, large but finite, where a
// division would give infinity.
float LaserInvSqrtEstimate(float q) {
    uint32_t bits;
    std::memcpy(&bits, &q, sizeof bits);
    bits = 0x5F375A86u - (bits >> 1);
    float y;
    std::memcpy(&y, &bits, sizeof y);
    return y;
}

float LaserInvSqrt(float q) {
    const float y = LaserInvSqrtEstimate(q);
    return (1.5f - 0.5f * q * y * y) * y;
}

namespace {

// The Newton step of LaserInvSqrt is folded into the scale. A zero v stays zero, since only a
// finite factor multiplies it.
Vector3 Normalized(const Vector3& v, float scale) {
    const float q = Vector3::LengthSq(v);
    const float y = LaserInvSqrtEstimate(q);
    return v * (scale * y * (1.5f - 0.5f * q * y * y));
}

}  // namespace

LaserParticleUnit::LaserParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle)
    : ParticleUnit(unitInstance, particle), m_Job(this) {
    m_pLaserParticle = particle != nullptr ? particle->GetLaserParticle() : nullptr;
    if (m_pDrawWork == nullptr) return;
    m_pExtraBlock = InstanceAllocator::Allocate(288);
    if (m_pExtraBlock == nullptr) {
        if (unitInstance->IsAlive()) unitInstance->SwitchToDisable();
        return;
    }
    if (m_pLaserParticle == nullptr) return;
    m_WidthRandom = m_pLaserParticle->GetWidth()->InitRandom(*m_pRandom);
    m_LengthRandom = m_pLaserParticle->GetLength()->InitRandom(*m_pRandom);
}

LaserParticleUnit::~LaserParticleUnit() {
    InstanceAllocator::Deallocate(m_pExtraBlock);
    m_pExtraBlock = nullptr;
}

void LaserParticleUnit::ExecuteUpdate(const TimeParameter& time) {
    if (m_pLaserParticle == nullptr || m_pDrawWork == nullptr || m_pExtraBlock == nullptr) return;
    UnitInstance& unit = *m_pUnitInstance;
    UpdateTextureStatus(m_LaserParameters, time);
    ApplyParameter(m_LaserParameters, time);
    m_Width = m_pLaserParticle->GetWidth()->GetValue(time, m_WidthRandom, *m_pRandom) * unit.GetAxisScaleWithoutBaseAxis();
    Matrix3x4 m;
    (this->*m_pDrawWork->m_pApplyDrawSRTProc)(m, unit.GetWorldMatrix(), time);
    Vector3 axis;
    unit.GetBaseAxis(axis, m);
    // Half the length, because CreateVertex puts the ends at the centre minus and plus this
    // vector.
    m_HalfAxis = axis * (m_pLaserParticle->GetLength()->GetValue(time, m_LengthRandom, *m_pRandom) * 0.5f);
    Vector4 c;
    ApplyDrawColor(c, unit.GetColor(), time);
    ConvertColor(m_VertexColor, c);
}

void LaserParticleUnit::ExecuteDraw() {
    if (m_pLaserParticle == nullptr || m_pDrawWork == nullptr || m_pExtraBlock == nullptr) return;
    SubmitGeometry(*this, m_Job, &LaserParticleUnit::CreateGeometry, uint32_t(sizeof(VertexShape<1>)), 8, 18);
}

void LaserParticleUnit::CreateGeometry(const DrawJobParameter& at) {
    // Three quads along a strip of four vertex pairs.
    static const uint8_t kOrder[18] = {3, 1, 0, 0, 2, 3, 5, 3, 2, 2, 4, 5, 7, 5, 4, 4, 6, 7};
    uint16_t indices[18];
    for (int i = 0; i < 18; ++i) indices[i] = uint16_t(at.m_BaseVertex + kOrder[i]);
    std::memcpy(at.m_pIndex, indices, sizeof indices);
    const Renderer::WorkData* r = Renderer::m_pWorkData;
    const Vector3 eye = r != nullptr && r->m_pCameraPosition != nullptr ? *r->m_pCameraPosition : Vector3::ZERO;
    VertexShape<1> v[8];
    CreateVertex(v, eye);
    // Bytes 32 to 35 (the second UV pair) are left as they are.
    for (int i = 0; i < 8; ++i) std::memcpy(at.m_pVertex + i * sizeof v[0], &v[i], 32);
}

void LaserParticleUnit::CreateVertex(VertexShape<1>* out, const Vector3& eye) {
    static const int16_t kU[2] = {0, 1000};
    // Both inner pairs use 500, so the body repeats the texture's middle line while each cap takes
    // one half.
    static const int16_t kV[4] = {0, 500, 500, 1000};
    const Vector3 p = m_pUnitInstance->GetWorldMatrix().Row(3);
    const Vector3& a = m_HalfAxis;
    const float w = m_Width;
    const Vector3 s = p - a, t = p + a;
    const Vector3 n = Normalized(Vector3::Cross(a, p - eye), 1.0f);
    const Vector3 wn = n * w;
    // The caps reach w past each end, square to the view ray. With half axis (1,0,0), the centre
    // at the origin and the eye at (0,0,-5), n is (0,-1,0) and both ms and mt point mostly along
    // -x, so s + ms and t - mt each lengthen the beam.
    const Vector3 ms = Normalized(Vector3::Cross(n, s - eye), w);
    const Vector3 mt = Normalized(Vector3::Cross(n, t - eye), w);
    const Vector3 position[8] = {s + ms - wn, s + ms + wn, s - wn, s + wn, t - wn, t + wn, t - mt - wn, t - mt + wn};
    const float bias = GetDepthBias();
    for (int i = 0; i < 8; ++i) {
        VertexShape<1>& v = out[i];
        v.m_Position[0] = position[i].x, v.m_Position[1] = position[i].y, v.m_Position[2] = position[i].z;
        v.m_Position[3] = bias;
        v.m_Color = m_VertexColor;
        v.m_Parameters = m_LaserParameters;
        v.m_Uv.m_UvSet[0].m_UV[0] = kU[i & 1];
        v.m_Uv.m_UvSet[0].m_UV[1] = kV[i >> 1];
    }
}

}  // namespace MIRNCore
