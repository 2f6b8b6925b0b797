#pragma once
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

namespace engine {

// Wall-clock time for the engine and the game. Tests replace the source with
// a fixed or stepping one and pick the time zone, so that dates come out the
// same on every machine.
class Clock {
public:
    // Milliseconds since the Unix epoch.
    static int64_t nowMilliseconds();
    static int64_t nowSeconds() { return floorDiv(nowMilliseconds(), 1000); }
    // Microseconds since the Unix epoch: the system clock's own, or the
    // milliseconds of a fixed or replaced source times 1000.
    static int64_t nowMicroseconds();
    // Microseconds of a clock that never goes back and ignores changes of
    // the wall clock (its start is arbitrary): for measuring intervals.
    static int64_t monotonicMicroseconds();

    // Broken-down local time of a Unix instant in the configured time zone.
    static std::tm localTime(int64_t unixSeconds);
    static std::tm localTimeNow() { return localTime(nowSeconds()); }
    static std::tm utcTime(int64_t unixSeconds);
    // The inverse of localTime (tm_isdst < 0 lets the zone decide).
    static int64_t fromLocalTime(const std::tm& local);
    // strftime of the local time.
    static std::string formatLocal(int64_t unixSeconds, const char* format);

    // A TZ value: a zone name ("Asia/Tokyo") or a POSIX rule ("JST-9",
    // "UTC0"). Empty returns to the engine.timezone setting, and an empty
    // setting to the process's own zone.
    static void setTimeZone(const std::string& zone);
    static std::string getTimeZone();

    // The source returns milliseconds since the epoch; nullptr restores the
    // system clock.
    using Source = std::function<int64_t()>;
    static void setSource(Source source);
    // A frozen clock at the instant; advanceFixedTime moves it.
    static void setFixedTime(int64_t unixMilliseconds);
    static void advanceFixedTime(int64_t milliseconds);
    static bool isFixed();
    // The monotonic source returns microseconds; nullptr restores the
    // steady clock. Fixed wall-clock times do not touch it.
    static void setMonotonicSource(Source source);
    static void resetForTests();  // system clock, zone from the setting, the process's TZ back
    // How many times a conversion has put a zone into TZ (it does so only
    // when the zone differs from the one already there).
    static long zoneApplicationsForTests();

    // Division rounding toward minus infinity (instants before the epoch).
    static int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
};

}  // namespace engine
