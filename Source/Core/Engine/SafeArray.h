#pragma once
// A run of elements that does not own them: a pointer and a count, with the
// index checked in debug builds.
#include <cassert>
#include <cstdint>

namespace MIRNCore {

template <typename T>
struct SafeArray {
    T* m_pData = nullptr;
    uint32_t m_Count = 0;

    T& operator[](uint32_t i) const {
        assert(i < m_Count && "index past the array's count");
        return m_pData[i];
    }
    uint32_t GetCount() const { return m_Count; }
};

// The same run handed to a writer as its destination.
template <typename T>
using SafeArrayPtr = SafeArray<T>;

}  // namespace MIRNCore
