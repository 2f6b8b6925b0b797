// The sphere equipment unit list: a tap opens the sphere choice of that unit
// on the layers above the list, the way back from it redraws the list once
// (and only then), and back always leaves through the step scene.
#include <gtest/gtest.h>

#include <string>

#include "UnitListFixture.h"
#include "base/AutoreleasePool.h"
#include "player/UserState.h"
#include "scene/SceneUtils.h"
#include "scene/StepScene.h"
#include "unit/UnitEqpSphereScene.h"
#include "unit/UnitEqpSphereSelectScene.h"
#include "unit/UnitScenes.h"

using namespace engine;

namespace {

// Counts the redraws the list asks for while the real redraw still runs, so a test can tell one
// redraw from none or two.
class CountingSphereList : public UnitEqpSphereScene {
public:
    void redrawUnitList() override {
        ++redraws;
        UnitEqpSphereScene::redrawUnitList();
    }
    int redraws = 0;
};

class UnitEqpSphereSceneTest : public unittest::UnitListFixture {
protected:
    // The list goes first, then whatever the autorelease pool still holds, and the fixture's own
    // state last, so that scenes are released while what the fixture set up is still there.
    void TearDown() override {
        list.reset();
        AutoreleasePool::getInstance()->clear();
        unittest::UnitListFixture::TearDown();
    }
    // Adds units "1" to "4" before the scene runs and returns once it is initialised and the scene
    // switch has ended; a tap sent earlier could meet a half-built list.
    CountingSphereList* open() {
        for (int i = 1; i <= 4; ++i) addUnit(std::to_string(i));
        list = RefPtr<CountingSphereList>(new CountingSphereList());
        runScene(list.get());
        EXPECT_TRUE(stepUntil([&] { return list->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
        return list.get();
    }
    RefPtr<CountingSphereList> list;
};

TEST_F(UnitEqpSphereSceneTest, ATapOpensTheChoiceOfThatUnitAndTheWayBackRedrawsTheListOnce) {
    CountingSphereList* scene = open();
    UserState::shared()->setFunctionType(2);  // the choice edits this summoner's side
    // Index 2 is the third entry. It is fetched before the tap so that the choice can be compared
    // with the very same object later.
    UserUnitInfo* tapped = scene->getUnitListEntries().at(2);
    scene->touchUnitThum(2);
    EXPECT_TRUE(scene->isReturningFromChoice());
    EXPECT_TRUE(stepUntil([&] { return dynamic_cast<UnitEqpSphereSelectScene*>(running()) != nullptr; }));
    settle();
    auto* choice = dynamic_cast<UnitEqpSphereSelectScene*>(running());
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->getUnit(), tapped);
    EXPECT_EQ(choice->getLayerBase(), UnitEqpSphereScene::CHOICE_LAYER_BASE);
    EXPECT_EQ(choice->getFunctionType(), 2);
    EXPECT_EQ(choice->getSelectFrame(), 0);

    EXPECT_TRUE(choice->touchBackPressed());
    EXPECT_TRUE(stepUntil([&] { return running() == scene; }));
    settle();
    ASSERT_EQ(running(), scene);
    EXPECT_EQ(scene->redraws, 1);
    EXPECT_FALSE(scene->isReturningFromChoice());
    // The flag was cleared on the way back, so showing the scene a second time must leave the
    // count at 1.
    scene->onSceneVisible();
    EXPECT_EQ(scene->redraws, 1) << "shown again for another reason: no redraw";
}

TEST_F(UnitEqpSphereSceneTest, BackAlwaysLeavesThroughTheStepScene) {
    CountingSphereList* scene = open();
    // 2000 is not opened directly: the step scene comes up first and carries the id as its next
    // scene.
    scene->setBackSceneID(2000);
    EXPECT_TRUE(scene->touchBackPressed());
    auto* step = dynamic_cast<StepScene*>(scene->getChangecSceneInstance());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->getNextSceneID(), 2000);
}

TEST_F(UnitEqpSphereSceneTest, BothScenesAreMadeFromTheirIds) {
    registerUnitScenes();
    for (int id : {UnitEqpSphereScene::SCENE_ID, UnitEqpSphereSelectScene::SCENE_ID}) {
        RefPtr<GameScene> made(SceneUtils::getGameScene(id));
        ASSERT_NE(made, nullptr) << id;
        EXPECT_EQ(made->getMySceneID(), id);
    }
}

}  // namespace
