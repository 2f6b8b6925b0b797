/*
 * Fills a projection decal's shader constants on each update and, on draw, queues one command that
 * points at them. The constructor takes the constant block from the instance pool and clears it,
 * ExecuteUpdate writes the texture, alpha, UV, matrix and colour values, and ExecuteDraw passes on
 * their addresses together with the renderer's shared projection buffers. Since the command refers
 * to the block without copying it, the block links the two steps and has to outlast the command's
 * use. If the pool is exhausted, the unit is disabled and both steps return early.
 */
#include "Core/Engine/Particle/ProjectionParticleUnit.h"

#include <cstring>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Runtime/ParticleKinds.h"

namespace MIRNCore {

template <int N>
ProjectionParticleUnit<N>::ProjectionParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle)
    : ParticleUnit(unitInstance, particle) {
    static_assert(sizeof(ProjectionDrawParameter<N>) <= kInstanceBlockSize, "one pool block");
    m_pDrawParameter =
        static_cast<ProjectionDrawParameter<N>*>(InstanceAllocator::Allocate(sizeof(ProjectionDrawParameter<N>)));
    m_pProjectionParticle = particle != nullptr ? particle->GetProjectionParticle() : nullptr;
    // Both randoms are drawn whatever the map, so the generator's sequence
    // does not depend on it.
    if (m_pProjectionParticle != nullptr && m_pRandom != nullptr) {
        m_RingRadiusRandom = m_pProjectionParticle->GetRingRadius()->InitRandom(*m_pRandom);
        m_RingWidthRandom = m_pProjectionParticle->GetRingWidth()->InitRandom(*m_pRandom);
    }
    if (m_pDrawParameter == nullptr) {
        if (unitInstance->IsAlive()) unitInstance->SwitchToDisable();
        return;
    }
    // Every register the command sends is defined, also those no procedure
    // of this kind writes: a pool block holds whatever it held before.
    std::memset(static_cast<void*>(m_pDrawParameter), 0, sizeof(ProjectionDrawParameter<N>));
}

template <int N>
ProjectionParticleUnit<N>::~ProjectionParticleUnit() {
    // Taken in the constructor and owned by this unit alone; commands hold plain pointers into it.
    InstanceAllocator::Deallocate(m_pDrawParameter);
    m_pDrawParameter = nullptr;
}

template <int N>
void ProjectionParticleUnit<N>::ExecuteUpdate(const TimeParameter& time) {
    if (m_pDrawWork == nullptr || m_pDrawParameter == nullptr || m_pProjectionParticle == nullptr) return;
    UnitInstance& unit = *m_pUnitInstance;
    ProjectionDrawParameter<N>& d = *m_pDrawParameter;
    (this->*m_pDrawWork->m_pTextureNoUpdateProc)(time);
    (this->*m_pDrawWork->m_pModelTexturePropertyProc)(time, d.m_RenderParameter);
    // The pixel shader reads these when the alpha offset or test is on: the
    // values as the procedures give them, unscaled.
    d.m_RenderParameter.AlphaOffset = (this->*m_pDrawWork->m_pGetAlphaOffsetProc)(time);
    // Evaluated after the alpha offset, and both are written after the texture property procedure
    // has been handed the same parameter block.
    d.m_RenderParameter.AlphaTestThreshold = (this->*m_pDrawWork->m_pGetAlphaTestThresholdProc)(time);
    if constexpr (N > 0) UpdateTextureTransformUvSets<N>(d.m_UvTransform, time, m_UvReverseSRT);
    // The other map types need no extra sizing and use the draw matrix as it comes.
    if (m_pProjectionParticle->GetProjectionMapType() == eProjectionMapType_Ring) {
        const float r = m_pProjectionParticle->GetRingRadius()->GetValue(time, m_RingRadiusRandom, *m_pRandom);
        const float w = m_pProjectionParticle->GetRingWidth()->GetValue(time, m_RingWidthRandom, *m_pRandom);
        // The inner radius depends on the width alone: a width of 0.2 gives 0.4, a width of 1
        // gives 0, and a width of 0 gives 0.5.
        d.m_RenderParameter.m_Unused = (1.0f - w) * 0.5f;
        // The box must reach the ring's outer rim, half a width beyond its radius: radius 2 and
        // width 0.2 give 2.1. Only rows 0 and 2 are scaled, so the projection depth along row 1 is
        // unchanged.
        const float s = r + w * 0.5f;
        Matrix3x4 m;
        (this->*m_pDrawWork->m_pApplyDrawSRTProc)(m, unit.GetWorldMatrix(), time);
        m.SetRow(0, m.Row(0) * s);
        m.SetRow(2, m.Row(2) * s);
        d.m_WorldMatrix = m;
    } else {
        (this->*m_pDrawWork->m_pApplyDrawSRTProc)(d.m_WorldMatrix, unit.GetWorldMatrix(), time);
    }
    ApplyDrawColor(d.m_BaseColor, unit.GetColor(), time);
}

template <int N>
void ProjectionParticleUnit<N>::ExecuteDraw() {
    if (m_pShader == nullptr || m_pDrawParameter == nullptr || Renderer::m_pWorkData == nullptr) return;
    // The command below copies its shader, render state and textures from the renderer's work
    // data, not from this unit's members, so the check that receives those members has to come
    // first.
    Renderer::CheckGeometrySwitch(m_pShader, m_RenderState, m_TextureStateBlock, m_TextureStageMask);
    using Command = Renderer::RenderCommand::PrimitiveProjection;
    Command* c = Renderer::CreateRenderCommandPrimitive<Command>();
    if (c == nullptr) return;  // the frame's command buffer is full
    const Renderer::WorkData& w = *Renderer::m_pWorkData;
    ProjectionDrawParameter<N>& d = *m_pDrawParameter;
    c->m_TextureCheckFlags = w.m_TextureCheckFlags;
    c->m_RenderState = w.m_RenderState;
    c->m_pTextureStateBlock = w.m_pTextureStateBlock;
    c->m_pShader = w.m_pShader;
    c->m_pVertexBuffer = w.m_pProjectionVertexBuffer;
    c->m_pIndexBuffer = w.m_pProjectionIndexBuffer;
    // Two registers per UV set. With N = 0 the count is 0, although the block still holds one set
    // so that the address taken below exists.
    c->m_UvTransformCount = uint32_t(2 * N);
    c->m_pWorldMatrix = &d.m_WorldMatrix;
    c->m_pBaseColor = &d.m_BaseColor;
    c->m_pVertexParameter = &d.m_VsParameters;
    // The parameter struct is handed over as consecutive four-float registers, so its field order
    // and size are part of the shader interface.
    c->m_pPixelParameter = reinterpret_cast<const Vector4*>(&d.m_RenderParameter);
    c->m_pUvTransform = reinterpret_cast<const Vector4*>(&d.m_UvTransform.m_Parameters[0]);
}

// The template bodies are in this source file; a UV set count without a line here would fail to
// link.
template class ProjectionParticleUnit<0>;
template class ProjectionParticleUnit<1>;
template class ProjectionParticleUnit<2>;
template class ProjectionParticleUnit<3>;
template class ProjectionParticleUnit<4>;
template class ProjectionParticleUnit<5>;
template class ProjectionParticleUnit<6>;

}  // namespace MIRNCore
