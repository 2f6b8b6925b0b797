// Effect packages (.vfxb) as downloaded: the texture resource table and the
// core's loader over a recording device, then the object's release. A load
// must leave nothing behind once the object is deleted.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Core/Engine/Engine.h"
#include "RecordingDevice.h"

namespace {

void* Allocate(uint32_t size, MIRNCore::eMemoryAllocationType, const char*, uint32_t, const char*) {
    return std::malloc(size);
}
void Free(void* p) { std::free(p); }

class Jobs : public MIRNCore::IJobProcessor {
public:
    void PushJob(MIRNCore::IJobQueue* job) override { job->Execute(); }
    void ExecuteSingleThread() override {}
    void ExecuteMultiThread() override {}
};

// Hands out one shared texture and supplies no referenced effect.
class Listener : public MIRNCore::IObjectListenner {
public:
    int32_t Release() override { return --references; }
    int32_t AddReference() override { return ++references; }
    void OnCreate(MIRNCore::Object) override {}
    void OnDelete(MIRNCore::Object) override {}
    MIRNCore::ITexture* LoadTexture(int, const char* name, int) override {
        if (std::strlen(name) > 255) __builtin_trap();  // names reach the host terminated and bounded
        texture.AddReference();
        return &texture;
    }
    void* OnLoadSound(const char*, int) override { return nullptr; }
    void OnUnloadSound(const void*) override {}
    MIRNCore::Object GetReferenceVfx(const char*) override { return {0, 0}; }
    int32_t references = 1;
    effects_test::RecordedTexture texture;
};

bool Start() {
    static effects_test::RecordingDevice device;
    static MIRNCore::ILightListenner light;
    static Jobs jobs;
    static std::vector<uint8_t> unit(262144), cache(4096), commands(16384);
    MIRNCore::EngineInitializeParameter p{};
    p.UnitInstanceMemory = unit.data();
    p.UnitInstanceMemorySize = uint32_t(unit.size());
    p.CacheBufferMemory = cache.data();
    p.CacheBufferMemorySize = uint32_t(cache.size());
    p.RenderCommandBufferMemory = commands.data();
    p.RenderCommandBufferMemorySize = uint32_t(commands.size());
    p.pDevice = &device;
    p.pLightListenner = &light;
    p.pJobProcessor = &jobs;
    p.ObjectMaxCount = 4;
    p.InstanceMaxCount = 4;
    p.pAllocator_Alloc = &Allocate;
    p.pAllocator_Free = &Free;
    return MIRNCore::Initialize(p);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = Start();
    if (!started) __builtin_trap();
    if (size > 1 << 20) return 0;
    std::vector<uint8_t> image(data, data + size);  // exact size: ASan sees reads past it

    const uint32_t n = MIRNCore::GetTextureResourceTable(image.data(), uint32_t(size), nullptr);
    std::vector<const char*> names(n);
    if (MIRNCore::GetTextureResourceTable(image.data(), uint32_t(size), names.data()) != n) __builtin_trap();
    for (const char* name : names)
        if (name < reinterpret_cast<const char*>(image.data()) ||
            name + std::strlen(name) >= reinterpret_cast<const char*>(image.data()) + size)
            __builtin_trap();

    Listener listener;
    const MIRNCore::Object o = MIRNCore::CreateDataObject(image.data(), uint32_t(size), &listener);
    if (o.m_Serial != 0) {
        if (MIRNCore::GetUsingSystemMemory(o) <= 0) __builtin_trap();
        MIRNCore::DeleteDataObject(o);
    }
    if (MIRNCore::Engine::m_pWorkData->objectCount != 0 || listener.references != 1 ||
        listener.texture.References != 1)
        __builtin_trap();
    return 0;
}
