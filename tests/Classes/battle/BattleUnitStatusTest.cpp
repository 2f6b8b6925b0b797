// A unit's totals, HP and gauges, recomputed on every call (the plain
// maximum HP is kept until one of its inputs changes).
#include <gtest/gtest.h>

#include <climits>

#include "GameWorld.h"
#include "BattleNumbersUnit.h"
#include "base/AutoreleasePool.h"
#include "lib/cri/SoundRequestList.h"

namespace {

// The full-gauge sounds queued since the last call (the queue keeps one
// request per sound, so it is emptied each time).
int takeGaugeSounds() {
    // A match adds 1 to n. The whole queue is emptied below, not just the requests counted here,
    // so a test that also cares about another sound must look for it before calling this.
    int n = 0;
    for (const auto& r : SoundRequestList::shared()->getNowQueue()) n += r->getSoundID() == BattleUnit::SE_GAUGE_FULL;
    SoundRequestList::shared()->removeAllObjects();
    engine::AutoreleasePool::getInstance()->clear();
    return n;
}

class BattleUnitStatusTest : public tv2test::GameTestFixture {};

}  // namespace

TEST_F(BattleUnitStatusTest, CorrectionsCountAtMost600Percent) {
    // The summed percentage is held at 600 and the total at 1 or more. A buff of 1000 gives 1000 *
    // (100 + 600) / 100 = 7000, the same as 600 does, and -200 would come to -1000 but reads 1.
    struct Case {
        int pct;
        int atk;
    } cases[] = {{0, 1000}, {50, 1500}, {600, 7000}, {1000, 7000}, {-50, 500}, {-200, 1}};
    for (const Case& c : cases) {
        NumbersUnit u(BattleUnit::TYPE_ENEMY, 1000, 1000);
        // Attack up and defence up buffs of the percentage.
        u.getBuffList().set(1, nullptr, 1, -1, c.pct, -1.0f, 0);
        u.getBuffList().set(3, nullptr, 1, -1, c.pct, -1.0f, 0);
        EXPECT_EQ(u.getTotalAtk(), c.atk) << c.pct;
        EXPECT_EQ(u.getTotalDef(), c.atk) << c.pct;
        // The first flag takes the buffs out of the total, so the base of 1000 comes back whatever
        // the percentage is.
        EXPECT_EQ(u.getTotalAtk(false, true, true), 1000) << "without buffs";
    }
    NumbersUnit u(BattleUnit::TYPE_ENEMY, 1000, 1000);
    // Maximum HP up: no flat part, the percentage.
    u.getBuffList().set(137, nullptr, 1, -1, std::string("0,1000"), -1.0f, 0);
    // The limit of 600 % holds for maximum HP as well: the base of 1000 grows to 7000, not to
    // 11000.
    EXPECT_EQ(u.getTotalMaxHp(), 7000);
    u.getBuffList().clear();
    u.getBuffList().set(137, nullptr, 1, -1, std::string("0,-100"), -1.0f, 0);
    // Minus 100 % takes away the whole 1000. Attack and defence stop at 1, but maximum HP does
    // not, so code that divides by it has to expect 0.
    EXPECT_EQ(u.getTotalMaxHp(), 0) << "maximum HP can reach 0";
}

TEST_F(BattleUnitStatusTest, PlayerTotalsStopAt99999OthersDoNot) {
    NumbersUnit player(BattleUnit::TYPE_PLAYER, 200000, 200000);
    NumbersUnit enemy(BattleUnit::TYPE_ENEMY, 200000, 200000);
    // The constructor's two numbers do not set HP; without this call the base would stay at 1000
    // and the cap on maximum HP would not be reached.
    player.setBaseHp(150000);
    enemy.setBaseHp(150000);
    EXPECT_EQ(player.getTotalAtk(), 99999);
    EXPECT_EQ(player.getTotalDef(), 99999);
    EXPECT_EQ(player.getTotalMDef(), 99999);
    EXPECT_EQ(player.getTotalMaxHp(), 99999);
    EXPECT_EQ(enemy.getTotalAtk(), 200000);
    EXPECT_EQ(enemy.getTotalMaxHp(), 150000);
    // The floor of 1 also holds when the base itself is 0, not just when a debuff pulls the total
    // down.
    NumbersUnit weak(BattleUnit::TYPE_PLAYER, 0, 0);
    EXPECT_EQ(weak.getTotalAtk(), 1);
    EXPECT_EQ(weak.getTotalDef(), 1);
}

