/*
 * Bump allocator over one block: the size pass only moves the offset, whose final value is the
 * size the load pass needs for the same requests. A failed request leaves the offset alone and
 * sets m_Overrun, which stays set until the next Initialize or size pass.
 */
#include "Core/Engine/Runtime/DataAllocator.h"

#include <cstring>
#include <new>

namespace MIRNCore {
namespace Runtime {

unsigned char* DataAllocator::m_pMemoryData = nullptr;
uint32_t DataAllocator::m_MemoryDataSize = 0;
uint32_t DataAllocator::m_MemoryDataUseOffset = 0;
uint32_t DataAllocator::m_IsEnableCalculateNeedMemorySize = 0;
bool DataAllocator::m_Overrun = false;
pthread_mutex_t DataAllocator::m_Mutex = PTHREAD_MUTEX_INITIALIZER;

void DataAllocator::Initialize(void* block, uint32_t size) {
    m_pMemoryData = static_cast<unsigned char*>(block);
    m_MemoryDataSize = block != nullptr ? size : 0;
    m_MemoryDataUseOffset = 0;
    m_Overrun = false;
    if (block != nullptr) std::memset(block, 0, size);
}

void* DataAllocator::Alloc(uint32_t size) {
    if (size == 0) return nullptr;
    // Worked out in 64 bits so nothing wraps: a size of 0xFFFFFFFF rounds to 0x100000000 and is
    // refused, where 32 bits would give 0.
    const uint64_t rounded = (uint64_t(size) + 7) & ~uint64_t(7);
    const uint64_t end = m_MemoryDataUseOffset + rounded;
    if (m_IsEnableCalculateNeedMemorySize != 0) {
        // The largest multiple of 8 that the 32-bit offset can hold.
        if (end > 0xFFFFFFF8u) {
            m_Overrun = true;
            return nullptr;
        }
        m_MemoryDataUseOffset = uint32_t(end);
        return nullptr;
    }
    if (m_pMemoryData == nullptr || end > m_MemoryDataSize) {
        m_Overrun = true;
        return nullptr;
    }
    void* p = m_pMemoryData + m_MemoryDataUseOffset;
    m_MemoryDataUseOffset = uint32_t(end);
    return p;
}

void DataAllocator::EnableCalculateNeedMemorySize() {
    m_IsEnableCalculateNeedMemorySize = 1;
    m_MemoryDataUseOffset = 0;
    m_Overrun = false;
}

void DataAllocator::DisableCalculateNeedMemorySize() { m_IsEnableCalculateNeedMemorySize = 0; }

}  // namespace Runtime
}  // namespace MIRNCore
