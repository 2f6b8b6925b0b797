// The item and sphere dictionaries: which records they list and which are
// secret, their filters and dialogs, the type rank and sorts, the five sort
// records, the drawing passes, the name labels, the release cell and the
// pop-ups a touch opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "HostStorageDir.h"
#include "common/SaveUtils.h"
#include "item/ItemDictionaryListScene.h"
#include "item/SphereDictionaryListScene.h"
#include "item/SphereItemDetailScene.h"
#include "platform/UserDefault.h"
#include "player/ItemSortInfo.h"
#include "player/SphereSortInfo.h"
#include "player/UserSwitchInfo.h"
#include "rules/DictSortRecords.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/UICacheList.h"

namespace {

// The kind decides which master list a record joins and which switch group marks it as obtained:
// 52 for Item, 56 for Element and 57 for Important. The cache keys show it too, as item_20_,
// item_22_ and item_23_ followed by the id.
enum Kind { Item, Element, Important };

// Tests fill this by position, so the field order must hold: {Item, 10, 0, 1, 2} is id 10, switch
// bit 0, display order 1 and rarity 2, and the fields left out keep their defaults.
struct Rec {
    Kind kind;
    int id;
    int bit;
    int order = 1;
    int rare = 1;
    int itemKind = 1;
    // Reaches Item and Element records only; add ignores it for an Important one.
    bool flag = true;
};

// Registers a new record in the shared list of its kind and returns the same pointer, so a test
// can go on asking about it. The three lists are separate, which lets one id, such as 10, exist
// once in each kind.
ItemRecordFields* add(const Rec& r) {
    // Sets the fields the three record classes share through their common base; the dictionary
    // flag is not among them, so the cases below set it themselves.
    auto fill = [&](ItemRecordFields* f) {
        f->setItemID(r.id);
        f->setName("N" + std::to_string(r.id));
        f->setAbbrName("S" + std::to_string(r.id));
        f->setRare(r.rare);
        f->setDispOrder(r.order);
        f->setItemKind(r.itemKind);
        f->setDictionaryIndex(r.bit);
    };
    switch (r.kind) {
    case Item: {
        auto* item = new ItemMst();
        fill(item);
        item->setDictionaryFlag(r.flag);
        ItemMstList::shared()->addObject(r.id, item);
        return item;
    }
    case Element: {
        auto* item = new ElementItemMst();
        fill(item);
        item->setDictionaryFlag(r.flag);
        ElementItemMstList::shared()->addObject(r.id, item);
        return item;
    }
    // Covers Important. No dictionary flag is set here, since these records are listed whatever
    // the flag in Rec says.
    default: {
        auto* item = new ImportantItemMst();
        fill(item);
        ImportantItemMstList::shared()->addObject(r.id, item);
        return item;
    }
    }
}

// Filled by position like Rec. The flag is an int here, and a sphere with flag 0 stays out of the
// dictionary list even when its bit is switched on.
struct Sph {
    int id;
    int bit;
    int order = 1;
    int rare = 1;
    int kind = 1;
    int flag = 1;
};

// The sphere counterpart of add: it joins the shared sphere list under its id, and the pointer
// returned is the listed object itself.
SphereItemMst* addSphere(const Sph& s) {
    auto* sphere = new SphereItemMst();
    sphere->setItemID(s.id);
    sphere->setName("P" + std::to_string(s.id));
    sphere->setAbbrName("Q" + std::to_string(s.id));
    sphere->setDispOrder(s.order);
    sphere->setRare(s.rare);
    sphere->setSphereType(s.kind);
    sphere->setDictionaryFlag(s.flag);
    sphere->setDictionaryIndex(s.bit);
    SphereItemMstList::shared()->addObject(s.id, sphere);
    return sphere;
}

// The text is read as hex digits with the highest bit of the first digit as bit 0. So "8" (1000)
// turns on bit 0, "4" bit 1, "2" bit 2, and "A" (1010) bits 0 and 2. A record is obtained when the
// bit at its dictionary index is on.
void setSwitch(int group, const std::string& text) {
    auto* info = new UserSwitchInfo();
    info->setGroupID(group);
    info->setValue(text);
    UserSwitchInfoList::shared()->addObject(group, info);
}

// The controls the grid measures by: cells 100 wide, 120 apart.
void addGridControls(GameScene* scene) {
    // These must be in place before initialize, which lays out the grid from them; openItems and
    // openSpheres keep that order.
    LayoutCacheList* layouts = scene->getLayoutCacheList();
    layouts->addLayout("item_thum_frame", engine::Rect(40, 400, 96, 96), 0);
    // The size of this rectangle is the step from one cell to the next, 110 across and 120 down,
    // which gives the 640 wide area five cells a row.
    layouts->addLayout("item_thum_offset", engine::Rect(40, 400, 110, 120), 0);
    layouts->addLayout("item_thum_name_label", engine::Rect(42, 480, 92, 20), 18);
    layouts->addLayout("scroll_area", engine::Rect(0, 380, 640, 600), 0);
}

// Gives each test an empty store and fresh game layers. The sort helpers write settings to the
// store, the listed helpers read them back and build only the list, and the open helpers run the
// whole screen with its drawing.
class ItemDictionaryListTest : public tv2test::GameLayersFixture {
protected:
    void SetUp() override {
        tv2test::GameLayersFixture::SetUp();
        // A failure to open the storage ends SetUp here, and the test body is then not run.
        // TearDown still is, so it has to cope with scenes that were never made.
        ASSERT_NO_FATAL_FAILURE(storage.open("tv2itemdict"));
        engine::UserDefault::resetForTests();
    }
    void TearDown() override {
        // The scenes go first, while the storage and the layers of the base fixture still stand;
        // the rest is then undone in the reverse order of SetUp.
        items.reset();
        spheres.reset();
        engine::UserDefault::resetForTests();
        storage.close();
        tv2test::GameLayersFixture::TearDown();
    }
    // Stored, as the screens read their settings from the store at opening.
    static void sortItems(int state, int order, const SortInfoBase::FilterState& filter = {}) {
        UserItemDictSortInfo* info = UserItemDictSortInfo::shared();
        info->setSortState(state);
        info->setOrderFlg(order);
        info->setFilterState(filter);
        // Has to come last, because this call writes the state, order and filter set above to the
        // store under the scene's id.
        info->setFlgWithSceneID(ItemDictionaryListScene::SCENE_ID);
    }
    static void sortSpheres(int state, int order, const SortInfoBase::FilterState& filter = {}) {
        SphereDictSortInfo* info = SphereDictSortInfo::shared();
        info->setSortState(state);
        info->setOrderFlg(order);
        info->setFilterState(filter);
        info->setFlgWithSceneID(SphereDictionaryListScene::SCENE_ID);
    }
    std::vector<std::string> listedItems() {
        // The scene is made once and kept, so a later call in the same test also shows that
        // createItemList replaces the old entries instead of adding to them. It is not
        // initialized, so no grid controls are needed.
        if (!items) items = engine::RefPtr<ItemDictionaryListScene>(new ItemDictionaryListScene());
        // Loads the stored settings back into the shared sort info before the list is built, just
        // as a screen does when it opens.
        UserItemDictSortInfo::shared()->getFlgWithSceneID(ItemDictionaryListScene::SCENE_ID);
        items->createItemList();
        std::vector<std::string> keys;
        for (const ItemRecordFields* r : items->getEntries()) keys.push_back(ItemDictionaryListScene::getItemCacheKey(r));
        return keys;
    }
    std::vector<int> listedSpheres() {
        if (!spheres) spheres = engine::RefPtr<SphereDictionaryListScene>(new SphereDictionaryListScene());
        SphereDictSortInfo::shared()->getFlgWithSceneID(SphereDictionaryListScene::SCENE_ID);
        spheres->createItemList();
        std::vector<int> ids;
        for (const SphereItemMst* s : spheres->getEntries()) ids.push_back(s->getItemID());
        return ids;
    }
    // Replaces any scene left from an earlier call, so a test can open the screen again after
    // resetting the world. A test must add its records, switches and sort settings before calling
    // this.
    ItemDictionaryListScene* openItems() {
        items = engine::RefPtr<ItemDictionaryListScene>(new ItemDictionaryListScene());
        addGridControls(items.get());
        items->initialize();
        return items.get();
    }
    SphereDictionaryListScene* openSpheres() {
        spheres = engine::RefPtr<SphereDictionaryListScene>(new SphereDictionaryListScene());
        addGridControls(spheres.get());
        spheres->initialize();
        return spheres.get();
    }
    tv2test::HostStorageDir storage;
    engine::RefPtr<ItemDictionaryListScene> items;
    engine::RefPtr<SphereDictionaryListScene> spheres;
};

// ---------------------------------------------------------------- items

TEST_F(ItemDictionaryListTest, ItemsThenElementItemsThenEveryKeyItemAreListedEachByItsOwnSwitch) {
    // Each group turns on a different bit, so a record checked against the wrong group would come
    // out secret: the Element with id 10 uses bit 1, which is on in group 56 but off in group 52.
    setSwitch(52, "8");  // bit 0
    setSwitch(56, "4");  // bit 1
    setSwitch(57, "2");  // bit 2
    sortItems(3, 0);     // every value 0: the built order, then type rank and id
    ItemRecordFields* item = add({Item, 10, 0, 1, 1, 1});
    add({Item, 11, 1, 1, 1, 1});
    // Left out of every list expected below because its flag is false, although its bit 0 is on.
    // The Important record 10 has a false flag as well and is still listed.
    add({Item, 12, 0, 1, 1, 1, false});
    ItemRecordFields* element = add({Element, 10, 1, 1, 1, 1});
    add({Element, 13, 0, 1, 1, 1, false});
    ItemRecordFields* key = add({Important, 10, 2, 1, 0, 1, false});
    add({Important, 14, 0});
    EXPECT_TRUE(ItemDictionaryListScene::isObtained(item));
    EXPECT_TRUE(ItemDictionaryListScene::isObtained(element));
    EXPECT_TRUE(ItemDictionaryListScene::isObtained(key));
    EXPECT_FALSE(ItemDictionaryListScene::isObtained(ItemMstList::shared()->getObject(11)));
    EXPECT_EQ(listedItems(),
              (std::vector<std::string>{"item_23_10", "item_23_14", "item_20_10", "item_20_11", "item_22_10"}));
    // The obtained bits act while the list is built.
    sortItems(3, 0, {{19, true}});
    EXPECT_EQ(listedItems(), (std::vector<std::string>{"item_23_14", "item_20_11"}));
    sortItems(3, 0, {{20, true}});
    EXPECT_EQ(listedItems(), (std::vector<std::string>{"item_23_10", "item_20_10", "item_22_10"}));
}

// With no switch info at all, a lookup must answer secret and not fail. Bit 19 hides obtained
// records and finds none, so both stay; bit 20 hides secret ones and so removes both.
TEST_F(ItemDictionaryListTest, WithoutASwitchEveryRecordIsSecretAndTheObtainedBitsHideNothingOrEverything) {
    add({Item, 10, 0});
    add({Important, 11, 0});
    EXPECT_FALSE(ItemDictionaryListScene::isObtained(ItemMstList::shared()->getObject(10)));
    sortItems(0, 0, {{19, true}});
    EXPECT_EQ(listedItems().size(), 2u);
    sortItems(0, 0, {{20, true}});
    EXPECT_TRUE(listedItems().empty());
}

TEST_F(ItemDictionaryListTest, TheRarityButtonsHideOneToFourAndTheFifthHidesFiveToSeven) {
    struct Case {
        int rare;
        int bit;
        bool hidden;
    };
    // Rarities 1 to 4 map to bit 7 plus the rarity, so rarity 4 gives bit 11, while 5, 6 and 7
    // share bit 12. The last three cases check that a neighbouring button leaves the record alone.
    const Case cases[] = {{1, 8, true}, {4, 11, true}, {5, 12, true}, {6, 12, true}, {7, 12, true},
                          {4, 12, false}, {5, 11, false}, {2, 8, false}};
    for (const Case& c : cases) {
        // Each case adds its record under id 10 again, so the world is emptied first.
        tv2test::GameWorld::reset();
        ItemRecordFields* item = add({Item, 10, 0, 1, c.rare});
        EXPECT_EQ(ItemDictionaryListScene::isItemHidden(item, {{c.bit, true}}), c.hidden)
            << "rarity " << c.rare << " bit " << c.bit;
        // A bit that is present but false must act like one that is absent, since a button
        // switched off stays in the stored filter as 0.
        EXPECT_FALSE(ItemDictionaryListScene::isItemHidden(item, {{c.bit, false}}));
    }
    // A key item has no rarity, so no button hides it.
    ItemRecordFields* key = add({Important, 20, 0});
    // The record carries the default rarity of 1 from Rec, so bit 8 would hide it if its kind were
    // not looked at first.
    for (int bit = 8; bit <= 12; ++bit) EXPECT_FALSE(ItemDictionaryListScene::isItemHidden(key, {{bit, true}}));
}

TEST_F(ItemDictionaryListTest, TheTypeRankAndTheSortValues) {
    struct Case {
        Rec rec;
        int rank;
    };
    // Important ranks 1 whatever its item kind. Item kinds 1 to 3 rank 2 to 4 and Element kinds 1
    // to 3 rank 5 to 7; a kind outside those, such as Item 4 or Element 0, ranks 0 and so sorts
    // ahead of all others when ascending.
    const Case cases[] = {{{Important, 1, 0, 1, 0, 2}, 1}, {{Item, 2, 0, 1, 1, 1}, 2},  {{Item, 3, 0, 1, 1, 2}, 3},
                          {{Item, 4, 0, 1, 1, 3}, 4},      {{Item, 5, 0, 1, 1, 4}, 0},  {{Element, 6, 0, 1, 1, 1}, 5},
                          {{Element, 7, 0, 1, 1, 2}, 6},   {{Element, 8, 0, 1, 1, 3}, 7}, {{Element, 9, 0, 1, 1, 0}, 0}};
    for (const Case& c : cases) {
        const ItemRecordFields* r = add(c.rec);
        EXPECT_EQ(ItemDictionaryListScene::getSortItemTypeValue(r), c.rank) << c.rec.id;
        EXPECT_EQ(ItemDictionaryListScene::getSortItemValue(0, r), c.rank);
        EXPECT_EQ(ItemDictionaryListScene::getSortItemValue(1, r), c.rank);
        EXPECT_EQ(ItemDictionaryListScene::getSortItemValue(2, r), c.rec.rare);
        // A state without a sort value of its own gives 0 for every record, so the order rests on
        // the tie-breaking keys alone.
        EXPECT_EQ(ItemDictionaryListScene::getSortItemValue(3, r), 0);
    }
}

// The ids and display orders run against each other on purpose: record 30 has order 5 and record
// 31 order 2, so 31 leads under state 0 and 30 leads where ties go by id.
TEST_F(ItemDictionaryListTest, TheItemOrdersByStateAndDirection) {
    add({Item, 30, 0, 5, 3, 2});     // rank 3
    add({Item, 31, 0, 2, 3, 2});     // rank 3
    add({Item, 32, 0, 9, 3, 1});     // rank 2
    add({Element, 20, 0, 1, 3, 1});  // rank 5
    add({Important, 40, 0, 7});      // rank 1, rarity 0
    add({Important, 41, 0, 3});      // rank 1, rarity 0
    struct Case {
        int state;
        int order;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        // By type rank, then display order.
        {0, 0, {"item_23_41", "item_23_40", "item_20_32", "item_20_31", "item_20_30", "item_22_20"}},
        // Descending reverses rank and display order.
        {0, 1, {"item_22_20", "item_20_30", "item_20_31", "item_20_32", "item_23_40", "item_23_41"}},
        // The type button: by type rank, then id.
        {1, 0, {"item_23_40", "item_23_41", "item_20_32", "item_20_30", "item_20_31", "item_22_20"}},
        // Descending keeps the id ascending among equal ranks.
        {1, 1, {"item_22_20", "item_20_30", "item_20_31", "item_20_32", "item_23_40", "item_23_41"}},
        // Equal rarities follow type rank, then id.
        {2, 0, {"item_23_40", "item_23_41", "item_20_32", "item_20_30", "item_20_31", "item_22_20"}},
        {2, 1, {"item_20_32", "item_20_30", "item_20_31", "item_22_20", "item_23_40", "item_23_41"}},
    };
    for (const Case& c : cases) {
        sortItems(c.state, c.order);
        EXPECT_EQ(listedItems(), c.keys) << "state " << c.state << " order " << c.order;
    }
}

TEST_F(ItemDictionaryListTest, FortyAtOpeningAndAfterARedrawThenFiveAFrameWithNamesOnlyOnShownCells) {
    // Of the 52 records only 100 and 102, at bits 0 and 2, are obtained; 101 between them is
    // secret and serves as the contrast.
    setSwitch(52, "A");  // bits 0 and 2
    for (int i = 0; i < 52; ++i) add({Item, 100 + i, i, i + 1});
    openItems();
    EXPECT_EQ(items->getDrawnKeys().size(), 40u);
    // The cursors stand just outside the drawn entries: 0 to 39 are drawn, the next batch
    // downwards starts at 40, and the next one upwards would start five before entry 0.
    EXPECT_EQ(items->getUpIndex(), -5);
    EXPECT_EQ(items->getDownIndex(), 40);
    items->updateEvent();
    EXPECT_EQ(items->getDrawnKeys().size(), 45u);
    // The first of these two frames brings 45 to 50 and the second adds only the two that remain,
    // so a short last batch must end the drawing without running past the list.
    for (int f = 0; f < 2; ++f) items->updateEvent();
    EXPECT_EQ(items->getDrawnKeys().size(), 52u);
    EXPECT_TRUE(items->isDrawComplete());
    // The first item is obtained: its picture takes touches and its short name shows.
    GameSprite* base = items->getCacheSprite("item_20_100", "thum_base_sprite");
    ASSERT_TRUE(base);
    EXPECT_EQ(base->getTag(), 1000);
    StringLabelList* name = items->getUICacheList()->getStringLabelList("item_20_100", "name");
    ASSERT_TRUE(name);
    EXPECT_TRUE(name->isVisible());
    // The third cell's name is the first's moved by the cell offset.
    StringLabelList* third = items->getUICacheList()->getStringLabelList("item_20_102", "name");
    ASSERT_TRUE(third);
    EXPECT_FLOAT_EQ(third->getBaseX() - name->getBaseX(), 220);
    // A secret cell gets no name label at all, and its cover sprite has tag 0, so a touch finds
    // nothing to open.
    EXPECT_EQ(items->getUICacheList()->getStringLabelList("item_20_101", "name"), nullptr);
    EXPECT_NE(items->getCacheSprite("item_20_101", "secret_sprite"), nullptr);
    EXPECT_EQ(items->getCacheSprite("item_20_101", "secret_sprite")->getTag(), 0);
    items->redrawItemList(0);
    EXPECT_EQ(items->getDrawnKeys().size(), 40u);
    EXPECT_EQ(items->getDownIndex(), 40);
    EXPECT_FALSE(items->isDrawComplete());
    // A redraw from further down keeps its cursors round that entry.
    items->redrawItemList(10);
    // Starting from 10, the cursors are 10 - 5 and 10 + 40. Entry 0 now lies outside the drawn
    // range, which is why its picture loses its touch tag below.
    EXPECT_EQ(items->getUpIndex(), 5);
    EXPECT_EQ(items->getDownIndex(), 50);
    EXPECT_EQ(base->getTag(), 0);
}

TEST_F(ItemDictionaryListTest, TheRarityIconShowsOnlyOnShownRecordsUnderTheRaritySort) {
    // Both records have rarity 2 and so two stars each, and the sprites exist under every sort;
    // only their visibility changes. Record 11 sits on bit 1, which "8" leaves off, so its stars
    // stay hidden even under state 2.
    for (int state : {0, 1, 2}) {
        tv2test::GameWorld::reset();
        setSwitch(52, "8");
        add({Item, 10, 0, 1, 2});
        add({Item, 11, 1, 2, 2});
        sortItems(state, 0);
        openItems();
        for (int i = 0; i < 2; ++i) {
            const std::string star = "rare" + std::to_string(i);
            ASSERT_NE(items->getCacheSprite("item_20_10", star), nullptr);
            EXPECT_EQ(items->getCacheSprite("item_20_10", star)->isVisible(), state == 2) << star << " " << state;
            EXPECT_FALSE(items->getCacheSprite("item_20_11", star)->isVisible()) << star << " " << state;
        }
    }
}

TEST_F(ItemDictionaryListTest, TheContentHeightCountsTheReleaseCellWhileAFilterIsInUse) {
    for (int i = 0; i < 10; ++i) add({Item, 100 + i, i, i, 1});
    openItems();
    // 400 - 380 + 2 rows x 120 - 8
    EXPECT_FLOAT_EQ(items->getContentHeight(), 252);
    // Bit 9 hides rarity 2 and every record here has rarity 1, so all ten stay. The release cell
    // is then the eleventh and starts a third row: 20 + 3 x 120 - 8 = 372.
    sortItems(0, 0, {{9, true}});
    items->redrawItemList(0);
    EXPECT_FLOAT_EQ(items->getContentHeight(), 372);
}

TEST_F(ItemDictionaryListTest, TheReleaseCellClearsTheFilterKeepsTheSortAndRedrawsFromTheTop) {
    setSwitch(52, "8");
    add({Item, 10, 0, 1, 1});
    add({Item, 11, 1, 2, 2});
    // Bit 8 hides rarity 1, which leaves record 11 alone in the list until the filter is released.
    sortItems(2, 1, {{8, true}});
    openItems();
    ASSERT_EQ(items->getEntries().size(), 1u);
    SpriteButton* button = items->getUICacheList()->getSpriteButton("itemList", "filterRemove");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->getTouchTag(), 4);
    EXPECT_TRUE(button->getIsEnable());
    items->touchRemoveFilter();
    // Released bits are stored as 0 and not erased, so 8:0 remains, while the descending order and
    // the rarity sort are kept.
    EXPECT_EQ(SaveUtils::loadUserDefaults("sort_item_dict_key_7400"), "sort_order:1,sort_state:2,8:0,");
    EXPECT_EQ(items->getEntries().size(), 2u);
    EXPECT_FALSE(button->getIsEnable());
}

