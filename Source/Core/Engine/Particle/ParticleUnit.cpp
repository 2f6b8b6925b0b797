#include "Core/Engine/Particle/ParticleUnit.h"

#include <cstring>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/PackageInstance.h"
#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Interface/IParticle.h"

namespace MIRNCore {

ParticleUnit::ParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle)
    : m_pUnitInstance(unitInstance), m_pParticle(particle) {
    m_pDrawWork = static_cast<ParticleDrawWork*>(InstanceAllocator::Allocate(sizeof(ParticleDrawWork)));
    m_pRandom = &unitInstance->m_pPackage->m_Random;
    if (m_pDrawWork == nullptr) {
        if (unitInstance->IsAlive()) unitInstance->SwitchToDisable();
        return;
    }
    std::memset(static_cast<void*>(m_pDrawWork), 0, sizeof *m_pDrawWork);
    if (particle == nullptr) return;
    const Interface::IParticle& p = *particle;
    const RandomGenerator& random = *m_pRandom;
    ParticleDrawWork& w = *m_pDrawWork;
    // The draws in the base's order, so every kind sees the same sequence.
    if (p.GetParameter_DrawSize() != 0 && p.GetDrawSize() != nullptr)
        p.GetDrawSize()->InitRandom(random, w.m_SizeRandom);
    if (p.GetParameter_DrawRotate() != 0 && p.GetDrawRotate() != nullptr)
        p.GetDrawRotate()->InitRandom(random, w.m_RotateRandom);
    if (p.GetParameter_DrawPosition() != 0 && p.GetDrawPosition() != nullptr)
        p.GetDrawPosition()->InitRandom(random, w.m_PositionRandom);
    if (p.GetParameter_DrawColor() != 0 && p.GetDrawColor() != nullptr)
        p.GetDrawColor()->InitRandom(random, w.m_ColorRandom);
    if (p.GetParameter_AlphaOffset() != 0 && p.GetAlphaOffset() != nullptr)
        m_AlphaOffsetRandom = p.GetAlphaOffset()->InitRandom(random);
    if (p.GetParameter_AlphaTest() != 0 && p.GetAlphaTestThreshold() != nullptr)
        m_AlphaTestThresholdRandom = p.GetAlphaTestThreshold()->InitRandom(random);
    // A count of 7 reaches the six sets the record holds.
    const uint32_t sets = p.GetTextureUvSetCount() < 6 ? p.GetTextureUvSetCount() : 6;
    for (uint32_t i = 0; i < sets; ++i) {
        if (const Interface::Parameter::ITextureUvSet* set = p.GetTextureUvSet(int(i)))
            set->InitRandom(random, m_UvSetRandom[i]);
    }
}

ParticleUnit::~ParticleUnit() {
    InstanceAllocator::Deallocate(m_pDrawWork);
    m_pDrawWork = nullptr;
}

}  // namespace MIRNCore
