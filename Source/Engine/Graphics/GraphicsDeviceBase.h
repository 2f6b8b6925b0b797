#pragma once
// What every graphics device shares: reference counting, the deferred release
// queue of device objects, memory accounting and the shader cache. A device
// object whose last reference goes is queued, never destroyed inside Release,
// because objects may be released from worker threads while GL lives on the
// host's thread.
#include <cstdint>

#include "Core/Engine/Graphics/GraphicsDevice.h"
#include "Engine/Common/Atomic.h"
#include "Engine/Common/Mutex.h"
#include "Engine/Common/PodArray.h"
#include "Engine/Graphics/ShaderContainer.h"

namespace MIRNEngine {

class GraphicsDeviceBase;

class DeviceObject {
public:
    explicit DeviceObject(GraphicsDeviceBase* device) : m_pDevice(device), m_ReferenceCount(1) {}
    virtual ~DeviceObject() = default;
    DeviceObject(const DeviceObject&) = delete;
    DeviceObject& operator=(const DeviceObject&) = delete;

    virtual void OnLostDevice(void*) {}
    virtual void OnResetDevice(void*) {}

    int32_t AddReferenceImpl() { return m_ReferenceCount.Increment(); }
    // At 0 the object goes onto its device's release queue.
    int32_t ReleaseImpl();
    GraphicsDeviceBase* GetDevice() const { return m_pDevice; }
    // Frees the object's memory through the engine's allocator.
    static void Destroy(DeviceObject* object);

protected:
    GraphicsDeviceBase* m_pDevice;
    Atomic m_ReferenceCount;
};

class GraphicsDeviceBase : public MIRNCore::IGraphicsDevice {
public:
    GraphicsDeviceBase();
    ~GraphicsDeviceBase() override;

    int32_t Release() override { return ReleaseImpl(); }
    int32_t AddReference() override { return m_ReferenceCount.Increment(); }
    // At 0 every queued object is destroyed, then the device itself.
    int32_t ReleaseImpl();

    void SetupAllRendering() override {}
    void BeginDrawByLayer(MIRNCore::eDrawLayerType) override {}
    void EndDrawByLayer(MIRNCore::eDrawLayerType) override {}
    uint32_t GetAllocatedTextureMemory() const override { return m_AllocatedTextureMemory; }
    uint32_t GetAllocatedVertexMemory() const override { return m_AllocatedVertexMemory; }
    uint32_t GetAllocatedIndexMemory() const override { return m_AllocatedIndexMemory; }
    uint32_t GetAllocatedMemory() const override { return m_AllocatedMemory; }
    uint32_t GetAllocatedVideoMemory() const override {
        return GetAllocatedTextureMemory() + GetAllocatedVertexMemory() + GetAllocatedIndexMemory() +
               GetAllocatedMemory();
    }

    virtual MIRNCore::ITexture* GetDepthTextureInterface(void* handle) = 0;
    virtual void UpdateGPUProfile() {}
    virtual uint32_t GetGPUTime(MIRNCore::eDrawLayerType) { return 0; }
    virtual void DrawQuad(int x0, int y0, int x1, int y1, uint32_t c0, uint32_t c1, uint32_t c2, uint32_t c3) = 0;
    virtual void DrawAscii(int x, int y, uint32_t color, const char* text) = 0;
    virtual void FlushDrawBuffer() = 0;
    virtual void ConvertTextureData(unsigned char*, uint32_t) {}
    virtual void OnBackupState() = 0;
    virtual void OnRestoreState() = 0;
    // The host's save and restore, nested on the render-state depth the
    // renderer's reset and restore use: only the outermost pair acts, and a
    // restore without a save does nothing.
    void BackupStateNested() {
        if (m_RenderStateDepth++ == 0) OnBackupState();
    }
    void RestoreStateNested() {
        if (m_RenderStateDepth <= 0) return;
        if (m_RenderStateDepth-- == 1) OnRestoreState();
    }

    // Debug drawing; the OpenGL device draws none of it.
    void SetDebugDrawViewSize(uint32_t width, uint32_t height) {
        m_DebugDrawViewWidth = width;
        m_DebugDrawViewHeight = height;
    }
    void DrawQuad(int x0, int y0, int x1, int y1, uint32_t colorTop, uint32_t colorBottom) {
        DrawQuad(x0, y0, x1, y1, colorTop, colorTop, colorBottom, colorBottom);
    }
    void DrawMeter(float ratio, int x, int y, int width, const char* label, bool active);

    // Thread-safe; the queue grows by doubling. False when no memory is left
    // (the object is then destroyed at once rather than lost).
    bool PushResourceReleaseQueue(DeviceObject* object);
    // The last queued object (last in, first out); false when empty.
    bool PopResourceReleaseQueue(DeviceObject*& object);
    // Destroys every queued object; the host calls it once per view set-up.
    void DrainResourceReleaseQueue();

    void AddTextureMemory(int64_t bytes) { m_AllocatedTextureMemory = uint32_t(m_AllocatedTextureMemory + bytes); }
    void AddVertexMemory(int64_t bytes) { m_AllocatedVertexMemory = uint32_t(m_AllocatedVertexMemory + bytes); }
    void AddIndexMemory(int64_t bytes) { m_AllocatedIndexMemory = uint32_t(m_AllocatedIndexMemory + bytes); }
    ShaderContainer& GetShaderContainer() { return m_ShaderContainer; }
    int32_t GetReferenceCount() const { return m_ReferenceCount.Load(); }

protected:
    Atomic m_ReferenceCount;
    int32_t m_RenderStateDepth;
    bool m_IsCreatedInternalResources;
    uint32_t m_AllocatedTextureMemory;
    uint32_t m_AllocatedVertexMemory;
    uint32_t m_AllocatedIndexMemory;
    uint32_t m_AllocatedMemory;
    ShaderContainer m_ShaderContainer;
    PodArray<DeviceObject*> m_ReleaseQueue;
    Mutex m_ReleaseQueueMutex;
    uint32_t m_DebugDrawViewWidth;
    uint32_t m_DebugDrawViewHeight;
};

}  // namespace MIRNEngine
