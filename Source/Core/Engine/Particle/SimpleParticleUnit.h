#pragma once
// A simple particle: one billboard per unit through the renderer's
// simple-particle primitive, its texture cell taken from an animated grid,
// drawn as a plain rectangle or as four quarters turned (windmill) or
// mirrored about the centre.
#include <cstddef>
#include <cstdint>

#include "Core/Engine/Particle/GeometryJobQueue.h"
#include "Core/Engine/Particle/ParticleUnit.h"

namespace MIRNCore {

namespace Runtime {
class SimpleParticle;
}

// 52 bytes: the centre, the corner offset, depth bias, palette offset and
// rotation the primitive's shader applies, the cell corner and the colour.
struct SimpleVertex {
    float m_Position[3];
    float m_CornerX, m_CornerY;
    float m_DepthBias;
    float m_PaletteOffset;
    float m_Rotate[3];
    uint16_t m_U, m_V;
    VertexColor m_Color;
};
static_assert(sizeof(SimpleVertex) == 52, "simple vertex");
static_assert(offsetof(SimpleVertex, m_U) == 40 && offsetof(SimpleVertex, m_Color) == 44, "simple vertex layout");

class SimpleParticleUnit : public ParticleUnit {
public:
    using GeometryProc = void (SimpleParticleUnit::*)(const DrawJobParameter&);
    static constexpr uint32_t kVertexStride = sizeof(SimpleVertex);

    SimpleParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle);

    void ExecuteUpdate(const TimeParameter& time) override;
    void ExecuteDraw() override;

    void CreateGeometry_Plane(const DrawJobParameter& at);
    void CreateGeometry_Windmill(const DrawJobParameter& at);
    void CreateGeometry_Mirror(const DrawJobParameter& at);
    void UpdateUvAnimation_On();
    void UpdateUvAnimation_Off() {}

    JobQueue_CreateGeometry<DrawJobParameter, SimpleParticleUnit> m_Job;
    uint16_t m_UvMinU = 0, m_UvMaxU = 32767, m_UvMinV = 0, m_UvMaxV = 32767;
    float m_HalfWidth = 0.0f, m_HalfHeight = 0.0f;
    float m_PaletteOffset = 0.0f;
    Vector3 m_Rotate = {0, 0, 0};
    Vector3 m_Position = {0, 0, 0};
    VertexColor m_VertexColor = {0, 0, 0, 0};
    const Runtime::SimpleParticle* m_pSimpleParticle = nullptr;
    uint32_t m_VertexCount = 4;
    uint32_t m_IndexCount = 6;
    GeometryProc m_pCreateGeometryProc = &SimpleParticleUnit::CreateGeometry_Plane;
    uint16_t m_DivideU = 1, m_DivideV = 1;
    int16_t m_UvStepU = 32767, m_UvStepV = 32767;
    uint16_t m_RotateFlags = 0;  // bit 0 rotate XY, bit 1 rotate Z
    uint16_t m_UvAnimationInterval = 1;
    float m_UvAnimationTime = 0.0f;
    float m_UvAnimationPeriod = 1.0f;
    float m_SizeX = 1.0f, m_SizeY = 1.0f;
    float m_PivotOffsetX = 0.0f, m_PivotOffsetY = 0.0f;
    bool m_IgnorePivotRotate = false;
    void (SimpleParticleUnit::*m_pUpdateUvAnimationProc)() = &SimpleParticleUnit::UpdateUvAnimation_Off;

private:
    // Four vertices per quarter from a table of corner and cell codes.
    void WriteQuads(const DrawJobParameter& at, const int8_t (*layout)[4], uint32_t quads);
};

}  // namespace MIRNCore
