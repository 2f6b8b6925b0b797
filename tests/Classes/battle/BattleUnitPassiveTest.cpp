// A unit's passive sets: the leader-skill seal, the conditioned stat
// processes and their display flags, damage taken, the add checks and the
// suspend record.
#include <gtest/gtest.h>

#include <string>

#include "BattleHarness.h"
#include "BattleNumbersUnit.h"
#include "GameWorld.h"
#include "battle/BattleState.h"
#include "battle/BattleUnitPassive.h"

namespace {

using numbersunit::makeSet;

class BattleUnitPassiveTest : public tv2test::GameTestFixture {
protected:
    void TearDown() override {
        // One test registers a manager held by a local reference, which has ended by the time this
        // runs. Clearing the pointer here keeps it from reaching the next test, and does no harm
        // where none was set.
        BattleState::shared()->setBattleManager(nullptr);
        tv2test::GameTestFixture::TearDown();
    }
};

TEST_F(BattleUnitPassiveTest, TheLeaderSealSwitchesOffLeaderTypesOnly) {
    struct Case {
        int type;
        bool sealed;
        float attack;
    } cases[] = {{1, false, 10}, {1, true, 0}, {2, true, 10}, {5, true, 0}, {6, true, 0}, {7, true, 0}, {3, true, 10}};
    // Buff kind 72 is the seal. It silences types 1, 5, 6 and 7, while 2 and 3 keep their full
    // value; the first row is the unsealed control. Attack reads the first entry and HP the
    // fourth, 10 and 40, so one expected number times 4 serves both, also when it is 0.
    for (const Case& c : cases) {
        NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
        u.getPassive().add(makeSet(1, "10,20,30,40", c.type).get());
        if (c.sealed) ASSERT_NE(u.getBuffList().set(72, nullptr, 1, -1, "0", 3, 0), nullptr);
        EXPECT_EQ(u.existUnitBuff(72), c.sealed);
        EXPECT_FLOAT_EQ(u.getPassive().calcAtkPassiveCorrection(0), c.attack) << c.type << " " << c.sealed;
        EXPECT_FLOAT_EQ(u.getPassive().calcHpPassiveCorrection(0), c.attack * 4) << c.type << " " << c.sealed;
    }
}

TEST_F(BattleUnitPassiveTest, HpConditionedStatsAddPastTheThresholdAndSetTheirFlag) {
    struct Case {
        int hp;
        float attack;
        bool flag;
    } cases[] = {{600, 20, true}, {500, 20, true}, {400, 0, false}};
    // The set asks for at least 50 % HP. Out of 1000, 600 is above it, 500 meets it exactly and
    // still counts, and 400 misses it. Flag 0 belongs to the attack; flag 1 must stay down because
    // the other stat entries are 0.
    for (const Case& c : cases) {
        NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
        u.setHpRaw(c.hp);
        u.getPassive().add(makeSet(6, "20,0,0,50,1").get());
        EXPECT_FLOAT_EQ(u.getPassive().calcAtkPassiveCorrection(0), c.attack) << c.hp;
        EXPECT_EQ(u.getPassive().getDispIconFlag(0), c.flag) << c.hp;
        EXPECT_FALSE(u.getPassive().getDispIconFlag(1)) << c.hp;
    }
}

TEST_F(BattleUnitPassiveTest, HpScaledStatsFollowTheScale) {
    struct Case {
        const char* params;
        int hp;
        float attack;
        int flag;
    } cases[] = {{"0,50,0,0,0,0,1", 200, 40, 0},
                 {"0,50,0,0,0,0,0", 200, 10, 0},
                 {"0,-50,0,0,0,0,1", 200, -40, 4}};
    // At 200 of 1000 HP, 20 % is left and 80 % is missing. A last entry of 1 scales with the
    // missing part, 50 x 0.8 = 40; a last entry of 0 scales with what is left, 50 x 0.2 = 10. A
    // negative value scales in the same way to -40 but raises flag 4 instead of flag 0.
    for (const Case& c : cases) {
        NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
        u.setHpRaw(c.hp);
        u.getPassive().add(makeSet(29, c.params).get());
        EXPECT_FLOAT_EQ(u.getPassive().calcAtkPassiveCorrection(0), c.attack) << c.params;
        EXPECT_TRUE(u.getPassive().getDispIconFlag(c.flag)) << c.params;
    }
}

TEST_F(BattleUnitPassiveTest, TurnScaledStatsGrowUntilFull) {
    engine::RefPtr<battleharness::HarnessManager> manager =
        engine::adoptRef(new battleharness::HarnessManager(battleharness::FightScript()));
    BattleState::shared()->setBattleManager(manager.get());
    struct Case {
        int turnCnt;
        const char* params;
        float attack;
    } cases[] = {{7, "0,30,0,0,0,0,1,5", 18}, {1, "0,30,0,0,0,0,1,5", 0}, {15, "0,30,0,0,0,0,1,5", 30},
                 {7, "0,30,0,0,0,0,0,5", 12}};
    // With 1 in the seventh entry the bonus grows: nothing on turn 1, 18 of 30 on turn 7, and on
    // turn 15 it is held at the full 30. With 0 there it shrinks instead, so turn 7 leaves the
    // other part, 30 - 18 = 12.
    for (const Case& c : cases) {
        NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
        u.setUnitState(BattleUnit::STATE_WAIT);
        manager->setTurnCnt(c.turnCnt);
        u.getPassive().add(makeSet(60, c.params).get());
        EXPECT_FLOAT_EQ(u.getPassive().calcAtkPassiveCorrection(0), c.attack) << c.turnCnt << " " << c.params;
    }
}

TEST_F(BattleUnitPassiveTest, DamageTakenIsCutToNoLessThanHalf) {
    struct Case {
        const char* params;
        float physical;
        float magic;
    } cases[] = {{"100,0,100", 50, 200}, {"30,10,100", 70, 180}, {"100,100,0", 100, 200}};
    for (const Case& c : cases) {
        NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
        u.getPassive().add(makeSet(9, c.params).get());
        float physical = 100;
        float magic = 200;
        // Both damages are passed by reference and changed in place, so they are set afresh for
        // each row. A cut of 100 % stops at half, 100 to 50; smaller cuts apply whole, 30 % and 10
        // % giving 70 and 180. A last entry of 0 switches the cut off, however large it is.
        u.getPassive().calcDefDamageCorrection(1, physical, magic);
        EXPECT_FLOAT_EQ(physical, c.physical) << c.params;
        EXPECT_FLOAT_EQ(magic, c.magic) << c.params;
    }
}

TEST_F(BattleUnitPassiveTest, AddChecksRefuseSetsTheOwnerDoesNotMeet) {
    struct Case {
        int process;
        const char* params;
        bool added;
    } cases[] = {{2, "1&3,10,0,0,0", true}, {2, "2&4,10,0,0,0", false}, {70, "0,10,0,0,0", true},
                 {70, "1,10,0,0,0", false}, {1, "10,0,0,0", true}};
    // The unit is made with 3 as its last argument, which "1&3" names and "2&4" does not. A
    // refused set must not be stored at all: add answers false, exist does not find it, and it
    // gives no attack. Process 1 carries no condition and is accepted.
    for (const Case& c : cases) {
        NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10, 3);
        EXPECT_EQ(u.getPassive().add(makeSet(c.process, c.params).get()), c.added) << c.params;
        EXPECT_EQ(u.getPassive().exist(c.process), c.added) << c.params;
        EXPECT_FLOAT_EQ(u.getPassive().calcAtkPassiveCorrection(0), c.added ? 10.0f : 0.0f) << c.params;
    }
}

