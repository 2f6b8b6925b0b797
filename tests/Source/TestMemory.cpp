/*
 * Defines the counters behind the test allocator, with failure initially off.
 */
#include "TestMemory.h"

namespace effects_test {

std::atomic<int64_t> CallbackMemory::outstanding{0};
std::atomic<int64_t> CallbackMemory::allocations{0};
std::atomic<int64_t> CallbackMemory::failFrom{-1};

}  // namespace effects_test
