#pragma once
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>
#include "base/Ref.h"

namespace engine {

// Drives everything that happens once per frame.
//
// One update(dt) runs, in this order:
//   1. functions queued with performFunctionInMainThread (those queued while
//      this drain runs wait for the next update);
//   2. per-frame updates, ascending priority (PRIORITY_SYSTEM first), equal
//      priorities in the order they were scheduled;
//   3. keyed callbacks, in the order they were scheduled.
// dt is multiplied by the time scale before steps 2 and 3.
//
// Timing of keyed callbacks, counted in updates after the schedule call (a
// schedule made inside an update starts counting with the next update):
//   - time accumulates by dt on every update the target is not paused;
//   - without delay the first call happens when the accumulated time reaches
//     the interval, later calls every interval after that (the remainder is
//     kept, so a 0.1 s interval at 1/60 s fires on updates 6, 12, 18, ...);
//   - with delay d > 0 the first call happens when d is reached, then every
//     interval;
//   - interval 0 fires on every update; scheduleOnce(delay 0) therefore fires
//     on the next update;
//   - repeat r means r + 1 calls in all, then the schedule removes itself;
//   - at most one call per update: a long frame does not replay missed calls
//     (a remainder of a whole interval or more is dropped).
// "Reaches" allows TIME_EPSILON of float noise, so 0.5 s at dt = 1/60 is the
// 30th update however dt was rounded. The callback gets the time accumulated
// since its previous call (or since it was scheduled).
//
// Entries may be added or removed from inside any callback, for any target,
// including the running callback itself; removed entries never run again, new
// ones first run on the next update.
class Scheduler : public Ref {
public:
    using Callback = std::function<void(float)>;

    static constexpr int PRIORITY_SYSTEM = INT_MIN;
    static constexpr int PRIORITY_NON_SYSTEM_MIN = INT_MIN + 1;
    static constexpr unsigned int REPEAT_FOREVER = UINT_MAX - 1;
    static constexpr double TIME_EPSILON = 1e-4;

    static Scheduler* create();
    Scheduler();
    ~Scheduler() override;

    void update(float dt);

    // --- per-frame updates: one per target; scheduling again replaces it.
    void scheduleUpdate(void* target, int priority, bool paused, Callback callback);
    void unscheduleUpdate(void* target);
    bool isUpdateScheduled(const void* target) const;

    // --- keyed callbacks; scheduling an existing (target, key) replaces it
    // and starts its timing afresh.
    void schedule(Callback callback, void* target, float interval, unsigned int repeat, float delay, bool paused,
                  const std::string& key);
    void schedule(Callback callback, void* target, float interval, bool paused, const std::string& key);
    // One call after delay seconds (0 = the next update).
    void scheduleOnce(Callback callback, void* target, float delay, const std::string& key);
    void unschedule(const std::string& key, void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    // Update and keyed callbacks of the target.
    void unscheduleAllForTarget(void* target);
    // Everything except per-frame updates at PRIORITY_SYSTEM, which belong to
    // the engine's own services.
    void unscheduleAll();
    // Keyed callbacks and updates whose priority is at least minPriority.
    void unscheduleAllWithMinPriority(int minPriority);

    // Paused targets get no calls and their time does not advance. The paused
    // flag given when scheduling applies to a target that has nothing
    // scheduled yet; otherwise the target keeps its current state. Pausing a
    // target with nothing scheduled does nothing.
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const;

    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }

    // Thread-safe; fn runs at the start of the next update on the thread that
    // calls update.
    void performFunctionInMainThread(std::function<void()> fn);
    void removeAllFunctionsToBePerformedInMainThread();

    // For tests and diagnostics.
    size_t getUpdateCount() const;
    size_t getKeyedCount() const;

private:
    struct TargetRecord;
    struct UpdateEntry;
    struct Timer;

    std::shared_ptr<TargetRecord> recordFor(void* target, bool paused);
    void releaseRecord(const std::shared_ptr<TargetRecord>& record);
    void insertUpdate(const std::shared_ptr<UpdateEntry>& entry);
    void removeUpdateEntry(const std::shared_ptr<UpdateEntry>& entry);
    void removeTimer(const std::shared_ptr<Timer>& timer);
    void stepTimer(const std::shared_ptr<Timer>& timer, double dt);
    void purge();
    void runMainThreadFunctions();

    struct KeyHash {
        size_t operator()(const std::pair<const void*, std::string>& k) const {
            return std::hash<const void*>()(k.first) ^ (std::hash<std::string>()(k.second) * 31u);
        }
    };

    std::unordered_map<const void*, std::shared_ptr<TargetRecord>> _targets;
    std::vector<std::shared_ptr<UpdateEntry>> _updates;  // sorted by priority, then arrival
    std::unordered_map<const void*, std::shared_ptr<UpdateEntry>> _updateByTarget;
    std::vector<std::shared_ptr<Timer>> _timers;  // arrival order
    std::unordered_map<std::pair<const void*, std::string>, std::shared_ptr<Timer>, KeyHash> _timerByKey;
    // Entries created while update() runs join the lists after it.
    std::vector<std::shared_ptr<UpdateEntry>> _pendingUpdates;
    std::vector<std::shared_ptr<Timer>> _pendingTimers;
    bool _updating = false;
    bool _needsPurge = false;
    uint64_t _arrival = 0;
    float _timeScale = 1.0f;

    std::mutex _functionsMutex;
    std::vector<std::function<void()>> _functions;
};

}  // namespace engine
