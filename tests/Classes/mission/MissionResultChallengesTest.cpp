// The challenge and drop steps' readings apart from any node: before and
// clear states sized from the challenge count and read as numbers, hidden
// text parts, merged drop items, matched result units, the grid's scroll
// rule, and the header count-ups with their level crossings.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "master/SystemMst.h"
#include "mission/MissionResultChallenges.h"
#include "mission/MissionResultCounts.h"
#include "mission/MissionResultDrops.h"
#include "GameWorld.h"

using namespace mission_result;

namespace {

// The expected vector has one entry per challenge, with challenge n at index n - 1: 1 when it was
// cleared before, 0 when it was not. "1,3" of three therefore reads as {1, 0, 1}.
struct BeforeCase {
    const char* state;
    int count;
    std::vector<int> before;
};

TEST(ResultChallengeReadings, BeforeStatesAreReadAsNumbersAndSizedFromTheChallengeCount) {
    const BeforeCase cases[] = {
        {"", 3, {0, 0, 0}},
        {"1,3", 3, {1, 0, 1}},
        {"3,1", 3, {1, 0, 1}},
        // Read as text "10" sorted before "2" and the walk lost challenge 2.
        {"2,10", 10, {0, 1, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"10,2", 10, {0, 1, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"4", 4, {0, 0, 0, 1}},
        {"2,2,1", 3, {1, 1, 0}},
        {"0,5,-1,x,,", 3, {0, 0, 0}},
        {"1", 0, {}},
    };
    // The rows cover order, repeats and bad parts: "3,1" gives the same as "1,3", a second 2
    // changes nothing, and in "0,5,-1,x,," no part names a challenge from 1 to 3, so the vector
    // stays all zero. A count of 0 gives an empty vector even though the text names challenge 1.
    for (const BeforeCase& c : cases)
        EXPECT_EQ(readBeforeChallenges(c.state, c.count), c.before) << "\"" << c.state << "\" of " << c.count;
}

// A state is 0 for open, 1 for cleared before and 2 for cleared now, and the result takes its size
// from the before vector. With challenge 1 cleared before, "1,4" turns {1, 0, 0, 0} into {2, 0, 0,
// 2}, so being cleared again overwrites the 1.
TEST(ResultChallengeReadings, ClearStatesMarkClearedNowAndKeepBeforeAndIgnoreNumbersOutsideTheCount) {
    const std::vector<int> before = readBeforeChallenges("1", 4);
    EXPECT_EQ(readChallengeStates("", before), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(readChallengeStates("1,4", before), (std::vector<int>{2, 0, 0, 2}));
    // The 5, the 0 and a number too large for an int are skipped without ending the walk, so the 3
    // after them still marks index 2.
    EXPECT_EQ(readChallengeStates("5,0,99999999999,3", before), (std::vector<int>{1, 0, 2, 0}))
        << "a fifth challenge of four writes nothing";
    // The index counts from 0. Index 3 was open and is now 2, so it is new; index 0 is also 2 now,
    // but its before entry of 1 rules it out. That is why both vectors are passed.
    EXPECT_TRUE(isNewlyCleared(before, readChallengeStates("1,4", before), 3));
    EXPECT_FALSE(isNewlyCleared(before, readChallengeStates("1,4", before), 0)) << "cleared before";
    EXPECT_FALSE(isNewlyCleared(before, readChallengeStates("1,4", before), 4)) << "no such challenge";
    // The states here are {1, 2, 2, 2}: a challenge cleared earlier counts towards the full set
    // just like one cleared now.
    EXPECT_TRUE(allCleared(readChallengeStates("2,3,4", before)));
    EXPECT_FALSE(allClearedBefore(before));
}

// Empty parts keep their place, so "c" stays at index 2 behind the empty middle part. An index
// past the end or below zero gives an empty string instead of failing.
TEST(ResultChallengeReadings, CommentsAreTheJthPartOrNothing) {
    EXPECT_EQ(readChallengeComment("a,,c", 0), "a");
    EXPECT_EQ(readChallengeComment("a,,c", 1), "");
    EXPECT_EQ(readChallengeComment("a,,c", 2), "c");
    EXPECT_EQ(readChallengeComment("a,,c", 3), "");
    EXPECT_EQ(readChallengeComment("a", -1), "");
}

TEST(ResultChallengeReadings, AHiddenPartShowsOneQuestionMarkPerCharacterUntilRevealedAndTheDelimitersNever) {
    const std::string q = "\xEF\xBC\x9F";  // a full-width question mark
    // The hidden part is three characters of three UTF-8 bytes each. The mask must count
    // characters: counting bytes would give nine question marks instead of three.
    const std::string text = "Defeat <\xE7\xA5\x9E\xE3\x81\xAE\xE7\x8B\xBC> in 5 turns";
    EXPECT_EQ(challengeText(text, false, q), "Defeat " + q + q + q + " in 5 turns");
    EXPECT_EQ(challengeText(text, true, q), "Defeat \xE7\xA5\x9E\xE3\x81\xAE\xE7\x8B\xBC in 5 turns");
    EXPECT_EQ(challengeText("<abc>", false, "?"), "???");
    EXPECT_EQ(maskedName("Zod", "?"), "???");
    EXPECT_EQ(maskedName("", "?"), "");
}

// The merged rows stand in the order in which each type and id pair first appears in the text.
struct MergeCase {
    const char* text;
    std::vector<std::vector<int>> merged;  // type, id, count
};

// In "21:7:1,20:5:1,21:7:4" the last entry adds its 4 to the first, giving 5 in first place.
// Malformed entries add nothing, a fourth field is ignored, and a sum beyond INT_MAX stays at
// INT_MAX instead of wrapping to a negative count.
TEST(ResultDropReadings, EqualItemsOfOneTypeMergeWithTheirCountsAndTheSameIdUnderTwoTypesStaysTwo) {
    const MergeCase cases[] = {
        {"20:5:1,20:5:2,", {{20, 5, 3}}},
        {"20:5:1,21:5:1,", {{20, 5, 1}, {21, 5, 1}}},
        {"21:7:1,20:5:1,21:7:4", {{21, 7, 5}, {20, 5, 1}}},
        {"20:5,x:1:1,,20:5:1:9", {{20, 5, 1}}},
        {"20:5:2147483647,20:5:5", {{20, 5, INT_MAX}}},
        {"", {}},
    };
    for (const MergeCase& c : cases) {
        const std::vector<DropEntry> merged = mergeDropItems(readDropEntries(c.text));
        // A wrong size has to end the test here, because the loop below indexes both vectors by
        // the same i.
        ASSERT_EQ(merged.size(), c.merged.size()) << c.text;
        for (size_t i = 0; i < merged.size(); ++i)
            EXPECT_EQ((std::vector<int>{merged[i].type, merged[i].id, merged[i].count}), c.merged[i]) << c.text;
    }
}

// The result holds, for each dropped unit, an index into the second list, or -1 when no untaken
// unit of that id is left. The two 7s take indices 1 and 2, the 9 takes 0, and the 8 finds
// nothing.
TEST(ResultDropReadings, EachDroppedUnitTakesTheFirstUntakenNewBoxUnitOfItsId) {
    EXPECT_EQ(matchResultUnits({7, 7, 9, 8}, {9, 7, 7, 1}), (std::vector<int>{1, 2, 0, -1}));
    EXPECT_EQ(matchResultUnits({7, 7}, {7}), (std::vector<int>{0, -1}));
    EXPECT_EQ(matchResultUnits({}, {7}), std::vector<int>{});
}

// The grid has five columns and two rows fit without scrolling, so the first scroll comes before
// index 10 and then at every fifth index.
TEST(ResultDropReadings, FromTheEleventhThumbnailEachNewRowScrollsFirst) {
    std::vector<int> scrolls;
    for (int i = 0; i < 23; ++i)
        if (dropGridScrollsBefore(i, 23)) scrolls.push_back(i);
    EXPECT_EQ(scrolls, (std::vector<int>{10, 15, 20}));
    EXPECT_FALSE(dropGridScrollsBefore(10, 10)) << "ten fit";
    // Index 7 is column 2 of row 1. The steps are the cell size plus a gap: 100 + 15 across and 90
    // + 10 down.
    const GridCell c = dropGridCell(7, 10, 20, 100, 90);
    EXPECT_FLOAT_EQ(c.x, 10 + 2 * 115);
    EXPECT_FLOAT_EQ(c.y, 20 + 100);
    EXPECT_EQ(dropGridRows(11), 3);
    // 23 thumbnails fill five rows, and the skipped offset is 2.5 row steps of 100. Ten thumbnails
    // need no offset at all.
    EXPECT_FLOAT_EQ(dropGridSkippedOffset(23, 90), 100 * 2.5f);
    EXPECT_FLOAT_EQ(dropGridSkippedOffset(10, 90), 0);
}

TEST(ResultHeaderCounts, ACountAddsItsAmountInFifteenFramesOrHalfThatWhenFastWithNothingLost) {
    for (bool fast : {false, true}) {
        for (int amount : {1, 7, 100, 1001}) {
            HeaderCount count(HEADER_ZOD, 50, amount);
            int added = 0, frames = 0;
            // The frame limit turns a count that never finishes into a failed expectation instead
            // of a hang.
            while (!count.done && frames < 100) {
                added += count.step(fast);
                ++frames;
            }
            EXPECT_EQ(added, amount) << amount;
            // The duration does not depend on the amount: even a count of 1 takes all 15 frames,
            // or 8 when fast, which is half of 15 rounded up. 1001 does not divide evenly, so it
            // shows that the remainder is not dropped.
            EXPECT_EQ(frames, fast ? 8 : 15) << amount;
            EXPECT_EQ(count.shown(), 50 + amount);
        }
    }
    // A negative amount is finished from the start and adds nothing, so the shown value cannot run
    // backwards.
    HeaderCount none(HEADER_ZOD, 0, -5);
    EXPECT_TRUE(none.done);
    EXPECT_EQ(none.step(false), 0);
    EXPECT_FALSE(isHeaderCategory(8));
}

// The table takes over each new row.
class TeamExpTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        // Level lv needs 100 * lv exp to be reached, so going from 1 to 2 takes 200, from 2 to 3
        // takes 300 and from 3 to 4 takes 400. Level 4 has no row above it and is the top.
        for (int lv = 1; lv <= 4; ++lv) {
            auto* row = new TeamLvMst();
            row->setLv(lv);
            row->setExp(100 * lv);
            TeamLvMstList::shared()->addObject(lv, row);
        }
    }
};

TEST_F(TeamExpTest, RankExpCrossesLevelsByTheNextLevelsNeedAndStopsAtTheTop) {
    struct Case {
        int level, exp, add, toLevel, toExp, gained;
    };
    // Adding 520 at level 1 pays 200 and then 300, which leaves 20 at level 3. From level 3, 10000
    // pays 400 once, and the other 9600 stays as exp at the top level. Exactly reaching the need,
    // 150 + 50, already crosses.
    const Case cases[] = {
        {1, 0, 199, 1, 199, 0}, {1, 150, 50, 2, 0, 1}, {1, 0, 520, 3, 20, 2}, {3, 0, 10000, 4, 9600, 1},
        {4, 0, 50, 4, 50, 0},
    };
    for (const Case& c : cases) {
        const TeamExpStep s = addTeamExp(c.level, c.exp, c.add);
        EXPECT_EQ(s.level, c.toLevel) << c.level << "+" << c.add;
        EXPECT_EQ(s.exp, c.toExp) << c.level << "+" << c.add;
        EXPECT_EQ(s.levelsGained, c.gained) << c.level << "+" << c.add;
    }
}

}  // namespace