TEST_F(ItemDictionaryListTest, AnObtainedRecordOpensItsPopUpAtLayerSeventyThreeAndASecretOneNothing) {
    setSwitch(57, "8");
    add({Important, 10, 0, 1});
    add({Important, 11, 1, 2});
    openItems();
    // The argument is an index into the listed entries, not an id: 1 is the secret record 11 and 0
    // the obtained record 10, in display order.
    items->touchItemThum(1);
    EXPECT_TRUE(items->getItemDetailRequests().empty());
    items->touchItemThum(0);
    ASSERT_EQ(items->getItemDetailRequests().size(), 1u);
    EXPECT_EQ(items->getItemDetailRequests()[0].layer, 73);
    EXPECT_EQ(items->getItemDetailRequests()[0].itemType, ItemBaseMst::ITEM_TYPE_IMPORTANT);
    EXPECT_EQ(items->getItemDetailRequests()[0].itemId, 10);
}

TEST_F(ItemDictionaryListTest, TheItemDialogsSortsGoAscendingAndItsObtainedButtonsExcludeEachOther) {
    engine::RefPtr<ItemDictSortScene> made(new ItemDictSortScene());
    ItemDictSortScene& dialog = *made;
    dialog.setParam(3, 4, ItemDictionaryListScene::SCENE_ID);
    EXPECT_EQ(dialog.getSortState(), 0);
    for (int state : {1, 2}) {
        // Set again before each choice, so the check below proves that choosing a sort puts the
        // direction back to ascending.
        dialog.setDescending(true);
        dialog.chooseSort(state);
        EXPECT_EQ(dialog.getSortState(), state);
        EXPECT_FALSE(dialog.isDescending());
    }
    dialog.chooseSort(0);  // the stored default has no button
    EXPECT_EQ(dialog.getSortState(), 2);
    // The filter buttons are registered before any is pushed. Tags 10210 and 10211 stand for bits
    // 19 and 20, and 10204 for bit 12.
    dialog.resistFilterBtn();
    dialog.pushFilterButton(10210);
    // Switching bit 20 on turns bit 19 off but leaves it in the filter, hence 19:0 in the stored
    // text.
    dialog.pushFilterButton(10211);
    EXPECT_TRUE(dialog.checkFilterState(20));
    EXPECT_FALSE(dialog.checkFilterState(19));
    dialog.pushFilterButton(10204);
    dialog.pushDecideButton();
    EXPECT_EQ(SaveUtils::loadUserDefaults("sort_item_dict_key_7400"), "sort_order:0,sort_state:2,12:1,19:0,20:1,");
}

