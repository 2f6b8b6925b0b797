#pragma once
// A sprite particle: one billboard per unit through the simple-particle
// primitive, its picture a looped list of frames, each with its own
// texture, cell, size, pivot and duration.
#include <cstdint>

#include "Core/Engine/Particle/GeometryJobQueue.h"
#include "Core/Engine/Particle/ParticleUnit.h"

namespace MIRNCore {

namespace Runtime {
class SpriteParticle;
}

// One frame as the record keeps it (28 bytes, read with memcpy).
struct SpriteFrame {
    uint16_t m_TextureNo;
    uint16_t m_Duration;  // frames
    uint16_t m_UvMinU, m_UvMinV, m_UvMaxU, m_UvMaxV;
    float m_Width, m_Height;  // half extents before scaling
    float m_PivotX, m_PivotY;
};
static_assert(sizeof(SpriteFrame) == 28, "sprite key");

class SpriteParticleUnit : public ParticleUnit {
public:
    SpriteParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle);

    void ExecuteUpdate(const TimeParameter& time) override;
    void ExecuteDraw() override;
    void CreateGeometry(const DrawJobParameter& at);

    SpriteFrame Frame(uint32_t index) const;
    uint32_t FrameCount() const;

    JobQueue_CreateGeometry<DrawJobParameter, SpriteParticleUnit> m_Job;
    float m_PivotOffsetX = 0.0f, m_PivotOffsetY = 0.0f;
    float m_HalfWidth = 0.0f, m_HalfHeight = 0.0f;
    Vector3 m_Rotate = {0, 0, 0};
    Vector3 m_Position = {0, 0, 0};
    VertexColor m_VertexColor = {0, 0, 0, 0};
    const Runtime::SpriteParticle* m_pSpriteParticle = nullptr;
    uint32_t m_FrameIndex = 0;
    float m_FrameTime = 0.0f;
    float m_DrawOffsetX = 0.0f, m_DrawOffsetY = 0.0f;
    uint16_t m_RotateFlags = 0;  // bit 0 rotate XY, bit 1 rotate Z
    bool m_IgnorePivotRotate = false;
};

}  // namespace MIRNCore
