// The formulas of a hit: base damage and its one draw, the element table and
// multiplier, criticals, and the saturating truncation they all use.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "GameWorld.h"
#include "BattleNumbersUnit.h"
#include "battle/BattleLog.h"
#include "battle/BattleNumber.h"
#include "battle/DamageList.h"
#include "rules/GameUtils.h"

namespace {

// The value the stream gives after `skip` draws from `seed`.
int drawAfter(long seed, int skip) {
    // This reseeds the shared stream, so a test must take its expected value first and then seed
    // again with the same number before the call it measures.
    GameUtils::initBattleRandom(seed);
    // The skipped draws use the range 0 to 1 whatever range the formula draws from. The comparison
    // relies on one draw moving the stream by the same amount for either range.
    for (int i = 0; i < skip; ++i) GameUtils::getBattleRandom(0, 1);
    // The wide range makes it very unlikely that a stream off by one draw gives the same number by
    // chance.
    return GameUtils::getBattleRandom(0, 1000000);
}

}  // namespace

class BattleNumber : public tv2test::GameTestFixture {};
class BattleUnitFormula : public tv2test::GameTestFixture {};

// The fraction is cut toward zero, so -1.9 gives -1 and not -2. Values outside the int range,
// infinities included, stop at INT_MAX or INT_MIN, and NaN becomes 0, because converting them
// directly is undefined in C++.
TEST_F(BattleNumber, TruncateSaturatesAndNanIsZero) {
    struct Case {
        double in;
        int out;
    } cases[] = {{1.9, 1},
                 {-1.9, -1},
                 {0.5, 0},
                 {2147483647.5, INT_MAX},
                 {1e12, INT_MAX},
                 {-1e12, INT_MIN},
                 {std::numeric_limits<double>::infinity(), INT_MAX},
                 {-std::numeric_limits<double>::infinity(), INT_MIN},
                 {std::nan(""), 0}};
    for (const Case& c : cases) EXPECT_EQ(battlenum::truncate(c.in), c.out) << c.in;
}

TEST_F(BattleUnitFormula, FormulasByNumber) {
    NumbersUnit a(BattleUnit::TYPE_PLAYER, 1000, 10);
    NumbersUnit d(BattleUnit::TYPE_ENEMY, 10, 500);
    // Formula 0 is attack squared over defence: 1000 * 1000 / 500 = 2000. Formulas 2 and 3 give
    // the fixed results 1 and 0 for the same pair.
    EXPECT_FLOAT_EQ(a.damageCalcTypeForMulaSelect(0, &a, &d, true), 2000.0f);
    EXPECT_FLOAT_EQ(a.damageCalcTypeForMulaSelect(2, &a, &d, true), 1.0f);
    EXPECT_FLOAT_EQ(a.damageCalcTypeForMulaSelect(3, &a, &d, true), 0.0f);
    NumbersUnit strong(BattleUnit::TYPE_PLAYER, 10000, 10);
    NumbersUnit wall(BattleUnit::TYPE_ENEMY, 10, 1000);
    EXPECT_FLOAT_EQ(strong.damageMethod2(&strong, &wall, true), 60000.0f);
    EXPECT_FLOAT_EQ(strong.damageMethod2(&strong, &wall, false), 60000.0f);  // magic defence alike
}

// The two formula numbers are passed by reference and rewritten in place. Type 1 sets both to
// formula 2, which gives a damage of 1, so choosing the higher or the lower makes no difference;
// types 0 and 2 leave the pair alone.
TEST_F(BattleUnitFormula, MetalDefenderTurnsBothFormulasIntoTwo) {
    struct Case {
        int type;
        int a, b;
    } cases[] = {{0, 0, 1}, {1, 2, 2}, {2, 0, 1}};
    for (const Case& c : cases) {
        int a = 0, b = 1;
        BattleUnit::getCalcDamageType(c.type, a, b);
        EXPECT_EQ(a, c.a) << c.type;
        EXPECT_EQ(b, c.b) << c.type;
    }
}

