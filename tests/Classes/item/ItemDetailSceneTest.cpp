// The item and sphere pop-ups: what they draw, how they close, the
// important item's picture, the favourite switch and its one queued
// request, and pushItemDetailScene's four forms.
#include <gtest/gtest.h>

#include <string>

#include "ItemListFixture.h"
#include "GLTestContext.h"
#include "player/UserFavoriteInfoList.h"
#include "player/UserSphereInfo.h"
#include "protocol/request/UnitRequests.h"
#include "ui/GameNodeBase.h"
#include "ui/GameSprite.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

// Each test opens a pop-up over a scene underneath, and most then close it and check that the
// lower scene is running again. The sphere and push fixtures build on the same helpers.
class ItemDetailTest : public itemtest::ItemListFixture {
protected:
    // The page is released before the base fixture takes down what it was drawn with.
    void TearDown() override {
        held.reset();
        itemtest::ItemListFixture::TearDown();
    }
    // Returns the page in its own type, so a test can go on using getters that GameScene lacks,
    // while held keeps it as a plain GameScene. Call setParam first: the page draws itself when it
    // is initialised, from the record it has by then.
    template <class Page>
    Page* open(Page* page) {
        // Held: the frames before the push drain the pool the page sits in.
        held = RefPtr<GameScene>(page);
        pushOver(page);
        return page;
    }
    // The tap action the background's touch component was given.
    static void tapBackground(GameSprite* rect) {
        // A failed ASSERT here leaves only this helper, which is why it returns void; the calling
        // test carries on and then fails to get back to the lower scene.
        ASSERT_NE(rect, nullptr);
        TouchComponent* touch = ccsutil::node::getTouchComponent(rect);
        ASSERT_NE(touch, nullptr) << "the background takes no tap";
        // Runs the action directly, without a touch position, so this covers what a tap does and
        // not where it lands.
        touch->onTap();
    }
    // The lower scene can already be the running one while the switch is still under way, so both
    // are awaited before a test ends or pushes again.
    bool backOnUnder() {
        return stepUntil([&] { return running() == under.get() && !SceneManager::getInstance()->isSwitching(); });
    }
    // Stores the record and its explanation under one id, as the pop-up looks them up separately.
    // An empty picture name stands for an item with no picture to show.
    static ImportantItemMst* importantRow(int id, const std::string& picture) {
        auto* row = new ImportantItemMst();
        row->setItemID(id);
        row->setName("Key " + std::to_string(id));
        row->setImageName(picture);
        ImportantItemMstList::shared()->addObject(id, row);
        auto* explain = new ImportantItemExplainMst();
        explain->setItemID(id);
        explain->setExplainShort("Opens a door");
        explain->setExplainLong("An old key.");
        ImportantItemExplainMstList::shared()->addObject(id, explain);
        return row;
    }
    // Replaced by each open and emptied in TearDown. Its type is the common base so that any
    // pop-up fits.
    RefPtr<GameScene> held;
};

TEST_F(ItemDetailTest, AnEffectTextOfAHundredBytesIsDrawnAtSixteenAndOneByteLessAtTheControlsSize) {
    // The limit lies between 99 and 100: at 100 the size falls to 16, below it the control's own
    // 20 is kept. This part needs no graphics and so comes before the GL check.
    EXPECT_EQ(ItemDetailScene::effectFontSize(std::string(100, 'a'), 20), 16);
    EXPECT_EQ(ItemDetailScene::effectFontSize(std::string(99, 'a'), 20), 20);
    TV2_REQUIRE_GL();
    itemFrames();
    ItemMst* row = itemRow(101, 1, 2, 10);
    explainRow(101, std::string(100, 'e'), "Heals a unit.");
    auto* page = open(ItemDetailScene::create());
    // The cast selects the overload for master records; a user's stack goes to another one. 73 is
    // the base layer, which the page gives back through getBaseLayer.
    page->setParam(static_cast<const ItemBaseMst*>(row), 73);
    // Drawn at initialisation: the page is opened after setParam here.
    page->drawItemDetail();
    EXPECT_EQ(page->getEffectFontSize(), 16);
    ASSERT_NE(page->getNameLabel(), nullptr);
    EXPECT_EQ(page->getNameLabel()->getTagString(), "Item 101");
}

