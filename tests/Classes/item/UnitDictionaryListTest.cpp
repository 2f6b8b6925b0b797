// The unit dictionary: which units it lists and which are secret, its
// filters, its eight sorts, the stored settings, the visible window and the
// progressive drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Screen.h"
#include "ui/NormalFooter.h"
#include "GameWorld.h"
#include "HostStorageDir.h"
#include "common/SaveUtils.h"
#include "item/UnitDescriptionScene.h"
#include "item/UnitDictionaryListScene.h"
#include "platform/UserDefault.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/SpriteButton.h"
#include "ui/UICacheList.h"
#include "player/UnitSortInfo.h"
#include "player/UserSwitchInfo.h"

namespace {

// Tests fill this by position, so the field order is part of every row literal: {10357, 3, 42, 5,
// 0, 0, 1, 900} reads as id 10357, bit 3, order 42, rarity 5, element 0, kind 0, sex 1, HP 900.
// Fields left off the end take the defaults below, so inserting a field in the middle would
// silently shift the meaning of the rows.
struct Row {
    int id;
    int bit;
    int order;
    int rare = 1;
    int element = 1;
    int kind = 0;
    int sex = 1;
    int hp = 100;
};

// Puts the unit into the shared list and hands back a pointer for further checks; callers do not
// delete it. The four maxima are set one apart, so an HP of 900 gives 900, 901, 902 and 903, and a
// sort that reads the wrong status shows up as a wrong number.
UnitMst* addRow(const Row& r, int flag = 1) {
    auto* unit = new UnitMst();
    unit->setUnitID(r.id);
    unit->setUnitName("U" + std::to_string(r.id));
    unit->setDictionaryFlag(flag);
    unit->setDictionaryBit(r.bit);
    unit->setDispOrder(r.order);
    unit->setRare(r.rare);
    unit->setElement(r.element);
    unit->setKind(r.kind);
    unit->setSex(r.sex);
    unit->setHpMax(r.hp);
    unit->setAtkMax(r.hp + 1);
    unit->setDefMax(r.hp + 2);
    unit->setMdefMax(r.hp + 3);
    UnitMstList::shared()->addObject(unit);
    return unit;
}

// The text is a row of hex digits whose highest bit comes first: "8" is 1000 and sets bit 0, "A0"
// is 1010 0000 and sets bits 0 and 2. A test must call this before the scene is initialised if it
// wants obtained units to be drawn as such.
void setSwitch50(const std::string& text) {
    auto* info = new UserSwitchInfo();
    info->setGroupID(UnitDictionaryListScene::DICT_SWITCH_ID);
    info->setValue(text);
    UserSwitchInfoList::shared()->addObject(UnitDictionaryListScene::DICT_SWITCH_ID, info);
}

class UnitDictionaryListTest : public tv2test::GameLayersFixture {
protected:
    // The storage directory is opened before the settings are reset, so that stored sort keys stay
    // within this test. The sort record is a shared object that outlives a test, hence the
    // explicit return to sort 0, ascending, without filters.
    void SetUp() override {
        tv2test::GameLayersFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(storage.open("tv2unitdict"));
        engine::UserDefault::resetForTests();
        sort(0, 0);
    }
    // Undoes SetUp in reverse: the scene goes first, while the shared lists and settings it works
    // with are still there, and the base fixture comes last.
    void TearDown() override {
        scene.reset();
        engine::UserDefault::resetForTests();
        storage.close();
        tv2test::GameLayersFixture::TearDown();
    }
    // Changes the shared record in memory and does not save it. A filter bit set to true hides its
    // category, so the default empty filter hides nothing.
    static void sort(int state, int order, const SortInfoBase::FilterState& filter = {}) {
        UserUnitDictSortInfo* info = UserUnitDictSortInfo::shared();
        info->setSortState(state);
        info->setOrderFlg(order);
        info->setFilterState(filter);
    }
    // Creates the scene without initialising it, which leaves the test free to add rows first and
    // then call initialize(). A second call replaces the scene held before.
    UnitDictionaryListScene* make() {
        scene = engine::RefPtr<UnitDictionaryListScene>(new UnitDictionaryListScene());
        return scene.get();
    }
    // Rebuilds the entries on each call, so one test can change the sort or filter and ask again
    // on the same scene. It skips initialize(), which means nothing is drawn: only filtering and
    // order are under test here.
    std::vector<int> listed() {
        if (!scene) make();
        scene->createUnitDictList();
        std::vector<int> ids;
        for (const UnitMst* u : scene->getEntries()) ids.push_back(u->getUnitID());
        return ids;
    }
    tv2test::HostStorageDir storage;
    engine::RefPtr<UnitDictionaryListScene> scene;
};

// "A0" has two digits and so covers bits 0 to 7. Bits 1 and 3 lie inside the text but are clear,
// while bits 8 and 40 lie past its end and must count as not obtained instead of reading out of
// range.
TEST_F(UnitDictionaryListTest, SwitchFiftyTellsObtainedUnitsFromSecretOnes) {
    setSwitch50("A0");  // bits 0 and 2
    const std::string text = UnitDictionaryListScene::getDictSwitchText();
    for (int bit : {0, 2}) EXPECT_TRUE(UnitDictionaryListScene::isObtained(addRow({100 + bit, bit, bit}), text)) << bit;
    for (int bit : {1, 3, 8, 40}) EXPECT_FALSE(UnitDictionaryListScene::isObtained(addRow({100 + bit, bit, bit}), text)) << bit;
}

// Being secret does not remove a unit from the list: both rows stay as entries, and it is only the
// description page that is refused, with a null pointer.
TEST_F(UnitDictionaryListTest, WithoutSwitchFiftyEveryUnitIsSecretAndNoneOpensAPage) {
    addRow({10, 0, 1});
    addRow({20, 2, 2});
    EXPECT_EQ(UnitDictionaryListScene::getDictSwitchText(), "");
    make()->initialize();
    ASSERT_EQ(scene->getEntries().size(), 2u);
    for (const UnitMst* u : scene->getEntries()) EXPECT_FALSE(UnitDictionaryListScene::isObtained(u, ""));
    EXPECT_EQ(scene->createUnitPage(0), nullptr);
    EXPECT_EQ(scene->createUnitPage(1), nullptr);
}

// Under sort 0 the display orders 1, 2, 3 put unit 20 at index 1, and its bit 0 is the one that
// "8" sets. Indexes 0 and 2 are secret units and index 3 is one past the end; all three must give
// null.
TEST_F(UnitDictionaryListTest, AnObtainedUnitsPageGetsTheWholeListAtUseLayerFive) {
    setSwitch50("8");  // bit 0
    addRow({10, 1, 1});
    addRow({20, 0, 2});
    addRow({30, 2, 3});
    make()->initialize();
    ASSERT_EQ(scene->getEntries().size(), 3u);
    EXPECT_EQ(scene->createUnitPage(0), nullptr);
    EXPECT_EQ(scene->createUnitPage(2), nullptr);
    EXPECT_EQ(scene->createUnitPage(3), nullptr);
    engine::RefPtr<UnitDescriptionScene> page(scene->createUnitPage(1));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->getUseLayer(), 5);
    // The page receives the secret neighbours too, so its list has the same length as the
    // dictionary's entries and not just the one obtained unit.
    EXPECT_EQ(page->getList().size(), 3u);
    EXPECT_EQ(page->getUnitMst()->getUnitID(), 20);
}

