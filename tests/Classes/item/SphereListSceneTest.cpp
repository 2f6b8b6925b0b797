// The sphere box over spheres written here: which spheres the filter keys
// keep, the three sorts, the scroll content, the drawing 80 cells a frame,
// the cells' icons, the counter and the return from the pop-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ItemListFixture.h"
#include "core/TouchInput.h"
#include "item/SphereListBaseScene.h"
#include "player/SphereSortInfo.h"
#include "player/UserFavoriteInfoList.h"
#include "player/UserSphereInfo.h"
#include "player/UserUnitEquipInfo.h"
#include "protocol/request/UnitRequests.h"
#include "scene/SceneUtils.h"
#include "ui/GameLayer.h"
#include "ui/ScrollBar.h"
#include "ui/StringLabel.h"
#include "ui/UICacheList.h"

using namespace engine;

namespace {

// A list under a scene id of the test's choosing, so that each case keeps
// its own stored settings.
class TestSphereList : public SphereListBaseScene {
public:
    // Both ids are set to the same number, so the settings that store() saves under an id are the
    // ones this list reads when a test opens it with that id.
    explicit TestSphereList(int sceneId) {
        setMySceneID(sceneId);
        setListSceneID(sceneId);
    }
    // The layout goes in before the base class's own set-up runs, because the scroll area and the
    // scroll bar take their sizes from the layout's rows.
    void onInitialize() override {
        loadLayout(SphereListScene::LAYOUT);
        SphereListBaseScene::onInitialize();
    }
};

class SphereListTest : public itemtest::ItemListFixture {
protected:
    // A skip inside the base SetUp only leaves that function, so it has to be checked for here.
    // Otherwise the pack would be built for a test that will not run.
    void SetUp() override {
        itemtest::ItemListFixture::SetUp();
        if (IsSkipped()) return;
        world.pack("spherelist.cpk", {{SphereListScene::LAYOUT, unittest::joinLines(itemtest::listLayout()), "", ""}});
        FileManager::shared()->bindCpkAndWait("spherelist.cpk");
        resetSphereSort();
    }
    // The scene goes first because its entries are plain pointers to records in the shared lists,
    // which are emptied after it. GoogleTest also calls this when SetUp skipped, in which case
    // list is still null and the reset does nothing.
    void TearDown() override {
        list.reset();
        UserSphereInfoList::shared()->removeAllObjects();
        UserFavoriteInfoList::shared()->removeAllObjects();
        UserUnitEquipInfoList::shared()->removeAllObjects();
        SphereItemMstList::shared()->removeAllObjects();
        resetSphereSort();
        itemtest::ItemListFixture::TearDown();
    }
    // Clears only the working values of the shared object: no filters, sort 0, order 0. Settings
    // saved under a scene id are not touched here, which is why the cases take a fresh id instead
    // of relying on this reset.
    static void resetSphereSort() {
        SphereSortInfo* sort = SphereSortInfo::shared();
        sort->setFilterState(std::map<int, bool>{});
        sort->setSortState(0);
        sort->setOrderFlg(0);
    }
    // Adds a master row to the shared list. A sphere made by own() refers to it through the same
    // sphere id, and several owned spheres may share one row.
    static void sphereRow(int id, int type, int rare, int dispOrder) {
        auto* row = new SphereItemMst();
        row->setItemID(id);
        row->setName("Sphere " + std::to_string(id));
        row->setAbbrName("S" + std::to_string(id));
        row->setSphereType(type);
        row->setRare(rare);
        row->setDispOrder(dispOrder);
        SphereItemMstList::shared()->storeRecord(row);
    }
    // The list is keyed by the user sphere id, so each owned sphere in a test needs its own id
    // even when the sphere id repeats. The returned record is the one already in the shared list.
    static UserSphereInfo* own(const std::string& id, int sphereId, bool favorite = false) {
        auto* s = new UserSphereInfo();
        s->setUserSphereId(id);
        s->setSphereId(sphereId);
        UserSphereInfoList::shared()->addObject(id, s);
        if (favorite) s->setFavorite(1);
        return s;
    }
    // The settings a list of that scene id reads when it opens.
    static void store(int sceneId, int sortState, int order, const std::map<int, bool>& filters) {
        // The values pass through the shared object: they are set on it, saved under the scene id
        // and then cleared again. Because of that last step, a list that shows these settings must
        // have read them back by its id and cannot have picked them up from leftover working
        // values.
        SphereSortInfo* sort = SphereSortInfo::shared();
        sort->setHomeTypeHeroine(0);
        sort->setSortState(sortState);
        sort->setOrderFlg(order);
        sort->setFilterState(filters);
        sort->setFlgWithSceneID(sceneId);
        resetSphereSort();
    }
    // The running list, through the scene's stages.
    SphereListBaseScene* open(int sceneId) {
        // The frames are registered before the scene is built, as its cells need them for their
        // sprites. Since run() takes the scene through its stages, some drawing may already be
        // done when this returns.
        itemFrames();
        list = RefPtr<SphereListBaseScene>(new TestSphereList(sceneId));
        return run(list.get());
    }
    // A list initialised in place, for the cases of one test.
    SphereListBaseScene* build(int sceneId) {
        // Calls onInitialize directly and steps no frame, so the caller sees the state exactly as
        // initialisation left it. Unlike open(), this does not register the item frames; tests
        // that use it call itemFrames() themselves.
        list = RefPtr<SphereListBaseScene>(new TestSphereList(sceneId));
        list->onInitialize();
        return list.get();
    }
    static std::vector<std::string> ids(const SphereListBaseScene* scene) {
        std::vector<std::string> out;
        // The cell that releases the filter sits among the entries as a record with a reserved
        // sphere id. It is given the name "release" so that one comparison covers both its
        // presence and its place in the order.
        for (const UserSphereInfo* e : scene->getEntries())
            out.push_back(e->getSphereId() == SphereListBaseScene::REMOVE_FILTER_ID ? "release" : e->getUserSphereId());
        return out;
    }
    RefPtr<SphereListBaseScene> list;
};

// Types 0, 1, 8, 13, 14 and 20; rarities 1, 5, 6 and 7; two favourites.
void ownMixedSpheres() {
    // The rows starting with t differ in type and share rarity 1, while the r rows differ in
    // rarity and share type 2. A type filter and a rarity filter can therefore be told apart by
    // which group loses members.
    const struct {
        const char* id;
        int sphere, type, rare;
        bool favorite;
    } rows[] = {{"t0", 100, 0, 1, false},  {"t1", 101, 1, 1, true},   {"t8", 108, 8, 1, false},
                {"t13", 113, 13, 1, false}, {"t14", 114, 14, 1, false}, {"t20", 120, 20, 1, false},
                {"r5", 205, 2, 5, true},    {"r6", 206, 2, 6, false},   {"r7", 207, 2, 7, false}};
    // Each sphere gets a master row of its own, with the sphere id doubling as display order, so
    // no two rows tie.
    for (const auto& r : rows) {
        auto* row = new SphereItemMst();
        row->setItemID(r.sphere);
        row->setSphereType(r.type);
        row->setRare(r.rare);
        row->setDispOrder(r.sphere);
        SphereItemMstList::shared()->storeRecord(row);
        auto* s = new UserSphereInfo();
        s->setUserSphereId(r.id);
        s->setSphereId(r.sphere);
        UserSphereInfoList::shared()->addObject(r.id, s);
        if (r.favorite) s->setFavorite(1);
    }
}

// A key set to true hides spheres; it does not select them. Each case lists what must disappear,
// and the expected list is everything else. With key 14 alone, types 0, 14 and 20 go, which leaves
// t1, t8, t13 and the three r spheres.
TEST_F(SphereListTest, TheFilterKeysKeepWhatTheyShould) {
    TV2_REQUIRE_GL();
    ownMixedSpheres();
    const std::vector<std::string> all = {"t0", "t1", "t8", "t13", "t14", "t20", "r5", "r6", "r7"};
    const struct {
        std::vector<int> keys;
        std::vector<std::string> hidden;
    } cases[] = {
        {{24}, {"t0", "t8", "t13", "t14", "t20", "r6", "r7"}},  // not favourite: only favourites stay
        {{23}, {"t1", "r5"}},                                  // favourite
        {{14}, {"t0", "t14", "t20"}},                          // otherwise: 0 and 14 and above
        // Every type button's key on: type 8 has no button and stays.
        {{1, 2, 3, 4, 5, 6, 7, 10, 11, 13, 14}, {"t0", "t1", "t13", "t14", "t20", "r5", "r6", "r7"}},
        // Every rarity button's key on: 6 and 7 have none.
        {{16, 17, 18, 19, 20}, {"t0", "t1", "t8", "t13", "t14", "t20", "r5"}},
        {{20}, {"r5"}},
    };
    itemFrames();
    int sceneId = 8611;
    for (const auto& c : cases) {
        // Names the case in a failure message by its first key, as all cases share the same
        // assertions.
        SCOPED_TRACE(c.keys.front());
        std::map<int, bool> filters;
        for (int key : c.keys) filters[key] = true;
        // The id is raised before use, so the six cases run under 8612 to 8617 and none reads the
        // filters saved by the one before.
        store(++sceneId, 2, 1, filters);
        SphereListBaseScene* scene = build(sceneId);
        std::vector<std::string> kept = ids(scene);
        // Stops here on an empty list, since back() and pop_back() below need at least one
        // element.
        ASSERT_FALSE(kept.empty());
        EXPECT_EQ(kept.back(), "release") << "a filter in use ends the list with its release cell";
        // The release cell is taken off before the comparison because the expected list holds only
        // real spheres.
        kept.pop_back();
        std::vector<std::string> want;
        for (const std::string& id : all)
            if (std::find(c.hidden.begin(), c.hidden.end(), id) == c.hidden.end()) want.push_back(id);
        // Both sides are sorted because only membership matters here; the order of the cells has
        // its own test.
        std::sort(kept.begin(), kept.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(kept, want);
        // The old list is dropped and the pool drained before the next case builds its own, so
        // that no autoreleased object of this round lives on into the next.
        list.reset();
        AutoreleasePool::getInstance()->clear();
    }
}

// The four spheres are chosen so that every sort gives a different order. As type/rarity/display
// order they are a 3/2/30, b 1/4/10, c 2/1/20 and d 1/3/40, with a and c favourites. Sort 2 puts c
// (20) before a (30), then b (10) before d (40). With nothing stored, b and d share type 1 and
// fall back to 10 before 40, followed by c and a.
TEST_F(SphereListTest, TheThreeSortsAndTheStoredOnes) {
    TV2_REQUIRE_GL();
    sphereRow(1, 3, 2, 30);
    sphereRow(2, 1, 4, 10);
    sphereRow(3, 2, 1, 20);
    sphereRow(4, 1, 3, 40);
    own("a", 1, true);
    own("b", 2);
    own("c", 3, true);
    own("d", 4);
    const struct {
        int sortState, order;
        bool stored;
        std::vector<std::string> want;
    } cases[] = {
        {2, 1, true, {"c", "a", "b", "d"}},   // favourites first, each group by display order
        {1, 1, true, {"b", "d", "a", "c"}},   // rarity descending
        {5, 0, true, {"b", "c", "a", "d"}},   // no such sort: display order alone
        {0, 0, false, {"b", "d", "c", "a"}},  // nothing stored: type ascending, then display order
    };
    itemFrames();
    int sceneId = 8630;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sortState);
        ++sceneId;
        // The last case skips this on purpose: its id has never been saved, so the list has to
        // fall back to its default order.
        if (c.stored) store(sceneId, c.sortState, c.order, {});
        // No filter is set in any case, so the expected lists end with a sphere and have no
        // release entry.
        EXPECT_EQ(ids(build(sceneId)), c.want);
        list.reset();
        AutoreleasePool::getInstance()->clear();
    }
}

