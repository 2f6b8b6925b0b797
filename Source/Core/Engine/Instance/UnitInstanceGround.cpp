// The unit's links to the host: ground and collision queries, position
// notification, distance and angle fades and its child effect.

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

// ---- ground, collision and host links

namespace {

// Status 2 marks a finished check; any other status in a record means the answer is still pending.
bool Answered(const CollisionResult* r) { return r == nullptr || r->m_Status == 2; }
// A listener that gives no result record answers at once without a hit.
bool Hit(const CollisionResult* r) { return r != nullptr && r->m_Hit != 0; }
// PointOf and NormalOf turn the record's float arrays into vectors, and Store goes the other way
// for the request's end points.
Vector3 PointOf(const CollisionResult& r) { return {r.m_Point[0], r.m_Point[1], r.m_Point[2]}; }
Vector3 NormalOf(const CollisionResult& r) { return {r.m_Normal[0], r.m_Normal[1], r.m_Normal[2]}; }
void Store(float out[3], const Vector3& v) { out[0] = v.x, out[1] = v.y, out[2] = v.z; }

}  // namespace

// The caller fills in the segment first. Both outputs are cleared so that nothing from an earlier
// query can be read as this one's answer. A true return means the answer is in and the caller must
// read and release it now. On false the handle stays in q, and the next call of the same step
// finds it there and looks at the result again.
bool UnitInstance::SendQuery(UnitCollisionWork::Query& q) {
    q.Request.m_HostIdentifiers[0] = m_pPackage->m_HostIdentifiers[0];
    q.Request.m_HostIdentifiers[1] = m_pPackage->m_HostIdentifiers[1];
    q.Result = nullptr;
    q.Handle = nullptr;
    m_pPackage->m_pListenner->RequestCollisionCheck(q.Request, &q.Result, &q.Handle);
    return Answered(q.Result);
}

// Clearing the handle is what lets the next step send a new query. Result is left as it was, so
// the callers finish reading it before they release.
void UnitInstance::ReleaseQuery(UnitCollisionWork::Query& q) {
    if (q.Handle != nullptr) m_pPackage->m_pListenner->ReleaseCollisionHandle(q.Handle);
    q.Handle = nullptr;
}

// Row 3 of the world matrix is the translation, so only the height changes here. The height is
// also kept in the work block for frames that have no fresh answer.
void UnitInstance::TakeGround(const CollisionResult& r) {
    m_pCollisionWork->groundHeight = r.m_Point[1];
    m_pCurrentWorldMatrix->m[3][1] = r.m_Point[1];
    m_IsShow = 1;
}

// A query in flight is dealt with before anything else, so no second one is sent while the first
// is pending. A hit swaps the step for FitGround_OnCreate_Apply, which ends the querying and holds
// the height found.
void UnitInstance::FitGround_OnCreate() {
    UnitCollisionWork::Query& q = m_pCollisionWork->Ground;
    if (q.Handle != nullptr) {
        if (!Answered(q.Result)) return;
        if (Hit(q.Result)) {
            TakeGround(*q.Result);
            m_FitGroundProc = &U::FitGround_OnCreate_Apply;
        } else {
            m_FitGroundProc = &U::FitGround_None;
        }
        ReleaseQuery(q);
        return;
    }
    if (!IsAlive()) return;
    const Vector3 t = GetWorldMatrix().Row(3);
    // The segment starts slightly above the unit, so ground at exactly its height can still be
    // crossed. A unit at y = 2 tests from 2.1 down to -9998.
    Store(q.Request.m_Start, {t.x, t.y + 0.1f, t.z});
    Store(q.Request.m_End, {t.x, t.y - 10000.0f, t.z});
    if (!SendQuery(q)) return;
    if (Hit(q.Result)) {
        TakeGround(*q.Result);
        m_FitGroundProc = &U::FitGround_OnCreate_Apply;
    }
    ReleaseQuery(q);
}

void UnitInstance::FitGround_OnCreate_Apply() { m_pCurrentWorldMatrix->m[3][1] = m_pCollisionWork->groundHeight; }

