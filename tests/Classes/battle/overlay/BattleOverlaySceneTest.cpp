// The overlay pushed over a battle: it holds the battle for its time, a
// skill cut-in for each waiting unit in turn, takes later requests into its
// queue, and leaves when the last is done.
#include <gtest/gtest.h>

#include "BattleHarness.h"
#include "GameWorld.h"
#include "battle/overlay/BattleOverlayScene.h"

using namespace battleharness;

namespace {

class BattleOverlaySceneTest : public tv2test::GameTestFixture {
protected:
    // Advances only the overlay and not the battle world, so the frame counts in these tests are
    // exact.
    static void play(BattleOverlayScene* scene, int frames) {
        for (int i = 0; i < frames; ++i) scene->updateEvent();
    }
};

}  // namespace

// Walks two waiting units through one overlay. The units sit in the manager's list and the request
// names only the first; when a cut-in's time is up, the overlay takes the finished unit off and
// goes on with the next until the list is empty.
TEST_F(BattleOverlaySceneTest, ASkillCutinHoldsTheBattleForEachWaitingUnitInTurn) {
    HarnessWorld world(plainFight(2, 2));
    registerBattleOverlays();
    HarnessManager* manager = world.manager();
    manager->addSkillCutinUnit(world.player(0));
    manager->addSkillCutinUnit(world.player(1));
    // The cut-in has a scene of its own now; the stand-in still walks the list.
    BattleManager::OverlayRequest request;
    request.scene = "BattleSkillCutinScene";
    request.unit = manager->getTopSkillCutinUnit();
    manager->getBattleScene()->pushScene(new BattleOverlayScene(manager, request));
    BattleOverlayScene* scene = BattleOverlayScene::getShowing();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(manager->skillCutinUnitCount(), 2) << "nothing finishes at once";
    // A second skill cut-in request is absorbed, because the one already showing plays the whole
    // list. The count stays at 1 and does not grow to 2.
    scene->addRequest(request);
    EXPECT_EQ(scene->getWaitingCount(), 1) << "the waiting cut-in plays the list";
    // One frame short of the full time the first unit is still on top, and the single frame after
    // it moves on. This pins the length to exactly PLAY_FRAMES.
    play(scene, BattleOverlayScene::PLAY_FRAMES - 1);
    EXPECT_EQ(manager->getTopSkillCutinUnit(), world.player(0));
    play(scene, 1);
    EXPECT_EQ(manager->getTopSkillCutinUnit(), world.player(1)) << "the first unit's cut-in is over";
    EXPECT_EQ(scene->getPlayingScene(), "BattleSkillCutinScene");
    play(scene, BattleOverlayScene::PLAY_FRAMES);
    EXPECT_EQ(manager->skillCutinUnitCount(), 0);
    EXPECT_TRUE(scene->isFinished());
    EXPECT_EQ(BattleOverlayScene::getShowing(), nullptr) << "it popped";
}

TEST_F(BattleOverlaySceneTest, RequestsAskedWhileOneShowsWaitTheirTurn) {
    HarnessWorld world(plainFight(2, 2));
    registerBattleOverlays();
    HarnessManager* manager = world.manager();
    manager->requestXQBCutin(0, 7, BattleManager::MINIGAME_RUSH);
    manager->pushMinigameScene();
    manager->requestXQBCutin(0, 7, BattleManager::MINIGAME_SWORD);
    manager->pushMinigameScene();
    BattleOverlayScene* scene = BattleOverlayScene::getShowing();
    ASSERT_NE(scene, nullptr);
    // The count includes the request that is playing now, so two requests give 2 even though only
    // one of them is really waiting.
    EXPECT_EQ(scene->getWaitingCount(), 2);
    // The empty name in the last round means that nothing plays any more, after both requests have
    // had their PLAY_FRAMES in the order they were asked.
    const char* order[] = {"XQBActionRushScene", "XQBActionSwordScene", ""};
    for (const char* playing : order) {
        EXPECT_EQ(scene->getPlayingScene(), playing);
        play(scene, BattleOverlayScene::PLAY_FRAMES);
    }
    EXPECT_EQ(BattleOverlayScene::getShowing(), nullptr);
}

TEST_F(BattleOverlaySceneTest, WithoutAHostTheRequestFinishesAtOnce) {
    HarnessWorld world(plainFight(2, 2));
    registerBattleOverlays();
    HarnessManager* manager = world.manager();
    GameScene* host = manager->getBattleScene();
    // With no scene to push onto, the request has to finish by itself and empty the unit list, or
    // the battle would wait for an overlay that never appears. The host is put back at the end,
    // before the world is destroyed.
    manager->setBattleScene(nullptr);
    manager->addSkillCutinUnit(world.player(0));
    manager->pushSkillCutinScene();
    EXPECT_EQ(BattleOverlayScene::getShowing(), nullptr);
    EXPECT_EQ(manager->skillCutinUnitCount(), 0);
    manager->setBattleScene(host);
}

TEST_F(BattleOverlaySceneTest, TheComboChoiceAndCutinArePushedAsTheirOwnScenes) {
    HarnessWorld world(plainFight(2, 2));
    registerBattleOverlays();
    HarnessManager* manager = world.manager();
    struct Case {
        void (BattleManager::*ask)();
        const char* scene;
    };
    const Case cases[] = {{&BattleManager::pushSceneXqbSelectScene, "BattleXQBSelectScene"},
                          {&BattleManager::pushXQBCutinScene, "BattleXQBCutinScene"}};
    for (const Case& c : cases) {
        (manager->*c.ask)();
        EXPECT_EQ(BattleOverlayScene::getShowing(), nullptr) << c.scene << ": no hold in its place";
        // Both cases use the same manager, and the two expected names differ, so the second check
        // cannot pass on the scene pushed by the first.
        GameScene* pushed = manager->getBattleScene()->getChangecSceneInstance();
        ASSERT_NE(pushed, nullptr) << c.scene;
        EXPECT_EQ(pushed->getName(), c.scene);
    }
}