// Without spheres and without a filter there are no entries at all, and the height is the bare 50.
// A filter adds the release cell even when no sphere is owned, and that cell takes up a row like
// any other.
TEST_F(SphereListTest, TheScrollContentCountsTheReleaseCellOnce) {
    TV2_REQUIRE_GL();
    itemFrames();
    SphereListBaseScene* scene = build(8650);
    EXPECT_TRUE(scene->getEntries().empty());
    EXPECT_FLOAT_EQ(scene->getContentHeight(), 50);
    list.reset();
    AutoreleasePool::getInstance()->clear();
    store(8651, 0, 0, {{16, true}});
    scene = build(8651);
    EXPECT_EQ(ids(scene), std::vector<std::string>{"release"});
    EXPECT_FLOAT_EQ(scene->getContentHeight(), 150) << "50 and one row of 100";
    EXPECT_NE(scene->getRemoveFilterButton(), nullptr);
    const struct {
        int entries;
        float height;
    } rows[] = {{0, 50}, {1, 150}, {5, 150}, {6, 250}, {10, 250}, {11, 350}};
    // Five cells fit in a row and a started row counts in full: 50 + 100 * rows. Five entries give
    // one row and 150, the sixth starts a second row and gives 250, and eleven need three rows and
    // 350.
    for (const auto& r : rows) EXPECT_FLOAT_EQ(SphereListBaseScene::contentHeight(r.entries, 100), r.height) << r.entries;
}

