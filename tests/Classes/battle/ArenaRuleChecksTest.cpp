// The arena's extra rule as the battle units ask it: in force only while an
// arena battle is played, by the unit's element for kind 5 and its sex for
// kind 6, and added to the unit's totals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleHarness.h"
#include "ArenaRuleFixture.h"
#include "BattleNumbersUnit.h"
#include "GameWorld.h"
#include "battle/BattleState.h"
#include "master/ArenaMst.h"
#include "player/UserArenaRuleInfo.h"

namespace {

// Adds a settable sex to NumbersUnit, because a kind 6 rule matches on getSex(). With both numbers
// at 1000, a corrected total reads off as a percentage: 1500 is plus 50%.
class SexedUnit : public NumbersUnit {
public:
    SexedUnit(int element, int sex) : NumbersUnit(BattleUnit::TYPE_PLAYER, 1000, 1000, element), _sex(sex) {}
    int getSex() const override { return _sex; }

private:
    int _sex;
};

class ArenaRuleChecksTest : public tv2test::ArenaRuleFixture {};

TEST_F(ArenaRuleChecksTest, TheRuleHoldsOnlyWhileAnArenaBattleIsPlayed) {
    // The list names elements 1 to 6, so the unit's element 3 matches in all three cases and the
    // battle alone decides the result.
    ruleInForce(5, "1,2,3,4,5,6");
    SexedUnit unit(3, 1);
    struct Case {
        const char* battle;
        int state;  // 0 none, 1 mission, 2 arena
        bool holds;
    } cases[] = {{"no battle", 0, false}, {"a mission battle", 1, false}, {"an arena battle", 2, true}};
    for (const Case& c : cases) {
        if (c.state == 0) BattleState::shared()->setBattleManager(nullptr);
        else playArena(c.state == 2);
        EXPECT_EQ(BattleState::shared()->isPlayAreana(), c.state == 2) << c.battle;
        EXPECT_EQ(UserArenaRuleInfo::shared()->checkEnable(5), c.holds) << c.battle;
        EXPECT_EQ(UserArenaRuleInfo::shared()->checkEnable(&unit, 5), c.holds)
            << c.battle << ": the unit's element is listed";
        // The rule in force is of kind 5, so asking for kind 6 fails even in the arena case.
        EXPECT_FALSE(UserArenaRuleInfo::shared()->checkEnable(6)) << c.battle;
    }
}

TEST_F(ArenaRuleChecksTest, InAnArenaBattleTheUnitMustBeNamed) {
    playArena(true);
    struct Case {
        int kind;
        const char* params;
        int element;
        int sex;
        bool holds;
    } cases[] = {
        {5, "2,4", 4, 0, true},   {5, "2,4", 3, 0, false}, {6, "1", 5, 1, true},
        {6, "1", 5, 2, false},    {3, "1", 1, 1, false},    // kind 3 names no units
    };
    for (const Case& c : cases) {
        // Replaces the previous case's rule: the fixture empties the rule table, adds a new rule 1
        // and sets it. With "2,4", element 4 is named and element 3 is not.
        ruleInForce(c.kind, c.params);
        SexedUnit unit(c.element, c.sex);
        EXPECT_EQ(UserArenaRuleInfo::shared()->checkEnable(&unit, c.kind), c.holds)
            << c.kind << " " << c.params << " element " << c.element << " sex " << c.sex;
    }
    // The loop ends on a kind 3 rule. Kind 5 must be back in force here, or the null unit would be
    // refused for the wrong kind and not for being null.
    ruleInForce(5, "2,4");
    EXPECT_FALSE(UserArenaRuleInfo::shared()->checkEnable(nullptr, 5));
    EXPECT_FALSE(UserArenaRuleInfo::shared()->checkEnable(3)) << "another kind";
    UserArenaRuleInfo::shared()->clear();
    EXPECT_FALSE(UserArenaRuleInfo::shared()->checkEnable(5)) << "no rule in force";
}

TEST_F(ArenaRuleChecksTest, ANamedUnitGetsTheRulesCorrectionInItsTotals) {
    // Kind 5: parameters 0 to 5 the elements, 6 to 9 the attack, defence,
    // magic defence and HP percentages.
    ruleInForce(5, "4,0,0,0,0,0,50,20,10,100");
    SexedUnit named(4, 0);
    SexedUnit other(2, 0);
    EXPECT_EQ(named.getTotalAtk(), 1000) << "outside an arena battle";
    playArena(true);
    EXPECT_EQ(named.getTotalAtk(), 1500);
    EXPECT_EQ(named.getTotalDef(), 1200);
    EXPECT_EQ(named.getTotalMDef(), 1100);
    EXPECT_EQ(named.getTotalMaxHp(), 2000);
    EXPECT_EQ(other.getTotalAtk(), 1000);
}

TEST_F(ArenaRuleChecksTest, AKeptMaximumHpTakesTheRuleWhenItComesAndGoes) {
    SexedUnit named(4, 0);
    playArena(true);
    // Reading the maximum before the rule arrives gives the unit a value it could keep. The next
    // reads must then move from 1000 to 2000, and back to 1000 after clear().
    EXPECT_EQ(named.getTotalMaxHp(), 1000) << "no rule in force";
    ruleInForce(5, "4,0,0,0,0,0,50,20,10,100");
    EXPECT_EQ(named.getTotalMaxHp(), 2000);
    EXPECT_EQ(named.getTotalMaxHp(true, true), 2000);
    UserArenaRuleInfo::shared()->clear();
    EXPECT_EQ(named.getTotalMaxHp(), 1000) << "rule cleared";
}

}  // namespace
