/*
 * Supplies wall-clock time, monotonic time and calendar conversions from process-wide state that
 * tests can override. Two locked singletons sit behind the static methods: one holds the
 * replaceable sources, the frozen instant and the chosen zone, the other tracks what was put into
 * TZ. A wall-clock reading prefers the frozen instant, then a replaced source, then the system
 * clock. A local conversion looks up the zone name, releases the first lock, and holds the second
 * while the C library converts. Where both locks are held together, the clock state is locked
 * first.
 */
#include "platform/Clock.h"
#include <chrono>
#include <cstdlib>
#include <mutex>
#include "base/Settings.h"

namespace engine {

namespace {

struct ClockState {
    std::mutex mutex;
    Clock::Source source;
    Clock::Source monotonic;
    bool fixed = false;
    int64_t fixedMs = 0;
    std::string zone;  // explicit zone; empty: the setting
};

ClockState& state() {
    static ClockState s;
    return s;
}

// The C library reads a zone's file again whenever TZ differs from the value
// it last read, and every time while TZ is unset. So the clock puts the zone
// it converts in into TZ once and leaves it there until another zone is
// asked for: a table of dates costs one read, not one per date. An unset TZ
// becomes ":/etc/localtime", the same file the library reads for it. The
// process's own value comes back with resetForTests.
struct ZoneState {
    std::mutex mutex;
    bool captured = false;  // the process's own TZ, read at the first conversion
    bool hadOwn = false;
    std::string own;
    long applications = 0;
};

ZoneState& zoneState() {
    static ZoneState z;
    return z;
}

// Holds the zone lock for its whole lifetime, not just while TZ is changed, so no other conversion
// can switch the zone before the caller's C library call is done.
class ZoneScope {
public:
    explicit ZoneScope(const std::string& zone) : _lock(zoneState().mutex) {
        ZoneState& z = zoneState();
        if (!z.captured) {
            const char* own = std::getenv("TZ");
            // Unset and set-but-empty are kept apart, because only an unset TZ falls back to the
            // default file and is unset again on restore.
            z.hadOwn = own != nullptr;
            z.own = own ? own : "";
            z.captured = true;
        }
        static const std::string kDefaultZone = ":/etc/localtime";
        const std::string& wanted = !zone.empty() ? zone : z.hadOwn ? z.own : kDefaultZone;
        const char* current = std::getenv("TZ");
        // Two conversions in a row for "Asia/Tokyo" set TZ once: the second finds it there and
        // returns, still holding the lock.
        if (current && wanted == current) return;
        ::setenv("TZ", wanted.c_str(), 1);
        ::tzset();
        ++z.applications;
    }

private:
    std::lock_guard<std::mutex> _lock;
};

void restoreOwnZone() {
    ZoneState& z = zoneState();
    std::lock_guard<std::mutex> lock(z.mutex);
    if (!z.captured) return;
    if (z.hadOwn) {
        ::setenv("TZ", z.own.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
    // The next conversion captures TZ afresh, so a value the process sets in between is respected.
    z.captured = false;
}

}  // namespace

int64_t Clock::nowMilliseconds() {
    Source source;
    {
        ClockState& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.fixed) return s.fixedMs;
        // The source is copied and called after the lock is released, so it may call Clock itself
        // without deadlocking.
        source = s.source;
    }
    if (source) return source();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t Clock::nowMicroseconds() {
    bool replaced;
    {
        ClockState& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        replaced = s.fixed || s.source;
    }
    // The lock is already released here, since nowMilliseconds takes the same non-recursive mutex.
    // A clock fixed at 1500 ms gives 1500000.
    if (replaced) return nowMilliseconds() * 1000;
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

std::string Clock::getTimeZone() {
    {
        ClockState& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        if (!s.zone.empty()) return s.zone;
    }
    return Settings::shared().get("engine.timezone");
}

void Clock::setTimeZone(const std::string& zone) {
    ClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.zone = zone;
}

std::tm Clock::localTime(int64_t unixSeconds) {
    std::tm out{};
    time_t t = static_cast<time_t>(unixSeconds);
    // getTimeZone finishes with the clock lock before ZoneScope takes the zone lock, so the two
    // are not nested here.
    ZoneScope scope(getTimeZone());
    ::localtime_r(&t, &out);
    return out;
}

std::tm Clock::utcTime(int64_t unixSeconds) {
    std::tm out{};
    time_t t = static_cast<time_t>(unixSeconds);
    ::gmtime_r(&t, &out);
    return out;
}

int64_t Clock::fromLocalTime(const std::tm& local) {
    // mktime normalizes the fields it is given, so it works on a copy.
    std::tm copy = local;
    ZoneScope scope(getTimeZone());
    return static_cast<int64_t>(::mktime(&copy));
}

std::string Clock::formatLocal(int64_t unixSeconds, const char* format) {
    std::tm tm = localTime(unixSeconds);
    char buffer[256];
    // strftime returns 0 when the text and its terminator do not fit in 256 bytes, which yields an
    // empty string, as does a null format.
    size_t n = std::strftime(buffer, sizeof buffer, format ? format : "", &tm);
    return std::string(buffer, n);
}

void Clock::setSource(Source source) {
    ClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.source = std::move(source);
    // A frozen instant would hide the new source, so installing one also ends the freeze.
    s.fixed = false;
}

void Clock::setFixedTime(int64_t unixMilliseconds) {
    ClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.fixed = true;
    s.fixedMs = unixMilliseconds;
}

void Clock::advanceFixedTime(int64_t milliseconds) {
    ClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.fixedMs += milliseconds;
}

bool Clock::isFixed() {
    ClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.fixed;
}

int64_t Clock::monotonicMicroseconds() {
    Source source;
    {
        ClockState& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        source = s.monotonic;
    }
    if (source) return source();
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void Clock::setMonotonicSource(Source source) {
    ClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.monotonic = std::move(source);
}

void Clock::resetForTests() {
    ClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.source = nullptr;
    s.monotonic = nullptr;
    s.fixed = false;
    s.fixedMs = 0;
    s.zone.clear();
    // Takes the zone lock while the clock lock is held; code that nests them the other way round
    // could deadlock with this. The count of zone applications is not reset.
    restoreOwnZone();
}

long Clock::zoneApplicationsForTests() {
    ZoneState& z = zoneState();
    std::lock_guard<std::mutex> lock(z.mutex);
    return z.applications;
}

}  // namespace engine
