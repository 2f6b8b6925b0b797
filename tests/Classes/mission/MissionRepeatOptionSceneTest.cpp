// The repetition options' way back: to the check screen that opened it, or
// to the one remembered for it.
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "base/Ref.h"
#include "mission/MissionRepeatOptionScene.h"
#include "mission/MissionResultScenes.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/UserDiamondInfo.h"
#include "scene/ConfirmScene.h"
#include "scene/SceneUtils.h"

using namespace engine;

namespace {

class MissionRepeatOptionTest : public tv2test::GameTestFixture {
protected:
    // Undoes the state the tests share: the remembered check screen and the bounds source are
    // static members of the scene, and the repetition store is a singleton. Without this, the
    // bounds installed by one test would still limit the counts loaded by the next.
    void TearDown() override {
        MissionRepeatOptionScene::setBackMissionCheckSceneID(MissionRepeatOptionScene::DEFAULT_CHECK_SCENE_ID);
        MissionRepeatOptionScene::setRepeatBoundsSource(nullptr);
        MissionRepeatConfigInfo::shared()->init();
        tv2test::GameTestFixture::TearDown();
    }
    // Adds one more lot to the player's list and leaves those already there, so a test that needs
    // an exact total empties the list first.
    static void gems(int count) {
        auto* lot = new UserDiamondInfo();
        lot->setCount(count);
        UserDiamondInfoList::shared()->addObject(lot);
    }
};

TEST_F(MissionRepeatOptionTest, TheRememberedCheckScreenIsTheBackScreen) {
    const struct {
        int remembered;
        int back;
    } cases[] = {{MissionRepeatOptionScene::DEFAULT_CHECK_SCENE_ID, 12000}, {33300, 33300}, {35020, 35020}};
    for (const auto& c : cases) {
        // The remembered id is static, so it is set before the scene is created. The first case
        // also pins the default check screen to 12000.
        MissionRepeatOptionScene::setBackMissionCheckSceneID(c.remembered);
        RefPtr<MissionRepeatOptionScene> options(new MissionRepeatOptionScene());
        EXPECT_EQ(options->getBackSceneID(), c.back) << c.remembered;
        EXPECT_EQ(options->getMySceneID(), MissionRepeatOptionScene::SCENE_ID);
    }
}

TEST_F(MissionRepeatOptionTest, TheSceneFactoryBuildsIt) {
    registerMissionBattleScenes();
    RefPtr<GameScene> scene(SceneUtils::getGameScene(MissionRepeatOptionScene::SCENE_ID));
    ASSERT_TRUE(scene);
    EXPECT_TRUE(dynamic_cast<MissionRepeatOptionScene*>(scene.get()));
}

// The working copy comes from the store with its counts in the bounds the
// launch installs; a copy handed back by the save slots is kept as it is.
TEST_F(MissionRepeatOptionTest, TheWorkingCopyIsLoadedInItsBoundsUnlessOneIsHandedIn) {
    // The bounds allow 1 to 5 repetitions and a gem limit of 0 to 100. The stored 12 is therefore
    // loaded as 5, and the stored 150 as 100.
    MissionRepeatOptionScene::setRepeatBoundsSource([] { return MissionRepeatOption::Bounds{1, 5, 0, 100}; });
    MissionRepeatConfigInfo::shared()->setRepeatCount(12);
    MissionRepeatConfigInfo::shared()->setMaxUseDiaCount(150);
    RefPtr<MissionRepeatOptionScene> options(new MissionRepeatOptionScene());
    options->loadRepeatOption();
    EXPECT_EQ(options->getOption().repeatCount, 5);
    EXPECT_EQ(options->getOption().maxUseDiaCount, 100);
    // The store still holds 12 repetitions, which would load as 5. Finding 3 after initialize()
    // shows that the handed copy was used instead.
    MissionRepeatOption handed;
    handed.repeatCount = 3;
    RefPtr<MissionRepeatOptionScene> back(new MissionRepeatOptionScene());
    back->setParam(handed);
    back->initialize();
    EXPECT_EQ(back->getOption().repeatCount, 3) << "the store is not read";
}

// Leaving with a gem limit above the player's gems opens the shortage
// dialog and saves nothing; otherwise the copy is saved and the next frame
// goes back to the check screen.
TEST_F(MissionRepeatOptionTest, LeavingChecksTheGemLimitAgainstTheGems) {
    // The limit is refused only when it is strictly greater than the gems: 30 against 10 is
    // refused, while 30 against 30 and 0 against 0 may leave.
    const struct {
        const char* name;
        int limit, gems;
        bool refused;
    } cases[] = {{"above the gems", 30, 10, true}, {"no limit and no gems", 0, 0, false}, {"the gems exactly", 30, 30, false}};
    registerMissionBattleScenes();
    // Leaving needs a factory for the check screen's id. This one returns an options scene
    // relabelled with that id, which is enough because the test compares only the id of the scene
    // that comes up.
    SceneUtils::registerGameScene(MissionRepeatOptionScene::DEFAULT_CHECK_SCENE_ID, [](int) -> GameScene* {
        auto* check = new MissionRepeatOptionScene();
        check->setMySceneID(MissionRepeatOptionScene::DEFAULT_CHECK_SCENE_ID);
        return check;
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserDiamondInfoList::shared()->removeAllObjects();
        MissionRepeatConfigInfo::shared()->init();
        gems(c.gems);
        // Read after init(), so this is the default count, which a refused leave must keep in the
        // store.
        const int before = MissionRepeatConfigInfo::shared()->getRepeatCount();
        RefPtr<MissionRepeatOptionScene> options(new MissionRepeatOptionScene());
        // option() gives the scene's working copy for editing; the store does not see the 4
        // repetitions until the scene really leaves.
        options->option().maxUseDiaCount = c.limit;
        options->option().repeatCount = 4;
        // The press counts as handled in both outcomes, so its result does not tell whether the
        // scene leaves; isLeaving() does.
        EXPECT_TRUE(options->touchBackPressed());
        EXPECT_EQ(options->isLeaving(), !c.refused);
        EXPECT_EQ(MissionRepeatConfigInfo::shared()->getRepeatCount(), c.refused ? before : 4) << "saved only when leaving";
        GameScene* shown = options->getChangecSceneInstance();
        if (c.refused) {
            auto* confirm = dynamic_cast<ConfirmScene*>(shown);
            ASSERT_TRUE(confirm);
            EXPECT_EQ(confirm->getDialogID(), MissionRepeatOptionScene::DIA_SHORTAGE_DIALOG);
            // A refused leave ends with the dialog, so the steps for the next frame do not apply
            // to it.
            continue;
        }
        EXPECT_EQ(shown, nullptr) << "not before the next frame";
        // The scene change is carried out by this update, not by the press, which only marks the
        // scene as leaving.
        options->updateEvent();
        ASSERT_TRUE(options->getChangecSceneInstance());
        EXPECT_EQ(options->getChangecSceneInstance()->getMySceneID(), MissionRepeatOptionScene::DEFAULT_CHECK_SCENE_ID);
    }
}

}  // namespace
