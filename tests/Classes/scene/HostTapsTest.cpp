// The host's --taps file: one touch a line, each counted from the entry of
// the scene it names; and --mission with the scene id it goes with.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../../host/HostOptions.h"

namespace {

using host::HostTap;

// Checks the host's touch scripts from text to finger movement. parseHostTapsText turns lines into
// HostTap records, HostTapPlan picks the ones due for a scene id, a frame of that scene's entry
// and a frame of the target, and hostTouchStep moves one finger frame by frame until it lifts. A
// plan remembers what it has played, so in the tests that use one each result depends on the calls
// before it. The last tests go through the command line and real files, where a touch from --tap
// and those from --taps meet in one list.
struct GoodLine {
    const char* line;
    HostTap::Kind kind;
    int sceneId;
    float x, y;
    int frame;
    float dx, dy;
    int holdFrames;
};

// The kind follows from which parts a line has: '>' alone makes a flick, '~' alone a long press,
// both a drag, neither a tap. So "10204:320,880>-200,-300@40~12" is a drag that starts at 320,880
// on frame 40 and moves by -200,-300 over 12 frames. A line without an id gets sceneId 0, and
// blanks or a carriage return around a line do not count.
TEST(HostTaps, EachGoodLineIsItsTouch) {
    const GoodLine cases[] = {
        {"2100:594,220@20", HostTap::TAP, 2100, 594, 220, 20, 0, 0, 0},
        {"594,220@20", HostTap::TAP, 0, 594, 220, 20, 0, 0, 0},
        {"10000:0,0@1", HostTap::TAP, 10000, 0, 0, 1, 0, 0, 0},
        {"10000:320,700>-200,40@90", HostTap::FLICK, 10000, 320, 700, 90, -200, 40, 0},
        {"120,480>0,-300@5", HostTap::FLICK, 0, 120, 480, 5, 0, -300, 0},
        {"1000:640,10000@3~45", HostTap::LONG_PRESS, 1000, 640, 10000, 3, 0, 0, 45},
        {"  2000:590,446@25 \r", HostTap::TAP, 2000, 590, 446, 25, 0, 0, 0},
        {"-1:320,960@30", HostTap::TAP, -1, 320, 960, 30, 0, 0, 0},
        {"10204:320,880>-200,-300@40~12", HostTap::DRAG, 10204, 320, 880, 40, -200, -300, 12},
        {"2100:1,2>3,4@5~6", HostTap::DRAG, 2100, 1, 2, 5, 3, 4, 6},
        {"0,10000>640,-10000@1~1", HostTap::DRAG, 0, 0, 10000, 1, 640, -10000, 1},
    };
    for (const GoodLine& c : cases) {
        std::vector<HostTap> taps;
        std::string why;
        ASSERT_TRUE(host::parseHostTapsText(c.line, "t.txt", &taps, &why)) << c.line << ": " << why;
        ASSERT_EQ(taps.size(), 1u) << c.line;
        const HostTap& t = taps[0];
        EXPECT_EQ(t.kind, c.kind) << c.line;
        EXPECT_EQ(t.sceneId, c.sceneId) << c.line;
        // Exact comparison of floats is sound here, because the whole numbers in the table are
        // exact in a float.
        EXPECT_EQ(t.x, c.x) << c.line;
        EXPECT_EQ(t.y, c.y) << c.line;
        EXPECT_EQ(t.frame, c.frame) << c.line;
        EXPECT_EQ(t.dx, c.dx) << c.line;
        EXPECT_EQ(t.dy, c.dy) << c.line;
        EXPECT_EQ(t.holdFrames, c.holdFrames) << c.line;
    }
}

TEST(HostTaps, AStarAtTheEndMarksALineForEveryEntryOfItsScene) {
    std::vector<HostTap> taps;
    std::string why;
    ASSERT_TRUE(host::parseHostTapsText("2100:594,220@20\n2100:594,220@20*\n-1:1,2>3,4@5~6*\n10202:1,2+3,4@4*\n",
                                        "t.txt", &taps, &why))
        << why;
    ASSERT_EQ(taps.size(), 4u);
    EXPECT_FALSE(taps[0].everyEntry);
    EXPECT_TRUE(taps[1].everyEntry);
    // The star is taken off before the frame is read, so "@20*" still gives 20, and "@5~6*" below
    // keeps its 6 hold frames.
    EXPECT_EQ(taps[1].frame, 20);
    EXPECT_TRUE(taps[2].everyEntry);
    EXPECT_EQ(taps[2].kind, HostTap::DRAG);
    EXPECT_EQ(taps[2].holdFrames, 6);
    EXPECT_TRUE(taps[3].everyEntry);
    EXPECT_EQ(taps[3].kind, HostTap::TWO_FINGERS);
}

// Scene 2100 entered three times (the third too short for frame 30), with
// the target's frames counted on throughout: which lines play on which
// entry.
TEST(HostTaps, ALinePlaysOnceUnlessItIsMarkedForEveryEntry) {
    std::vector<HostTap> taps;
    std::string why;
    // The X of each touch is the number of its line, so the played string shows directly which
    // lines came and in what order.
    ASSERT_TRUE(host::parseHostTapsText("2100:1,1@10\n2100:2,2@10*\n2100:3,3@30\n4:4,4@10\n5,5@10\n6,6@70\n",
                                        "t.txt", &taps, &why))
        << why;
    host::HostTapPlan plan(taps);
    const struct {
        int entry;      // of scene 2100
        int lasts;      // frames
        const char* played;  // the x of each touch played, in order
        int skipped;
    } entries[] = {{1, 20, "1 2 5", 0}, {2, 50, "2 3 6", 1}, {3, 15, "2", 1}};
    int target = 0;
    for (const auto& e : entries) {
        std::string played;
        int skipped = 0;
        // No call announces a new entry. The plan only sees the frame number start again at 1.
        for (int frame = 1; frame <= e.lasts; ++frame) {
            // The range expression is evaluated once per frame, so target moves on by one however
            // many touches come back.
            for (const HostTap& t : plan.due(2100, frame, ++target, &skipped))
                played += (played.empty() ? "" : " ") + std::to_string(static_cast<int>(t.x));
        }
        EXPECT_EQ(played, e.played) << "entry " << e.entry;
        EXPECT_EQ(skipped, e.skipped) << "entry " << e.entry;
    }
    std::string other;
    // Passing 0 as the target's frame means there is none, so the lines without a scene id cannot
    // come due in these calls.
    for (int frame = 1; frame <= 20; ++frame)
        for (const HostTap& t : plan.due(4, frame, 0)) other += std::to_string(static_cast<int>(t.x));
    EXPECT_EQ(other, "4") << "another scene's line, its first entry";
    EXPECT_TRUE(plan.due(4, 10, 0).empty()) << "and not on its second";
    EXPECT_EQ(plan.due(2100, 10, 0).size(), 1u) << "the marked line again, no target frame";
}

// A line marked '*2' plays on the first two entries of its scene that last
// its frame, not on the third; the plan has played every line only once it
// has played on both, and a touch of it is ahead on each until then.
TEST(HostTaps, ALineMarkedForItsFirstEntriesPlaysOnThatManyOnly) {
    std::vector<HostTap> taps;
    std::string why;
    ASSERT_TRUE(host::parseHostTapsText("3410:1,1@10*2\n", "t.txt", &taps, &why)) << why;
    ASSERT_EQ(taps.size(), 1u);
    // A counted star is kept in entries and leaves everyEntry false, so code that looks only at
    // everyEntry would take this line for an unmarked one.
    EXPECT_FALSE(taps[0].everyEntry);
    EXPECT_EQ(taps[0].entries, 2);
    host::HostTapPlan plan(taps);
    // The second entry ends at frame 5, before the line's frame 10, so it uses up neither of the
    // two plays. The third entry takes the second play, and the fourth finds nothing left.
    const struct {
        int lasts;   // frames of this entry of 3410
        size_t played;
        bool aheadAtStart;
        bool allAfter;
    } entries[] = {{20, 1, true, false}, {5, 0, true, false}, {20, 1, true, true}, {20, 0, false, true}};
    int n = 0;
    for (const auto& e : entries) {
        ++n;
        // Asked before this entry's first due call, so the answer rests on the plays counted
        // during earlier entries.
        EXPECT_EQ(plan.dueLater(3410, 1, 0), e.aheadAtStart) << "entry " << n;
        size_t played = 0;
        int skipped = 0;
        for (int frame = 1; frame <= e.lasts; ++frame) played += plan.due(3410, frame, 0, &skipped).size();
        EXPECT_EQ(played, e.played) << "entry " << n;
        EXPECT_EQ(plan.allPlayed(), e.allAfter) << "entry " << n;
    }
}

// What a run that ends once its touches are over asks: whether every line
// has played, and whether one is still ahead on the screen that runs.
TEST(HostTaps, APlanSaysWhenEveryLineHasPlayedAndWhatIsStillAhead) {
    std::vector<HostTap> taps;
    std::string why;
    ASSERT_TRUE(host::parseHostTapsText("2100:1,1@10\n-1:2,2@20*\n3,3@30\n", "t.txt", &taps, &why)) << why;
    host::HostTapPlan plan(taps);
    // The steps run in order on one plan. A step without play only asks, and the line stays
    // unplayed even when its frame is near.
    const struct {
        int scene, frame, target;
        bool play;    // take the touches due there
        bool ahead;   // then: a touch still to come on this entry
        bool all;     // then: every line played
    } steps[] = {
        {2100, 5, 5, false, true, false},    // 2100's line and the target's are ahead
        {2100, 10, 10, true, true, false},   // 2100's played, the target's at 30 is ahead
        {2100, 30, 30, true, false, false},  // nothing more on 2100; -1's line never played
        {-1, 5, 35, false, true, false},     // -1's line is ahead on its entry
        {-1, 20, 50, true, false, true},     // played: every line has played
        {-1, 5, 60, false, true, true},      // a new entry of -1: its marked line comes again
        {7, 1, 70, false, false, true},      // another screen: nothing ahead
    };
    for (const auto& s : steps) {
        // The returned touches are dropped on purpose: taking them from due is what marks them as
        // played.
        if (s.play) plan.due(s.scene, s.frame, s.target);
        EXPECT_EQ(plan.dueLater(s.scene, s.frame, s.target), s.ahead) << s.scene << " at " << s.frame;
        // One play is enough for a line marked for every entry to count here, so allPlayed stays
        // true on the new entry of -1 while dueLater is true again. A run that must not cut off a
        // repeated touch has to ask both.
        EXPECT_EQ(plan.allPlayed(), s.all) << s.scene << " at " << s.frame;
    }
    EXPECT_TRUE(host::HostTapPlan().allPlayed()) << "no lines: nothing left to play";
}

// The point after '+' is a place on the screen, unlike the one after '>', which is a way to move.
// In "200,700+440,700" the second finger goes down at 440, not at 200 + 440.
TEST(HostTaps, TwoFingerLinesPutBothDownTogether) {
    const struct {
        const char* line;
        int sceneId;
        float x, y, x2, y2;
        int frame;
    } cases[] = {{"10202:200,700+440,700@12", 10202, 200, 700, 440, 700, 12},
                 {"0,0+640,10000@1", 0, 0, 0, 640, 10000, 1}};
    for (const auto& c : cases) {
        std::vector<HostTap> taps;
        std::string why;
        ASSERT_TRUE(host::parseHostTapsText(c.line, "t.txt", &taps, &why)) << c.line << ": " << why;
        ASSERT_EQ(taps.size(), 1u);
        const HostTap& t = taps[0];
        EXPECT_EQ(t.kind, HostTap::TWO_FINGERS) << c.line;
        EXPECT_EQ(t.sceneId, c.sceneId);
        EXPECT_EQ(t.x, c.x);
        EXPECT_EQ(t.y, c.y);
        EXPECT_EQ(t.x2, c.x2);
        EXPECT_EQ(t.y2, c.y2);
        EXPECT_EQ(t.frame, c.frame);
    }
}

// A control laid against the bottom stands at another Y on each design: a
// point's Y below 0 counts up from the screen's bottom edge.
TEST(HostTaps, AYBelowZeroCountsUpFromTheScreensBottom) {
    HostTap tap;
    std::string why;
    ASSERT_TRUE(host::parseHostGesture("2320:540,-236@140", &tap, &why)) << why;
    EXPECT_EQ(tap.sceneId, 2320);
    EXPECT_FLOAT_EQ(tap.x, 540);
    // Parsing keeps the negative Y as written. It is resolved in hostTapOnScreen, which is given
    // the screen's height.
    EXPECT_FLOAT_EQ(tap.y, -236);
    // 1136 - 236 = 900 here, and 960 - 236 = 724 on the shorter screen.
    EXPECT_FLOAT_EQ(host::hostTapOnScreen(tap, 1136).y, 900);
    EXPECT_FLOAT_EQ(host::hostTapOnScreen(tap, 960).y, 724);
    ASSERT_TRUE(host::parseHostGesture("2320:540,236@140", &tap, &why)) << why;
    EXPECT_FLOAT_EQ(host::hostTapOnScreen(tap, 960).y, 236) << "a Y from the top stays";
}

TEST(HostTaps, BadLinesNameTheFileTheLineAndWhatWasWrong) {
    // The rows sit just past what the good lines accept. An id of -2 fails although -1 is allowed,
    // and a written 0 fails although a line without an id parses to 0. A way of -641 and a second
    // X of 641 fail where 640 passes. A star without a scene id fails because there are no entries
    // of a scene to count, and a count of 1 or 1001 after the star is refused too.
    const struct {
        const char* line;
        const char* reason;
    } cases[] = {
        {"2100:594,220", "no '@'"},
        {"2100:594,220@0", "the frame after '@'"},
        {"2100:594,220@x", "the frame after '@'"},
        {"0:594,220@3", "the scene id before ':'"},
        {"abc:594,220@3", "the scene id before ':'"},
        {"-2:594,220@3", "the scene id before ':'"},
        {"2100:700,220@3", "the point needs"},
        {"2100:-1,220@3", "the point needs"},
        {"2100:594@3", "the point needs"},
        {"2100:1,2>3@4", "a flick needs its way"},
        {"2100:1,2>-641,0@4", "a flick needs its way"},
        {"2100:1,2@4~0", "a long press or a drag needs its frames"},
        {"2100:1,2@4~", "a long press or a drag needs its frames"},
        {"2100:1,2>3,4@5~0", "a long press or a drag needs its frames"},
        {"2100:1,2>3,4@5~100001", "a long press or a drag needs its frames"},
        {"2100:1,2>3@5~6", "a flick needs its way"},
        {"2100:1,2@3@4", "the frame after '@'"},
        {"10202:1,2+3@4", "the second finger needs"},
        {"10202:1,2+641,4@4", "the second finger needs"},
        {"10202:1,2+3,4+5,6@4", "the second finger needs"},
        {"10202:1,2+3,4@4~5", "not a flick, a drag or a long press"},
        {"10202:1,2>3,4+5,6@4", "not a flick, a drag or a long press"},
        {"10202:1,2>3,4+5,6@4~3", "not a flick, a drag or a long press"},
        {"594,220@3*", "'*' (on every entry) needs the scene id"},
        {"594,220@3*2", "'*' (on every entry) needs the scene id"},
        {"2100:594,220@3*1", "'*K' (on the first K entries) needs K from 2"},
        {"2100:594,220@3*1001", "'*K' (on the first K entries) needs K from 2"},
        {"2100:594,220@3*x", "'*K' (on the first K entries) needs K from 2"},
        {"2100:594,220@3**", "the frame after '@'"},
        {"2100:594,220*@3", "the point needs"},
    };
    for (const auto& c : cases) {
        // The bad line stands third, after a comment and a good line.
        const std::string text = std::string("# touches\n2100:1,1@1\n") + c.line + "\n2100:2,2@2\n";
        std::vector<HostTap> taps;
        std::string why;
        EXPECT_FALSE(host::parseHostTapsText(text, "demo/taps/x.txt", &taps, &why)) << c.line;
        // rfind with position 0 can only match at the start, so this tests that the message begins
        // with the file and line. The comment line counts too, which makes the bad line number 3.
        EXPECT_EQ(why.rfind("demo/taps/x.txt:3: ", 0), 0u) << why;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.line << ": " << why;
        EXPECT_NE(why.find(c.line), std::string::npos) << "quotes the line: " << why;
        // The good second line was read before the failure, so an empty list shows that touches
        // reach the caller only when the whole text parses.
        EXPECT_TRUE(taps.empty()) << "a bad file adds nothing: " << c.line;
    }
}

// A drag covers its way in equal shares: 200,-100 over 4 frames is 50,-25 a frame, so from 100,500
// it stands at 150,475 after one and lifts at 300,400 on the fourth. A flick makes its whole way
// on the first frame and lifts there, just as a drag of one frame does. A long press stays in
// place and lifts on its last frame.
TEST(HostTaps, EachTouchKindMovesAndLiftsItsFingerAsTheRoadPlaysIt) {
    struct Step {
        float x, y;
        bool lifted;
    };
    const struct {
        const char* line;
        std::vector<Step> steps;  // frames 1, 2, ... after the finger went down
    } cases[] = {
        {"100,500>200,-100@10~4", {{150, 475, false}, {200, 450, false}, {250, 425, false}, {300, 400, true}}},
        {"100,500>200,-100@10~1", {{300, 400, true}}},
        {"100,500>200,-100@10", {{300, 400, true}}},
        {"100,500@10~3", {{100, 500, false}, {100, 500, false}, {100, 500, true}}},
        {"0,0>-0,3@1~3", {{0, 1, false}, {0, 2, false}, {0, 3, true}}},
    };
    for (const auto& c : cases) {
        std::vector<HostTap> taps;
        std::string why;
        ASSERT_TRUE(host::parseHostTapsText(c.line, "t.txt", &taps, &why)) << c.line << ": " << why;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            // No case expects -1, so a step that leaves a coordinate unwritten shows up as a
            // mismatch.
            float x = -1, y = -1;
            // Steps count from 1, the first frame after the finger went down, while the table is
            // indexed from 0.
            const bool lifted = host::hostTouchStep(taps[0], int(i + 1), &x, &y);
            EXPECT_FLOAT_EQ(x, c.steps[i].x) << c.line << " frame " << i + 1;
            EXPECT_FLOAT_EQ(y, c.steps[i].y) << c.line << " frame " << i + 1;
            EXPECT_EQ(lifted, c.steps[i].lifted) << c.line << " frame " << i + 1;
        }
    }
}