// ---------------------------------------------------------------- spheres

TEST_F(ItemDictionaryListTest, EachSphereFilterBitHidesItsCategoryAndKindsWithoutAButtonNeverHide) {
    struct Case {
        const char* name;
        Sph sphere;
        int bit;
        bool hidden;
    };
    // Rarities map to bit 15 plus the rarity, so rarity 5 gives bit 20, and most kinds map to the
    // bit of their own number. Kinds 8, 9 and 12 are the exceptions and match no bit.
    const Case cases[] = {
        {"rarity 1 by bit 16", {1, 0, 1, 1, 1}, 16, true},
        {"rarity 5 by bit 20", {1, 0, 1, 5, 1}, 20, true},
        {"rarity 6 by bit 21", {1, 0, 1, 6, 1}, 21, true},
        {"rarity 5 not by bit 16", {1, 0, 1, 5, 1}, 16, false},
        {"kind 1 by bit 1", {1, 0, 1, 1, 1}, 1, true},
        {"kind 7 by bit 7", {1, 0, 1, 1, 7}, 7, true},
        {"kind 10 by bit 10", {1, 0, 1, 1, 10}, 10, true},
        {"kind 14 by bit 14", {1, 0, 1, 1, 14}, 14, true},
        {"kind 13 not by bit 14", {1, 0, 1, 1, 13}, 14, false},
        {"kind 8 not by bit 8", {1, 0, 1, 1, 8}, 8, false},
        {"kind 9 not by bit 9", {1, 0, 1, 1, 9}, 9, false},
        {"kind 12 not by bit 12", {1, 0, 1, 1, 12}, 12, false},
    };
    for (const Case& c : cases) {
        tv2test::GameWorld::reset();
        SphereItemMst* sphere = addSphere(c.sphere);
        EXPECT_EQ(SphereDictionaryListScene::isSphereHidden(sphere, {{c.bit, true}}, true), c.hidden) << c.name;
        EXPECT_FALSE(SphereDictionaryListScene::isSphereHidden(sphere, {{c.bit, false}}, true)) << c.name;
    }
    // Every button of the dialog on: rarities 6 and 7 and kinds 8, 9 and 12 stay.
    engine::RefPtr<SphereDictSortScene> made(new SphereDictSortScene());
    made->setParam(3, 4, SphereDictionaryListScene::SCENE_ID);
    made->resistFilterBtn();
    SortInfoBase::FilterState all;
    // Bits 29 and 30 are left out because together they hide every sphere, obtained or secret,
    // which would cover up what the rarity and kind buttons do.
    for (const auto& b : SphereDictSortScene::sphereRow().filters)
        if (b.bit != 29 && b.bit != 30) all[b.bit] = true;
    // Kind 8 has no button, so only the rarity could hide these two. The next loop turns this
    // round with rarity 6, where only the kind could.
    for (int rare : {6, 7}) EXPECT_FALSE(SphereDictionaryListScene::isSphereHidden(addSphere({50 + rare, 0, 1, rare, 8}), all, true));
    for (int kind : {8, 9, 12})
        EXPECT_FALSE(SphereDictionaryListScene::isSphereHidden(addSphere({60 + kind, 0, 1, 6, kind}), all, true));
    EXPECT_TRUE(SphereDictionaryListScene::isSphereHidden(addSphere({70, 0, 1, 6, 14}), all, true));
}

