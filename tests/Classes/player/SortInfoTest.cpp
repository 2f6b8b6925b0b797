/*
 * Checks how sort and filter settings survive as text per scene, and how button positions become
 * filter ids. A test changes a shared settings object, and setFlgWithSceneID writes order, sort
 * key and filters under a key built from a class prefix, the scene id and, for some classes, a tab
 * number. getFlgWithSceneID then resets the object and fills it from that text. The arms list is
 * the exception and stores nothing. Because the settings objects are shared, tests overwrite their
 * values before loading, so that what they read back must come from storage.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Android/BridgeNames.h"
#include "GameWorld.h"
#include "HostStorageDir.h"
#include "platform/UserDefault.h"
#include "player/ArmsSortInfo.h"
#include "player/FriendSortInfo.h"
#include "player/ItemSortInfo.h"
#include "player/SortInfoBase.h"
#include "player/SphereSortInfo.h"
#include "player/UnitSortInfo.h"
#include "player/UserState.h"
#include "common/SaveUtils.h"

namespace {

// The sort settings over the host Java side's stores in a fresh directory.
class SortInfo : public tv2test::GameTestFixture {
protected:
    // The directory is opened before UserDefault is reset, so its next use meets the fresh
    // storage. The wrapping assertion is needed because a fatal failure inside open would
    // otherwise end just open itself, and the setup would carry on.
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(_storage.open("tv2sort"));
        engine::UserDefault::resetForTests();
    }
    // The order is the reverse of the setup: UserDefault lets go before its storage is closed, and
    // the base fixture comes last.
    void TearDown() override {
        engine::UserDefault::resetForTests();
        _storage.close();
        tv2test::GameTestFixture::TearDown();
    }
    // Clears the object in memory without saving, so the stored text is untouched.
    static void reset(SortInfoBase* info) {
        info->setSelectTab(false);
        info->setSortState(0);
        info->setOrderFlg(0);
        info->setFilterState(SortInfoBase::FilterState());
    }
    // Counts the calls by which the Java side is asked to store a text. A difference of zero
    // between two readings proves that nothing was saved.
    static int writes() {
        return jni::JavaSide::shared().callCount(device::kBridgeClass, "callSetSharedPrefString",
                                                 device::sig::kTwoStringsToVoid);
    }
    // Reads the raw text without going through a settings class, so the format can be checked
    // apart from the parser.
    static std::string stored(const std::string& name) { return SaveUtils::loadUserDefaults(name); }

private:
    tv2test::HostStorageDir _storage;
};

TEST_F(SortInfo, TheStoredTextListsOrderSortKeyAndEachFilterInIdOrder) {
    TitleSortInfo* info = TitleSortInfo::shared();
    info->setOrderFlg(1);
    info->setSortState(3);
    // The filters are set as 9 and then 1 but stored as 1 and then 9. A filter that is switched
    // off is written too, as 1:0.
    info->setFilterState(9, true);
    info->setFilterState(1, false);
    info->setSelectTab(true);  // not part of the text
    info->setFlgWithSceneID(2600);
    EXPECT_EQ(stored("title_sort_filter_key2600"), "sort_order:1,sort_state:3,1:0,9:1,");

    reset(info);
    info->getFlgWithSceneID(2600);
    EXPECT_EQ(info->getOrderFlg(), 1);
    EXPECT_EQ(info->getSortState(), 3);
    EXPECT_EQ(info->getFilterState(), (SortInfoBase::FilterState{{1, false}, {9, true}}));
    EXPECT_TRUE(info->isFilterUse());
}

TEST_F(SortInfo, NoFiltersGiveOnlyOrderAndSortKey) {
    FriendSortInfo* info = FriendSortInfo::shared();
    info->setFlgWithSceneID(3100);
    EXPECT_EQ(stored("friend_sort_filter_key3100"), "sort_order:0,sort_state:0,");
    // These values are not saved. Loading has to throw them away, including a filter that the
    // stored text does not mention.
    info->setSortState(2);
    info->setFilterState(4, true);
    info->getFlgWithSceneID(3100);
    EXPECT_EQ(info->getSortState(), 0);
    EXPECT_TRUE(info->getFilterState().empty());
}

// In the first text the later 3:0 is ignored because 3:1 came first, and neither x nor the lone y
// makes a filter. In the third, sort_order:1:2 has three parts, so the order stays 0. The value 5
// switches filter 12 on like a 1 would, and the negative id is dropped. Empty pieces between
// commas do no harm.
TEST_F(SortInfo, LoadingResetsThenReadsOnlyWholePairsAndKeepsAnIdsFirstEntry) {
    struct Case {
        const char* text;
        int sortState;
        int order;
        SortInfoBase::FilterState filters;
    };
    const Case cases[] = {
        {"sort_state:5,3:1,3:0,x:1,y", 5, 0, {{3, true}}},
        {"", 0, 0, {}},                                   // nothing stored: the defaults
        {"sort_order:1:2,sort_state:7,12:5,-3:1,", 7, 0, {{12, true}}},
        {"sort_order:1,,4:0,,", 0, 1, {{4, false}}},
    };
    XqbDictSortInfo* info = XqbDictSortInfo::shared();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SaveUtils::saveUserDefaults("sort_xqb_dict_key_5100", c.text);
        // Values that appear in none of the texts are planted, so a setting that loading fails to
        // reset is noticed.
        info->setOrderFlg(9);
        info->setSortState(9);
        info->setFilterState(SortInfoBase::FilterState{{77, true}});
        info->getFlgWithSceneID(5100);
        EXPECT_EQ(info->getSortState(), c.sortState);
        EXPECT_EQ(info->getOrderFlg(), c.order);
        EXPECT_EQ(info->getFilterState(), c.filters);
    }
}

// The parser checks just the form, one colon per piece, and passes on an empty key or value as
// well. Whether a key is a usable id is left to the code that loads the settings.
TEST_F(SortInfo, ParseHandsOverEveryPieceOfExactlyOnePair) {
    std::vector<std::string> seen;
    SortInfoBase::parseSaveDataString("a:1,b,c:2:3,:4,d:,e:5",
                                      [&](const std::string& k, const std::string& v) { seen.push_back(k + "=" + v); });
    EXPECT_EQ(seen, (std::vector<std::string>{"a=1", "=4", "d=", "e=5"}));
}

TEST_F(SortInfo, SelectAllFilterKeepsTheIdsSwitchedOffAndSaves) {
    UserUnitDictSortInfo* info = UserUnitDictSortInfo::shared();
    info->setOrderFlg(1);
    info->setSortState(2);
    info->setFilterState(8, true);
    info->setFilterState(27, true);
    // Showing everything means having no filter switched on. The ids stay in the map as off, so
    // they are still written to the text.
    info->selectAllFilter(4400);
    EXPECT_FALSE(info->isFilterUse());
    EXPECT_EQ(info->getFilterState().size(), 2u);
    EXPECT_EQ(stored("sort_unit_dict_key_4400"), "sort_order:1,sort_state:2,8:0,27:0,");

    info->setFilterState(8, true);
    // The default call also switches the filters off and saves, but sets the sort key to the one
    // given. Left out, the key is 0, as the last check shows.
    info->setDefaultSortFilter(4400, 4);
    EXPECT_EQ(stored("sort_unit_dict_key_4400"), "sort_order:1,sort_state:4,8:0,27:0,");  // the order stays
    info->setSortState(6);
    info->setDefaultSortFilter(4400);
    EXPECT_EQ(info->getSortState(), 0);
}

// Reading an unknown id must not insert it, as the index operator of a map would. An id stored as
// off does not count as a filter in use.
TEST_F(SortInfo, AnIdNeverSetReadsFalseAndIsNotAdded) {
    SphereDictSortInfo* info = SphereDictSortInfo::shared();
    EXPECT_FALSE(info->getFilterState(5));
    EXPECT_TRUE(info->getFilterState().empty());
    info->setFilterState(5, false);
    EXPECT_FALSE(info->isFilterUse());
}

TEST_F(SortInfo, EachClassStoresUnderItsOwnKey) {
    struct Case {
        const char* what;
        SortInfoBase* info;
        // Runs before saving, because the tab is part of the key. The classes name their setters
        // differently, so each case brings its own call, which is empty where there is no tab to
        // set.
        std::function<void()> setTab;
        const char* key;
    };
    // Some classes share a text on purpose of the test: unit and arms skill use one key, friend
    // and reinforcement another. Each case loads right after it saves, so sharing does not disturb
    // the check.
    const std::vector<Case> cases = {
        {"unit", UnitSortInfo::shared(), [] {}, "unit_sort_filter_key2100_0"},
        {"unit status", UnitStatusSortInfo::shared(), [] { UnitStatusSortInfo::shared()->setTabNo(1); },
         "unit_sort_filter_key2100_1"},
        {"arms skill", ArmsSkillSortInfo::shared(), [] {}, "unit_sort_filter_key2100_0"},
        {"item, hero", ItemSortInfo::shared(), [] { ItemSortInfo::shared()->setTabNo(0); }, "item_sort_filter_key2100_0"},
        {"item, heroine", ItemSortInfo::shared(), [] { ItemSortInfo::shared()->setTabNo(1); },
         "item_sort_filter_key2100_1"},
        {"sphere", SphereSortInfo::shared(), [] { SphereSortInfo::shared()->setHomeTypeHeroine(1); },
         "sphere_sort_filter_key2100_1"},
        {"friend", FriendSortInfo::shared(), [] {}, "friend_sort_filter_key2100"},
        {"reinforcement", ReinforcementSortInfo::shared(), [] {}, "friend_sort_filter_key2100"},
        {"unit dict", UserUnitDictSortInfo::shared(), [] {}, "sort_unit_dict_key_2100"},
        {"arms dict", UserArmsDictSortInfo::shared(), [] {}, "sort_arms_dict_key_2100"},
        {"item dict", UserItemDictSortInfo::shared(), [] {}, "sort_item_dict_key_2100"},
        {"sphere dict", SphereDictSortInfo::shared(), [] {}, "sort_sphere_dict_key_2100"},
        {"xqb dict", XqbDictSortInfo::shared(), [] {}, "sort_xqb_dict_key_2100"},
        {"title", TitleSortInfo::shared(), [] {}, "title_sort_filter_key2100"},
    };
    // Each case saves a different number, so reading another class's text by mistake would give
    // the wrong sort key.
    int sortKey = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setTab();
        c.info->setSortState(sortKey);
        c.info->setFlgWithSceneID(2100);
        EXPECT_EQ(stored(c.key), "sort_order:0,sort_state:" + std::to_string(sortKey) + ",");
        c.info->setSortState(0);
        c.info->getFlgWithSceneID(2100);
        EXPECT_EQ(c.info->getSortState(), sortKey);
        ++sortKey;
    }
    // The item settings of one scene are kept once per home type.
    ItemSortInfo::shared()->setTabNo(0);
    ItemSortInfo::shared()->getFlgWithSceneID(2100);
    // The hero item case was the fourth in the table and saved 4. The heroine case saved 5 after
    // it, under its own key.
    EXPECT_EQ(ItemSortInfo::shared()->getSortState(), 4);
}

TEST_F(SortInfo, UnitAndUnitStatusWithTabZeroShareOneText) {
    UnitSortInfo::shared()->setSortState(5);
    UnitSortInfo::shared()->setFlgWithSceneID(4600);
    // The tab number is the last part of the key, so tab 0 leads to the very text that the unit
    // settings wrote.
    UnitStatusSortInfo::shared()->setTabNo(0);
    UnitStatusSortInfo::shared()->getFlgWithSceneID(4600);
    EXPECT_EQ(UnitStatusSortInfo::shared()->getSortState(), 5);
}

TEST_F(SortInfo, TheArmsListKeepsItsSettingsOnlyInMemory) {
    ArmsSortInfo* info = ArmsSortInfo::shared();
    // Both saving calls below are made with changed settings, so a class that stored them would
    // raise this count.
    const int before = writes();
    info->setSortState(3);
    info->setFilterState(2, true);
    info->setFlgWithSceneID(2700);
    info->selectAllFilter(2700);
    EXPECT_EQ(writes(), before);
    EXPECT_EQ(info->loadSortFilterFlg(2700), "");
    // The stored text is empty, so loading leaves nothing but the defaults.
    info->getFlgWithSceneID(2700);  // as after a restart: the defaults
    EXPECT_EQ(info->getSortState(), 0);
    EXPECT_TRUE(info->getFilterState().empty());
}

// A position from 0 to count - 1 gives first plus the position, and any other gives the catch-all
// id. With first 8 and count 4, position 3 gives 11 and position 4 gives the catch-all 12. The
// last row shows that the catch-all need not follow the range.
TEST_F(SortInfo, FilterBitsMapPositionsAndACatchAll) {
    struct Case {
        int position, first, count, catchAll, id;
    };
    const Case cases[] = {
        {0, 8, 4, 12, 8}, {3, 8, 4, 12, 11}, {4, 8, 4, 12, 12}, {-1, 8, 4, 12, 12},
        {12, 51, 13, 64, 63}, {13, 51, 13, 64, 64}, {6, 1, 6, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SortInfoBase::filterBit(c.position, c.first, c.count, c.catchAll), c.id) << c.position;
    }
}

// Each row names one function with the range it must use. The loop tries both ends of the range
// and the positions just outside. For the QB range, 0 gives 43, 3 gives 46, and both 4 and -1 give
// 47.
TEST_F(SortInfo, TheSortClassesTurnButtonPositionsIntoTheirFilterIds) {
    struct Case {
        const char* table;
        int (*bit)(int);
        int first, count, catchAll;
    };
    const Case cases[] = {
        {"unit rare", &UnitSortInfo::getBitRare, 8, 4, 12},
        {"unit element", &UnitSortInfo::getBitElem, 1, 6, 7},
        {"unit sex", &UnitSortInfo::getBitSex, 27, 2, 29},
        {"status rare", &UnitStatusSortInfo::getBitRare, 8, 4, 12},
        {"status element", &UnitStatusSortInfo::getBitElem, 1, 6, 7},
        {"status sex", &UnitStatusSortInfo::getBitSex, 34, 2, 36},
        {"status role", &UnitStatusSortInfo::getBitRole, 17, 5, 22},
        {"QB range", &UnitStatusSortInfo::getBitQBRange, 43, 4, 47},
        {"QB ratio", &UnitStatusSortInfo::getBitQBRatio, 48, 2, 50},
        {"QB added effect", &UnitStatusSortInfo::getBitQBAdd, 51, 13, 64},
        {"SQB range", &UnitStatusSortInfo::getBitSQBRange, 65, 4, 69},
        {"SQB ratio", &UnitStatusSortInfo::getBitSQBRatio, 70, 2, 72},
        {"SQB added effect", &UnitStatusSortInfo::getBitSQBAdd, 73, 13, 86},
        {"leader skill effect", &UnitStatusSortInfo::getBitLSEffect, 87, 15, 102},
        {"dictionary element", &UserUnitDictSortInfo::getBitElem, 1, 6, 7},
        {"dictionary rare", &UserUnitDictSortInfo::getBitRare, 8, 4, 12},
        {"dictionary sex", &UserUnitDictSortInfo::getBitSex, 27, 2, 29},
        {"party-combo members", &XqbDictSortInfo::getBitMember, 1, 4, 5},
        {"title length", &TitleSortInfo::getBitCharNum, 1, 6, 0},
        {"item rare", &ItemSortInfo::getBitRare, 8, 6, 14},
        {"item dictionary rare", &UserItemDictSortInfo::getBitRare, 8, 4, 12},
        {"arms element", &ArmsSortInfo::getBitElem, 1, 6, 7},
        {"arms rare", &ArmsSortInfo::getBitRare, 8, 6, 14},
        {"arms skill effect", &ArmsSkillSortInfo::getBitEffect, 1, 15, 16},
        {"arms skill cost", &ArmsSkillSortInfo::getBitCost, 19, 5, 24},
        {"arms dictionary element", &UserArmsDictSortInfo::getBitElem, 1, 6, 7},
        {"arms dictionary rare", &UserArmsDictSortInfo::getBitRare, 8, 4, 12},
        {"friend element", &FriendSortInfo::getBitElem, 1, 5, 6},
        {"friend rare", &FriendSortInfo::getBitRare, 8, 4, 12},
        {"friend sex", &FriendSortInfo::getBitSex, 27, 2, 29},
        {"reinforcement rare", &ReinforcementSortInfo::getBitRare, 8, 4, 12},
        {"reinforcement element", &ReinforcementSortInfo::getBitElem, 1, 6, 7},
        {"reinforcement sex", &ReinforcementSortInfo::getBitSex, 34, 2, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        EXPECT_EQ(c.bit(0), c.first);
        EXPECT_EQ(c.bit(c.count - 1), c.first + c.count - 1);
        EXPECT_EQ(c.bit(c.count), c.catchAll);
        EXPECT_EQ(c.bit(-1), c.catchAll);
    }
    EXPECT_EQ(UnitStatusSortInfo::getBitQBAdd(12), 63);
    EXPECT_EQ(UnitStatusSortInfo::getBitQBAdd(13), 64);
    EXPECT_EQ(UnitStatusSortInfo::getBitQBAdd(-1), 64);
    EXPECT_EQ(TitleSortInfo::getBitCharNum(6), 0);
}

// Clearing sets the sort key to 0 and switches the filters off in the stored text of scene 4230,
// but leaves the order at 1. Rarity position 2 is filter id 10, hence 10:0 in that text.
TEST_F(SortInfo, TheSummonButtonOpensItsUnitListUnsortedAndUnfiltered) {
    UnitSortInfo* unit = UnitSortInfo::shared();
    unit->setSortState(4);
    unit->setOrderFlg(1);
    unit->setFilterState(UnitSortInfo::getBitRare(2), true);
    unit->setFlgWithSceneID(4230);
    // The same settings are saved for a second scene, to show that clearing does not reach beyond
    // the first.
    unit->setFlgWithSceneID(4231);

    UserState::shared()->clearSummonsSortFilter();
    EXPECT_EQ(stored("unit_sort_filter_key4230_0"), "sort_order:1,sort_state:0,10:0,");
    EXPECT_EQ(stored("unit_sort_filter_key4231_0"), "sort_order:1,sort_state:4,10:1,");  // another scene stays
    // The settings are loaded again, so these checks read what was stored and not what the object
    // held before.
    unit->getFlgWithSceneID(4230);
    EXPECT_EQ(unit->getSortState(), 0);
    EXPECT_FALSE(unit->isFilterUse());
}

}  // namespace
