// The battle context: the ready text, the seed, auto battle, the flag and
// book ranges, and the restored flags of a resumed battle against the
// manager's reset, in both orders.
#include <gtest/gtest.h>

#include <string>

#include "GameWorld.h"
#include "BattleHarness.h"
#include "battle/BattleState.h"
#include "platform/Clock.h"
#include "player/UserState.h"

namespace {

// Joins n zeros with colons, the form the flag and book lists take in the ready text: zeros(3) is
// "0:0:0". The colon goes before each item but the first, so the text never ends on a separator,
// and n = 0 gives an empty string.
std::string zeros(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += i ? ":0" : "0";
    return out;
}

class BattleStateTest : public tv2test::GameTestFixture {
protected:
    // One test pins the clock to a fixed time; without the reset here that time would carry over
    // into whichever test runs next.
    void TearDown() override {
        engine::Clock::resetForTests();
        tv2test::GameTestFixture::TearDown();
    }
    static BattleState* state() { return BattleState::shared(); }
};

TEST_F(BattleStateTest, FreshReadyText) {
    state()->setMissionId(5);
    state()->setBattleOrder(1);
    state()->setRandomSeed(100);
    // Mission id, battle order and seed stand first, second and fourth. 1.8 is the unit scale
    // nobody set here, the empty field is the unset BGM, and then come fifty flags and ten book
    // values. The closing comma belongs to the format.
    EXPECT_EQ(state()->getSuspendReadyStr(), "5,1,0,100,1.8,0,0,," + zeros(50) + "," + zeros(10) + ",");
}

TEST_F(BattleStateTest, ReadyTextRoundTrips) {
    state()->setMissionId(77);
    state()->setBattleOrder(3);
    state()->setMimicFlg(true);
    state()->setRandomSeed(4242);
    state()->setUnitNowScale(2.5f);
    state()->setChangeBgImg(12);
    state()->setChangeBgEffect(4);
    state()->setChangeBgm("bgm_boss");
    state()->onMissionFlg(0);
    state()->onMissionFlg(49);
    state()->setMissionBookInfo(9, -3);
    const std::string text = state()->getSuspendReadyStr();
    // The reset wipes what the setters stored, so the second text can match the first only if
    // parsing brought the values back. Flags 0 and 49 and book 9 sit at the ends of their ranges,
    // where an off-by-one would show, and -3 checks that the sign survives.
    state()->resetForTests();
    ASSERT_TRUE(state()->parseSuspendReadyStr(text));
    EXPECT_EQ(state()->getSuspendReadyStr(), text);
    EXPECT_TRUE(state()->isMissionFlg(49));
    EXPECT_EQ(state()->getMissionBookInfo(9), -3);
    EXPECT_FLOAT_EQ(state()->getUnitNowScale(), 2.5f);
}

TEST_F(BattleStateTest, ShortReadyTextAppliesNothing) {
    state()->setMissionId(9);
    state()->setRandomSeed(33);
    // Cutting this text at its commas gives nine pieces, too few for a ready text. It names
    // mission 5 and seed 100, so the unchanged 9 and 33 below show that a refused text leaves no
    // half-applied fields behind.
    EXPECT_FALSE(state()->parseSuspendReadyStr("5,1,0,100,1.8,0,0,,"));  // nine fields
    EXPECT_FALSE(state()->parseSuspendReadyStr(""));
    EXPECT_EQ(state()->getMissionId(), 9);
    EXPECT_EQ(state()->getRandomSeed(), 33);
}

TEST_F(BattleStateTest, LongFlagAndBookListsAreReadToTheirSize) {
    // Seventy items: 49 zeros, the 1 that lands on index 49, and twenty more ones that must be
    // dropped. If the surplus were kept, flag 50 would read true and the text written back would
    // be longer than fifty items.
    std::string flags = zeros(49) + ":1";
    for (int i = 0; i < 20; ++i) flags += ":1";
    state()->setSuspendMissionFlg(flags);
    EXPECT_TRUE(state()->isMissionFlg(49));
    EXPECT_FALSE(state()->isMissionFlg(50));
    EXPECT_EQ(state()->getSuspendMissionFlg(), zeros(49) + ":1");
    state()->setSuspendMissionBookInfo("1:2:3:4:5:6:7:8:9:10:11:12");
    EXPECT_EQ(state()->getSuspendMissionBookInfo(), "1:2:3:4:5:6:7:8:9:10");
    // The send form holds the same ten values, but with commas in place of the colons of the
    // suspend form.
    EXPECT_EQ(state()->getSendMissionBookInfo(), "1,2,3,4,5,6,7,8,9,10");
}

TEST_F(BattleStateTest, OutOfRangeIndexesChangeNothing) {
    // Indexes 50 and 10 are one past the last valid ones, 49 and 9. The list texts are compared as
    // a whole, so a write that strayed into a neighbouring slot would show as well.
    state()->onMissionFlg(50);
    state()->onMissionFlg(-1);
    state()->setMissionBookInfo(10, 5);
    state()->setMissionBookInfo(-1, 5);
    EXPECT_FALSE(state()->isMissionFlg(-1));
    EXPECT_FALSE(state()->isMissionFlg(50));
    EXPECT_EQ(state()->getSuspendMissionFlg(), zeros(50));
    EXPECT_EQ(state()->getSuspendMissionBookInfo(), zeros(10));
    state()->onMissionFlg(3);
    EXPECT_TRUE(state()->isMissionFlg(3));
    state()->offMissionFlg(3);
    EXPECT_FALSE(state()->isMissionFlg(3));
}

TEST_F(BattleStateTest, SeedIsChosenOnceFromTheClock) {
    engine::Clock::setFixedTime(1700000123000LL);
    const int seed = state()->getRandomSeed();
    // The seed comes from the clock in whole seconds: 1700000123000 ms is 1700000123 s, and the
    // remainder by 65535 is 22223. Five seconds later a fresh computation would give 22228, so the
    // unchanged value proves that the first read stored its result. An explicit set still replaces
    // it.
    EXPECT_EQ(seed, static_cast<int>(1700000123LL % 65535));
    engine::Clock::advanceFixedTime(5000);
    EXPECT_EQ(state()->getRandomSeed(), seed);
    state()->setRandomSeed(9);
    EXPECT_EQ(state()->getRandomSeed(), 9);
}

TEST_F(BattleStateTest, AutoBattleStrictAndShown) {
    state()->setAutoBattleFlg(true);
    EXPECT_TRUE(state()->isAutoBattle(true));
    state()->setTutorialMode(2);
    // The strict question turns false when a tutorial mode is on or auto battle's actions are
    // invalid; the loose one goes on answering from the flag.
    EXPECT_FALSE(state()->isAutoBattle(true));
    EXPECT_TRUE(state()->isAutoBattle(false));
    state()->setTutorialMode(0);
    state()->setAutoBattleActInvalid(true);
    EXPECT_FALSE(state()->isAutoBattle(true));
    EXPECT_TRUE(state()->isAutoBattle(false));
}

TEST_F(BattleStateTest, NoManagerMeansEverySideMayAct) {
    EXPECT_TRUE(state()->isMyTurn(1));
    EXPECT_TRUE(state()->isMyTurn(2));
    EXPECT_FALSE(state()->isPlayAreana());
    EXPECT_EQ(state()->getEnemyPartyList(), nullptr);
}

// The side to act is the manager's turn as it is now, of the manager the
// state holds now; without one every side may act.
TEST_F(BattleStateTest, TheSideToActFollowsTheManagersTurn) {
    // Building a manager is enough to make it the state's manager, as the next line checks; no
    // setter is called.
    auto* first = new battleharness::HarnessManager(battleharness::FightScript());
    ASSERT_EQ(state()->getBattleManager(), first);
    struct Case {
        int turn;
        bool player;
        bool enemy;
    } cases[] = {{1, true, false}, {2, false, true}, {1, true, false}, {0, false, false}};
    for (const Case& c : cases) {
        first->setNowTurn(c.turn);
        EXPECT_EQ(state()->isMyTurn(1), c.player) << c.turn;
        EXPECT_EQ(state()->isMyTurn(2), c.enemy) << c.turn;
    }
    first->setNowTurn(2);
    auto* second = new battleharness::HarnessManager(battleharness::FightScript());
    ASSERT_EQ(state()->getBattleManager(), second);
    second->setNowTurn(1);
    EXPECT_TRUE(state()->isMyTurn(1));
    EXPECT_FALSE(state()->isMyTurn(2));
    // Releasing the current manager does not hand the state back to the first one. That one is
    // still alive on turn 2 and would refuse side 1, yet both sides may act now.
    second->release();
    EXPECT_TRUE(state()->isMyTurn(1));
    EXPECT_TRUE(state()->isMyTurn(2));
    first->release();
    state()->setBattleManager(nullptr);
    EXPECT_TRUE(state()->isMyTurn(2));
}

// A resumed battle restores its flags before the manager is built; the
// manager's reset used to wipe them.
TEST_F(BattleStateTest, ResumedFlagsSurviveTheManager) {
    struct Case {
        bool restart;
        bool restoreBeforeManager;
        bool flagKept;
    } cases[] = {{true, true, true}, {false, true, false}, {true, false, true}, {false, false, true}};
    for (const Case& c : cases) {
        state()->resetForTests();
        UserState::shared()->setRestartFlg(c.restart);
        // Seven zeros, a 1 and 42 zeros make fifty flags with index 7 set; the book list holds 4
        // at index 0.
        const std::string saved = "5,2,0,100,1.8,0,0,," + zeros(7) + ":1:" + zeros(42) + ",4:" + zeros(9) + ",";
        if (c.restoreBeforeManager) ASSERT_TRUE(state()->parseSuspendReadyStr(saved));
        auto* manager = new battleharness::HarnessManager(battleharness::FightScript());
        if (!c.restoreBeforeManager) ASSERT_TRUE(state()->parseSuspendReadyStr(saved));
        EXPECT_EQ(state()->isMissionFlg(7), c.flagKept) << c.restart << c.restoreBeforeManager;
        EXPECT_EQ(state()->getMissionBookInfo(0), c.flagKept ? 4 : 0) << c.restart << c.restoreBeforeManager;
        EXPECT_EQ(state()->getBattleManager(), manager);
        manager->release();
        EXPECT_EQ(state()->getBattleManager(), nullptr);
        EXPECT_FALSE(state()->isMissionFlg(7));  // the battle's end clears them
    }
}

}  // namespace
