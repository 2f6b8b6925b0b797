#pragma once
// Carves the one memory block of a loaded data object. The size pass counts
// what the load pass will take; both run under m_Mutex because this state is
// a single static.
#include <pthread.h>

#include <cstdint>
#include <new>

namespace MIRNCore {
namespace Runtime {

class DataAllocator {
public:
    // Sets the block, resets the offset and fills the block with zero bytes.
    static void Initialize(void* block, uint32_t size);
    // Rounded up to a multiple of 8; 0 bytes gives null. In the load pass a
    // request past the block gives null and marks the pass as overrun (the
    // size pass did not count it: a malformed package).
    static void* Alloc(uint32_t size);
    static void Free(void*) {}
    static void EnableCalculateNeedMemorySize();
    static void DisableCalculateNeedMemorySize();
    static uint32_t GetMemoryDataUseOffset() { return m_MemoryDataUseOffset; }
    static bool IsCalculating() { return m_IsEnableCalculateNeedMemorySize != 0; }
    // True once a request did not fit (load pass) or the count passed 4 GiB.
    static bool IsOverrun() { return m_Overrun; }
    static void Lock() { pthread_mutex_lock(&m_Mutex); }
    static void Unlock() { pthread_mutex_unlock(&m_Mutex); }

    static unsigned char* m_pMemoryData;
    static uint32_t m_MemoryDataSize;
    static uint32_t m_MemoryDataUseOffset;
    static uint32_t m_IsEnableCalculateNeedMemorySize;
    static bool m_Overrun;
    static pthread_mutex_t m_Mutex;
};

// Construct T in the block (size pass: count it and return null).
template <typename T, typename... Args>
T* NewRecord(Args&&... args) {
    void* p = DataAllocator::Alloc(uint32_t(sizeof(T)));
    return p != nullptr && !DataAllocator::IsCalculating() ? ::new (p) T(static_cast<Args&&>(args)...) : nullptr;
}
template <typename T>
T* NewArray(uint32_t count) {
    if (count == 0) return nullptr;
    return static_cast<T*>(DataAllocator::Alloc(uint32_t(sizeof(T)) * count));  // counts stay below 128
}
// Bytes a copied string takes: the payload, plus a terminator when it has none.
inline uint32_t StringBytes(uint32_t payloadSize, bool hasTerminator) {
    return payloadSize == 0 ? 0 : payloadSize + (hasTerminator ? 0 : 1);
}

}  // namespace Runtime
}  // namespace MIRNCore
