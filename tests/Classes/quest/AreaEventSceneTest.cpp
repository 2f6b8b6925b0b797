// The area event scene the screens play their stories in, as the mission
// screens' registration makes it: scene 310 with the whole block, its
// scene list kept, and no library replay pending.
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "quest/AreaEventScene.h"
#include "quest/QuestScenes.h"
#include "script/BaseEventScene.h"
#include "script/PlayScenarioInfo.h"
#include "script/Script.h"
#include "rules/TutorialManager.h"

using namespace engine;

namespace {

class AreaEventSceneTest : public tv2test::GameTestFixture {
protected:
    // The makers are static hooks that outlive a test. Left in place, they would break the check
    // that no scene is made before the registration, depending on which test ran first. The
    // scenario info is shared too and is cleared with them.
    void TearDown() override {
        BaseEventScene::setAreaEventMaker(nullptr);
        TutorialManager::setBattleScreenMaker(nullptr);
        CScript::setMissionStartMaker(nullptr);
        PlayScenarioInfo::shared()->clear();
        tv2test::GameTestFixture::TearDown();
    }
};

TEST_F(AreaEventSceneTest, TheStorySceneIs310WithTheWholeBlockAndNoLibraryReplay) {
    BaseEventScene::CParam block;
    block.scenarioID = 10002;
    block.scriptFile = "script_OP1_2.csv";
    block.summary = "A summary";
    block.nextSceneID = 51;
    block.returnCode = 7;
    RefPtr<GameScene> held(new GameScene());
    block.sceneList.push_back(held);
    // Has to run before registerQuestScenes(), since without a maker the call gives null.
    EXPECT_EQ(BaseEventScene::makeAreaEvent(block), nullptr) << "nothing before the registration";

    registerQuestScenes();
    // Set beforehand, so the false read below shows that making the scene cleared it.
    PlayScenarioInfo::shared()->setReturnLibrary(true);
    RefPtr<GameScene> made(BaseEventScene::makeAreaEvent(block));
    auto* story = dynamic_cast<AreaEventScene*>(made.get());
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->getMySceneID(), AreaEventScene::SCENE_ID);
    EXPECT_FALSE(PlayScenarioInfo::shared()->isReturnLibrary());
    const BaseEventScene::CParam& kept = story->getParam();
    EXPECT_EQ(kept.scenarioID, 10002);
    EXPECT_EQ(kept.scriptFile, "script_OP1_2.csv");
    EXPECT_EQ(kept.summary, "A summary");
    EXPECT_EQ(kept.nextSceneID, 51);
    EXPECT_EQ(kept.returnCode, 7);
    ASSERT_EQ(kept.sceneList.size(), 1u);
    // The very same scene object, not a new one.
    EXPECT_EQ(kept.sceneList[0].get(), held.get());
    // story and kept point into this scene, so neither may be used from here on.
    made.reset();
    held.reset();
}

}  // namespace