// Callers that replay a seed depend on the number of draws, so the mode without randomness must
// use up a draw as well. Otherwise the later draws would shift between the two modes.
TEST_F(BattleUnitFormula, BaseDamageSpreadMakesOneDrawEvenWithoutRandomness) {
    NumbersUnit a(BattleUnit::TYPE_PLAYER, 1000, 10);
    NumbersUnit d(BattleUnit::TYPE_ENEMY, 10, 500);
    const int afterOneDraw = drawAfter(9, 1);
    for (long seed = 1; seed <= 40; ++seed) {
        GameUtils::initBattleRandom(seed);
        const float v = a.getBaseDamage(false, 0, 0, &a, &d, true, false);
        // The raw damage is 2000 and the draw takes off between 0 and 15 %, that is 0 to 300, so
        // the result lies from 1700 to 2000.
        EXPECT_GE(v, 1700.0f) << seed;
        EXPECT_LE(v, 2000.0f) << seed;
        EXPECT_EQ(v, std::trunc(v));
    }
    GameUtils::initBattleRandom(9);
    // Without randomness the whole spread is taken off, 2000 - 300 = 1700, the lowest result and
    // not the middle one.
    EXPECT_FLOAT_EQ(a.getBaseDamage(false, 0, 0, &a, &d, true, true), 1700.0f);
    EXPECT_EQ(GameUtils::getBattleRandom(0, 1000000), afterOneDraw) << "noRandom still draws once";
    // The share rate: a unit with 60 % physical and 40 % magic.
    a.setRates(60, 40);
    GameUtils::initBattleRandom(9);
    // The rate of the share applies to the damage after the spread: 60 % of 1700 is 1020 for the
    // physical share, and 40 % is 680 for the magic one below.
    EXPECT_FLOAT_EQ(a.getBaseDamage(false, 0, 0, &a, &d, true, true), 1020.0f);
    GameUtils::initBattleRandom(9);
    EXPECT_FLOAT_EQ(a.getBaseDamage(false, 0, 0, &a, &d, false, true), 680.0f);
    // Higher or lower of two formulas (0 gives 2000, 1 gives 50000 + ...).
    a.setRates(100, 0);
    GameUtils::initBattleRandom(9);
    // The first argument picks between the two formula results: false takes the lower, 2000 here,
    // which gives 1700 after the spread.
    EXPECT_FLOAT_EQ(a.getBaseDamage(false, 0, 1, &a, &d, true, true), 1700.0f);
    GameUtils::initBattleRandom(9);
    // True takes the higher, at least 50000, and 85 % of that is 42500, so a bound of 40000 tells
    // the two choices apart.
    EXPECT_GT(a.getBaseDamage(true, 0, 1, &a, &d, true, true), 40000.0f);
}

