// The storage top's buttons, navigator and one-shot way back, and the
// important items: one cell per stack in the store's order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GLTestContext.h"
#include "ItemListFixture.h"
#include "item/ImportantItemListScene.h"
#include "item/ItemTopScene.h"
#include "master/LibraryMst.h"
#include "player/UserState.h"
#include "scene/SceneUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/SpriteButton.h"
#include "ui/UICacheList.h"

using namespace engine;

namespace {

// A scene that does nothing but carry its id, so that a test can tell by number which scene a
// change ended in.
class Target : public GameScene {
public:
    explicit Target(int id) { setMySceneID(id); }
};

class ItemTopTest : public itemtest::ItemListFixture {
protected:
    void SetUp() override {
        itemtest::ItemListFixture::SetUp();
        TV2_REQUIRE_GL();
        // The id is captured by value, since the factory runs long after this loop has ended and
        // has to build a Target with its own number.
        for (int id : {15200, 30000})
            SceneUtils::registerGameScene(id, [id](int) -> GameScene* { return new Target(id); });
        world.pack("storage.cpk",
                   {{ItemTopScene::LAYOUT,
                     itemtest::joinLines({"20,100,200,400,0,navi_image", "300,200,264,112,0,btn_1",
                                          "300,340,264,112,0,btn_2", "300,480,264,112,0,btn_3",
                                          "300,620,264,112,0,btn_4", "20,760,600,100,0,balloon"}),
                     "", ""},
                    {ImportantItemListScene::LAYOUT, itemtest::joinLines(itemtest::listLayout()), "", ""},
                    {"navi/a.png", tv2test::solidPNG(50, 60, Color4B(0, 0, 200, 255)), "", ""},
                    {"navi/b.png", tv2test::solidPNG(50, 30, Color4B(0, 200, 0, 255)), "", ""}});
        FileManager::shared()->bindCpkAndWait("storage.cpk");
        // The way back lives in a shared object that outlasts the test, so it is cleared here and
        // again in TearDown; a value left over would send the next test's Back somewhere else.
        UserState::shared()->returnSceneID = 0;
    }
    void TearDown() override {
        top.reset();
        NaviCharaMstList::shared()->removeAllObjects();
        ImportantItemMstList::shared()->removeAllObjects();
        UserState::shared()->returnSceneID = 0;
        itemtest::ItemListFixture::TearDown();
    }
    // Takes one picture path, or two with a comma between them. The position "5,7" is an offset,
    // and the scene id ties the row to the storage top.
    static void navi(const std::string& images) {
        auto* n = new NaviCharaMst();
        n->setNaviId(1);
        n->setSceneId(ItemTopScene::SCENE_ID);
        n->setSceneParam("1");
        n->setImageName(images);
        n->setPos("5,7");
        n->setMessage("Storage");
        NaviCharaMstList::shared()->storeRecord(n);
    }
    void frames() {
        itemFrames();
        std::vector<std::string> names = {"btn_large1.png", "btn_large2.png"};
        // The picture names come from the scene's own button table, so a changed icon or label
        // there needs no change here.
        for (const auto& b : ItemTopScene::BUTTONS) {
            names.push_back(b.icon);
            names.push_back(b.label);
        }
        addFrames(names);
    }
    ItemTopScene* openTop() {
        top = RefPtr<ItemTopScene>(new ItemTopScene());
        return run(top.get());
    }
    // An important item needs both its master row and a stack in the user's items. The order of
    // the calls is the order in which the rows enter the store, and the order test relies on that.
    static void important(int id, int count) {
        auto* row = new ImportantItemMst();
        row->setItemID(id);
        row->setName("Key " + std::to_string(id));
        ImportantItemMstList::shared()->storeRecord(row);
        stack(23, id, count, 999);
    }
    int runningId() const {
        auto* scene = dynamic_cast<GameScene*>(running());
        // Gives 0 while a switch is under way or when the top scene is no GameScene, so waiting
        // for an id also waits for the end of the transition.
        return scene && !SceneManager::getInstance()->isSwitching() ? scene->getMySceneID() : 0;
    }
    RefPtr<ItemTopScene> top;
};

TEST_F(ItemTopTest, WithoutANavigatorTheFourButtonsStillShow) {
    frames();
    ItemTopScene* scene = openTop();
    // With no row for this scene, all that hangs on the navigator stays empty: pictures, balloon,
    // background and music. The buttons must not depend on it.
    EXPECT_EQ(scene->getNavi(), nullptr);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_NE(scene->getButton(n), nullptr) << n;
        EXPECT_NE(scene->getButtonLabel(n), nullptr) << n;
    }
    EXPECT_EQ(scene->getNaviPictures().first, nullptr);
    EXPECT_FALSE(scene->hasBalloon());
    EXPECT_EQ(scene->getBackgroundId(), 0);
    EXPECT_TRUE(scene->getPlayedBgm().empty());
}

