// Unique skills: the choice asked for while an opponent lives, the action
// each kind orders with its points spent, and the trance reservation the
// frame road serves with its cut-in before the unit finishes its action.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BattleHarness.h"
#include "GameWorld.h"
#include "battle/BattleLog.h"
#include "master/PassiveSkillMst.h"

using namespace battleharness;

namespace {

// Handed to a kind 1 skill as its parameter, and found again in the overlay line of the cut-in,
// which ties the scene shown to the skill chosen.
constexpr int kTranceTarget = 720;

// Callers pass the result on with get() and their reference ends with that statement, so the
// unit's skill list has to hold the skill from then on.
engine::RefPtr<AltSkillMst> uniqueSkill(int id, int kind, const std::string& param, int cost, bool repeat) {
    auto alt = engine::adoptRef(new AltSkillMst());
    alt->setAltSkillID(id);
    alt->setAltType(kind);
    alt->setAltParam(param);
    alt->setAltPoint(cost);
    alt->setRepeatFlag(repeat ? 1 : 0);
    return alt;
}

class BattleUniqueActionTest : public tv2test::GameTestFixture {
protected:
    // Past the first frame (the wave's suspend record), players waiting for
    // their orders.
    static void settle(HarnessWorld& world) {
        // Must be set before the step, or the players could act in that first frame instead of
        // waiting for orders.
        world.manager()->waitForTouch = true;
        world.step();
        // Taking the overlays also empties the record, so later comparisons see only what the test
        // itself brought up.
        world.takeOverlays();
    }
    // The maximum equals the points given, so a refill brings the unit back to exactly this
    // figure.
    static FixtureUnit* withPoints(HarnessWorld& world, int points) {
        FixtureUnit* unit = world.player(0);
        unit->setUserUnitID("u0");
        unit->setUniquePointMax(points);
        unit->setUniquePoint(points);
        return unit;
    }
};

}  // namespace

TEST_F(BattleUniqueActionTest, EachKindOrdersItsActionAndSpendsItsPoints) {
    // All three kinds cost 2 of the 6 points, leaving 4, and mark the turn as used, even kind 2
    // with its unknown combo, which gives the party no order.
    struct Case {
        int kind;
        int order;  // the order the party gets; -1 none
        bool cutin;
    } const cases[] = {{1, BattleUnit::ACTION_UNIQUE_TRANCE, true},
                       {3, BattleUnit::ACTION_UNIQUE_SKILL, true},
                       {2, -1, true}};  // no combo of that id: no combo started, so the cut-in is asked
    for (const Case& c : cases) {
        HarnessWorld world(plainFight(2, 2));
        settle(world);
        FixtureUnit* unit = withPoints(world, 6);
        unit->addUniqueSkillList(uniqueSkill(31, c.kind, "999", 2, false).get());
        HarnessManager* manager = world.manager();
        // Orders noted while settling would otherwise stand in front of the one compared below.
        manager->orders.clear();
        ASSERT_TRUE(manager->setUniqueAction(unit, 0)) << c.kind;
        ASSERT_NE(unit->getSelectAlt(), nullptr);
        EXPECT_EQ(unit->getSelectAlt()->getAltSkillID(), 31);
        EXPECT_EQ(unit->getUniquePoint(), 4) << c.kind;
        EXPECT_TRUE(unit->isUniqueUseTurn());
        EXPECT_EQ(unit->getBeforeTurnAltID(), 31);
        EXPECT_FALSE(manager->isReadySkillCutin());
        if (c.order < 0) {
            EXPECT_TRUE(manager->orders.empty()) << c.kind;
        } else {
            EXPECT_EQ(manager->orders, (std::vector<std::string>{"order P0 " + std::to_string(c.order)})) << c.kind;
        }
    }
}

TEST_F(BattleUniqueActionTest, AnIndexOutsideTheListPlaysNothing) {
    HarnessWorld world(plainFight(2, 2));
    settle(world);
    FixtureUnit* unit = withPoints(world, 6);
    unit->addUniqueSkillList(uniqueSkill(31, 1, "720", 2, false).get());
    HarnessManager* manager = world.manager();
    // With one skill in the list only index 0 is valid: -1 lies before it, 1 is the first past the
    // end and 7 is far outside. A refused choice must leave selection, points and turn flag as
    // they were.
    for (int index : {-1, 1, 7}) {
        EXPECT_FALSE(manager->setUniqueAction(unit, index)) << index;
        EXPECT_EQ(unit->getSelectAlt(), nullptr);
        EXPECT_EQ(unit->getUniquePoint(), 6);
        EXPECT_FALSE(unit->isUniqueUseTurn());
    }
    EXPECT_FALSE(manager->setUniqueAction(nullptr, 0));
}

