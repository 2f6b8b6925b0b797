/*
 * These tests cover the clock, the random generator and the sleep functions, which are all reached
 * through process-wide calls. Because that state is shared, the clock fixture resets it around
 * each test, the random tests seed before they draw, and the sleep tests remove their hooks. Fixed
 * times, injected sources and known seeds make most expected values exact; where the real clock is
 * read, only bounds are checked.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/Settings.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Sleep.h"

using namespace engine;

namespace {

class ClockTest : public ::testing::Test {
protected:
    // The reset also runs beforehand because tests outside this fixture change the same clock.
    void SetUp() override { Clock::resetForTests(); }
    void TearDown() override { Clock::resetForTests(); }
};

// The instant is in seconds since the epoch. The other numbers are written as people read them,
// with the full year and months from 1, and isdst is 0 or 1.
struct ZoneCase {
    const char* name;
    const char* zone;
    int64_t instant;
    int year, month, day, hour, minute, second, isdst;
};

class ClockZoneTest : public ClockTest, public ::testing::WithParamInterface<ZoneCase> {};

// POSIX rules need no time zone database on the machine.
TEST_P(ClockZoneTest, FixedInstantInLocalTime) {
    const ZoneCase& c = GetParam();
    Clock::setTimeZone(c.zone);
    // The last millisecond of the second is used, so a conversion that rounded up would show 21
    // seconds instead of 20.
    Clock::setFixedTime(c.instant * 1000 + 999);
    std::tm tm = Clock::localTimeNow();
    // tm_year counts from 1900 and tm_mon from 0, so November 2023 is stored as 123 and 10.
    EXPECT_EQ(tm.tm_year + 1900, c.year);
    EXPECT_EQ(tm.tm_mon + 1, c.month);
    EXPECT_EQ(tm.tm_mday, c.day);
    EXPECT_EQ(tm.tm_hour, c.hour);
    EXPECT_EQ(tm.tm_min, c.minute);
    EXPECT_EQ(tm.tm_sec, c.second);
    EXPECT_EQ(tm.tm_isdst > 0 ? 1 : 0, c.isdst);
    std::tm copy = tm;
    // With -1 the conversion must work out daylight saving from the zone's rule. In the New York
    // summer case, reading 00:26:40 as standard time would give 1690003600, an hour too much.
    copy.tm_isdst = -1;
    EXPECT_EQ(Clock::fromLocalTime(copy), c.instant);
}

// POSIX offsets count westward, so JST-9 is nine hours ahead of UTC: 22:13:20 becomes 07:13:20 on
// the next day. The New York rule runs daylight time from the second Sunday in March to the first
// Sunday in November, so 14 November is at UTC-5 and 22 July at UTC-4.
INSTANTIATE_TEST_SUITE_P(
    Zones, ClockZoneTest,
    ::testing::Values(ZoneCase{"Utc", "UTC0", 1700000000, 2023, 11, 14, 22, 13, 20, 0},
                      ZoneCase{"TokyoNextDay", "JST-9", 1700000000, 2023, 11, 15, 7, 13, 20, 0},
                      ZoneCase{"NewYorkWinter", "EST5EDT,M3.2.0,M11.1.0", 1700000000, 2023, 11, 14, 17, 13, 20, 0},
                      ZoneCase{"NewYorkSummer", "EST5EDT,M3.2.0,M11.1.0", 1690000000, 2023, 7, 22, 0, 26, 40, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClockTest, ZoneFromSettingUnlessSetByCall) {
    ScopedSetting zone("engine.timezone", "JST-9");
    // Instant 0 is midnight UTC, so the hour is the zone's offset itself.
    EXPECT_EQ(Clock::localTime(0).tm_hour, 9);
    Clock::setTimeZone("UTC0");
    EXPECT_EQ(Clock::localTime(0).tm_hour, 0);
    // This drops the zone chosen by call, and the setting counts again.
    Clock::setTimeZone("");
    EXPECT_EQ(Clock::getTimeZone(), "JST-9");
    EXPECT_EQ(Clock::formatLocal(0, "%Y-%m-%d %H:%M"), "1970-01-01 09:00");
}

TEST_F(ClockTest, ProcessZoneComesBackOnReset) {
    const char* before = std::getenv("TZ");
    // The value is copied because a later change to the environment may invalidate the pointer
    // from getenv. The marker keeps an unset TZ apart from one set to an empty value.
    std::string saved = before ? before : "<unset>";
    Clock::setTimeZone("JST-9");
    // The result is not needed; the call makes sure a conversion has run in the chosen zone before
    // the reset.
    Clock::localTime(0);
    Clock::resetForTests();
    const char* after = std::getenv("TZ");
    EXPECT_EQ(after ? std::string(after) : "<unset>", saved);
}

// Converting a table of dates reads the zone once, not once per date: the
// zone goes into TZ only when it differs from the one already there.
TEST_F(ClockTest, ZoneIsPutInOnceForManyConversions) {
    ScopedSetting zone("engine.timezone", "JST-9");
    // The counter is compared as a difference, since earlier tests may already have raised it.
    const long start = Clock::zoneApplicationsForTests();
    std::tm noon{};
    // This is 30 December 2026, 12:00. Noon in Tokyo is 03:00 UTC, so the two expected instants
    // below differ by 32400 seconds, or nine hours.
    noon.tm_year = 126;
    noon.tm_mon = 11;
    noon.tm_mday = 30;
    noon.tm_hour = 12;
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(Clock::fromLocalTime(noon), 1798599600);
        EXPECT_EQ(Clock::localTime(1798599600).tm_hour, 12);
    }
    EXPECT_EQ(Clock::zoneApplicationsForTests() - start, 1);
    // A zone chosen by call, and back to the setting: each change once.
    Clock::setTimeZone("UTC0");
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Clock::fromLocalTime(noon), 1798632000);
    Clock::setTimeZone("");
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Clock::localTime(1798599600).tm_hour, 12);
    // One for JST-9, one for UTC0 and one for the return to JST-9.
    EXPECT_EQ(Clock::zoneApplicationsForTests() - start, 3);
}

// With no zone chosen and TZ unset, the clock's local time is the one the
// C library gives a process with TZ unset.
TEST_F(ClockTest, UnsetZoneReadsTheSystemsOwn) {
    const char* before = std::getenv("TZ");
    // The copy is read only if TZ was set at the start. The checks below are EXPECTs, so a failure
    // does not skip putting TZ back.
    const std::string saved = before ? before : "";
    ::unsetenv("TZ");
    ::tzset();
    // The epoch, a November and a July instant reach both halves of the year, where the machine's
    // zone may have different offsets.
    for (int64_t instant : {int64_t{0}, int64_t{1700000000}, int64_t{1690000000}}) {
        std::tm plain{};
        const time_t t = static_cast<time_t>(instant);
        ::localtime_r(&t, &plain);
        const std::tm mine = Clock::localTime(instant);
        EXPECT_EQ(mine.tm_hour, plain.tm_hour) << instant;
        EXPECT_EQ(mine.tm_mday, plain.tm_mday) << instant;
        EXPECT_EQ(mine.tm_gmtoff, plain.tm_gmtoff) << instant;
        // Unlike the zone cases above, tm_isdst is kept, so an hour that occurs twice stays
        // unambiguous.
        std::tm copy = plain;
        EXPECT_EQ(Clock::fromLocalTime(copy), instant);
    }
    // The reset comes before TZ is restored, so the next line can show that it leaves an unset TZ
    // unset.
    Clock::resetForTests();
    EXPECT_EQ(std::getenv("TZ"), nullptr);
    if (before) ::setenv("TZ", saved.c_str(), 1);
    ::tzset();
}

TEST_F(ClockTest, FixedAndInjectedSources) {
    Clock::setFixedTime(-1500);  // before the epoch: seconds round down
    EXPECT_EQ(Clock::nowMilliseconds(), -1500);
    // Plain integer division would cut -1.5 to -1.
    EXPECT_EQ(Clock::nowSeconds(), -2);
    EXPECT_EQ(Clock::nowMicroseconds(), -1500000);
    Clock::advanceFixedTime(2500);
    EXPECT_EQ(Clock::nowSeconds(), 1);

    int64_t t = 10000;
    // Every read moves the time on by 16 ms, so the exact values below also prove that each call
    // asks the source once. The lambda refers to a local variable and must be replaced before the
    // test ends.
    Clock::setSource([&t] { return t += 16; });
    EXPECT_FALSE(Clock::isFixed());
    EXPECT_EQ(Clock::nowMilliseconds(), 10016);
    EXPECT_EQ(Clock::nowMilliseconds(), 10032);
    EXPECT_EQ(Clock::nowMicroseconds(), 10048000);

    Clock::setSource(nullptr);
    const int64_t now = Clock::nowSeconds();
    EXPECT_GT(now, 1700000000);  // the real clock again
    const int64_t before = Clock::nowMilliseconds();
    // The microsecond reading lies between two millisecond readings. Those are cut to whole
    // milliseconds, so the upper bound needs one more.
    const int64_t micro = Clock::nowMicroseconds();
    const int64_t after = Clock::nowMilliseconds();
    EXPECT_GE(micro, before * 1000);
    EXPECT_LT(micro, (after + 1) * 1000);
}

TEST(RandomTest, IntegersCoverTheClosedRangeAndNothingElse) {
    Random::seed(12345);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::nextInt(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 2);
        seen.insert(v);
    }
    // Comparing the whole set shows that both end values are reached.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(Random::nextInt(7, 7), 7);
    for (int i = 0; i < 100; ++i) {
        int v = Random::nextInt(10, 8);  // reversed bounds
        ASSERT_TRUE(v >= 8 && v <= 10);
    }
    // The distance between these bounds is 2^32 - 1, which does not fit in an int, so computing it
    // as one would overflow.
    for (int i = 0; i < 100; ++i) Random::nextInt(INT_MIN, INT_MAX);  // full range is fine (UBSan watches)
}

TEST(RandomTest, FloatsStayBelowOne) {
    Random::seed(1);
    // Each starts at the opposite end, so the first draw replaces both.
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        float f = Random::nextFloat();
        double d = Random::nextDouble();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        lo = std::min(lo, f);
        hi = std::max(hi, f);
    }
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
}

TEST(RandomTest, SameSeedSameSequence) {
    auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 20; ++i) v.push_back(Random::nextInt(0, 1000000));
        return v;
    };
    Random::seed(99);
    auto a = draw();
    Random::seed(99);
    EXPECT_EQ(draw(), a);
    Random::seed(100);
    EXPECT_NE(draw(), a);
}

TEST(RandomTest, LastOfManyDrawsIsTheLastOfSingleDrawsAndLeavesTheSameState) {
    // The count of 1300 goes past the generator's 624-word state twice. The other rows add
    // reversed bounds and a range of one value.
    const struct {
        int min, max, count;
    } cases[] = {{INT_MIN, INT_MAX, 10}, {INT_MIN, INT_MAX, 1}, {INT_MIN, INT_MAX, 1300}, {0, 6, 3}, {9, 2, 5}, {4, 4, 1}};
    for (const auto& c : cases) {
        Random::seed(77);
        int single = 0;
        for (int i = 0; i < c.count; ++i) single = Random::nextInt(c.min, c.max);
        // One further draw on each side compares the state that was left behind, not just the
        // result.
        const int nextSingle = Random::nextInt(0, 1000000);
        Random::seed(77);
        EXPECT_EQ(Random::nextIntLastOf(c.min, c.max, c.count), single) << c.min << ".." << c.max;
        EXPECT_EQ(Random::nextInt(0, 1000000), nextSingle) << c.min << ".." << c.max;
    }
    Random::seed(5);
    const int first = Random::nextInt(0, 1000000);
    Random::seed(5);
    // A count of 0 returns the lower bound and uses up no draw, so the next number is still the
    // first of the seed.
    EXPECT_EQ(Random::nextIntLastOf(3, 8, 0), 3);
    EXPECT_EQ(Random::nextInt(0, 1000000), first);
}

TEST(RandomTest, SequenceIsTheStandardMersenneTwisters) {
    // Stored seeds and replays depend on it: every kind of draw, across
    // several regenerations of the state, as std::mt19937 gives them.
    for (const uint32_t seed : {0u, 1u, 77u, 4294967295u}) {
        std::mt19937 reference(seed);
        Random::seed(seed);
        // A round takes at least 12 words from the generator, so 400 rounds take 4800 or more and
        // refill its 624-word state at least seven times.
        for (int round = 0; round < 400; ++round) {
            std::uniform_int_distribution<int> whole(INT_MIN, INT_MAX);
            // The standard leaves this distribution's algorithm to the library, so the expected
            // numbers follow the library the test is built with.
            std::uniform_int_distribution<int> small(-3, 40);
            // Over the full int range a draw takes one word, so nine are skipped and the tenth is
            // compared.
            reference.discard(9);
            ASSERT_EQ(Random::nextIntLastOf(INT_MIN, INT_MAX, 10), whole(reference)) << seed << " " << round;
            ASSERT_EQ(Random::nextInt(-3, 40), small(reference)) << seed << " " << round;
            // The top 24 bits divided by 2^24 fit a float exactly. The largest result is
            // 16777215/16777216, so rounding can never reach 1.
            ASSERT_EQ(Random::nextFloat(), static_cast<float>(reference() >> 8) * (1.0f / 16777216.0f));
        }
    }
}

TEST(SleepTest, InstantSleepCountsAndCanAdvanceTheFixedClock) {
    using Steady = std::chrono::steady_clock;
    Clock::setFixedTime(1000);
    {
        // The argument makes each sleep move the fixed clock: 1000 + 60000 + 500 = 61500.
        ScopedInstantSleep instant(true);
        auto start = Steady::now();
        sleepMilliseconds(60000);
        sleepMilliseconds(500);
        EXPECT_LT(Steady::now() - start, std::chrono::seconds(1));
        EXPECT_EQ(instant.calls(), 2);
        EXPECT_EQ(instant.totalMilliseconds(), 60500);
        EXPECT_EQ(Clock::nowMilliseconds(), 61500);
    }
    // This test does not use the clock fixture, so it has to reset the clock itself.
    Clock::resetForTests();
    // Without the hook a sleep blocks for real.
    auto start = Steady::now();
    sleepMilliseconds(20);
    // Only a lower bound is checked, because a sleep may last longer than asked.
    EXPECT_GE(Steady::now() - start, std::chrono::milliseconds(20));
}

TEST(SleepTest, CustomHookSeesTheRequest) {
    std::vector<int64_t> asked;
    setSleepHook([&](int64_t ms) { asked.push_back(ms); });
    sleepMilliseconds(5);
    // A request of zero still reaches the hook.
    sleepMilliseconds(0);
    // The hook refers to the local vector and must be gone before that is destroyed.
    setSleepHook(nullptr);
    EXPECT_EQ(asked, (std::vector<int64_t>{5, 0}));
}

}  // namespace

TEST_F(ClockTest, TheMonotonicClockIgnoresAFixedWallClockAndTakesItsOwnSource) {
    Clock::setFixedTime(1700000000000);
    const int64_t first = Clock::monotonicMicroseconds();
    Clock::setFixedTime(1000);  // the wall clock jumps back
    const int64_t second = Clock::monotonicMicroseconds();
    EXPECT_GE(second, first) << "a wall clock going back does not move it back";
    int64_t now = 5000;
    // The source is in microseconds, and its value comes back unscaled.
    Clock::setMonotonicSource([&now] { return now; });
    EXPECT_EQ(Clock::monotonicMicroseconds(), 5000);
    now = 105001;
    EXPECT_EQ(Clock::monotonicMicroseconds(), 105001);
    EXPECT_EQ(Clock::nowMilliseconds(), 1000) << "the wall clock keeps its own source";
    // The reset drops the source that refers to the local variable. Readings then come from the
    // real clock again and can be compared with the earlier one.
    Clock::resetForTests();
    EXPECT_GE(Clock::monotonicMicroseconds(), second) << "the steady clock again";
}