TEST_F(ItemTopTest, TheSecondPictureSitsDirectlyBelowTheFirst) {
    frames();
    navi("navi/a.png,navi/b.png");
    ItemTopScene* scene = openTop();
    const auto& pictures = scene->getNaviPictures();
    ASSERT_NE(pictures.first, nullptr);
    ASSERT_NE(pictures.second, nullptr);
    // (x - offset, y): the y offset takes no part here.
    const Vec2 first = Coord::CCStoUI(pictures.first->getPosition());
    // The layout puts navi_image at 20,100 and the offset is 5,7. The x is 20 - 5 = 15, and the y
    // stays 100 instead of moving by 7.
    EXPECT_FLOAT_EQ(first.x, 15);
    EXPECT_FLOAT_EQ(first.y, 100);
    EXPECT_FLOAT_EQ(pictures.second->getPositionX(), pictures.first->getPositionX());
    // Engine y grows upwards, so the lower picture has the smaller value. The gap of 60 is the
    // height of the first picture, not the 30 of the second.
    EXPECT_FLOAT_EQ(pictures.first->getPositionY() - pictures.second->getPositionY(), 60);
    EXPECT_TRUE(scene->hasBalloon());
}

TEST_F(ItemTopTest, OnePictureWithoutAComma) {
    frames();
    navi("navi/a.png");
    ItemTopScene* scene = openTop();
    EXPECT_NE(scene->getNaviPictures().first, nullptr);
    // Without a comma the whole name is the first picture, and no second one is made from an empty
    // rest.
    EXPECT_EQ(scene->getNaviPictures().second, nullptr);
}

TEST_F(ItemTopTest, TheButtonsOpenTheirLists) {
    const int expected[] = {8220, 8200, 8610, 8700};
    // Buttons are numbered from 1 but the table from 0, hence the n - 1.
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(ItemTopScene::BUTTONS[n - 1].sceneId, expected[n - 1]);
    ItemTopScene* scene = openTop();
    scene->touchButton4();
    ASSERT_NE(scene->getChangecSceneInstance(), nullptr);
    // The next scene is looked at right after the touch, without stepping through the transition.
    EXPECT_EQ(scene->getChangecSceneInstance()->getMySceneID(), ImportantItemListScene::SCENE_ID);
}

TEST_F(ItemTopTest, TheStoredReturnSceneIsUsedOnceThenTheTownTop) {
    UserState::shared()->returnSceneID = 15200;
    ItemTopScene* scene = openTop();
    EXPECT_TRUE(scene->touchBackPressed());
    // The stored id is cleared during the press itself, before the change of scene is finished.
    // This is what makes it good for one use only.
    EXPECT_EQ(UserState::shared()->returnSceneID, 0);
    EXPECT_EQ(scene->getBackSceneID(), 15200);
    ASSERT_TRUE(stepUntil([&] { return runningId() == 15200; }));
    // A fresh storage top opened from the target finds no stored id any more, so its Back has to
    // fall to the fixed scene.
    auto* again = new ItemTopScene();
    static_cast<GameScene*>(running())->changeScene(again);
    // The id alone could be read too early; the new scene must also be on top and initialised
    // before its Back is pressed.
    ASSERT_TRUE(stepUntil([&] { return running() == again && again->isInitialized() && runningId() == 8000; }));
    EXPECT_TRUE(again->touchBackPressed());
    EXPECT_EQ(again->getBackSceneID(), ItemTopScene::BACK_SCENE_ID);
    EXPECT_TRUE(stepUntil([&] { return runningId() == ItemTopScene::BACK_SCENE_ID; }));
}

