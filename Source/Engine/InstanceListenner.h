#pragma once
// The core's listener for one instance: it hands sound, clip events, binder
// questions, collision queries and unit positions to the host's callbacks,
// and answers as a host without them would when a callback is not set.
#include <cstdint>

#include "Core/Engine/Object.h"
#include "Engine/Common/ReferenceCountObject.h"
#include "Engine/MIRNEngine.h"

namespace MIRNEngine {

class InstanceListenner : public MIRNCore::IInstanceListenner, public ReferenceCountObject {
public:
    // callbacks: the holder's record, which outlives the listener's use by
    // the core (the core instance goes before its holder).
    static InstanceListenner* Create(const MIRNEngine_InstanceCallbackParameters* callbacks, void* user,
                                     const char* label);
    InstanceListenner(const MIRNEngine_InstanceCallbackParameters* callbacks, void* user)
        : m_pCallbacks(callbacks), m_pUser(user) {}

    int32_t Release() override { return ReferenceCountObject::Release(); }
    int32_t AddReference() override { return ReferenceCountObject::AddReference(); }
    void OnCreate(MIRNCore::Instance) override {}
    void OnDelete(MIRNCore::Instance) override {}
    void* OnPlaySound(int a, int b, void* sound, const char* name, int value,
                      const MIRNCore::Vector3* position) override;
    void OnStopSound(int a, int b, void* sound, void* play) override;
    void OnClipEventCallback(int a, int b, const char** strings, const int* ints, const float* floats) override;
    int OnGetBinderParameter_GetSenderCount() override;
    int OnGetBinderParameter_GetReceiverCount() override;
    uint32_t OnGetBinderParameter_GetSenderUnique(int index) override;
    uint32_t OnGetBinderParameter_GetReceiverUnique(int index) override;
    bool OnGetBinderParameter_GetMatrix(void* object, int attachType, const char* attachName,
                                        MIRNCore::Matrix4x4& out) override;
    void OnEventCallback(int, const char*) override {}
    // Without a host callback: answered at once, no hit, no handle.
    void RequestCollisionCheck(const MIRNCore::CollisionRequest& request, MIRNCore::CollisionResult** result,
                               void** handle) override;
    void ReleaseCollisionHandle(void* handle) override;
    void UnitPositionNotification(int a, int b, uint64_t id, const MIRNCore::Vector3& p,
                                  const MIRNCore::Vector3& q) override;

    // The shared record of requests answered without a host callback.
    static const MIRNCore::CollisionResult& NoHostResult();

private:
    const MIRNEngine_InstanceCallbackParameters* m_pCallbacks;
    void* m_pUser;
};

}  // namespace MIRNEngine
