// The last result step: the closing story looked up once and played in
// the area event scene, the sub kind by mission type, and the return when
// there is no story.
#include <gtest/gtest.h>

#include <string>

#include "../protocol/SceneServerFixture.h"
#include "GameWorld.h"
#include "master/MissionMst.h"
#include "master/ScenarioMstList.h"
#include "mission/MissionResultEndScene.h"
#include "mission/MissionResultScenes.h"
#include "player/MissionRewardInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "quest/AreaEventScene.h"
#include "quest/QuestScenes.h"
#include "rules/TutorialManager.h"
#include "scene/SceneUtils.h"
#include "script/Script.h"

using namespace engine;

namespace {

constexpr int kMission = 7001;

// Adds a story row keyed by the mission's id as text. The timing is the sub kind the end step
// looks for, so it must match the one derived from the mission type and result, or the row is not
// found.
void addScenario(int id, const std::string& script, int timing) {
    auto* row = new ScenarioMst();
    row->setScenarioID(id);
    row->setScriptFileName(script);
    row->setEventType(MissionResultEndScene::SCENARIO_KIND);
    row->setEventKey(std::to_string(kMission));
    row->setTiming(timing);
    row->setOpenSwitchInfo("0");  // not played yet
    ScenarioMstList::shared()->addObject(id, row);
}

// Sets up everything the end step reads about the finished mission: its master row, the last and
// the cleared mission id, and the result kind, 2 for cleared and 1 for lost.
void addMission(int type, bool cleared) {
    auto* mission = new MissionMst();
    mission->setMissionID(kMission);
    mission->setMissionType(type);
    MissionMstList::shared()->addObject(mission);
    UserState::shared()->setLastMissionID(kMission);
    MissionRewardInfo::shared()->setClearMissionID(kMission);
    UserMissionInfo::shared()->setMissionResultKind(cleared ? 2 : 1);
}

class ResultEndTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        registerQuestScenes();
        registerMissionResultScenes();
        // The home scene is replaced by a plain landing scene, so a test can recognise the return
        // by its id alone.
        SceneUtils::registerGameScene(GameScene::HOME_SCENE_ID, [](int) -> GameScene* { return new LandingScene(); });
    }
    void TearDown() override {
        // The makers and the result slots are static and outlive a test, so they are cleared here
        // to keep one test's scenes out of the next.
        BaseEventScene::setAreaEventMaker(nullptr);
        TutorialManager::setBattleScreenMaker(nullptr);
        CScript::setMissionStartMaker(nullptr);
        MissionResultBaseScene::clearResultSlots();
        SceneServerFixture::TearDown();
    }
};

// Types 1 and 99 look for timing 2 when cleared and 3 when lost; types 2 and 3 give -1. No
// scenario row is added here, so the key, timing and next scene are filled in even when no story
// is found.
TEST_F(ResultEndTest, TheSubKindFollowsTheMissionTypeAndTheWayItEnded) {
    struct Case {
        int type;
        bool cleared;
        int timing;
    };
    const Case cases[] = {{1, true, 2}, {1, false, 3}, {99, true, 2}, {99, false, 3}, {3, true, -1}, {2, false, -1}};
    for (const Case& c : cases) {
        CChgEvent::CMissionResult block;
        block.fill(kMission, c.type, c.cleared);
        EXPECT_EQ(block.timing, c.timing) << c.type << (c.cleared ? " cleared" : " lost");
        EXPECT_EQ(block.scenarioKey, std::to_string(kMission));
        EXPECT_EQ(block.nextSceneID, MissionResultEndScene::SCENE_ID);
        EXPECT_FALSE(block.storyExists) << "no scenario";
    }
}

TEST_F(ResultEndTest, AClosingStoryPlaysInTheAreaEventSceneAfterAnEightFrameFade) {
    addMission(1, true);
    addScenario(8100, "script_end.csv", 2);
    // The fade is stored in seconds; at 60 frames a second it comes to eight frames.
    EXPECT_NEAR(MissionResultEndScene::BGM_FADE_SECONDS * 60, 8.0, 1e-4);
    // The reference keeps the end scene alive after the director has replaced it, so the wait on
    // its state never reads a freed object.
    RefPtr<MissionResultEndScene> scene(new MissionResultEndScene());
    show(scene.get());
    ASSERT_TRUE(pumpUntil([&] { return scene->isStoryRunning(); }));
    EXPECT_EQ(scene->getStoryParam().scenarioID, 8100);
    EXPECT_EQ(scene->getStoryParam().scriptFile, "script_end.csv");
    ASSERT_TRUE(pumpUntil([&] { return runningId() == AreaEventScene::SCENE_ID; }))
        << "the area event scene replaces the end screen";
    auto* story = dynamic_cast<AreaEventScene*>(director()->getRunningScene());
    ASSERT_NE(story, nullptr);
    // The story is told to open the end scene's id when it finishes, which leads back into this
    // step a second time.
    EXPECT_EQ(story->getParam().nextSceneID, MissionResultEndScene::SCENE_ID);
    scene.reset();
}

// The scenario row is still marked as not played, so a second look-up would find it and start the
// story again. The flag, set before the scene is shown, is what breaks that loop and leads
// straight home.
TEST_F(ResultEndTest, TheEndScreenTheStoryOpensReturnsWithoutASecondLookUp) {
    addMission(1, true);
    addScenario(8100, "script_end.csv", 2);
    auto* returned = new MissionResultEndScene();
    returned->setReturnFromEvent(true);
    show(returned);
    ASSERT_TRUE(pumpUntil([&] { return runningId() == GameScene::HOME_SCENE_ID; }));
}

TEST_F(ResultEndTest, AScenarioWithoutAScriptReturnsAtOnce) {
    addMission(3, true);
    // Type 3 gives sub kind -1, and the row carries -1 too, so the look-up succeeds. Only the
    // empty script name keeps the story from counting as existing.
    addScenario(8101, "", -1);
    RefPtr<MissionResultEndScene> scene(new MissionResultEndScene());
    // The check is called directly before the scene runs, so its result and the filled story block
    // can be read before the return home begins.
    EXPECT_FALSE(scene->eventCheck());
    EXPECT_EQ(scene->getStoryParam().scenarioID, 8101) << "found, sub kind -1";
    EXPECT_FALSE(scene->getStoryParam().storyExists);
    show(scene.get());
    ASSERT_TRUE(pumpUntil([&] { return runningId() == GameScene::HOME_SCENE_ID; }));
    scene.reset();
}

}  // namespace
