/*
 * Evaluates four channels of one unit record (scale, rotation, position and colour) over the
 * instance's life, without a world matrix or drawing here. The constructor settles for each
 * channel which record's curve feeds it, fills that channel's random values and puts an On
 * procedure in its slot. It then runs all four slots at time zero, and OnUpdate runs the same
 * slots with the current time. The curve pointer, the random values and the slot of a channel are
 * set together, so the On procedures use them without a check.
 */
#include "Core/Engine/Instance/UnitInstanceForParameterLink.h"

#include "Core/Engine/Instance/PackageInstance.h"
#include "Core/Engine/Interface/IPackage.h"
#include "Core/Engine/Interface/IRecords.h"
#include "Core/Engine/Runtime/Package.h"
#include "Core/Engine/Runtime/Records.h"

namespace MIRNCore {

namespace {

using U = UnitInstanceForParameterLink;

// The unit whose curve a channel takes: the reference when flagged (whatever
// that unit's own flags say), else the unit when it animates the channel.
const Interface::IUnit* SourceOf(const Interface::IUnit& unit, const Interface::IUnit* reference, bool referenced,
                                 bool own) {
    // A flagged channel returns the reference even when that is null; it does not fall back to the
    // unit's own curve.
    if (referenced) return reference;
    return own ? &unit : nullptr;
}

}  // namespace

// The base initialisers already read the unit's order types, so the unit must not be null.
UnitInstanceForParameterLink::UnitInstanceForParameterLink(PackageInstance* package,
                                                           const InstanceCreateParameter& parameter,
                                                           const Interface::IUnit* unit)
    : BaseInstance(package, parameter, eRotationOrderType(unit->GetRotationOrderType()),
                   eTransformOrderType(unit->GetTransformOrderType())),
      m_pScaleCurve(nullptr),
      m_pRotationCurve(nullptr),
      m_pPositionCurve(nullptr),
      m_pColorCurve(nullptr),
      m_Scale(Vector3::ONE),
      m_Rotation(Vector3::ZERO),
      m_Position(Vector3::ZERO),
      m_Color(Vector4::ONE),
      m_ScaleRandom{},
      m_RotationRandom{},
      m_PositionRandom{},
      m_ColorRandom{},
      m_ApplyScaleProc(&U::ApplyScale_Off),
      m_ApplyRotationProc(&U::ApplyRotation_Off),
      m_ApplyPositionProc(&U::ApplyPosition_Off),
      m_ApplyColorProc(&U::ApplyColor_Off),
      m_pUnitData(unit) {
    const Interface::IUnit& u = *unit;
    const int referenceNo = u.GetReferenceUnitNo();
    // With a negative number the unit stands in as its own reference. For example, number -1 with
    // the scaling flag set and the unit's own scale flag 0 still yields this unit's scale curve,
    // if it has one.
    const Interface::IUnit* reference = referenceNo >= 0 ? package->m_pPackageData->GetUnit(referenceNo) : &u;
    const RandomGenerator& random = package->m_Random;

    // A missing source or a source without a curve leaves the channel at its start value's slot,
    // Off.
    if (const Interface::IUnit* s = SourceOf(u, reference, u.GetReferenceUnit_Scaling() != 0, u.GetParameter_Scale() != 0);
        s != nullptr && s->GetScale() != nullptr) {
        // The pointer is borrowed and read again on later updates, so the curve must outlive this
        // instance.
        m_pScaleCurve = s->GetScale();
        m_pScaleCurve->InitRandom(random, m_ScaleRandom);
        m_ApplyScaleProc = &U::ApplyScale_On;
    }
    if (const Interface::IUnit* s =
            SourceOf(u, reference, u.GetReferenceUnit_Rotation() != 0, u.GetParameter_Rotation() != 0);
        s != nullptr && s->GetRotation() != nullptr) {
        m_pRotationCurve = s->GetRotation();
        m_pRotationCurve->InitRandom(random, m_RotationRandom);
        m_ApplyRotationProc = &U::ApplyRotation_On;
    }
    if (const Interface::IUnit* s =
            SourceOf(u, reference, u.GetReferenceUnit_Position() != 0, u.GetParameter_Position() != 0);
        s != nullptr && s->GetPosition() != nullptr) {
        m_pPositionCurve = s->GetPosition();
        m_pPositionCurve->InitRandom(random, m_PositionRandom);
        m_ApplyPositionProc = &U::ApplyPosition_On;
    }
    // Channels choose separately: with only the colour reference flag set, colour comes from the
    // reference while position still follows the unit's own flag.
    if (const Interface::IUnit* s = SourceOf(u, reference, u.GetReferenceUnit_Color() != 0, u.GetParameter_Color() != 0);
        s != nullptr && s->GetColor() != nullptr) {
        m_pColorCurve = s->GetColor();
        m_pColorCurve->InitRandom(random, m_ColorRandom);
        m_ApplyColorProc = &U::ApplyColor_On;
    }
    // The start values hold before the first frame.
    (this->*m_ApplyScaleProc)(TimeParameter::ZERO);
    (this->*m_ApplyRotationProc)(TimeParameter::ZERO);
    (this->*m_ApplyPositionProc)(TimeParameter::ZERO);
    (this->*m_ApplyColorProc)(TimeParameter::ZERO);
}

void UnitInstanceForParameterLink::OnUpdate() {
    (this->*m_ApplyScaleProc)(m_Time);
    (this->*m_ApplyRotationProc)(m_Time);
    (this->*m_ApplyPositionProc)(m_Time);
    (this->*m_ApplyColorProc)(m_Time);
}

void UnitInstanceForParameterLink::ApplyScale_On(const TimeParameter& time) {
    // The curve writes through a pointer to the first component, which relies on x, y and z lying
    // next to each other.
    m_pScaleCurve->GetValue(time, m_ScaleRandom, m_pPackage->m_Random, &m_Scale.x);
}
void UnitInstanceForParameterLink::ApplyRotation_On(const TimeParameter& time) {
    m_pRotationCurve->GetValue(time, m_RotationRandom, m_pPackage->m_Random, &m_Rotation.x);
}
void UnitInstanceForParameterLink::ApplyPosition_On(const TimeParameter& time) {
    m_pPositionCurve->GetValue(time, m_PositionRandom, m_pPackage->m_Random, &m_Position.x);
}
void UnitInstanceForParameterLink::ApplyColor_On(const TimeParameter& time) {
    m_pColorCurve->GetValue(time, m_ColorRandom, m_pPackage->m_Random, &m_Color.x);
}

}  // namespace MIRNCore
