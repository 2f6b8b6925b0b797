#pragma once
// The one front end through which the effects engine, host layer and core
// alike, allocates. Memory mode 0 serves a caller-supplied block with the
// custom allocator; mode 1 forwards to the host's callbacks; any other mode
// has no memory at all. Every failure is a null result.
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

#include "Core/Engine/Memory.h"
#include "Engine/MIRNEngine_Memory.h"

namespace MIRNEngine {

class CustomAllocator;

enum : uint32_t {
    MemoryMode_Block = 0,
    MemoryMode_Callback = 1,
    MemoryMode_None = 0xFFFFFFFFu,
};

// The memory part of the engine's initialisation record.
struct AllocatorParameters {
    uint32_t MemoryMode;
    MIRNEngine_AllocateCallback pAllocateCallback;  // mode 1
    MIRNEngine_ReleaseCallback pReleaseCallback;    // mode 1
};

class Allocator {
public:
    // Mode 0 manages [block, block + size); mode 1 keeps the callbacks.
    static void Initialize(const AllocatorParameters& parameters, void* block, uint32_t size);
    static void* Allocate(uint32_t size, MIRNCore::eMemoryAllocationType type, const char* sourceFile,
                          uint32_t line, const char* label);
    // A byte count from any size type: counts the allocator cannot represent
    // (above 32 bits) are a null result, never cut short.
    static void* AllocateBytes(uint64_t size, MIRNCore::eMemoryAllocationType type, const char* sourceFile,
                               uint32_t line, const char* label);
    static void Deallocate(void* p);
    static uint32_t GetAllocatedSize();
    static void Check();
    // Leaves the front end without memory: the host takes its block back, so
    // a late allocation must fail instead of writing into it. In mode 1 late
    // releases are still forwarded to the host.
    static void Finalize();
    static void DrawDebugInfo(int, int, int, int, int, int) {}

    static uint32_t GetMemoryMode();
    static CustomAllocator& GetCustomAllocator();
};

// Object construction through the front end. New returns null when the
// memory is exhausted; Delete accepts null.
template <typename T, typename... Args>
T* New(const char* label, const char* sourceFile, uint32_t line, Args&&... args) {
    static_assert(alignof(T) <= 16, "the allocator aligns to 16 bytes");
    void* p = Allocator::Allocate(static_cast<uint32_t>(sizeof(T)), MIRNCore::eMemoryAllocationType_Normal,
                                  sourceFile, line, label);
    if (p == nullptr) return nullptr;
    return ::new (p) T(std::forward<Args>(args)...);
}

template <typename T>
void Delete(T* p) {
    if (p == nullptr) return;
    p->~T();
    Allocator::Deallocate(p);
}

}  // namespace MIRNEngine

#define MIRN_NEW(T, label, ...) ::MIRNEngine::New<T>(label, __FILE__, __LINE__, ##__VA_ARGS__)
#define MIRN_ALLOC(size, label) \
    ::MIRNEngine::Allocator::AllocateBytes(size, ::MIRNCore::eMemoryAllocationType_Normal, __FILE__, __LINE__, label)
