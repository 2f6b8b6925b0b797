/*
 * Allocates one block of shader constants per unit at construction, rewrites it in ExecuteUpdate
 * and hands its addresses to a model command in ExecuteDraw. Mesh pointers and counts are taken
 * from the particle's record once and then only read. The command stores pointers into the block
 * rather than copies, so the block has to stay alive and unchanged until the command has been
 * consumed. A unit whose construction stopped early keeps null pointers or zero counts, and the
 * update and draw test for these first.
 */
#include "Core/Engine/Particle/BuiltInModelParticleUnit.h"

#include <cstring>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "Core/Engine/Runtime/ParticleKinds.h"

namespace MIRNCore {

template <int N>
const PS_MaterialParameter BuiltInModelParticleUnit<N>::kSpecular = {{1.0f, 1.0f, 1.0f, 1.0f}};

template <int N>
BuiltInModelParticleUnit<N>::BuiltInModelParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle)
    : ParticleUnit(unitInstance, particle) {
    // Leaving here keeps the header's initial values: with no draw block, both the update and the
    // draw return at once and the destructor has nothing to give back.
    if (m_pDrawWork == nullptr) return;  // the base has disabled the owner already
    m_pDrawParameter =
        static_cast<BuiltInModelDrawParameter<N>*>(InstanceAllocator::Allocate(sizeof(BuiltInModelDrawParameter<N>)));
    m_pBuiltInModelParticle = particle != nullptr ? particle->GetBuiltInModelParticle() : nullptr;
    if (m_pDrawParameter == nullptr) {
        if (unitInstance->IsAlive()) unitInstance->SwitchToDisable();
        return;
    }
    // Constants no option writes are sent all the same: zeros, not what the
    // pool block held before.
    std::memset(static_cast<void*>(m_pDrawParameter), 0, sizeof *m_pDrawParameter);
    // Without a record the vertex and index counts stay 0, so ExecuteDraw builds no command. The
    // return also guards the particle dereference below, because a null particle yields a null
    // record.
    if (m_pBuiltInModelParticle == nullptr) return;
    const Runtime::BuiltInModelParticle& r = *m_pBuiltInModelParticle;
    m_ProjectionTexture = particle->GetProjectionTexture() != 0;
    m_pVertexBuffer = r.GetVertexBuffer();
    m_pIndexBuffer = r.GetIndexBuffer();
    m_VertexCount = r.GetVertexCount();
    m_IndexCount = r.GetIndexCount();
    // A type the shader does not know (above 4) draws as type 0.
    const eModelFalloff falloff = ModelFalloffOf(r.GetFalloffType());
    m_FalloffEnable = falloff != eModelFalloff_None;
    // Chosen once, so the update calls through the pointer without testing the type. The None
    // variant writes nothing, which leaves the falloff constants at the zeros set above.
    m_pGetFalloffParameter = falloff == eModelFalloff_Eye    ? &BuiltInModelParticleUnit::GetFalloffType_EyePosition
                             : falloff == eModelFalloff_Axis ? &BuiltInModelParticleUnit::GetFalloffType_AnyAxis
                                                             : &BuiltInModelParticleUnit::GetFalloffParameters_None;
    if (m_FalloffEnable) InitFalloffRandom(*this, r);
}

template <int N>
BuiltInModelParticleUnit<N>::~BuiltInModelParticleUnit() {
    // The block was cast from raw pool memory without running a constructor, so it goes back to
    // the same allocator without a destructor call. Members added to it must tolerate that.
    if (m_pDrawParameter != nullptr) InstanceAllocator::Deallocate(m_pDrawParameter);
    m_pDrawParameter = nullptr;
}

template <int N>
void BuiltInModelParticleUnit<N>::ExecuteUpdate(const TimeParameter& time) {
    if (m_pDrawParameter == nullptr || m_pDrawWork == nullptr || m_pBuiltInModelParticle == nullptr) return;
    BuiltInModelDrawParameter<N>& d = *m_pDrawParameter;
    const UnitInstance& unit = *m_pUnitInstance;
    // Only x is written; y, z and w keep the zeros from the constructor.
    d.m_VsParameters.x = GetDepthBias();
    constexpr float kByteToUnit = 1.0f / 255.0f;
    // The procedures answer on a 0 to 255 scale and the constants use 0 to 1: 255 becomes 1.0 and
    // 51 becomes 0.2.
    d.m_RenderParameter.AlphaOffset = (this->*m_pDrawWork->m_pGetAlphaOffsetProc)(time) * kByteToUnit;
    d.m_RenderParameter.AlphaTestThreshold = (this->*m_pDrawWork->m_pGetAlphaTestThresholdProc)(time) * kByteToUnit;
    (this->*m_pDrawWork->m_pTextureNoUpdateProc)(time);
    (this->*m_pDrawWork->m_pModelTexturePropertyProc)(time, d.m_RenderParameter);
    // Every set about the UV centre.
    if constexpr (N >= 1) UpdateTextureTransformUvSets<N>(d.m_UvTransform, time, 0xFF, m_UvReverseSRT);
    (this->*m_pGetFalloffParameter)(time, d.m_Falloff);
    (this->*m_pDrawWork->m_pApplyDrawSRTProc)(d.m_WorldMatrix, unit.GetWorldMatrix(), time);
    ApplyDrawColor(d.m_BaseColor, unit.GetColor(), time);
}

