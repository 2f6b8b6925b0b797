/*
 * Plays a list of frames on one quad per unit. The constructor takes the record's fixed settings.
 * ExecuteUpdate then advances the frame and stores texture, size, pivot, colour, rotation and
 * position, and ExecuteDraw hands CreateGeometry to the geometry job, which turns those stored
 * values into four vertices and six indices. An update therefore has to come before the draw. With
 * no frames or no draw work, both steps return at once.
 */
#include "Core/Engine/Particle/SpriteParticleUnit.h"

#include <cstring>

#include "Core/Engine/Instance/PackageInstance.h"
#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Interface/IPackage.h"
#include "Core/Engine/Particle/GeometryJob.h"
#include "Core/Engine/Particle/SimpleParticleUnit.h"
#include "Core/Engine/Runtime/ParticleKinds.h"

namespace MIRNCore {

SpriteParticleUnit::SpriteParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle)
    : ParticleUnit(unitInstance, particle), m_Job(this) {
    m_pSpriteParticle = particle != nullptr ? particle->GetSpriteParticle() : nullptr;
    m_FrameIndex = 0;
    m_FrameTime = 0.0f;
    // Without a record FrameCount gives 0, which keeps update and draw from reaching Frame, where
    // the record is dereferenced unchecked.
    if (m_pSpriteParticle == nullptr) return;
    const Runtime::SpriteParticle& s = *m_pSpriteParticle;
    m_DrawOffsetX = s.GetDrawPositionX();
    m_DrawOffsetY = s.GetDrawPositionY();
    m_IgnorePivotRotate = s.GetIgnorePivotRotate() != 0;
    // Bit 0 is the XY switch and bit 1 the Z switch, so both on give 3; ExecuteUpdate chooses the
    // billboard rotation by this number.
    m_RotateFlags = uint16_t((s.GetApplyRotateXY() != 0 ? 1u : 0u) | (s.GetApplyRotateZ() != 0 ? 2u : 0u));
    // Stage 0 is the frames': its texture follows the frame, its filter the
    // record, and only it takes part in the batch key.
    TextureState& stage = m_TextureStateBlock.m_Entries[0];
    stage.m_pTexture = nullptr;
    // The low six sampler bits are cleared and bit 0 is set from the filter's lowest bit; the
    // higher bits stay.
    stage.m_Sampler = (stage.m_Sampler & ~0x3Fu) | (s.GetTextureFilter() & 1u);
    m_TextureStageMask = 1;
}

uint32_t SpriteParticleUnit::FrameCount() const {
    return m_pSpriteParticle != nullptr ? m_pSpriteParticle->GetSpriteParticleParameterCount() : 0;
}

SpriteFrame SpriteParticleUnit::Frame(uint32_t index) const {
    SpriteFrame f;
    std::memcpy(&f, m_pSpriteParticle->GetSpriteParticleParameter(index), sizeof f);
    return f;
}

