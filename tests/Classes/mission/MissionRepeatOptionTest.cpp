// The repetition options' working copy: the counts a store holds brought
// into their bounds on loading, every field there and back, and a reset
// that keeps the filter ids with every flag cleared.
#include <gtest/gtest.h>

#include <map>

#include "GameWorld.h"
#include "mission/MissionRepeatOption.h"
#include "player/MissionRepeatConfigInfo.h"

namespace {

// Each test builds its own option object as a local, while the store comes from shared(). Counts
// written for one case therefore stay in the store until the next case overwrites them, so a case
// has to set both counts before it loads.
class MissionRepeatWorkingCopyTest : public tv2test::GameTestFixture {
protected:
    MissionRepeatConfigInfo* store() { return MissionRepeatConfigInfo::shared(); }
};

TEST_F(MissionRepeatWorkingCopyTest, LoadedCountsAreHeldInTheirBounds) {
    // The bounds are the lowest and highest count, then the lowest and highest dia: 1 to 5 runs
    // and 0 to 100 dia.
    const MissionRepeatOption::Bounds bounds{1, 5, 0, 100};
    // 12 and 150 come down to 5 and 100, 0 and -3 come up to 1 and 0, and 3 and 40 pass unchanged.
    // The last two rows sit exactly on the limits, which belong to the range.
    const struct {
        int storedCount, storedDia;
        int count, dia;
    } cases[] = {{12, 150, 5, 100}, {0, -3, 1, 0}, {3, 40, 3, 40}, {5, 100, 5, 100}, {1, 0, 1, 0}};
    for (const auto& c : cases) {
        store()->setRepeatCount(c.storedCount);
        store()->setMaxUseDiaCount(c.storedDia);
        // A fresh option for each case, so a value loaded by the case before cannot pass for this
        // one's.
        MissionRepeatOption option;
        option.load(*store(), bounds);
        EXPECT_EQ(option.repeatCount, c.count) << c.storedCount;
        EXPECT_EQ(option.maxUseDiaCount, c.dia) << c.storedDia;
    }
    // A cap under the minimum (no run the items pay for) still loads the minimum.
    store()->setRepeatCount(4);
    MissionRepeatOption option;
    // The lowest count (1) lies above the highest (0) here, and the lowest wins: 4 cut to 0, then
    // raised to 1. std::clamp requires its bounds in order, so it cannot stand in for the two
    // steps.
    option.load(*store(), MissionRepeatOption::Bounds{1, 0, 0, 100});
    EXPECT_EQ(option.repeatCount, 1);
}

TEST_F(MissionRepeatWorkingCopyTest, EveryFieldGoesToTheStoreAndComesBack) {
    // Each value differs from the one reset() leaves (1 for the repeat count, 0 or false
    // elsewhere, and empty filters), so a field that load skips shows up in the copy.
    MissionRepeatOption option;
    option.autoRepeat = true;
    option.repeatCount = 4;
    option.selectingReinforcement = 2;
    option.maxUseDiaCount = 30;
    option.autoRecoverStamina = true;
    option.autoContinue = true;
    option.autoRestart = true;
    option.newUnitStop = true;
    option.newItemStop = true;
    option.lvMaxStop = true;
    option.unitLvMaxStop = 1;
    option.qbLvMaxStop = 1;
    option.sellUnit = 2;
    option.sellUnitFilters = {{1, true}, {8, false}, {13, true}};
    option.sellItem = 1;
    option.sellItemFilters = {{2, true}, {12, false}};
    option.save(*store());
    // Read from the store itself, so that save is checked apart from load; the same slip in both
    // would cancel out in the round trip.
    EXPECT_EQ(store()->getRepeatCount(), 4);
    EXPECT_EQ(store()->getSellUnitFilters(), option.sellUnitFilters);
    MissionRepeatOption back;
    // Bounds wide enough to leave 4 and 30 alone; with a highest count of 3 the copy would come
    // back changed by the bounds.
    back.load(*store(), MissionRepeatOption::Bounds{1, 10, 0, 100});
    EXPECT_TRUE(back.autoRepeat);
    EXPECT_EQ(back.repeatCount, 4);
    EXPECT_EQ(back.selectingReinforcement, 2);
    EXPECT_EQ(back.maxUseDiaCount, 30);
    EXPECT_TRUE(back.autoRecoverStamina && back.autoContinue && back.autoRestart);
    EXPECT_TRUE(back.newUnitStop && back.newItemStop && back.lvMaxStop);
    EXPECT_EQ(back.unitLvMaxStop, 1);
    EXPECT_EQ(back.qbLvMaxStop, 1);
    EXPECT_EQ(back.sellUnit, 2);
    EXPECT_EQ(back.sellUnitFilters, option.sellUnitFilters);
    EXPECT_EQ(back.sellItem, 1);
    EXPECT_EQ(back.sellItemFilters, option.sellItemFilters);
    store()->setAutoRepeatFlg(false);  // the screen may sleep again
}

TEST_F(MissionRepeatWorkingCopyTest, ResetTwiceLeavesEveryFieldAtItsFirstValueAndTheFilterIdsCleared) {
    MissionRepeatOption option;
    option.autoRepeat = true;
    option.repeatCount = 9;
    option.selectingReinforcement = 1;
    option.maxUseDiaCount = 50;
    option.autoRecoverStamina = option.autoContinue = option.autoRestart = true;
    option.newUnitStop = option.newItemStop = option.lvMaxStop = true;
    option.unitLvMaxStop = option.qbLvMaxStop = 1;
    option.sellUnit = 2;
    option.sellUnitFilters = {{1, true}, {9, true}};
    option.sellItem = 2;
    option.sellItemFilters = {{3, true}};
    // The second round resets an option that is already reset: it has to find the ids 1, 9 and 3
    // still in the maps and change nothing.
    for (int round = 0; round < 2; ++round) {
        option.reset();
        EXPECT_FALSE(option.autoRepeat);
        // The repeat count goes back to 1, not 0, which is also the lowest count in the loading
        // test's bounds.
        EXPECT_EQ(option.repeatCount, 1);
        EXPECT_EQ(option.selectingReinforcement, 0);
        EXPECT_EQ(option.maxUseDiaCount, 0);
        EXPECT_FALSE(option.autoRecoverStamina || option.autoContinue || option.autoRestart);
        EXPECT_FALSE(option.newUnitStop || option.newItemStop || option.lvMaxStop);
        EXPECT_EQ(option.unitLvMaxStop, 0);
        EXPECT_EQ(option.qbLvMaxStop, 0);
        EXPECT_EQ(option.sellUnit, 0);
        EXPECT_EQ(option.sellItem, 0);
        EXPECT_EQ(option.sellUnitFilters, (std::map<int, bool>{{1, false}, {9, false}})) << round;
        EXPECT_EQ(option.sellItemFilters, (std::map<int, bool>{{3, false}})) << round;
    }
}

}  // namespace
