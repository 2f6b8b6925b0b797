#pragma once
// The host's two settings for repeatable runs, read apart from the run so the
// tests check them: host.frame_clock, a start instant at which the engine
// clock is fixed and then moved a frame's time each frame, and
// host.battle_seed, the battle random's fixed seed. Header-only so the tests
// include it.
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace host {

struct RepeatableRun {
    bool fixedClock = false;    // host.frame_clock held a whole number
    int64_t clockStart = 0;     // that instant, milliseconds since the epoch
    bool clockRefused = false;  // it held something else: the system clock runs
    long battleSeed = 0;        // 0: no fixed seed
    bool seedRefused = false;   // host.battle_seed was not a whole number: no fixed seed
};

namespace repeatable_detail {
inline bool wholeNumber(const std::string& text, long long* out) {
    // strtoll would skip leading blanks; a setting holds the number alone.
    if (text.empty() || !(text[0] == '-' || (text[0] >= '0' && text[0] <= '9'))) return false;
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || !end || *end != '\0') return false;
    *out = value;
    return true;
}
}  // namespace repeatable_detail

inline RepeatableRun readRepeatableRun(const std::string& frameClock, const std::string& battleSeed) {
    RepeatableRun run;
    long long value = 0;
    if (repeatable_detail::wholeNumber(frameClock, &value)) {
        run.fixedClock = true;
        run.clockStart = value;
    } else {
        run.clockRefused = !frameClock.empty();
    }
    // A seed outside long's range would be cut silently; it is refused instead.
    if (repeatable_detail::wholeNumber(battleSeed, &value) && value >= LONG_MIN && value <= LONG_MAX) {
        run.battleSeed = static_cast<long>(value);
    } else {
        run.seedRefused = !battleSeed.empty();
    }
    return run;
}

// The whole road (scripts/run's default) fixes the clock and both seeds the
// settings leave unset (empty or 0), so two runs fight the same battle and
// log the same lines; a setting given wins.
struct RoadSetting {
    const char* name;
    const char* value;
};
inline const std::vector<RoadSetting>& wholeRoadSettings() {
    static const std::vector<RoadSetting> rows = {
        {"host.frame_clock", "1767225600000"},  // 2026-01-01 00:00 UTC
        {"host.battle_seed", "7"},
        {"host.random_seed", "218"},
    };
    return rows;
}
inline bool settingUnset(const std::string& value) { return value.empty() || value == "0"; }

// The milliseconds the fixed clock moves after frame n (from 1): whole
// milliseconds with the remainder carried, so 60 frames are one second.
inline int64_t frameClockStep(int frame) {
    const int64_t due = static_cast<int64_t>(frame) * 1000 / 60;
    const int64_t before = (static_cast<int64_t>(frame) - 1) * 1000 / 60;
    return due - before;
}

}  // namespace host
