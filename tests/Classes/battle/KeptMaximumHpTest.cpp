// The maximum HP is kept between readings: each input it is made from, when
// changed after a reading, shows in the very next one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BattleHarness.h"
#include "ArenaRuleFixture.h"
#include "BattleNumbersUnit.h"
#include "GameWorld.h"
#include "battle/BattleState.h"
#include "battle/BattleUnitBadStateList.h"
#include "master/ArenaMst.h"
#include "player/UserArenaRuleInfo.h"

namespace {

// A unit whose kind and sex can be changed under it.
class ShiftingUnit : public NumbersUnit {
public:
    ShiftingUnit() : NumbersUnit(BattleUnit::TYPE_ENEMY, 10, 10, 4) {}
    // The type and sex are read from this class's own fields, so a step can change either one
    // between two readings without building a new unit.
    int getType() const override { return _kind; }
    int getSex() const override { return _sex; }
    void setKind(int kind) { _kind = kind; }
    void setSex(int sex) { _sex = sex; }

private:
    int _kind = BattleUnit::TYPE_ENEMY;
    // Sex 1 is the one the "rule by sex" step raises: the total goes from 1000 to 2000 under that
    // rule and falls back once setSex(2) is called.
    int _sex = 1;
};

class KeptMaximumHpTest : public tv2test::ArenaRuleFixture {};

// Takes entry 0 of the list of buffs in effect, so a step may call it just while a buff set by an
// earlier step still stands.
BattleUnitBuff* firstInEffect(BattleUnit& u) { return u.getBuffList().getEvaluationRefList().at(0); }

}  // namespace