TEST_F(UnitDictionaryListTest, AFlagZeroUnitIsNeverListedWhateverTheFilter) {
    addRow({10, 0, 1});
    addRow({20, 1, 2}, 0);
    EXPECT_EQ(listed(), (std::vector<int>{10}));
    // Bit 43 hides obtained units. Unit 10 is not obtained and therefore stays, so the result
    // shows that unit 20 is kept out by its flag and not by the filter.
    sort(0, 0, {{43, true}});  // no switch 50: nothing is obtained
    EXPECT_EQ(listed(), (std::vector<int>{10}));
}

// Elements 0 and 8 share bit 7, and rarities 5 to 7 share bit 12. The kinds do not follow their
// numbers: kinds 0, 1, 2, 3 belong to bits 13, 15, 14, 16, so 1 and 2 are crossed. The cases
// marked false guard the borders between neighbouring bits.
TEST_F(UnitDictionaryListTest, EachFilterBitHidesItsCategory) {
    struct Case {
        const char* name;
        Row row;
        // The filter bit to switch on. It has nothing to do with the row's own dictionary bit,
        // which is 0 in all these cases.
        int bit;
        bool hidden;
    };
    const Case cases[] = {
        {"element 1 by bit 1", {1, 0, 1, 1, 1}, 1, true},
        {"element 6 by bit 6", {1, 0, 1, 1, 6}, 6, true},
        {"element 0 by bit 7", {1, 0, 1, 1, 0}, 7, true},
        {"element 8 by bit 7", {1, 0, 1, 1, 8}, 7, true},
        {"element 2 not by bit 1", {1, 0, 1, 1, 2}, 1, false},
        {"rarity 1 by bit 8", {1, 0, 1, 1}, 8, true},
        {"rarity 4 by bit 11", {1, 0, 1, 4}, 11, true},
        {"rarity 5 by bit 12", {1, 0, 1, 5}, 12, true},
        {"rarity 6 by bit 12", {1, 0, 1, 6}, 12, true},
        {"rarity 7 by bit 12", {1, 0, 1, 7}, 12, true},
        {"rarity 4 not by bit 12", {1, 0, 1, 4}, 12, false},
        {"kind 0 by bit 13", {1, 0, 1, 1, 1, 0}, 13, true},
        {"kind 2 by bit 14", {1, 0, 1, 1, 1, 2}, 14, true},
        {"kind 1 by bit 15", {1, 0, 1, 1, 1, 1}, 15, true},
        {"kind 3 by bit 16", {1, 0, 1, 1, 1, 3}, 16, true},
        {"kind 1 not by bit 14", {1, 0, 1, 1, 1, 1}, 14, false},
        {"sex 1 by bit 27", {1, 0, 1, 1, 1, 0, 1}, 27, true},
        {"sex 2 by bit 28", {1, 0, 1, 1, 1, 0, 2}, 28, true},
        {"sex 0 by bit 29", {1, 0, 1, 1, 1, 0, 0}, 29, true},
        {"sex 4 by bit 29", {1, 0, 1, 1, 1, 0, 4}, 29, true},
        {"sex 4 not by bit 27", {1, 0, 1, 1, 1, 0, 4}, 27, false},
        {"sex 1 not by bit 29", {1, 0, 1, 1, 1, 0, 1}, 29, false},
    };
    for (const Case& c : cases) {
        // Every case reuses unit id 1, so the shared list has to be emptied before the next row
        // goes in.
        tv2test::GameWorld::reset();
        UnitMst* unit = addRow(c.row);
        EXPECT_EQ(UnitDictionaryListScene::isUnitHidden(unit, {{c.bit, true}}, true), c.hidden) << c.name;
        // The same bit present but false must hide nothing: the filter goes by the stored value,
        // not by whether the key exists. Stored settings do contain such entries, as in "9:0".
        EXPECT_FALSE(UnitDictionaryListScene::isUnitHidden(unit, {{c.bit, false}}, true)) << c.name;
    }
}

