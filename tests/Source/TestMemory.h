#pragma once
// Host memory for the tests: installs memory mode 1 with counting callbacks
// that can be told to fail; Outstanding() tells whether every allocation
// came back. Destruction leaves the front end without memory.
#include <atomic>
#include <cstdint>
#include <cstdlib>

#include "Engine/Allocator.h"

namespace effects_test {

struct CallbackMemory {
    static std::atomic<int64_t> outstanding;
    static std::atomic<int64_t> allocations;
    // Allocation number (0-based) from which every request fails; -1 never.
    static std::atomic<int64_t> failFrom;

    static void* Allocate(uint32_t size, MIRNEngine_MemoryAllocationType, const char*, uint32_t, const char*) {
        const int64_t n = allocations.fetch_add(1);
        const int64_t limit = failFrom.load();
        if (limit >= 0 && n >= limit) return nullptr;
        void* p = std::malloc(size);
        if (p != nullptr) outstanding.fetch_add(1);
        return p;
    }
    static void Release(void* p) {
        if (p == nullptr) return;
        outstanding.fetch_sub(1);
        std::free(p);
    }
};

// Leaves the front end without memory, as a finished test must.
inline void ResetFrontEnd() {
    MIRNEngine::Allocator::Finalize();
    MIRNEngine::Allocator::Initialize(MIRNEngine::AllocatorParameters{MIRNEngine::MemoryMode_None, nullptr, nullptr},
                                      nullptr, 0);
}

class ScopedCallbackMemory {
public:
    explicit ScopedCallbackMemory(int64_t failFrom = -1) {
        CallbackMemory::outstanding = 0;
        CallbackMemory::allocations = 0;
        CallbackMemory::failFrom = failFrom;
        MIRNEngine::AllocatorParameters p{MIRNEngine::MemoryMode_Callback, &CallbackMemory::Allocate,
                                          &CallbackMemory::Release};
        MIRNEngine::Allocator::Initialize(p, nullptr, 0);
    }
    ~ScopedCallbackMemory() { ResetFrontEnd(); }
    ScopedCallbackMemory(const ScopedCallbackMemory&) = delete;
    ScopedCallbackMemory& operator=(const ScopedCallbackMemory&) = delete;

    int64_t Outstanding() const { return CallbackMemory::outstanding.load(); }
    int64_t Allocations() const { return CallbackMemory::allocations.load(); }
    void FailFrom(int64_t n) { CallbackMemory::failFrom = n; }
};

}  // namespace effects_test
