#pragma once
// Handles of the core's two tables and the listeners through which the core
// asks the host for what a package names.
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

class IInstanceListenner {
public:
    virtual ~IInstanceListenner() = default;
    virtual int32_t Release() = 0;
    virtual int32_t AddReference() = 0;
    virtual void OnCreate(Instance instance) = 0;
    virtual void OnDelete(Instance instance) = 0;
};

}  // namespace MIRNCore
