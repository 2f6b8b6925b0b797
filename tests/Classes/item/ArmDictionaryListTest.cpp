// The arms dictionary: which arms it lists, which are secret (the heroine's
// while she is not open), its filters and dialog pairs, its sorts, the
// stored settings, the visible window and the drawing passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "HostStorageDir.h"
#include "common/SaveUtils.h"
#include "item/ArmDescriptionScene.h"
#include "item/ArmDictionaryListScene.h"
#include "item/DictSortScenes.h"
#include "platform/UserDefault.h"
#include "player/ArmsSortInfo.h"
#include "player/UserSwitchInfo.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/SpriteButton.h"
#include "ui/UICacheList.h"

namespace {

// The values of one arms record. The first three are given in every row and the rest have
// defaults, so a test spells out only as far as the value it is about: {1, 0, 1, 1, 4} is id 1,
// bit 0, order 1, summoner 1, rarity 4.
struct Row {
    int id;
    int bit;
    int order;
    int summoner = 1;
    int rare = 1;
    int element = 1;
    int hp = 100;
};

// The four status values are hp, hp + 1, hp + 2 and hp + 3, so they always differ and a sort that
// read the wrong one would show. A flag of 0 keeps the arms out of the dictionary.
ArmsMst* addArms(const Row& r, int flag = 1) {
    auto* arms = new ArmsMst();
    arms->setArmsID(r.id);
    arms->setName("A" + std::to_string(r.id));
    arms->setDictionaryFlag(flag);
    arms->setDictionarySwitchID(r.bit);
    arms->setDispOrder(r.order);
    arms->setSummonerID(r.summoner);
    arms->setRare(r.rare);
    arms->setElement(r.element);
    arms->setHpMax(r.hp);
    arms->setAtkMax(r.hp + 1);
    arms->setDefMax(r.hp + 2);
    arms->setMdefMax(r.hp + 3);
    ArmsMstList::shared()->addObject(r.id, arms);
    return arms;
}

// The text is made of hex digits with the highest bit first, four bits to a character.
void setSwitch(int group, const std::string& text) {
    auto* info = new UserSwitchInfo();
    info->setGroupID(group);
    info->setValue(text);
    UserSwitchInfoList::shared()->addObject(group, info);
}

// Tests set the shared sort settings and switch texts, then ask the scene for its list. The
// settings are also saved to user defaults, hence the storage directory opened for each test.
class ArmDictionaryListTest : public tv2test::GameLayersFixture {
protected:
    void SetUp() override {
        tv2test::GameLayersFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(storage.open("tv2armsdict"));
        engine::UserDefault::resetForTests();
        // Starts from display order, ascending, with no filter, so a test names only what it
        // changes.
        sort(0, 0);
    }
    void TearDown() override {
        // The scene goes before the defaults, the storage and the layers, which it uses while it
        // lives.
        scene.reset();
        engine::UserDefault::resetForTests();
        storage.close();
        tv2test::GameLayersFixture::TearDown();
    }
    // Replaces all three settings at once. Leaving out the filter clears the one set by an earlier
    // call.
    static void sort(int state, int order, const SortInfoBase::FilterState& filter = {}) {
        UserArmsDictSortInfo* info = UserArmsDictSortInfo::shared();
        info->setSortState(state);
        info->setOrderFlg(order);
        info->setFilterState(filter);
    }
    // Only constructs the scene. Tests that look at sprites or drawn keys call initialize()
    // themselves; the list alone can be built without it.
    ArmDictionaryListScene* make() {
        scene = engine::RefPtr<ArmDictionaryListScene>(new ArmDictionaryListScene());
        return scene.get();
    }
    // Rebuilds the list on the scene at hand, or on a new one if there is none, so settings
    // changed by sort() show up at the next call.
    std::vector<int> listed() {
        if (!scene) make();
        scene->createArmDictList();
        std::vector<int> ids;
        for (const ArmsMst* a : scene->getEntries()) ids.push_back(a->getArmsID());
        return ids;
    }
    tv2test::HostStorageDir storage;
    engine::RefPtr<ArmDictionaryListScene> scene;
};

TEST_F(ArmDictionaryListTest, SwitchFiftyOneTellsObtainedArmsAndAFlagZeroArmsIsNeverListed) {
    // "A0" is 1010 0000 and covers bits 0 to 7. Bit 8 lies past the end of the text and reads as
    // not obtained.
    setSwitch(51, "A0");  // bits 0 and 2
    const std::string text = ArmDictionaryListScene::getDictSwitchText();
    for (int bit : {0, 2}) EXPECT_TRUE(ArmDictionaryListScene::isObtained(addArms({100 + bit, bit, bit}), text));
    for (int bit : {1, 3, 8}) EXPECT_FALSE(ArmDictionaryListScene::isObtained(addArms({100 + bit, bit, bit}), text));
    // Bit 0 is set in the text, so only the flag of 0 can keep arms 200 off the list.
    addArms({200, 0, 9}, 0);
    EXPECT_EQ(listed(), (std::vector<int>{100, 101, 102, 103, 108}));
    // Bit 35 hides the arms not yet obtained, which leaves 100 and 102. Bit 34 below hides the
    // obtained ones and leaves the other three.
    sort(0, 0, {{35, true}});
    EXPECT_EQ(listed(), (std::vector<int>{100, 102}));
    sort(0, 0, {{34, true}});
    EXPECT_EQ(listed(), (std::vector<int>{101, 103, 108}));
}

// Summoner 2 is the heroine. Her arms are obtained and still listed, but while she is not open the
// entry shows the secret sprite and opens no page.
TEST_F(ArmDictionaryListTest, AnObtainedHeroinesArmsIsSecretWhileSheIsNotOpen) {
    setSwitch(51, "C0");  // bits 0 and 1
    addArms({101, 0, 1, 1, 5});
    addArms({201, 1, 2, 2, 5});
    // Both arms have rarity 5, so the rarity sort falls back to display order: index 0 is the
    // hero's 101 and index 1 the heroine's 201.
    sort(2, 0);
    ASSERT_FALSE(UserSwitchInfoList::shared()->isOpenHeroine());
    make()->initialize();
    ASSERT_EQ(scene->getEntries().size(), 2u);
    // The reference takes hold of the new page so that it is released when the test ends.
    engine::RefPtr<ArmDescriptionScene> hero(scene->createArmPage(0));
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->getUseLayer(), 5);
    EXPECT_EQ(scene->createArmPage(1), nullptr);
    // No picture, rarity icon or status numbers for the heroine's arms.
    EXPECT_EQ(scene->getCacheSprite("unit201", "thum_sprite"), nullptr);
    EXPECT_NE(scene->getCacheSprite("unit201", "secret_sprite"), nullptr);
    EXPECT_NE(scene->getCacheSprite("unit101", "thum_sprite"), nullptr);
    const std::string text = ArmDictionaryListScene::getDictSwitchText();
    const ArmsMst* heroine = scene->getEntries().at(1);
    // The last argument tells whether the heroine is open. With the same record and the same text,
    // it alone decides between secret and shown.
    EXPECT_FALSE(ArmDictionaryListScene::isShown(heroine, text, false));
    EXPECT_TRUE(ArmDictionaryListScene::isShown(heroine, text, true));
    // The obtained filter goes by the switch bit alone.
    EXPECT_TRUE(ArmDictionaryListScene::isArmHidden(heroine, {{34, true}}, true));
}