void UnitInstance::FitGround_Always() {
    UnitCollisionWork::Query& q = m_pCollisionWork->Ground;
    // t is a copy taken before TakeGround can write a new height into the matrix, so the query
    // sent below starts from the height the unit had on entry.
    const Vector3 t = GetWorldMatrix().Row(3);
    if (q.Handle != nullptr) {
        if (Answered(q.Result)) {
            m_IsShow = Hit(q.Result) ? 1 : 0;
            if (Hit(q.Result)) TakeGround(*q.Result);
        } else {
            // With no answer yet, the last known height stands in for this frame.
            m_pCurrentWorldMatrix->m[3][1] = m_pCollisionWork->groundHeight;
        }
        ReleaseQuery(q);  // a pending answer is given up
    }
    if (!IsAlive()) return;
    Store(q.Request.m_Start, {t.x, t.y + 0.1f, t.z});
    Store(q.Request.m_End, {t.x, t.y - 1000.0f, t.z});
    // If the new query is left pending, the height and visibility set by the first half stay in
    // force for this frame.
    if (!SendQuery(q)) return;
    m_IsShow = Hit(q.Result) ? 1 : 0;
    if (Hit(q.Result)) TakeGround(*q.Result);
    ReleaseQuery(q);
}

// Which reaction runs is decided by the stored procedure pointer, not by the function that made
// the call, because both reactions share one body.
void UnitInstance::ReactToCollision(const CollisionResult& r) {
    UnitInstanceWork& w = *m_pWork;
    const Vector3 hit = PointOf(r);
    if (m_CollisionReactionProc == &U::CollisionReaction_Delete) {
        // With m_ApCd at 0 the unit's own motion state is cleared and its position moved to the
        // hit; otherwise only the world matrix is placed there.
        if (m_GenerateParams.m_ApCd == 0) {
            w.Velocity = w.MotionOffset = Vector3::ZERO;
            w.GlobalGravityAccumulator[0] = w.GlobalGravityAccumulator[1] = Vector3::ZERO;
            m_Position = hit;
        }
        m_pCurrentWorldMatrix->SetRow(3, hit);
        RequireCollideEvent();
        // The collide event is requested before the unit is disabled, and a unit that is already
        // not alive is not disabled again.
        if (IsAlive()) SwitchToDisable();
        return;
    }
    if (m_GenerateParams.m_ApCd == 0) {
        const Vector3 d = GetWorldMatrix().Row(3) - GetWorldMatrixPrev().Row(3);
        const Vector3 n = NormalOf(r);
        // Mirrors the frame's movement about the surface: d = (1, -1, 0) on n = (0, 1, 0) has a
        // dot product of -1 and gives (1, 1, 0). The length is kept only if the normal has unit
        // length.
        const Vector3 reflected = d - n * (2.0f * Vector3::Dot(d, n));
        // A frame of no time has no speed to reflect: the velocity stays.
        const float step = m_Time.deltaFrame;
        if (step > 0.0f) {
            // Movement per frame becomes speed, scaled by the reaction rate: (1, 1, 0) with step
            // 0.5 and rate 0.8 is multiplied by 1.6. The division by the package's global scale
            // then takes that scale out of the velocity, so a scale of 2 leaves (0.8, 0.8, 0).
            const Vector3 v = reflected * (1.0f / step * m_pUnitData->GetCollisionReactionRate());
            const Vector3& s = m_pPackage->m_GlobalScale;
            w.Velocity = {v.x / s.x, v.y / s.y, v.z / s.z};
        }
        w.MotionOffset = Vector3::ZERO;
        w.GlobalGravityAccumulator[0] = w.GlobalGravityAccumulator[1] = Vector3::ZERO;
        m_Position = hit;
        m_pCurrentWorldMatrix->SetRow(3, hit);
    }
    RequireCollideEvent();
}

// Both reactions test the segment from the last frame's position (or the
// last hit) to this frame's, on their own query apart from the ground's.
void UnitInstance::CollisionReaction_Delete() {
    UnitCollisionWork::Query& q = m_pCollisionWork->Reaction;
    if (q.Handle != nullptr) {
        if (Answered(q.Result)) {
            if (Hit(q.Result)) {
                // The record is copied so that the hit point stored afterwards does not depend on
                // what the reaction does.
                const CollisionResult r = *q.Result;
                ReactToCollision(r);
                Store(q.Request.m_Start, PointOf(r));
            } else {
                Store(q.Request.m_Start, GetWorldMatrixPrev().Row(3));
            }
        }
        // A pending query is given up here with its start point untouched, so the next segment
        // runs from that older start to the current position and leaves no gap in the path.
        ReleaseQuery(q);
    } else {
        Store(q.Request.m_Start, GetWorldMatrixPrev().Row(3));
    }
    // Tested after the old answer is handled, since the reaction to it may have called
    // SwitchToDisable.
    if (!IsAlive()) return;
    Store(q.Request.m_End, GetWorldMatrix().Row(3));
    if (!SendQuery(q)) return;
    if (Hit(q.Result)) ReactToCollision(*q.Result);
    ReleaseQuery(q);
    Store(q.Request.m_Start, GetWorldMatrix().Row(3));
}

