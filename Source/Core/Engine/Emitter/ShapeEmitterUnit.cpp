// The point, cone and disk emitters.
#include <cmath>

#include "Core/Engine/Emitter/ConeEmitterUnit.h"
#include "Core/Engine/Emitter/DiskEmitterUnit.h"
#include "Core/Engine/Emitter/PointEmitterUnit.h"
#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Interface/IEmitter.h"
#include "Core/Engine/Math/Random.h"

namespace MIRNCore {

namespace {

constexpr float kPi = 3.1415927f;

// v through the 3 x 3 part of m.
Vector3 Through(const Vector3& v, const Matrix3x4& m) { return m.Row(0) * v.x + m.Row(1) * v.y + m.Row(2) * v.z; }

// Draws the random part of a parameter once, for the constructors to keep. A parameter that is
// absent gives 0, so callers need no null check of their own.
float InitOf(const Interface::IValueParameter* p, const RandomGenerator& r) {
    return p != nullptr ? p->InitRandom(r) : 0.0f;
}
// Evaluates a parameter at `t` with the random part that InitOf drew earlier. An absent parameter
// counts as 0, so an emitter without a speed parameter still emits, with speed 0.
float ValueOf(const Interface::IValueParameter* p, const TimeParameter& t, float random, const RandomGenerator& r) {
    return p != nullptr ? p->GetValue(t, random, r) : 0.0f;
}

}  // namespace

// ---- point

PointEmitterUnit::PointEmitterUnit(UnitInstance* owner, const Interface::IEmitter* emitter)
    : EmitterUnit(owner, emitter), m_pPointData(emitter->GetPointEmitter()), m_InjectionSpeedRandom(0.0f) {
    if (m_pPointData != nullptr) m_InjectionSpeedRandom = InitOf(m_pPointData->GetInjectionSpeed(), *m_pRandom);
}

// The timeline comes last, so anything it fires uses the parameter links and the rotation of this
// frame.
void PointEmitterUnit::OnSetupUpdate() {
    UpdateParameterLink(m_pOwner->GetTime().deltaFrame);
    UpdateLocalRotation();
    UpdateTimeline();
}

// A point has no sizes that change with time, so the rotation is all there is to refresh.
void PointEmitterUnit::OnUpdateLocalParameters(const TimeParameter&) { UpdateLocalRotation(); }

// Shared by both injection entries. A null `point` means the owner's own position; a count of 0 or
// below emits nothing.
void PointEmitterUnit::Emit(const TimeParameter& time, float elapsed, int count, int item, float speedScale,
                            const Vector3* point) {
    for (int i = 0; i < count; ++i) {
        const Matrix3x4& w = m_pOwner->GetWorldMatrix();
        // The emitter's rotation comes first and the owner's world matrix second; swapping them
        // would turn the emitter's axis in the wrong space. Nothing is normalised here, so a world
        // matrix that scales by 2 gives a direction of length 2.
        const Vector3 direction = Through(Through(Vector3::Z, m_LocalRotationMatrix), w);
        // Row 3 is the translation of the world matrix, which Through leaves out.
        const Vector3 position = point != nullptr ? *point : w.Row(3);
        const float speed = m_pPointData != nullptr
                                ? ValueOf(m_pPointData->GetInjectionSpeed(), time, m_InjectionSpeedRandom, *m_pRandom)
                                : 0.0f;
        Injection(elapsed, item, position, direction, speed * speedScale, -1);
    }
}

void PointEmitterUnit::OnInjection(const TimeParameter& time, float elapsed, int count, int item, float speedScale) {
    Emit(time, elapsed, count, item, speedScale, nullptr);
}

// Only the start changes to the given point; direction and speed are worked out as in OnInjection.
void PointEmitterUnit::OnInjectionInterpolate(const TimeParameter& time, float elapsed, int count, int item,
                                              float speedScale, const Vector3& point) {
    Emit(time, elapsed, count, item, speedScale, &point);
}

// ---- cone

ConeEmitterUnit::ConeEmitterUnit(UnitInstance* owner, const Interface::IEmitter* emitter)
    : EmitterUnit(owner, emitter),
      m_pConeData(emitter->GetConeEmitter()),
      m_InjectionSpeedRandom(0.0f),
      m_AngleInRandom(0.0f),
      m_AngleOutRandom(0.0f),
      m_RadiusInRandom(0.0f),
      m_RadiusOutRandom(0.0f),
      m_AngleIn(0.0f),
      m_AngleOut(0.0f),
      m_RadiusIn(0.0f),
      m_RadiusOut(0.0f) {
    // Without cone data the sizes and random parts stay at the zeros of the initialiser list.
    if (m_pConeData == nullptr) return;
    const RandomGenerator& r = *m_pRandom;
    m_InjectionSpeedRandom = InitOf(m_pConeData->GetInjectionSpeed(), r);
    m_AngleInRandom = InitOf(m_pConeData->GetInjectionAngleIn(), r);
    m_AngleOutRandom = InitOf(m_pConeData->GetInjectionAngleOut(), r);
    m_RadiusInRandom = InitOf(m_pConeData->GetRadiusIn(), r);
    m_RadiusOutRandom = InitOf(m_pConeData->GetRadiusOut(), r);
}

// Refreshes the four limits that Emit draws between. They hold until the next call, so all units
// emitted in between share the same limits, though each draws its own radius and angle.
void ConeEmitterUnit::UpdateShape(const TimeParameter& time) {
    if (m_pConeData == nullptr) return;
    const RandomGenerator& r = *m_pRandom;
    m_RadiusIn = ValueOf(m_pConeData->GetRadiusIn(), time, m_RadiusInRandom, r);
    m_RadiusOut = ValueOf(m_pConeData->GetRadiusOut(), time, m_RadiusOutRandom, r);
    m_AngleIn = ValueOf(m_pConeData->GetInjectionAngleIn(), time, m_AngleInRandom, r);
    m_AngleOut = ValueOf(m_pConeData->GetInjectionAngleOut(), time, m_AngleOutRandom, r);
}

// The shape has to be current before the timeline runs, or units fired by the first update would
// use the zero sizes left by the constructor.
void ConeEmitterUnit::OnSetupUpdate() {
    UpdateParameterLink(m_pOwner->GetTime().deltaFrame);
    UpdateShape(m_pOwner->GetTime());
    UpdateLocalRotation();
    UpdateTimeline();
}

void ConeEmitterUnit::OnUpdateLocalParameters(const TimeParameter& time) {
    UpdateShape(time);
    UpdateLocalRotation();
}

// Each pass draws a radius, an angle from the axis and a turn around it, then starts the unit on
// its own line of flight.
void ConeEmitterUnit::Emit(const TimeParameter& time, float elapsed, int count, int item, float speedScale,
                           const Vector3* point) {
    const RandomGenerator& random = *m_pRandom;
    for (int i = 0; i < count; ++i) {
        const Matrix3x4& w = m_pOwner->GetWorldMatrix();
        const float r = random.GetFloat(m_RadiusIn, m_RadiusOut);
        // In radians, since it goes straight to sin and cos, and measured from the local Y axis.
        const float theta = random.GetFloat(m_AngleIn, m_AngleOut);
        const float speed = m_pConeData != nullptr
                                ? ValueOf(m_pConeData->GetInjectionSpeed(), time, m_InjectionSpeedRandom, random)
                                : 0.0f;
        // The turn around the axis covers the full circle whatever the angle limits are.
        const float phi = random.GetFloat(-kPi, kPi);
        // A unit vector in polar form around Y: theta 0 gives (0, 1, 0) for any phi, and theta of
        // a quarter turn with phi 0 gives (0, 0, 1).
        const Vector3 v = {std::sin(theta) * std::sin(phi), std::cos(theta), std::sin(theta) * std::cos(phi)};
        const Vector3 direction = Through(Through(v, m_LocalRotationMatrix), w);
        // The offset runs along the direction of flight, so a unit with a positive radius and
        // speed moves straight away from the centre. A scale in the world matrix acts on the
        // offset too: radius 3 under a scale of 2 starts 6 away.
        const Vector3 position = (point != nullptr ? *point : w.Row(3)) + direction * r;
        Injection(elapsed, item, position, direction, speed * speedScale, -1);
    }
}

void ConeEmitterUnit::OnInjection(const TimeParameter& time, float elapsed, int count, int item, float speedScale) {
    Emit(time, elapsed, count, item, speedScale, nullptr);
}

void ConeEmitterUnit::OnInjectionInterpolate(const TimeParameter& time, float elapsed, int count, int item,
                                             float speedScale, const Vector3& point) {
    Emit(time, elapsed, count, item, speedScale, &point);
}

// ---- disk

DiskEmitterUnit::DiskEmitterUnit(UnitInstance* owner, const Interface::IEmitter* emitter)
    : EmitterUnit(owner, emitter),
      m_pDiskData(emitter->GetDiskEmitter()),
      m_InjectionSpeedRandom(0.0f),
      m_RadiusInRandom(0.0f),
      m_RadiusOutRandom(0.0f),
      m_RadiusIn(0.0f),
      m_RadiusOut(0.0f) {
    if (m_pDiskData == nullptr) return;
    const RandomGenerator& r = *m_pRandom;
    m_InjectionSpeedRandom = InitOf(m_pDiskData->GetInjectionSpeed(), r);
    m_RadiusInRandom = InitOf(m_pDiskData->GetRadiusIn(), r);
    m_RadiusOutRandom = InitOf(m_pDiskData->GetRadiusOut(), r);
}

// Refreshes the inner and outer radius for Emit; without disk data both stay 0 and units start at
// the centre.
void DiskEmitterUnit::UpdateShape(const TimeParameter& time) {
    if (m_pDiskData == nullptr) return;
    const RandomGenerator& r = *m_pRandom;
    m_RadiusIn = ValueOf(m_pDiskData->GetRadiusIn(), time, m_RadiusInRandom, r);
    m_RadiusOut = ValueOf(m_pDiskData->GetRadiusOut(), time, m_RadiusOutRandom, r);
}

void DiskEmitterUnit::OnSetupUpdate() {
    UpdateParameterLink(m_pOwner->GetTime().deltaFrame);
    UpdateShape(m_pOwner->GetTime());
    UpdateLocalRotation();
    UpdateTimeline();
}

void DiskEmitterUnit::OnUpdateLocalParameters(const TimeParameter& time) {
    UpdateShape(time);
    UpdateLocalRotation();
}

// Units start spread over a ring but all fly the same way, along the disk's axis, unlike the
// cone's, which fan out.
void DiskEmitterUnit::Emit(const TimeParameter& time, float elapsed, int count, int item, float speedScale,
                           const Vector3* point) {
    const RandomGenerator& random = *m_pRandom;
    for (int i = 0; i < count; ++i) {
        const Matrix3x4& w = m_pOwner->GetWorldMatrix();
        const float u = random.NextUnit();
        // Squaring the draw crowds units towards the outer radius: with radii 1 and 3, a draw of
        // 0.5 gives 1 + 0.75 * 2 = 2.5 where an even spread would give 2. A draw of 0 lands on the
        // outer radius.
        const float r = m_RadiusIn + (1.0f - u * u) * (m_RadiusOut - m_RadiusIn);
        const float speed = m_pDiskData != nullptr
                                ? ValueOf(m_pDiskData->GetInjectionSpeed(), time, m_InjectionSpeedRandom, random)
                                : 0.0f;
        const float phi = random.GetFloat(-kPi, kPi);
        // The ring lies in the local XZ plane, at right angles to the Y axis used for the flight
        // below.
        const Vector3 radial = Through(Through({std::cos(phi), 0.0f, std::sin(phi)}, m_LocalRotationMatrix), w);
        const Vector3 position = (point != nullptr ? *point : w.Row(3)) + radial * r;
        const Vector3 direction = Through(Through(Vector3::Y, m_LocalRotationMatrix), w);
        Injection(elapsed, item, position, direction, speed * speedScale, -1);
    }
}

void DiskEmitterUnit::OnInjection(const TimeParameter& time, float elapsed, int count, int item, float speedScale) {
    Emit(time, elapsed, count, item, speedScale, nullptr);
}

void DiskEmitterUnit::OnInjectionInterpolate(const TimeParameter& time, float elapsed, int count, int item,
                                             float speedScale, const Vector3& point) {
    Emit(time, elapsed, count, item, speedScale, &point);
}

}  // namespace MIRNCore