TEST(HostTaps, BlankLinesAndCommentsAreSkippedAndTheRestKeepTheirOrder) {
    std::vector<HostTap> taps;
    std::string why;
    ASSERT_TRUE(host::parseHostTapsText("\n# first the box\n  # indented\n\t\n2100:594,220@20\n2010:10,20@5~3\n",
                                        "t.txt", &taps, &why))
        << why;
    ASSERT_EQ(taps.size(), 2u);
    EXPECT_EQ(taps[0].sceneId, 2100);
    EXPECT_EQ(taps[1].sceneId, 2010);
    EXPECT_TRUE(host::parseHostTapsText("# nothing to touch\n", "t.txt", &taps, &why));
    // The two touches of the first parse are still there: parsing adds to the list it is given and
    // does not clear it. A caller that wants only the new lines must pass an empty list.
    EXPECT_EQ(taps.size(), 2u);
}

// Puts a taps file with one comment and one touch on disk before each test and removes it
// afterwards, because --taps takes a path and reads the file while the arguments are parsed.
class HostTapsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // One file per process: the whole-suite runs read it at the same time.
        _path = ::testing::TempDir() + "host_taps_test_" + std::to_string(::getpid()) + ".txt";
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the test body opens the file.
        std::ofstream(_path) << "# the sort button\n2100:594,220@20\n";
    }
    void TearDown() override { std::remove(_path.c_str()); }
    std::string _path;
};