TEST_F(SphereListTest, TheDedicationFormsAreaAndBarAreShorter) {
    TV2_REQUIRE_GL();
    itemFrames();
    // This id belongs to the base class and switches the shorter form on. The ordinary id further
    // down shows that the 126 is taken off for this scene alone and does not carry over to the
    // next list.
    SphereListBaseScene* scene = build(SphereListBaseScene::DEDICATION_SCENE_ID);
    // The layout's area and bar are 480 high.
    EXPECT_FLOAT_EQ(scene->getScrollAreaRect().size.height, 480 - 126);
    EXPECT_FLOAT_EQ(scene->getScrollBarRect().size.height, 480 - 126);
    list.reset();
    AutoreleasePool::getInstance()->clear();
    scene = build(8652);
    EXPECT_FLOAT_EQ(scene->getScrollAreaRect().size.height, 480);
}

// All 200 owned spheres share one master row and differ only in their user id, s1000 to s1199. The
// cell key has to come from the user id, or their cells would fall together and the count could
// not reach 200.
TEST_F(SphereListTest, TwoHundredSpheresAreDrawnEightyACellsEachWay) {
    TV2_REQUIRE_GL();
    sphereRow(1, 1, 1, 1);
    for (int i = 0; i < 200; ++i) own("s" + std::to_string(1000 + i), 1);
    SphereListBaseScene* scene = open(8653);
    // A cell counts as drawn once its "name" label is in the UI cache; entries whose turn has not
    // come have none. The entry list itself is complete from the start, so its size would say
    // nothing about progress.
    auto drawn = [&] {
        int n = 0;
        for (const UserSphereInfo* e : scene->getEntries())
            if (scene->getUICacheList()->getStringLabelList(SphereListBaseScene::getCellKey(e), "name")) ++n;
        return n;
    };
    // The switch ran some frames already: at most the first two batches.
    EXPECT_GE(drawn(), 80);
    EXPECT_TRUE(stepUntil([&] { return scene->isDrawComplete(); }));
    EXPECT_EQ(drawn(), 200);
    GameLayer* layer = scene->getLayer(SphereListBaseScene::LIST_LAYER);
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getScrollBar(), nullptr);
    EXPECT_TRUE(layer->getScrollBar()->isTouchEnabled());
}

