// The overlays the frame road asks for: the party-combo mini-game before its
// cut-in, the skill cut-in list by the player's option, and the enemies'
// break and defence reservations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleHarness.h"
#include "GameWorld.h"
#include "battle/EnemyPartyList.h"
#include "player/UserConfigInfo.h"

using namespace battleharness;

namespace {

// A fixture unit whose skills play a cut-in, as a player unit's do.
class CutinUnit : public FixtureUnit {
public:
    using FixtureUnit::FixtureUnit;
    // requestSkillCutin lists a unit only if this is true. The plain fixture units of the other
    // fights are refused, as AUnitWithoutCutinIsNeverListed shows.
    bool isSkillCutin() const override { return true; }
};

FightScript cutinFight() {
    FightScript script = sixOnSix(2);
    // The script builds its units through this hook, so replacing it is enough to give the fight
    // units with a cut-in.
    script.makeUnit = [](int side, const UnitSetup& setup) -> FixtureUnit* { return new CutinUnit(side, setup); };
    return script;
}

class BattleRequestsTest : public tv2test::GameTestFixture {
protected:
    // The cut-in option lives in a shared object and would carry over into the next test, so it
    // goes back to 0 before the base fixture is torn down.
    void TearDown() override {
        UserConfigInfo::shared()->setQBCutIn(0);
        tv2test::GameTestFixture::TearDown();
    }
    // The first frame writes the wave's suspend record: past it, the frame
    // road reaches the requests.
    static void settle(HarnessWorld& world) {
        world.step();
        // Overlays from the first frame are thrown away, so the tests see just those of their own
        // requests.
        world.takeOverlays();
    }
};

}  // namespace

TEST_F(BattleRequestsTest, AMiniGameComesFirstAndTheComboCutinOnALaterFrame) {
    struct Case {
        int minigame;
        const char* scene;  // null: no game of that number
    } const cases[] = {{1, "XQBActionSwordScene"}, {2, "XQBActionRushScene"}, {3, "XQBActionRhythmScene"},
                       {9, nullptr}};
    for (const Case& c : cases) {
        // A new world for each case, so a request left by one mini-game number cannot show up
        // under the next.
        HarnessWorld world(sixOnSix(1));
        HarnessManager* manager = world.manager();
        settle(world);
        // One call asks for both the mini-game and the cut-in. The frames then serve them apart:
        // the game on the first, the cut-in on the second.
        manager->requestXQBCutin(0, 7, c.minigame);
        world.step();
        const std::vector<std::string> first = world.takeOverlays();
        EXPECT_EQ(manager->getXqbMinigameRequestNum(), 0) << c.minigame << ": the request never stays";
        if (c.scene) {
            ASSERT_EQ(first.size(), 1u) << c.minigame;
            EXPECT_EQ(first[0], std::string("overlay ") + c.scene + " - 41 0 7");
        } else {
            // The unknown number 9 shows nothing but still uses up its frame; the cut-in does not
            // move forward to fill it.
            EXPECT_TRUE(first.empty()) << c.minigame;
        }
        EXPECT_TRUE(manager->getXQBCutinRequestFlg()) << "the cut-in waits for a later frame";
        world.step();
        const std::vector<std::string> second = world.takeOverlays();
        ASSERT_EQ(second.size(), 1u) << c.minigame;
        EXPECT_EQ(second[0], "overlay BattleXQBCutinScene - 7") << c.minigame;
        EXPECT_FALSE(manager->getXQBCutinRequestFlg());
    }
}

