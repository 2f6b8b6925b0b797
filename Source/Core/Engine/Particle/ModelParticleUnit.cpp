/*
 * Turns a model particle's record into draw commands. The constructor draws the random values of
 * the options in use and picks the falloff and specular procedures once, so that ExecuteUpdate can
 * call them through pointers without testing the record again. ExecuteUpdate evaluates the record
 * at the given time and writes the models and constants into the draw block; ExecuteDraw then
 * fills a command with the mesh's buffers and the addresses of those constants. A unit that was
 * never updated has null models in its block and draws nothing.
 */
#include "Core/Engine/Particle/ModelParticleUnit.h"

#include <cstring>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/PackageInstance.h"
#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "Core/Engine/Runtime/ParticleKinds.h"
#include "Core/Engine/Runtime/Records.h"

namespace MIRNCore {

float ReflectionMipRange(const ITexture* reflection) {
    return reflection != nullptr ? float(reflection->GetSurfaceCount()) - 1.0f : 0.0f;
}

// Never returns null. The result is the address of one of two statics, so it outlives the call,
// and each call that finds a camera rewrites the same register.
const Vector4* ModelEyePosition() {
    // The renderer points at a three-float position: inside its inverse
    // camera matrix (whose row goes on with 1) or at a zero Vector3, whose
    // fourth float does not exist.
    static const Vector4 kZero = Vector4::ZERO;
    const Renderer::WorkData* w = Renderer::m_pWorkData;
    if (w == nullptr || w->m_pCameraPosition == nullptr) return &kZero;
    const float* row = &w->m_InverseCameraMatrix.m[3][0];
    // Only the address of the matrix's last row shows that the position is the camera's own; any
    // other pointer yields the zero register.
    if (reinterpret_cast<const float*>(w->m_pCameraPosition) != row) return &kZero;
    static Vector4 eye;
    eye = {row[0], row[1], row[2], 1.0f};
    return &eye;
}

namespace {

// Finds a model's render meshes by number. A negative number, one past the model count, a unit
// without package data and an empty model slot all give null, which ExecuteDraw takes as nothing
// to draw.
const Interface::RenderModel* RenderModelOf(const UnitInstance& unit, int index) {
    const PackageInstance* package = unit.GetPackage();
    if (index < 0 || package == nullptr || package->m_pPackageData == nullptr) return nullptr;
    if (uint32_t(index) >= package->m_pPackageData->GetModelCount()) return nullptr;
    const Interface::IModel* model = package->m_pPackageData->GetModel(index);
    return model != nullptr ? model->GetRenderModel() : nullptr;
}

}  // namespace

template <int N>
ModelParticleUnit<N>::ModelParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle)
    : ParticleUnit(unitInstance, particle) {
    if (m_pDrawWork == nullptr) return;  // the base has disabled the owner already
    m_pDrawParameter = static_cast<ModelDrawParameter<N>*>(InstanceAllocator::Allocate(sizeof(ModelDrawParameter<N>)));
    m_pModelParticle = particle != nullptr ? particle->GetModelParticle() : nullptr;
    // Without a block the owner is disabled if it is still alive, and the null pointer makes later
    // updates and draws return at once.
    if (m_pDrawParameter == nullptr) {
        if (unitInstance->IsAlive()) unitInstance->SwitchToDisable();
        return;
    }
    // Constants no option writes are sent all the same: zeros, not what the
    // pool block held before.
    std::memset(static_cast<void*>(m_pDrawParameter), 0, sizeof *m_pDrawParameter);
    if (m_pModelParticle == nullptr) return;
    const Runtime::ModelParticle& r = *m_pModelParticle;
    const RandomGenerator& g = *m_pRandom;
    // Material values count only when lighting is on as well. Otherwise the OFF procedure leaves
    // m_Material at the zeros set above, and ExecuteDraw still sends that register.
    if (r.GetLightingEnable() != 0 && r.GetPhysicalBasedLightEnable() != 0) {
        m_pGetSpecularParameter = &ModelParticleUnit::GetSpecularParameter_ON;
        m_MaterialFresnelRandom = r.GetMaterialFresnel()->InitRandom(g);
        m_MaterialRoughnessRandom = r.GetMaterialRoughness()->InitRandom(g);
        m_MaterialMetallicRandom = r.GetMaterialMetallic()->InitRandom(g);
    } else {
        m_pGetSpecularParameter = &ModelParticleUnit::GetSpecularParameter_OFF;
    }
    if (r.GetStretchNormal() != 0) m_NormalStretchPowerRandom = r.GetNormalStretchPower()->InitRandom(g);
    // A type the shader does not know (5 to 7) draws as type 0.
    const eModelFalloff falloff = ModelFalloffOf(r.GetFalloffType());
    m_FalloffEnable = falloff != eModelFalloff_None;
    m_pGetFalloffParameter = falloff == eModelFalloff_Eye    ? &ModelParticleUnit::GetFalloffType_EyePosition
                             : falloff == eModelFalloff_Axis ? &ModelParticleUnit::GetFalloffType_AnyAxis
                                                             : &ModelParticleUnit::GetFalloffParameters_None;
    if (m_FalloffEnable) InitFalloffRandom(*this, r);
    // Only the value needed by the branch ExecuteUpdate will take is drawn: the blend rate for a
    // morphing pair, the animation number for a single model.
    if (r.GetMorphingEnable() != 0) m_MorphBlendRateRandom = r.GetMorphBlendRate()->InitRandom(g);
    else m_ModelAnimationNoRandom = r.GetModelAnimationNo()->InitRandom(g);
    m_pDrawParameter->m_pRenderModel = nullptr;
    m_pDrawParameter->m_pRenderModelTarget = nullptr;
    m_ProjectionTexture = particle->GetProjectionTexture() != 0;
    // Packs the pivot switches into bits 0 to 5, the first one lowest: pivots 1 and 3 give 1 | 4 =
    // 5. Each getter has to return 0 or 1, or its value would spill into the next switch's bits.
    m_UvPivotFlags = uint8_t(r.GetUVPivot1() | r.GetUVPivot2() << 1 | r.GetUVPivot3() << 2 | r.GetUVPivot4() << 3 |
                             r.GetUVPivot5() << 4 | r.GetUVPivot6() << 5);
}