// Here the page gets the user's stack and must find the master record and explanation through item
// id 101. The 99-byte effect text stays just under the limit, so it keeps size 20.
TEST_F(ItemDetailTest, TheStackFormFindsItsRecordAndExplanationAndBackPopsAtOnce) {
    TV2_REQUIRE_GL();
    itemFrames();
    itemRow(101, 1, 2, 10);
    explainRow(101, std::string(99, 'e'), "Heals a unit.");
    UserItemInfo* s = stack(20, 101, 5, 10);
    ItemDetailScene* page = ItemDetailScene::create();
    page->setParam(s, 73);
    open(page);
    EXPECT_EQ(page->getSceneType(), ItemDetailScene::TYPE_USER);
    ASSERT_NE(page->getMaster(), nullptr);
    EXPECT_EQ(page->getMaster()->getItemID(), 101);
    ASSERT_NE(page->getExplain(), nullptr);
    EXPECT_EQ(page->getEffectFontSize(), 20);
    ASSERT_NE(page->getDescLabel(), nullptr);
    // The picture button belongs to important items that have a picture; an ordinary item has
    // none.
    EXPECT_EQ(page->getImageButton(), nullptr);
    // True means the page dealt with the key itself. The pop that follows is awaited by
    // backOnUnder.
    EXPECT_TRUE(page->touchBackPressed());
    EXPECT_TRUE(backOnUnder());
}

// Item 102 gets a record but no explanation. The name and thumbnail come from the record and are
// still drawn, while the effect and description labels are left out. The background must take its
// tap all the same, or the pop-up could not be closed that way.
TEST_F(ItemDetailTest, WithoutAnExplanationThePopUpShowsTheItemAndABackgroundTapClosesIt) {
    TV2_REQUIRE_GL();
    itemFrames();
    ItemMst* row = itemRow(102, 1, 2, 10);
    ItemDetailScene* page = ItemDetailScene::create();
    page->setParam(static_cast<const ItemBaseMst*>(row), 73);
    open(page);
    EXPECT_EQ(page->getExplain(), nullptr);
    ASSERT_NE(page->getNameLabel(), nullptr) << "the item is still named";
    EXPECT_EQ(page->getNameLabel()->getTagString(), "Item 102");
    EXPECT_NE(page->getCacheSprite("item_thum", "thum_base_sprite"), nullptr) << "the thumbnail is drawn";
    EXPECT_EQ(page->getEffectLabel(), nullptr);
    EXPECT_EQ(page->getDescLabel(), nullptr);
    tapBackground(page->getBackRect());
    EXPECT_TRUE(backOnUnder());
}

TEST_F(ItemDetailTest, WithoutARecordThePopUpStaysDimAndABackgroundTapClosesIt) {
    TV2_REQUIRE_GL();
    itemFrames();
    ItemDetailScene* page = ItemDetailScene::create();
    // The cast is needed: a bare nullptr would fit more than one of the pointer overloads. With no
    // record there is no name to draw, yet the background and its tap action must still be set up.
    page->setParam(static_cast<const ItemBaseMst*>(nullptr), 73);
    open(page);
    EXPECT_EQ(page->getNameLabel(), nullptr);
    tapBackground(page->getBackRect());
    EXPECT_TRUE(backOnUnder());
}

