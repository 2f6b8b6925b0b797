/*
 * Works out a unit's light for the frame and leaves the package a pointer to the result. The
 * constructors draw the random parts of the curves once from the package's generator, and
 * ApplyParameter passes those same draws to the curves at the owner's current time. What is
 * registered points into the effector or its owner, so both must outlive the package's use of it.
 */
#include "Core/Engine/Effector/EffectorUnit.h"

#include "Core/Engine/Instance/PackageInstance.h"
#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Interface/IEmitter.h"
#include "Core/Engine/Math/Random.h"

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
      m_Light{Vector4::ZERO, Vector4::ZERO, Vector4::ZERO},
      m_AmbientRandom{} {
    // Without an ambient curve the draws stay zero and m_Ambient keeps the zero it was built with.
    if (m_pDirectionalLight != nullptr && m_pDirectionalLight->GetAmbientColor() != nullptr)
        m_pDirectionalLight->GetAmbientColor()->InitRandom(*m_pRandom, m_AmbientRandom);
}

AlphaLightEffectorUnit::AlphaLightEffectorUnit(UnitInstance* owner, const Interface::IEffector* effector)
    : EffectorUnit(owner, effector),
      m_pAlphaLight(effector->GetAlphaLightEffector()),
      m_RadiusInRandom(0.0f),
      m_RadiusOutRandom(0.0f),
      m_Radius{{0.0f, 0.0f}} {
    if (m_pAlphaLight == nullptr) return;
    if (m_pAlphaLight->GetRadiusIn() != nullptr)
        m_RadiusInRandom = m_pAlphaLight->GetRadiusIn()->InitRandom(*m_pRandom);
    if (m_pAlphaLight->GetRadiusOut() != nullptr)
        m_RadiusOutRandom = m_pAlphaLight->GetRadiusOut()->InitRandom(*m_pRandom);
}

void DirectionalLightEffectorUnit::ApplyParameter() {
    const Matrix3x4& w = m_pOwner->GetWorldMatrix();
    // Row 2 is the owner's Z axis in world space, so an unrotated owner shines along (0, 0, -1).
    // Normalizing takes the owner's scale out of the direction.
    const Vector3 d = -w.Row(2);
    Vector3 direction;
    Vector3::Normalize(direction, d);  // a zero row stays zero
    m_Light.m_Direction = {direction.x, direction.y, direction.z, 0.0f};
    const Vector4& c = m_pOwner->GetColor();
    m_Light.m_Color = {c.x, c.y, c.z, 0.0f};
    if (m_pDirectionalLight != nullptr && m_pDirectionalLight->GetAmbientColor() != nullptr)
        m_pDirectionalLight->GetAmbientColor()->GetValue(m_pOwner->GetTime(), m_AmbientRandom, *m_pRandom,
                                                         &m_Light.m_Ambient.x);
    // The package has one slot for this light: when several units apply one, the last to run is
    // the one it keeps.
    m_pOwner->m_pPackage->m_pDirectionalLightEffector = &m_Light;
}

void AlphaLightEffectorUnit::ApplyParameter() {
    float inner = 0.0f, outer = 0.0f;
    if (m_pAlphaLight != nullptr) {
        const TimeParameter& t = m_pOwner->GetTime();
        if (m_pAlphaLight->GetRadiusIn() != nullptr)
            inner = m_pAlphaLight->GetRadiusIn()->GetValue(t, m_RadiusInRandom, *m_pRandom);
        if (m_pAlphaLight->GetRadiusOut() != nullptr)
            outer = m_pAlphaLight->GetRadiusOut()->GetValue(t, m_RadiusOutRandom, *m_pRandom);
    }
    // Written as a negated test so that NaN, which fails every comparison, also becomes 0.
    if (!(inner >= 0.0f)) inner = 0.0f;
    if (outer < 0.0f) outer = 0.0f;
    m_Radius.m_Values[0] = inner;
    // Stored as a width and not as a second radius: inner 2 and outer 5 give {2, 3}.
    m_Radius.m_Values[1] = outer - inner;
    PackageInstance& package = *m_pOwner->m_pPackage;
    package.m_pAlphaLightMatrix = &m_pOwner->GetInverseWorldMatrix();
    package.m_pAlphaLightRadius = &m_Radius;
}

}  // namespace MIRNCore