template <int N>
ModelParticleUnit<N>::~ModelParticleUnit() {
    // The block was taken from the pool as raw memory and no constructor ran on it, so it goes
    // back without a destructor call.
    if (m_pDrawParameter != nullptr) InstanceAllocator::Deallocate(m_pDrawParameter);
    m_pDrawParameter = nullptr;
}

// The morph fraction, the normal stretch power and the falloff and material registers are written
// only when their option is on; otherwise they keep the constructor's zeros.
template <int N>
void ModelParticleUnit<N>::ExecuteUpdate(const TimeParameter& time) {
    if (m_pDrawParameter == nullptr || m_pDrawWork == nullptr || m_pModelParticle == nullptr) return;
    ModelDrawParameter<N>& d = *m_pDrawParameter;
    const Runtime::ModelParticle& r = *m_pModelParticle;
    const UnitInstance& unit = *m_pUnitInstance;
    if (r.GetMorphingEnable() != 0) {
        // RenderModelOf turns -1 into null, so a number the lookup leaves unset draws nothing.
        int first = -1, second = -1;
        d.m_VsParameters.y = r.GetMorphModelNo(time, m_MorphBlendRateRandom, *m_pRandom, first, second);
        d.m_pRenderModel = RenderModelOf(unit, first);
        d.m_pRenderModelTarget = RenderModelOf(unit, second);
    } else {
        // Both ends name the same model, so ExecuteDraw needs no separate path for units without
        // morphing.
        d.m_pRenderModel = d.m_pRenderModelTarget =
            RenderModelOf(unit, r.GetModelNo(time, m_ModelAnimationNoRandom, *m_pRandom));
    }
    (this->*m_pGetFalloffParameter)(time, d.m_Falloff);
    (this->*m_pGetSpecularParameter)(time, d.m_Material);
    d.m_VsParameters.x = GetDepthBias();
    constexpr float kByteToUnit = 1.0f / 255.0f;
    d.m_RenderParameter.AlphaOffset = (this->*m_pDrawWork->m_pGetAlphaOffsetProc)(time) * kByteToUnit;
    d.m_RenderParameter.AlphaTestThreshold = (this->*m_pDrawWork->m_pGetAlphaTestThresholdProc)(time) * kByteToUnit;
    (this->*m_pDrawWork->m_pTextureNoUpdateProc)(time);
    (this->*m_pDrawWork->m_pModelTexturePropertyProc)(time, d.m_RenderParameter);
    // With N = 0 the one entry kept in the block is not evaluated, and ExecuteDraw sends a count
    // of 0 for it.
    if constexpr (N >= 1) UpdateTextureTransformUvSets<N>(d.m_UvTransform, time, m_UvPivotFlags, m_UvReverseSRT);
    (this->*m_pDrawWork->m_pApplyDrawSRTProc)(d.m_WorldMatrix, unit.GetWorldMatrix(), time);
    ApplyDrawColor(d.m_BaseColor, unit.GetColor(), time);
    // Row 3 is the translation, so this is the unit's own movement, without the draw offset that
    // went into m_WorldMatrix.
    const Vector3 moved = unit.GetWorldMatrix().Row(3) - unit.GetWorldMatrixPrev().Row(3);
    d.m_StretchParameter.x = moved.x, d.m_StretchParameter.y = moved.y, d.m_StretchParameter.z = moved.z;
    if (r.GetStretchNormal() != 0)
        d.m_StretchParameter.w = r.GetNormalStretchPower()->GetValue(time, m_NormalStretchPowerRandom, *m_pRandom);
}