TEST_F(BattleUnitFormula, BaseDamageTakesEachFormulaOnItsOwnShare) {
    // Defence and magic defence apart, so each share reads its own.
    NumbersUnit a(BattleUnit::TYPE_PLAYER, 1000, 10);
    NumbersUnit d(BattleUnit::TYPE_ENEMY, 10, 500);
    // Formula 0 now gives 1000 * 1000 / 500 = 2000 for the physical share and 1000 * 1000 / 250 =
    // 4000 for the magic one, so a share reading the wrong defence shows.
    d.setBaseMDef(250);
    a.setRates(100, 100);
    // Without a draw all of the 15 % spread goes; the rate is 100 %.
    auto spent = [](float raw) {
        // For a raw value of 2000, 85 % is 1700 and the spread is 300.
        const float spread = raw - battlenum::percent(raw, 85.0f);
        // Truncation comes last, after the subtraction, so the fraction of the spread still
        // counts.
        return static_cast<float>(battlenum::truncate(raw - spread));
    };
    struct Case {
        bool takeHigher;
        int formulaA, formulaB;
    } cases[] = {{false, 0, 1}, {true, 0, 1}, {false, 1, 0}, {true, 1, 0}, {false, 1, 1},
                 {true, 0, 0},  {false, 2, 0}, {true, 2, 1}, {false, 1, 2}, {true, 3, 0}};
    for (const Case& c : cases) {
        for (bool physical : {true, false}) {
            // The expected value is built from the formula selector itself. The test therefore
            // checks the choice between the formulas, the spread and the share, while the
            // formulas' own numbers are checked in FormulasByNumber.
            const float x = a.damageCalcTypeForMulaSelect(c.formulaA, &a, &d, physical);
            const float y = a.damageCalcTypeForMulaSelect(c.formulaB, &a, &d, physical);
            const float want = spent(c.takeHigher ? std::max(x, y) : std::min(x, y));
            // The last argument turns the draw off. That is why no seed is set here and the result
            // can be compared exactly.
            EXPECT_FLOAT_EQ(a.getBaseDamage(c.takeHigher, c.formulaA, c.formulaB, &a, &d, physical, false, false), want)
                << c.takeHigher << " " << c.formulaA << "/" << c.formulaB << (physical ? " physical" : " magic");
        }
    }
    // The two shares differ: each read its own defence.
    EXPECT_NE(a.getBaseDamage(false, 0, 1, &a, &d, true, false, false),
              a.getBaseDamage(false, 0, 1, &a, &d, false, false, false));
}

// Attack 1 on defence 10 gives 0.1, which truncates to 0, and its spread is below 1. The draw then
// runs from 0 to 0 but must still move the stream by one.
TEST_F(BattleUnitFormula, TinyDamageDrawsFromZeroToZero) {
    NumbersUnit a(BattleUnit::TYPE_PLAYER, 1, 10);
    NumbersUnit d(BattleUnit::TYPE_ENEMY, 1, 10);
    const int afterOneDraw = drawAfter(4, 1);
    GameUtils::initBattleRandom(4);
    EXPECT_FLOAT_EQ(a.getBaseDamage(false, 0, 0, &a, &d, true, false), 0.0f);
    EXPECT_EQ(GameUtils::getBattleRandom(0, 1000000), afterOneDraw);
}

TEST_F(BattleUnitFormula, ElementTableCellByCell) {
    // Rows are the attacking element and columns the defending one, both counted from 1, hence the
    // a - 1 and d - 1 below. For example, element 2 on element 1 is row 1, column 0: 1.5.
    const float table[6][6] = {
        {1.0f, 0.5f, 1.5f, 1.0f, 1.0f, 1.0f}, {1.5f, 1.0f, 1.0f, 0.5f, 1.0f, 1.0f},
        {0.5f, 1.0f, 1.0f, 1.5f, 1.0f, 1.0f}, {1.0f, 1.5f, 0.5f, 1.0f, 1.0f, 1.0f},
        {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.5f}, {1.0f, 1.0f, 1.0f, 1.0f, 1.5f, 1.0f},
    };
    for (int a = 1; a <= 6; ++a) {
        for (int d = 1; d <= 6; ++d) {
            EXPECT_FLOAT_EQ(BattleUnit::getElementRevise(a, d), table[a - 1][d - 1]) << a << " on " << d;
            // Strong and weak are strict, so a cell of 1.0 is neither.
            EXPECT_EQ(BattleUnit::isStrongElement(a, d), table[a - 1][d - 1] > 1.0f);
            EXPECT_EQ(BattleUnit::isWeakElement(a, d), table[a - 1][d - 1] < 1.0f);
        }
    }
    // Any element outside 1 to 6 on either side gives 1.0.
    const int outside[] = {0, 7, 8, -1, 100};
    for (int e : outside) {
        // Running from 0 to 7 covers partners inside the table as well as pairs where both sides
        // are outside it.
        for (int other = 0; other <= 7; ++other) {
            EXPECT_FLOAT_EQ(BattleUnit::getElementRevise(e, other), 1.0f) << e << " on " << other;
            EXPECT_FLOAT_EQ(BattleUnit::getElementRevise(other, e), 1.0f) << other << " on " << e;
        }
    }
}