TEST_F(BattleRequestsTest, TheCutinOptionDecidesBetweenTheListAndTheNamePlate) {
    struct Case {
        int option;
        bool listed;
        bool plate;
    } const cases[] = {{0, true, false}, {1, false, true}, {2, false, false}};
    for (const Case& c : cases) {
        HarnessWorld world(cutinFight());
        HarnessManager* manager = world.manager();
        settle(world);
        // The option is set after the first frame and before the request, because the request
        // itself chooses between the list and the name plate.
        UserConfigInfo::shared()->setQBCutIn(c.option);
        // Host requests made while the fight was starting are dropped, so a plate found below
        // comes from this unit.
        manager->clearHostRequests();
        BattleUnit* unit = world.player(0);
        manager->requestSkillCutin(unit);
        // The second request for the same unit must not add it again: with option 0 the count
        // stays 1 and one overlay is shown.
        manager->requestSkillCutin(unit);
        EXPECT_EQ(manager->skillCutinUnitCount(), c.listed ? 1 : 0) << c.option << ": a unit is listed once";
        bool plate = false;
        // rfind from position 0 compares only the beginning of the text, so a plate is recognised
        // whatever follows its name.
        for (const std::string& r : manager->getHostRequests()) plate = plate || r.rfind("skill_name_plate", 0) == 0;
        EXPECT_EQ(plate, c.plate) << c.option;
        world.step();
        const std::vector<std::string> shown = world.takeOverlays();
        EXPECT_EQ(shown.size(), c.listed ? 1u : 0u) << c.option;
        if (c.listed) {
            EXPECT_EQ(shown[0], "overlay BattleSkillCutinScene P0");
        }
        EXPECT_EQ(manager->skillCutinUnitCount(), 0) << "the stand-in takes every waiting unit";
    }
}

TEST_F(BattleRequestsTest, AUnitWithoutCutinIsNeverListed) {
    HarnessWorld world(sixOnSix(1));
    HarnessManager* manager = world.manager();
    // No frame has to run first: the unit is refused at the request, not when the list is shown.
    manager->requestSkillCutin(world.player(0));
    EXPECT_EQ(manager->skillCutinUnitCount(), 0);
    EXPECT_EQ(manager->getTopSkillCutinUnit(), nullptr);
}

TEST_F(BattleRequestsTest, BreakAndDefenceReservationsAreServedOneAFrame) {
    HarnessWorld world(sixOnSix(1));
    HarnessManager* manager = world.manager();
    settle(world);
    BattleUnit* first = world.enemy(0);
    BattleUnit* second = world.enemy(1);
    // Enemy 1 reserves before enemy 0 on purpose, to show that the order of the calls does not
    // decide who is served first.
    second->setReserveBreak(3);
    first->setReserveClearBreak(2);
    second->setReserveDefAction(2);
    second->setDefActionParams("a$b");
    first->setReserveDefAction(9);  // no game of that kind
    // The four frames in order: enemy 0's clear with its 2, enemy 1's break with its 3, enemy 0's
    // unknown defence kind 9, then enemy 1's defence kind 2 with its parameters. Breaks come
    // before defence actions, and enemy 0 before enemy 1 within both.
    const char* expected[] = {"overlay BattleBreakCutinScene E0 2 off", "overlay BattleBreakCutinScene E1 3 on",
                              nullptr, "overlay BattledefActionSnakeScene E1 a$b"};
    for (const char* line : expected) {
        world.step();
        const std::vector<std::string> shown = world.takeOverlays();
        if (!line) {
            // An unknown kind costs a whole frame, so enemy 1's defence scene comes on the fourth
            // frame and not the third.
            EXPECT_TRUE(shown.empty()) << "the unknown kind is taken, nothing shown";
            continue;
        }
        ASSERT_EQ(shown.size(), 1u) << line;
        EXPECT_EQ(shown[0], line);
    }
    // Serving a reservation sets it back to 0, for the unknown kind as well; otherwise it would be
    // taken again on every later frame.
    EXPECT_EQ(first->getReserveDefAction(), 0);
    EXPECT_EQ(second->getReserveDefAction(), 0);
    EXPECT_EQ(second->getDefActionParams(), "");
    EXPECT_FALSE(manager->breakRequestPlay());
    EXPECT_FALSE(manager->defActionRequestPlay());
}
