/*
 * Blocks the calling thread, or hands the wait to a single process-wide hook when one is
 * installed. Each sleep copies the hook's shared pointer under the mutex and calls through its
 * copy, and ScopedInstantSleep installs a hook that only counts, in state it shares with that
 * hook.
 */
#include "platform/Sleep.h"
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include "platform/Clock.h"

namespace engine {

namespace {

std::mutex& hookMutex() {
    static std::mutex m;
    return m;
}

// Shared so a sleep running on another thread keeps the hook alive while
// the hook is replaced.
std::shared_ptr<SleepHook>& hookSlot() {
    static std::shared_ptr<SleepHook> slot;
    return slot;
}

}  // namespace

void sleepMilliseconds(int64_t milliseconds) {
    std::shared_ptr<SleepHook> hook;
    {
        // Held just for the copy: the hook runs unlocked, so it may itself sleep or replace the
        // hook without deadlocking.
        std::lock_guard<std::mutex> lock(hookMutex());
        hook = hookSlot();
    }
    if (hook) {
        (*hook)(milliseconds);
        return;
    }
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void setSleepHook(SleepHook hook) {
    std::lock_guard<std::mutex> lock(hookMutex());
    hookSlot() = hook ? std::make_shared<SleepHook>(std::move(hook)) : nullptr;
}

struct ScopedInstantSleep::Counters {
    std::atomic<int64_t> total{0};
    std::atomic<int> calls{0};
};

ScopedInstantSleep::ScopedInstantSleep(bool advanceFixedClock) : _counters(std::make_shared<Counters>()) {
    // The lambda owns the counters too, so a sleep still inside the hook when the scope ends
    // writes to live memory.
    std::shared_ptr<Counters> c = _counters;
    setSleepHook([c, advanceFixedClock](int64_t ms) {
        c->total += ms > 0 ? ms : 0;
        ++c->calls;
        if (advanceFixedClock && ms > 0 && Clock::isFixed()) Clock::advanceFixedTime(ms);
    });
}

ScopedInstantSleep::~ScopedInstantSleep() {
    setSleepHook(nullptr);
}

int64_t ScopedInstantSleep::totalMilliseconds() const { return _counters->total; }
int ScopedInstantSleep::calls() const { return _counters->calls; }

}  // namespace engine