// The bonus adds half its percentage to the 1.5 of the table: 20 gives 1.5 + 0.1 = 1.6 and 500
// gives 1.5 + 2.5 = 4.0. A bonus of 1000 would give 6.5 and is held at 4.0.
TEST_F(BattleUnitFormula, StrongElementBonusAndItsCap) {
    struct Case {
        float bonus;
        float expected;
    } cases[] = {{0, 1.5f}, {20, 1.6f}, {100, 2.0f}, {500, 4.0f}, {1000, 4.0f}};
    for (const Case& c : cases) {
        NumbersUnit water(BattleUnit::TYPE_PLAYER, 100, 10, 2);
        NumbersUnit fire(BattleUnit::TYPE_ENEMY, 100, 10, 1);
        water.getBuffList().set(104, nullptr, 1, -1, c.bonus, -1.0f, 0);  // water's strong-element bonus
        EXPECT_FLOAT_EQ(water.calcElemRevise(2, &water, &fire, nullptr), c.expected) << c.bonus;
    }
    // Without the attacker's own strength the multiplier is the table's.
    NumbersUnit fireAttacker(BattleUnit::TYPE_PLAYER, 100, 10, 1);
    NumbersUnit water(BattleUnit::TYPE_ENEMY, 100, 10, 2);
    // The attacker has its own bonus of 100 in effect, but fire on water is a weak pairing, so the
    // 0.5 of the table stays as it is.
    fireAttacker.getBuffList().set(103, nullptr, 1, -1, 100, -1.0f, 0);
    EXPECT_FLOAT_EQ(fireAttacker.calcElemRevise(1, &fireAttacker, &water, nullptr), 0.5f);
    // The slip version takes the attacking element and the unit that suffers it: element 2 on a
    // fire unit gives 1.5.
    EXPECT_FLOAT_EQ(fireAttacker.calcSlipElemRevise(2, &fireAttacker), 1.5f);
}

TEST_F(BattleUnitFormula, CriticalChanceStopsAt25AndMultiplierStaysInRange) {
    NumbersUnit a(BattleUnit::TYPE_ENEMY, 100, 10);
    NumbersUnit d(BattleUnit::TYPE_PLAYER, 100, 10);
    // The base chance is 3 %, and the action's revision is added to it: 3 + 10 = 13, while 3 + 40
    // = 43 is cut to 25.
    EXPECT_FLOAT_EQ(a.getTotalCriticalPer(&d), 3.0f);
    a.getActionStatus()->setReviseCritical(10);
    EXPECT_FLOAT_EQ(a.getTotalCriticalPer(&d), 13.0f);
    a.getActionStatus()->setReviseCritical(40);
    EXPECT_FLOAT_EQ(a.getTotalCriticalPer(), 25.0f);
    a.getActionStatus()->setReviseCritical(-10);
    EXPECT_FLOAT_EQ(a.getTotalCriticalPer(), -7.0f);  // no lower bound
    struct Case {
        float rate;
        float lo, hi;
    } cases[] = {{0, 1.5f, 1.6f}, {100, 2.0f, 2.2f}, {5000, 7.0f, 7.0f}};
    for (const Case& c : cases) {
        // Cleared for each case so that the rates do not pile up on one unit.
        a.getBuffList().clear();
        a.getBuffList().set(102, nullptr, 1, -1, c.rate, -1.0f, 0);  // critical damage up
        for (long seed = 1; seed <= 20; ++seed) {
            // The multiplier itself is drawn, so several seeds are tried against the range. At a
            // rate of 5000 both ends meet at the upper limit of 7.0.
            GameUtils::initBattleRandom(seed);
            const float m = a.getCriticalRand(&a, &d, false);
            EXPECT_GE(m, c.lo) << c.rate;
            EXPECT_LE(m, c.hi) << c.rate;
            EXPECT_GE(m, 0.9f);
            EXPECT_LE(m, 7.0f);
        }
    }
}

