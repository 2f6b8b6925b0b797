#pragma once
// A model particle over N UV sets: one package model per unit (or two
// blended by morphing), drawn from the model's own GPU buffers by one model
// command; every per-frame value is a shader constant of its draw block.
#include <cstdint>

#include "Core/Engine/Particle/ModelLighting.h"
#include "Core/Engine/Particle/ParticleUnit.h"

namespace MIRNCore {

namespace Interface {
struct RenderModel;
}
namespace Runtime {
class ModelParticle;
}

// The constants of one model draw, in register order. One entry of UV
// transforms is kept for N = 0.
template <int N>
struct ModelDrawParameter {
    TextureTransformUvSet<(N > 0 ? N : 1)> m_UvTransform;  // g_PS_UvTransform, 2N registers
    Matrix3x4 m_WorldMatrix;                               // g_VS_WorldMatrix
    Vector4 m_StretchParameter;                            // movement of the last frame; w normal stretch
    Vector4 m_VsParameters;                                // depth bias, morph fraction
    Vector4 m_BaseColor;
    RenderParameterModel m_RenderParameter;  // g_PS_Parameters
    PS_FalloffParameter m_Falloff;
    PS_MaterialParameter m_Material;
    const Interface::RenderModel* m_pRenderModel;        // stream 0
    const Interface::RenderModel* m_pRenderModelTarget;  // stream 1; the same one without morphing
};

template <int N>
class ModelParticleUnit : public ParticleUnit {
public:
    using FalloffProc = void (ModelParticleUnit::*)(const TimeParameter&, PS_FalloffParameter&);
    using SpecularProc = void (ModelParticleUnit::*)(const TimeParameter&, PS_MaterialParameter&);

    ModelParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle);
    ~ModelParticleUnit() override;

    void ExecuteUpdate(const TimeParameter& time) override;
    void ExecuteDraw() override;

    void GetFalloffParameters_None(const TimeParameter&, PS_FalloffParameter&) {}
    void GetFalloffType_EyePosition(const TimeParameter& time, PS_FalloffParameter& out);
    void GetFalloffType_AnyAxis(const TimeParameter& time, PS_FalloffParameter& out);
    void GetSpecularParameter_ON(const TimeParameter& time, PS_MaterialParameter& out);
    void GetSpecularParameter_OFF(const TimeParameter&, PS_MaterialParameter&) {}

    ModelDrawParameter<N>* m_pDrawParameter = nullptr;
    const Runtime::ModelParticle* m_pModelParticle = nullptr;
    float m_MaterialFresnelRandom = 0.0f;
    float m_MaterialRoughnessRandom = 0.0f;
    float m_MaterialMetallicRandom = 0.0f;
    float m_ModelAnimationNoRandom = 0.0f;
    float m_MorphBlendRateRandom = 0.0f;
    float m_FalloffColorBeginRandom[5] = {};
    float m_FalloffColorEndRandom[5] = {};
    float m_FalloffDirectionRandom[3] = {};
    float m_FalloffCoefficientRandom = 0.0f;
    float m_FalloffOffsetRandom = 0.0f;
    float m_NormalStretchPowerRandom = 0.0f;
    bool m_ProjectionTexture = false;
    bool m_FalloffEnable = false;
    uint8_t m_UvPivotFlags = 0;
    FalloffProc m_pGetFalloffParameter = &ModelParticleUnit::GetFalloffParameters_None;
    SpecularProc m_pGetSpecularParameter = &ModelParticleUnit::GetSpecularParameter_OFF;
};

extern template class ModelParticleUnit<0>;
extern template class ModelParticleUnit<1>;
extern template class ModelParticleUnit<2>;
extern template class ModelParticleUnit<3>;
extern template class ModelParticleUnit<4>;
extern template class ModelParticleUnit<5>;
extern template class ModelParticleUnit<6>;

}  // namespace MIRNCore
