/*
 * Runs queued functions, then per-frame updates by priority, then keyed timers, once per update()
 * call. Entries of one target share a record holding its paused flag and a count of live entries;
 * the record is dropped when the count reaches zero. During the loops, removal only marks an entry
 * and additions wait in pending lists; purge() settles both afterwards. The mutex guards only the
 * function queue, so the other state must stay on one thread.
 */
#include "core/Scheduler.h"
#include <algorithm>
#include "base/Log.h"

namespace engine {

struct Scheduler::TargetRecord {
    const void* target = nullptr;
    bool paused = false;
    int entries = 0;  // live updates and timers of this target
};

struct Scheduler::UpdateEntry {
    std::shared_ptr<TargetRecord> record;
    int priority = 0;
    uint64_t arrival = 0;
    Callback callback;
    bool removed = false;
};

struct Scheduler::Timer {
    std::shared_ptr<TargetRecord> record;
    std::string key;
    Callback callback;
    double interval = 0;
    double delay = 0;
    // Calls after the first one: 0 gives one call and 2 gives three, while REPEAT_FOREVER has no
    // last call.
    unsigned int repeat = 0;
    unsigned int calls = 0;
    double elapsed = 0;  // since the previous call, or since scheduling
    bool removed = false;
};

Scheduler* Scheduler::create() { return makeAutoreleased<Scheduler>(); }

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() = default;

// The paused argument counts only when a new record is made. A target that already has live
// entries keeps its current state, whatever the caller passes.
std::shared_ptr<Scheduler::TargetRecord> Scheduler::recordFor(void* target, bool paused) {
    auto it = _targets.find(target);
    if (it != _targets.end()) return it->second;
    auto rec = std::make_shared<TargetRecord>();
    rec->target = target;
    rec->paused = paused;
    _targets.emplace(target, rec);
    return rec;
}

void Scheduler::releaseRecord(const std::shared_ptr<TargetRecord>& record) {
    if (--record->entries > 0) return;
    auto it = _targets.find(record->target);
    // The identity check keeps a newer record for the same address from being erased in place of
    // this one.
    if (it != _targets.end() && it->second == record) _targets.erase(it);
}

// --- per-frame updates

void Scheduler::insertUpdate(const std::shared_ptr<UpdateEntry>& entry) {
    // After every entry of equal or lower priority: stable by arrival.
    auto pos = std::upper_bound(_updates.begin(), _updates.end(), entry->priority,
                                [](int p, const std::shared_ptr<UpdateEntry>& e) { return p < e->priority; });
    // With priorities 0, 0, 5 in the list, a new 0 goes in at index 2, behind its equals and ahead
    // of the 5.
    _updates.insert(pos, entry);
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, Callback callback) {
    if (!target || !callback) return;
    auto entry = std::make_shared<UpdateEntry>();
    // Counted before the old entry goes, so the target keeps its paused state.
    entry->record = recordFor(target, paused);
    entry->record->entries++;
    unscheduleUpdate(target);
    entry->priority = priority;
    entry->arrival = _arrival++;
    entry->callback = std::move(callback);
    _updateByTarget[target] = entry;
    // Inserting into _updates while update() walks it by index would shift entries, and one could
    // run twice in a frame.
    if (_updating)
        _pendingUpdates.push_back(entry);
    else
        insertUpdate(entry);
}

void Scheduler::removeUpdateEntry(const std::shared_ptr<UpdateEntry>& entry) {
    if (entry->removed) return;
    entry->removed = true;
    auto it = _updateByTarget.find(entry->record->target);
    if (it != _updateByTarget.end() && it->second == entry) _updateByTarget.erase(it);
    releaseRecord(entry->record);
    _needsPurge = true;
}

void Scheduler::unscheduleUpdate(void* target) {
    auto it = _updateByTarget.find(target);
    if (it == _updateByTarget.end()) return;
    // A copy, since removeUpdateEntry() erases the map element that the iterator points to.
    std::shared_ptr<UpdateEntry> entry = it->second;
    removeUpdateEntry(entry);
    if (!_updating) purge();
}

bool Scheduler::isUpdateScheduled(const void* target) const { return _updateByTarget.count(target) != 0; }

// --- keyed callbacks

void Scheduler::schedule(Callback callback, void* target, float interval, unsigned int repeat, float delay,
                         bool paused, const std::string& key) {
    if (!target || !callback) return;
    auto timer = std::make_shared<Timer>();
    timer->record = recordFor(target, paused);
    // Raised before unschedule() lowers it. For a paused target with a single timer being
    // replaced, the count goes 1, 2, 1, so the record and its paused flag survive.
    timer->record->entries++;
    unschedule(key, target);
    timer->key = key;
    timer->callback = std::move(callback);
    // Negative times become zero, and a zero interval is due on every frame.
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->repeat = repeat;
    _timerByKey[{target, key}] = timer;
    if (_updating)
        _pendingTimers.push_back(timer);
    else
        _timers.push_back(timer);
}

void Scheduler::schedule(Callback callback, void* target, float interval, bool paused, const std::string& key) {
    schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

// A target that is already paused stays paused, so its call waits until the target is resumed.
void Scheduler::scheduleOnce(Callback callback, void* target, float delay, const std::string& key) {
    schedule(std::move(callback), target, 0.0f, 0, delay, false, key);
}

void Scheduler::removeTimer(const std::shared_ptr<Timer>& timer) {
    if (timer->removed) return;
    timer->removed = true;
    auto it = _timerByKey.find({timer->record->target, timer->key});
    if (it != _timerByKey.end() && it->second == timer) _timerByKey.erase(it);
    releaseRecord(timer->record);
    _needsPurge = true;
}

void Scheduler::unschedule(const std::string& key, void* target) {
    auto it = _timerByKey.find({target, key});
    if (it == _timerByKey.end()) return;
    std::shared_ptr<Timer> timer = it->second;
    removeTimer(timer);
    if (!_updating) purge();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return _timerByKey.count({target, key}) != 0;
}

void Scheduler::unscheduleAllForTarget(void* target) {
    unscheduleUpdate(target);
    // Collected first, because removeTimer() erases from the map and would invalidate the loop's
    // iterator.
    std::vector<std::shared_ptr<Timer>> doomed;
    for (auto& kv : _timerByKey)
        if (kv.first.first == target) doomed.push_back(kv.second);
    for (auto& t : doomed) removeTimer(t);
    if (!_updating) purge();
}

void Scheduler::unscheduleAll() { unscheduleAllWithMinPriority(PRIORITY_NON_SYSTEM_MIN); }

// Timers carry no priority, so all of them go, whatever minPriority is; only updates below it
// stay.
void Scheduler::unscheduleAllWithMinPriority(int minPriority) {
    std::vector<std::shared_ptr<UpdateEntry>> updates;
    for (auto& kv : _updateByTarget)
        if (kv.second->priority >= minPriority) updates.push_back(kv.second);
    for (auto& u : updates) removeUpdateEntry(u);
    std::vector<std::shared_ptr<Timer>> timers;
    for (auto& kv : _timerByKey) timers.push_back(kv.second);
    for (auto& t : timers) removeTimer(t);
    if (!_updating) purge();
}

// --- pause

void Scheduler::pauseTarget(void* target) {
    // Pausing is not remembered for a target with nothing scheduled, as there is no record to hold
    // the flag.
    auto it = _targets.find(target);
    if (it != _targets.end()) it->second->paused = true;
}

void Scheduler::resumeTarget(void* target) {
    auto it = _targets.find(target);
    if (it != _targets.end()) it->second->paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    auto it = _targets.find(target);
    return it != _targets.end() && it->second->paused;
}

// --- main thread queue

void Scheduler::performFunctionInMainThread(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(_functionsMutex);
    _functions.push_back(std::move(fn));
}

void Scheduler::removeAllFunctionsToBePerformedInMainThread() {
    std::lock_guard<std::mutex> lock(_functionsMutex);
    _functions.clear();
}

void Scheduler::runMainThreadFunctions() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(_functionsMutex);
        // The batch runs after the lock is released, so a function can queue another without
        // deadlock; that one waits for the next update().
        batch.swap(_functions);
    }
    for (auto& fn : batch) fn();
}