TEST_F(BattleUnitStatusTest, ActionStatusAddsToAttackOnlyWithAllFlags) {
    NumbersUnit u(BattleUnit::TYPE_ENEMY, 1000, 10);
    u.getActionStatus()->setReviseAtkPer(30);
    u.getActionStatus()->setReviseAtkAdd(5);
    // The percentage is applied before the flat part: 1000 * 130 / 100 = 1300, then 5 more. The
    // other order would give 1005 * 1.3, about 1306.
    EXPECT_EQ(u.getTotalAtk(), 1305);
    // With the third flag false, both the 30 % and the flat 5 drop out.
    EXPECT_EQ(u.getTotalAtk(true, true, false), 1000);
}

TEST_F(BattleUnitStatusTest, KeptMaximumHpFollowsEveryInput) {
    // Each step changes one input after a reading has kept the plain total;
    // the next reading must match the total worked out again.
    NumbersUnit enemy(BattleUnit::TYPE_ENEMY, 10, 10);
    NumbersUnit player(BattleUnit::TYPE_PLAYER, 10, 10);
    // The steps build on each other, so their order matters: the enemy's base of 150000 carries
    // through to the last step. Setting buff 137 a second time replaces its parameters: 200 %
    // gives 150000 * 3 = 450000, where adding to the earlier 100 % would give 600000. The
    // passive's 50 % gives 225000.
    struct Step {
        const char* change;
        NumbersUnit* unit;
        void (*apply)(NumbersUnit&);
        int total;
    } steps[] = {
        {"plain", &enemy, [](NumbersUnit&) {}, 1000},
        {"base HP", &enemy, [](NumbersUnit& u) { u.setBaseHp(150000); }, 150000},
        {"unit type caps the same base", &player, [](NumbersUnit& u) { u.setBaseHp(150000); }, 99999},
        {"maximum HP up buff", &enemy, [](NumbersUnit& u) { u.getBuffList().set(137, nullptr, 1, -1, std::string("0,100"), -1.0f, 0); }, 300000},
        {"buff's parameters", &enemy, [](NumbersUnit& u) { u.getBuffList().set(137, nullptr, 1, -1, std::string("0,200"), -1.0f, 0); }, 450000},
        {"buffs gone", &enemy, [](NumbersUnit& u) { u.getBuffList().clear(); }, 150000},
        {"HP passive", &enemy, [](NumbersUnit& u) { u.getPassive().add(numbersunit::makeSet(1, "0,0,0,50").get()); }, 225000},
        {"passives gone", &enemy, [](NumbersUnit& u) { u.getPassive().clear(); }, 150000},
        {"base HP again", &enemy, [](NumbersUnit& u) { u.setBaseHp(800); }, 800},
    };
    for (const Step& s : steps) {
        NumbersUnit& u = *s.unit;
        // This reading comes before the change on purpose: it leaves a kept total behind, and a
        // step that failed to discard it would show the old number just below.
        EXPECT_EQ(u.getTotalMaxHp(), u.getTotalMaxHp(true, true)) << "before: " << s.change;
        s.apply(u);
        EXPECT_EQ(u.getTotalMaxHp(), s.total) << s.change;
        EXPECT_EQ(u.getTotalMaxHp(true, true), s.total) << s.change;
        // With both flags false, buffs and passives are left out and the unit's own maximum
        // remains. The cap still applies to a player unit: its 150000 reads 99999, while the
        // enemy's 150000 stays whole.
        EXPECT_EQ(u.getTotalMaxHp(false, false), u.getMaxHp() > 99999 && u.isPlayerUnit() ? 99999 : u.getMaxHp())
            << s.change;
    }
    // One unit's buff coming into effect leaves the other's kept total right.
    EXPECT_EQ(player.getTotalMaxHp(), 99999);
    enemy.getBuffList().set(137, nullptr, 1, -1, std::string("0,100"), -1.0f, 0);
    // The last step left the enemy's base at 800, and 100 % doubles it.
    EXPECT_EQ(enemy.getTotalMaxHp(), 1600);
    EXPECT_EQ(player.getTotalMaxHp(), 99999);
}

