/*
 * Draws a particle as one quad or a block of four, each vertex carrying the particle's centre, its
 * rotation and its own corner offset. The constructor turns the record into sizes, a UV layout
 * with its geometry proc, and the divisions of the UV animation. ExecuteUpdate refreshes the cell,
 * half sizes, colour, rotation and position held in the unit, and ExecuteDraw submits a job that
 * copies them out through WriteQuads. The vertex and index counts chosen at construction must
 * match the quads the chosen proc writes.
 */
#include "Core/Engine/Particle/SimpleParticleUnit.h"

#include <cstring>

#include "Core/Engine/Instance/PackageInstance.h"
#include "Core/Engine/Particle/GeometryJob.h"
#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Math/FloatToInteger.h"
#include "Core/Engine/Runtime/ParticleKinds.h"

namespace MIRNCore {

namespace {

// Per vertex: corner x (-1 PX - W, 0 PX, 1 PX + W), corner y (1 PY + H,
// 0 PY, -1 PY - H), u (0 uMin, 1 uMax), v (0 vMin, 1 vMax).
constexpr int8_t kPlane[4][4] = {{-1, 1, 0, 0}, {1, 1, 1, 0}, {-1, -1, 0, 1}, {1, -1, 1, 1}};
// Four quads clockwise from the top left, each the previous one given a quarter turn. The centre
// is (uMax, vMax) in all four, but neighbours disagree along their shared edges, so vertices
// cannot be shared.
constexpr int8_t kWindmill[16][4] = {
    {-1, 1, 0, 0}, {0, 1, 1, 0},  {-1, 0, 0, 1}, {0, 0, 1, 1},  {0, 1, 0, 1},   {1, 1, 0, 0},  {0, 0, 1, 1},  {1, 0, 1, 0},
    {0, 0, 1, 1},  {1, 0, 0, 1},  {0, -1, 1, 0}, {1, -1, 0, 0}, {-1, 0, 1, 0},  {0, 0, 1, 1},  {-1, -1, 0, 0}, {0, -1, 0, 1}};
// Rows of two quads, top then bottom. Here u is uMax along x = 0 and v is vMax along y = 0, so
// neighbours meet with equal coordinates, each reflecting the other.
constexpr int8_t kMirror[16][4] = {
    {-1, 1, 0, 0}, {0, 1, 1, 0}, {-1, 0, 0, 1}, {0, 0, 1, 1},   {0, 1, 1, 0}, {1, 1, 0, 0},  {0, 0, 1, 1},  {1, 0, 0, 1},
    {-1, 0, 0, 1}, {0, 0, 1, 1}, {-1, -1, 0, 0}, {0, -1, 1, 0}, {0, 0, 1, 1}, {1, 0, 0, 1}, {0, -1, 1, 0}, {1, -1, 0, 0}};

}  // namespace

SimpleParticleUnit::SimpleParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle)
    : ParticleUnit(unitInstance, particle), m_Job(this) {
    m_pSimpleParticle = particle != nullptr ? particle->GetSimpleParticle() : nullptr;
    m_UvAnimationTime = 0.0f;
    if (m_pSimpleParticle == nullptr) return;
    const Runtime::SimpleParticle& s = *m_pSimpleParticle;
    m_SizeX = s.GetSizeX();
    m_SizeY = s.GetSizeY();
    // The size is a half extent, so twice the size is the full width: size 10 with pivot 0.5
    // shifts the corners by 10.
    m_PivotOffsetX = m_SizeX * 2.0f * s.GetPivotX();
    m_PivotOffsetY = m_SizeY * 2.0f * s.GetPivotY();
    m_IgnorePivotRotate = s.GetIgnorePivotRotate() != 0;
    // Bit 0 asks for the billboard's XY rotation, bit 1 for its Z rotation; ExecuteUpdate switches
    // on the sum.
    m_RotateFlags = uint16_t((s.GetApplyRotateXY() != 0 ? 1u : 0u) | (s.GetApplyRotateZ() != 0 ? 2u : 0u));
    // Type 3 names no layout: it draws as the plane.
    switch (s.GetSimpleUvType()) {
        case 1:
            m_VertexCount = 16, m_IndexCount = 24, m_pCreateGeometryProc = &SimpleParticleUnit::CreateGeometry_Windmill;
            break;
        case 2:
            m_VertexCount = 16, m_IndexCount = 24, m_pCreateGeometryProc = &SimpleParticleUnit::CreateGeometry_Mirror;
            break;
        default:
            m_VertexCount = 4, m_IndexCount = 6, m_pCreateGeometryProc = &SimpleParticleUnit::CreateGeometry_Plane;
            break;
    }
    // Counts of 0 would divide by zero and an interval of 0 would never
    // leave the wrap loop: each reads as 1.
    m_DivideU = uint16_t(s.GetDivideU() != 0 ? s.GetDivideU() : 1u);
    m_DivideV = uint16_t(s.GetDivideV() != 0 ? s.GetDivideV() : 1u);
    // 32767 stands for the full texture. Four columns give a step of 8191, and the last edge at
    // 32764 still fits 16 bits.
    m_UvStepU = int16_t(32767 / m_DivideU);
    m_UvStepV = int16_t(32767 / m_DivideV);
    m_UvAnimationInterval = uint16_t(s.GetUvAnimationInterval() != 0 ? s.GetUvAnimationInterval() : 1u);
    // Length of one pass through the cells: 4 columns, 2 rows and an interval of 3 make 24 frames.
    m_UvAnimationPeriod = float(uint32_t(m_DivideU) * m_DivideV * m_UvAnimationInterval);
    m_pUpdateUvAnimationProc = uint32_t(m_DivideU) * m_DivideV == 1 ? &SimpleParticleUnit::UpdateUvAnimation_Off
                                                                   : &SimpleParticleUnit::UpdateUvAnimation_On;
}