TEST_F(HostTapsFile, TheOptionReadsTheFileBesideTheTapsGiven) {
    auto r = host::parseHostArguments({"--scene", "2100", "--tap", "10,20@3", "--taps", _path, "--mission", "9001"});
    ASSERT_TRUE(r.ok) << r.error;
    // One touch from --tap and one from the file; the comment line in the file adds none.
    ASSERT_EQ(r.options.taps.size(), 2u);
    EXPECT_EQ(r.options.taps[0].sceneId, 0) << "--tap counts from the target's entry";
    EXPECT_EQ(r.options.taps[1].sceneId, 2100);
    EXPECT_EQ(r.options.tapsFile, _path);
    EXPECT_EQ(r.options.missionId, 9001);

    // A file that cannot be read fails the parse and is not taken as an empty list. Giving --taps
    // twice is refused even when both name the same file.
    const struct {
        std::vector<std::string> args;
        const char* messagePart;
    } refused[] = {
        {{"--taps", _path}, "--taps needs --scene"},
        {{"--mission", "9001"}, "--mission needs --scene"},
        {{"--scene", "2100", "--mission", "0"}, "not '0'"},
        {{"--scene", "2100", "--mission", "x"}, "not 'x'"},
        {{"--scene", "2100", "--taps", _path + ".none"}, "cannot be read"},
        {{"--scene", "2100", "--taps", _path, "--taps", _path}, "given once"},
    };
    for (const auto& c : refused) {
        auto bad = host::parseHostArguments(c.args);
        EXPECT_FALSE(bad.ok) << c.messagePart;
        EXPECT_NE(bad.error.find(c.messagePart), std::string::npos) << bad.error;
    }
    const std::string usage = host::hostUsage("talvessa2");
    EXPECT_NE(usage.find("--taps FILE"), std::string::npos);
    EXPECT_NE(usage.find("--dungeon ID"), std::string::npos);
    EXPECT_NE(usage.find("--mission ID"), std::string::npos);
}

