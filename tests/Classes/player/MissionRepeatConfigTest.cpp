// The repetition settings: paired setters, counters and the awake screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/DeviceFixture.h"
#include "player/MissionRepeatConfigInfo.h"

namespace {

// The Java side is installed: the awake screen is its switch.
class MissionRepeatConfig : public DeviceFixture {
protected:
    static MissionRepeatConfigInfo* info() { return MissionRepeatConfigInfo::shared(); }
};

TEST_F(MissionRepeatConfig, CountersGiveTheClearsAndTheRestCountsFollowTheirLimits) {
    // One run is the starting value, with that run still to do, so the derived clear count is 1 -
    // 1 - 0 = 0.
    EXPECT_EQ(info()->getRepeatCount(), 1);
    EXPECT_EQ(info()->getRestRepeatCount(), 1);
    EXPECT_EQ(info()->getQuestClearCount(), 0);
    info()->setRepeatCount(5);
    // Setting the total also refills the rest count, so a total set in mid-run would lose the
    // progress made.
    EXPECT_EQ(info()->getRestRepeatCount(), 5);
    info()->decRestRepeatCount();
    info()->decRestRepeatCount();
    info()->incQuestGameOverCount();
    // Clears are worked out, not stored: 5 runs less 3 left makes 2 done, and 1 game over leaves
    // 1.
    EXPECT_EQ(info()->getQuestClearCount(), 1);
    info()->setMaxUseDiaCount(3);
    info()->decRestUseDiaCount();
    EXPECT_EQ(info()->getMaxUseDiaCount(), 3);
    // The limit fills its rest count in the same way; spending lowers the rest to 2 and leaves the
    // limit at 3.
    EXPECT_EQ(info()->getRestUseDiaCount(), 2);
}

TEST_F(MissionRepeatConfig, PremiumCurrencyIsUsedOnlyWithALimitAndAReasonToSpend) {
    // The flag needs a limit other than 0 and at least one of the two automatic options. A limit
    // of -1 counts as well, so the test is for nonzero, not for positive.
    struct Case {
        int maxDia;
        bool autoContinue, autoRecover, expected;
    } cases[] = {
        {0, true, true, false}, {2, false, false, false}, {2, true, false, true},
        {2, false, true, true}, {-1, true, false, true},
    };
    for (const Case& c : cases) {
        info()->setMaxUseDiaCount(c.maxDia);
        info()->setAutoContinueFlg(c.autoContinue);
        info()->setAutoRecoverStaminaFlg(c.autoRecover);
        EXPECT_EQ(info()->getUseDiaFlg(), c.expected) << c.maxDia << c.autoContinue << c.autoRecover;
    }
}

TEST_F(MissionRepeatConfig, NumberFlagsFiltersAndClearKeepingTheNames) {
    // The setters take a number and the getters answer yes or no: 7 and -2 both mean on, 0 means
    // off.
    info()->setUnitLvMaxStopFlg(7);
    info()->setQBLvMaxStopFlg(-2);
    EXPECT_TRUE(info()->getUnitLvMaxStopFlg());
    EXPECT_TRUE(info()->getQBLvMaxStopFlg());
    info()->setUnitLvMaxStopFlg(0);
    EXPECT_FALSE(info()->getUnitLvMaxStopFlg());
    info()->setSellUnitFilter(3, true);
    info()->setSellUnitFilter(3, false);
    // Setting key 3 again overwrites its entry, and false is stored as a value, not treated as a
    // removal.
    ASSERT_EQ(info()->getSellUnitFilters().size(), 1u);
    EXPECT_FALSE(info()->getSellUnitFilters().at(3));
    info()->setSellItemFilter(4, true);
    info()->setRepeatSettingName({"farm", "boss"});
    info()->setRepeatCount(9);
    info()->incQuestGameOverCount();
    info()->setAutoRestartFlg(true);
    info()->setTimeLimitQuestFlg(true);
    info()->setSellUnit(2);
    info()->setSelectingReinforcement(1);
    info()->clear();
    // The two run counts go back to 1, their starting value, while the game over count goes to 0.
    EXPECT_EQ(info()->getRepeatCount(), 1);
    EXPECT_EQ(info()->getRestRepeatCount(), 1);
    EXPECT_EQ(info()->getQuestGameOverCount(), 0);
    EXPECT_FALSE(info()->getAutoRestartFlg());
    EXPECT_FALSE(info()->getTimeLimitQuestFlg());
    // This flag was still on from the -2 above, so clear() is what turned it off.
    EXPECT_FALSE(info()->getQBLvMaxStopFlg());
    EXPECT_EQ(info()->getSellUnit(), 0);
    EXPECT_EQ(info()->getSelectingReinforcement(), 0);
    EXPECT_TRUE(info()->getSellUnitFilters().empty());
    EXPECT_TRUE(info()->getSellItemFilters().empty());
    // The setting names are the one thing set here that outlives clear().
    EXPECT_EQ(info()->getRepeatSettingName(), (std::vector<std::string>{"farm", "boss"}));
}

TEST_F(MissionRepeatConfig, ARunningRepetitionKeepsTheScreenAwakeUntilInit) {
    info()->setAutoRepeatFlg(true);
    EXPECT_TRUE(info()->getAutoRepeatFlg());
    // Starting a repetition switches the host's screen dimming off as a side effect of the setter.
    EXPECT_FALSE(host().isDimEnabled());
    info()->init();
    EXPECT_FALSE(info()->getAutoRepeatFlg());
    EXPECT_TRUE(host().isDimEnabled());
    info()->setAutoRepeatFlg(true);
    info()->setAutoRepeatFlg(false);
    // Clearing the flag through the setter gives dimming back too, without init().
    EXPECT_TRUE(host().isDimEnabled());
}

}  // namespace