TEST_F(ItemDictionaryListTest, SwitchFiftyFiveTellsObtainedSpheresAndBitsTwentyNineAndThirtyHideThem) {
    setSwitch(55, "A0");  // bits 0 and 2
    // The display order falls as the bit rises, from 10 for sphere 100 to 7 for sphere 103, so the
    // list comes out with the ids reversed.
    for (int bit : {0, 1, 2, 3}) addSphere({100 + bit, bit, 10 - bit});
    addSphere({200, 0, 1, 1, 1, 0});
    sortSpheres(0, 0);
    EXPECT_EQ(listedSpheres(), (std::vector<int>{103, 102, 101, 100}));
    sortSpheres(0, 0, {{29, true}});
    EXPECT_EQ(listedSpheres(), (std::vector<int>{103, 101}));
    sortSpheres(0, 0, {{30, true}});
    EXPECT_EQ(listedSpheres(), (std::vector<int>{102, 100}));
    UserSwitchInfoList::shared()->removeAllObjects();
    // The stored filter still has bit 30 on. Without the switch every sphere counts as secret, so
    // that bit hides them all.
    EXPECT_TRUE(listedSpheres().empty());
}

TEST_F(ItemDictionaryListTest, SphereSortValuesAndOrders) {
    SphereItemMst* s = addSphere({5, 0, 42, 3, 11});
    // State 0 reads the display order, 1 the kind, 2 the rarity, and 3 has no value and gives 0.
    const int expected[] = {42, 11, 3, 0};
    for (int state = 0; state < 4; ++state) EXPECT_EQ(SphereDictionaryListScene::getSortItemValue(state, s), expected[state]);
    addSphere({4, 0, 40, 3, 2});
    addSphere({3, 0, 41, 1, 2});
    sortSpheres(2, 0);
    EXPECT_EQ(listedSpheres(), (std::vector<int>{3, 4, 5}));
    sortSpheres(2, 1);  // equal rarities keep the id ascending
    EXPECT_EQ(listedSpheres(), (std::vector<int>{4, 5, 3}));
    sortSpheres(1, 0);
    // Spheres 3 and 4 share kind 2 and come out by id, although their display orders 41 and 40
    // would put 4 first.
    EXPECT_EQ(listedSpheres(), (std::vector<int>{3, 4, 5}));
}