TEST_F(KeptMaximumHpTest, EachInputShowsInTheNextReading) {
    ShiftingUnit u;
    u.setHp(1);
    // Declared outside the steps because several of them change the same object: one creates it
    // and adds it to the unit, later ones rewrite its parameters and type behind the unit's back.
    engine::RefPtr<BattlePassiveParam> passive;
    struct Step {
        const char* change;
        std::function<void()> apply;
        int total;
    };
    // The steps build on each other and can't be reordered: each total counts what earlier steps
    // left in place. With a base of 1000, "0,100" gives 1000 x 2 = 2000, "0,200" gives 3000 and
    // "100,0" gives 1000 + 100 = 1100. The passive rewritten to 80 gives 1800, which is why the
    // total returns there whenever oblivion or the seal goes.
    const std::vector<Step> steps = {
        {"base HP", [&] { u.setBaseHp(150000); }, 150000},
        {"unit type: a player's total stops at 99999", [&] { u.setKind(BattleUnit::TYPE_PLAYER); }, 99999},
        {"unit type back", [&] { u.setKind(BattleUnit::TYPE_ENEMY); }, 150000},
        {"base HP back", [&] { u.setBaseHp(1000); }, 1000},
        {"maximum HP up buff", [&] { u.getBuffList().set(137, nullptr, 1, -1, std::string("0,100"), -1.0f, 0); }, 2000},
        {"a stronger one of the same kind", [&] { u.getBuffList().set(137, nullptr, 1, -1, std::string("0,200"), -1.0f, 0); },
         3000},
        {"the merged parameters rewritten", [&] { firstInEffect(u)->setBastParams({0.0f, 50.0f}); }, 1500},
        {"the merged parameters emptied", [&] { firstInEffect(u)->buffParamsClean(); }, 1000},
        {"buffs gone", [&] { u.getBuffList().clear(); }, 1000},
        {"buff again", [&] { u.getBuffList().set(137, nullptr, 1, -1, std::string("100,0"), -1.0f, 0); }, 1100},
        {"buff removed", [&] { u.getBuffList().removeObject(firstInEffect(u)); }, 1000},
        {"HP passive",
         [&] {
             // The passive's fourth parameter is the HP rate: 1000 x 1.5 = 1500. Later steps reach
             // this object through the captured pointer.
             passive = numbersunit::makeSet(1, "0,0,0,50");
             u.getPassive().add(passive.get());
         },
         1500},
        {"the passive's parameters", [&] { passive->create(1, "0,0,0,80"); }, 1800},
        {"the passive becomes a leader's", [&] { passive->setPassiveType(1); }, 1800},
        {"oblivion silences leader passives",
         [&] { u.getBadStateList().set(BattleUnitBadStateList::OBLIVION, 0, 3, "0,0,0,0,1"); }, 1000},
        {"oblivion gone", [&] { u.getBadStateList().clear(); }, 1800},
        {"oblivion again", [&] { u.getBadStateList().set(BattleUnitBadStateList::OBLIVION, 0, 3, "0,0,0,0,1"); },
         1000},
        {"oblivion of its kind gone", [&] { u.getBadStateList().clear(BattleUnitBadStateList::OBLIVION); }, 1800},
        {"a leader seal", [&] { u.getBuffList().set(72, nullptr, 1, -1, std::string("1"), -1.0f, 0); }, 1000},
        {"the seal gone", [&] { u.getBuffList().clear(); }, 1800},
        {"the passive a sphere's again", [&] { passive->setPassiveType(2); }, 1800},
        {"passives gone", [&] { u.getPassive().clear(); }, 1000},
        {"an arena rule outside the arena", [&] { ruleInForce(5, "4,0,0,0,0,0,0,0,0,100"); }, 1000},
        {"an arena fight starts", [&] { playArena(true); }, 2000},
        {"another fight", [&] { playArena(false); }, 1000},
        {"the arena again", [&] { playArena(true); }, 2000},
        {"the rule cleared", [&] { UserArenaRuleInfo::shared()->clear(); }, 1000},
        {"the rule set again", [&] { UserArenaRuleInfo::shared()->setRule(1); }, 2000},
        {"the unit's element not named", [&] { u.setElement(2); }, 1000},
        {"a rule by sex", [&] { ruleInForce(6, "1,0,0,0,0,0,100"); }, 2000},
        {"the unit's sex not named", [&] { u.setSex(2); }, 1000},
    };
    int before = u.getTotalMaxHp();
    for (const Step& s : steps) {
        // This reading comes before the change on purpose: it makes the unit hold a kept total, so
        // the reading after apply() shows whether the change was noticed.
        ASSERT_EQ(u.getTotalMaxHp(), before) << "kept before: " << s.change;
        s.apply();
        EXPECT_EQ(u.getTotalMaxHp(), s.total) << s.change;
        // Checks the kept total against a full calculation, so a wrong expectation can be told
        // apart from a stale value.
        EXPECT_EQ(u.getTotalMaxHp(true, true), s.total) << "worked out again: " << s.change;
        // Takes the expected total, not the one read, so a total that is still wrong stops the
        // test at the next step's ASSERT.
        before = s.total;
    }
}

TEST_F(KeptMaximumHpTest, OneUnitsChangeLeavesAnothersTotalRight) {
    NumbersUnit a(BattleUnit::TYPE_ENEMY, 10, 10);
    NumbersUnit b(BattleUnit::TYPE_PLAYER, 10, 10);
    b.getPassive().add(numbersunit::makeSet(1, "0,0,0,30").get());
    EXPECT_EQ(a.getTotalMaxHp(), 1000);
    EXPECT_EQ(b.getTotalMaxHp(), 1300);
    // Both units have been read by now, so both hold a kept total. Raising a to 1000 x 2 = 2000
    // must leave b at 1000 x 1.3 = 1300.
    a.getBuffList().set(137, nullptr, 1, -1, std::string("0,100"), -1.0f, 0);
    EXPECT_EQ(a.getTotalMaxHp(), 2000);
    EXPECT_EQ(b.getTotalMaxHp(), 1300);
    // The same check the other way round: b becomes 2000 x 1.3 = 2600 while a stays at 2000.
    b.setBaseHp(2000);
    EXPECT_EQ(b.getTotalMaxHp(), 2600);
    EXPECT_EQ(a.getTotalMaxHp(), 2000);
}
