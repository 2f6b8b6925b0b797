#pragma once
// Host record of one loaded effect package, registered under the name or
// path it was loaded from so a second request shares the first load. Holders
// whose last reference goes wait in a release list that the engine's update
// empties, so a holder is never destroyed under a load still running.
#include <atomic>
#include <cstdint>

#include "Core/Engine/Object.h"

struct MIRNEngine_NativeTexturePointerAccessor;

namespace MIRNEngine {

class DataHolder {
public:
    static constexpr uint32_t kNameLength = 256;
    enum State : uint32_t { kNone = 0, kLoading = 1, kReady = 2, kError = 3 };

    static bool Initialize();
    // Destroys every holder, still referenced or not.
    static void Uninitialize();
    // Destroys the released holders, in release order, up to the first still loading.
    static void Update();

    // A new holder (count 1, state none, name "empty"); null without memory.
    static DataHolder* Create(const char* sourceFile, int line, const char* function);
    // The holder registered under exactly this name with one reference
    // added, or null.
    static DataHolder* Find(const char* name);
    // Every constructed holder, released ones included.
    static uint32_t GetCount();

    // The loads go through the loader's queue. The synchronous ones wait
    // until the holder is ready; without a loader thread every load, the
    // asynchronous ones too, is complete when the call returns.
    void LoadSync(const char* path, void* user);
    void LoadAsync(const char* path, void* user);
    void LoadSyncFromMemory(const char* name, void* image, uint32_t size, bool copy,
                            MIRNEngine_NativeTexturePointerAccessor* accessor);
    void LoadAsyncFromMemory(const char* name, void* image, uint32_t size, bool copy,
                             MIRNEngine_NativeTexturePointerAccessor* accessor);

    int32_t AddReference();
    // At zero the name is unregistered and the holder queued for Update.
    int32_t Release();
    int32_t GetReferenceCount() const { return m_ReferenceCount.load(); }

    bool IsReady() const { return m_State.load() >= kReady; }
    bool IsLoaded() const { return IsReady(); }
    // Also a package the core refused: a handle that names nothing would
    // only fail later, at instance creation.
    bool IsLoadError() const { return m_State.load() == kError; }
    uint32_t GetState() const { return m_State.load(); }
    MIRNCore::Object GetObject() const { return m_Object; }
    const char* GetName() const { return m_Name; }

    // Through Create and Release only.
    DataHolder();
    ~DataHolder();

private:
    bool Begin(const char* name);
    // Registers the load and hands it to the loader; false when it was refused.
    bool Start(const char* name, void* image, uint32_t size, bool copy, void* user);
    void WaitReady() const;
    // The request's callback: the user pointer of a memory load is its accessor.
    void OnRequest(const char* name, void* image, uint32_t size, void* user);
    void OnFileLoad(const char* name, void* image, uint32_t size, void* user,
                    MIRNEngine_NativeTexturePointerAccessor* accessor);
    void Finish(uint32_t state, MIRNCore::Object object);
    static void Destroy(DataHolder* h);

    std::atomic<int32_t> m_ReferenceCount;
    std::atomic<uint32_t> m_State;
    MIRNCore::Object m_Object;
    char m_Name[kNameLength];
    bool m_Registered;
    DataHolder* m_pNext;         // the holder set
    DataHolder* m_pNextRelease;  // the release list
    bool m_Released;
};

}  // namespace MIRNEngine
