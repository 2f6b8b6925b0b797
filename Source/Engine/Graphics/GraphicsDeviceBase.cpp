/*
 * Implements the deferred destruction of device objects, the device's own teardown and a debug
 * meter. An object whose count reaches zero is pushed onto its device's queue under a mutex, and
 * DrainResourceReleaseQueue or the device's last release pops and destroys it.
 */
#include "Engine/Graphics/GraphicsDeviceBase.h"

#include <sched.h>

#include "Engine/Allocator.h"

namespace MIRNEngine {

int32_t DeviceObject::ReleaseImpl() {
    const int32_t n = m_ReferenceCount.Decrement();
    if (n == 0 && !m_pDevice->PushResourceReleaseQueue(this)) Destroy(this);
    return n;
}

void DeviceObject::Destroy(DeviceObject* object) {
    if (object == nullptr) return;
    // The object's memory starts at its most derived object, not at this base.
    void* memory = dynamic_cast<void*>(object);
    // The memory address had to be found before this call, since dynamic_cast needs an object that
    // is still alive.
    object->~DeviceObject();
    Allocator::Deallocate(memory);
}

GraphicsDeviceBase::GraphicsDeviceBase()
    : m_ReferenceCount(1),
      m_RenderStateDepth(0),
      m_IsCreatedInternalResources(false),
      m_AllocatedTextureMemory(0),
      m_AllocatedVertexMemory(0),
      m_AllocatedIndexMemory(0),
      m_AllocatedMemory(0),
      m_ReleaseQueue("STL"),
      m_DebugDrawViewWidth(0),
      m_DebugDrawViewHeight(0) {}

GraphicsDeviceBase::~GraphicsDeviceBase() {
    DrainResourceReleaseQueue();
    m_ReleaseQueue.Free();
}

int32_t GraphicsDeviceBase::ReleaseImpl() {
    const int32_t n = m_ReferenceCount.Decrement();
    if (n != 0) return n;
    // Emptied here, while the derived device is still whole; by the time the base destructor
    // drains the queue, the derived part is gone.
    DeviceObject* object = nullptr;
    while (PopResourceReleaseQueue(object)) {
        DeviceObject::Destroy(object);
        sched_yield();
    }
    void* memory = dynamic_cast<void*>(this);
    this->~GraphicsDeviceBase();
    Allocator::Deallocate(memory);
    return 0;
}

bool GraphicsDeviceBase::PushResourceReleaseQueue(DeviceObject* object) {
    ScopedLock lock(m_ReleaseQueueMutex);
    if (m_ReleaseQueue.Size() == m_ReleaseQueue.Capacity()) {
        // Capacity runs 0, 1, 2, 4, 8 and so on.
        const uint32_t next = m_ReleaseQueue.Capacity() == 0 ? 1u : m_ReleaseQueue.Capacity() * 2;
        if (!m_ReleaseQueue.Reserve(next)) return false;
    }
    return m_ReleaseQueue.PushBack(object);
}

bool GraphicsDeviceBase::PopResourceReleaseQueue(DeviceObject*& object) {
    // The lock ends with this call, so an object is destroyed outside it and may release further
    // objects onto the queue.
    ScopedLock lock(m_ReleaseQueueMutex);
    if (m_ReleaseQueue.Empty()) return false;
    object = m_ReleaseQueue.Back();
    m_ReleaseQueue.PopBack();
    return true;
}

void GraphicsDeviceBase::DrainResourceReleaseQueue() {
    DeviceObject* object = nullptr;
    while (PopResourceReleaseQueue(object)) DeviceObject::Destroy(object);
}

void GraphicsDeviceBase::DrawMeter(float ratio, int x, int y, int width, const char* label, bool active) {
    DrawQuad(x, y + 13, x + width, y + 28, 0xFF000000u, 0xFF000000u);
    DrawQuad(x + 1, y + 14, x + width - 1, y + 27, 0xFF404040u, 0xFF404040u);
    if (ratio > 0.0f) {
        // With x 10, width 102 and ratio 0.5 the bar ends at 10 + 50 + 1 = 61.
        int end = static_cast<int>(x + (width - 2) * ratio + 1);
        const int limit = width * 110 / 100;
        if (end > limit) end = limit;
        uint32_t color = 0xFF808080u;
        // Limits are tested in rising order: 0.5 falls into the second band, 1.0 into the last.
        if (active) color = ratio < 0.5f ? 0xFF00FF00u : ratio < 0.8f ? 0xFFFFFF00u : ratio < 1.0f ? 0xFFFF8000u : 0xFFFF0000u;
        DrawQuad(x + 1, y + 14, end, y + 27, color, color);
    }
    DrawAscii(x + 5, y, 0xFFFFFFFFu, label);
}

}  // namespace MIRNEngine
