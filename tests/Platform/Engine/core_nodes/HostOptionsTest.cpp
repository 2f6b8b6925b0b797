/*
 * Checks how a list of argument strings becomes host options, and how setting texts become a
 * repeatable run. The option tests call parseHostArguments and read ok first, then either the
 * filled options or the error text, and several also search the usage text. The run tests pass
 * clock and seed texts through readRepeatableRun, and one of them then feeds the resulting start
 * time to the engine clock. The option tests keep no state between them, but the run tests use the
 * shared Settings and the static Clock, so what one of them changes can reach the next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../../../../host/HostOptions.h"
#include "../../../../host/RepeatableRun.h"
#include "base/Settings.h"
#include "platform/Clock.h"

namespace {

using host::parseHostArguments;

TEST(HostOptions, DefaultsWithoutArguments) {
    auto r = parseHostArguments(std::vector<std::string>{});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.options.frames, 120);
    // framesNamed tells a run that asked for 120 frames from one that got 120 by default.
    EXPECT_FALSE(r.options.framesNamed);
    // Zero stands for a size that was not given. It can't be confused with a request, because a
    // width of 0 is refused with the range 1 to 16384.
    EXPECT_EQ(r.options.width, 0);
    EXPECT_EQ(r.options.height, 0);
    EXPECT_TRUE(r.options.settingsFile.empty());
    EXPECT_FALSE(r.options.help);
}

TEST(HostOptions, AcceptsSpacedAndInlineValues) {
    auto r = parseHostArguments({"--frames", "30", "--width=1536", "--height", "2048", "--settings=a.conf"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.options.frames, 30);
    EXPECT_TRUE(r.options.framesNamed);
    EXPECT_EQ(r.options.width, 1536);
    EXPECT_EQ(r.options.height, 2048);
    EXPECT_EQ(r.options.settingsFile, "a.conf");
    // Zero is a legal frame count, unlike a zero width, so the lower bounds of the number options
    // differ.
    EXPECT_TRUE(parseHostArguments({"--frames", "0"}).ok);
    EXPECT_TRUE(parseHostArguments({"-h"}).options.help);
    EXPECT_TRUE(parseHostArguments({"--frames", "5", "--help"}).options.help);
}

// One refused command line and a piece of the message it must give. The piece is matched as a
// substring, so the wording around it may change without breaking the case.
struct BadCase {
    std::vector<std::string> args;
    const char* messagePart;
};

class HostOptionsErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(HostOptionsErrors, RejectsWithAClearMessage) {
    auto r = parseHostArguments(GetParam().args);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(GetParam().messagePart), std::string::npos) << r.error;
}

// The rows cover bad text, bad ranges and options that clash or depend on each other. A number is
// taken whole or not at all: "12x" is refused rather than read as 12, and "+5" is refused for its
// sign. A bare "--frames" has no value, while "--frames=" has an empty one, and the two give
// different messages. A count too long for the range, such as 99999999999999, must be answered
// with the range 0 to 10000000.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostOptionsErrors,
    ::testing::Values(BadCase{{"--fast"}, "unknown option '--fast'"},
                      BadCase{{"-x"}, "unknown option '-x'"},
                      BadCase{{"scene"}, "unexpected argument 'scene'"},
                      BadCase{{"--frames"}, "--frames needs a value"},
                      BadCase{{"--width"}, "--width needs a value"},
                      BadCase{{"--frames", "ten"}, "not 'ten'"},
                      BadCase{{"--frames", "-1"}, "not '-1'"},
                      BadCase{{"--frames", "12x"}, "not '12x'"},
                      BadCase{{"--frames", "99999999999999"}, "0 to 10000000"},
                      BadCase{{"--frames="}, "not ''"},
                      BadCase{{"--width", "0"}, "1 to 16384"},
                      BadCase{{"--height", "20000"}, "1 to 16384"},
                      BadCase{{"--height", "+5"}, "not '+5'"},
                      BadCase{{"--settings="}, "needs a file name"},
                      BadCase{{"--help=yes"}, "takes no value"},
                      BadCase{{"--scene", "10000", "--autoplay", "draw"}, "win or lose, not 'draw'"},
                      BadCase{{"--autoplay", "win"}, "--autoplay needs --scene"},
                      BadCase{{"--whole-road=yes"}, "takes no value"},
                      BadCase{{"--whole-road", "--scene", "15000"}, "drop --demo and --scene"},
                      BadCase{{"--whole-road", "--demo"}, "drop --demo and --scene"},
                      BadCase{{"--whole-road", "--no-servers"}, "drop --no-servers"},
                      BadCase{{"--whole-road", "--no-render"}, "needs drawing"},
                      BadCase{{"--until-done"}, "--until-done needs --scene"},
                      BadCase{{"--scene", "2100", "--all-shots"}, "--all-shots needs --scene-shots"},
                      BadCase{{"--scene", "2100", "--until-done=yes"}, "takes no value"}));

// The whole road goes together with a frame count and a shots folder, while the error rows above
// show that it refuses --scene, --demo, --no-servers and --no-render.
TEST(HostOptions, TheWholeRoadIsTheGamesOwnRun) {
    auto r = parseHostArguments({"--whole-road", "--frames", "30000", "--scene-shots", "out"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.options.wholeRoad);
    EXPECT_FALSE(parseHostArguments({}).options.wholeRoad);
    EXPECT_NE(host::hostUsage("talvessa2").find("--whole-road"), std::string::npos);
}

TEST(HostOptions, ARunEndsWhenItsSceneIsDoneOnlyWhenAsked) {
    // A scene is named by digits or by words, so the parser must not insist on a number here.
    for (const char* scene : {"2100", "unit-comment", "arena"}) {
        auto r = parseHostArguments({"--scene", scene, "--until-done", "--frames", "30000"});
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_TRUE(r.options.untilDone) << scene;
        // The frame count survives beside untilDone; asking for one must not overwrite the other.
        EXPECT_EQ(r.options.frames, 30000) << scene;
        EXPECT_FALSE(parseHostArguments({"--scene", scene}).options.untilDone) << scene;
    }
    EXPECT_NE(host::hostUsage("talvessa2").find("--until-done"), std::string::npos);
}

// --all-shots only widens --scene-shots: the folder alone leaves allShots off, and the error rows
// refuse the switch without a folder.
TEST(HostOptions, EveryScreensShotIsAskedFor) {
    auto r = parseHostArguments({"--scene-shots", "out", "--all-shots"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.options.allShots);
    EXPECT_FALSE(parseHostArguments({"--scene-shots", "out"}).options.allShots);
    EXPECT_NE(host::hostUsage("talvessa2").find("--all-shots"), std::string::npos);
}

// The build macro TV2_DEV_CONSOLE decides whether the console options exist at all. With it on,
// both parse and the usage lists them; with it off, --dev-console is an error and the usage must
// not mention it, so parser and usage have to change together.
TEST(HostOptions, TheConsolesAreAskedForAndOffByDefault) {
    auto none = parseHostArguments({"--scene", "1900"});
    ASSERT_TRUE(none.ok) << none.error;
    EXPECT_FALSE(none.options.devConsole);
    EXPECT_FALSE(none.options.engineConsole);
#if TV2_DEV_CONSOLE
    auto both = parseHostArguments({"--scene", "1900", "--dev-console", "--engine-console"});
    ASSERT_TRUE(both.ok) << both.error;
    EXPECT_TRUE(both.options.devConsole);
    EXPECT_TRUE(both.options.engineConsole);
    // The console option is a plain switch, so even "=1" is refused.
    EXPECT_FALSE(parseHostArguments({"--dev-console=1"}).ok);
    EXPECT_NE(host::hostUsage("talvessa2").find("--engine-console"), std::string::npos);
#else
    EXPECT_FALSE(parseHostArguments({"--dev-console"}).ok);
    EXPECT_EQ(host::hostUsage("talvessa2").find("--dev-console"), std::string::npos);
#endif
}

TEST(HostOptions, AutoplayTakesWinOrLoseWithASceneId) {
    for (const char* mode : {"win", "lose"}) {
        auto r = parseHostArguments({"--scene", "10000", "--mission", "9021", "--autoplay", mode});
        ASSERT_TRUE(r.ok) << r.error;
        // The mode is kept as text, and an empty text means no autoplay was asked for.
        EXPECT_EQ(r.options.autoplay, mode);
    }
    EXPECT_TRUE(parseHostArguments({"--scene", "10000"}).options.autoplay.empty());
    EXPECT_NE(host::hostUsage("talvessa2").find("--autoplay win|lose"), std::string::npos);
}

// The two settings of repeatable runs: their rows and defaults (the system
// clock, no seed), what each text gives, and refusals of what is not a whole
// number rather than a prefix read or a value cut to fit.
TEST(HostRepeatableRun, TheSettingsRowsDefaultToTheSystemClockAndNoSeed) {
    // This reads the shared settings as they stand, without a reset, so it relies on nothing in
    // the same process having changed either row before.
    engine::Settings& settings = engine::Settings::shared();
    ASSERT_TRUE(settings.has("host.frame_clock"));
    ASSERT_TRUE(settings.has("host.battle_seed"));
    const host::RepeatableRun run =
        host::readRepeatableRun(settings.get("host.frame_clock"), settings.get("host.battle_seed"));
    EXPECT_FALSE(run.fixedClock);
    EXPECT_FALSE(run.clockRefused);
    EXPECT_EQ(run.battleSeed, 0);
    EXPECT_FALSE(run.seedRefused);
}

// Each row pairs a clock text with a seed text, and the two are judged separately: " 17" is
// refused as a clock while the empty seed beside it is fine. Clock "0" is a fixed clock starting
// at 0, but an empty clock text means the system clock, with no refusal.
TEST(HostRepeatableRun, EachTextGivesAFixedClockOrASeedOrIsRefused) {
    struct Case {
        const char* clock;
        const char* seed;
        bool fixed;
        int64_t start;
        bool clockRefused;
        long seedValue;
        bool seedRefused;
    } const cases[] = {
        {"1767225600000", "12345", true, 1767225600000LL, false, 12345, false},
        {"0", "-7", true, 0, false, -7, false},
        {"", "0", false, 0, false, 0, false},
        {"1767225600000ms", "12x", false, 0, true, 0, true},
        {" 17", "", false, 0, true, 0, false},
        {"99999999999999999999", "99999999999999999999", false, 0, true, 0, true},
    };
    for (const Case& c : cases) {
        const host::RepeatableRun run = host::readRepeatableRun(c.clock, c.seed);
        EXPECT_EQ(run.fixedClock, c.fixed) << c.clock;
        // The start is compared only for a fixed clock; in the other rows the 0 in the table is
        // just a filler.
        if (c.fixed) EXPECT_EQ(run.clockStart, c.start) << c.clock;
        EXPECT_EQ(run.clockRefused, c.clockRefused) << c.clock;
        // A refused seed reads as 0, the same as no seed, so only seedRefused tells the two apart.
        EXPECT_EQ(run.battleSeed, c.seedValue) << c.seed;
        EXPECT_EQ(run.seedRefused, c.seedRefused) << c.seed;
    }
}

// The whole road fixes only what a run leaves unset, and what it fixes is
// read as a fixed clock and seeds rather than refused.
TEST(HostRepeatableRun, TheWholeRoadFixesTheClockAndBothSeedsLeftUnset) {
    engine::Settings& settings = engine::Settings::shared();
    // Earlier changes to the shared settings are dropped first, since the loop below asks whether
    // each row is unset by default.
    settings.resetToDefaults();
    std::vector<std::string> names;
    for (const host::RoadSetting& row : host::wholeRoadSettings()) {
        ASSERT_TRUE(settings.has(row.name)) << row.name;
        // Both halves are needed: the default must count as unset, or the whole road would leave
        // it alone, and the road's own value must count as set.
        EXPECT_TRUE(host::settingUnset(settings.get(row.name))) << row.name << " is set by default";
        EXPECT_FALSE(host::settingUnset(row.value)) << row.name;
        names.push_back(row.name);
    }
    // The vectors are compared in order, so a new, missing or moved row fails here and not just a
    // renamed one.
    EXPECT_EQ(names, (std::vector<std::string>{"host.frame_clock", "host.battle_seed", "host.random_seed"}));
    const auto value = [](const char* name) {
        for (const host::RoadSetting& row : host::wholeRoadSettings())
            if (std::string(row.name) == name) return std::string(row.value);
        return std::string();
    };
    const host::RepeatableRun run = host::readRepeatableRun(value("host.frame_clock"), value("host.battle_seed"));
    EXPECT_TRUE(run.fixedClock);
    EXPECT_FALSE(run.clockRefused);
    EXPECT_NE(run.battleSeed, 0);
    EXPECT_FALSE(run.seedRefused);
    const unsigned long random = std::stoul(value("host.random_seed"));
    // The random seed must be nonzero and fit in 32 unsigned bits.
    EXPECT_TRUE(random >= 1 && random <= 0xFFFFFFFFul) << random;
    // A run's own value stands: only empty and 0 are unset.
    struct Case {
        const char* text;
        bool unset;
    } const cases[] = {{"", true}, {"0", true}, {"7", false}, {"00", false}, {"system", false}};
    // The match is on the exact text, not the number: "0" is unset but "00" is set. This is a
    // separate question from reading the value, as readRepeatableRun takes clock text "0" for a
    // fixed clock.
    for (const Case& c : cases) EXPECT_EQ(host::settingUnset(c.text), c.unset) << '"' << c.text << '"';
}

// A sixtieth of a second is 16.67 ms, which whole milliseconds can't hold, so steps of 16 and 17
// have to be mixed. Twenty steps of 16 and forty of 17 give 320 + 680 = 1000, so no drift builds
// up: frame 60 lands on start + 1000 and frame 120 on start + 2000.
TEST(HostRepeatableRun, TheFixedClockMovesAFrameATimeAndSixtyFramesAreOneSecond) {
    const host::RepeatableRun run = host::readRepeatableRun("1767225600000", "");
    // The assertion leaves the test before the shared clock is touched if the text was not read as
    // a fixed clock.
    ASSERT_TRUE(run.fixedClock);
    engine::Clock::setFixedTime(run.clockStart);
    int64_t before = engine::Clock::nowMilliseconds();
    // Frames count from 1, as frameClockStep gets the frame's number and not a constant step.
    for (int frame = 1; frame <= 120; ++frame) {
        engine::Clock::advanceFixedTime(host::frameClockStep(frame));
        const int64_t now = engine::Clock::nowMilliseconds();
        EXPECT_TRUE(now - before == 16 || now - before == 17) << "frame " << frame << " moved " << now - before;
        before = now;
        if (frame % 60 == 0) EXPECT_EQ(now, run.clockStart + 1000 * (frame / 60)) << "frame " << frame;
    }
    // The clock is static, so a fixed time left behind would reach whatever test runs next.
    engine::Clock::resetForTests();
}

TEST(HostOptions, UsageNamesEveryOption) {
    std::string usage = host::hostUsage("talvessa2");
    for (const char* opt : {"--frames", "--width", "--height", "--settings", "--help"})
        EXPECT_NE(usage.find(opt), std::string::npos) << opt;
}

}  // namespace