void UnitInstance::CollisionReaction_Reflection() { CollisionReaction_Delete(); }

void UnitInstance::OnApplyDistanceFade_On() {
    // The fade multiplies the alpha already in the work colour, so it adds to other fades. The
    // flag is stored as well, because OnDraw skips the whole unit when it is set.
    bool out = false;
    m_pWork->Color.w *=
        ComputeDistanceFade(*m_pUnitData->GetDistanceFadeParameter(), GetWorldMatrix().Row(3), CameraPosition(), out);
    m_IsDistanceFadeOut = out ? 1 : 0;
}

void UnitInstance::OnApplyAngleFade_XYBoth() {
    m_pWork->Color.w *= AngleFade_Both(*m_pUnitData->GetAngleFadeParameter(), GetWorldMatrix(), CameraPosition());
}

void UnitInstance::OnApplyAngleFade_XYSeparate() {
    const AngleFadeParameter& p = *m_pUnitData->GetAngleFadeParameter();
    // The two axis fades multiply: 0.5 on each leaves a quarter of the alpha.
    m_pWork->Color.w *= AngleFade_XOnly(p, GetWorldMatrix(), CameraPosition());
    m_pWork->Color.w *= AngleFade_YOnly(p, GetWorldMatrix(), CameraPosition());
}

void UnitInstance::OnApplyAngleFade_XOnly() {
    m_pWork->Color.w *= AngleFade_XOnly(*m_pUnitData->GetAngleFadeParameter(), GetWorldMatrix(), CameraPosition());
}

void UnitInstance::OnApplyAngleFade_YOnly() {
    m_pWork->Color.w *= AngleFade_YOnly(*m_pUnitData->GetAngleFadeParameter(), GetWorldMatrix(), CameraPosition());
}

void UnitInstance::PositionNotification_On() {
    // The unit's address serves as its id, widened to 64 bits through a signed type. It is unique
    // only among living units, as a later unit may be given the same address.
    const uint64_t id = uint64_t(int64_t(reinterpret_cast<intptr_t>(this)));
    m_pPackage->m_pListenner->UnitPositionNotification(m_pPackage->m_HostIdentifiers[0],
                                                       m_pPackage->m_HostIdentifiers[1], id, GetWorldMatrix().Row(3),
                                                       GetWorldMatrixPrev().Row(3));
}

// Switching the control step to Off keeps the hold from being given back twice, and the test keeps
// the count from going below zero.
void UnitInstance::DropChildVfx() {
    m_pChildVfxWork->Handle = Instance{0, 0};
    m_pChildVfxWork->Child = nullptr;
    m_ChildVfxControlProc = &U::ChildVfxControl_Off;
    if (m_HoldCount > 0) --m_HoldCount;
}

// The child is bound on the first call that finds its package instance. From then on the cached
// pointer is used without another handle lookup, until DropChildVfx clears it.
void UnitInstance::ChildVfxControl_On() {
    UnitChildVfxWork& c = *m_pChildVfxWork;
    if (c.Child == nullptr) {
        if (c.Handle.m_Serial == 0) return;
        // A stale or deleted handle never binds: without giving its hold
        // back the unit would wait for it for ever.
        InstanceHolder* h = Engine::GetInstanceHolder(c.Handle);
        if (h == nullptr || h->m_State == eInstanceState_DeleteRequested) {
            DropChildVfx();
            return;
        }
        if (h->m_pPackageInstance == nullptr) return;  // the child has no tree yet
        c.Child = h->m_pPackageInstance;
        c.Child->m_pReferencingInstance = this;
    }
    // These values are pushed on each call rather than once at binding, so the child follows later
    // changes of the unit's matrix and colour and of the package's layer.
    PackageInstance& child = *c.Child;
    child.m_DrawLayer = m_pPackage->m_DrawLayer;
    child.SetWorldMatrix(GetWorldMatrix());
    child.SetModulateColor(GetColor());
    child.m_StepIsZero = m_pPackage->m_StepIsZero;
}

}  // namespace MIRNCore
