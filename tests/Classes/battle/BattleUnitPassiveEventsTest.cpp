// Event passives of a unit: the limit records that say how often and from
// which turn a passive fires, the reraise by passive, the condition,
// accumulation and chance buffs, battle start and bad states on attack.
#include <gtest/gtest.h>

#include <string>

#include "BattleHarness.h"
#include "BattleNumbersUnit.h"
#include "GameWorld.h"
#include "battle/BattleState.h"
#include "battle/BattleUnitPassive.h"
#include "battle/DamageList.h"
#include "battle/DamageParam.h"

namespace {

using numbersunit::makeSet;

class BattleUnitPassiveEventsTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        // BattleState is given a bare pointer through get(), so the fixture's reference is what
        // keeps the manager alive for the whole test. Turn 1 is a known start for the checks that
        // compare a record's next turn with the current turn.
        _manager = engine::adoptRef(new battleharness::HarnessManager(battleharness::FightScript()));
        BattleState::shared()->setBattleManager(_manager.get());
        _manager->setTurnCnt(1);
    }
    void TearDown() override {
        // The shared state outlives the test, so its pointer is cleared before the reference that
        // keeps the manager alive is dropped. The other way round, BattleState would for a moment
        // name a manager that may already be gone.
        BattleState::shared()->setBattleManager(nullptr);
        _manager = nullptr;
        tv2test::GameTestFixture::TearDown();
    }
    engine::RefPtr<battleharness::HarnessManager> _manager;
};

TEST_F(BattleUnitPassiveEventsTest, AReraiseOfOneUseDoesNotComeBackOnASecondFall) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    u.setHpRaw(0);
    // 50 % of the maximum plus 7, at most once, always.
    u.getPassive().add(makeSet(40, "50,7,1,100,100,0").get());
    // calcReraise leaves the unit at 1 HP, not at the recovered amount. That amount is held apart
    // as the recover point: 50 % of the maximum 1000 is 500, plus 7 makes 507.
    ASSERT_TRUE(u.calcReraise());
    EXPECT_EQ(u.getHp(), 1);
    EXPECT_TRUE(u.getReraiseExeFlg());
    EXPECT_EQ(u.getReraiseRecoverPoint(), 507);
    // This passive's limit record is found under process 40 and key -1. Its count goes up with
    // each use, so 1 here already meets the limit of one.
    const PassiveLimitData* uses = u.getPassiveLimitData(40, -1);
    ASSERT_NE(uses, nullptr);
    EXPECT_EQ(uses->getCount(), 1);

    // Both reraise flags are put back by hand, so that the second refusal comes from the spent
    // limit record and not from a flag left over from the first fall.
    u.setReraiseExeFlg(false);
    u.setReraiseJudgeFlg(false);
    u.setHpRaw(0);
    EXPECT_FALSE(u.calcReraise()) << "second fall";
    EXPECT_EQ(u.getHp(), 0);
}

TEST_F(BattleUnitPassiveEventsTest, TheBestOfSeveralReraisesIsTaken) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    u.setHpRaw(0);
    u.getPassive().add(makeSet(40, "10,0,3,100,100,0").get());
    u.getPassive().add(makeSet(40, "30,0,3,100,100,0").get());
    u.getPassive().add(makeSet(40, "90,0,3,0,0,0").get());  // never drawn
    ASSERT_TRUE(u.calcReraise());
    // The percentages are neither added nor taken in list order. 10 % and 30 % are both drawn, the
    // larger wins, and 30 % of 1000 gives 300; a sum would give 400.
    EXPECT_EQ(u.getReraiseRecoverPoint(), 300);
}

TEST_F(BattleUnitPassiveEventsTest, AChanceOfZeroNeverFiresAndCreatesNoRecord) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    engine::RefPtr<BattlePassiveParam> set = makeSet(52, "0,0,0,0,0");
    u.getPassive().add(set.get());
    // The last two arguments are the chance and the greatest number of firings. The draw is
    // repeated fifty times because one refusal could also be luck if the chance were small but not
    // 0.
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(u.getPassive().judgeEnablePassiveCheck(u.getPassiveLimitList(), set.get(), 0, 0));
    EXPECT_EQ(u.getPassiveLimitList().size(), 0u);
    // With chance 100 and a limit of 2, the first two calls succeed and the third is refused. A
    // successful call also counts itself in the unit's limit list, so this is not a plain query:
    // asking uses up a firing. The calls share one record, whose count stops at 2.
    EXPECT_TRUE(u.getPassive().judgeEnablePassiveCheck(u.getPassiveLimitList(), set.get(), 100, 2));
    EXPECT_TRUE(u.getPassive().judgeEnablePassiveCheck(u.getPassiveLimitList(), set.get(), 100, 2));
    EXPECT_FALSE(u.getPassive().judgeEnablePassiveCheck(u.getPassiveLimitList(), set.get(), 100, 2)) << "spent";
    ASSERT_EQ(u.getPassiveLimitList().size(), 1u);
    EXPECT_EQ(u.getPassiveLimitList().at(0)->getCount(), 2);
}

