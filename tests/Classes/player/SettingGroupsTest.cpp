// The setting groups ("game_config", "home_customize", "book_config",
// "mission_repeat_group" and the slot names): what save writes, load reads
// back, and the rules of the home group's restore.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GameSwitches.h"
#include "GameWorld.h"
#include "HostStorageDir.h"
#include "constants/SaveKeys.h"
#include "master/DefineMst.h"
#include "master/SwitchMst.h"
#include "platform/UserDefault.h"
#include "player/HomeCustomizeInfo.h"
#include "player/LocalSaveData.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/UserBookInfo.h"
#include "player/UserConfigInfo.h"
#include "player/UserInfo.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "common/SaveUtils.h"

namespace {

// Gives each test its own storage directory and fresh user defaults, so that text saved by one
// test is not read by another. The helpers shorten access to the singletons under test.
class SettingGroups : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        // A failure to open the directory ends SetUp here, and gtest then skips the test body, so
        // no test runs without its storage.
        ASSERT_NO_FATAL_FAILURE(_storage.open("tv2groups"));
        engine::UserDefault::resetForTests();
        setUserDefaultsReady(true);
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the defaults are reset while the directory is still open, and
        // the base fixture goes last.
        engine::UserDefault::resetForTests();
        _storage.close();
        tv2test::GameTestFixture::TearDown();
    }
    // For tests that loop over cases. Switch and define rows must go too, or a side opened for one
    // case would still be open in the next. The stored text is not touched, so each case has to
    // write its own.
    static void reset() {
        UserConfigInfo::shared()->clear();
        HomeCustomizeInfo::shared()->clear();
        UserState::shared()->reset();
        UserInfo::shared()->clear();
        UserSwitchInfoList::shared()->removeAllObjects();
        SwitchMstList::shared()->removeAllObjects();
        DefineMstList::shared()->removeAllObjects();
    }
    static void openSwitch(const char* defineName, int id) { tv2test::openSwitch(defineName, id); }
    static LocalSaveData* save() { return LocalSaveData::shared(); }
    // Returns the raw stored text, which lets a test pin the format itself and not just the round
    // trip.
    static std::string stored(const std::string& name) { return SaveUtils::loadUserDefaults(name); }
    static MissionRepeatConfigInfo* repeat() { return MissionRepeatConfigInfo::shared(); }
    tv2test::HostStorageDir _storage;
};

TEST_F(SettingGroups, TheOptionsReadBackWhatSaveWroteInTheirOrder) {
    UserConfigInfo* config = UserConfigInfo::shared();
    config->setBgmVol(3);
    config->setSeVol(0);
    config->setQBCutIn(2);
    config->setXQBCutIn(0);
    config->setAutoSQB(0);
    config->setDropItemDisp(5);
    config->setDrawSparkDisp(10);
    config->setMirnWispLowMode(1);
    config->setGrowthPushMode(0);
    save()->saveGameConfig();
    // The whole text is compared, which fixes the order of the items, the comma after the last
    // one, and that options the test never set, such as game_config_qb_detail, are written with
    // their current value.
    EXPECT_EQ(stored(SAVE_KEY_GAME_CONFIG),
              "game_config_bgm_vol:3,game_config_se_vol:0,game_config_qb_cutin:2,game_config_qb_detail:1,"
              "game_config_xqb_cutin:0,game_config_party_battle_effect:1,game_config_enemy_battle_effect:1,"
              "game_config_background_effect:1,game_config_auto_battle:1,game_config_auto_mode_btn:1,"
              "game_config_auto_qb:1,game_config_auto_sqb:0,game_config_auto_open_treasure:1,"
              "game_config_drop_item_disp:5,game_config_draw_spark_disp:10,game_config_mirn_wisp_low_mode:1,"
              "game_config_growth_push:0,");
    // Without this clear the checks after the load would pass on the values still in memory. The
    // volume reading 7 shows that the 3 is really gone.
    config->clear();
    EXPECT_EQ(config->getBgmVol(), 7);
    save()->loadGameConfig();
    EXPECT_EQ(config->getBgmVol(), 3);
    EXPECT_EQ(config->getSeVol(), 0);
    EXPECT_EQ(config->getQBCutIn(), 2);
    EXPECT_EQ(config->getQBDetail(), 1);
    EXPECT_EQ(config->getXQBCutIn(), 0);
    EXPECT_EQ(config->getAutoSQB(), 0);
    EXPECT_EQ(config->getDropItemDisp(), 5);
    EXPECT_EQ(config->getDrawSparkDisp(), 10);
    EXPECT_EQ(config->getMirnWispLowMode(), 1);
    EXPECT_EQ(config->getGrowthPushMode(), 0);
    // The fraction is the option divided by ten: 3 gives 0.3.
    EXPECT_FLOAT_EQ(config->getBgmVolPer(), 0.3f);
    EXPECT_FLOAT_EQ(config->getSeVolPer(), 0.0f);
}