template <int N>
void ModelParticleUnit<N>::ExecuteDraw() {
    if (m_pDrawParameter == nullptr) return;
    ModelDrawParameter<N>& d = *m_pDrawParameter;
    if (d.m_pRenderModel == nullptr || d.m_pRenderModelTarget == nullptr) return;
    if (m_pShader == nullptr || Renderer::m_pWorkData == nullptr) return;
    // This has to come before the command is filled: the shader, render state and texture block
    // are copied from the work data, not from this unit's members.
    Renderer::CheckGeometrySwitch(m_pShader, m_RenderState, m_TextureStateBlock, m_TextureStageMask);
    auto* c = Renderer::CreateRenderCommandPrimitive<Renderer::RenderCommand::PrimitiveModel>();
    if (c == nullptr) return;
    const Renderer::WorkData& w = *Renderer::m_pWorkData;
    c->m_TextureCheckFlags = w.m_TextureCheckFlags;
    c->m_pShader = w.m_pShader;
    c->m_RenderState = w.m_RenderState;
    c->m_pTextureStateBlock = w.m_pTextureStateBlock;
    // [1] is a model's morph mesh: used when both ends of the blend have one.
    const Interface::RenderModel& from = d.m_pRenderModel[1];
    const Interface::RenderModel& to = d.m_pRenderModelTarget[1];
    // If either end lacks a morph mesh, the plain mesh of the first model is drawn alone. Indices
    // and counts come from the first end, so the target's vertices must correspond to it one to
    // one.
    if (from.m_pVertexBuffer != nullptr && to.m_pVertexBuffer != nullptr) {
        c->m_pVertexBuffer0 = from.m_pVertexBuffer;
        c->m_pVertexBuffer1 = to.m_pVertexBuffer;
        c->m_pIndexBuffer = from.m_pIndexBuffer;
        c->m_VertexCount = from.m_VertexCount;
        c->m_IndexCount = from.m_IndexCount;
    } else {
        const Interface::RenderModel& plain = d.m_pRenderModel[0];
        c->m_pVertexBuffer0 = plain.m_pVertexBuffer;
        c->m_pVertexBuffer1 = nullptr;
        c->m_pIndexBuffer = plain.m_pIndexBuffer;
        c->m_VertexCount = plain.m_VertexCount;
        c->m_IndexCount = plain.m_IndexCount;
    }
    c->m_UvTransformCount = 2u * uint32_t(N);
    // From here on the command receives addresses inside the draw block, not copies, so the block
    // must stay in place until the command has been consumed.
    c->m_pWorldMatrix = &d.m_WorldMatrix;
    c->m_pStretchParameter = &d.m_StretchParameter;
    c->m_pBaseColor = &d.m_BaseColor;
    c->m_pVertexParameter = &d.m_VsParameters;
    c->m_pPixelParameter = reinterpret_cast<const Vector4*>(&d.m_RenderParameter);
    c->m_pUvTransform = reinterpret_cast<const Vector4*>(d.m_UvTransform.m_Parameters.data());
    c->m_pFalloffParameter = m_FalloffEnable ? &d.m_Falloff.m_ColorBegin : nullptr;
    c->m_pSpecularParameter = &d.m_Material.m_Value;
    c->m_pEyePosition = ModelEyePosition();
    c->m_ScreenPosition = m_ProjectionTexture ? 1 : 0;
}

template <int N>
void ModelParticleUnit<N>::GetFalloffType_EyePosition(const TimeParameter& time, PS_FalloffParameter& out) {
    EvaluateFalloff(*this, *m_pModelParticle, time, out);
}

// The axis is turned by the unit's world matrix, not by m_WorldMatrix, so the particle's draw
// rotation does not affect it.
template <int N>
void ModelParticleUnit<N>::GetFalloffType_AnyAxis(const TimeParameter& time, PS_FalloffParameter& out) {
    EvaluateFalloffAxis(*this, *m_pModelParticle, time, m_pUnitInstance->GetWorldMatrix(), out);
}

template <int N>
void ModelParticleUnit<N>::GetSpecularParameter_ON(const TimeParameter& time, PS_MaterialParameter& out) {
    const float range = ReflectionMipRange(m_TextureStateBlock.m_Entries[7].m_pTexture);
    const Runtime::ModelParticle& r = *m_pModelParticle;
    const float rough = r.GetMaterialRoughness()->GetValue(time, m_MaterialRoughnessRandom, *m_pRandom);
    out.m_Value.x = (rough * rough) * (rough * rough);
    out.m_Value.y = r.GetMaterialMetallic()->GetValue(time, m_MaterialMetallicRandom, *m_pRandom);
    out.m_Value.z = r.GetMaterialFresnel()->GetValue(time, m_MaterialFresnelRandom, *m_pRandom);
    out.m_Value.w = rough * range;
}

// The members are defined only in this file, so these are the UV set counts that link. Another N
// needs a line here and an extern line in the header.
template class ModelParticleUnit<0>;
template class ModelParticleUnit<1>;
template class ModelParticleUnit<2>;
template class ModelParticleUnit<3>;
template class ModelParticleUnit<4>;
template class ModelParticleUnit<5>;
template class ModelParticleUnit<6>;
static_assert(sizeof(ModelDrawParameter<6>) <= kInstanceBlockSize, "the draw block is one pool block");
static_assert(sizeof(ModelParticleUnit<6>) <= kInstanceBlockSize, "the unit is one pool block");

}  // namespace MIRNCore
