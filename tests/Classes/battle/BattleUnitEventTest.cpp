// What the battle script makes a unit do: its action words, scripted moves
// and event settings, and the combos it starts from a script or a unique
// skill, with the combo's move step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleHarness.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "battle/BattleState.h"
#include "battle/view/BattleXqbScriptEngineList.h"
#include "master/PassiveSkillMst.h"
#include "master/XQBMst.h"

using namespace battleharness;

namespace {

// The same number is registered as the combo's id and passed as text, in the script argument and
// in the unique skill's parameter, so both sides must agree for the combo to be found.
constexpr int kComboID = 41;

// The script engine list is shared by the whole process. It is emptied before and after each test,
// so a combo readied here lands in slot 0, the index the tests read.
class BattleUnitEvent : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        BattleXqbScriptEngineList::shared()->removeAllObjects();
    }
    void TearDown() override {
        BattleXqbScriptEngineList::shared()->removeAllObjects();
        // The autorelease pool is drained while the base fixture's world still stands, so objects
        // dropped here go before that world does.
        engine::AutoreleasePool::getInstance()->clear();
        tv2test::GameTestFixture::TearDown();
    }
    // Needs a world with at least two enemies, which plainFight(2, 2) gives.
    static std::vector<BattleUnit*> enemiesOf(HarnessWorld& world) { return {world.enemy(0), world.enemy(1)}; }
    // A combo of the player units with these unit ids.
    static void addCombo(const std::string& cond) {
        auto* combo = new XQBMst();
        combo->setXqbID(kComboID);
        // The condition lists its units separated by commas, with the unit id after the colon:
        // "10:501,10:502" needs units 501 and 502.
        combo->setActivateCond(cond);
        XQBMstList::shared()->addObject(combo);
    }
};

// JUMP is the unknown word and falls back to an attack. GUARD without targets shows that an empty
// target list cancels even a known word, leaving the unit in its waiting state.
TEST_F(BattleUnitEvent, ActionWordsChooseTheActionAndAnUnknownWordAttacks) {
    struct Case {
        const char* word;
        bool withTargets;
        int action;  // ACTION_NONE: the unit waits for its command
    } cases[] = {{"GUARD", true, BattleUnit::ACTION_GUARD},
                 {"JUMP", true, BattleUnit::ACTION_ATTACK},
                 {"SKILL", true, BattleUnit::ACTION_SKILL},
                 {"GUARD", false, BattleUnit::ACTION_NONE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.word) + (c.withTargets ? " with targets" : " without"));
        // A fresh world for each case, because an accepted action leaves the unit in
        // STATE_MOVE_WAIT and would colour the next case.
        HarnessWorld world(plainFight(2, 2));
        FixtureUnit* unit = world.player(0);
        // With the gauge emptied, the SKILL case shows that a scripted skill does not need a full
        // one.
        unit->clearSkillGage();
        // The 7 is the wait before the action and comes back from getActionBeforeWait below.
        unit->eventActionPlay(c.word, "QB", 7, c.withTargets ? enemiesOf(world) : std::vector<BattleUnit*>());
        if (c.action == BattleUnit::ACTION_NONE) {
            EXPECT_EQ(unit->getUnitState(), BattleUnit::STATE_WAIT);
            EXPECT_FALSE(unit->isEventPlay());
            continue;
        }
        EXPECT_EQ(unit->getActionType(), c.action);
        EXPECT_EQ(unit->getUnitState(), BattleUnit::STATE_MOVE_WAIT);
        EXPECT_EQ(unit->getActionBeforeWait(), 7);
        EXPECT_TRUE(unit->isEventPlay());
        EXPECT_EQ(unit->getTargetList().size(), 2u);
    }
}

TEST_F(BattleUnitEvent, EventSettingsSwitchTheMissAndParryFlags) {
    HarnessWorld world(plainFight(2, 2));
    FixtureUnit* unit = world.player(0);
    EXPECT_TRUE(unit->eventSettingPlay("ATKMISS", "ON"));
    EXPECT_TRUE(unit->eventSettingPlay("DEFPARRY", "ON"));
    EXPECT_TRUE(unit->isEventAtkMiss());
    EXPECT_TRUE(unit->isEventDefParry());
    EXPECT_TRUE(unit->eventSettingPlay("ATKMISS", "OFF"));
    EXPECT_FALSE(unit->isEventAtkMiss());
    // GUARD is an action word and not a setting, so it is refused with false.
    EXPECT_FALSE(unit->eventSettingPlay("GUARD", "ON"));
    // As a scripted action, a setting does not make the unit act.
    unit->eventActionPlay("DEFPARRY", "OFF", 0, enemiesOf(world));
    // The flag was still on from the DEFPARRY call above, so this shows that the scripted action
    // really applied the setting.
    EXPECT_FALSE(unit->isEventDefParry());
    EXPECT_EQ(unit->getUnitState(), BattleUnit::STATE_WAIT);
}