TEST_F(SettingGroups, MalformedOrUnknownOptionItemsAreSkipped) {
    // Written straight to the store, because saveGameConfig() would not produce such items. The
    // text is cut at commas, and an item counts only when it has exactly two parts around a colon.
    SaveUtils::saveUserDefaults(SAVE_KEY_GAME_CONFIG,
                                "game_config_bgm_vol:4x,game_config_se_vol,game_config_qb_cutin:1:2,"
                                ",other:9,game_config_auto_qb:abc,game_config_draw_spark_disp:95,");
    save()->loadGameConfig();
    const UserConfigInfo* config = UserConfigInfo::shared();
    EXPECT_EQ(config->getBgmVol(), 4) << "leading digits";
    EXPECT_EQ(config->getSeVol(), 7) << "no value: skipped";
    EXPECT_EQ(config->getQBCutIn(), 0) << "three parts: skipped";
    // Auto QB starts at 1, so reading 0 shows that the item was applied and not skipped.
    EXPECT_EQ(config->getAutoQB(), 0) << "not a number reads 0";
    // The last item is still read after all the bad ones before it, and 95 is taken without a
    // limit.
    EXPECT_EQ(config->getDrawSparkDisp(), 95);
}

// The limit applies when the fraction is read, not when the option is set: 11 stays stored as 11
// but gives 1.0 instead of 1.1, and -3 gives 0.0.
TEST_F(SettingGroups, VolumeFractionsStayWithinFullVolume) {
    const std::pair<int, float> cases[] = {{0, 0.0f}, {5, 0.5f}, {10, 1.0f}, {11, 1.0f}, {1000, 1.0f}, {-3, 0.0f}};
    for (const auto& [option, fraction] : cases) {
        UserConfigInfo::shared()->setBgmVol(option);
        UserConfigInfo::shared()->setSeVol(option);
        EXPECT_EQ(UserConfigInfo::shared()->getBgmVol(), option) << "stored as given";
        EXPECT_FLOAT_EQ(UserConfigInfo::shared()->getBgmVolPer(), fraction) << option;
        EXPECT_FLOAT_EQ(UserConfigInfo::shared()->getSeVolPer(), fraction) << option;
    }
}

TEST_F(SettingGroups, TheHomeSettingsReadBackForTheSameAccount) {
    // The heroine side has to be open, otherwise the saved home type 2 would be turned into 1 on
    // load.
    openSwitch("SWITCH_ID_OPEN_HEROINE_SIDE", 7);
    // The group is saved with a hash of this friend ID, and the load compares it with the current
    // account. It must be set before saving and stay the same until the load.
    UserInfo::shared()->setFriendID("F-100");
    HomeCustomizeInfo* home = HomeCustomizeInfo::shared();
    home->setDisplayParty(false);
    home->setDisplayBoard(false);
    home->setFrameColor(2);
    home->setBackUnitID(1, 10010);
    home->setBackUserUnitID(1, "55");
    home->setBackUnitID(2, 20020);
    home->setBackUserUnitID(2, "66");
    UserState::shared()->heroHomeBgMissionID = 1201;
    UserState::shared()->heroineHomeBgMissionID = 1302;
    UserState::shared()->setHomeType(2);
    save()->saveHomeCustomize();

    // Clears the settings but not UserInfo, so the friend ID still matches the saved hash.
    home->clear();
    UserState::shared()->reset();
    save()->loadHomeCustomize();
    EXPECT_EQ(home->getFriendIdHash(), LocalSaveData::hashFriendId("F-100"));
    EXPECT_FALSE(home->getDisplayParty());
    EXPECT_TRUE(home->getDisplayBanner());
    EXPECT_FALSE(home->getDisplayBoard());
    EXPECT_EQ(home->getFrameColor(), 2);
    EXPECT_EQ(home->getBackUnitID(1), 10010);
    EXPECT_EQ(home->getBackUserUnitID(1), "55");
    EXPECT_EQ(home->getBackUnitID(2), 20020);
    EXPECT_EQ(home->getBackUserUnitID(2), "66");
    EXPECT_EQ(UserState::shared()->heroHomeBgMissionID, 1201);
    EXPECT_EQ(UserState::shared()->heroineHomeBgMissionID, 1302);
    EXPECT_EQ(UserState::shared()->getHomeType(), 2);
    // The reset put the function type back to 1, so this 2 comes from the load, which sets it
    // along with the home type.
    EXPECT_EQ(UserState::shared()->getFunctionType(), 2);
}

