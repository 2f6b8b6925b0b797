/*
 * Sends each allocation and release to a backend chosen by the memory mode in g_state: the single
 * CustomAllocator over the caller's block, or the host's callbacks. Initialize has to run first,
 * because until then the mode is MemoryMode_None and Allocate returns null. The state is plain
 * data read without a lock, so Initialize and Finalize must not run while other threads are
 * allocating or releasing.
 */
#include "Engine/Allocator.h"

#include "Engine/CustomAllocator.h"

namespace MIRNEngine {

namespace {

struct FrontEndState {
    uint32_t memoryMode = MemoryMode_None;
    MIRNEngine_AllocateCallback allocate = nullptr;
    MIRNEngine_ReleaseCallback release = nullptr;
};

FrontEndState g_state;

}  // namespace

CustomAllocator& Allocator::GetCustomAllocator() {
    // Never destroyed: worker threads or late static destructors may still
    // release memory while the process exits.
    alignas(CustomAllocator) static unsigned char storage[sizeof(CustomAllocator)];
    // A local static is initialised once even when several threads arrive together, so the
    // placement new runs a single time.
    static CustomAllocator* instance = ::new (storage) CustomAllocator();
    return *instance;
}

void Allocator::Initialize(const AllocatorParameters& parameters, void* block, uint32_t size) {
    g_state.memoryMode = parameters.MemoryMode;
    // Cleared in every mode, so callbacks from an earlier session cannot survive a switch to block
    // mode.
    g_state.allocate = nullptr;
    g_state.release = nullptr;
    if (parameters.MemoryMode == MemoryMode_Block) {
        GetCustomAllocator().Initialize(block, size);
    } else if (parameters.MemoryMode == MemoryMode_Callback) {
        g_state.allocate = parameters.pAllocateCallback;
        g_state.release = parameters.pReleaseCallback;
    }
}

void* Allocator::Allocate(uint32_t size, MIRNCore::eMemoryAllocationType type, const char* sourceFile,
                          uint32_t line, const char* label) {
    // A zero size gives null in every mode, so a null result does not by itself mean that memory
    // ran out.
    if (size == 0) return nullptr;
    switch (g_state.memoryMode) {
        case MemoryMode_Block:
            if (type == MIRNCore::eMemoryAllocationType_Normal) return GetCustomAllocator().Allocate(size);
            if (type == MIRNCore::eMemoryAllocationType_Temporary) return GetCustomAllocator().AllocateTemporary(size);
            return nullptr;
        case MemoryMode_Callback:
            if (g_state.allocate == nullptr) return nullptr;
            return g_state.allocate(size, static_cast<MIRNEngine_MemoryAllocationType>(type), sourceFile, line,
                                    label);
        default:
            return nullptr;
    }
}

void* Allocator::AllocateBytes(uint64_t size, MIRNCore::eMemoryAllocationType type, const char* sourceFile,
                               uint32_t line, const char* label) {
    // Without this check the cast would cut 0x100000010 down to 16 and return a block far too
    // small.
    if (size > UINT32_MAX) return nullptr;
    return Allocate(static_cast<uint32_t>(size), type, sourceFile, line, label);
}

void Allocator::Deallocate(void* p) {
    if (p == nullptr) return;
    switch (g_state.memoryMode) {
        case MemoryMode_Block:
            GetCustomAllocator().Deallocate(p);
            break;
        case MemoryMode_Callback:
            if (g_state.release != nullptr) g_state.release(p);
            break;
        default:
            // After Finalize in mode 1, late releases still reach the host.
            if (g_state.release != nullptr) g_state.release(p);
            break;
    }
}

// In block mode the figure includes block headers and the whole small-slot pool, so it can be
// above zero before the first allocation. Callback mode reports 0.
uint32_t Allocator::GetAllocatedSize() {
    return g_state.memoryMode == MemoryMode_Block ? GetCustomAllocator().GetUsedMemorySize() : 0;
}

void Allocator::Check() {
    if (g_state.memoryMode == MemoryMode_Block) GetCustomAllocator().CheckMemoryAll();
}

void Allocator::Finalize() {
    if (g_state.memoryMode == MemoryMode_Block) {
        GetCustomAllocator().Finalize();
        // A null area leaves the custom allocator with no blocks and no slots, so later requests
        // to it fail.
        GetCustomAllocator().Initialize(nullptr, 0);
    }
    g_state.memoryMode = MemoryMode_None;
    // The release callback stays set for the default case of Deallocate, until the next Initialize
    // clears it.
    g_state.allocate = nullptr;
}

uint32_t Allocator::GetMemoryMode() { return g_state.memoryMode; }

}  // namespace MIRNEngine
