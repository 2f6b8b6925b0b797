// The story check of the map screens: the key text of each screen, a screen
// handed back by its story starting none, and a pending story played in the
// area event scene that then returns to the screen.
#include <gtest/gtest.h>

#include <string>

#include "QuestMapFixture.h"
#include "master/ScenarioMstList.h"
#include "player/UserState.h"
#include "quest/AreaEventScene.h"
#include "quest/AreaSelectScene.h"
#include "quest/MapEventCheck.h"
#include "scene/SceneManager.h"

using namespace engine;
using namespace questmaptest;

namespace {

constexpr const char* kScript = "event/area_story.csv";

// The row gets MapEventCheck's own event type and timing, so a screen's lookup can match it, and
// the key alone decides which screen's story it is. The list receives the raw pointer and nothing
// here deletes it.
void addAreaStory(int id, const std::string& key) {
    auto* row = new ScenarioMst();
    row->setScenarioID(id);
    row->setScriptFileName(kScript);
    row->setEventType(MapEventCheck::EVENT_KIND);
    row->setEventKey(key);
    row->setTiming(MapEventCheck::EVENT_TIMING);
    // Comes back as value2 of the block that makeParam builds.
    row->setExtraInt1(4);
    row->setOpenSwitchInfo("0");  // not played yet
    ScenarioMstList::shared()->addObject(id, row);
}

class MapEventCheckTest : public QuestMapFixture {
protected:
    void SetUp() override {
        // Two lines: the second waits for a tap, so the story stays on.
        extraEntries.push_back({kScript,
                                "*HCHR_ENT00,param=RINA:Rina:N$RINA:P$320&420:0:Z$10:0:0,#\n"
                                "*HCHR_TK00,param=RINA$rina.png:L$TALK&low:0:0:0:foreground:0,msg=The gate "
                                "waits.,#\n*ENDSCR_0000,#\n",
                                "", ""});
        // Runs after the push, so the story script is already among the extra entries when the
        // base fixture sets itself up.
        QuestMapFixture::SetUp();
    }
    // Gives -100 when no scene runs or the running one is not a GameScene, so a wait on an id goes
    // on stepping instead of reading a null pointer.
    int runningId() const {
        auto* game = dynamic_cast<GameScene*>(running());
        return game ? game->getMySceneID() : -100;
    }
    // Waits that are followed by another scene change ask for this as well as the id, so the next
    // change is not requested in the middle of a switch.
    bool settled() const { return !SceneManager::getInstance()->isSwitching(); }
};

TEST_F(MapEventCheckTest, EachMapScreenLooksItsStoryUpByItsOwnKey) {
    // World 102 and area 1021 differ, so a screen that read the wrong one of the two would give a
    // visibly wrong key.
    UserState::shared()->setLastWorldID(102);
    UserState::shared()->setLastAreaID(1021);
    struct Case {
        int sceneId;
        const char* key;
    };
    // 15000 has the fixed key 10000, 15100 takes the last world, 15200 the last area, and 2000,
    // which is no map screen, gets an empty key.
    for (const Case& c : {Case{15000, "10000"}, Case{15100, "102"}, Case{15200, "1021"}, Case{2000, ""}})
        EXPECT_EQ(MapEventCheck::keyTextOf(c.sceneId), c.key) << c.sceneId;
    addAreaStory(7001, "102");
    const BaseEventScene::CParam block = MapEventCheck::makeParam("102", 15100);
    EXPECT_EQ(block.scenarioID, 7001);
    EXPECT_EQ(block.scenarioType, 1);
    EXPECT_EQ(block.timing, 1);
    EXPECT_EQ(block.scriptFile, kScript);
    EXPECT_EQ(block.value2, 4) << "the scenario's extra value goes with the block";
    EXPECT_EQ(block.nextSceneID, 15100);
    EXPECT_EQ(block.layers[0], BaseEventScene::FIRST_LAYER);
    // No story has the key 103. An empty script file is how the block shows that nothing was
    // found.
    EXPECT_TRUE(MapEventCheck::makeParam("103", 15100).scriptFile.empty());
}

TEST_F(MapEventCheckTest, AScreenHandedBackByItsStoryStartsNone) {
    addWorld(101, 1);
    // This story would match the world select's key, so the false result below comes from the
    // returned flag and not from a missing story.
    addAreaStory(7000, "10000");
    // The screen is never given to the Director, so the RefPtr is what keeps it alive for the
    // test.
    RefPtr<WorldSelectScene> screen(WorldSelectScene::Create(-1, false));
    screen->setReturnFromEvent(true);
    EXPECT_FALSE(screen->eventCheck());
    EXPECT_FALSE(screen->isEventStarted());
}

TEST_F(MapEventCheckTest, APendingStoryPlaysFirstAndTheScreenComesBackWithoutIt) {
    addWorld(101, 1);
    addAreaStory(7000, "10000");
    openLayers();
    auto* screen = WorldSelectScene::Create(-1, true);
    Director::getInstance()->replaceScene(screen);
    ASSERT_TRUE(stepUntil([&] { return runningId() == AreaEventScene::SCENE_ID && settled(); }, 240));
    auto* story = dynamic_cast<AreaEventScene*>(running());
    ASSERT_TRUE(story);
    EXPECT_EQ(story->getParam().scenarioID, 7000);
    EXPECT_EQ(story->getParam().scenarioKey, "10000");
    EXPECT_EQ(story->getParam().nextSceneID, WorldSelectScene::SCENE_ID);
    // The story is asked to end only once it has finished initializing.
    ASSERT_TRUE(stepUntil([&] { return story->isInitialized(); }, 120));

    // The story's end: back to the screen by its id, the returned flag set.
    ASSERT_TRUE(story->changeNextScene());
    ASSERT_TRUE(stepUntil([&] { return runningId() == WorldSelectScene::SCENE_ID && settled(); }, 240));
    auto* back = dynamic_cast<WorldSelectScene*>(running());
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isReturnFromEvent());
    // Before initialization a false isEventStarted would prove little, as the screen might not
    // have reached its story check yet. The story row is still in the list, so the returned flag
    // is what holds it back.
    ASSERT_TRUE(stepUntil([&] { return back->isInitialized(); }, 120));
    EXPECT_FALSE(back->isEventStarted());
    EXPECT_TRUE(back->getGate()) << "the screen builds itself this time";
}

TEST_F(MapEventCheckTest, TheAreaMapPlaysTheStoryOfTheLastWorld) {
    addWorld(101, 1);
    addArea(1011, 101, 1);
    addAreaStory(7100, "101");
    // The area map's key is the last world, so 101 must be stored before the screen runs its
    // check. It matches the key of story 7100.
    UserState::shared()->setLastWorldID(101);  // as the world select leaves it
    openLayers();
    auto* screen = AreaSelectScene::Create(0);
    Director::getInstance()->replaceScene(screen);
    ASSERT_TRUE(stepUntil([&] { return runningId() == AreaEventScene::SCENE_ID; }, 240));
    auto* story = dynamic_cast<AreaEventScene*>(running());
    ASSERT_TRUE(story);
    EXPECT_EQ(story->getParam().nextSceneID, AreaSelectScene::SCENE_ID);
}

}  // namespace
