// The unit's transform parameters from its curves, its motion by velocity,
// gravities and resistance, its keyed animation and a timeline's parameter
// event.

#include "Core/Engine/Instance/UnitInstance.h"

#include <cmath>
#include <cstring>

#include "Core/Engine/Engine.h"
#include "Core/Engine/EngineInstance.h"
#include "Core/Engine/Instance/PackageInstance.h"
#include "Core/Engine/Instance/UnitInstanceForParameterLink.h"
#include "Core/Engine/Emitter/EmitterUnit.h"
#include "Core/Engine/Interface/IRecords.h"
#include "Core/Engine/Particle/Fade.h"
#include "Core/Engine/Runtime/Records.h"
#include "Core/Engine/Instance/UnitInstanceShared.h"

namespace MIRNCore {

using namespace UnitInstanceShared;
using U = UnitInstance;

// ---- colour, scale, rotation, position

void UnitInstance::ApplyColor_Off(const TimeParameter&) { m_pWork->Color = Vector4::ONE; }
void UnitInstance::ApplyColor_Zero(const TimeParameter&) { m_pWork->Color = Vector4::ONE; }
void UnitInstance::ApplyColor_On(const TimeParameter& t) {
    // The curve writes its components through the pointer to x, so the fields of Vector4 must stay
    // contiguous and in order. The scale, rotation and position curves rely on the same layout of
    // Vector3.
    m_pColorCurve->GetValue(t, m_pWork->ColorRandom, m_pPackage->m_Random, &m_pWork->Color.x);
}
void UnitInstance::ApplyColor_Off_PL(const TimeParameter&) { m_pWork->Color = m_pWork->ParameterLink->GetColor(); }
void UnitInstance::ApplyColor_On_PL(const TimeParameter& t) {
    ApplyColor_On(t);
    const Vector4& l = m_pWork->ParameterLink->GetColor();
    Vector4& c = m_pWork->Color;
    // The link's colour is a factor on all four components, alpha included: 0.5 under a link of
    // 0.5 gives 0.25.
    c = {c.x * l.x, c.y * l.y, c.z * l.z, c.w * l.w};
}

void UnitInstance::UpdateColor_AffectedParentsType_CreateTime() {
    Vector4& c = m_pWork->Color;
    const Vector4& p = m_pWork->ParentColor;
    // The product is written back in place, so an ApplyColor step must have refreshed Color
    // beforehand. Otherwise a parent value of 0.5 would compound to 0.25, then 0.125.
    c = {c.x * p.x, c.y * p.y, c.z * p.z, c.w * p.w};
}

void UnitInstance::UpdateColor_AffectedParentsType_Always() {
    Vector4& c = m_pWork->Color;
    // The parent's current colour is read on each call, and a unit without a parent is multiplied
    // by one, which leaves it unchanged.
    const Vector4& p = m_pParent != nullptr ? m_pParent->GetColor() : Vector4::ONE;
    c = {c.x * p.x, c.y * p.y, c.z * p.z, c.w * p.w};
}

void UnitInstance::ApplyScale_On(const TimeParameter& t) {
    m_pScaleCurve->GetValue(t, m_pWork->ScaleRandom, m_pPackage->m_Random, &m_Scale.x);
}
void UnitInstance::ApplyScale_Off_PL(const TimeParameter&) { m_Scale = m_pWork->ParameterLink->m_Scale; }
void UnitInstance::ApplyScale_On_PL(const TimeParameter& t) {
    ApplyScale_On(t);
    // The curve has just overwritten m_Scale, so the link's factor is applied once per step and
    // does not build up.
    m_Scale = Mul(m_Scale, m_pWork->ParameterLink->m_Scale);
}

void UnitInstance::ApplyRotation_On(const TimeParameter& t) {
    Vector3 v;
    m_pRotationCurve->GetValue(t, m_pWork->RotationRandom, m_pPackage->m_Random, &v.x);
    // The base rotation is added to a fresh curve value on each step. Base 0.5 and curve 0.2 give
    // 0.7 however often this runs.
    m_Rotation = v + m_BaseRotation;
}
void UnitInstance::ApplyRotation_Off_PL(const TimeParameter&) {
    m_Rotation = m_BaseRotation + m_pWork->ParameterLink->m_Rotation;
}
void UnitInstance::ApplyRotation_On_PL(const TimeParameter& t) {
    Vector3 v;
    m_pRotationCurve->GetValue(t, m_pWork->RotationRandom, m_pPackage->m_Random, &v.x);
    m_Rotation = m_pWork->ParameterLink->m_Rotation + v + m_BaseRotation;
}

void UnitInstance::ApplyPosition_Off(const TimeParameter& t) {
    (this->*m_ApplyResistanceProc)(t);
    // Off refers to the position curve alone: the resistance call above still advances
    // MotionOffset by velocity and local gravity.
    m_Translation = m_pWork->MotionOffset;
}
void UnitInstance::ApplyPosition_On(const TimeParameter& t) {
    (this->*m_ApplyResistanceProc)(t);
    Vector3 v;
    m_pPositionCurve->GetValue(t, m_pWork->PositionRandom, m_pPackage->m_Random, &v.x);
    // The curve value is an offset for this step and never enters MotionOffset, so it displaces
    // the path without being integrated.
    m_Translation = v + m_pWork->MotionOffset;
}
void UnitInstance::ApplyPosition_Off_PL(const TimeParameter& t) {
    (this->*m_ApplyResistanceProc)(t);
    m_Translation = m_pWork->MotionOffset + m_pWork->ParameterLink->m_Position;
}
void UnitInstance::ApplyPosition_On_PL(const TimeParameter& t) {
    // This call already runs the resistance step. Running that again here would move the unit
    // twice in one frame.
    ApplyPosition_On(t);
    m_Translation = m_Translation + m_pWork->ParameterLink->m_Position;
}

// ---- motion

void UnitInstance::ApplyLocalGravity_On(const TimeParameter& t) {
    Vector3 g;
    m_pUnitData->GetLocalGravity()->GetValue(t, m_pWork->LocalGravityRandom, m_pPackage->m_Random, &g.x);
    // The accumulator is a velocity, later integrated into MotionOffset. With g = -1 and a
    // deltaFrame of 1 it reads -1, -2, -3, and from rest the offset becomes -1, -3, -6.
    m_pWork->LocalGravityAccumulator = m_pWork->LocalGravityAccumulator + g * t.deltaFrame;
}

void UnitInstance::ApplyGlobalGravity_On(const TimeParameter& t) {
    Vector3 s, g;
    GetGlobalScale(s);
    // Gravity grows with the unit's scale, so a larger effect falls proportionally further. The
    // package's scale joins in under the same condition as in OrientationScale.
    if (m_IgnorePivotScale == 0) s = Mul(s, m_pPackage->m_GlobalScale);
    m_pUnitData->GetGlobalGravity()->GetValue(t, m_pWork->GlobalGravityRandom, m_pPackage->m_Random, &g.x);
    Vector3* a = m_pWork->GlobalGravityAccumulator;
    // Element 0 is the velocity and element 1 the displacement that the matrix step adds. Velocity
    // is advanced first, so the new value counts in the same step: with g = -0.1, scale 2 and a
    // deltaFrame of 1 the displacement is -0.2, then -0.6.
    a[0] = a[0] + Mul(s, g) * t.deltaFrame;
    a[1] = a[1] + a[0] * t.deltaFrame;
}

void UnitInstance::ApplyResistance_Off(const TimeParameter& t) {
    // The velocity comes back by reference, either to the stored velocity or to this local, so
    // scratch must live as long as v is used.
    Vector3 scratch;
    const Vector3& v = (this->*m_VelocityRotateProc)(scratch, t);
    m_pWork->MotionOffset = m_pWork->MotionOffset + (m_pWork->LocalGravityAccumulator + v) * t.deltaFrame;
}

void UnitInstance::ApplyResistance_On(const TimeParameter& t) {
    Vector3 scratch, r;
    const Vector3& v = (this->*m_VelocityRotateProc)(scratch, t);
    m_pUnitData->GetResistance()->GetValue(t, m_pWork->ResistanceRandom, m_pPackage->m_Random, &r.x);
    // The curve value is a factor on this step's movement, not a lasting loss of speed. A velocity
    // of 4 with a factor of 0.5 moves 2 per frame; once the factor returns to 1 it moves 4 again,
    // because the stored velocity and accumulator are unchanged.
    m_pWork->MotionOffset = m_pWork->MotionOffset + Mul(r, m_pWork->LocalGravityAccumulator + v) * t.deltaFrame;
}

const Vector3& UnitInstance::VelocityRotate_Off(Vector3&, const TimeParameter&) { return m_pWork->Velocity; }

namespace {
Vector3 RotateXThenY(const Vector3& v, float a, float b) {
    // The turn about X by a comes first, and its z then feeds the turn about Y by b. With a = 0
    // and b a quarter turn, (0, 0, 1) becomes (1, 0, 0).
    const float y = std::cos(a) * v.y - std::sin(a) * v.z;
    const float z = std::sin(a) * v.y + std::cos(a) * v.z;
    return {std::cos(b) * v.x + std::sin(b) * z, y, std::cos(b) * z - std::sin(b) * v.x};
}
}  // namespace

const Vector3& UnitInstance::VelocityRotate_On_InjectionDirection(Vector3& scratch, const TimeParameter& t) {
    float ab[2];
    m_pUnitData->GetVelocityRotate()->GetValue(t, m_pWork->VelocityRotateRandom, m_pPackage->m_Random, ab);
    // The stored velocity is left alone and turned afresh on each step, so the curve gives
    // absolute angles, not increments.
    scratch = RotateXThenY(m_pWork->Velocity, ab[0], ab[1]);
    return scratch;
}

const Vector3& UnitInstance::VelocityRotate_On_Normal(Vector3& scratch, const TimeParameter& t) {
    float ab[2];
    m_pUnitData->GetVelocityRotate()->GetValue(t, m_pWork->VelocityRotateRandom, m_pPackage->m_Random, ab);
    // The velocity is taken into the emission frame, turned there and brought back, so the angles
    // refer to that frame's axes. The two matrices must be inverses of each other for zero angles
    // to return the stored velocity.
    const Vector3 local = Rotate(m_pWork->Velocity, m_pWork->InverseInjectionLocalMatrix);
    scratch = Rotate(RotateXThenY(local, ab[0], ab[1]), m_pWork->InjectionLocalMatrix);
    return scratch;
}

void UnitInstance::FollowUpControl_On(const TimeParameter& t) {
    const float f = m_pUnitData->GetFollowUpControl()->GetValue(t, m_pWork->FollowUpRandom, m_pPackage->m_Random);
    const Vector3 prev = m_pPreviousWorldMatrix->Row(3);
    // The factor is the share of this frame's movement that is kept: 1 leaves the new position, 0
    // holds the previous one. From 10 towards 14, a factor of 0.25 gives 11.
    m_pCurrentWorldMatrix->SetRow(3, prev + (m_pCurrentWorldMatrix->Row(3) - prev) * f);
}

namespace {
// PlayTracks tests these bits as 1 << (track / 3), so their values must stay in the order of the
// track groups.
constexpr int kTrackScale = 1, kTrackRotation = 2, kTrackTranslation = 4;

// Each group overwrites its three components from tracks 0-2 (scale), 3-5
// (rotation) or 6-8 (position). With the curve ratio the time is the ratio
// times the length of the variant's first track.
void PlayTracks(UnitInstance& unit, const TimeParameter& time, int groups) {
    const Interface::IUnit& u = *unit.m_pUnitData;
    float t = time.frame;
    if ((unit.m_pWork->Flags & UnitInstanceWork::eFlag_CurveRatio) != 0) {
        // The lead track is the first of the first group played: 0 when scale takes part, 3 for
        // rotation with or without position, 6 for position alone.
        const int first = (groups & kTrackScale) != 0 ? 0 : (groups & kTrackRotation) != 0 ? 3 : 6;
        const Interface::Parameter::IAnimationParameter* lead = u.GetAnimationParameter(eAnimationCurveType(first));
        const Interface::Parameter::IValueParameter* ratio = u.GetAnimationCurveRatio();
        const float r =
            ratio != nullptr ? ratio->GetValue(time, unit.m_pWork->CurveRatioRandom, unit.m_pPackage->m_Random) : 0.0f;
        // A ratio of 0.5 on a lead track of length 60 plays all chosen tracks at 30, whatever
        // their own lengths. A missing ratio or lead track puts the time at 0.
        t = lead != nullptr ? r * lead->GetLength() : 0.0f;
    }
    // The pointers must follow the track numbering, because index k selects both the track and the
    // component it writes.
    float* out[9] = {&unit.m_Scale.x,       &unit.m_Scale.y,       &unit.m_Scale.z,
                     &unit.m_Rotation.x,    &unit.m_Rotation.y,    &unit.m_Rotation.z,
                     &unit.m_Translation.x, &unit.m_Translation.y, &unit.m_Translation.z};
    for (int k = 0; k < 9; ++k) {
        // Track 4, for example, falls in group 1 and needs the rotation bit.
        if ((groups & (1 << (k / 3))) == 0) continue;
        // A component without a track keeps the value that the earlier steps of this frame gave
        // it.
        if (const Interface::Parameter::IAnimationParameter* a = u.GetAnimationParameter(eAnimationCurveType(k)))
            *out[k] = a->GetValue(t);
    }
}
}  // namespace

void UnitInstance::OnUpdateAnimation_On_SRT(const TimeParameter& t) {
    PlayTracks(*this, t, kTrackScale | kTrackRotation | kTrackTranslation);
}
void UnitInstance::OnUpdateAnimation_On_SR(const TimeParameter& t) { PlayTracks(*this, t, kTrackScale | kTrackRotation); }
void UnitInstance::OnUpdateAnimation_On_TS(const TimeParameter& t) {
    PlayTracks(*this, t, kTrackScale | kTrackTranslation);
}
void UnitInstance::OnUpdateAnimation_On_S(const TimeParameter& t) { PlayTracks(*this, t, kTrackScale); }
void UnitInstance::OnUpdateAnimation_On_RT(const TimeParameter& t) {
    PlayTracks(*this, t, kTrackRotation | kTrackTranslation);
}
void UnitInstance::OnUpdateAnimation_On_R(const TimeParameter& t) { PlayTracks(*this, t, kTrackRotation); }
void UnitInstance::OnUpdateAnimation_On_T(const TimeParameter& t) { PlayTracks(*this, t, kTrackTranslation); }

void UnitInstance::RestoreSavedChannels() {
    EventControlWork& e = *m_pEventControl;
    // Channels whose flag is clear have no saved value and are left as they stand.
    if (e.SavedScaleFlag) m_Scale = e.SavedScale;
    if (e.SavedRotationFlag) m_Rotation = e.SavedRotation;
    if (e.SavedPositionFlag) m_Translation = e.SavedPosition;
    if (e.SavedColorFlag) m_pWork->Color = e.SavedColor;
}

void UnitInstance::ExecuteEvent_ApplyParameter(const BIN_UnitTimelineItem& item) {
    // A unit never requested has no block yet: it is taken here as a first
    // request would take it.
    EventControlWork* ep = EnsureEventControl();
    // Without a block there is nowhere to keep the event's state, so the event is dropped and the
    // unit goes on unchanged.
    if (ep == nullptr) return;
    EventControlWork& e = *ep;
    // An event still running is ended first, so the new one starts from the saved channels and not
    // from the old one's output.
    if (m_EventControlUpdateProc == &U::EventControlUpdate_On) {
        RestoreSavedChannels();
        m_EventControlUpdateProc = &U::EventControlUpdate_Off;
    }
    const uint8_t* a = item.m_Arguments;
    // The index byte is signed: 0xFF reads as -1, not 255. A null source leaves the curves null,
    // which ends in the Off step below.
    const Interface::IUnit* source = m_pPackage->m_pPackageData->GetUnit(int(int8_t(a[2])));
    e.Elapsed = 0.0f;
    int16_t duration;
    // The duration is a 16-bit value inside a byte array, so it is copied out, which avoids any
    // demand on alignment. Zero or a negative value means that the event has no time limit.
    std::memcpy(&duration, a + 8, sizeof duration);
    e.Duration = float(duration);
    e.Absolute = int8_t(a[7]) != 0 ? 1 : 0;
    // The block is reused from event to event, so curves of the previous one must be cleared or
    // they would go on driving their channels.
    e.ScaleCurve = e.RotationCurve = e.PositionCurve = nullptr;
    e.ColorCurve = nullptr;
    if (source != nullptr) {
        const RandomGenerator& random = m_pPackage->m_Random;
        // A channel is driven when the source unit has the parameter, the event's byte enables it
        // and the curve exists. The assignment stands last in the condition, so a failed test
        // before it leaves the pointer null. Random values are drawn anew for each event.
        if (source->GetParameter_Scale() != 0 && a[3] != 0 && (e.ScaleCurve = source->GetScale()) != nullptr)
            e.ScaleCurve->InitRandom(random, e.ScaleRandom);
        if (source->GetParameter_Rotation() != 0 && a[4] != 0 && (e.RotationCurve = source->GetRotation()) != nullptr)
            e.RotationCurve->InitRandom(random, e.RotationRandom);
        if (source->GetParameter_Position() != 0 && a[5] != 0 && (e.PositionCurve = source->GetPosition()) != nullptr)
            e.PositionCurve->InitRandom(random, e.PositionRandom);
        if (source->GetParameter_Color() != 0 && a[6] != 0 && (e.ColorCurve = source->GetColor()) != nullptr)
            e.ColorCurve->InitRandom(random, e.ColorRandom);
    }
    const bool any = e.ScaleCurve != nullptr || e.RotationCurve != nullptr || e.PositionCurve != nullptr ||
                     e.ColorCurve != nullptr;
    // With no curve to play the event does nothing, and its duration is not counted.
    m_EventControlUpdateProc = any ? &U::EventControlUpdate_On : &U::EventControlUpdate_Off;
}

void UnitInstance::EventControlUpdate_On() {
    EventControlWork& e = *m_pEventControl;
    TimeParameter at = TimeParameter::ZERO;
    // The curves are sampled at the time before it is advanced, so the first step reads them at 0.
    at.frame = at.totalFrame = e.Elapsed;
    e.Elapsed += m_Time.deltaFrame;
    // On expiry the saved channels return and no curve is sampled. With a duration of 3 and a
    // deltaFrame of 1, two steps sample at 0 and 1 and the third restores.
    if (e.Duration > 0.0f && e.Elapsed >= e.Duration) {
        RestoreSavedChannels();
        m_EventControlUpdateProc = &U::EventControlUpdate_Off;
        return;
    }
    const RandomGenerator& random = m_pPackage->m_Random;
    if (e.ScaleCurve != nullptr) {
        Vector3 v;
        e.ScaleCurve->GetValue(at, e.ScaleRandom, random, &v.x);
        if (e.Absolute) {
            m_Scale = v;
        } else {
            // A relative event starts from the saved value on each step. Saved scale 2 and curve
            // 1.5 give 3 every time; without the reset, a scale not rewritten between steps would
            // grow to 3, then 4.5. With the flag clear, the factor acts on whatever the channel
            // holds now.
            if (e.SavedScaleFlag) m_Scale = e.SavedScale;
            m_Scale = {m_Scale.x * v.x, m_Scale.y * v.y, m_Scale.z * v.z};
        }
    }
    if (e.RotationCurve != nullptr) {
        Vector3 v;
        e.RotationCurve->GetValue(at, e.RotationRandom, random, &v.x);
        if (e.Absolute) {
            // An absolute event replaces the angles outright, including the base rotation that
            // ApplyRotation added.
            m_Rotation = v;
        } else {
            if (e.SavedRotationFlag) m_Rotation = e.SavedRotation;
            // Rotation and position are combined by addition, while scale and colour are
            // multiplied, so a neutral curve value is 0 here and 1 there.
            m_Rotation = m_Rotation + v;
        }
    }
    if (e.PositionCurve != nullptr) {
        Vector3 v;
        e.PositionCurve->GetValue(at, e.PositionRandom, random, &v.x);
        if (e.Absolute) {
            // The replaced translation includes the motion offset, so the unit's own movement does
            // not show while an absolute position event runs. MotionOffset itself still advances
            // underneath.
            m_Translation = v;
        } else {
            if (e.SavedPositionFlag) m_Translation = e.SavedPosition;
            m_Translation = m_Translation + v;
        }
    }
    if (e.ColorCurve != nullptr) {
        Vector4 v;
        e.ColorCurve->GetValue(at, e.ColorRandom, random, &v.x);
        Vector4& c = m_pWork->Color;
        if (e.Absolute) {
            c = v;
        } else {
            // Colour follows the same rule as scale, with alpha as a fourth factor.
            if (e.SavedColorFlag) c = e.SavedColor;
            c = {c.x * v.x, c.y * v.y, c.z * v.z, c.w * v.w};
        }
    }
}

}  // namespace MIRNCore