TEST_F(BattleUnitPassiveTest, SubParametersFeedResistancesAndSubElements) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10, 2);
    u.getPassive().add(makeSet(3, "1&5,50").get());
    u.getPassive().add(makeSet(57, "4").get());
    u.getPassive().add(makeSet(32, "2&3,15").get());
    // Process 3 halves the value for the states it lists: state 5 turns 80 into 40, while state 2
    // is not listed and passes through unchanged.
    EXPECT_FLOAT_EQ(u.getPassive().calcResistBadStateCorrection(5, 80), 40);
    EXPECT_FLOAT_EQ(u.getPassive().calcResistBadStateCorrection(2, 80), 80);
    EXPECT_TRUE(u.getPassive().isSubElement(4));
    // Element 2 is what the unit was made with, but it was not given by process 57, so it does not
    // count as a sub element.
    EXPECT_FALSE(u.getPassive().isSubElement(2));
    // The argument is the value to start from: 5 + 15 = 20.
    EXPECT_FLOAT_EQ(u.getPassive().calcAtkStrongElementRateCorrection(5), 20);
}

TEST_F(BattleUnitPassiveTest, TheSuspendRecordRoundTrips) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    engine::RefPtr<BattlePassiveParam> leader = makeSet(1, "10,10,10,10", 1);
    u.getPassive().add(leader.get(), 0);
    EXPECT_EQ(u.getPassive().getSuspendStr(), "1:1:0:0:10,10,10,10:");
    u.getPassive().add(makeSet(23, "5,7", 3).get());
    const std::string text = u.getPassive().getSuspendStr();
    // Each set is written as five fields closed by colons, with "$" between sets. The first two
    // are the process and the type, the fifth is the entry text. The third is 0 for the set added
    // with an explicit 0 and 1 for the set added without that argument.
    EXPECT_EQ(text, "1:1:0:0:10,10,10,10:$23:3:1:0:5,7:");

    NumbersUnit back(BattleUnit::TYPE_PLAYER, 10, 10);
    // Equal text alone could hide sets that were stored but do not work, so the restored unit is
    // also asked for its numbers: attack 10 from process 1 and critical 7 from the second entry of
    // process 23.
    back.getPassive().parseSuspendStr(&back, text);
    EXPECT_EQ(back.getPassive().getSuspendStr(), text);
    EXPECT_FLOAT_EQ(back.getPassive().calcAtkPassiveCorrection(0), 10);
    EXPECT_FLOAT_EQ(back.getPassive().calcPassiveCriticalCorrection(0), 7);
}