void SpriteParticleUnit::ExecuteUpdate(const TimeParameter& time) {
    const uint32_t count = FrameCount();
    if (count == 0 || m_pDrawWork == nullptr) return;
    ParticleDrawWork& w = *m_pDrawWork;
    UnitInstance& unit = *m_pUnitInstance;
    const PackageInstance& package = *unit.m_pPackage;
    m_FrameTime += time.deltaFrame;
    // At most one pass over the list per update: frames that all last 0
    // would never let the frame time fall below a duration.
    for (uint32_t pass = 0; pass < count; ++pass) {
        // With durations 2 and 3 and a frame time of 2.5, frame 0 is used up, 0.5 carries over,
        // and frame 1 stays because 3 exceeds 0.5.
        const float duration = float(Frame(m_FrameIndex).m_Duration);
        if (duration > m_FrameTime) break;
        m_FrameTime -= duration;
        m_FrameIndex = (m_FrameIndex + 1) % count;
    }
    const SpriteFrame f = Frame(m_FrameIndex);
    m_TextureStateBlock.m_Entries[0].m_pTexture = package.m_pPackageData->GetTexture(int(f.m_TextureNo));

    Vector3 scale;
    unit.GetGlobalScale(scale);
    (this->*w.m_pApplyDrawSizeProc)(scale, time);
    m_HalfWidth = f.m_Width * scale.x * package.m_GlobalScale.x;
    m_HalfHeight = f.m_Height * scale.y * package.m_GlobalScale.y;
    // A pivot X of 1 puts the corners at -2 and 0 half widths. Y has the opposite sign, so a pivot
    // Y of 1 puts them at 2 and 0 half heights.
    m_PivotOffsetX = -(f.m_PivotX * m_HalfWidth);
    m_PivotOffsetY = f.m_PivotY * m_HalfHeight;

    Vector4 colour;
    ApplyDrawColor(colour, unit.GetColor(), time);
    ConvertColor(m_VertexColor, colour);

    switch (m_RotateFlags) {
        case 1: unit.GetBillboardRotationOnlyXY(m_Rotate); break;
        case 2: unit.GetBillboardRotationOnlyZ(m_Rotate); break;
        case 3: unit.GetBillboardRotation(m_Rotate); break;
        default: m_Rotate = Vector3::ZERO; break;
    }
    if (!m_IgnorePivotRotate) m_Rotate.z -= package.m_GlobalRotation.z;
    (this->*w.m_pApplyDrawRotateProc)(m_Rotate, time);
    (this->*w.m_pMultiplyDrawPositionProc)(m_Position, unit.GetWorldMatrix(), time);
}

void SpriteParticleUnit::ExecuteDraw() {
    if (FrameCount() == 0 || m_pDrawWork == nullptr) return;
    Renderer::SetupSimpleParticleRotationTypeBillboard(true);
    SubmitGeometry(*this, m_Job, &SpriteParticleUnit::CreateGeometry, uint32_t(sizeof(SimpleVertex)), 4, 6);
}

void SpriteParticleUnit::CreateGeometry(const DrawJobParameter& at) {
    const SpriteFrame f = Frame(m_FrameIndex);
    SimpleVertex v;
    std::memset(&v, 0, sizeof v);
    v.m_Position[0] = m_Position.x + m_DrawOffsetX;
    v.m_Position[1] = m_Position.y + m_DrawOffsetY;
    v.m_Position[2] = m_Position.z;
    v.m_DepthBias = GetDepthBias();
    v.m_Rotate[0] = m_Rotate.x, v.m_Rotate[1] = m_Rotate.y, v.m_Rotate[2] = m_Rotate.z;
    v.m_Color = m_VertexColor;
    const float x[2] = {m_PivotOffsetX - m_HalfWidth, m_PivotOffsetX + m_HalfWidth};
    const float y[2] = {m_PivotOffsetY + m_HalfHeight, m_PivotOffsetY - m_HalfHeight};
    const uint16_t u[2] = {f.m_UvMinU, f.m_UvMaxU}, vv[2] = {f.m_UvMinV, f.m_UvMaxV};
    for (uint32_t i = 0; i < 4; ++i) {
        // Bit 0 of i picks the X side and bit 1 the Y side, so vertices 0 and 1 share the first
        // row and 2 and 3 the second.
        v.m_CornerX = x[i & 1];
        v.m_CornerY = y[i >> 1];
        v.m_U = u[i & 1];
        v.m_V = vv[i >> 1];
        std::memcpy(at.m_pVertex + i * sizeof v, &v, sizeof v);
    }
    const uint16_t b = uint16_t(at.m_BaseVertex);
    // Triangles 2-1-0 and 3-1-2 share the diagonal 1-2 and wind the same way.
    const uint16_t indices[6] = {uint16_t(b + 2), uint16_t(b + 1), b, uint16_t(b + 3), uint16_t(b + 1), uint16_t(b + 2)};
    std::memcpy(at.m_pIndex, indices, sizeof indices);
}

}  // namespace MIRNCore