TEST_F(SettingGroups, AnotherAccountsHomeSettingsGiveOnlyTheLookAndTheHeroHome) {
    // With the heroine side open, the fall back to home type 1 can only be due to the other
    // account.
    openSwitch("SWITCH_ID_OPEN_HEROINE_SIDE", 7);
    UserInfo::shared()->setFriendID("F-100");
    HomeCustomizeInfo::shared()->setDisplayBanner(false);
    HomeCustomizeInfo::shared()->setFrameColor(1);
    HomeCustomizeInfo::shared()->setBackUnitID(1, 10010);
    UserState::shared()->heroHomeBgMissionID = 1201;
    UserState::shared()->setHomeType(2);
    save()->saveHomeCustomize();

    HomeCustomizeInfo::shared()->clear();
    UserState::shared()->reset();
    // Set to 2 again after the reset, so that the 1 expected below proves the load writes the hero
    // home and does not merely leave the start value.
    UserState::shared()->setHomeType(2);
    UserState::shared()->setFunctionType(2);
    // Changing the friend ID between save and load makes the stored hash belong to someone else.
    // The banner flag and frame colour are still taken over, but the unit and the background
    // mission stay at 0.
    UserInfo::shared()->setFriendID("F-200");
    save()->loadHomeCustomize();
    EXPECT_FALSE(HomeCustomizeInfo::shared()->getDisplayBanner());
    EXPECT_EQ(HomeCustomizeInfo::shared()->getFrameColor(), 1);
    EXPECT_EQ(HomeCustomizeInfo::shared()->getBackUnitID(1), 0);
    EXPECT_EQ(UserState::shared()->heroHomeBgMissionID, 0);
    EXPECT_EQ(UserState::shared()->getHomeType(), 1);
    EXPECT_EQ(UserState::shared()->getFunctionType(), 1);
}

TEST_F(SettingGroups, ASavedHomeTypeWhoseSideIsClosedFallsBackToTheHero) {
    struct Case {
        const char* text;
        bool heroineOpen;
        bool meetOpen;
        int homeType;
        int functionType;
    };
    // Type 2 needs the heroine switch: with just the meeting switch open it becomes 1. Type 3 is
    // kept when both are open, and its function type is then 1, not 3. Type 1 is left alone.
    const Case cases[] = {
        {"home_type:3,", false, false, 1, 1}, {"home_type:3,", true, true, 3, 1},
        {"home_type:2,", false, true, 1, 1},  {"home_type:2,", true, false, 2, 2},
        {"home_type:1,", true, true, 1, 1},
    };
    for (const Case& c : cases) {
        reset();
        if (c.heroineOpen) openSwitch("SWITCH_ID_OPEN_HEROINE_SIDE", 7);
        if (c.meetOpen) openSwitch("SWITCH_ID_HERO_MEET_HEROINE", 31);
        // Has to follow reset(), which clears UserInfo. The number in the stored text must be the
        // hash of "abc", or each case would be treated as another account and end at type 1.
        UserInfo::shared()->setFriendID("abc");
        SaveUtils::saveUserDefaults(SAVE_KEY_HOME_CUSTOMIZE, std::string("hash_friend_id:96354,") + c.text);
        save()->loadHomeCustomize();
        EXPECT_EQ(UserState::shared()->getHomeType(), c.homeType) << c.text << c.heroineOpen << c.meetOpen;
        EXPECT_EQ(UserState::shared()->getFunctionType(), c.functionType) << c.text << c.heroineOpen << c.meetOpen;
    }
}