// --- the frame

void Scheduler::stepTimer(const std::shared_ptr<Timer>& timer, double dt) {
    timer->elapsed += dt;
    // The delay replaces the interval for the first call only. Without a delay, the first call
    // comes after one full interval.
    const double due = (timer->calls == 0 && timer->delay > 0) ? timer->delay : timer->interval;
    // Summed frame times can land a hair short of the due time; the tolerance avoids waiting one
    // more frame for it.
    if (timer->elapsed + TIME_EPSILON < due) return;
    const double since = timer->elapsed;
    // Keep the remainder for exact long-run rates; after a long frame the
    // missed calls are dropped rather than replayed in a burst.
    const double rest = timer->elapsed - due;
    // With an interval of 1.0, reaching 1.25 carries 0.25 over. Reaching 2.5 leaves 1.5, which is
    // not below the interval, so counting restarts at 0 after a single call.
    timer->elapsed = (rest > 0 && rest < timer->interval) ? rest : 0.0;
    timer->calls++;
    const bool last = timer->repeat != REPEAT_FOREVER && timer->calls > timer->repeat;
    // The shared_ptr held by the caller keeps the callback alive even if it
    // unschedules or replaces itself.
    timer->callback(static_cast<float>(since));
    // If the callback scheduled a new timer under the same key, this one is already marked removed
    // and the call returns early, leaving the new timer alone.
    if (last) removeTimer(timer);
}

