// What the battle script changes on the stage: the scenario party switch
// with the units hidden and shown, the units' fade-in and the music; the
// field's rectangles from the layout and each party's part of it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BattleHarness.h"
#include "GameWorld.h"
#include "battle/BattleState.h"
#include "battle/EnemyPartyList.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "ui/LayoutCacheList.h"

using namespace battleharness;

namespace {

// Each test builds its own HarnessWorld in its body, so this fixture only clears what outlives
// that world: the script flag on the shared BattleState and the music on the shared sound player.
// Without the teardown, a test that leaves either one on would change the start of the next.
class BattleScriptStageTest : public tv2test::GameTestFixture {
protected:
    void TearDown() override {
        BattleState::shared()->setIsScriptPT(false);
        AdxSoundPlayer::shared()->stopBgm(true);
        // The base teardown runs last, after the shared objects used here have been put back.
        tv2test::GameTestFixture::TearDown();
    }
    // A unit without an anime gives -1, which matches neither 0 nor 255, so the checks for hidden
    // and shown units cannot pass on a unit that has nothing to draw.
    static int opacityOf(BattleUnit* unit) { return unit->getAnime() ? unit->getAnime()->getOpacity() : -1; }
};

}  // namespace

// The harness manager writes each real switch into scriptParties, so the test can tell a switch
// that was carried out from a call that was ignored. The log must hold one entry after two
// requests to switch on, and a second entry only after the switch off.
TEST_F(BattleScriptStageTest, TheScenarioPartySwitchHidesTheBattleAndBringsItBack) {
    HarnessWorld world(plainFight(2, 2));
    world.step();
    HarnessManager* manager = world.manager();
    BattleState* state = BattleState::shared();
    // Taken before the switch: the world's lookups follow the lists shown.
    BattleUnit* player = world.player(0);
    BattleUnit* enemy = world.enemy(1);
    BattleUnit* firstEnemy = world.enemy(0);
    // A lock is set first so that the null lock target after the switch proves that the switch
    // dropped it.
    manager->lockOn(enemy);
    manager->scriptEventPtChange(false, "event", "9003");
    EXPECT_TRUE(manager->scriptParties.empty()) << "nothing to switch off";
    manager->scriptEventPtChange(true, "event", "9003");
    // The second request names another party, 9004, yet the log keeps only 9003: while a scenario
    // party is on, a further request does not replace it.
    manager->scriptEventPtChange(true, "event", "9004");
    EXPECT_EQ(manager->scriptParties, (std::vector<std::string>{"create event:9003"})) << "switched on once";
    EXPECT_TRUE(state->isScriptPT());
    EXPECT_EQ(manager->getLockTarget(), nullptr);
    for (BattleUnit* unit : {player, enemy}) EXPECT_EQ(opacityOf(unit), 0);
    // With no focus left, the switch back has to choose one itself, and it must be enemy 0, not
    // enemy 1 that was locked before.
    manager->setFocusTarget(nullptr);
    // Switching off needs no names; the log entry is a bare "release".
    manager->scriptEventPtChange(false, "", "");
    EXPECT_EQ(manager->scriptParties, (std::vector<std::string>{"create event:9003", "release"}));
    EXPECT_FALSE(state->isScriptPT());
    EXPECT_EQ(manager->getFocusTarget(), firstEnemy) << "the real enemies' first unit";
    for (BattleUnit* unit : {player, enemy}) EXPECT_EQ(opacityOf(unit), 255);
}

// Unit 1 of each side is checked, so a fade that reached only the first unit would fail. The
// manager's own flag must be true when either side fades, not just when both do.
TEST_F(BattleScriptStageTest, TheFadeInReachesOnlyTheSidesAskedFor) {
    struct Case {
        bool players;
        bool enemies;
    } const cases[] = {{true, false}, {false, true}, {true, true}};
    for (const Case& c : cases) {
        // A new world for each case keeps the fades of the case before from being counted, and the
        // first check confirms that nothing is fading yet.
        HarnessWorld world(plainFight(2, 2));
        world.step();
        HarnessManager* manager = world.manager();
        EXPECT_FALSE(manager->isUnitFadeAnim());
        manager->unitFadeInAnim(c.players, c.enemies);
        EXPECT_EQ(world.player(1)->isFadeAnim(), c.players);
        EXPECT_EQ(world.enemy(1)->isFadeAnim(), c.enemies);
        EXPECT_TRUE(manager->isUnitFadeAnim());
    }
}

// An empty name must leave both records of the music alone: the name held by the sound player and
// the file name kept by the manager.
TEST_F(BattleScriptStageTest, TheMusicPlaysFromTheResourcesAndAnEmptyNameKeepsIt) {
    HarnessWorld world(plainFight(2, 2));
    HarnessManager* manager = world.manager();
    manager->setBGM("bgm_31", true);
    EXPECT_EQ(AdxSoundPlayer::shared()->getBgmName(), "bgm_31");
    manager->setBGM("", true);
    EXPECT_EQ(AdxSoundPlayer::shared()->getBgmName(), "bgm_31");
    EXPECT_EQ(manager->getBgmFile(), "bgm_31");
}

