// The per-unit and per-arms combo lists as a unit page asks for them: made
// from the record's id and the use layer, and popping themselves on back.
#include <gtest/gtest.h>

#include <vector>

#include "../scenekernel/KernelFixture.h"
#include "ArmsRecords.h"
#include "base/AutoreleasePool.h"
#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "scene/SceneUtils.h"
#include "town/TownScenes.h"
#include "scene/XqbListScene.h"

using namespace engine;

namespace {

class Below : public GameScene {};

class XqbListSceneTest : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        useView(640, 1136);
        tv2test::GameWorld::openLayers();
        registerTownScenes();
        auto* unit = new UnitMst();
        unit->setUnitID(100);
        UnitMstList::shared()->addObject(unit);
        tv2test::addArmsRow({500, 1, 80});
    }
    void TearDown() override {
        below.reset();
        AutoreleasePool::getInstance()->clear();
        kerneltest::KernelFixture::TearDown();
    }
    RefPtr<Below> below;
};

TEST_F(XqbListSceneTest, EachListIsMadeFromItsRecordAndUseLayer) {
    RefPtr<GameScene> units(SceneUtils::getGameScene(XqbUnitListScene::SCENE_ID, {100, 71}));
    auto* unitList = dynamic_cast<XqbUnitListScene*>(units.get());
    ASSERT_NE(unitList, nullptr);
    EXPECT_EQ(unitList->getUnit(), UnitMstList::shared()->getObject(100));
    EXPECT_EQ(unitList->getUseLayer(), 71);
    EXPECT_EQ(unitList->getTopLayer(), 74);
    RefPtr<GameScene> arms(SceneUtils::getGameScene(XqbArmsListScene::SCENE_ID, {500, 30}));
    auto* armsList = dynamic_cast<XqbArmsListScene*>(arms.get());
    ASSERT_NE(armsList, nullptr);
    EXPECT_EQ(armsList->getArms(), ArmsMstList::shared()->getObject(500));
    EXPECT_EQ(armsList->getUseLayer(), 30);
    RefPtr<GameScene> unknown(SceneUtils::getGameScene(XqbUnitListScene::SCENE_ID, {999, 71}));
    auto* empty = dynamic_cast<XqbUnitListScene*>(unknown.get());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getUnit(), nullptr);
}

TEST_F(XqbListSceneTest, BackPopsTheListOffThePageThatPushedIt) {
    for (int id : {XqbUnitListScene::SCENE_ID, XqbArmsListScene::SCENE_ID}) {
        if (!below) {
            below = RefPtr<Below>(new Below());
            runScene(below.get());
        }
        ASSERT_TRUE(stepUntil([&] { return below->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
        GameScene* list = SceneUtils::getGameScene(id, {id == XqbUnitListScene::SCENE_ID ? 100 : 500, 20});
        ASSERT_NE(list, nullptr);
        below->pushScene(list, true);
        ASSERT_TRUE(stepUntil([&] { return running() == list && !SceneManager::getInstance()->isSwitching(); })) << id;
        EXPECT_TRUE(list->touchBackPressed());
        EXPECT_TRUE(stepUntil([&] { return running() == below.get() && !SceneManager::getInstance()->isSwitching(); }))
            << id;
    }
}

}  // namespace