// Nothing has been saved, so the load must leave the values in memory alone and not replace them
// with defaults or the hero home.
TEST_F(SettingGroups, AnEmptyHomeGroupChangesNothing) {
    UserState::shared()->setHomeType(2);
    HomeCustomizeInfo::shared()->setFrameColor(3);
    save()->loadHomeCustomize();
    EXPECT_EQ(UserState::shared()->getHomeType(), 2);
    EXPECT_EQ(HomeCustomizeInfo::shared()->getFrameColor(), 3);
}

TEST_F(SettingGroups, TheBookSettingIsOneItemReadBackIntoTheBookConfig) {
    // Each id is added with an "@" behind it, so 3 and then 15 give "3@15@". The separator is
    // neither a comma nor a colon, so the list stays one item in the stored group.
    BookConfigInfo::shared()->setBookCompleteEffect(3);
    BookConfigInfo::shared()->setBookCompleteEffect(15);
    save()->saveBookConfig();
    EXPECT_EQ(stored(SAVE_KEY_BOOK_CONFIG), "book_complete_effect:3@15@,");
    // Emptied so that the list checked next can only come from the store.
    BookConfigInfo::shared()->setBookCompleteEffectList("");
    save()->loadBookConfig();
    EXPECT_EQ(BookConfigInfo::shared()->getBookCompleteEffectList(), "3@15@");
    EXPECT_TRUE(BookConfigInfo::shared()->getBookCompleteEffect(15));

    SaveUtils::saveUserDefaults(SAVE_KEY_BOOK_CONFIG, "");
    save()->loadBookConfig();
    EXPECT_EQ(BookConfigInfo::shared()->getBookCompleteEffectList(), "3@15@") << "an empty group changes nothing";
}

TEST_F(SettingGroups, ARepeatSlotIsTheFifteenItemsInOrderAndReadsBack) {
    MissionRepeatConfigInfo* c = repeat();
    c->setRepeatCount(30);
    c->setSelectingReinforcement(2);
    c->setMaxUseDiaCount(5);
    c->setAutoRecoverStaminaFlg(true);
    c->setAutoRestartFlg(true);
    c->setNewItemStopFlg(true);
    c->setUnitLvMaxStopFlg(1);
    c->setSellUnit(3);
    c->setSellItem(4);
    // Set in the order 11, 10 but stored as 10=1;11=0, because the filters are kept in a map
    // sorted by id. Pairs are joined by ";" with none after the last, and flags are written as 1
    // or 0.
    c->setSellUnitFilter(11, false);
    c->setSellUnitFilter(10, true);
    c->setSellItemFilter(7, true);
    save()->saveMissionRepeatGroup(2);
    EXPECT_EQ(stored("mission_repeat_group2"),
              "count:30,reinforcement:2,dia_count:5,recovery_stamina:1,auto_continue:0,auto_restart:1,"
              "new_unit_stop:0,new_item_stop:1,lv_max_stop:0,unit_lv_max_stop:1,qb_lv_max_stop:0,sell_unit:3,"
              "sell_item:4,sell_unit_filter:10=1;11=0,sell_item_filter:7=1,");
    EXPECT_EQ(stored("mission_repeat_group1"), "") << "one slot per name";

    c->clear();
    // Gives filter 10 the opposite value before loading, so the test also shows that a stored
    // filter overwrites the one in memory.
    c->setSellUnitFilter(10, false);
    save()->loadMissionRepeatGroup(2);
    EXPECT_EQ(c->getRepeatCount(), 30);
    EXPECT_EQ(c->getSelectingReinforcement(), 2);
    EXPECT_EQ(c->getMaxUseDiaCount(), 5);
    EXPECT_TRUE(c->getAutoRecoverStaminaFlg());
    EXPECT_FALSE(c->getAutoContinueFlg());
    EXPECT_TRUE(c->getAutoRestartFlg());
    EXPECT_FALSE(c->getNewUnitStopFlg());
    EXPECT_TRUE(c->getNewItemStopFlg());
    EXPECT_FALSE(c->getLvMaxStopFlg());
    EXPECT_TRUE(c->getUnitLvMaxStopFlg());
    EXPECT_FALSE(c->getQBLvMaxStopFlg());
    EXPECT_EQ(c->getSellUnit(), 3);
    EXPECT_EQ(c->getSellItem(), 4);
    EXPECT_EQ(c->getSellUnitFilters(), (std::map<int, bool>{{10, true}, {11, false}}));
    EXPECT_EQ(c->getSellItemFilters(), (std::map<int, bool>{{7, true}}));
}

