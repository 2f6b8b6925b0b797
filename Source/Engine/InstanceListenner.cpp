/*
 * Routes each core notification for one effect instance to a host function, from one of two
 * sources. Sound, collision and unit position calls look up a process-wide callback through its
 * getter at the moment of the call, while clip events and binder questions use the callback record
 * and user pointer given at creation. Both the record and the entry in it may be null. A missing
 * callback then yields a neutral answer: null, 0, false or the shared collision record.
 */
#include "Engine/InstanceListenner.h"

#include "Core/Engine/Math/Math.h"

namespace MIRNEngine {
namespace {
// One record for all instances, writable because RequestCollisionCheck hands out a non-const
// pointer to it.
MIRNCore::CollisionResult g_NoHostResult = {2, 0, {0, 0, 0}, {0, 0, 0}};
}

const MIRNCore::CollisionResult& InstanceListenner::NoHostResult() { return g_NoHostResult; }

InstanceListenner* InstanceListenner::Create(const MIRNEngine_InstanceCallbackParameters* callbacks, void* user,
                                             const char* label) {
    // The label names the allocation; a null label is replaced here, before it reaches operator
    // new.
    return new (label != nullptr ? label : "NoName", __FILE__, uint32_t(__LINE__)) InstanceListenner(callbacks, user);
}

void* InstanceListenner::OnPlaySound(int a, int b, void* sound, const char* name, int value,
                                     const MIRNCore::Vector3* position) {
    MIRNEngine_OnPlaySoundCallback play = GetOnPlaySoundCallbackProc();
    if (play == nullptr) return nullptr;
    // The host gets a pointer to three floats even when the core has no position, so a missing
    // position looks the same as the origin. The array is local and valid only during the call.
    float p[3] = {0, 0, 0};
    if (position != nullptr) p[0] = position->x, p[1] = position->y, p[2] = position->z;
    return play(a, b, sound, name, value, p);
}

void InstanceListenner::OnStopSound(int a, int b, void* sound, void* play) {
    if (MIRNEngine_OnStopSoundCallback stop = GetOnStopSoundCallbackProc()) stop(a, b, sound, play);
}

void InstanceListenner::OnClipEventCallback(int a, int b, const char** strings, const int* ints,
                                            const float* floats) {
    if (m_pCallbacks != nullptr && m_pCallbacks->pClipEvent != nullptr)
        m_pCallbacks->pClipEvent(a, b, m_pUser, strings, ints, floats);
}

int InstanceListenner::OnGetBinderParameter_GetSenderCount() {
    // Without a callback the count is 0, so there is no sender index to ask about.
    return m_pCallbacks != nullptr && m_pCallbacks->pBinderSenderCount != nullptr
               ? m_pCallbacks->pBinderSenderCount(m_pUser)
               : 0;
}

int InstanceListenner::OnGetBinderParameter_GetReceiverCount() {
    return m_pCallbacks != nullptr && m_pCallbacks->pBinderReceiverCount != nullptr
               ? m_pCallbacks->pBinderReceiverCount(m_pUser)
               : 0;
}

uint32_t InstanceListenner::OnGetBinderParameter_GetSenderUnique(int index) {
    return m_pCallbacks != nullptr && m_pCallbacks->pBinderSenderUnique != nullptr
               ? m_pCallbacks->pBinderSenderUnique(m_pUser, index)
               : 0;
}

uint32_t InstanceListenner::OnGetBinderParameter_GetReceiverUnique(int index) {
    return m_pCallbacks != nullptr && m_pCallbacks->pBinderReceiverUnique != nullptr
               ? m_pCallbacks->pBinderReceiverUnique(m_pUser, index)
               : 0;
}

bool InstanceListenner::OnGetBinderParameter_GetMatrix(void* object, int attachType, const char* attachName,
                                                       MIRNCore::Matrix4x4& out) {
    // A missing callback gives false and leaves the output matrix untouched. The host writes the
    // matrix through a pointer to its first float.
    return m_pCallbacks != nullptr && m_pCallbacks->pBinderMatrix != nullptr &&
           m_pCallbacks->pBinderMatrix(m_pUser, object, attachType, attachName, &out.m[0][0]);
}

void InstanceListenner::RequestCollisionCheck(const MIRNCore::CollisionRequest& request,
                                              MIRNCore::CollisionResult** result, void** handle) {
    if (MIRNEngine_RequestCollisionCheckCallback check = GetRequestCollisionCheckProc()) {
        check(&request, result, handle);
        return;
    }
    // Refilled for each request, because an earlier receiver could have written through the
    // pointer it was given.
    g_NoHostResult = MIRNCore::CollisionResult{2, 0, {0, 0, 0}, {0, 0, 0}};
    *result = &g_NoHostResult;
    *handle = nullptr;
}

void InstanceListenner::ReleaseCollisionHandle(void* handle) {
    if (MIRNEngine_ReleaseCollisionCheckCallback release = GetReleaseCollisionCheckProc()) release(handle);
}

void InstanceListenner::UnitPositionNotification(int a, int b, uint64_t id, const MIRNCore::Vector3& p,
                                                 const MIRNCore::Vector3& q) {
    MIRNEngine_UnitPositionNotificationProc notify = GetUnitPositionNotificationProc();
    if (notify == nullptr) return;
    const float pp[3] = {p.x, p.y, p.z}, qq[3] = {q.x, q.y, q.z};
    notify(a, b, id, pp, qq);
}

}  // namespace MIRNEngine
