// The three cut-in overlays over the harness's battle: the skill cut-ins'
// queue walk and the waits of units commanded under them, the
// transformation's frames and layers, and the break of a two-part enemy.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BattleHarness.h"
#include "GameWorld.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "battle/BattleState.h"
#include "battle/MonsterUnit.h"
#include "battle/PlayerUnit.h"
#include "battle/overlay/BattleBreakCutinScene.h"
#include "battle/overlay/BattleOverlayScene.h"
#include "battle/overlay/BattleSkillCutinScene.h"
#include "battle/overlay/BattleTransCutinScene.h"
#include "lib/cri/SoundRequestList.h"
#include "master/BattleGroupMst.h"
#include "master/EffectMst.h"
#include "scene/SceneUtils.h"
#include "ui/GameSprite.h"
#include "ui/TouchObject.h"

using namespace battleharness;

namespace {

// The unit both transformation tests change into. Each of them adds a row under this id with
// addUnitRow before asking for the change.
constexpr int kTransUnit = kDeckUnitID + 5;

// Keeps the party list's order, so an index into the result is stable between calls while the
// party is unchanged. The cast drops null entries and units of another class. The pointers are
// borrowed, so the battle must outlive them.
std::vector<PlayerUnit*> playersOf(HarnessManager* manager) {
    std::vector<PlayerUnit*> out;
    for (BattleUnit* unit : manager->getPlayerPartyList()->getBattleUnitList())
        if (auto* player = dynamic_cast<PlayerUnit*>(unit)) out.push_back(player);
    return out;
}

// The touch carries the same point twice, as given in UI coordinates and converted to GL ones, so
// callers pass a UI position. adoptRef takes over the reference made by new, and the returned
// pointer is then the owner.
engine::RefPtr<engine::Touch> touchAt(const engine::Vec2& at) {
    auto touch = engine::adoptRef(new engine::Touch());
    touch->setTouchInfo(1, at, engine::Director::getInstance()->convertToGL(at));
    return touch;
}

// Plays the sound when its group plays: the group's entries need no files.
void addSoundGroup(int id, int sound) {
    auto* row = new EffectGroupMst();
    row->setEffectGroupID(id);
    row->setEffectInfo("");
    // For sound 71 this gives "0:71".
    row->setSeInfo("0:" + std::to_string(sound));
    EffectGroupMstList::shared()->addObject(id, row);
}

// Asks whether the id stands in the queue at the moment of the call. It does not tell how often
// the sound was asked for, since the first match answers.
bool soundQueued(int sound) {
    for (const auto& r : SoundRequestList::shared()->getFrameQueue())
        if (r->getSoundID() == sound) return true;
    return false;
}

class BattleCutinScenesTest : public tv2test::GameTestFixture {
protected:
    void TearDown() override {
        // These lists are shared by the whole process, so rows left here would be found by the
        // next test. They are emptied before the base fixture takes down its own part.
        EffectGroupMstList::shared()->removeAllObjects();
        EffectMstList::shared()->removeAllObjects();
        BattleMonsterGroupPartsMstList::shared()->removeAllObjects();
        tv2test::GameTestFixture::TearDown();
    }
    static FightScript deckBattle() {
        FightScript script = deckFight(3, 1);
        script.layers = true;
        return script;
    }
};

// ---------------------------------------------------------------- skill cut-ins

TEST_F(BattleCutinScenesTest, QueuedCutinsStartSixteenFramesApartAndTheSceneLeavesOnceAllAreOver) {
    HarnessWorld world(deckBattle());
    registerBattleOverlays();
    HarnessManager* manager = world.manager();
    const std::vector<PlayerUnit*> players = playersOf(manager);
    ASSERT_GE(players.size(), 3u);
    // The count returned by skillCutinUnitCount falls as the scene takes units from this queue,
    // and the loop below reads that fall as the start of a cut-in.
    for (int i = 0; i < 3; ++i) manager->addSkillCutinUnit(players[i]);
    manager->pushSkillCutinScene();
    BattleSkillCutinScene* scene = BattleSkillCutinScene::getShowing();
    ASSERT_NE(scene, nullptr) << "the presenter pushed the cut-in scene";
    // The scene stops being the showing one during the test, yet its state is still read
    // afterwards. This reference keeps it alive until then.
    engine::RefPtr<BattleSkillCutinScene> held(scene);
    // A second push while the scene is up must neither replace it nor stack another, so the
    // pointer has to stay the same.
    manager->pushSkillCutinScene();
    EXPECT_EQ(BattleSkillCutinScene::getShowing(), scene) << "the showing scene walks the queue";
    scene->initialize();
    EXPECT_TRUE(manager->isPause());
    EXPECT_EQ(scene->getCutinParty(), players[0]->getMyParty());

    std::vector<int> starts;
    int left = manager->skillCutinUnitCount();
    int frame = 0;
    // The cap of 600 frames turns a scene that never leaves into a failed assertion below instead
    // of an endless loop.
    while (!scene->isLeaving() && frame < 600) {
        ++frame;
        scene->updateEvent();
        // The count is compared straight after the update, so the frame noted is the one in which
        // the scene took the unit.
        if (manager->skillCutinUnitCount() < left) starts.push_back(frame);
        left = manager->skillCutinUnitCount();
        if (!scene->isLeaving()) {
            // An empty queue alone is no reason to leave, because the last cut-in is still running
            // then. Until the scene leaves, either a unit waits or a cut-in is in the data list.
            EXPECT_TRUE(left > 0 || BattleCutinDataList::shared()->getCount() > 0) << frame;
        }
        world.stepWorld();
    }
    // The first unit is taken in the first update and the others follow 16 frames apart: 1, 1 + 16
    // = 17, 17 + 16 = 33.
    EXPECT_EQ(starts, (std::vector<int>{1, 17, 33}));
    ASSERT_TRUE(scene->isLeaving());
    EXPECT_EQ(BattleCutinDataList::shared()->getCount(), 0);
    EXPECT_EQ(BattleSkillCutinScene::getShowing(), nullptr);
    // The test calls this hook itself, as it also drives initialize and updateEvent by hand. The
    // pause taken in initialize has to be gone after it.
    scene->onSceneInvisible();
    EXPECT_FALSE(manager->isPause()) << "leaving resumes the battle";
}

TEST_F(BattleCutinScenesTest, AnEmptyQueuePopsInTheFirstFrame) {
    HarnessWorld world(deckBattle());
    engine::RefPtr<BattleSkillCutinScene> scene(new BattleSkillCutinScene(world.manager()));
    scene->initialize();
    // No unit was queued, so this one update finds neither a waiting unit nor a running cut-in and
    // the scene marks itself as leaving.
    scene->updateEvent();
    EXPECT_TRUE(scene->isLeaving());
}

TEST_F(BattleCutinScenesTest, TheFactoryBuildsTheSkillCutinForItsId) {
    registerBattleOverlays();
    // The overlays must be registered first, as the lookup goes by id. The cast then proves the
    // concrete class, which the returned GameScene pointer alone would not show.
    engine::RefPtr<GameScene> scene(SceneUtils::getGameScene(BattleSkillCutinScene::SCENE_ID));
    ASSERT_NE(dynamic_cast<BattleSkillCutinScene*>(scene.get()), nullptr);
    EXPECT_EQ(scene->getMySceneID(), BattleSkillCutinScene::SCENE_ID);
}

TEST_F(BattleCutinScenesTest, UnitsCommandedUnderTheCutinsWaitFifteenFramesAfterOneAnother) {
    HarnessWorld world(deckBattle());
    BattleState::shared()->setAutoBattleFlg(false);
    HarnessManager* manager = world.manager();
    const std::vector<PlayerUnit*> players = playersOf(manager);
    ASSERT_GE(players.size(), 5u);
    // The first cut-in unit commanded by a tap on its panel (touch index 1);
    // then, unit by unit: never commanded, and as if commanded after it,
    // free, already waiting, free.
    TouchDriver driver(manager);
    // The offset of 50 by 50 from the panel's origin puts the tap inside the panel instead of on
    // its edge.
    driver.tap(HarnessManager::panelRect(players[0]->getPartyPosition()).origin + engine::Vec2(50, 50));
    ASSERT_EQ(players[0]->getTouchIndex(), 1);
    manager->getPlayerPartyList()->upDataTouchFlg();
    // The first entry mirrors the index the tap already gave players[0], and the loop starts at 1
    // so as not to write it again. The rest give players[1] index 0 and players[2] to players[4]
    // indices 3, 4 and 5.
    const int indices[] = {1, 0, 3, 4, 5};
    for (size_t i = 1; i < 5; ++i) players[i]->setTouchIndex(indices[i]);
    // A wait other than zero marks the unit as already waiting. The value 7 is no multiple of 15,
    // so a wait handed out by the scene could not be mistaken for it.
    players[3]->setActionBeforeWait(7);
    manager->addSkillCutinUnit(players[0]);
    engine::RefPtr<BattleSkillCutinScene> scene(new BattleSkillCutinScene(manager));
    scene->initialize();
    // This index is the threshold for the waits: units with a higher one count as commanded after
    // the first cut-in unit, while 0 and 1 itself get no wait.
    EXPECT_EQ(scene->getFirstTouchIndex(), 1);
    ASSERT_TRUE(manager->isStartBattle());

    // A tap on the sixth unit's panel orders it through the battle.
    PlayerUnit* tapped = players.size() > 5 ? players[5] : nullptr;
    ASSERT_NE(tapped, nullptr);
    const engine::Vec2 at = HarnessManager::panelRect(tapped->getPartyPosition()).origin + engine::Vec2(50, 50);
    auto touch = touchAt(at);
    EXPECT_TRUE(scene->onTouchBegan(touch.get(), nullptr));
    // The release does two things in turn: the battle gives the tapped unit its touch index, and
    // the scene then hands out the waits. That is why the tapped unit already takes part in the
    // round checked below.
    scene->onTouchEnded2(touch.get(), nullptr);
    // The indices written by hand do not move the battle's own count, so the second real tap
    // yields 2.
    EXPECT_EQ(tapped->getTouchIndex(), 2) << "the release reached the battle's unit touches";
    EXPECT_EQ(players[1]->getActionBeforeWait(), 0) << "commanded before the first cut-in unit";
    EXPECT_EQ(players[0]->getActionBeforeWait(), 0) << "the first cut-in unit itself";
    // Waits grow by 15 for each unit that gets one, in party order and not by touch index.
    // players[2] gets 15, players[3] keeps its 7 and uses up no step, players[4] gets 30, and the
    // tapped unit gets 45 although its index 2 is lower than theirs.
    EXPECT_EQ(players[2]->getActionBeforeWait(), 15);
    EXPECT_EQ(players[3]->getActionBeforeWait(), 7) << "a unit already waiting keeps its wait";
    EXPECT_EQ(players[4]->getActionBeforeWait(), 30);
    EXPECT_EQ(tapped->getActionBeforeWait(), 45);
    EXPECT_EQ(scene->getActionWait(), 45);
    // A second release gives nobody a second wait.
    scene->setActionBeforeWait();
    // All the units that qualify now have a wait other than zero, so the second pass skips them
    // and the running total stays at 45.
    EXPECT_EQ(players[2]->getActionBeforeWait(), 15);
    EXPECT_EQ(scene->getActionWait(), 45);
}

// ---------------------------------------------------------------- transformation

TEST_F(BattleCutinScenesTest, ATransformationChangesTheFigureNineFramesIntoItsEffectAndFadesBackAfterTwentyNine) {
    HarnessWorld world(deckBattle());
    registerBattleOverlays();
    // The group carries sound 71 so that the test can tell from the sound queue when the scene
    // played it.
    addSoundGroup(BattleTransCutinScene::TRANS_EFFECT_GROUP, 71);
    addUnitRow(kTransUnit, 1500, 150, 120, "");
    HarnessManager* manager = world.manager();
    PlayerUnit* unit = playersOf(manager)[0];
    // The world steps the figures it made: a transformation lets go of its old one.
    std::vector<engine::RefPtr<BattleAnime>> kept{engine::RefPtr<BattleAnime>(unit->getAnime())};
    engine::RefPtr<BattleTransCutinScene> scene(new BattleTransCutinScene(manager));
    // The unit and its target id must be set before initialize and the first update, which work on
    // them.
    scene->initParamTrans(unit, kTransUnit);
    scene->initialize();
    EXPECT_TRUE(manager->isPause());
    // The unit's default position is the middle of the figure's lower edge, so the rectangle
    // starts half a width to the left and a full height above it.
    const engine::Rect expected(unit->getDefaultX() - kFigureWidth / 2.0f, unit->getDefaultY() - kFigureHeight,
                                kFigureWidth, kFigureHeight);
    EXPECT_EQ(BattleTransCutinScene::effectRect(unit, 1.0f), expected);

    scene->updateEvent();
    EXPECT_EQ(scene->getState(), 2) << "lifted and the fill started in one frame";
    ASSERT_NE(unit->getAnime(), nullptr);
    // Layer 16 and order 1 are the lifted values. The end of the test expects 6 and 1000 again.
    EXPECT_EQ(unit->getAnime()->getLayerID(), 16);
    EXPECT_EQ(unit->getZorder(), 1);
    ASSERT_NE(scene->getFill(), nullptr);
    EXPECT_EQ(scene->getFill()->getOpacity(), 0);

    int effectFrame = -1, changed = -1, fadeIn = -1, exited = -1;
    // Counting starts at 1 because one update has already run above.
    for (int frame = 1; frame < 600 && !scene->isExited(); ++frame) {
        world.stepWorld();
        // Both values are read just before the update, so a change found after it belongs to this
        // very frame.
        const bool transBefore = unit->getIsTrance();
        const int stateBefore = scene->getState();
        scene->updateEvent();
        // The state is compared by threshold and not for equality, because one update may pass
        // through more than one state, as the first one did.
        if (stateBefore < 4 && scene->getState() >= 4 && effectFrame < 0) {
            effectFrame = frame;
            EXPECT_TRUE(soundQueued(71)) << "group 3000 played";
            EXPECT_GE(scene->getFill()->getOpacity(), 199) << "the fill was dark before the effect";
        }
        if (!transBefore && unit->getIsTrance()) {
            changed = frame;
            // The new figure the transformation made has no pictures here.
            giveStandInFigure(unit, nullptr, manager->figures, false);
            // The replaced figure and the new one are both held, since the world goes on stepping
            // the figures it made after the unit has let go of them.
            kept.emplace_back(unit->getAnime());
            unit->setZorder(1);
        }
        if (stateBefore < 6 && scene->getState() >= 6 && fadeIn < 0) fadeIn = frame;
        if (scene->isExited()) exited = frame;
    }
    ASSERT_GT(effectFrame, 0);
    // Both distances count from the frame the effect began, whatever the fade before it took. With
    // the effect in frame 20, the figure would change in frame 29 and the fill start to brighten
    // in frame 49.
    EXPECT_EQ(changed - effectFrame, 9);
    EXPECT_EQ(fadeIn - effectFrame, 29);
    EXPECT_GT(exited, fadeIn) << "the exit waits for the fill";
    EXPECT_EQ(unit->getAnime()->getLayerID(), 6);
    EXPECT_EQ(unit->getZorder(), 1000);
    EXPECT_FALSE(manager->isPause());
    // The scene lets go of its fill on exit, so getFill must not be used without a check after
    // that.
    EXPECT_EQ(scene->getFill(), nullptr);
}

TEST_F(BattleCutinScenesTest, TheEndOfATransformationClearsItNineFramesInAndExitsAfterTwentyNine) {
    HarnessWorld world(deckBattle());
    addSoundGroup(BattleTransCutinScene::CLEAR_EFFECT_GROUP, 72);
    addUnitRow(kTransUnit, 1500, 150, 120, "");
    HarnessManager* manager = world.manager();
    PlayerUnit* unit = playersOf(manager)[1];
    std::vector<engine::RefPtr<BattleAnime>> kept{engine::RefPtr<BattleAnime>(unit->getAnime())};
    // Ending a transformation needs a unit that is in one, so the unit is transformed directly
    // here, without a scene.
    unit->initializeTrance(kTransUnit, 3.0f, true);
    giveStandInFigure(unit, nullptr, manager->figures, false);
    kept.emplace_back(unit->getAnime());
    ASSERT_TRUE(unit->getIsTrance());
    // The scale shortens the height measured up from the feet: at 0.7 the top edge lies 0.7 of a
    // figure height above the default position.
    EXPECT_EQ(BattleTransCutinScene::effectRect(unit, 0.7f).origin.y, unit->getDefaultY() - kFigureHeight * 0.7f);
    // Layer 2 is neither the lifted layer 16 nor the resting layer 6. Finding 2 after the first
    // update shows that nothing was lifted, and finding 6 at the end shows that the scene set it.
    unit->getAnime()->changeLayer(2);
    engine::RefPtr<BattleTransCutinScene> scene(new BattleTransCutinScene(manager));
    scene->initParamTransClear(unit);
    scene->initialize();
    int cleared = -1, exited = -1;
    // Frames count from 0 here and the effect begins in frame 0, so the 9 and 29 below are
    // distances from the effect without any subtraction.
    for (int frame = 0; frame < 100 && !scene->isExited(); ++frame) {
        const bool before = unit->getIsTrance();
        scene->updateEvent();
        if (frame == 0) {
            EXPECT_EQ(scene->getState(), 4) << "straight to the effect";
            EXPECT_EQ(scene->getFill(), nullptr) << "no fill";
            EXPECT_EQ(unit->getAnime()->getLayerID(), 2) << "no lift";
            EXPECT_TRUE(soundQueued(72)) << "group 3002 played";
        }
        if (before && !unit->getIsTrance()) {
            cleared = frame;
            giveStandInFigure(unit, nullptr, manager->figures, false);
            kept.emplace_back(unit->getAnime());
        }
        if (scene->isExited()) exited = frame;
        world.stepWorld();
    }
    EXPECT_EQ(cleared, 9);
    EXPECT_EQ(exited, 29);
    EXPECT_EQ(unit->getAnime()->getLayerID(), 6);
    EXPECT_FALSE(manager->isPause());
}

TEST_F(BattleCutinScenesTest, ThePresenterPushesEachCutinSceneAndLeavesOthersToTheStandIn) {
    HarnessWorld world(deckBattle());
    registerBattleOverlays();
    HarnessManager* manager = world.manager();
    // A mini-game is none of these (nor a scene of its own here): the stand-in holds it.
    manager->requestXQBCutin(0, 7, BattleManager::MINIGAME_RUSH);
    manager->pushMinigameScene();
    ASSERT_NE(BattleOverlayScene::getShowing(), nullptr) << "no cut-in of these: the stand-in holds it";
    manager->addSkillCutinUnit(playersOf(manager)[0]);
    manager->pushSkillCutinScene();
    EXPECT_NE(BattleSkillCutinScene::getShowing(), nullptr);
    ASSERT_NE(BattleOverlayScene::getShowing(), nullptr);
    // The count is still the mini-game's own 1, so both overlays show side by side and the skill
    // cut-in was not queued behind the mini-game.
    EXPECT_EQ(BattleOverlayScene::getShowing()->getWaitingCount(), 1) << "the skill cut-in did not join it";
}

// ---------------------------------------------------------------- break

class BattleBreakCutinTest : public BattleCutinScenesTest {
protected:
    // The first wave's slime pair as the two parts of one enemy.
    static FightScript twoPartEnemy() {
        // The fixtures and the parts row must be in place before a HarnessWorld is built from the
        // returned script, which is why this is done while making the script.
        installMissionFixtures();
        auto* part = new BattleMonsterGroupPartsMst();
        part->setBattleMonsterGroupID("9001");
        // One row is enough for the pair: both monsters are slimes with this id, so both match it
        // and count as parts.
        part->setMonsterID(kMissionSlime);
        part->setMainBodyFlg(1);
        BattleMonsterGroupPartsMstList::shared()->addObject(part);
        FightScript script = missionFight(4);
        script.layers = true;
        return script;
    }
    // The enemy side's counterpart of playersOf, with the same order, filter and borrowed
    // pointers.
    static std::vector<MonsterUnit*> monsters(HarnessManager* manager) {
        std::vector<MonsterUnit*> out;
        for (BattleUnit* unit : manager->getEnemyPartyList()->getBattleUnitList())
            if (auto* monster = dynamic_cast<MonsterUnit*>(unit)) out.push_back(monster);
        return out;
    }
};

TEST_F(BattleBreakCutinTest, ABreakLiftsAndShakesEveryPartThenDropsThemAndResumes) {
    HarnessWorld world(twoPartEnemy());
    HarnessManager* manager = world.manager();
    const std::vector<MonsterUnit*> parts = monsters(manager);
    ASSERT_EQ(parts.size(), 2u);
    ASSERT_TRUE(parts[0]->isPartsEnemy() && parts[1]->isPartsEnemy());
    // The flash's row, its package missing here: its sound tells it was asked for.
    auto* flash = new EffectMst();
    flash->setEffectID(BattleBreakCutinScene::BREAK_EFFECT);
    flash->setEffectType(3);
    flash->setEffectFile("break_missing.ssbp,break/anime");
    flash->setSeInfo("0:73");
    flash->setScale(100);
    // The row has to be listed before the scene asks for the effect by its id. Sound 73 is then
    // the trace the request leaves.
    EffectMstList::shared()->addObject(BattleBreakCutinScene::BREAK_EFFECT, flash);
    engine::RefPtr<BattleBreakCutinScene> scene(new BattleBreakCutinScene(manager));
    scene->initParamOn(1, parts[1]);
    scene->initialize();
    EXPECT_TRUE(manager->isPause());
    // One part was named as broken, but the scene gathers the figures of the whole enemy.
    EXPECT_EQ(scene->getFigures().size(), 2u);
    const float homeX = parts[0]->getDefaultX();
    std::vector<int> states;
    bool shookAway = false;
    int shakeFrames = 0;
    int frames = 0;
    while (!scene->isExited() && frames < 400) {
        ++frames;
        scene->updateEvent();
        // A state is noted when it differs from the last one noted, so a state held for many
        // frames appears once and the list shows the path taken.
        if (states.empty() || states.back() != scene->getState()) states.push_back(scene->getState());
        if (scene->getState() == 4) {
            for (MonsterUnit* part : parts) {
                EXPECT_EQ(part->getAnime()->getLayerID(), 16);
                EXPECT_EQ(part->getAnime()->getActiveAnimeID(), parts[1] == part ? 6 : part->getAnime()->getActiveAnimeID());
            }
            // One frame away from home is proof enough, since a shaking figure may pass through
            // its home position again.
            if (parts[0]->getPositionX() != homeX) shookAway = true;
            ++shakeFrames;
        }
        world.stepWorld();
    }
    EXPECT_EQ(states, (std::vector<int>{1, 2, 3, 4, 8})) << "one state a frame";
    EXPECT_TRUE(soundQueued(73)) << "the break flash was played";
    EXPECT_EQ(parts[1]->getAnime()->getActiveAnimeID(), 6);
    EXPECT_TRUE(shookAway) << "the part that was not broken shook too";
    // The strength runs down by the speed once a frame, so 120 / 10 gives 12 frames in state 4.
    EXPECT_EQ(shakeFrames, 120 / 10) << "a shake of 120 at speed 10";
    EXPECT_TRUE(scene->isExited());
    for (MonsterUnit* part : parts) {
        EXPECT_FALSE(part->isBreakVibeFlag());
        EXPECT_EQ(part->getAnime()->getLayerID(), 6) << "dropped onto the figures' layer at rest";
    }
    EXPECT_FALSE(manager->isPause());
}

TEST_F(BattleBreakCutinTest, ARecoveryDarkensShakesGentlyAndBrightensBeforeItsExit) {
    HarnessWorld world(twoPartEnemy());
    HarnessManager* manager = world.manager();
    const std::vector<MonsterUnit*> parts = monsters(manager);
    ASSERT_EQ(parts.size(), 2u);
    // Figure 6 is the one a break leaves on its part, so the recovery starts from it and its
    // return to 0 can be seen.
    parts[0]->changeAnime(6);
    engine::RefPtr<BattleBreakCutinScene> scene(new BattleBreakCutinScene(manager));
    scene->initParamOff(1, parts[0]);
    scene->initialize();
    std::vector<int> states;
    int shakeFrames = 0;
    for (int frame = 0; frame < 600 && !scene->isExited(); ++frame) {
        scene->updateEvent();
        if (states.empty() || states.back() != scene->getState()) states.push_back(scene->getState());
        if (scene->getState() == 4) ++shakeFrames;
        if (scene->getState() == 3 || scene->getState() == 4) {
            // The fade out comes first, so the fill must already be dark when state 3 begins and
            // stay dark through the shake.
            EXPECT_GE(scene->getFill()->getOpacity(), 199);
        }
        world.stepWorld();
    }
    // The shake in states 3 and 4 is shared with the break, but here state 6 darkens before it and
    // state 7 brightens after it.
    EXPECT_EQ(states, (std::vector<int>{6, 3, 4, 7, 8})) << "fade out, shake, fade in, exit";
    EXPECT_EQ(parts[0]->getAnime()->getActiveAnimeID(), 0);
    // The gentler shake runs down the same way: 60 / 6 gives 10 frames.
    EXPECT_EQ(shakeFrames, 60 / 6) << "a shake of 60 at speed 6";
    EXPECT_TRUE(scene->isExited());
    EXPECT_FALSE(manager->isPause());
}

TEST_F(BattleCutinScenesTest, ATapInEachOverlayReachesTheAutomaticBattleButton) {
    HarnessWorld world(deckBattle());
    HarnessManager* manager = world.manager();
    BattleState::shared()->setAutoBattleFlg(false);
    PlayerUnit* unit = playersOf(manager)[0];
    // The three scenes are held by their common base, so the same touch calls run on each. They
    // are neither pushed nor initialized, which means the touch path has to work without either.
    engine::RefPtr<BattleCutinStage> scenes[] = {
        engine::RefPtr<BattleCutinStage>(new BattleSkillCutinScene(manager)),
        engine::RefPtr<BattleCutinStage>(new BattleTransCutinScene(manager)),
        engine::RefPtr<BattleCutinStage>(new BattleBreakCutinScene(manager)),
    };
    // The cast is valid because index 1 was built as this class just above.
    static_cast<BattleTransCutinScene*>(scenes[1].get())->initParamTransClear(unit);
    // The automatic-battle button, where the battle's own layer keeps it.
    TouchObject* button =
        TouchObject::setTouchPoint(BattleManager::LAYER_TOP_BUTTONS, 0, 0, 100, 100, BattleManager::TAG_AUTO_ON);
    ASSERT_NE(button, nullptr);
    // Its other face, shown once automatic battle is on.
    TouchObject::setTouchPoint(BattleManager::LAYER_TOP_BUTTONS, 0, 0, 100, 100, BattleManager::TAG_AUTO_OFF);
    // The middle of the 100 by 100 button goes from its parent's space to world space and then to
    // UI coordinates, which touchAt expects.
    const engine::Vec2 gl = button->getParent()->convertToWorldSpace(button->getPosition() + engine::Vec2(50, 50));
    const engine::Vec2 onButton = engine::Director::getInstance()->convertToUI(gl);
    for (auto& scene : scenes) {
        // Without this, the sound asked for in an earlier round would satisfy the check for the
        // next scene.
        manager->clearHostRequests();
        auto touch = touchAt(onButton);
        // The setting carries over between rounds: it starts off, then goes on, off and on again.
        // The check therefore compares with the value before the tap and not with a fixed one.
        const bool autoBefore = BattleState::shared()->isAutoBattle(false);
        EXPECT_TRUE(scene->onTouchBegan(touch.get(), nullptr));
        scene->onTouchEnded(touch.get(), nullptr);
        const std::vector<std::string>& asked = manager->getHostRequests();
        EXPECT_NE(std::find(asked.begin(), asked.end(), "se ok"), asked.end()) << scene->getName();
        EXPECT_NE(BattleState::shared()->isAutoBattle(false), autoBefore) << "the button switched it";
    }
}

}  // namespace