TEST_F(BattleUnitPassiveTest, AShortSuspendRecordIsSkipped) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    // The first record stops after four fields and has no entry text. It is dropped as a whole,
    // and reading goes on after the "$", so the complete second record is still restored.
    u.getPassive().parseSuspendStr(&u, "1:1:0:0$23:3:1:0:5,7:");
    EXPECT_EQ(u.getPassive().getPassives().size(), 1u);
    EXPECT_EQ(u.getPassive().getSuspendStr(), "23:3:1:0:5,7:");
    EXPECT_FLOAT_EQ(u.getPassive().calcAtkPassiveCorrection(0), 0);
}

TEST_F(BattleUnitPassiveTest, LimitedRecoveriesFireAtMostTheirCountEachTurn) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    // The last entry is the number of firings allowed per turn: two calls give 5 each and the
    // third gives 0. As each call uses up one firing, asking is not free of effects. startTurn
    // gives the full number back.
    u.getPassive().add(makeSet(18, "5,5,100,2").get());
    EXPECT_EQ(u.getPassive().getDamageRecoverSkillGage(), 5);
    EXPECT_EQ(u.getPassive().getDamageRecoverSkillGage(), 5);
    EXPECT_EQ(u.getPassive().getDamageRecoverSkillGage(), 0);
    u.getPassive().startTurn();
    EXPECT_EQ(u.getPassive().getDamageRecoverSkillGage(), 5);
}

// A set's entries read as numbers, empty and text entries as 0, past the end
// 0; made again from another text, it reads the new entries only.
TEST_F(BattleUnitPassiveTest, ASetReadsItsEntriesAsNumbersAgainWhenMadeAgain) {
    struct Case {
        const char* text;
        int size;
        float numbers[5];
        int integers[5];
    } cases[] = {
        {"10,2.5,,-3,x", 5, {10, 2.5f, 0, -3, 0}, {10, 2, 0, -3, 0}},
        {"7", 1, {7, 0, 0, 0, 0}, {7, 0, 0, 0, 0}},
        {"-1.5,40", 2, {-1.5f, 40, 0, 0, 0}, {-1, 40, 0, 0, 0}},
    };
    // The set starts with six entries of 99 and is then made again with shorter texts. If create
    // left old entries behind, reading past the new end would show 99 where 0 is expected.
    engine::RefPtr<BattlePassiveParam> set = makeSet(1, "99,99,99,99,99,99");
    for (const Case& c : cases) {
        set->create(1, c.text);
        ASSERT_EQ(set->getParamSize(), c.size) << c.text;
        for (int i = 0; i < 5; ++i) {
            EXPECT_FLOAT_EQ(set->getParam(i), c.numbers[i]) << c.text << " " << i;
            // The integer reading cuts towards zero and does not round: 2.5 becomes 2 and -1.5
            // becomes -1.
            EXPECT_EQ(set->getIntParam(i), c.integers[i]) << c.text << " " << i;
        }
        // An index before the first entry also reads as 0. The last entry is returned as an
        // integer and follows the new size, so "7" gives 7 and the list ending in "x" gives 0.
        EXPECT_FLOAT_EQ(set->getParam(-1), 0) << c.text;
        EXPECT_EQ(set->getLastParam(), c.integers[c.size - 1]) << c.text;
    }
}

}  // namespace