TEST_F(BattleUnitEvent, ScriptedMovesJumpOrArcAndShortTextsAreRefused) {
    HarnessWorld world(plainFight(2, 2));
    FixtureUnit* unit = world.player(0);
    const float x = unit->getX(), y = unit->getY();
    // Accepted moves have five fields split by "$": x, y, length in seconds, the animation during
    // the move and the one at its end.
    EXPECT_FALSE(unit->eventMovePlay("MOVEBY", "10$20$0$IDLE")) << "four fields";
    // This text has all five fields, so the refusal comes from the unknown word alone.
    EXPECT_FALSE(unit->eventMovePlay("MOVEUP", "10$20$0$IDLE$IDLE"));
    EXPECT_FALSE(unit->isEventMove());
    EXPECT_EQ(unit->getX(), x);

    // MOVEBY adds its offsets to the present place. A length of 0 puts the unit there at once, so
    // isEventMove is true while isMoveFlg stays false.
    ASSERT_TRUE(unit->eventMovePlay("MOVEBY", "10$-20$0$IDLE$IDLE"));
    EXPECT_EQ(unit->getX(), x + 10);
    EXPECT_EQ(unit->getY(), y - 20);
    EXPECT_TRUE(unit->isEventMove());
    EXPECT_FALSE(unit->isMoveFlg());

    // DEFAULT stands for the unit's own default coordinate on that axis. The length of 0.5 makes
    // this a move over time, so the move flag goes up and the place is reached later.
    ASSERT_TRUE(unit->eventMovePlay("MOVETO", "DEFAULT$DEFAULT$0.5$MOVE$IDLE"));
    EXPECT_TRUE(unit->isMoveFlg()) << "an arc back to the default place";
    EXPECT_FLOAT_EQ(unit->getMoveTime(), 0.5f);
    EXPECT_EQ(unit->getActiveAnimeID(), 1);
    // The back step runs the move alone, frame by frame.
    int frames = 0;
    while (!unit->loopXqbBack() && frames < 100) ++frames;
    // The call that finishes the move returns true and is not counted, so 29 counted calls plus
    // that one make 30 frames, half a second at 60 frames a second. The bound of 100 keeps a move
    // that does not end from hanging the test.
    EXPECT_EQ(frames, 29) << "half a second";
    EXPECT_EQ(unit->getX(), unit->getDefaultX());
    EXPECT_EQ(unit->getY(), unit->getDefaultY());
    EXPECT_EQ(unit->getActiveAnimeID(), 0) << "the end animation";
}

TEST_F(BattleUnitEvent, AScriptedMoveIsHeldToPlacesAndLengthsTheUnitCanCount) {
    HarnessWorld world(plainFight(2, 2));
    FixtureUnit* unit = world.player(0);
    // All three numbers are far out of range. The length is cut to 600 seconds, which leaves a
    // frame count the unit can hold.
    ASSERT_TRUE(unit->eventMovePlay("MOVETO", "1e30$-1e30$1e30$MOVE$IDLE"));
    EXPECT_FLOAT_EQ(unit->getMoveTime(), 600.0f);
    EXPECT_TRUE(unit->isMoveFlg());
    // The negative length makes the move a jump, so the limited x of 100000 can be read straight
    // away without running frames.
    ASSERT_TRUE(unit->eventMovePlay("MOVEBY", "1e30$0$-5$IDLE$IDLE"));
    EXPECT_FALSE(unit->isMoveFlg()) << "a negative length jumps";
    EXPECT_FLOAT_EQ(unit->getX(), 100000.0f);
}

