#pragma once
#include <atomic>
#include <cstdint>

namespace MIRNEngine {

// 32-bit signed counter. Read-modify-write operations are sequentially
// consistent; Load and Store are acquire and release, which is what the
// polling loops of the job processor need to see the workers' results.
class Atomic {
public:
    Atomic() : value_(0) {}
    explicit Atomic(int32_t v) : value_(v) {}
    Atomic(const Atomic& other) : value_(other.Load()) {}
    Atomic& operator=(const Atomic& other) {
        Store(other.Load());
        return *this;
    }
    Atomic& operator=(int32_t v) {
        Store(v);
        return *this;
    }

    int32_t Increment() { return value_.fetch_add(1, std::memory_order_seq_cst) + 1; }
    int32_t Decrement() { return value_.fetch_sub(1, std::memory_order_seq_cst) - 1; }
    // Returns the value before the addition.
    int32_t Add(int32_t n) { return value_.fetch_add(n, std::memory_order_seq_cst); }
    int32_t Load() const { return value_.load(std::memory_order_acquire); }
    void Store(int32_t v) { value_.store(v, std::memory_order_release); }

    bool operator==(int32_t v) const { return Load() == v; }
    bool operator!=(int32_t v) const { return Load() != v; }

private:
    std::atomic<int32_t> value_;
};

}  // namespace MIRNEngine