// The third argument of getCriticalRand decides whether a critical is counted. With false the
// multiplier is computed without touching the battle log or the defender's counters, so it can be
// asked for in advance.
TEST_F(BattleUnitFormula, CriticalCountsOnlyWhenAsked) {
    NumbersUnit a(BattleUnit::TYPE_PLAYER, 100, 10);
    NumbersUnit d(BattleUnit::TYPE_ENEMY, 100, 10);
    for (int i = 80; i <= 89; ++i) d.setAIFlg(i, -1);  // unset, as at battle start
    // An AI counter of -1 is unset and is left alone; one at 0 or above is in use and goes up by
    // one.
    d.setAIFlg(80, 0);  // one critical counter of the defender's AI in use
    BattleLog::shared()->clear();
    a.getCriticalRand(&a, &d, false);
    EXPECT_EQ(BattleLog::shared()->getCriticalCnt(), 0);
    EXPECT_EQ(d.getAIFlg(80), 0);
    a.getCriticalRand(&a, &d, true);
    EXPECT_EQ(BattleLog::shared()->getCriticalCnt(), 1);
    EXPECT_EQ(d.getAIFlg(80), 1);
    EXPECT_EQ(d.getAIFlg(81), -1) << "unset counters stay unset";
    // An enemy's critical is not the player's battle log.
    d.getCriticalRand(&d, &a, true);
    EXPECT_EQ(BattleLog::shared()->getCriticalCnt(), 1);
}

TEST_F(BattleUnitFormula, OneCriticalOfAnAttackCountsOnce) {
    // Attack 1000 on defence 500: 1700..2000 without a critical, at least
    // 1.5 times that with one. The reserve pass draws no critical; the real
    // pass draws it once and its hit lands through the pending hits.
    int criticals = 0;
    // A critical is rare, so many seeds are run and the count at the end must be above zero;
    // otherwise the critical branch could pass without being tried.
    for (long seed = 1; seed <= 300; ++seed) {
        NumbersUnit a(BattleUnit::TYPE_PLAYER, 1000, 10);
        NumbersUnit d(BattleUnit::TYPE_ENEMY, 10, 500);
        // With a million hit points the defender outlives any hit here, so the difference in hit
        // points is the full damage landed.
        d.setBaseHp(1000000);
        d.setHpRaw(1000000);
        BattleLog::shared()->clear();
        GameUtils::initBattleRandom(seed);
        BattleUnit::procAttack(&a, &d, true);
        const int reserved = d.getReserveDamage();
        EXPECT_EQ(BattleLog::shared()->getCriticalCnt(), 0) << "the reserve pass counts nothing";
        EXPECT_GE(reserved, 1700) << seed;
        EXPECT_LE(reserved, 2000) << seed;
        // The same seed as in the reserve pass makes the real pass draw the same base damage,
        // which is what allows the two numbers to be compared.
        GameUtils::initBattleRandom(seed);
        BattleUnit::procAttack(&a, &d, false);
        // The attack queues its hit in the shared list, and it lands during update. The loop
        // empties the list before the next seed, with a bound in case it does not run dry.
        for (int frame = 0; frame < 400 && DamageList::shared()->getCount() > 0; ++frame) DamageList::shared()->update();
        const int landed = 1000000 - d.getHp();
        // A critical multiplies by at least 1.5 and nothing else differs between the passes, so
        // any difference means a critical.
        const bool critical = landed != reserved;
        EXPECT_EQ(BattleLog::shared()->getCriticalCnt(), critical ? 1 : 0) << seed;
        if (critical) {
            // Multiplied before dividing, so an odd value loses only its half: 1701 gives 2551,
            // the same as truncating 2551.5.
            EXPECT_GE(landed, reserved * 3 / 2) << "the real pass replays the reserve pass's base damage";
        }
        // The landed damage is taken off in full, so the rest is 0 without a critical and negative
        // with one: 1700 reserved and 2550 landed leave -850.
        EXPECT_EQ(d.getReserveDamage(), reserved - landed) << "the hit leaves the reserved damage";
        criticals += critical ? 1 : 0;
    }
    EXPECT_GT(criticals, 0);
}

