#pragma once
// Handles of the core's two tables and the listeners through which the core
// asks the host for what a package names.
#include <cstddef>
#include <cstdint>

namespace MIRNCore {

class ITexture;

// {slot, serial}; serial 0 never names a live entry, so {0, 0} is null.
struct Object {
    uint32_t m_SlotIndex;
    uint32_t m_Serial;
};
struct Instance {
    uint32_t m_SlotIndex;
    uint32_t m_Serial;
};
inline bool operator==(const Object& a, const Object& b) {
    return a.m_SlotIndex == b.m_SlotIndex && a.m_Serial == b.m_Serial;
}
inline bool operator==(const Instance& a, const Instance& b) {
    return a.m_SlotIndex == b.m_SlotIndex && a.m_Serial == b.m_Serial;
}

class IObjectListenner {
public:
    virtual ~IObjectListenner() = default;
    virtual int32_t Release() = 0;
    virtual int32_t AddReference() = 0;
    virtual void OnCreate(Object object) = 0;
    virtual void OnDelete(Object object) = 0;
    // index: the package's running texture index, or -1 without "TexR" chunks.
    virtual ITexture* LoadTexture(int index, const char* name, int levels) = 0;
    virtual void* OnLoadSound(const char* name, int option) = 0;
    virtual void OnUnloadSound(const void* sound) = 0;
    // {0, 0} when the effect cannot be supplied.
    virtual Object GetReferenceVfx(const char* name) = 0;
};

struct Vector3;
struct Matrix4x4;

// A segment query the host answers; shared with the host, so fixed-width.
struct CollisionRequest {
    int32_t m_HostIdentifiers[2];
    float m_Start[3];
    float m_End[3];
};
static_assert(sizeof(CollisionRequest) == 32, "the host reads 32 bytes");
static_assert(offsetof(CollisionRequest, m_Start) == 8 && offsetof(CollisionRequest, m_End) == 20, "host layout");
struct CollisionResult {
    int16_t m_Status;  // 2: answered
    int16_t m_Hit;
    float m_Point[3];
    float m_Normal[3];
};
static_assert(sizeof(CollisionResult) == 28, "the host writes 28 bytes");
static_assert(offsetof(CollisionResult, m_Point) == 4 && offsetof(CollisionResult, m_Normal) == 16, "host layout");
typedef CollisionRequest COLLISION_REQUEST;
typedef CollisionResult COLLISION_RESULT;

// What the core asks of the host about one instance. The bodies are what a
// listener without host callbacks answers.
class IInstanceListenner {
public:
    virtual ~IInstanceListenner() = default;
    virtual int32_t Release() = 0;
    virtual int32_t AddReference() = 0;
    virtual void OnCreate(Instance instance) = 0;
    virtual void OnDelete(Instance instance) = 0;
    virtual void* OnPlaySound(int, int, void*, const char*, int, const Vector3*) { return nullptr; }
    virtual void OnStopSound(int, int, void*, void*) {}
    virtual void OnClipEventCallback(int, int, const char**, const int*, const float*) {}
    virtual int OnGetBinderParameter_GetSenderCount() { return 0; }
    virtual int OnGetBinderParameter_GetReceiverCount() { return 0; }
    virtual uint32_t OnGetBinderParameter_GetSenderUnique(int) { return 0; }
    virtual uint32_t OnGetBinderParameter_GetReceiverUnique(int) { return 0; }
    virtual bool OnGetBinderParameter_GetMatrix(void*, int, const char*, Matrix4x4&) { return false; }
    // A unit timeline started for event `event`, with its label.
    virtual void OnEventCallback(int event, const char* label) {
        (void)event;
        (void)label;
    }
    virtual void RequestCollisionCheck(const CollisionRequest&, CollisionResult** result, void** handle) {
        *result = nullptr;
        *handle = nullptr;
    }
    virtual void ReleaseCollisionHandle(void*) {}
    // id: the unit's address, all 64 bits.
    virtual void UnitPositionNotification(int, int, uint64_t, const Vector3&, const Vector3&) {}
};

}  // namespace MIRNCore