TEST_F(BattleUnitPassiveEventsTest, AConditionBuffFiresOnEnteringTheConditionOnly) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    // At most 50 % HP, no limit on firings.
    u.getPassive().add(makeSet(34, "1,0,0,0,50,2").get());
    struct Step {
        int hp;
        bool fires;
    } steps[] = {{400, true}, {300, false}, {800, false}, {200, true}, {100, false}};
    // Each step asks exactly once, because the question itself updates the limit record. Out of
    // 1000 HP, 400 enters the range at 40 %, 300 is still inside and stays silent, 800 leaves it
    // and arms the passive again, 200 enters anew, and 100 is inside once more.
    for (const Step& s : steps) {
        u.setHpRaw(s.hp);
        EXPECT_EQ(u.getPassive().getEnablePassiveConditionBuff(u.getPassiveLimitList()).size(), s.fires ? 1u : 0u)
            << s.hp;
    }
    // The two entries, at 400 and at 200 HP, are the two counted firings. The record for this
    // process is found under key 0, unlike the reraise's -1.
    EXPECT_EQ(u.getPassiveLimitData(34, 0)->getCount(), 2);
}

// Whether the unit holds a condition passive follows every change of its
// passives: one added, all cleared, a held one made another process.
TEST_F(BattleUnitPassiveEventsTest, AConditionBuffFollowsTheUnitsPassivesAsTheyChange) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    u.setHpRaw(100);  // under 50 %: the condition holds
    auto fires = [&u] { return u.getPassive().getEnablePassiveConditionBuff(u.getPassiveLimitList()).size(); };
    engine::RefPtr<BattlePassiveParam> other = makeSet(52, "0,0,0,0,0");
    u.getPassive().add(other.get());
    EXPECT_EQ(fires(), 0u) << "no condition passive";
    u.getPassive().add(makeSet(34, "1,0,0,0,50,2").get());
    EXPECT_EQ(fires(), 1u) << "one added";
    u.getPassive().clear();
    // HP stays at 100 throughout, so a record left from the earlier firing would mark the
    // condition as already entered and silence the later steps. Clearing it lets the next result
    // depend on the held passives alone.
    u.getPassiveLimitList().clear();
    EXPECT_EQ(fires(), 0u) << "all cleared";
    u.getPassive().add(other.get());
    EXPECT_EQ(fires(), 0u);
    // The set is changed in place after it was added, without another call to add. Whatever the
    // unit remembers about holding a condition passive must therefore follow create as well as add
    // and clear.
    other->create(34, "1,0,0,0,50,2");
    EXPECT_EQ(fires(), 1u) << "a held passive made a condition";
    other->create(52, "0,0,0,0,0");
    // Without this, 0 could also come from the record of the firing just before, and the check
    // would not show that the change of process was noticed.
    u.getPassiveLimitList().clear();
    EXPECT_EQ(fires(), 0u) << "and made another process again";
}

TEST_F(BattleUnitPassiveEventsTest, AnAccumulationBuffWaitsForTheNextThresholdAndAFullTurn) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    u.getPassive().add(makeSet(44, "1,0,0,0,1000").get());
    struct Step {
        int dealt;
        int turnCnt;
        bool fires;
    } steps[] = {{999, 1, false}, {1, 1, true}, {500, 1, false}, {500, 2, false}, {0, 3, true}, {2000, 4, false}};
    // The running totals are 999, 1000, 1500, 2000, 2000 and 4000 against a step of 1000. The
    // total of 1000 fires on turn 1; 2000 is reached on turn 2 but has to wait until turn 3. On
    // turn 4 the log is far past the next step, yet the firing of turn 3 is too recent.
    for (const Step& s : steps) {
        u.incActDamageLog(s.dealt);
        _manager->setTurnCnt(s.turnCnt);
        EXPECT_EQ(u.getPassive().getEnablePassiveAtkDamageBuff(u.getPassiveLimitList()).size(), s.fires ? 1u : 0u)
            << u.getActDamageLog() << " at " << s.turnCnt;
    }
}