// A dungeon id follows the same rules as a mission id: it needs a scene id beside it, has to be a
// number above 0, and a bad value is quoted in the error.
TEST(HostDungeonOption, TheDungeonGoesWithASceneId) {
    auto r = host::parseHostArguments({"--scene", "15300", "--dungeon", "901"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.options.dungeonId, 901);
    EXPECT_EQ(r.options.sceneId, 15300);
    const struct {
        std::vector<std::string> args;
        const char* messagePart;
    } refused[] = {
        {{"--dungeon", "901"}, "--dungeon needs --scene"},
        {{"--scene", "15300", "--dungeon", "0"}, "not '0'"},
        {{"--scene", "15300", "--dungeon", "x"}, "not 'x'"},
    };
    for (const auto& c : refused) {
        auto bad = host::parseHostArguments(c.args);
        EXPECT_FALSE(bad.ok) << c.messagePart;
        EXPECT_NE(bad.error.find(c.messagePart), std::string::npos) << bad.error;
    }
}

// Every taps file the demo keeps reads whole, as the host reads it.
TEST(HostTaps, TheDemosTapsFilesRead) {
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    // Without the variable the path is relative to the working directory, so the test then has to
    // start from the directory that holds tests. A directory that is not there makes
    // directory_iterator throw.
    const std::string dir = std::string(root ? root : "tests") + "/../demo/taps";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::vector<HostTap> taps;
        std::string why;
        // No file extension is checked, so whatever is put in that directory has to parse as a
        // taps file.
        EXPECT_TRUE(host::readHostTapsFile(entry.path().string(), &taps, &why)) << why;
        ++files;
    }
    // Without this count an empty directory would pass, as the loop would check nothing.
    EXPECT_GE(files, 1) << "the demo mission's";
}

}  // namespace