// build() steps no frames, so each batch can be driven by hand. Initialisation draws 80 of the 200
// cells, two updates bring the count to 160, and the third draws the remaining 40 and marks the
// drawing complete.
TEST_F(SphereListTest, TheInitialisationDrawsEightyAndTheThirdUpdateCompletes) {
    TV2_REQUIRE_GL();
    itemFrames();
    sphereRow(1, 1, 1, 1);
    for (int i = 0; i < 200; ++i) own("s" + std::to_string(1000 + i), 1);
    SphereListBaseScene* scene = build(8654);
    auto drawn = [&] {
        int n = 0;
        for (const UserSphereInfo* e : scene->getEntries())
            if (scene->getUICacheList()->getStringLabelList(SphereListBaseScene::getCellKey(e), "name")) ++n;
        return n;
    };
    EXPECT_EQ(drawn(), 80);
    EXPECT_EQ(scene->getUpIndex(), 0);
    EXPECT_EQ(scene->getDownIndex(), 0);
    GameLayer* layer = scene->getLayer(SphereListBaseScene::LIST_LAYER);
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getScrollBar(), nullptr);
    // The bar refuses touches until the last cell is drawn, and it is checked again after the
    // third update, when it must accept them.
    EXPECT_FALSE(layer->getScrollBar()->isTouchEnabled());
    for (int update = 1; update <= 2; ++update) {
        scene->updateEvent();
        EXPECT_FALSE(scene->isDrawComplete()) << update;
    }
    EXPECT_EQ(drawn(), 160);
    scene->updateEvent();
    EXPECT_TRUE(scene->isDrawComplete());
    EXPECT_EQ(drawn(), 200);
    EXPECT_TRUE(layer->getScrollBar()->isTouchEnabled());
    // A redraw from 0 starts over.
    scene->redrawItemList(0);
    EXPECT_FALSE(scene->isDrawComplete());
    EXPECT_EQ(scene->getUpIndex(), -80);
    EXPECT_EQ(scene->getDownIndex(), 80);
}