TEST_F(BattleUnitPassiveEventsTest, LimitRecordChecks) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    BattleUnitPassive& passive = u.getPassive();
    engine::RefPtr<PassiveLimitData> r = engine::adoptRef(new PassiveLimitData());
    // No record means the passive has not fired yet, which passes. A fresh record that has not
    // been set is refused even with 0, the value that stands for no limit on the count.
    EXPECT_TRUE(passive.PassiveLimitDataCheck(nullptr, 1));
    EXPECT_FALSE(passive.PassiveLimitDataCheck(r.get(), 0)) << "disarmed";
    _manager->setTurnCnt(4);
    // The count rises by 2, the value 30 is remembered, and the next turn becomes the current turn
    // plus the wait: 4 + 3 = 7. Turn 4 is therefore too early and turn 7 itself is allowed.
    passive.setPassiveLimitData(r.get(), 1, 30, 2, 3);
    EXPECT_EQ(r->getCount(), 2);
    EXPECT_EQ(r->getLastParam(), 30);
    EXPECT_EQ(r->getNextTurn(), 7);
    EXPECT_FALSE(passive.PassiveLimitDataCheck(r.get(), 0)) << "too early";
    _manager->setTurnCnt(7);
    EXPECT_TRUE(passive.PassiveLimitDataCheck(r.get(), 0));
    // The limit is compared with the count of 2: a limit of 3 leaves one firing, while a limit of
    // 2 is used up.
    EXPECT_TRUE(passive.PassiveLimitDataCheck(r.get(), 3));
    EXPECT_FALSE(passive.PassiveLimitDataCheck(r.get(), 2)) << "spent";
    // A negative count or wait leaves that field as it was, so the count stays 2 and the next turn
    // stays 7.
    passive.setPassiveLimitData(r.get(), 1, 0, -1, -1);
    EXPECT_EQ(r->getCount(), 2);
    EXPECT_EQ(r->getNextTurn(), 7);
    EXPECT_TRUE(BattleUnitPassive::judgePassiveAccumulation(60, 30, r.get()));
    EXPECT_FALSE(BattleUnitPassive::judgePassiveAccumulation(29, 30, nullptr));

    struct Case {
        int a, b, c, max, add;
    } cases[] = {{10, 20, 40, 20, 30}, {10, 20, 25, 15, 25}, {30, 20, 10, 0, 10}};
    // The expected values treat c as a ceiling. Add is a + b cut to c: 10 + 20 under 25 gives 25.
    // Max is the part of b that still fits above a: 25 - 10 leaves 15 of the 20. When a is already
    // over the ceiling, as with 30 against 10, max is 0 and not negative.
    for (const Case& k : cases) {
        EXPECT_EQ(BattleUnitPassive::calcPerTotalMax(k.a, k.b, k.c), k.max) << k.a << " " << k.b << " " << k.c;
        EXPECT_EQ(BattleUnitPassive::calcPerTotalAdd(k.a, k.b, k.c), k.add) << k.a << " " << k.b << " " << k.c;
    }
}

TEST_F(BattleUnitPassiveEventsTest, AnAttackLaysTheBadStatesOfItsPassive) {
    NumbersUnit attacker(BattleUnit::TYPE_PLAYER, 10, 10);
    NumbersUnit target(BattleUnit::TYPE_ENEMY, 10, 10);
    // States are parted by "&", and a number after "#" is the state's turns. The 2 in "0#2" is
    // thus a turn count for id 0, which is why the target must not end up with state 2.
    attacker.getPassive().add(makeSet(14, "1#3&0#2&4,100").get());
    attacker.setHpRaw(1000);
    target.setHpRaw(1000);
    attacker.getPassive().calcBadStateAdd(&target);
    target.getBadStateList().updateEvaluationList();
    EXPECT_TRUE(target.isBadState(1));
    EXPECT_TRUE(target.isBadState(4)) << "a state without turns lasts the default";
    EXPECT_FALSE(target.isBadState(2));
}

TEST_F(BattleUnitPassiveEventsTest, BattleStartGivesStatBuffsAndElementBuffs) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    // Entries of 0 give no buff at all, so kind 3 must be missing rather than present with no
    // effect.
    u.getPassive().add(makeSet(15, "10,0,5,0,3").get());
    // An element buff's kind is 20 plus the element: elements 2 and 5 give kinds 22 and 25, and
    // kind 21 stays absent because element 1 is not listed.
    u.getPassive().add(makeSet(37, "2&5,15,3").get());
    u.getPassive().startBattle(&u);
    EXPECT_TRUE(u.existUnitBuff(1)) << "attack up";
    EXPECT_FALSE(u.existUnitBuff(3));
    EXPECT_TRUE(u.existUnitBuff(5)) << "magic defence up";
    EXPECT_TRUE(u.existUnitBuff(22));
    EXPECT_TRUE(u.existUnitBuff(25));
    EXPECT_FALSE(u.existUnitBuff(21));
}