// Bit 29 is a catch-all. Values outside the expected range, such as 5 or -1, land there too, so a
// unit with an odd sex value can still be filtered.
TEST_F(UnitDictionaryListTest, TheSexFilterPutsEveryOtherValueUnderBitTwentyNine) {
    EXPECT_EQ(UnitDictionaryListScene::sexFilterBit(1), 27);
    EXPECT_EQ(UnitDictionaryListScene::sexFilterBit(2), 28);
    for (int sex : {0, 3, 4, 5, -1}) EXPECT_EQ(UnitDictionaryListScene::sexFilterBit(sex), 29) << sex;
}

// With "8" stored, unit 10 on bit 0 is obtained and unit 20 on bit 1 is not. Bit 43 leaves 20 and
// bit 44 leaves 10, each hiding exactly what the other keeps.
TEST_F(UnitDictionaryListTest, TheObtainedBitsHideObtainedOrOtherUnits) {
    setSwitch50("8");  // bit 0
    addRow({10, 0, 1});
    addRow({20, 1, 2});
    sort(0, 0, {{43, true}});
    EXPECT_EQ(listed(), (std::vector<int>{20}));
    sort(0, 0, {{44, true}});
    EXPECT_EQ(listed(), (std::vector<int>{10}));
}

// Buttons 10269 and 10270 drive bits 43 and 44. With both on, the list would always be empty, so
// pressing one must switch the other off; the third press checks this in the opposite direction as
// well.
TEST_F(UnitDictionaryListTest, TheDialogsObtainedButtonsExcludeEachOther) {
    engine::RefPtr<UnitDictSortScene> made(new UnitDictSortScene());
    UnitDictSortScene& dialog = *made;
    dialog.setParam(3, 4, UnitDictionaryListScene::SCENE_ID);
    dialog.resistFilterBtn();
    dialog.pushFilterButton(10269);
    EXPECT_TRUE(dialog.checkFilterState(43));
    dialog.pushFilterButton(10270);
    EXPECT_TRUE(dialog.checkFilterState(44));
    EXPECT_FALSE(dialog.checkFilterState(43));
    dialog.pushFilterButton(10269);
    EXPECT_TRUE(dialog.checkFilterState(43));
    EXPECT_FALSE(dialog.checkFilterState(44));
}