// Reuses the storage fixture for its archive, frames and rows, and adds the list scene, which is
// dropped before the base empties the item tables.
class ImportantItemsTest : public ItemTopTest {
protected:
    void TearDown() override {
        list.reset();
        ItemTopTest::TearDown();
    }
    ImportantItemListScene* openList() {
        list = RefPtr<ImportantItemListScene>(new ImportantItemListScene());
        return run(list.get());
    }
    RefPtr<ImportantItemListScene> list;
};

TEST_F(ImportantItemsTest, AStackOfTwelveHundredIsOneCellReadingNineHundredNinetyNinePlus) {
    TV2_REQUIRE_GL();
    frames();
    important(5, 1200);
    ImportantItemListScene* scene = openList();
    ASSERT_EQ(scene->getEntries().size(), 1u);
    // The count in the entry stays exact; only the label is shortened above 999. The stack is also
    // over its limit of 999 and still is not split into two cells.
    EXPECT_EQ(scene->getEntries().at(0)->getCount(), 1200);
    BitmapLabelEx* label = scene->getUICacheList()->getBitmapLabelEx(ItemListBaseScene::getCacheKey(scene->getEntries().at(0)), "num");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "X999+");
    EXPECT_EQ(scene->getSortFilterButton(), nullptr);
    EXPECT_EQ(scene->getBackSceneID(), ItemListBaseScene::BACK_SCENE_ID);
}

TEST_F(ImportantItemsTest, TheStoresOrderStandsWhateverTheSortSettings) {
    // The order 9, 3, 6 is neither rising nor falling, so no sort by id could produce it by
    // chance.
    important(9, 1);
    important(3, 1);
    important(6, 1);
    ItemSortInfo::shared()->setSortState(1);
    ItemSortInfo::shared()->setOrderFlg(1);
    ImportantItemListScene* scene = openList();
    std::vector<int> ids;
    for (const UserItemInfoByFrame* e : scene->getEntries()) ids.push_back(e->getItemId());
    EXPECT_EQ(ids, (std::vector<int>{9, 3, 6}));
}

// The release entry leads and is counted once: (entries + 4) / 5 rows under 50.
TEST_F(ImportantItemsTest, TheReleaseEntryIsCountedOnceInTheRows) {
    // Rows are 100 high and the division drops the rest. Four items with the release entry are 5,
    // so (5 + 4) / 5 = 1 row and 150; counted twice they would be 6, and 250. Nine with it are 10,
    // so 2 rows and 250.
    const struct {
        int items;
        bool filter;
        float height;
    } cases[] = {{0, false, 50}, {4, true, 150}, {5, false, 150}, {5, true, 250}, {9, true, 250}};
    for (const auto& c : cases) {
        // All cases share one test body, so rows, stacks and filter of the previous case must go
        // first, or the counts would add up.
        UserItemInfoList::shared()->removeAllObjects();
        ImportantItemMstList::shared()->removeAllObjects();
        resetItemSort();
        for (int i = 0; i < c.items; ++i) important(300 + i, 1);
        if (c.filter) ItemSortInfo::shared()->setFilterState(ItemSortInfo::getBitRare(0), true);
        RefPtr<ImportantItemListScene> scene(new ImportantItemListScene());
        // The scene is built by hand here and never run. The entries have to exist before the
        // scroll area is set, because its height is worked out from them.
        scene->loadLayout(ImportantItemListScene::LAYOUT);
        scene->createItemList();
        scene->setScrollArea();
        ASSERT_EQ(static_cast<int>(scene->getEntries().size()), c.items + (c.filter ? 1 : 0));
        if (c.filter) {
            EXPECT_EQ(scene->getEntries().at(0)->getItemId(), ItemListBaseScene::REMOVE_FILTER_ID);
        }
        EXPECT_FLOAT_EQ(scene->getContentHeight(), c.height) << c.items << " filter " << c.filter;
        scene.reset();
        // Empties the pool so that objects left over from this round are released before the next
        // one removes their rows.
        AutoreleasePool::getInstance()->clear();
    }
}

}  // namespace
