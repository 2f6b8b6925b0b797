#pragma once
// Reference-counted base whose objects live in the engine's memory: create
// them with MIRN_RC_NEW(label) and drop them with Release, never delete.
#include <cstddef>
#include <cstdint>

#include "Engine/Common/Atomic.h"

namespace MIRNEngine {

class ReferenceCountObject {
public:
    ReferenceCountObject() : count_(1) {}
    ReferenceCountObject(const ReferenceCountObject&) = delete;
    ReferenceCountObject& operator=(const ReferenceCountObject&) = delete;
    virtual ~ReferenceCountObject() = default;

    virtual int32_t AddReference() { return count_.Increment(); }
    // Destroys the object when the count reaches 0. Out of line: inlined
    // into a class with another base first, the compiler takes the delete
    // of the whole object for one of its base's address.
    virtual int32_t Release();
    virtual int32_t GetReferenceCount() const { return count_.Load(); }

    // Non-throwing: a new-expression yields null when memory is exhausted.
    static void* operator new(size_t size, const char* label, const char* sourceFile, uint32_t line) noexcept;
    static void operator delete(void* p) noexcept;
    static void operator delete(void* p, const char* label, const char* sourceFile, uint32_t line) noexcept;

private:
    Atomic count_;
};

}  // namespace MIRNEngine

#define MIRN_RC_NEW(label) new (label, __FILE__, static_cast<uint32_t>(__LINE__))