TEST_F(BattleUnitPassiveEventsTest, AccumulatedDamageFillsTheGauge) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    u.giveSkills(1000, 0);
    u.getPassive().add(makeSet(43, "100,0,0,500").get());
    // The threshold of 500 is held against the summed log and not against a single hit: 499 yields
    // nothing, and one more point releases the 100.
    u.incDefDamageLog(499);
    EXPECT_EQ(u.getPassive().getAccumulationRecoverSkillGage(43, u.getPassiveLimitList()), 0);
    u.incDefDamageLog(1);
    EXPECT_EQ(u.getPassive().getAccumulationRecoverSkillGage(43, u.getPassiveLimitList()), 100);
    EXPECT_EQ(u.getPassive().getAccumulationRecoverSkillGage(45, u.getPassiveLimitList()), 0) << "another log";
}


// A player whose own passives add one HP-threshold set: attack +20 % (buff
// kind 1) while its HP percent is at least (mode 1) or at most (mode 2) 95.
class ThresholdUnit : public battleharness::FixtureUnit {
public:
    ThresholdUnit(int side, const battleharness::UnitSetup& setup, int mode)
        : FixtureUnit(side, setup), _mode(mode) {}
    void setPassiveList() override {
        // The base builds its passives first and the threshold set is put on top, so the set is
        // there again each time the list is built through this method. For mode 2 the text is
        // "1,20,95,2".
        FixtureUnit::setPassiveList();
        getPassive().add(makeSet(64, "1,20,95," + std::to_string(_mode)).get());
    }

private:
    int _mode;
};

class HpThresholdFightTest : public tv2test::GameTestFixture {};

TEST_F(HpThresholdFightTest, TheBuffComesAndGoesAsTheFightTakesHpPastTheThresholdAndBack) {
    // Both modes run through the same fight and must show opposite results at each stage. The
    // player has 100 HP, so its HP and its HP percent are the same number, and 95 can be compared
    // with getHp directly.
    struct Case {
        int mode;
        bool atFullHp;  // the buff held at the first turn, at full HP
    } cases[] = {{1, true}, {2, false}};
    for (const Case& c : cases) {
        battleharness::FightScript script;
        script.players = {battleharness::UnitSetup{100, 10, "A"}};
        script.enemies = {battleharness::UnitSetup{100, 10, ""}};
        // Side 1 is the player's side and gets the unit with the threshold set; the enemy stays a
        // plain unit, so any change in attack comes from the player's own passive.
        script.makeUnit = [&c](int side, const battleharness::UnitSetup& setup) -> battleharness::FixtureUnit* {
            if (side == 1) return new ThresholdUnit(side, setup, c.mode);
            return new battleharness::FixtureUnit(side, setup);
        };
        battleharness::HarnessWorld world(script);
        battleharness::FixtureUnit* player = world.player(0);
        battleharness::FixtureUnit* enemy = world.enemy(0);
        auto held = [player] { return player->getBuffList().existType(1, BattleUnitBuff::TYPE_PASSIVE); };

        // The player's first action: its turn has started at full HP.
        for (int i = 0; i < 400 && player->getUnitState() != BattleUnit::STATE_RESET; ++i) world.step();
        // The stepping loops are bounded, so a fight that gets stuck ends in a failed assertion
        // here instead of hanging the run.
        ASSERT_EQ(player->getUnitState(), BattleUnit::STATE_RESET) << c.mode;
        EXPECT_EQ(held(), c.atFullHp) << "full HP, mode " << c.mode;
        // In mode 1 this attack includes the +20 %, in mode 2 it does not. After the hit it must
        // fall in one mode and rise in the other, hence the check for a difference without a
        // direction.
        const int fullHpAtk = player->getTotalAtk();

        // The enemy's hit takes the player to 90 or 91 % and the enemy's
        // action closes: the buff follows before the player's next turn.
        for (int i = 0; i < 2000 && !(player->getHp() < 95 && enemy->getUnitState() == BattleUnit::STATE_RESET);
             ++i) {
            world.step();
        }
        ASSERT_LT(player->getHp(), 95) << c.mode;
        ASSERT_GT(player->getHp(), 0) << c.mode;
        EXPECT_EQ(held(), !c.atFullHp) << "hit below the threshold, mode " << c.mode;
        EXPECT_NE(player->getTotalAtk(), fullHpAtk) << "the buff counts in the attack, mode " << c.mode;

        // A heal back past the threshold lands through the hit queue.
        DamageList::shared()->setRecover(13, player, player, player->getX(), player->getY(), DamageParam::create(20), 0, 0);
        for (int i = 0; i < 10 && player->getHp() < 95; ++i) world.step();
        ASSERT_GE(player->getHp(), 95) << c.mode;
        EXPECT_EQ(held(), c.atFullHp) << "healed past the threshold, mode " << c.mode;
        EXPECT_EQ(player->getTotalAtk(), fullHpAtk) << c.mode;
        // The damage list is shared between worlds. Entries made with this world's units must not
        // be left for the next mode's fight.
        DamageList::shared()->removeAllObjects();
    }
}

}  // namespace