template <int N>
void BuiltInModelParticleUnit<N>::ExecuteDraw() {
    if (m_pDrawParameter == nullptr || m_VertexCount == 0 || m_IndexCount == 0) return;
    if (m_pShader == nullptr || Renderer::m_pWorkData == nullptr) return;
    BuiltInModelDrawParameter<N>& d = *m_pDrawParameter;
    // The command below takes its shader, render state and texture block from the renderer's work
    // data, not from the unit, so this call with the unit's own values has to come before they are
    // read.
    Renderer::CheckGeometrySwitch(m_pShader, m_RenderState, m_TextureStateBlock, m_TextureStageMask);
    auto* c = Renderer::CreateRenderCommandPrimitive<Renderer::RenderCommand::PrimitiveModel>();
    if (c == nullptr) return;
    const Renderer::WorkData& w = *Renderer::m_pWorkData;
    c->m_TextureCheckFlags = w.m_TextureCheckFlags;
    c->m_pShader = w.m_pShader;
    c->m_RenderState = w.m_RenderState;
    c->m_pTextureStateBlock = w.m_pTextureStateBlock;
    c->m_pVertexBuffer0 = m_pVertexBuffer;
    c->m_pVertexBuffer1 = nullptr;
    c->m_VertexCount = m_VertexCount;
    c->m_pIndexBuffer = m_pIndexBuffer;
    c->m_IndexCount = m_IndexCount;
    // Two entries per UV set: N = 3 sends 6. N = 0 sends none, although the block still holds one
    // unused set.
    c->m_UvTransformCount = 2u * uint32_t(N);
    c->m_pWorldMatrix = &d.m_WorldMatrix;
    c->m_pStretchParameter = nullptr;
    c->m_pBaseColor = &d.m_BaseColor;
    c->m_pVertexParameter = &d.m_VsParameters;
    // Passed on as a plain Vector4 array, as are the UV transforms, so the layout of these
    // structures is part of the contract with whatever reads the command.
    c->m_pPixelParameter = reinterpret_cast<const Vector4*>(&d.m_RenderParameter);
    c->m_pUvTransform = reinterpret_cast<const Vector4*>(d.m_UvTransform.m_Parameters.data());
    // Null when the type is none, so the zeroed falloff constants are not handed over.
    c->m_pFalloffParameter = m_FalloffEnable ? &d.m_Falloff.m_ColorBegin : nullptr;
    c->m_pSpecularParameter = &kSpecular.m_Value;
    c->m_pEyePosition = ModelEyePosition();
    c->m_ScreenPosition = m_ProjectionTexture ? 1 : 0;
}

template <int N>
void BuiltInModelParticleUnit<N>::GetFalloffType_EyePosition(const TimeParameter& time, PS_FalloffParameter& out) {
    // The record is not tested here: the constructor selects this procedure only after finding
    // one, and ExecuteUpdate checks it again before the call.
    EvaluateFalloff(*this, *m_pBuiltInModelParticle, time, out);
}

template <int N>
void BuiltInModelParticleUnit<N>::GetFalloffType_AnyAxis(const TimeParameter& time, PS_FalloffParameter& out) {
    // Uses the unit's world matrix, not the block's, which ExecuteUpdate fills with the draw SRT
    // only after this call.
    EvaluateFalloffAxis(*this, *m_pBuiltInModelParticle, time, m_pUnitInstance->GetWorldMatrix(), out);
}

// The member bodies are visible in this file only, so a further N needs a line here and a matching
// extern line in the header.
template class BuiltInModelParticleUnit<0>;
template class BuiltInModelParticleUnit<1>;
template class BuiltInModelParticleUnit<2>;
template class BuiltInModelParticleUnit<3>;
template class BuiltInModelParticleUnit<4>;
template class BuiltInModelParticleUnit<5>;
template class BuiltInModelParticleUnit<6>;
// The block never shrinks as N grows, so checking the largest instantiated N covers the smaller
// ones. Raising the maximum means moving this check too.
static_assert(sizeof(BuiltInModelDrawParameter<6>) <= kInstanceBlockSize, "the draw block is one pool block");

}  // namespace MIRNCore
