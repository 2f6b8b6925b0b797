// A unit's battle and turn life: the first battle fills HP once, turns
// reset the AI flags, revival restores HP by percent, AI rule counters.
#include <gtest/gtest.h>

#include "BattleNumbersUnit.h"
#include "base/AutoreleasePool.h"

namespace {

// The shared autorelease pool is emptied after every test here, so objects left in it by one
// test's unit do not live on into the next.
class BattleUnitTurnTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }
};

}  // namespace

TEST_F(BattleUnitTurnTest, BattleStartFillsHpOnceAndUnsetsTheCounterFlags) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    // The reserve of 20 is put in before the battle starts, so the 0 read afterwards shows that
    // initBattle drops it and not that it was never set.
    u.getActionStatus()->incReserveAtkPer(20);
    u.initBattle();
    EXPECT_EQ(u.getHp(), 1000);
    EXPECT_EQ(u.getUnitState(), BattleUnit::STATE_WAIT);
    EXPECT_EQ(u.getAIFlg(79), 0);
    EXPECT_EQ(u.getAIFlg(80), -1);
    EXPECT_EQ(u.getAIFlg(99), -1);
    EXPECT_EQ(u.getActionStatus()->getReserveAtkPer(), 0);
    // 1000 - 300 leaves 700. The second initBattle must not refill it, and the turn's starting HP
    // is taken from the current HP, not from the maximum.
    u.decHp(1, 300);
    u.initBattle();  // the next wave keeps the HP
    EXPECT_EQ(u.getHp(), 700);
    EXPECT_EQ(u.getTurnStartHp(), 700);
}

TEST_F(BattleUnitTurnTest, TurnStartResetsAndGrowsTheTurnFlags) {
    NumbersUnit u(BattleUnit::TYPE_ENEMY, 10, 10);
    u.initBattle();
    u.setAIFlg(25, 4);
    u.setAIFlg(65, 4);
    u.setAIFlg(45, 2);
    // Flags 45 and 46 count turns: a running count of 2 becomes 3, while 0 means not counting and
    // must not turn into 1. Flag 55 keeps its 4, so the reset is not a sweep over the whole flag
    // table.
    u.setAIFlg(46, 0);
    u.setAIFlg(55, 4);
    u.setMaxActionCount(3);
    u.initTurn();
    EXPECT_EQ(u.getAIFlg(25), 0);
    EXPECT_EQ(u.getAIFlg(65), 0);
    EXPECT_EQ(u.getAIFlg(45), 3);
    EXPECT_EQ(u.getAIFlg(46), 0) << "an unset turn counter stays unset";
    EXPECT_EQ(u.getAIFlg(55), 4);
    EXPECT_EQ(u.getMaxActionCount(), 1);
    EXPECT_EQ(u.getXqbSkillLevel(), 1);
}

TEST_F(BattleUnitTurnTest, TurnEndClearsTheActionStatusAndTheReserve) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    u.initBattle();
    u.getActionStatus()->incReserveAtkPer(30);
    u.getActionStatus()->setReviseCritical(12);
    u.exitTurn();
    EXPECT_EQ(u.getActionStatus()->getReserveAtkPer(), 0);
    EXPECT_FLOAT_EQ(u.getActionStatus()->getReviseCritical(), 0.0f);
}

TEST_F(BattleUnitTurnTest, ReviveByPercentAndWithHp) {
    struct Case {
        int percent;
        int hp;
    } cases[] = {{50, 500}, {100, 1000}, {0, 1}, {1, 10}};
    for (const Case& c : cases) {
        NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
        u.initBattle();
        // A loss of 5000 against 1000 HP stops at 0, so each row starts from a dead unit. Of 1000
        // HP, 50 percent gives 500 and 1 percent gives 10, while 0 percent is raised to 1 so that
        // revive does bring the unit back.
        u.decHp(1, 5000);
        ASSERT_EQ(u.getHp(), 0);
        u.revive(c.percent, false);
        EXPECT_EQ(u.getHp(), c.hp) << c.percent;
        EXPECT_EQ(u.getUnitState(), BattleUnit::STATE_WAIT) << c.percent;
    }
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    u.initBattle();
    u.decHp(1, 5000);
    // Unlike revive, reviveWithHp has no floor of 1: the 0 is taken as given.
    u.reviveWithHp(0, false);
    EXPECT_EQ(u.getHp(), 0);
    EXPECT_EQ(u.getUnitState(), BattleUnit::STATE_DEAD) << "revived at 0 HP the unit stays dead";
}

TEST_F(BattleUnitTurnTest, TimedRevivalOfAMonster) {
    class Monster : public NumbersUnit {
    public:
        Monster() : NumbersUnit(BattleUnit::TYPE_ENEMY, 10, 10) {}
        int getEnemyType() const override { return 1; }
    } m;
    m.initBattle();
    m.decHp(1, 5000);
    // The timer counts updates: the first takes 2 to 1 and nothing happens, the second reaches 0
    // and revives with 30 percent of 1000, which is 300. The revive flag is then down.
    m.setReviveTimer(2, 30);
    m.updateBattleEvent();
    EXPECT_EQ(m.getHp(), 0);
    m.updateBattleEvent();
    EXPECT_EQ(m.getHp(), 300);
    EXPECT_FALSE(m.getReviveFlg());
}

TEST_F(BattleUnitTurnTest, AIRuleCounters) {
    NumbersUnit u(BattleUnit::TYPE_ENEMY, 10, 10);
    int a = 0, b = 0;
    // The pointers really point at ints, so nothing called here may read a rule through them; the
    // counters can use the address only as a key.
    const AIMst* ruleA = reinterpret_cast<const AIMst*>(&a);  // rules are told apart by identity
    const AIMst* ruleB = reinterpret_cast<const AIMst*>(&b);
    EXPECT_EQ(u.getAIExecuteCount(ruleA), 0);
    u.addAIExecuteList(ruleA);
    u.addAIExecuteList(ruleA);
    u.addAIExecuteList(ruleB);
    EXPECT_EQ(u.getAIExecuteCount(ruleA), 2);
    EXPECT_EQ(u.getAIExecuteTurnCount(ruleA), 2);
    EXPECT_EQ(u.getAIExecuteCount(ruleB), 1);
    u.setAIExecuteLastTurn(ruleA, 7);
    EXPECT_EQ(u.getAIExecuteLastTurn(ruleA), 7);
    // Only the count of the turn goes back to 0; the count over the whole battle stays at 2.
    u.resetAIExecuteTurnCount();
    EXPECT_EQ(u.getAIExecuteTurnCount(ruleA), 0);
    EXPECT_EQ(u.getAIExecuteCount(ruleA), 2);
}
