/*
 * Takes the storage of reference-counted objects from Allocator and destroys an object when its
 * last reference is released.
 */
#include "Engine/Common/ReferenceCountObject.h"

#include "Engine/Allocator.h"

namespace MIRNEngine {

void* ReferenceCountObject::operator new(size_t size, const char* label, const char* sourceFile,
                                         uint32_t line) noexcept {
    if (size > UINT32_MAX) return nullptr;
    return Allocator::Allocate(static_cast<uint32_t>(size), MIRNCore::eMemoryAllocationType_Normal, sourceFile, line,
                               label);
}

int32_t ReferenceCountObject::Release() {
    // The result is kept in a local because the members are gone after delete this.
    const int32_t n = count_.Decrement();
    if (n == 0) delete this;
    return n;
}

void ReferenceCountObject::operator delete(void* p) noexcept { Allocator::Deallocate(p); }

// The matching form for the labelled operator new, called by the language if a constructor throws.
void ReferenceCountObject::operator delete(void* p, const char*, const char*, uint32_t) noexcept {
    Allocator::Deallocate(p);
}

}  // namespace MIRNEngine
