#include "Core/Engine/Effector/EffectorUnit.h"

#include "Core/Engine/Instance/PackageInstance.h"
#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Interface/IEmitter.h"

namespace MIRNCore {

EffectorUnit::EffectorUnit(UnitInstance* owner, const Interface::IEffector* effector)
    : m_pOwner(owner),
      m_pUnit(owner->m_pUnitData),
      m_pEffector(effector),
      m_pRandom(&owner->m_pPackage->m_Random),
      m_pPrev(nullptr),
      m_pNext(nullptr) {}

DirectionalLightEffectorUnit::DirectionalLightEffectorUnit(UnitInstance* owner, const Interface::IEffector* effector)
    : EffectorUnit(owner, effector),
      m_pDirectionalLight(effector->GetDirectionalLightEffector()),
      m_Light{},
      m_AmbientRandom{} {
    if (m_pDirectionalLight != nullptr && m_pDirectionalLight->GetAmbientColor() != nullptr)
        m_pDirectionalLight->GetAmbientColor()->InitRandom(*m_pRandom, m_AmbientRandom);
}

AlphaLightEffectorUnit::AlphaLightEffectorUnit(UnitInstance* owner, const Interface::IEffector* effector)
    : EffectorUnit(owner, effector),
      m_pAlphaLight(effector->GetAlphaLightEffector()),
      m_RadiusInRandom(0.0f),
      m_RadiusOutRandom(0.0f),
      m_RadiusIn(0.0f),
      m_RadiusRange(0.0f) {
    if (m_pAlphaLight == nullptr) return;
    if (m_pAlphaLight->GetRadiusIn() != nullptr)
        m_RadiusInRandom = m_pAlphaLight->GetRadiusIn()->InitRandom(*m_pRandom);
    if (m_pAlphaLight->GetRadiusOut() != nullptr)
        m_RadiusOutRandom = m_pAlphaLight->GetRadiusOut()->InitRandom(*m_pRandom);
}

}  // namespace MIRNCore