TEST_F(SettingGroups, StoredItemsSetTheirValuesWhateverTheirForm) {
    struct Case {
        const char* text;
        std::map<int, bool> unitFilters;
        bool autoContinue;
        int count;
    };
    // A filter entry needs exactly two parts around "=". So "x" and "3=1=2" are skipped, while "="
    // has two empty parts that read as 0 and gives filter 0 set to false. Any non-zero number
    // counts as true, as with 10=7 and auto_continue:5. A count of 1 is the value after clear(),
    // seen where the text holds no count.
    const Case cases[] = {
        {"sell_unit_filter:10=1;11=0;x,", {{10, true}, {11, false}}, false, 1},
        {"sell_unit_filter:10=7;=;3=1=2;,auto_continue:5,", {{10, true}, {0, false}}, true, 1},
        {"count:12x,auto_continue:0,other:9,bad,", {}, false, 12},
        {"", {}, false, 1},
    };
    for (const Case& c : cases) {
        // Filters and flags from the previous case would otherwise remain, since a load changes
        // only what its text names.
        repeat()->clear();
        SaveUtils::saveUserDefaults("mission_repeat_group0", c.text);
        save()->loadMissionRepeatGroup(0);
        EXPECT_EQ(repeat()->getSellUnitFilters(), c.unitFilters) << c.text;
        EXPECT_EQ(repeat()->getAutoContinueFlg(), c.autoContinue) << c.text;
        EXPECT_EQ(repeat()->getRepeatCount(), c.count) << c.text;
    }
}

TEST_F(SettingGroups, ASlotNameHoldingACommaComesBackAsOneName) {
    // A comma ends a name in the stored text, so it is written as %2C. The percent sign must be
    // coded too, as %25: otherwise a name that really reads "%2C" would come back as a comma. That
    // name is stored as %252C and must be decoded just once. The empty name keeps its place as an
    // empty item.
    const std::vector<std::string> names = {"a,b", "50%", "", "%2C", "plain"};
    repeat()->setRepeatSettingName(names);
    save()->saveMissionRepeatNames();
    EXPECT_EQ(stored(SAVE_KEY_MISSION_REPEAT_NAME), "a%2Cb,50%25,,%252C,plain,");
    repeat()->setRepeatSettingName({});
    save()->loadMissionRepeatNames();
    EXPECT_EQ(repeat()->getRepeatSettingName(), names);
}

TEST_F(SettingGroups, NamesStoredWithoutCodesReadAsBefore) {
    struct Case {
        const char* text;
        std::vector<std::string> names;
    };
    // The comma after the last name is optional and adds no extra name, yet a lone comma stands
    // for one empty name. A percent sign that does not begin %2C or %25 stays as it is, so "100%"
    // and "x%4" are unchanged.
    const Case cases[] = {
        {"one,two,", {"one", "two"}},
        {"one,two", {"one", "two"}},
        {"100%,x%4,", {"100%", "x%4"}},
        {"a%3Ab,", {"a%3Ab"}},  // only the two codes are undone
        {",", {""}},
    };
    for (const Case& c : cases) {
        SaveUtils::saveUserDefaults(SAVE_KEY_MISSION_REPEAT_NAME, c.text);
        save()->loadMissionRepeatNames();
        EXPECT_EQ(repeat()->getRepeatSettingName(), c.names) << c.text;
    }
    // Relies on the last case of the loop, which left a single empty name in memory. An empty text
    // must keep that list and not make it an empty one.
    SaveUtils::saveUserDefaults(SAVE_KEY_MISSION_REPEAT_NAME, "");
    save()->loadMissionRepeatNames();
    EXPECT_EQ(repeat()->getRepeatSettingName(), (std::vector<std::string>{""})) << "an empty text changes nothing";
}

}  // namespace
