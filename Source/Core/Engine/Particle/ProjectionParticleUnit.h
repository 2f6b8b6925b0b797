#pragma once
// A projection particle over N UV sets: a decal drawn as the renderer's unit
// box, whose shader reads the scene depth under it. It writes no vertices:
// each frame it fills its constant block and the draw sends one command
// pointing into it, from the projection draw list.
#include <cstdint>

#include "Core/Engine/Particle/ParticleUnit.h"
#include "Core/Engine/Particle/TextureTransform.h"
#include "Core/Engine/Renderer/Renderer.h"

namespace MIRNCore {

namespace Runtime {
class ProjectionParticle;
}

// The constant block, one shader constant per field; one instance-pool block.
template <int N>
struct ProjectionDrawParameter {
    TextureTransformUvSet<(N > 0 ? N : 1)> m_UvTransform;  // g_PS_UvTransform, 2N registers
    Matrix3x4 m_WorldMatrix;                                 // g_VS_WorldMatrix, the box
    Vector4 m_VsParameters;                                  // g_VS_Parameters: read by no shader, kept zero
    Vector4 m_BaseColor;                                     // g_VS_BaseColor
    RenderParameterModel m_RenderParameter;  // g_PS_Parameters, 2 registers; m_Unused holds the ring inner radius
};

enum eProjectionMapType : uint32_t {
    eProjectionMapType_Square = 0,
    eProjectionMapType_Circle = 1,
    eProjectionMapType_Ring = 2,
};

template <int N>
class ProjectionParticleUnit : public ParticleUnit {
public:
    ProjectionParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle);
    ~ProjectionParticleUnit() override;

    void ExecuteUpdate(const TimeParameter& time) override;
    void ExecuteDraw() override;
    void OnDebugDraw() override {}

    ProjectionDrawParameter<N>* m_pDrawParameter = nullptr;
    const Runtime::ProjectionParticle* m_pProjectionParticle = nullptr;
    float m_RingRadiusRandom = 0.0f;
    float m_RingWidthRandom = 0.0f;
};

}  // namespace MIRNCore