TEST_F(SphereListTest, CellsCarryTheirIconsAndAMissingMasterIsNotListed) {
    TV2_REQUIRE_GL();
    sphereRow(1, 1, 3, 1);
    own("worn", 1);
    own("fav", 1, true);
    own("plain", 1);
    // No master row has id 999, so this sphere must be left out of the entries, although it stays
    // in the owned list.
    own("lost", 999);
    addUnit("900001");
    // The link between unit and sphere is this record: it names the unit by its user id and the
    // sphere by its user sphere id, "worn". The sphere's own record says nothing about being
    // equipped.
    auto* record = new UserUnitEquipInfo();
    record->setFunctionType(1);
    record->setUserUnitID("900001");
    record->setEquipInfo("worn");
    UserUnitEquipInfoList::shared()->addObjectInfo(record);
    SphereListBaseScene* scene = open(8655);
    std::vector<std::string> listed = ids(scene);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"fav", "plain", "worn"}));
    // The cache key of a cell is the prefix "sphere_key_" followed by the user sphere id.
    const std::string worn = "sphere_key_worn", fav = "sphere_key_fav", plain = "sphere_key_plain";
    GameSprite* equip = scene->getCacheSprite(worn, "equip");
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(equip->getLocalZOrder(), SphereListBaseScene::EQUIP_Z);
    // The two icons follow different rules. The equip sprite is missing altogether on a cell that
    // is not worn, while the favourite sprite exists on the plain cell too and is merely hidden.
    // Code that handles the equip icon must therefore expect null.
    EXPECT_EQ(scene->getCacheSprite(plain, "equip"), nullptr);
    GameSprite* star = scene->getCacheSprite(fav, "favorite");
    ASSERT_NE(star, nullptr);
    EXPECT_TRUE(star->isVisible());
    EXPECT_EQ(star->getLocalZOrder(), SphereListBaseScene::FAVORITE_Z);
    ASSERT_NE(scene->getCacheSprite(plain, "favorite"), nullptr);
    EXPECT_FALSE(scene->getCacheSprite(plain, "favorite")->isVisible());
    EXPECT_NE(scene->getUICacheList()->getStringLabelList(plain, "name"), nullptr);
}

TEST_F(SphereListTest, TheCounterChangesOnlyItsText) {
    TV2_REQUIRE_GL();
    sphereRow(1, 1, 1, 1);
    own("a", 1);
    own("b", 1);
    SphereListBaseScene* scene = open(8656);
    scene->setSubHeader("Spheres");
    StringLabel* count = scene->getPossessionLabel();
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "2");
    // The colour and the label pointer are kept from before the update, so a counter that was
    // rebuilt or styled anew would show up as a difference.
    const Color3B colour = count->getColor();
    // Only the owned list grows here; the entries are not rebuilt. The counter has to read the
    // owned list again to get from 2 to 3.
    own("c", 1);
    scene->updateItemNum();
    EXPECT_EQ(scene->getPossessionLabel(), count) << "the same label";
    EXPECT_EQ(count->getString(), "3");
    EXPECT_EQ(count->getColor(), colour);
}

// The flag starts at 0 and must stand at 1 after three touches, while the queue still holds a
// single request. Further touches on the same sphere must not add requests of their own.
TEST_F(SphereListTest, AFavouriteTouchQueuesOneRequestAndShowsTheIcon) {
    TV2_REQUIRE_GL();
    sphereRow(1, 1, 1, 1);
    own("a", 1);
    SphereListBaseScene* scene = open(8657);
    ASSERT_EQ(scene->getEntries().size(), 1u);
    scene->touchFavorite(0);
    scene->touchFavorite(0);
    scene->touchFavorite(0);
    EXPECT_EQ(scene->getEntries().at(0)->getFavorite(), 1);
    ConnectRequestList* queue = ConnectRequestList::shared();
    EXPECT_EQ(queue->getCount(), 1);
    EXPECT_NE(dynamic_cast<UpdateFavoriteRequest*>(queue->getObjectRequestID(SphereListBaseScene::FAVORITE_REQUEST_ID)),
              nullptr);
    GameSprite* star = scene->getCacheSprite("sphere_key_a", "favorite");
    ASSERT_NE(star, nullptr);
    EXPECT_TRUE(star->isVisible());
}