// Runs the path from dialog to list: the pressed button changes the dialog's hidden set, that set
// goes into the shared record, and the list is built from it. Id, bit, order and rarity are all
// the same number in each row, so the result can be read directly as rarities.
TEST_F(UnitDictionaryListTest, TheDialogsFifthRarityButtonHidesRaritiesFiveToSeven) {
    for (int rare = 1; rare <= 7; ++rare) addRow({rare, rare, rare, rare});
    engine::RefPtr<UnitDictSortScene> made(new UnitDictSortScene());
    UnitDictSortScene& dialog = *made;
    dialog.setParam(3, 4, UnitDictionaryListScene::SCENE_ID);
    dialog.resistFilterBtn();
    dialog.pushFilterButton(10214);
    sort(0, 0, dialog.getFilterHidden());
    EXPECT_EQ(listed(), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(UnitDictionaryListTest, TheStatusSortsGoDescendingAndTheOthersAscending) {
    engine::RefPtr<UnitDictSortScene> made(new UnitDictSortScene());
    UnitDictSortScene& dialog = *made;
    dialog.setParam(3, 4, UnitDictionaryListScene::SCENE_ID);
    for (int state = 0; state < 8; ++state) {
        // Sets the direction opposite to the one expected, so the check below passes only if
        // choosing the sort sets the direction itself. For state 2 this sets descending, and
        // chooseSort must turn it back to ascending.
        dialog.setDescending(state < 4);
        dialog.chooseSort(state);
        EXPECT_EQ(dialog.getSortState(), state);
        EXPECT_EQ(dialog.isDescending(), state >= 4) << state;
    }
}

TEST_F(UnitDictionaryListTest, SortValuesByState) {
    UnitMst* unit = addRow({10357, 3, 42, 5, 0, 0, 1, 900});
    // By state: the display order 42; the id without its last digit, 10357 / 10 = 1035; the rarity
    // 5; element 0 counted as 7; then the four status maxima from 900 to 903. States outside 0 to
    // 7 give 0.
    const int expected[] = {42, 1035, 5, 7, 900, 901, 902, 903};
    for (int state = 0; state < 8; ++state)
        EXPECT_EQ(UnitDictionaryListScene::getSortUnitValue(state, unit), expected[state]) << state;
    EXPECT_EQ(UnitDictionaryListScene::getSortUnitValue(8, unit), 0);
    EXPECT_EQ(UnitDictionaryListScene::getSortUnitValue(-1, unit), 0);
    unit->setElement(6);
    EXPECT_EQ(UnitDictionaryListScene::getSortUnitValue(3, unit), 6);
}

// Element 0 sorts as 7, so the keys of units 1, 2 and 3 are 7, 6 and 1, which gives 3, 2, 1 in
// ascending order. Sorting by the raw element would put unit 1 first.
TEST_F(UnitDictionaryListTest, ElementAscendingPutsElementZeroAfterSix) {
    addRow({1, 1, 1, 1, 0});
    addRow({2, 2, 2, 1, 6});
    addRow({3, 3, 3, 1, 1});
    sort(3, 0);
    EXPECT_EQ(listed(), (std::vector<int>{3, 2, 1}));
}

// Ascending, unit 4 leads with rarity 1; among the three of rarity 3 the order value 10 comes
// before 20, and units 3 and 2, tied on 10, go by their bits 2 and 4. Descending reverses rarity
// and order value but not the bit, so unit 3 still stands before unit 2.
TEST_F(UnitDictionaryListTest, EqualValuesFollowTheLibraryNumberInTheSortsDirectionThenTheBit) {
    addRow({1, 5, 20, 3});
    addRow({2, 4, 10, 3});
    addRow({3, 2, 10, 3});
    addRow({4, 9, 30, 1});
    sort(2, 0);
    EXPECT_EQ(listed(), (std::vector<int>{4, 3, 2, 1}));
    sort(2, 1);
    EXPECT_EQ(listed(), (std::vector<int>{1, 3, 2, 4}));
}

// Sorted by display order the result would be 2, 3, 1. With flag 2 no sort runs, so the
// expectation is taken from the master list's own key order instead of a fixed sequence.
TEST_F(UnitDictionaryListTest, AnOrderFlagOtherThanZeroOrOneKeepsTheFilteredOrder) {
    addRow({1, 1, 3});
    addRow({2, 2, 1});
    addRow({3, 3, 2});
    sort(0, 2);
    EXPECT_EQ(listed(), UnitMstList::shared()->getAllKeys());
}

TEST_F(UnitDictionaryListTest, TheSettingsAreStoredUnderTheScreensKeyAndReadBack) {
    UserUnitDictSortInfo* info = UserUnitDictSortInfo::shared();
    info->setSelectTab(true);
    // One bit on and one off, because both must be written: the stored text keeps "9:0" as well as
    // "8:1".
    sort(2, 1, {{8, true}, {9, false}});
    info->setFlgWithSceneID(UnitDictionaryListScene::SCENE_ID);
    EXPECT_EQ(SaveUtils::loadUserDefaults("sort_unit_dict_key_7300"), "sort_order:1,sort_state:2,8:1,9:0,");
    // Overwrites the values in memory, so what is checked after the read can only have come from
    // the stored text. The tab flag is not part of that text; it is checked to come through the
    // save and the read unchanged.
    sort(0, 0);
    info->getFlgWithSceneID(UnitDictionaryListScene::SCENE_ID);
    EXPECT_EQ(info->getSortState(), 2);
    EXPECT_EQ(info->getOrderFlg(), 1);
    EXPECT_TRUE(info->getFilterState(8));
    EXPECT_FALSE(info->getFilterState(9));
    EXPECT_TRUE(info->getSelectTab());
}

// The start is five units for each full row scrolled, less five, and not below 0. With rows 120
// high, a scroll of 1200 is 10 rows, 50 - 5 = 45, and 1250 is still 10 full rows. The minimum is
// subtracted first, so 1300 with a minimum of 100 also gives 45.
TEST_F(UnitDictionaryListTest, TheVisibleWindowStartsFiveBeforeTheScrolledRows) {
    struct Case {
        float scroll, minimum;
        int start;
    };
    const Case cases[] = {{0, 0, 0},       {119, 0, 0},      {120, 0, 0},      {240, 0, 5},
                          {1200, 0, 45},   {1250, 0, 45},    {1300, 100, 45},  {6000, 0, 245}};
    for (const Case& c : cases)
        EXPECT_EQ(UnitDictionaryListScene::visibleWindowStart(c.scroll, c.minimum, 120), c.start) << c.scroll;
    // The window holds thirty units counted from its start, here 45 to 74, so both edges are
    // tested from inside and outside.
    const int start = UnitDictionaryListScene::visibleWindowStart(1200, 0, 120);
    EXPECT_TRUE(UnitDictionaryListScene::getUnitVisibleFlg(start, 45));
    EXPECT_TRUE(UnitDictionaryListScene::getUnitVisibleFlg(start, 74));
    EXPECT_FALSE(UnitDictionaryListScene::getUnitVisibleFlg(start, 44));
    EXPECT_FALSE(UnitDictionaryListScene::getUnitVisibleFlg(start, 75));
}

// Opening draws 45 of the 62 units and each frame adds five: 50 after the first, then 55, 60 and
// finally 62, where the last step is cut short by the end of the list. A redraw starts over at 30,
// and the next frame brings it to 35.
TEST_F(UnitDictionaryListTest, FortyFiveAtOpeningThirtyAfterARedrawThenFiveAFrame) {
    for (int i = 0; i < 62; ++i) addRow({1000 + i * 10, i, i + 1});
    make()->initialize();
    EXPECT_EQ(scene->getDrawnKeys().size(), 45u);
    EXPECT_EQ(scene->getDownIndex(), 45);
    EXPECT_EQ(scene->getUpIndex(), -5);
    scene->updateEvent();
    EXPECT_EQ(scene->getDrawnKeys().size(), 50u);
    EXPECT_FALSE(scene->isDrawComplete());
    for (int f = 0; f < 3; ++f) scene->updateEvent();
    EXPECT_EQ(scene->getDrawnKeys().size(), 62u);
    EXPECT_TRUE(scene->isDrawComplete());
    scene->redrawUnitList();
    EXPECT_EQ(scene->getDrawnKeys().size(), 30u);
    EXPECT_EQ(scene->getDownIndex(), 30);
    // The window start goes back to -1, a value that visibleWindowStart does not return, since its
    // results begin at 0.
    EXPECT_EQ(scene->getWindowStart(), -1);
    EXPECT_FALSE(scene->isDrawComplete());
    scene->updateEvent();
    EXPECT_EQ(scene->getDrawnKeys().size(), 35u);
}

// Cells are looked up in the cache by this key, as in the cell tests below, so its form must stay
// in step with them. A null unit is accepted.
TEST_F(UnitDictionaryListTest, CacheKeysAreUnitAndTheId) {
    EXPECT_EQ(UnitDictionaryListScene::getUnitCacheKey(addRow({10011, 0, 1})), "unit10011");
    EXPECT_EQ(UnitDictionaryListScene::getUnitCacheKey(nullptr), "");
}

}  // namespace

namespace {

class UnitDictionaryCellsTest : public UnitDictionaryListTest {
protected:
    // Rina obtained (bit 0, female), Sol secret (bit 1, sex 0); drawn under the sort.
    void drawUnder(int state) {
        // Switch and rows have to be in place before initialize(), because the cells are drawn
        // there and their visibility is settled by the sort and by whether the unit is obtained.
        setSwitch50("8");
        addRow({10011, 0, 1, 3, 1, 0, 2});
        addRow({10030, 1, 2, 3, 0, 0, 0});
        sort(state, 0);
        make()->initialize();
    }
    // Looks for a sprite first and then for a label under the same name. A node that does not
    // exist is reported as a failure and not just taken as hidden; otherwise a misspelt name would
    // pass every check that expects false.
    bool shown(const char* key, const char* name) const {
        if (GameSprite* s = scene->getCacheSprite(key, name)) return s->isVisible();
        if (BitmapLabelEx* l = scene->getUICacheList()->getBitmapLabelEx(key, name)) return l->isVisible();
        ADD_FAILURE() << key << " has no " << name;
        return false;
    }
};

TEST_F(UnitDictionaryCellsTest, NumberPlatesShowUnderTheLibraryNumberEvolutionAndElementSortsOnly) {
    for (int state = 0; state < 8; ++state) {
        // Each round adds the same two ids and the same switch again, so the world is emptied
        // first. The scene of the round before is replaced inside drawUnder().
        tv2test::GameWorld::reset();
        drawUnder(state);
        const bool expected = state == 0 || state == 1 || state == 3;
        for (const char* key : {"unit10011", "unit10030"}) {
            EXPECT_EQ(shown(key, "txt_no"), expected) << key << " sort " << state;
            EXPECT_EQ(shown(key, "lvnum_label"), expected) << key << " sort " << state;
        }
    }
}

// Sorts 4 to 7 stand for HP, attack, defence and magic defence, so label s is due at state 4 + s.
// The secret unit has the same labels, but they stay hidden under all sorts, which keeps its
// numbers from being given away.
TEST_F(UnitDictionaryCellsTest, StatusNumbersShowForObtainedUnitsUnderTheirOwnSortOnly) {
    const char* names[4] = {"sort_hp", "sort_atk", "sort_def", "sort_mdef"};
    for (int state = 0; state < 8; ++state) {
        tv2test::GameWorld::reset();
        drawUnder(state);
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(shown("unit10011", names[s]), state == 4 + s) << names[s] << " sort " << state;
            EXPECT_FALSE(shown("unit10030", names[s])) << names[s] << " sort " << state;
        }
    }
}

TEST_F(UnitDictionaryCellsTest, TheRarityIconShowsForObtainedUnitsUnderTheRaritySortOnly) {
    for (int state = 0; state < 8; ++state) {
        tv2test::GameWorld::reset();
        drawUnder(state);
        // Both units are of rarity 3: three stars each.
        for (int i = 0; i < 3; ++i) {
            const std::string star = "rare" + std::to_string(i);
            EXPECT_EQ(shown("unit10011", star.c_str()), state == 2) << star << " sort " << state;
            EXPECT_FALSE(shown("unit10030", star.c_str())) << star << " sort " << state;
        }
        // Asks the cache directly, because shown() would record a failure for a missing node, and
        // a missing fourth star is what is wanted here.
        EXPECT_EQ(scene->getCacheSprite("unit10011", "rare3"), nullptr);
    }
}

// The button does not exist until a redraw finds a filter in use. Clearing the filter afterwards
// leaves the node in place and only disables it, so the pointer taken earlier can still be checked
// at the end.
TEST_F(UnitDictionaryCellsTest, TheReleaseButtonStandsOnlyWhileAFilterIsInUseAndClearsIt) {
    drawUnder(0);
    EXPECT_EQ(scene->getUICacheList()->getSpriteButton("unitDictList", "filterRemove"), nullptr);
    sort(0, 0, {{28, true}});
    scene->redrawUnitList();
    ASSERT_EQ(scene->getEntries().size(), 1u);  // Rina is female; Sol of sex 0 stays
    SpriteButton* button = scene->getUICacheList()->getSpriteButton("unitDictList", "filterRemove");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->getIsEnable());
    scene->touchRemoveFilter();
    EXPECT_FALSE(UserUnitDictSortInfo::shared()->isFilterUse());
    // The bit is stored as off instead of being dropped from the text, and the change is saved at
    // once by the touch itself.
    EXPECT_EQ(SaveUtils::loadUserDefaults("sort_unit_dict_key_7300"), "sort_order:0,sort_state:0,28:0,");
    EXPECT_EQ(scene->getEntries().size(), 2u);
    EXPECT_FALSE(button->getIsEnable());
}

