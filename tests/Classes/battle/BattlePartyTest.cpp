// The party's and the list's target searches: rows by line, crystal
// targets, total positions over parties in line order, the turn count.
#include <gtest/gtest.h>

#include <vector>

#include "GameWorld.h"
#include "BattleHarness.h"
#include "battle/BattleState.h"

using namespace battleharness;

namespace {

// A party of units on the given lines (positions in order), owned by the test.
HarnessParty* partyOnLines(const std::vector<int>& lines) {
    // The party starts with the creation reference, which passes to the caller: a test that keeps
    // the party to itself has to release it at the end.
    auto* party = new HarnessParty(2);
    int position = 0;
    for (int line : lines) {
        auto* unit = new FixtureUnit(2, UnitSetup{});
        unit->setLineNum(line);
        unit->setPartyPosition(position);
        // The increment stands in the second call, so the current and the base position of one
        // unit get the same number, starting at 0.
        unit->setBasePartyPosition(position++);
        unit->setHp(50);
        party->addBattleUnit(unit);
        // Drops the creation reference; the party's own hold keeps the unit alive from here on.
        unit->release();
    }
    return party;
}

std::vector<int> linesOf(const std::vector<BattleUnit*>& units) {
    std::vector<int> out;
    for (BattleUnit* u : units) out.push_back(u->getLineNum());
    return out;
}

class BattlePartyRows : public tv2test::GameTestFixture {};
class BattlePartyTargets : public tv2test::GameTestFixture {};
class BattlePartyListTest : public tv2test::GameTestFixture {};

TEST_F(BattlePartyRows, NearerAndFartherRowAsSeenFromTheActor) {
    HarnessParty* party = partyOnLines({2, 4, 2});
    FixtureUnit actor(1, UnitSetup{});
    struct Case {
        int actorLine;
        int mode;
        std::vector<int> rows;
    } cases[] = {{3, 1, {2, 2}}, {3, 0, {4}}, {5, 1, {4}}, {5, 2, {2, 2}}, {1, 1, {2, 2}}};
    for (const Case& c : cases) {
        actor.setLineNum(c.actorLine);
        EXPECT_EQ(linesOf(party->getBattleUnitAppointRow(&actor, c.mode)), c.rows) << c.actorLine << " " << c.mode;
    }
    party->release();
}

// With a single line the row search returns both units although one is dead, while
// getTargetUnitList leaves the dead one out. Code that takes a row must therefore not assume that
// its units still stand.
TEST_F(BattlePartyRows, OneLineAnswersEveryUnitDeadOnesToo) {
    HarnessParty* party = partyOnLines({3, 3});
    party->getBattleUnit(1)->setUnitState(BattleUnit::STATE_DEAD);
    FixtureUnit actor(1, UnitSetup{});
    actor.setLineNum(1);
    EXPECT_EQ(party->getBattleUnitAppointRow(&actor, 1).size(), 2u);
    EXPECT_EQ(party->getTargetUnitList().size(), 1u);
    party->release();
}

TEST_F(BattlePartyTargets, HeartCrystalFallsBackWhenNobodyIsHurt) {
    HarnessParty* party = partyOnLines({1, 2});
    for (BattleUnit* u : party->getBattleUnitList()) u->setBaseHp(50);  // full HP
    // Fixes the sequence of the drand48 family, so a draw from it repeats between runs.
    srand48(1);
    EXPECT_NE(party->getHeartCrystalTarget(), nullptr);
    party->getBattleUnit(1)->setHp(10);
    // Ten calls, because an even pick between the two units would hit unit 1 each time in only 1
    // of 1024 runs.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(party->getHeartCrystalTarget(), party->getBattleUnit(1));
    party->release();
}

// From position 2 the search wraps to 0, finds that unit dead and goes on to 1.
TEST_F(BattlePartyTargets, NextPositionWrapsAndSkipsTheFallen) {
    HarnessParty* party = partyOnLines({1, 1, 1});
    party->getBattleUnit(0)->setUnitState(BattleUnit::STATE_DEAD);
    EXPECT_EQ(party->getNextPositionUnit(1), party->getBattleUnit(2));
    EXPECT_EQ(party->getNextPositionUnit(2), party->getBattleUnit(1));
    party->release();
}

// Each party takes up six total positions however few units it has. The second party stands in
// front with two units at 0 and 1, yet the party behind it starts at 6, and 7 is empty because
// that party has one unit.
TEST_F(BattlePartyListTest, TotalPositionsFollowTheLineOrder) {
    FightScript script;
    script.players = {UnitSetup{}};
    script.enemies = {UnitSetup{}};
    HarnessWorld world(script);
    EnemyPartyList* list = world.manager()->getEnemyPartyList();
    list->getBattleParty(0)->getBattleUnit(0)->setLineNum(5);  // the first party stands behind
    HarnessParty* second = partyOnLines({1, 1});
    list->addBattleParty(second);
    EXPECT_EQ(list->getLineSortList().front(), second);
    EXPECT_EQ(list->getBattleUnitTotalPosition(1), second->getBattleUnit(1));
    EXPECT_EQ(list->getBattleUnitTotalPosition(6), list->getBattleParty(0)->getBattleUnit(0));
    EXPECT_EQ(list->getBattleUnitTotalPosition(7), nullptr);
    EXPECT_EQ(list->getBattleUnitTotalBasePosition(0), second->getBattleUnit(0));
}

TEST_F(BattlePartyListTest, AReplacedPartyIsLetGoAndItsSuccessorHeldOnce) {
    FightScript script;
    script.players = {UnitSetup{}};
    script.enemies = {UnitSetup{}};
    HarnessWorld world(script);
    EnemyPartyList* list = world.manager()->getEnemyPartyList();
    // An extra reference keeps the replaced party alive, so its count can still be read after the
    // list has let it go. The count is taken with this reference included, hence the expected drop
    // of exactly one.
    engine::RefPtr<BattleParty> first(list->getBattleParty(0));
    const unsigned held = first->getReferenceCount();
    HarnessParty* second = partyOnLines({1});
    list->replaceBattleParty(0, second);
    EXPECT_EQ(list->getBattleParty(0), second);
    EXPECT_EQ(second->getReferenceCount(), 1u) << "the creation reference became the list's";
    EXPECT_EQ(first->getReferenceCount(), held - 1) << "the list gave up the party it replaced";
}


TEST_F(BattlePartyListTest, TurnCountOfTheList) {
    FightScript script;
    script.players = {UnitSetup{}};
    script.enemies = {UnitSetup{}};
    HarnessWorld world(script);
    // Two battle turns make one turn of the list: t = 3 gives (3 + 1) / 2 = 2.
    const int expected[] = {1, 1, 2, 2};
    for (int t = 1; t <= 4; ++t) {
        world.manager()->setTurnCnt(t);
        EXPECT_EQ(world.manager()->getPlayerPartyList()->getTurnCount(), expected[t - 1]) << t;
    }
}

TEST_F(BattlePartyListTest, GameOverListsEndTheTurnAtOnce) {
    FightScript script;
    script.players = {UnitSetup{}};
    script.enemies = {UnitSetup{}, UnitSetup{}};
    HarnessWorld world(script);
    EnemyPartyList* list = world.manager()->getEnemyPartyList();
    // One moving unit is enough to hold the turn open.
    world.enemy(0)->setUnitState(BattleUnit::STATE_MOVE);
    EXPECT_FALSE(list->isEndTurn());
    for (int i = 0; i < 2; ++i) {
        world.enemy(i)->setHp(0);
        world.enemy(i)->setUnitState(BattleUnit::STATE_DEAD);
    }
    EXPECT_TRUE(list->isPartyGameOver());
    EXPECT_TRUE(list->isEndTurn());
    EXPECT_TRUE(list->isChangeTurn());
}

}  // namespace
