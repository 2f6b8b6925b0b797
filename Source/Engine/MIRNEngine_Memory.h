#pragma once
// Memory types and host callbacks of the public effects interface.
#include <cstdint>

enum MIRNEngine_MemoryAllocationType : uint32_t {
    MIRNEngine_MemoryAllocationType_Normal = 0,
    MIRNEngine_MemoryAllocationType_Temporary = 1,
};

// Memory mode 1: every engine allocation is forwarded to these. They may be
// called from the engine's worker threads, so they must be thread-safe.
typedef void* (*MIRNEngine_AllocateCallback)(uint32_t size, MIRNEngine_MemoryAllocationType type,
                                             const char* sourceFile, uint32_t line, const char* label);
typedef void (*MIRNEngine_ReleaseCallback)(void* p);