// The same tap has two meanings, decided by whether the picture is shown. The first one hides the
// picture and enables its button again; only the second, with no picture left, pops the page.
TEST_F(ItemDetailTest, ABackgroundTapClosesTheShownPictureFirstAndTheNextTapThePopUp) {
    TV2_REQUIRE_GL();
    itemFrames();
    ImportantItemMst* row = importantRow(7, kPicture);
    ItemDetailScene* page = ItemDetailScene::create();
    page->setParam(static_cast<const ItemBaseMst*>(row), 73);
    open(page);
    ASSERT_NE(page->getImageButton(), nullptr);
    page->touchImageBtn();
    ASSERT_TRUE(page->isPictureShown());
    // The button is disabled while its picture is up, so the picture cannot be opened a second
    // time over itself.
    EXPECT_FALSE(page->getImageButton()->getIsEnable());
    page->touchBackRect();
    EXPECT_FALSE(page->isPictureShown());
    EXPECT_TRUE(page->getImageButton()->getIsEnable());
    // A pop takes effect on a later frame. Stepping two frames gives a wrongly requested one time
    // to show before the page is checked.
    stepFrames(2);
    EXPECT_EQ(running(), page);
    page->touchBackRect();
    EXPECT_TRUE(backOnUnder());
}

// Unlike a background tap, the back key does not stop at the picture: one press leaves the page,
// picture and all.
TEST_F(ItemDetailTest, TheBackKeyPopsAtOnceWhileThePictureIsShown) {
    TV2_REQUIRE_GL();
    itemFrames();
    ImportantItemMst* row = importantRow(8, kPicture);
    ItemDetailScene* page = ItemDetailScene::create();
    page->setParam(static_cast<const ItemBaseMst*>(row), 73);
    open(page);
    page->touchImageBtn();
    ASSERT_TRUE(page->isPictureShown());
    EXPECT_TRUE(page->touchBackPressed());
    EXPECT_TRUE(backOnUnder());
}

// The record and explanation are both there, so the missing button is due to the empty picture
// name alone.
TEST_F(ItemDetailTest, AnImportantItemWithoutAPictureHasNoPictureButton) {
    TV2_REQUIRE_GL();
    itemFrames();
    ImportantItemMst* row = importantRow(9, "");
    ItemDetailScene* page = ItemDetailScene::create();
    page->setParam(static_cast<const ItemBaseMst*>(row), 73);
    open(page);
    EXPECT_EQ(page->getImageButton(), nullptr);
}

// ---------------------------------------------------------------- the sphere pop-up

class SphereDetailTest : public ItemDetailTest {
protected:
    // Makes the master record together with its explanation. A test that wants a sphere without
    // one removes it again.
    static SphereItemMst* sphereRow(int id) {
        auto* row = new SphereItemMst();
        row->setItemID(id);
        row->setName("Sphere " + std::to_string(id));
        row->setSphereType(1);
        SphereItemMstList::shared()->storeRecord(row);
        auto* explain = new SphereItemExplainMst();
        explain->setItemID(id);
        explain->setExplainLong("A sphere.");
        SphereItemExplainMstList::shared()->addObject(id, explain);
        return row;
    }
    // A sphere the user owns has two ids: its own text id, which is the list key, and the number
    // of the master record it is a copy of. That master row has to be added as well for the pop-up
    // to find it.
    static UserSphereInfo* sphere(const std::string& id, int sphereId) {
        auto* s = new UserSphereInfo();
        s->setUserSphereId(id);
        s->setSphereId(sphereId);
        UserSphereInfoList::shared()->addObject(id, s);
        return s;
    }
};