void Scheduler::update(float dt) {
    if (_updating) {
        ENGINE_LOGW("Scheduler", "update called from inside update; ignored");
        return;
    }
    // A callback may drop the last outside reference, yet the loops and purge() still need the
    // members.
    RefPtr<Scheduler> keepAlive(this);
    // Runs before _updating is set, so whatever these functions schedule enters the lists directly
    // and takes part in this frame.
    runMainThreadFunctions();

    const double scaled = static_cast<double>(dt) * _timeScale;
    const float scaledF = static_cast<float>(scaled);
    _updating = true;
    // The lists only grow after the loop (new entries wait in the pending
    // lists), so indices stay valid; the local shared_ptr keeps the entry
    // alive even if its callback removes it.
    for (size_t i = 0; i < _updates.size(); ++i) {
        std::shared_ptr<UpdateEntry> e = _updates[i];
        // Read afresh for each entry, so a callback that pauses a target also stops its later
        // entries in this frame.
        if (e->removed || e->record->paused) continue;
        e->callback(scaledF);
    }
    for (size_t i = 0; i < _timers.size(); ++i) {
        std::shared_ptr<Timer> t = _timers[i];
        // A paused timer is not stepped, so its elapsed time stands still and continues from there
        // on resume.
        if (t->removed || t->record->paused) continue;
        stepTimer(t, scaled);
    }
    _updating = false;
    purge();
}

void Scheduler::purge() {
    // Pending entries are merged before the early return below, since a frame may add entries
    // without removing any. One added and removed within the same frame never reaches the lists.
    for (auto& e : _pendingUpdates)
        if (!e->removed) insertUpdate(e);
    _pendingUpdates.clear();
    for (auto& t : _pendingTimers)
        if (!t->removed) _timers.push_back(t);
    _pendingTimers.clear();
    if (!_needsPurge) return;
    _needsPurge = false;
    _updates.erase(std::remove_if(_updates.begin(), _updates.end(),
                                  [](const std::shared_ptr<UpdateEntry>& e) { return e->removed; }),
                   _updates.end());
    _timers.erase(std::remove_if(_timers.begin(), _timers.end(),
                                 [](const std::shared_ptr<Timer>& t) { return t->removed; }),
                  _timers.end());
}

// Both counts come from the lookup maps, so they include pending entries and leave out those
// marked removed.
size_t Scheduler::getUpdateCount() const { return _updateByTarget.size(); }
size_t Scheduler::getKeyedCount() const { return _timerByKey.size(); }

}  // namespace engine