TEST_F(ArmDictionaryListTest, RarityIconsAndStatusNumbersShowForShownArmsUnderTheirOwnSortOnly) {
    const char* status[4] = {"sort_hp", "sort_atk", "sort_def", "sort_mdef"};
    for (int state = 0; state < 8; ++state) {
        // Each pass adds the same two ids, so the world is emptied first, and the switch text,
        // which goes with it, is set again.
        tv2test::GameWorld::reset();
        setSwitch(51, "C0");  // both obtained; the heroine is not open
        addArms({101, 0, 1, 1, 2});
        addArms({201, 1, 2, 2, 2});
        sort(state, 0);
        make()->initialize();
        // Rarity 2 gives two star sprites, rare0 and rare1. They exist under every sort, and only
        // their visibility follows it.
        for (int i = 0; i < 2; ++i) {
            const std::string star = "rare" + std::to_string(i);
            ASSERT_NE(scene->getCacheSprite("unit101", star), nullptr);
            EXPECT_EQ(scene->getCacheSprite("unit101", star)->isVisible(), state == 2) << star << " sort " << state;
            EXPECT_FALSE(scene->getCacheSprite("unit201", star)->isVisible()) << star << " sort " << state;
        }
        for (int s = 0; s < 4; ++s) {
            // The labels are likewise made for both arms whatever the sort. Sorts 4 to 7 show hp,
            // atk, def and mdef in that order, hence 4 + s, and the heroine's stay hidden
            // throughout.
            BitmapLabelEx* hero = scene->getUICacheList()->getBitmapLabelEx("unit101", status[s]);
            BitmapLabelEx* heroine = scene->getUICacheList()->getBitmapLabelEx("unit201", status[s]);
            ASSERT_TRUE(hero && heroine);
            EXPECT_EQ(hero->isVisible(), state == 4 + s) << status[s] << " sort " << state;
            EXPECT_FALSE(heroine->isVisible()) << status[s] << " sort " << state;
        }
    }
}

