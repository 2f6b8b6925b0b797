/*
 * Separates what a unit reads once from its record, such as mesh and falloff choice, from a block
 * of constants that is rewritten on every update and referenced by the draw. N fixes the number of
 * UV sets at compile time, so the block's size and the update's UV work need no runtime count. The
 * falloff variant is bound through a member pointer during construction.
 */
#pragma once
// A built-in model particle over N UV sets: the mesh its own record carries,
// drawn by one model command with falloff only (no morph, no stretch, a
// constant specular vector).
#include <cstdint>

#include "Core/Engine/Particle/ModelLighting.h"
#include "Core/Engine/Particle/ParticleUnit.h"

namespace MIRNCore {

class IVertexBuffer;
class IIndexBuffer;
namespace Runtime {
class BuiltInModelParticle;
}

template <int N>
struct BuiltInModelDrawParameter {
    // An array cannot have zero elements, so N = 0 still holds one set, which stays zero and is
    // not counted in the command.
    TextureTransformUvSet<(N > 0 ? N : 1)> m_UvTransform;
    Matrix3x4 m_WorldMatrix;
    Vector4 m_VsParameters;  // x depth bias
    Vector4 m_BaseColor;
    RenderParameterModel m_RenderParameter;
    PS_FalloffParameter m_Falloff;
};

template <int N>
class BuiltInModelParticleUnit : public ParticleUnit {
public:
    using FalloffProc = void (BuiltInModelParticleUnit::*)(const TimeParameter&, PS_FalloffParameter&);

    BuiltInModelParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle);
    ~BuiltInModelParticleUnit() override;

    void ExecuteUpdate(const TimeParameter& time) override;
    void ExecuteDraw() override;

    void GetFalloffParameters_None(const TimeParameter&, PS_FalloffParameter&) {}
    void GetFalloffType_EyePosition(const TimeParameter& time, PS_FalloffParameter& out);
    void GetFalloffType_AnyAxis(const TimeParameter& time, PS_FalloffParameter& out);

    // Every built-in draw sends this as g_PS_SpecularParameter.
    static const PS_MaterialParameter kSpecular;

    // Both buffers are borrowed from the record; the destructor does not release them.
    IVertexBuffer* m_pVertexBuffer = nullptr;
    IIndexBuffer* m_pIndexBuffer = nullptr;
    uint32_t m_VertexCount = 0;
    uint32_t m_IndexCount = 0;
    // Owned by the unit, from InstanceAllocator. Null means allocation failed or was not reached,
    // and turns update and draw into no-ops.
    BuiltInModelDrawParameter<N>* m_pDrawParameter = nullptr;
    // Borrowed and read again on updates with falloff, so the record must outlive the unit.
    const Runtime::BuiltInModelParticle* m_pBuiltInModelParticle = nullptr;
    float m_FalloffColorBeginRandom[5] = {};
    float m_FalloffColorEndRandom[5] = {};
    float m_FalloffDirectionRandom[3] = {};
    float m_FalloffCoefficientRandom = 0.0f;
    float m_FalloffOffsetRandom = 0.0f;
    bool m_ProjectionTexture = false;
    bool m_FalloffEnable = false;
    FalloffProc m_pGetFalloffParameter = &BuiltInModelParticleUnit::GetFalloffParameters_None;
};

extern template class BuiltInModelParticleUnit<0>;
extern template class BuiltInModelParticleUnit<1>;
extern template class BuiltInModelParticleUnit<2>;
extern template class BuiltInModelParticleUnit<3>;
extern template class BuiltInModelParticleUnit<4>;
extern template class BuiltInModelParticleUnit<5>;
extern template class BuiltInModelParticleUnit<6>;

}  // namespace MIRNCore
