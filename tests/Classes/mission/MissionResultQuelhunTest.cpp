// The ranking event's values: the achievement text, the score and time
// readings, the time format, the score block of each kind and the counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mission/MissionResultQuelhun.h"

namespace {

// Pins the plain readers, the formatter and the frame counter of quelhun without any scene, mostly
// by running small tables of input and expected output. The text and time readers take a malformed
// part as zero instead of failing. A Count gets its target, and for a descent its starting value
// too, before the first step; the steps then run one per frame, and the value stays put for two
// start frames. framesToDone drives a count where its length matters, while the skip test steps by
// hand.
TEST(QuelhunValues, TheAchievementTextFillsItsEntriesAndLeavesTheRestAtZero) {
    struct Case {
        const char* text;
        std::vector<double> want;
    };
    // Entries past the eighth are dropped, an empty or unreadable one reads as 0 but keeps its
    // place, and the eleven-digit number would not fit a 32-bit int.
    const Case cases[] = {
        {"3,1,5", {3, 1, 5, 0, 0, 0, 0, 0}},
        {"", {0, 0, 0, 0, 0, 0, 0, 0}},
        {"1,2,3,4,5,6,7,8,9", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"7,x,2", {7, 0, 2, 0, 0, 0, 0, 0}},
        {",,4", {0, 0, 4, 0, 0, 0, 0, 0}},
        {"99999999999", {99999999999.0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(quelhun::readAchievements(c.text), c.want) << c.text;
}

TEST(QuelhunValues, ATimeReadsAsMinutesAndSecondsAndPrintsWithItsFraction) {
    EXPECT_NEAR(quelhun::readTime("1:05.3"), 65.3, 1e-9);
    EXPECT_NEAR(quelhun::readTime("42.5"), 42.5, 1e-9);
    EXPECT_EQ(quelhun::readTime("a:b"), 0);
    struct Case {
        double seconds;
        const char* text;
    };
    // The minutes are split off before the seconds are rounded to hundredths, so 59.999 prints as
    // 0:60.00; a negative time prints as zero.
    const Case cases[] = {
        {65.3, "1:05.30"}, {59.999, "0:60.00"}, {0, "0:00.00"}, {600.5, "10:00.50"}, {-3, "0:00.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(quelhun::formatTime(c.seconds), c.text) << c.seconds;
}

TEST(QuelhunValues, TheScoreBlockOfEachKindNamesItsCaptions) {
    struct Case {
        int kind;
        const char* score;
        const char* best;
        bool asTime;
    };
    // Kind 2 gets the same captions as 11 and 13, and 12 is the one kind here shown as a time.
    const Case cases[] = {
        {11, "c_label_orange26_totalscore.png", "c_label_orange26_bestscore.png", false},
        {12, "c_label_orange26_cleartime.png", "c_label_orange26_besttime.png", true},
        {13, "c_label_orange26_totalscore.png", "c_label_orange26_bestscore.png", false},
        {14, "c_label_orange26_cumulative_damage.png", "c_label_orange26_high_cumulative_damage.png", false},
        {2, "c_label_orange26_totalscore.png", "c_label_orange26_bestscore.png", false},
    };
    for (const Case& c : cases) {
        const quelhun::ScoreBlock& b = quelhun::scoreBlockFor(c.kind);
        EXPECT_STREQ(b.scoreCaption, c.score) << c.kind;
        EXPECT_STREQ(b.bestCaption, c.best) << c.kind;
        EXPECT_EQ(b.asTime, c.asTime) << c.kind;
    }
}

// Frames until done, the first two only arming and waiting.
int framesToDone(quelhun::Count c, bool down, std::vector<double>* shown = nullptr) {
    // The count is a copy, so the caller's own stays unstarted. The bound of 1000 frames ends a
    // count that would not finish, reported as -1.
    for (int frame = 1; frame <= 1000; ++frame) {
        const bool done = down ? c.stepDown(false) : c.stepUp(false);
        if (shown) shown->push_back(c.shown);
        if (done) return frame;
    }
    return -1;
}

TEST(QuelhunValues, ACountRisesInSixtyFramesAfterItsTwoStartFramesAndZeroIsDoneAtOnce) {
    quelhun::Count c;
    c.target = 5;
    std::vector<double> shown;
    EXPECT_EQ(framesToDone(c, false, &shown), 62);
    EXPECT_EQ(shown[0], 0);
    EXPECT_EQ(shown[1], 0);
    EXPECT_NEAR(shown[2], 5.0 / 60, 1e-12);
    EXPECT_EQ(shown.back(), 5);
    // The length must not depend on the target: 1 moves by a sixtieth a frame and still ends on
    // frame 62, as 2 + 60.
    for (double target : {1.0, 3.0, 7.0, 123456789.0}) {
        quelhun::Count t;
        t.target = target;
        EXPECT_EQ(framesToDone(t, false), 62) << target;
    }
    quelhun::Count zero;
    EXPECT_EQ(framesToDone(zero, false), 3) << "done on its first counting frame";
}

TEST(QuelhunValues, TheRankingCountsDownInOneHundredTwentyFramesAndTheStartPlaceIsDoneAtOnce) {
    quelhun::Count r;
    // A descent begins at whatever shown holds, so it is set before the first step.
    r.shown = quelhun::RANKING_START;
    r.target = 38;
    std::vector<double> shown;
    EXPECT_EQ(framesToDone(r, true, &shown), 122);
    EXPECT_EQ(shown[1], quelhun::RANKING_START);
    EXPECT_LT(shown[2], quelhun::RANKING_START);
    EXPECT_EQ(shown.back(), 38);
    for (double v : shown) EXPECT_GE(v, 38);
    quelhun::Count top;
    top.shown = top.target = quelhun::RANKING_START;
    EXPECT_EQ(framesToDone(top, true), 3);
}

TEST(QuelhunValues, TheSkipFlagShowsTheTargetOnTheNextCountingFrame) {
    quelhun::Count c;
    c.target = 900;
    // These two steps use up the start frames, so the skip falls on the first counting frame.
    c.stepUp(false);
    c.stepUp(false);
    EXPECT_TRUE(c.stepUp(true));
    EXPECT_EQ(c.shown, 900);
    quelhun::Count r;
    r.shown = quelhun::RANKING_START;
    r.target = 2;
    r.stepDown(false);
    r.stepDown(false);
    EXPECT_TRUE(r.stepDown(true));
    EXPECT_EQ(r.shown, 2);
}

}  // namespace