// The field is 640 wide and starts at x 40, so a part is 320 wide. State 1 is the right half (40 +
// 320 = 360), state 2 the left half (40) and state 3 the middle (40 + 160 = 200). States 0 and 7
// give the whole field. The start at 40 shows up code that forgets to add the field's own offset;
// y and height stay as they are.
TEST_F(BattleScriptStageTest, ThePartysPartOfTheEffectFieldFollowsItsDisplayState) {
    HarnessWorld world(plainFight(2, 2));
    HarnessManager* manager = world.manager();
    manager->setEffectFieldRect(engine::Rect(40, 100, 640, 600));
    struct Case {
        int state;
        engine::Rect part;
    } const cases[] = {{1, engine::Rect(360, 100, 320, 600)},
                       {2, engine::Rect(40, 100, 320, 600)},
                       {3, engine::Rect(200, 100, 320, 600)},
                       {0, engine::Rect(40, 100, 640, 600)},
                       {7, engine::Rect(40, 100, 640, 600)}};
    BattleParty* party = manager->getPlayerPartyList()->getBattleParty(0);
    for (const Case& c : cases) {
        party->setDispFieldRectState(c.state);
        EXPECT_EQ(manager->getPartyFieldRect(party), c.part) << c.state;
    }
    // Without a party there is no state to read, and the answer is the whole field.
    EXPECT_EQ(manager->getPartyFieldRect(nullptr), engine::Rect(40, 100, 640, 600));
}

TEST_F(BattleScriptStageTest, TheFieldRectanglesComeFromTheLayoutBoxesItHas) {
    HarnessWorld world(plainFight(2, 2));
    HarnessManager* manager = world.manager();
    // Kept before the boxes are read, because no field box is added below and the old value must
    // survive the read.
    const engine::Rect before = manager->getFieldRect();
    LayoutCacheList* boxes = world.host()->getLayoutCacheList();
    boxes->addLayout("effect_field_area", engine::Rect(0, 80, 640, 700), 1);
    boxes->addLayout("player_panel_area", engine::Rect(0, 880, 640, 256), 2);
    boxes->addLayout("item_frame", engine::Rect(0, 820, 640, 60), 3);
    manager->readFieldLayout();
    EXPECT_EQ(manager->getEffectFieldRect(), engine::Rect(0, 80, 640, 700));
    EXPECT_EQ(manager->getItemRect(), engine::Rect(0, 820, 640, 60)) << "the item overlays read it";
    EXPECT_EQ(manager->getPartyPanelRect(), engine::Rect(0, 880, 640, 256));
    EXPECT_EQ(manager->getFieldRect(), before) << "no field box: the field stays";
}

// Each case sets one condition on a fresh world and calls updateEventAction once. The call returns
// true while the script has to wait, and the same call serves a waiting cut-in as an overlay. A
// fade or a death also holds the script but brings no overlay.
TEST_F(BattleScriptStageTest, TheScriptsWaitHoldsWhileCutinsWaitOrAnEventPlaysOut) {
    struct Case {
        const char* what;
        std::function<void(HarnessWorld&)> set;
        bool holds;
        const char* overlay;  // the overlay served, or null
    } const cases[] = {
        {"all still", [](HarnessWorld&) {}, false, nullptr},
        {"a cut-in waits", [](HarnessWorld& w) { w.manager()->addSkillCutinUnit(w.player(0)); }, true,
         "overlay BattleSkillCutinScene P0"},
        {"a combo cut-in waits", [](HarnessWorld& w) { w.manager()->requestXQBCutin(0, 7, 0); }, true,
         "overlay BattleXQBCutinScene - 7"},
        {"a trance end waits",
         [](HarnessWorld& w) {
             // Both flags are set: the unit is in trance and the end of the trance is reserved.
             // Player 1 is used, which the expected text shows as P1.
             w.player(1)->setIsTrance(true);
             w.player(1)->setReserveClearTrans(true);
         },
         true, "overlay BattleTransCutinScene P1 off"},
        {"a unit fades in", [](HarnessWorld& w) { w.enemy(0)->fadeInAnim(0); }, true, nullptr},
        {"a unit dies", [](HarnessWorld& w) { w.enemy(1)->setHp(0); }, true, nullptr},
    };
    for (const Case& c : cases) {
        HarnessWorld world(plainFight(2, 2));
        world.step();
        // Overlays already gathered by the first step are taken away here, so the list read after
        // the update holds only what the case caused.
        world.takeOverlays();
        c.set(world);
        EXPECT_EQ(world.manager()->updateEventAction(), c.holds) << c.what;
        const std::vector<std::string> shown = world.takeOverlays();
        // Rows with an overlay must show exactly that one; the others must show none, even when
        // they hold the script.
        if (c.overlay) {
            EXPECT_EQ(shown, (std::vector<std::string>{c.overlay})) << c.what;
        } else {
            EXPECT_TRUE(shown.empty()) << c.what;
        }
    }
}