TEST_F(BattleUnitFormula, HugeDamageSaturatesInsteadOfOverflowing) {
    // 2e9 squared is far past the 32-bit range: every truncation on the way
    // stops at the limit (a plain conversion would be undefined).
    NumbersUnit a(BattleUnit::TYPE_ENEMY, 2000000000, 10);
    NumbersUnit d(BattleUnit::TYPE_PLAYER, 10, 1);
    GameUtils::initBattleRandom(6);
    // INT_MAX has no exact float and rounds to 2147483648, so the expected value is converted in
    // the same way as the result.
    EXPECT_FLOAT_EQ(a.getBaseDamage(false, 0, 0, &a, &d, true, false), static_cast<float>(INT_MAX));
    GameUtils::initBattleRandom(6);
    const DamageParam* p = a.calcAttack(&a, &d, false);
    EXPECT_FLOAT_EQ(p->getPhysicalDamage(), 99999.0f) << "the share is capped by its rate of 99999";
    EXPECT_FLOAT_EQ(p->getMagicDamage(), 0.0f);
}

// Ignoring the defence makes it 0, and the division by it gives infinity. Truncation turns that
// into INT_MAX, and the share cap then brings the attack down to 99999.
TEST_F(BattleUnitFormula, IgnoredDefenceSaturatesAtTheLimit) {
    struct Case {
        bool noRandom;
    } cases[] = {{false}, {true}};
    for (const Case& c : cases) {
        NumbersUnit a(BattleUnit::TYPE_ENEMY, 1000, 10);
        NumbersUnit d(BattleUnit::TYPE_PLAYER, 10, 500);
        a.getPassive().setIgnoreDef(true);
        EXPECT_FLOAT_EQ(a.calcDef(&a, &d), 0.0f);
        EXPECT_TRUE(std::isinf(a.damageMethod1(&a, &d, true)));
        const int afterOneDraw = drawAfter(8, 1);
        GameUtils::initBattleRandom(8);
        EXPECT_FLOAT_EQ(a.getBaseDamage(false, 0, 0, &a, &d, true, c.noRandom), static_cast<float>(INT_MAX))
            << c.noRandom;
        // Even an infinite base damage uses up exactly one draw, in both modes.
        EXPECT_EQ(GameUtils::getBattleRandom(0, 1000000), afterOneDraw);
        GameUtils::initBattleRandom(8);
        EXPECT_FLOAT_EQ(a.calcAttack(&a, &d, false)->getPhysicalDamage(), 99999.0f);
    }
}

TEST_F(BattleUnitFormula, SlipDamageCapsEachShare) {
    struct Case {
        float capPer;
        int expected;
    } cases[] = {{100, 99999 + 99999}, {50, 99999 + 99999}, {0, 99999 + 99999}};
    for (const Case& c : cases) {
        NumbersUnit a(BattleUnit::TYPE_PLAYER, 99999, 10);
        NumbersUnit d(BattleUnit::TYPE_ENEMY, 10, 1);
        a.setRates(100, 100);
        GameUtils::initBattleRandom(3);
        // Each share is capped on its own before they are added, so the total may reach 199998,
        // above the limit of a single share. The raw shares are near ten thousand million, past
        // the threshold in all three cases.
        EXPECT_EQ(a.calcSlipDamage(&a, &d, false, 0, 0, 0, c.capPer, c.capPer), c.expected) << c.capPer;
    }
    // Below the threshold a share is kept; above it, it becomes 99999.
    NumbersUnit a(BattleUnit::TYPE_PLAYER, 300, 10);
    NumbersUnit d(BattleUnit::TYPE_ENEMY, 10, 1);
    GameUtils::initBattleRandom(3);
    // With a threshold of 100 even the largest result, 300 * 300 / 1 = 90000, stays below 99999
    // and is kept.
    const int kept = a.calcSlipDamage(&a, &d, false, 0, 0, 0, 100, 100);
    EXPECT_GE(kept, 76500);  // 300 * 300 less up to 15 %, physical only
    EXPECT_LE(kept, 90000);
    GameUtils::initBattleRandom(3);
    // With a threshold of 50 even the lowest result, 76500, lies above it and is raised to the
    // full 99999. The default rates leave the magic share at 0, so the sum holds one capped share.
    EXPECT_EQ(a.calcSlipDamage(&a, &d, false, 0, 0, 0, 50, 50), 99999);
}

