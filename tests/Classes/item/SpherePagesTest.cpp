// The sphere pages the unit screens push through the framework's makers:
// each keeps what it was given and pops on back; the sort page leaves the
// stored settings as they were.
#include <gtest/gtest.h>

#include "../unit/UnitListFixture.h"
#include "base/AutoreleasePool.h"
#include "item/ItemScenes.h"
#include "item/SphereItemDetailScene.h"
#include "item/SphereSortScene.h"
#include "master/ItemMst.h"
#include "player/SphereSortInfo.h"
#include "player/UserSphereInfo.h"
#include "scene/SpherePages.h"

using namespace engine;

namespace {

class SpherePagesTest : public unittest::UnitListFixture {
protected:
    void SetUp() override {
        unittest::UnitListFixture::SetUp();
        registerItemScenes();
    }
    void TearDown() override {
        under.reset();
        AutoreleasePool::getInstance()->clear();
        unittest::UnitListFixture::TearDown();
    }
    // A plain screen under the page, then the page pushed over it.
    GameScene* pushOver(GameScene* page) {
        under = RefPtr<GameScene>(new GameScene());
        runScene(under.get());
        EXPECT_TRUE(stepUntil([&] { return under->isInitialized(); }));
        under->pushScene(page);
        EXPECT_TRUE(stepUntil([&] { return running() == page; }));
        return page;
    }
    RefPtr<GameScene> under;
};

TEST_F(SpherePagesTest, TheDetailPageKeepsItsSphereAndRecordAndPopsOnBack) {
    auto* row = new SphereItemMst();
    row->setItemID(21);
    SphereItemMstList::shared()->storeRecord(row);
    auto* sphere = new UserSphereInfo();
    sphere->setUserSphereId("c1");
    sphere->setSphereId(21);
    UserSphereInfoList::shared()->addObject("c1", sphere);

    // Held: the frames before the push drain the pool the page sits in.
    RefPtr<GameScene> made(SpherePages::makeDetail(sphere, 73));
    auto* page = dynamic_cast<SphereItemDetailScene*>(made.get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getSphere(), sphere);
    EXPECT_EQ(page->getRecord(), static_cast<const ItemBaseMst*>(row));
    EXPECT_EQ(page->getReturnLayer(), 73);
    pushOver(page);
    EXPECT_TRUE(page->touchBackPressed());
    EXPECT_TRUE(stepUntil([&] { return running() == under.get(); }));
}

TEST_F(SpherePagesTest, TheSortPageKeepsItsParametersAndBackStoresItsOwnChoice) {
    SphereSortInfo* sort = SphereSortInfo::shared();
    sort->setSortState(3);
    sort->setOrderFlg(0);
    sort->setFlgWithSceneID(2510);
    RefPtr<GameScene> made(SpherePages::makeSort(3, 6, 2510, "Spheres"));
    auto* page = dynamic_cast<SphereSortScene*>(made.get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getFirstLayer(), 3);
    EXPECT_EQ(page->getEndLayer(), 6);
    EXPECT_EQ(page->getTargetSceneID(), 2510);
    EXPECT_EQ(page->getSubheaderString(), "Spheres");
    EXPECT_EQ(page->getSortState(), 3) << "the stored choice is the page's start";
    pushOver(page);
    page->chooseSort(1);
    sort->setSortState(5);  // a change beside the page: its own choice wins
    EXPECT_TRUE(page->touchBackPressed());
    EXPECT_TRUE(stepUntil([&] { return running() == under.get(); }));
    sort->setSortState(0);
    sort->setOrderFlg(0);
    sort->getFlgWithSceneID(2510);
    EXPECT_EQ(sort->getSortState(), 1);
    EXPECT_EQ(sort->getOrderFlg(), 1);
    sort->setSortState(0);
    sort->setOrderFlg(0);
    sort->setFlgWithSceneID(2510);
}

}  // namespace