TEST_F(ItemDictionaryListTest, TheSphereDialogStoresUnderItsListAndItsKindButtonsStandFourARow) {
    engine::RefPtr<SphereDictSortScene> made(new SphereDictSortScene());
    SphereDictSortScene& dialog = *made;
    dialog.setParam(3, 4, SphereDictionaryListScene::SCENE_ID);
    dialog.setDescending(true);
    dialog.chooseSort(2);
    EXPECT_FALSE(dialog.isDescending());
    // Kind is a sort state the list understands, but the dialog refuses it and keeps the earlier
    // choice.
    dialog.chooseSort(1);  // no button
    EXPECT_EQ(dialog.getSortState(), 2);
    dialog.resistFilterBtn();
    dialog.pushFilterButton(10250);
    // Bits 29 and 30 exclude each other like 19 and 20 in the item dialog, so the first button
    // pushed ends up stored as 0.
    dialog.pushFilterButton(10251);
    EXPECT_FALSE(dialog.checkFilterState(29));
    dialog.pushFilterButton(10224);  // kind 14
    dialog.pushDecideButton();
    EXPECT_EQ(SaveUtils::loadUserDefaults("sort_sphere_dict_key_7420"), "sort_order:0,sort_state:2,14:1,29:0,30:1,");
    std::vector<int> kindTags;
    for (const auto& b : SphereDictSortScene::sphereRow().filters)
        if (b.control == "type_btn") {
            kindTags.push_back(b.tag);
            const engine::Rect r = DictSortSceneBase::filterButtonRect(b, engine::Rect(10, 20, 100, 50));
            // The step counts cells from the first button, left to right and then down. With the
            // 100 by 50 base at (10, 20), step 5 falls in column 1 of row 1, at (110, 70).
            EXPECT_FLOAT_EQ(r.origin.x, 10 + static_cast<float>(b.step % 4) * 100) << b.tag;
            EXPECT_FLOAT_EQ(r.origin.y, 20 + static_cast<float>(b.step / 4) * 50) << b.tag;
        }
    // Each tag is 10210 plus the kind. The gaps at 10218, 10219 and 10222 are kinds 8, 9 and 12,
    // which have no button.
    EXPECT_EQ(kindTags, (std::vector<int>{10211, 10212, 10213, 10214, 10215, 10216, 10217, 10220, 10221, 10223, 10224}));
}

