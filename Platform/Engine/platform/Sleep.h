#pragma once
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

// Blocks the calling thread. With a hook installed the hook runs instead, so
// tests can make waits instant (and, say, advance a fixed Clock).
void sleepMilliseconds(int64_t milliseconds);

using SleepHook = std::function<void(int64_t milliseconds)>;
// nullptr restores real sleeping.
void setSleepHook(SleepHook hook);

// Makes every sleep instant while alive and adds up what was asked for.
class ScopedInstantSleep {
public:
    // When advanceFixedClock is set and the Clock is fixed, each sleep moves it on.
    explicit ScopedInstantSleep(bool advanceFixedClock = false);
    ~ScopedInstantSleep();
    int64_t totalMilliseconds() const;
    int calls() const;
    ScopedInstantSleep(const ScopedInstantSleep&) = delete;
    ScopedInstantSleep& operator=(const ScopedInstantSleep&) = delete;

private:
    struct Counters;
    std::shared_ptr<Counters> _counters;
};

}  // namespace engine