// Elements 1 to 6 use the bit of the same number and element 0 uses bit 7. Rarity r uses bit 7 +
// r, so rarity 4 is bit 11, but 5 and above share bit 12. Bits 32 and 33 hide the hero's and the
// heroine's arms.
TEST_F(ArmDictionaryListTest, EachFilterBitHidesItsCategory) {
    struct Case {
        const char* name;
        Row row;
        int bit;
        bool hidden;
    };
    const Case cases[] = {
        {"element 1 by bit 1", {1, 0, 1, 1, 1, 1}, 1, true},
        {"element 6 by bit 6", {1, 0, 1, 1, 1, 6}, 6, true},
        {"element 0 by bit 7", {1, 0, 1, 1, 1, 0}, 7, true},
        {"element 2 not by bit 1", {1, 0, 1, 1, 1, 2}, 1, false},
        {"rarity 1 by bit 8", {1, 0, 1, 1, 1}, 8, true},
        {"rarity 4 by bit 11", {1, 0, 1, 1, 4}, 11, true},
        {"rarity 5 by bit 12", {1, 0, 1, 1, 5}, 12, true},
        {"rarity 7 by bit 12", {1, 0, 1, 1, 7}, 12, true},
        {"rarity 4 not by bit 12", {1, 0, 1, 1, 4}, 12, false},
        {"hero by bit 32", {1, 0, 1, 1}, 32, true},
        {"heroine by bit 33", {1, 0, 1, 2}, 33, true},
        {"hero not by bit 33", {1, 0, 1, 1}, 33, false},
        {"heroine not by bit 32", {1, 0, 1, 2}, 32, false},
    };
    for (const Case& c : cases) {
        tv2test::GameWorld::reset();
        ArmsMst* arms = addArms(c.row);
        EXPECT_EQ(ArmDictionaryListScene::isArmHidden(arms, {{c.bit, true}}, true), c.hidden) << c.name;
        // A bit that is present but false hides nothing, the same as a bit that is absent.
        EXPECT_FALSE(ArmDictionaryListScene::isArmHidden(arms, {{c.bit, false}}, true)) << c.name;
    }
}