TEST_F(BattleUnitStatusTest, LoweredMaximumLowersHpAtTheNextRead) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    u.setHp(1000);
    u.setBaseHp(600);
    // The read must settle HP at 600 for good, not merely cap its answer: after the base goes up
    // to 900, a capped answer would show 900.
    EXPECT_EQ(u.getHp(), 600);
    u.setBaseHp(900);
    EXPECT_EQ(u.getHp(), 600) << "a raised maximum does not heal";
    u.incHp(500);
    // 600 + 500 would be 1100; healing stops at the current maximum of 900.
    EXPECT_EQ(u.getHp(), 900);
    u.incHp(-2000);
    EXPECT_EQ(u.getHp(), 0);
}

TEST_F(BattleUnitStatusTest, DamageFloors) {
    // The hit of 100000 is far above the 500 HP. The insensitive flag leaves an enemy with 1 HP,
    // but it does not hold a player unit above 0.
    struct Case {
        int type;
        bool insensitive;
        int left;
    } cases[] = {{BattleUnit::TYPE_ENEMY, true, 1}, {BattleUnit::TYPE_ENEMY, false, 0}, {BattleUnit::TYPE_PLAYER, true, 0}};
    for (const Case& c : cases) {
        NumbersUnit u(c.type, 10, 10);
        u.setHp(500);
        u.setInsensitiveFlg(c.insensitive);
        u.decHp(1, 100000);
        EXPECT_EQ(u.getHp(), c.left) << c.type << c.insensitive;
    }
    NumbersUnit u(BattleUnit::TYPE_ENEMY, 10, 10);
    u.setHp(500);
    u.incReserveDamage(300);
    u.decHp(1, 100);
    // A hit of kind 1 is paid out of the reserved damage as well as out of HP: 300 - 100 leaves
    // 200 reserved, and HP falls to 400.
    EXPECT_EQ(u.getReserveDamage(), 200);
    u.decHp(3, 100);
    EXPECT_EQ(u.getReserveDamage(), 200) << "kind 3 was never reserved";
    // The hit of kind 3 still costs HP, 400 - 100, although it leaves the reservation alone.
    EXPECT_EQ(u.getHp(), 300);
}

TEST_F(BattleUnitStatusTest, DamageSumsHoldAtTheIntLimits) {
    // Sums that would leave the int range stop at its end instead of wrapping. In the last case -5
    // - INT_MAX lies below INT_MIN, so the reservation stops there. A negative amount heals: 500 -
    // (-1) is 501, and taking INT_MIN from 100 reads as the full maximum.
    struct Case {
        int hp;
        int reserved;
        int kind;
        int amount;
        int hpLeft;
        int reservedLeft;
    } cases[] = {
        {500, INT_MIN, 1, 1, 499, INT_MIN},
        {500, INT_MAX, 2, -1, 501, INT_MAX},
        {100, 0, 3, INT_MIN, 1000, 0},  // read back under the 1000 maximum
        {100, -5, 12, INT_MAX, 0, INT_MIN},
    };
    for (const Case& c : cases) {
        NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
        u.setHp(c.hp);
        u.setReserveDamage(c.reserved);
        u.decHp(c.kind, c.amount);
        EXPECT_EQ(u.getHp(), c.hpLeft) << c.hp << " " << c.reserved << " " << c.amount;
        EXPECT_EQ(u.getReserveDamage(), c.reservedLeft) << c.hp << " " << c.reserved << " " << c.amount;
    }
    NumbersUnit u(BattleUnit::TYPE_ENEMY, 10, 10);
    u.incReserveDamage(INT_MAX);
    u.incReserveDamage(INT_MAX);
    // The second addition must stay at INT_MAX; wrapped around, the reservation would turn
    // negative.
    EXPECT_EQ(u.getReserveDamage(), INT_MAX);
}