void SimpleParticleUnit::ExecuteUpdate(const TimeParameter& time) {
    if (m_pDrawWork == nullptr || m_pSimpleParticle == nullptr) return;
    ParticleDrawWork& w = *m_pDrawWork;
    UnitInstance& unit = *m_pUnitInstance;
    const PackageInstance& package = *unit.m_pPackage;
    (this->*w.m_pTextureNoUpdateProc)(time);
    // Only the palette offset goes into this scratch record and only it is taken back out.
    RenderParameterModel scratch = {};
    scratch.PaletteOffset = m_PaletteOffset;
    (this->*w.m_pModelTexturePropertyProc)(time, scratch);
    m_PaletteOffset = scratch.PaletteOffset;

    // Cells run along a row first. At time 17 with interval 3 and four columns the frame is 5,
    // which is column 1 of row 1, and u spans 8191 to 16382.
    const uint32_t t = FloatToInteger<uint32_t>(m_UvAnimationTime) & 0xFFFFu;
    const uint32_t frame = t / m_UvAnimationInterval;
    const uint32_t column = frame % m_DivideU, row = frame / m_DivideU;
    m_UvMinU = uint16_t(column * uint32_t(m_UvStepU));
    m_UvMaxU = uint16_t((column + 1) * uint32_t(m_UvStepU));
    m_UvMinV = uint16_t(row * uint32_t(m_UvStepV));
    m_UvMaxV = uint16_t((row + 1) * uint32_t(m_UvStepV));

    // The half sizes hold the package scale until the products below: scale 2, a unit scale of 1.5
    // and size 10 give 30.
    m_HalfWidth = package.m_GlobalScale.x;
    m_HalfHeight = package.m_GlobalScale.y;
    Vector3 scale;
    unit.GetGlobalScale(scale);
    (this->*w.m_pApplyDrawSizeProc)(scale, time);
    m_HalfWidth = scale.x * m_HalfWidth * m_SizeX;
    m_HalfHeight = scale.y * m_HalfHeight * m_SizeY;

    Vector4 colour;
    ApplyDrawColor(colour, unit.GetColor(), time);
    ConvertColor(m_VertexColor, colour);

    (this->*m_pUpdateUvAnimationProc)();

    switch (m_RotateFlags) {
        case 1: unit.GetBillboardRotationOnlyXY(m_Rotate); break;
        case 2: unit.GetBillboardRotationOnlyZ(m_Rotate); break;
        case 3: unit.GetBillboardRotation(m_Rotate); break;
        default: m_Rotate = Vector3::ZERO; break;
    }
    // Done before the draw rotation is applied, and also when no billboard flag is set.
    if (!m_IgnorePivotRotate) m_Rotate.z -= package.m_GlobalRotation.z;
    (this->*w.m_pApplyDrawRotateProc)(m_Rotate, time);
    (this->*w.m_pMultiplyDrawPositionProc)(m_Position, unit.GetWorldMatrix(), time);
}