TEST_F(ArmDictionaryListTest, TheDialogsPairsExcludeEachOther) {
    engine::RefPtr<ArmDictSortScene> made(new ArmDictSortScene());
    ArmDictSortScene& dialog = *made;
    dialog.setParam(3, 4, ArmDictionaryListScene::SCENE_ID);
    dialog.resistFilterBtn();
    // Each row holds two button ids and then the filter bits they switch, in the same order.
    const int pairs[2][4] = {{10269, 10270, 32, 33}, {10271, 10272, 34, 35}};
    for (const auto& p : pairs) {
        dialog.pushFilterButton(p[0]);
        EXPECT_TRUE(dialog.checkFilterState(p[2]));
        dialog.pushFilterButton(p[1]);
        EXPECT_TRUE(dialog.checkFilterState(p[3]));
        // Pressing the second button sets its own bit and clears the first one's. Pressing the
        // first again turns the pair back, so the two are never both on.
        EXPECT_FALSE(dialog.checkFilterState(p[2])) << p[0];
        dialog.pushFilterButton(p[0]);
        EXPECT_TRUE(dialog.checkFilterState(p[2]));
        EXPECT_FALSE(dialog.checkFilterState(p[3])) << p[1];
    }
    // The element and rarity buttons are not paired.
    dialog.pushFilterButton(10200);
    // This press leaves the element bit 1 from the press before it in place: both bits are on at
    // the end.
    dialog.pushFilterButton(10214);
    EXPECT_TRUE(dialog.checkFilterState(1));
    EXPECT_TRUE(dialog.checkFilterState(12));
}

// Choosing a sort also sets the direction: ascending for sorts 0 to 3, descending for the status
// sorts 4 to 7.
TEST_F(ArmDictionaryListTest, TheDialogsStatusSortsGoDescendingAndItsDecisionIsStoredUnderTheList) {
    engine::RefPtr<ArmDictSortScene> made(new ArmDictSortScene());
    ArmDictSortScene& dialog = *made;
    dialog.setParam(3, 4, ArmDictionaryListScene::SCENE_ID);
    for (int state = 0; state < 8; ++state) {
        // Starts from the opposite direction each time, so the expected value can only come from
        // chooseSort itself.
        dialog.setDescending(state < 4);
        dialog.chooseSort(state);
        EXPECT_EQ(dialog.getSortState(), state);
        EXPECT_EQ(dialog.isDescending(), state >= 4) << state;
    }
    // There are eight sorts, 0 to 7. A number past the last is ignored and the choice stays at 7.
    dialog.chooseSort(8);
    EXPECT_EQ(dialog.getSortState(), 7);
    dialog.resistFilterBtn();
    dialog.pushFilterButton(10214);
    dialog.pushDecideButton();
    // Direction, sort and then the filter bits, each as key:value with a comma after it. The key
    // is the one the list itself writes when its filter is released.
    EXPECT_EQ(SaveUtils::loadUserDefaults("sort_arms_dict_key_30700"), "sort_order:1,sort_state:7,12:1,");
    EXPECT_EQ(ArmDictSortScene::armsRow().sorts[1].label, "sort_btn_large_label_hero_rin.png");
}

TEST_F(ArmDictionaryListTest, SortValuesByState) {
    // Each value differs from the others, so every state can be matched to its field: order 42,
    // summoner 2, rarity 5, then hp 900 and the three statuses above it.
    ArmsMst* arms = addArms({1234, 3, 42, 2, 5, 0, 900});
    const int expected[] = {42, 2, 5, 7, 900, 901, 902, 903};
    for (int state = 0; state < 8; ++state)
        EXPECT_EQ(ArmDictionaryListScene::getSortArmValue(state, arms), expected[state]) << state;
    // A state outside 0 to 7 has no value to sort by and gives 0.
    EXPECT_EQ(ArmDictionaryListScene::getSortArmValue(8, arms), 0);
    // Element 0 counts as 7 in the sort and so comes after element 6; the other elements keep
    // their own number.
    arms->setElement(6);
    EXPECT_EQ(ArmDictionaryListScene::getSortArmValue(3, arms), 6);
}

