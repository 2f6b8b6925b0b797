#pragma once
// A lock for critical sections of a few hundred instructions. A waiter
// first retries for a while (the holder is usually about to leave), then
// sleeps in the kernel until the holder wakes it. Sleeping at once would
// cost two system calls per hand-over, longer than the section itself;
// yielding instead of sleeping can lose a whole time slice on a busy
// machine. Not recursive.
#include <mutex>

namespace MIRNEngine {

class ShortLock {
public:
    ShortLock() = default;
    ShortLock(const ShortLock&) = delete;
    ShortLock& operator=(const ShortLock&) = delete;

    void Lock() {
        for (int i = 0; i < kRetries; ++i) {
            if (mutex_.try_lock()) return;
            Pause();
        }
        mutex_.lock();
    }
    bool TryLock() { return mutex_.try_lock(); }
    void Unlock() { mutex_.unlock(); }

private:
    // About 25 microseconds where a pause takes 25 ns: longer than any
    // section this lock guards.
    static constexpr int kRetries = 1000;

    static void Pause() {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#elif defined(__aarch64__) || defined(__arm__)
        asm volatile("yield");
#endif
    }

    std::mutex mutex_;
};

class ScopedShortLock {
public:
    explicit ScopedShortLock(ShortLock& lock) : lock_(lock) { lock_.Lock(); }
    ~ScopedShortLock() { lock_.Unlock(); }
    ScopedShortLock(const ScopedShortLock&) = delete;
    ScopedShortLock& operator=(const ScopedShortLock&) = delete;

private:
    ShortLock& lock_;
};

}  // namespace MIRNEngine