TEST_F(BattleUnitStatusTest, SetGaugeRebalancesBetweenQbAndSqb) {
    // The value set is one total for both gauges: QB takes up to its cost of 100, SQB up to its
    // own cost, and the rest is lost. 250 splits into 100 and 150, 400 loses 100, and with an SQB
    // cost of 0 the 150 left over goes nowhere.
    struct Case {
        int sqbCost;
        int set;
        int qb, sqb;
    } cases[] = {{200, 250, 100, 150}, {0, 250, 100, 0}, {200, 400, 100, 200}, {200, 60, 60, 0}};
    for (const Case& c : cases) {
        NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
        u.giveSkills(100, c.sqbCost);
        u.setNowSkillGage(c.set);
        EXPECT_EQ(u.getNowSkillGage(), c.qb) << c.sqbCost << " " << c.set;
        EXPECT_EQ(u.getNowExtraSkillGage(), c.sqb) << c.sqbCost << " " << c.set;
        // A set counts as one gauge update, even when it moves both gauges. The unit is new in
        // each case, so the count starts afresh.
        EXPECT_EQ(u.skillGaugeUpdates, 1);
    }
}

TEST_F(BattleUnitStatusTest, SpendingTakesTheSqbGaugeFirst) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    u.giveSkills(100, 200);
    u.setNowSkillGage(130);
    ASSERT_EQ(u.getNowExtraSkillGage(), 30);
    // The 30 in the SQB gauge goes first and the missing 20 comes out of QB, leaving 80.
    u.decSkillGage(50);
    EXPECT_EQ(u.getNowExtraSkillGage(), 0);
    EXPECT_EQ(u.getNowSkillGage(), 80);
    // A cost above what is left empties the gauge and does not take it below 0.
    u.decSkillGage(500);
    EXPECT_EQ(u.getNowSkillGage(), 0);
    u.setNowSkillGage(150);
    u.decSkillGage(-40);  // nothing to pay
    EXPECT_EQ(u.getNowExtraSkillGage(), 50);
    EXPECT_EQ(u.getNowSkillGage(), 100);
    NumbersUnit single(BattleUnit::TYPE_PLAYER, 10, 10);
    single.giveSkills(100, 0);
    single.setNowSkillGage(100);
    single.decSkillGage(30);
    // Without an SQB skill the whole cost comes from the QB gauge.
    EXPECT_EQ(single.getNowSkillGage(), 70);
}

TEST_F(BattleUnitStatusTest, RefillCodes) {
    // Codes up to 100 are a percentage of the QB cost. From 101 to 200 the QB gauge is full and
    // the part above 100 is a percentage of the SQB cost: 150 gives 100 + 50 % of 200 = 200, and
    // 199 gives 100 + 198. Higher codes stop at 300, and negative ones give 0.
    struct Case {
        int code;
        int amount;
    } cases[] = {{0, 0}, {-5, 0}, {50, 50}, {99, 99}, {100, 100}, {150, 200}, {199, 298}, {200, 300}, {900, 300}};
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    u.giveSkills(100, 200);
    for (const Case& c : cases) EXPECT_EQ(u.getRecoverSkillGage(c.code), c.amount) << c.code;
    EXPECT_EQ(u.getRecoverSkillCost(), 300);
    EXPECT_EQ(u.getTotalSkillCost(), 300);
}

TEST_F(BattleUnitStatusTest, GainSpillsIntoSqbWithTheSoundOnTheGainThatFills) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    u.giveSkills(100, 200);
    // A gain is ignored at 0 HP, as the last lines of this test check, so the unit needs HP before
    // the gains.
    u.setHp(100);
    u.incSkillGage(60);
    EXPECT_EQ(takeGaugeSounds(), 0);
    u.incSkillGage(70);  // fills the QB gauge, 30 spill over
    EXPECT_EQ(u.getNowSkillGage(), 100);
    EXPECT_EQ(u.getNowExtraSkillGage(), 30);
    EXPECT_EQ(takeGaugeSounds(), 1);
    u.incSkillGage(20);  // QB already full: no sound
    EXPECT_EQ(u.getNowExtraSkillGage(), 50);
    EXPECT_EQ(takeGaugeSounds(), 0);
    u.incSkillGage(1000);  // fills the SQB gauge
    EXPECT_EQ(u.getNowExtraSkillGage(), 200);
    EXPECT_EQ(takeGaugeSounds(), 1);
    u.incSkillGage(10);
    EXPECT_EQ(takeGaugeSounds(), 0) << "both full: no sound";
    EXPECT_TRUE(u.isFullSkillGauge());
    EXPECT_EQ(u.getSkillGagePer(), 100);
    u.incSkillGage(-250);  // the SQB gauge pays first
    EXPECT_EQ(u.getNowExtraSkillGage(), 0);
    EXPECT_EQ(u.getNowSkillGage(), 50);
    // The percentage is over both costs and rounds down: 50 of 300 is 16.67 and reads 16.
    EXPECT_EQ(u.getSkillGagePer(), 16);
    // No gain at 0 HP.
    u.setHp(0);
    u.incSkillGage(40);
    EXPECT_EQ(u.getNowSkillGage(), 50);
}