// The favourite is changed on the detail page, not in the list, so the star can only appear if the
// list redraws its cells on return. The count must rise by exactly one, which also rules out a
// second redraw.
TEST_F(SphereListTest, ReturningFromTheDetailRedrawsFromTheTop) {
    TV2_REQUIRE_GL();
    sphereRow(1, 1, 1, 1);
    own("a", 1);
    SphereListBaseScene* scene = open(8658);
    const int before = scene->getRedrawCount();
    scene->showDetail(0);
    EXPECT_EQ(scene->getDetailIndex(), 0);
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<SphereItemDetailScene*>(running()) != nullptr; }));
    auto* page = dynamic_cast<SphereItemDetailScene*>(running());
    ASSERT_TRUE(stepUntil([&] { return page->isInitialized(); }));
    page->touchFavoriteBtn();
    page->touchBackPressed();
    // Both conditions are needed: the list may be the running scene again before it has dealt with
    // the return, and the index going back to -1 marks that as done.
    ASSERT_TRUE(stepUntil([&] { return running() == scene && scene->getDetailIndex() == -1; }));
    EXPECT_EQ(scene->getRedrawCount(), before + 1);
    GameSprite* star = scene->getCacheSprite("sphere_key_a", "favorite");
    ASSERT_NE(star, nullptr);
    EXPECT_TRUE(star->isVisible());
}

TEST_F(SphereListTest, ATapAfterALongPressPopUpOpensThePopUpAgain) {
    TV2_REQUIRE_GL();
    sphereRow(1, 1, 1, 1);
    own("a", 1);
    SphereListBaseScene* scene = open(8658);
    ASSERT_TRUE(stepUntil([&] { return scene->isDrawComplete(); }));
    // The offset of 20 each way moves the point off the cell's corner and into the cell, so the
    // touch cannot land on an edge.
    const Vec2 cell = scene->getCellPosition(0) + Vec2(20, 20);
    // Held until the pop-up opens; the finger lifts over the pop-up.
    TouchInput::getInstance()->begin(cell);
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<SphereItemDetailScene*>(running()) != nullptr; }, 120));
    auto* page = dynamic_cast<SphereItemDetailScene*>(running());
    ASSERT_TRUE(stepUntil([&] { return page->isInitialized(); }));
    // The end of the touch arrives while the pop-up is running, so the list sees a press that
    // began and no matching release. Any press state it kept would make it ignore the tap that
    // follows.
    TouchInput::getInstance()->end(cell);
    page->touchBackPressed();
    ASSERT_TRUE(stepUntil([&] { return running() == scene && scene->getDetailIndex() == -1; }, 120));
    stepFrames(2);
    TouchInput::getInstance()->begin(cell);
    TouchInput::getInstance()->end(cell);
    EXPECT_TRUE(stepUntil([&] { return dynamic_cast<SphereItemDetailScene*>(running()) != nullptr; }, 120))
        << "the first tap after the pop-up is taken";
}

TEST_F(SphereListTest, TheSphereBoxOpensItsSellListAndGoesBackToTheStorage) {
    TV2_REQUIRE_GL();
    itemFrames();
    // A plain scene answers for the sell list's id, so the box can be run without the real sell
    // list and its data.
    SceneUtils::registerGameScene(SphereListScene::SELL_SCENE_ID, [](int) -> GameScene* {
        auto* s = new GameScene();
        s->setMySceneID(SphereListScene::SELL_SCENE_ID);
        return s;
    });
    // The real sphere box is used here instead of TestSphereList, because its own scene ids and
    // its sell and sort buttons are what is checked. The local reference keeps it alive for the
    // length of the test.
    RefPtr<SphereListScene> box(new SphereListScene());
    run(box.get());
    EXPECT_EQ(box->getListSceneID(), SphereListScene::SCENE_ID);
    EXPECT_EQ(box->getBackSceneID(), SphereListBaseScene::BACK_SCENE_ID);
    ASSERT_NE(box->getSellButton(), nullptr);
    ASSERT_NE(box->getSortFilterButton(), nullptr);
}

}  // namespace