TEST_F(BattleUnitFormula, RecoveryFormulas) {
    // The last argument is added as it stands at the end: 3 here, 0, 5 and 2 in the calls below.
    // Raising the third argument from 50 to 100 lifts the middle part from 15 to 20 and leaves the
    // first at 50.
    EXPECT_EQ(BattleUnit::calcRecover(100, 50, 100, 3), 50 + 20 + 3);
    EXPECT_EQ(BattleUnit::calcRecover(100, 50, 50, 0), 50 + 15);
    NumbersUnit healer(BattleUnit::TYPE_PLAYER, 10, 200);
    NumbersUnit target(BattleUnit::TYPE_PLAYER, 10, 40);
    EXPECT_EQ(healer.calcRecover(&target, 100, 5), 40 + 40 + 5);
    EXPECT_EQ(healer.calcBuffRecover(&target, 50, 2), 2 + 6);
    // A healer without corrections gets the amount back unchanged, zero included.
    EXPECT_EQ(healer.calcRecoverCorrection(0), 0);
    EXPECT_EQ(healer.calcRecoverCorrection(7), 7);
}

TEST_F(BattleUnitFormula, HitParryAvoidanceAndBackAttack) {
    NumbersUnit a(BattleUnit::TYPE_PLAYER, 10, 10);
    NumbersUnit d(BattleUnit::TYPE_ENEMY, 10, 10);
    EXPECT_EQ(a.getHitAccuracy(), 100);
    EXPECT_TRUE(d.isHit(&a));
    // Without an attacker there is no accuracy to test, and the hit counts as landed.
    EXPECT_TRUE(d.isHit(nullptr));
    a.setEventAtkMiss(true);
    EXPECT_EQ(a.getHitAccuracy(), 0);
    // The scripted miss is still on and the accuracy still 0, so the forced hit is what decides
    // here.
    a.getActionStatus()->setReviseHit(true);
    EXPECT_TRUE(d.isHit(&a)) << "a forced hit ignores the accuracy";
    EXPECT_EQ(d.getParry(), 0);
    EXPECT_EQ(d.getAvoidance(), 0);
    // Zero skipped draws give the first value of the seed, which must still be next in the stream
    // after both checks.
    const int afterNoDraw = drawAfter(2, 0);
    GameUtils::initBattleRandom(2);
    EXPECT_FALSE(d.isParry(&a, &d));
    EXPECT_FALSE(d.isAvoidance(&a, &d));
    EXPECT_EQ(GameUtils::getBattleRandom(0, 1000000), afterNoDraw) << "a chance of 0 draws nothing";
    d.setEventDefParry(true);
    EXPECT_EQ(d.getParry(), 100);
    EXPECT_TRUE(d.isParry(&a, &d));
    a.getActionStatus()->setReviseParry(true);
    // The attacker's revision beats even a scripted parry of 100 %.
    EXPECT_FALSE(d.isParry(&a, &d));
    // The parry chance is still 100, so the false comes from the missing attacker.
    EXPECT_FALSE(d.isParry(nullptr, &d));
}