TEST_F(BattleUnitStatusTest, SkillUseNeedsAFullGauge) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    EXPECT_FALSE(u.isHaveSkill());
    // Without skills the total cost is 0. The gauge then counts as full, yet its percentage is 0,
    // so the two answers must not be derived from one another.
    EXPECT_TRUE(u.isFullSkillGauge()) << "nothing to fill";
    EXPECT_EQ(u.getSkillGagePer(), 0);
    u.giveSkills(100, 0);
    EXPECT_FALSE(u.isUseNormalSkill());
    u.fullSkillGage();
    EXPECT_TRUE(u.isUseNormalSkill());
    EXPECT_TRUE(u.isUseSkill());
    // A full QB gauge is not enough for the extra skill; with a cost of 0 there is no such skill.
    EXPECT_FALSE(u.isUseExtraSkill());
    u.clearSkillGage();
    EXPECT_FALSE(u.isUseSkill());
}

TEST_F(BattleUnitStatusTest, UniquePointsAndResistLists) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    u.setUniquePointMax(10);
    u.incUniquePoint(7, false);
    u.incUniquePoint(7, true);
    // 7 + 7 stops at the maximum of 10, with either value of the second argument.
    EXPECT_EQ(u.getUniquePoint(), 10);
    u.decUniquePoint(15);
    // Spending has no floor: 10 - 15 stays at -5 and is not raised to 0.
    EXPECT_EQ(u.getUniquePoint(), -5);
    u.fullAltPoint();
    EXPECT_EQ(u.getUniquePoint(), 10);
    u.setDebuffResist("10,50.5");
    // The debuff list counts from 1, so 2 is its second value; past the end it answers 0.
    EXPECT_FLOAT_EQ(u.getDefaultDebuffResist(2), 50.5f);
    EXPECT_FLOAT_EQ(u.getDefaultDebuffResist(3), 0.0f);
    // The first value, 10, takes 10 % off the rate: 80 * 90 / 100 = 72.
    EXPECT_EQ(u.calcStatusDebuffResist(1, 80), 72);
    u.setDamageResist("5,6");
    // The damage list counts from 0, unlike the debuff list above, so here 1 is the second value.
    EXPECT_FLOAT_EQ(u.getDamageResist(1), 6.0f);
    EXPECT_FLOAT_EQ(u.getDamageResist(2), 0.0f);
}

TEST_F(BattleUnitStatusTest, TranceAndBreakCountHalfTurns) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    u.setTrance(true, 1);
    u.decTranceTurn();
    EXPECT_FALSE(u.getReserveClearTransFlg());
    u.decTranceTurn();
    EXPECT_TRUE(u.getReserveClearTransFlg()) << "a trance of 1 turn ends on the second call";
    NumbersUnit endless(BattleUnit::TYPE_PLAYER, 10, 10);
    endless.setTrance(true, -1);
    // A length of -1 has no end. Ten calls are far more than the two that finish a trance of one
    // turn.
    for (int i = 0; i < 10; ++i) endless.decTranceTurn();
    EXPECT_FALSE(endless.getReserveClearTransFlg());
    // Half a turn is one call of the countdown, so the break is gone after the single call below.
    u.setBreak(0.5f, 0);
    u.decStateTurn();
    EXPECT_FALSE(u.getIsBreak());
}