// Called after the cell has been chosen, so the first update shows the cell of time 0 and the
// advance counts from the next one. Subtracting the period keeps the remainder: with a period of
// 24, 24.5 goes on at 0.5.
void SimpleParticleUnit::UpdateUvAnimation_On() {
    m_UvAnimationTime += m_pUnitInstance->GetTime().deltaFrame;
    while (m_UvAnimationTime >= m_UvAnimationPeriod) m_UvAnimationTime -= m_UvAnimationPeriod;
}

void SimpleParticleUnit::ExecuteDraw() {
    // The same test as in the update; past it, the constructor has set the geometry proc and the
    // counts.
    if (m_pDrawWork == nullptr || m_pSimpleParticle == nullptr) return;
    Renderer::SetupSimpleParticleRotationTypeBillboard(true);
    SubmitGeometry(*this, m_Job, m_pCreateGeometryProc, kVertexStride, m_VertexCount, m_IndexCount);
}

void SimpleParticleUnit::WriteQuads(const DrawJobParameter& at, const int8_t (*layout)[4], uint32_t quads) {
    SimpleVertex v;
    v.m_Position[0] = m_Position.x, v.m_Position[1] = m_Position.y, v.m_Position[2] = m_Position.z;
    v.m_DepthBias = GetDepthBias();
    v.m_PaletteOffset = m_PaletteOffset;
    v.m_Rotate[0] = m_Rotate.x, v.m_Rotate[1] = m_Rotate.y, v.m_Rotate[2] = m_Rotate.z;
    v.m_Color = m_VertexColor;
    // The layout's -1, 0 and 1 become indices 0 to 2 by adding one. Pivot offset 10 and half width
    // 30 give -20, 10 and 40.
    const float x[3] = {m_PivotOffsetX - m_HalfWidth, m_PivotOffsetX, m_PivotOffsetX + m_HalfWidth};
    const float y[3] = {m_PivotOffsetY - m_HalfHeight, m_PivotOffsetY, m_PivotOffsetY + m_HalfHeight};
    const uint16_t u[2] = {m_UvMinU, m_UvMaxU}, vv[2] = {m_UvMinV, m_UvMaxV};
    // One vertex is reused for all corners: only the offset and the UV change between copies.
    for (uint32_t i = 0; i < quads * 4; ++i) {
        v.m_CornerX = x[layout[i][0] + 1];
        v.m_CornerY = y[layout[i][1] + 1];
        v.m_U = u[layout[i][2]];
        v.m_V = vv[layout[i][3]];
        std::memcpy(at.m_pVertex + i * sizeof v, &v, sizeof v);
    }
    const uint32_t b = at.m_BaseVertex;
    for (uint32_t q = 0; q < quads; ++q) {
        const uint32_t f = b + 4 * q;
        // The two triangles share the diagonal from corner 1 to corner 2. With base 8 the second
        // quad starts at 12 and gets 14, 13, 12, 15, 13, 14.
        const uint16_t indices[6] = {uint16_t(f + 2), uint16_t(f + 1), uint16_t(f),
                                     uint16_t(f + 3), uint16_t(f + 1), uint16_t(f + 2)};
        std::memcpy(at.m_pIndex + q * sizeof indices, indices, sizeof indices);
    }
}

// The quad count must agree with the constructor: one quad for 4 vertices and 6 indices, four for
// 16 and 24.
void SimpleParticleUnit::CreateGeometry_Plane(const DrawJobParameter& at) { WriteQuads(at, kPlane, 1); }
void SimpleParticleUnit::CreateGeometry_Windmill(const DrawJobParameter& at) { WriteQuads(at, kWindmill, 4); }
void SimpleParticleUnit::CreateGeometry_Mirror(const DrawJobParameter& at) { WriteQuads(at, kMirror, 4); }

}  // namespace MIRNCore