// A dictionary list's areas end at the footer's top on the short design, so
// that its last rows scroll into sight above the footer; on the tall design
// the layout's areas already end above it.
struct FooterCut : UnitDictionaryListScene {
    using DictionaryListBaseScene::aboveFooter;
};

// The area runs from 280 to 930. At window height 960 the footer's top is 960 - 110 = 850, so the
// height shrinks from 650 to 570 while the origin stays. At 1136 the footer begins at 1026, below
// the area's end, and nothing is cut.
TEST(DictionaryFooterTest, TheListEndsAtTheFootersTopOnTheShortDesign) {
    // No fixture restores this shared record, so the test puts the height and the window size back
    // itself. Its checks are all EXPECT, which lets a failing run still reach the lines that
    // restore them.
    const float savedHeight = NormalFooter::statusRecord().height;
    NormalFooter::statusRecord().height = 110;
    const engine::Rect area(20, 280, 600, 650);
    Screen::setWindowSize(640, 960);
    const engine::Rect cut = FooterCut::aboveFooter(area);
    EXPECT_EQ(cut.origin, area.origin);
    EXPECT_FLOAT_EQ(cut.getMaxY(), 960 - 110);
    Screen::setWindowSize(640, 1136);
    EXPECT_EQ(FooterCut::aboveFooter(area).size, area.size);
    Screen::resetWindowSize();
    NormalFooter::statusRecord().height = savedHeight;
}

}  // namespace
