#pragma once
// Allocation procedures the core is handed at initialisation. Every request
// names a type, a source location and a label for the host's bookkeeping.
#include <cstdint>

namespace MIRNCore {

enum eMemoryAllocationType : uint32_t {
    eMemoryAllocationType_Normal = 0,
    // Short-lived buffers (file images while a package is read); kept at the
    // top of the host's area so long-lived blocks stay packed at the bottom.
    eMemoryAllocationType_Temporary = 1,
};

using AllocateProc = void* (*)(uint32_t size, eMemoryAllocationType type, const char* file, uint32_t line,
                               const char* label);
using DeallocateProc = void (*)(void* p);
using CheckMemoryProc = void (*)();

}  // namespace MIRNCore
