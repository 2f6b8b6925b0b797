#pragma once
// Host record of one loaded effect package, registered under the name or
// path it was loaded from so a second request shares the first load.
// Least form: registration, sharing and reference counting now, not yet the
// package load itself (every holder reports a load error).
#include <cstdint>

namespace MIRNEngine {

class DataHolder {
public:
    static constexpr uint32_t kNameLength = 256;

    static bool Initialize();
    // Releases every holder still registered.
    static void Uninitialize();
    static void Update() {}

    // The holder registered under exactly this name, with one reference
    // added; else a new one. Null when no memory is left or the name is
    // null or too long.
    static DataHolder* Create(const char* name, void* user);
    static DataHolder* Find(const char* name);
    static uint32_t GetCount();

    void AddReference() { ++m_ReferenceCount; }
    // At zero the holder is unregistered and freed.
    void Release();

    bool IsLoaded() const { return m_State >= 2; }
    bool IsLoadError() const { return m_State == 3; }
    const char* GetName() const { return m_Name; }
    int32_t GetReferenceCount() const { return m_ReferenceCount; }

private:
    char m_Name[kNameLength];
    void* m_pUser;
    int32_t m_ReferenceCount;
    uint32_t m_State;  // 0 queued, 1 loading, 2 ready, 3 error
    DataHolder* m_pNext;
};

}  // namespace MIRNEngine
