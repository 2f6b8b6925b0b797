// The repetition options' least form: it goes back to the check screen that
// opened it, or to the one remembered for it.
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "base/Ref.h"
#include "mission/MissionRepeatOptionScene.h"
#include "mission/MissionResultScenes.h"
#include "scene/SceneUtils.h"

using namespace engine;

namespace {

class MissionRepeatOptionTest : public tv2test::GameTestFixture {
protected:
    void TearDown() override {
        MissionRepeatOptionScene::setBackMissionCheckSceneID(MissionRepeatOptionScene::DEFAULT_CHECK_SCENE_ID);
        tv2test::GameTestFixture::TearDown();
    }
};

TEST_F(MissionRepeatOptionTest, TheRememberedCheckScreenIsTheBackScreen) {
    const struct {
        int remembered;
        int back;
    } cases[] = {{MissionRepeatOptionScene::DEFAULT_CHECK_SCENE_ID, 12000}, {33300, 33300}, {35020, 35020}};
    for (const auto& c : cases) {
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

}  // namespace
