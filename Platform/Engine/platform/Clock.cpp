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

// TZ is process-wide, so every conversion that needs a chosen zone swaps it
// in and back under one lock. Good enough for the engine's own callers and
// tests; other threads calling localtime at the same moment may see it.
std::mutex& zoneMutex() {
    static std::mutex m;
    return m;
}

class ZoneScope {
public:
    explicit ZoneScope(const std::string& zone) : _lock(zoneMutex()), _active(!zone.empty()) {
        if (!_active) return;
        const char* old = std::getenv("TZ");
        _hadOld = old != nullptr;
        if (old) _old = old;
        ::setenv("TZ", zone.c_str(), 1);
        ::tzset();
    }
    ~ZoneScope() {
        if (!_active) return;
        if (_hadOld) {
            ::setenv("TZ", _old.c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    std::lock_guard<std::mutex> _lock;
    bool _active;
    bool _hadOld = false;
    std::string _old;
};

}  // namespace

int64_t Clock::nowMilliseconds() {
    Source source;
    {
        ClockState& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.fixed) return s.fixedMs;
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
    std::tm copy = local;
    ZoneScope scope(getTimeZone());
    return static_cast<int64_t>(::mktime(&copy));
}

std::string Clock::formatLocal(int64_t unixSeconds, const char* format) {
    std::tm tm = localTime(unixSeconds);
    char buffer[256];
    size_t n = std::strftime(buffer, sizeof buffer, format ? format : "", &tm);
    return std::string(buffer, n);
}

void Clock::setSource(Source source) {
    ClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.source = std::move(source);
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
}

}  // namespace engine
