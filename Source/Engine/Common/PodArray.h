/*
 * Stores its values in one block from Allocator and grows by allocating a larger block, copying
 * the values over and releasing the old one. Growth therefore invalidates pointers and references
 * to elements. Indexing and Back do no range check, so the caller keeps the index below Size() and
 * calls Back only on a non-empty array.
 */
#pragma once
// Growable array of trivially copyable values in the engine's memory. Growth
// that finds no memory fails instead of throwing; the array stays intact.
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "Engine/Allocator.h"

namespace MIRNEngine {

template <typename T>
class PodArray {
    static_assert(std::is_trivially_copyable<T>::value, "PodArray holds plain values");

public:
    // Only the label's pointer is kept, so the string must outlive the array.
    explicit PodArray(const char* label = "STL") : data_(nullptr), size_(0), capacity_(0), label_(label) {}
    ~PodArray() { Free(); }
    PodArray(const PodArray&) = delete;
    PodArray& operator=(const PodArray&) = delete;

    bool Reserve(uint32_t capacity) {
        if (capacity <= capacity_) return true;
        // Keeps the byte count within 32 bits: for an 8-byte T the largest accepted capacity is
        // 536870911.
        if (capacity > UINT32_MAX / sizeof(T)) return false;
        T* grown = static_cast<T*>(Allocator::Allocate(static_cast<uint32_t>(capacity * sizeof(T)),
                                                       MIRNCore::eMemoryAllocationType_Normal, __FILE__, __LINE__,
                                                       label_));
        if (grown == nullptr) return false;
        if (size_ != 0) std::memcpy(grown, data_, size_ * sizeof(T));
        Allocator::Deallocate(data_);
        data_ = grown;
        capacity_ = capacity;
        return true;
    }
    // Doubles the room when full; false when no memory is left.
    bool PushBack(const T& value) {
        if (size_ == capacity_) {
            // Capacity runs 4, 8, 16 and so on. Past half the 32-bit range it jumps to UINT32_MAX,
            // and once there next equals capacity_ and the push fails.
            const uint32_t next = capacity_ == 0 ? 4u : (capacity_ > UINT32_MAX / 2 ? UINT32_MAX : capacity_ * 2);
            if (next == capacity_ || !Reserve(next)) return false;
        }
        data_[size_++] = value;
        return true;
    }
    void PopBack() {
        if (size_ != 0) --size_;
    }
    // Keeps the block for reuse; Free gives it back.
    void Clear() { size_ = 0; }
    void Free() {
        Allocator::Deallocate(data_);
        data_ = nullptr;
        size_ = capacity_ = 0;
    }

    uint32_t Size() const { return size_; }
    uint32_t Capacity() const { return capacity_; }
    bool Empty() const { return size_ == 0; }
    T& operator[](uint32_t i) { return data_[i]; }
    const T& operator[](uint32_t i) const { return data_[i]; }
    T& Back() { return data_[size_ - 1]; }

private:
    T* data_;
    uint32_t size_;
    uint32_t capacity_;
    const char* label_;
};

}  // namespace MIRNEngine