// XQB starts the combo with a cut-in request and XQB_ANIM starts it without one. When a unit of
// the condition is missing, no combo is readied and the unit makes a plain attack on the given
// targets.
TEST_F(BattleUnitEvent, AScriptedComboStartsWhenItsUnitsStandAndElseTheUnitAttacks) {
    struct Case {
        const char* word;
        bool available;
        bool cutin;
    } cases[] = {{"XQB", true, true}, {"XQB_ANIM", true, false}, {"XQB", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.word) + (c.available ? "" : " without its units"));
        // The combo list is shared and each case registers the same id. Without this the last case
        // could still find the earlier combo, whose units are present.
        XQBMstList::shared()->removeAllObjects();
        BattleXqbScriptEngineList::shared()->removeAllObjects();
        HarnessWorld world(plainFight(2, 2));
        FixtureUnit* unit = world.player(0);
        world.player(0)->setUnitID(501);
        world.player(1)->setUnitID(502);
        // No player unit has id 999, so the second condition cannot be met.
        addCombo(c.available ? "10:501,10:502" : "10:501,10:999");
        unit->eventActionPlay(c.word, std::to_string(kComboID), 3, enemiesOf(world));
        BattleXqbScriptEngineList* engines = BattleXqbScriptEngineList::shared();
        EXPECT_EQ(world.manager()->getXQBCutinRequestFlg(), c.cutin);
        if (c.cutin) EXPECT_EQ(world.manager()->getXqbCutinId(), kComboID);
        EXPECT_EQ(world.manager()->getXqbMinigameRequestNum(), 0);
        EXPECT_TRUE(unit->isEventPlay());
        if (!c.available) {
            EXPECT_EQ(unit->getActionType(), BattleUnit::ACTION_ATTACK);
            EXPECT_EQ(unit->getUnitState(), BattleUnit::STATE_MOVE_WAIT);
            // The fallback leaves slot 0 without a combo, so the attack is not mixed up with a
            // half-started one.
            EXPECT_EQ(engines->getProcXqbMst(0), nullptr);
            continue;
        }
        EXPECT_EQ(engines->getProcXqbIndex(), 0);
        ASSERT_NE(engines->getProcXqbMst(0), nullptr);
        EXPECT_EQ(engines->getProcXqbMst(0)->getXqbID(), kComboID);
        // The combo holds its units in the order of the condition, 501 before 502.
        EXPECT_EQ(engines->getXQBUnit(0), (std::vector<BattleUnit*>{world.player(0), world.player(1)}));
        EXPECT_TRUE(engines->isIndexXqb(0)) << "a party combo";
        EXPECT_EQ(world.manager()->getPlayerPartyList()->getBattleParty(0)->getXQBState(0), 2) << "readied";
        EXPECT_EQ(unit->getUnitState(), BattleUnit::STATE_WAIT) << "the combo moves the unit, not its action";
        EXPECT_EQ(engines->getVacantIndexUniqe(), 0) << "readied, not started: the harness party starts nothing";
    }
}

// The unit has skills -71 and 5 while the script asks for 9. Nothing is selected, yet the points
// go to their maximum of 6 and the used-this-turn flag is cleared.
TEST_F(BattleUnitEvent, AScriptedUniqueSkillTheUnitLacksOnlyRefillsThePoints) {
    HarnessWorld world(plainFight(2, 2));
    FixtureUnit* unit = world.player(0);
    for (int id : {-71, 5}) {
        auto alt = engine::adoptRef(new AltSkillMst());
        alt->setAltSkillID(id);
        unit->addUniqueSkillList(alt.get());
    }
    unit->setUniquePointMax(6);
    unit->setUniqueUseTurnFlg(true);
    unit->setUserUnitID("u0");
    unit->eventActionPlay("ALT", "9", 0, enemiesOf(world));
    EXPECT_EQ(unit->getSelectAlt(), nullptr);
    EXPECT_EQ(unit->getUniquePoint(), 6);
    EXPECT_FALSE(unit->isUniqueUseTurn());
}

// Both calls return false, but not with the same effect: without a selected skill the unit is
// reset, while with one the slot is already filled before the call gives up.
TEST_F(BattleUnitEvent, AUniqueSkillWithoutAComboResetsTheUnit) {
    HarnessWorld world(plainFight(2, 2));
    FixtureUnit* unit = world.player(0);
    unit->setUnitID(501);
    addCombo("10:501");
    EXPECT_FALSE(unit->startXqbFromUniqeSkill());
    EXPECT_EQ(unit->getUnitState(), BattleUnit::STATE_RESET) << "no unique skill selected";
    auto alt = engine::adoptRef(new AltSkillMst());
    alt->setAltParam(std::to_string(kComboID));
    unit->setSelectAlt(alt.get());
    // The first call left STATE_RESET behind, so the state is put back before the second try.
    unit->setUnitState(BattleUnit::STATE_WAIT);
    EXPECT_FALSE(unit->startXqbFromUniqeSkill()) << "no pet took part";
    // A false result does not mean nothing happened: slot 0 holds the unit and the engine's type
    // is already set.
    EXPECT_EQ(BattleXqbScriptEngineList::shared()->getXQBUnit(0), std::vector<BattleUnit*>{unit});
    EXPECT_EQ(BattleXqbScriptEngineList::shared()->getEngine(0)->getEngingType(), 1) << "from a unique skill";
}

TEST_F(BattleUnitEvent, TheComboMoveEndsOnItsPointAndTheBackStepWhenStill) {
    HarnessWorld world(plainFight(2, 2));
    FixtureUnit* unit = world.player(0);
    const float x = unit->getX() - 120, y = unit->getY();
    // The target lies 120 to the left at the same height, so there is a real distance to cover.
    unit->initXqbMove(x, y, 0);
    EXPECT_TRUE(unit->isMoveFlg());
    int frames = 0;
    while (!unit->loopXqbMove() && frames < 600) ++frames;
    EXPECT_GT(frames, 0);
    // Compared exactly, because the last step puts the unit on the point itself and not merely
    // near it.
    EXPECT_EQ(unit->getX(), x);
    EXPECT_EQ(unit->getY(), y);
    EXPECT_TRUE(unit->loopXqbBack());
    // On the spot the move waits out the attack move speed.
    unit->initXqbMove(x, y, 0);
    // The unit already stands on the target, so there is no distance and no move begins.
    EXPECT_FALSE(unit->isMoveFlg());
}

}  // namespace