// The flag goes 0, 1, 0 and the queue still holds one request, so the second toggle finds and
// updates the first one's. Queuing one for each tap would send the same sphere twice.
TEST_F(SphereDetailTest, TogglingTwiceLeavesTheFlagAndQueuesOneRequestCarryingItsState) {
    TV2_REQUIRE_GL();
    itemFrames();
    sphereRow(21);
    UserSphereInfo* s = sphere("c1", 21);
    SphereItemDetailScene* page = SphereItemDetailScene::create();
    page->setParam(s, 73);
    open(page);
    ASSERT_NE(page->getFavoriteButton(), nullptr);
    EXPECT_EQ(s->getFavorite(), 0);
    page->touchFavoriteBtn();
    EXPECT_EQ(s->getFavorite(), 1);
    // The icon is made by the first toggle at the latest and only hidden by the second, so the
    // cached sprite is still there to be asked.
    ASSERT_NE(page->getCacheSprite(page->getFavoriteKey(), "favorite"), nullptr);
    EXPECT_TRUE(page->getCacheSprite(page->getFavoriteKey(), "favorite")->isVisible());
    page->touchFavoriteBtn();
    EXPECT_EQ(s->getFavorite(), 0);
    EXPECT_FALSE(page->getCacheSprite(page->getFavoriteKey(), "favorite")->isVisible());
    ConnectRequestList* queue = ConnectRequestList::shared();
    ASSERT_EQ(queue->getCount(), 1);
    // A null from the lookup and a request of another type both end as null here, so the one
    // assertion covers the two.
    auto* request = dynamic_cast<UpdateFavoriteRequest*>(queue->getObjectRequestID("d1QasTL3"));
    ASSERT_NE(request, nullptr);
    // The body is filled by create(), which the test calls itself as nothing is being sent. It is
    // then searched for the owned sphere's id, c1.
    request->create();
    const std::string body = request->getPlainBody();
    EXPECT_NE(body.find(R"("mnZ5K4Ii":"11")"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("TdDHf59J":"c1")"), std::string::npos) << body;
}

TEST_F(SphereDetailTest, AnotherScreensQueuedFavouriteRequestIsReused) {
    TV2_REQUIRE_GL();
    itemFrames();
    sphereRow(21);
    UserSphereInfo* s = sphere("c2", 21);
    // Stands for a request that a unit screen has queued. The sphere page must add to it: the
    // count stays 1 and the address found by id is still this object.
    auto* first = new UpdateFavoriteRequest();
    first->setUnitFlg(true);
    ConnectRequestList::shared()->addObject(first, false);
    SphereItemDetailScene* page = SphereItemDetailScene::create();
    page->setParam(s, 73);
    open(page);
    page->touchFavoriteBtn();
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 1);
    EXPECT_EQ(ConnectRequestList::shared()->getObjectRequestID("d1QasTL3"), first);
}

// A master record is not an owned sphere and has no flag to switch, so neither the button nor the
// icon is created. The rest of the page draws and closes as usual.
TEST_F(SphereDetailTest, OpenedFromAMasterRecordItHasNoFavouriteButtonOrIcon) {
    TV2_REQUIRE_GL();
    itemFrames();
    SphereItemMst* row = sphereRow(22);
    SphereItemDetailScene* page = SphereItemDetailScene::create();
    page->setParam(static_cast<const ItemBaseMst*>(row), 73);
    open(page);
    EXPECT_EQ(page->getSceneType(), SphereItemDetailScene::TYPE_MASTER);
    EXPECT_EQ(page->getFavoriteButton(), nullptr);
    EXPECT_EQ(page->getCacheSprite(page->getFavoriteKey(), "favorite"), nullptr);
    ASSERT_NE(page->getNameLabel(), nullptr);
    EXPECT_TRUE(page->touchBackPressed());
    EXPECT_TRUE(backOnUnder());
}

TEST_F(SphereDetailTest, WithoutAnExplanationThePopUpShowsTheSphereAndABackgroundTapClosesIt) {
    TV2_REQUIRE_GL();
    itemFrames();
    SphereItemMst* row = sphereRow(23);
    // Undoes the part of sphereRow this test does not want, before the page is given its record.
    SphereItemExplainMstList::shared()->removeObject(23);
    SphereItemDetailScene* page = SphereItemDetailScene::create();
    page->setParam(static_cast<const ItemBaseMst*>(row), 73);
    open(page);
    EXPECT_EQ(page->getExplain(), nullptr);
    ASSERT_NE(page->getNameLabel(), nullptr) << "the sphere is still named";
    EXPECT_EQ(page->getNameLabel()->getTagString(), "Sphere 23");
    tapBackground(page->getBackRect());
    EXPECT_TRUE(backOnUnder());
}

// ---------------------------------------------------------------- pushItemDetailScene

class PushItemDetailTest : public ItemDetailTest {};

TEST_F(PushItemDetailTest, EachFormPushesTheMatchingPopUpAndANullRecordPushesNothing) {
    ItemMst* item = itemRow(101, 1, 2, 10);
    explainRow(101, "Heals", "Heals a unit.");
    auto* element = new ElementItemMst();
    element->setItemID(501);
    ElementItemMstList::shared()->addObject(501, element);
    ImportantItemMst* important = importantRow(7, "");
    UserItemInfo* s = stack(20, 101, 3, 10);
    // One row for each way of calling pushItemDetailScene, with the item type and id the opened
    // page must report. The callbacks capture the test's locals by reference and are run only
    // within this test.
    struct Case {
        const char* name;
        std::function<void(GameScene*)> push;
        int type, id;
    };
    // The stack and the item row expect the same 20 and 101, because a stack is resolved to the
    // master record of its item.
    const Case cases[] = {
        {"stack", [&](GameScene* g) { g->pushItemDetailScene(73, s); }, 20, 101},
        {"item", [&](GameScene* g) { g->pushItemDetailScene(73, static_cast<const ItemBaseMst*>(item)); }, 20, 101},
        {"element", [&](GameScene* g) { g->pushItemDetailScene(73, static_cast<const ItemBaseMst*>(element)); }, 22,
         501},
        {"important", [&](GameScene* g) { g->pushItemDetailScene(73, static_cast<const ItemBaseMst*>(important)); },
         23, 7},
    };
    under = RefPtr<GameScene>(new GameScene());
    runScene(under.get());
    ASSERT_TRUE(stepUntil([&] { return under->isInitialized(); }));
    // Both null forms are tried, and the frames after them leave time for a delayed push. The null
    // is stopped before a page is made, unlike setParam, which accepts one and gives a dim pop-up.
    under->pushItemDetailScene(73, static_cast<const ItemBaseMst*>(nullptr));
    under->pushItemDetailScene(73, static_cast<UserItemInfo*>(nullptr));
    stepFrames(3);
    EXPECT_EQ(running(), under.get());
    EXPECT_TRUE(under->getItemDetailRequests().empty());
    for (const Case& c : cases) {
        c.push(under.get());
        ASSERT_TRUE(stepUntil([&] { return dynamic_cast<ItemDetailScene*>(running()) != nullptr; })) << c.name;
        // The wait above has already proved the type, so a static cast is enough.
        auto* page = static_cast<ItemDetailScene*>(running());
        ASSERT_NE(page->getMaster(), nullptr) << c.name;
        EXPECT_EQ(page->getMaster()->getItemType(), c.type) << c.name;
        EXPECT_EQ(page->getMaster()->getItemID(), c.id) << c.name;
        EXPECT_EQ(page->getBaseLayer(), 73) << c.name;
        page->touchBackPressed();
        // The lower scene must be back before the next case starts. Otherwise the page just closed
        // could still be running and would satisfy the next wait.
        ASSERT_TRUE(backOnUnder()) << c.name;
    }
    // The requests are kept after their pages have closed: four cases leave four entries, and the
    // two null calls added none.
    EXPECT_EQ(under->getItemDetailRequests().size(), 4u);
}

// The call is the same one that takes any master record, so the kind of page must be chosen from
// the record itself. The page has to hold this very record, and as no owned sphere is involved it
// reports the master form.
TEST_F(PushItemDetailTest, ASphereRecordOpensTheSpherePopUp) {
    auto* row = new SphereItemMst();
    row->setItemID(23);
    SphereItemMstList::shared()->storeRecord(row);
    under = RefPtr<GameScene>(new GameScene());
    runScene(under.get());
    ASSERT_TRUE(stepUntil([&] { return under->isInitialized(); }));
    under->pushItemDetailScene(73, static_cast<const ItemBaseMst*>(row));
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<SphereItemDetailScene*>(running()) != nullptr; }));
    auto* page = static_cast<SphereItemDetailScene*>(running());
    EXPECT_EQ(page->getRecord(), static_cast<const ItemBaseMst*>(row));
    EXPECT_EQ(page->getSceneType(), SphereItemDetailScene::TYPE_MASTER);
}

}  // namespace