TEST_F(ItemDictionaryListTest, AnObtainedSphereOpensItsPopUpAndASecretOneNothing) {
    setSwitch(55, "8");
    addSphere({10, 0, 1});
    addSphere({11, 1, 2});
    openSpheres();
    EXPECT_EQ(spheres->getDrawnKeys(), (std::vector<std::string>{"item_10", "item_11"}));
    // The page is built only for an obtained sphere, so callers must expect null for a secret one.
    // Both are drawn all the same, as the keys above show.
    EXPECT_EQ(spheres->createSpherePage(1), nullptr);
    engine::RefPtr<SphereItemDetailScene> page(spheres->createSpherePage(0));
    EXPECT_TRUE(page);
    EXPECT_NE(spheres->getUICacheList()->getStringLabelList("item_10", "name"), nullptr);
    EXPECT_EQ(spheres->getUICacheList()->getStringLabelList("item_11", "name"), nullptr);
}

// ---------------------------------------------------------------- the sort records

TEST(DictSortRecordsTest, DescendingReversesOnlyTheKeysEachRecordNames) {
    // Two records equal in their first key: which comes first by desc.
    unitDictSortStruct ua{1, 2, 5}, ub{1, 3, 4};
    EXPECT_TRUE(unitDictSortStruct::desc(ub, ua));
    ub.libraryNo = 2;
    EXPECT_TRUE(unitDictSortStruct::desc(ub, ua));  // the bit ascending
    // Only the third field differs, and 4 goes before 5 in both directions, so this key is not
    // reversed.
    armDictSortStruct aa{1, 2, 5}, ab{1, 2, 4};
    EXPECT_TRUE(armDictSortStruct::desc(ab, aa));
    EXPECT_TRUE(armDictSortStruct::asc(ab, aa));
    itemDictSortStruct ia{1, 2, 3, 9}, ib{1, 3, 5, 1};
    EXPECT_TRUE(itemDictSortStruct::desc(ib, ia));  // second field reversed
    // With the second fields now equal, rank 3 goes before rank 5. The ids 9 and 1 would say the
    // opposite, so the rank is proved to be compared first.
    ib.second = 2;
    EXPECT_TRUE(itemDictSortStruct::desc(ia, ib));  // type rank ascending
    ib.typeRank = 3;
    EXPECT_TRUE(itemDictSortStruct::desc(ib, ia));  // id ascending
    sphereDictSortStruct sa{2, 0, 9}, sb{1, 0, 1};
    EXPECT_TRUE(sphereDictSortStruct::desc(sa, sb));
    // Once the values tie, id 1 goes before id 9 in both directions; only the value is reversed.
    sb.value = 2;
    EXPECT_TRUE(sphereDictSortStruct::desc(sb, sa));
    EXPECT_TRUE(sphereDictSortStruct::asc(sb, sa));
    XQBDictSortStruct xa{2, 0, 9}, xb{2, 0, 1};
    EXPECT_TRUE(XQBDictSortStruct::desc(xb, xa));
    // The same pair the other way round must give false, as a sort needs a strict order.
    EXPECT_FALSE(XQBDictSortStruct::desc(xa, xb));
    // The values differ again, so they outrank the ids: 3 goes first when descending and 2 when
    // ascending.
    xb.value = 3;
    EXPECT_TRUE(XQBDictSortStruct::desc(xb, xa));
    EXPECT_TRUE(XQBDictSortStruct::asc(xa, xb));
}

}  // namespace