TEST_F(BattleUniqueActionTest, ATranceWaitsForItsCutinThenEndsOrActsAgain) {
    // Both runs take the same road up to the cut-in; the repeat flag only decides the state the
    // unit is left in.
    for (bool repeat : {false, true}) {
        HarnessWorld world(plainFight(2, 2));
        settle(world);
        FixtureUnit* unit = withPoints(world, 6);
        unit->addUniqueSkillList(uniqueSkill(31, 1, std::to_string(kTranceTarget), 2, repeat).get());
        ASSERT_TRUE(world.manager()->setUniqueAction(unit, 0));
        std::vector<std::string> shown;
        int frames = 0;
        // The order takes a number of frames to reach its state; the limit of 200 turns a trance
        // that never comes into a failed check instead of an endless loop. Overlays are gathered
        // in each frame so an early cut-in is not missed.
        while (unit->getUnitState() != BattleUnit::STATE_UNIQUE_TRANS && frames < 200) {
            world.step();
            ++frames;
            for (const std::string& line : world.takeOverlays()) shown.push_back(line);
        }
        ASSERT_EQ(unit->getUnitState(), BattleUnit::STATE_UNIQUE_TRANS) << "the trance order reaches its state";
        EXPECT_TRUE(unit->isReserveTrans());
        // The reservation is still open when the state is reached; this one step serves it, and
        // the step after the cut-in finishes the action.
        world.step();
        for (const std::string& line : world.takeOverlays()) shown.push_back(line);
        EXPECT_FALSE(unit->isReserveTrans()) << "the frame road served it";
        const std::string cutin = "overlay BattleTransCutinScene P0 " + std::to_string(kTranceTarget) + " on";
        // Counted over all the frames gathered, so a cut-in shown twice fails as surely as one
        // never shown.
        EXPECT_EQ(std::count(shown.begin(), shown.end(), cutin), 1) << repeat;
        world.step();
        if (repeat) {
            EXPECT_EQ(unit->getUnitState(), BattleUnit::STATE_WAIT) << "the skill lets the unit act again";
        } else {
            EXPECT_EQ(unit->getUnitState(), BattleUnit::STATE_END_WAIT);
        }
    }
}

TEST_F(BattleUniqueActionTest, ATranceEndIsServedAndShownOnlyWhileInTrance) {
    struct Case {
        bool inTrance;
        bool shown;
    } const cases[] = {{true, true}, {false, false}};
    // The call returns true in both cases because a reservation was taken up, even when the unit
    // was not in trance and nothing is shown. The last call returns false, since serving it
    // cleared the reservation.
    for (const Case& c : cases) {
        HarnessWorld world(plainFight(2, 2));
        settle(world);
        HarnessManager* manager = world.manager();
        EXPECT_FALSE(manager->transRequestPlay()) << "nothing reserved";
        BattleUnit* unit = world.player(1);
        unit->setIsTrance(c.inTrance);
        unit->setReserveClearTrans(true);
        EXPECT_TRUE(manager->transRequestPlay());
        EXPECT_FALSE(unit->isReserveClearTrans());
        const std::vector<std::string> shown = world.takeOverlays();
        if (c.shown) {
            EXPECT_EQ(shown, (std::vector<std::string>{"overlay BattleTransCutinScene P1 off"}));
        } else {
            EXPECT_TRUE(shown.empty());
        }
        EXPECT_FALSE(manager->transRequestPlay());
    }
}

TEST_F(BattleUniqueActionTest, ATranceReservedWithoutAnAlternativeIsTakenSilently) {
    HarnessWorld world(plainFight(2, 2));
    settle(world);
    BattleUnit* unit = world.player(0);
    // Reserved by hand with no skill selected, so there is no trance target to show; the request
    // must still be cleared, or it would be served again at the next call.
    unit->setReserveTrans(true);
    EXPECT_TRUE(world.manager()->transRequestPlay());
    EXPECT_FALSE(unit->isReserveTrans());
    EXPECT_TRUE(world.takeOverlays().empty());
}

TEST_F(BattleUniqueActionTest, TheChoiceOpensOnlyWhileAnOpponentLives) {
    HarnessWorld world(plainFight(2, 2));
    settle(world);
    HarnessManager* manager = world.manager();
    manager->uniqueSelectRequest(world.player(0));
    EXPECT_EQ(world.takeOverlays(), (std::vector<std::string>{"overlay BattleUniqueSelectScene P0"}));
    // Both opponents have to fall: one left alive would still open the choice. The player is
    // unchanged, so the missing overlay comes from the enemies' state alone.
    for (int i = 0; i < 2; ++i) world.enemy(i)->setUnitState(BattleUnit::STATE_DEAD);
    manager->uniqueSelectRequest(world.player(0));
    EXPECT_TRUE(world.takeOverlays().empty());
}

TEST_F(BattleUniqueActionTest, AScriptedAlternativeIsPlayed) {
    HarnessWorld world(plainFight(2, 2));
    settle(world);
    FixtureUnit* unit = withPoints(world, 6);
    // This skill stands first in the list, so the script's "5" must be matched against skill IDs
    // and not taken as a position.
    unit->addUniqueSkillList(uniqueSkill(-71, 2, "0", 1, false).get());
    unit->addUniqueSkillList(uniqueSkill(5, 1, std::to_string(kTranceTarget), 3, false).get());
    // The turn's use and the points are set as already spent; a scripted action goes through all
    // the same. The points are refilled from 0 to 6, and the cost of 3 leaves 3.
    unit->setUniqueUseTurnFlg(true);
    unit->setUniquePoint(0);
    const std::vector<BattleUnit*> targets = {world.enemy(0), world.enemy(1)};
    unit->eventActionPlay("ALT", "5", 0, targets);
    ASSERT_NE(unit->getSelectAlt(), nullptr);
    EXPECT_EQ(unit->getSelectAlt()->getAltSkillID(), 5);
    EXPECT_EQ(unit->getUniquePoint(), 3) << "refilled, then the skill's cost spent";
    EXPECT_TRUE(unit->isUniqueUseTurn());
    // Skill 5 is of kind 1, so the party gets the trance order, and only once.
    EXPECT_EQ(world.manager()->orders, (std::vector<std::string>{"order P0 9"}));
}