// Three arms share rarity 3, and two of those also share display order 10. Ascending gives 9
// (rarity 1), then 2 and 4 (order 10), then 5 (order 20). Descending turns rarity and display
// order round but keeps 2 before 4.
TEST_F(ArmDictionaryListTest, EqualValuesFollowTheDisplayOrderInTheSortsDirectionThenTheIdAscending) {
    addArms({5, 0, 20, 1, 3});
    addArms({4, 0, 10, 1, 3});
    addArms({2, 0, 10, 1, 3});
    addArms({9, 0, 30, 1, 1});
    sort(2, 0);
    EXPECT_EQ(listed(), (std::vector<int>{9, 2, 4, 5}));
    sort(2, 1);
    EXPECT_EQ(listed(), (std::vector<int>{5, 2, 4, 9}));
    sort(0, 2);  // no order: the table's own
    EXPECT_EQ(listed(), ArmsMstList::shared()->getAllKeys());
}

// With 62 arms the opening draws 45. Each update adds five, so the count goes 50, 55, 60 and then
// stops at 62 in the fourth update, when the drawing is complete.
TEST_F(ArmDictionaryListTest, FortyFiveAtOpeningThirtyAfterARedrawThenFiveAFrame) {
    for (int i = 0; i < 62; ++i) addArms({100 + i, i, i + 1});
    make()->initialize();
    EXPECT_EQ(scene->getDrawnKeys().size(), 45u);
    EXPECT_EQ(scene->getDownIndex(), 45);
    EXPECT_EQ(scene->getUpIndex(), -5);
    scene->updateEvent();
    EXPECT_EQ(scene->getDrawnKeys().size(), 50u);
    for (int f = 0; f < 3; ++f) scene->updateEvent();
    EXPECT_EQ(scene->getDrawnKeys().size(), 62u);
    EXPECT_TRUE(scene->isDrawComplete());
    // A redraw begins again with 30 entries and the window back at its start, so completion is no
    // longer reported.
    scene->redrawUnitList();
    EXPECT_EQ(scene->getDrawnKeys().size(), 30u);
    EXPECT_EQ(scene->getWindowStart(), -1);
    EXPECT_FALSE(scene->isDrawComplete());
    EXPECT_EQ(ArmDictionaryListScene::getUnitCacheKey(101), "unit101");
}

TEST_F(ArmDictionaryListTest, TheReleaseButtonStandsOnlyWhileAFilterIsInUseAndClearsIt) {
    // The digit 8 is 1000, so only bit 0 is set and arms 101 alone counts as obtained.
    setSwitch(51, "8");
    addArms({101, 0, 1, 1});
    addArms({201, 1, 2, 2});
    make()->initialize();
    EXPECT_EQ(scene->getUICacheList()->getSpriteButton("unitDictList", "filterRemove"), nullptr);
    // The settings are changed behind the scene's back, so the redraw is what makes it read them
    // and create the button.
    sort(0, 0, {{33, true}});
    scene->redrawUnitList();
    ASSERT_EQ(scene->getEntries().size(), 1u);
    SpriteButton* button = scene->getUICacheList()->getSpriteButton("unitDictList", "filterRemove");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->getIsEnable());
    scene->touchRemoveFilter();
    EXPECT_FALSE(UserArmsDictSortInfo::shared()->isFilterUse());
    // Releasing the filter sets the bit to false and keeps its entry, which is why the saved text
    // still holds 33:0.
    EXPECT_EQ(SaveUtils::loadUserDefaults("sort_arms_dict_key_30700"), "sort_order:0,sort_state:0,33:0,");
    EXPECT_EQ(scene->getEntries().size(), 2u);
    // The button is disabled and not removed, so the pointer fetched before the release can still
    // be used here.
    EXPECT_FALSE(button->getIsEnable());
}

}  // namespace
