/*
 * Loads small master tables one at a time from fixture rows and checks the records, lookups and
 * filters they then give. The tables are shared single objects, so each test begins with a load of
 * its own and does not lean on what another test left behind. Rows come in by two ways: a whole
 * file written and loaded through the fixture, or a parsed JSON array handed to a response reader
 * whose mode decides whether the old rows stay. Player switch groups and switch conditions are
 * shared as well, and are reset where a test depends on them.
 */
#include <string>
#include <vector>

#include "MasterFixture.h"
#include "base/Log.h"
#include "master/BannerMst.h"
#include "master/ColorMst.h"
#include "master/CounterMst.h"
#include "master/SoundMst.h"
#include "master/SummonerMst.h"
#include "master/SwitchMst.h"
#include "player/UserSwitchInfo.h"

namespace {

// The summoner, switch, switch type, banner, colour, counter and sound
// tables, each loaded from its readable fixture source.
class MasterSmallTables : public MasterFixture {};

TEST_F(MasterSmallTables, SummonersAndCounters) {
    ASSERT_EQ(loadFromSource(SummonerMstList::shared(), "summoner_mst.src.jsonl"), 0);
    ASSERT_NE(SummonerMstList::shared()->getObject(2), nullptr);
    EXPECT_EQ(SummonerMstList::shared()->getObject(2)->getSummonerName(), "Heroine");

    ASSERT_EQ(loadFromSource(CounterMstList::shared(), "counter_mst.src.jsonl"), 0);
    const CounterMst* capped = CounterMstList::shared()->getObject(1);
    const CounterMst* open = CounterMstList::shared()->getObject(2);
    // Both rows are used through plain pointers below, so a missing one has to end the test here.
    ASSERT_TRUE(capped && open);
    EXPECT_EQ(capped->getMaxCount(), 5);
    // 4 + 3 is 7, over the cap of 5, so 5 comes back.
    EXPECT_EQ(capped->addWithinCap(4, 3), 5);
    EXPECT_EQ(capped->addWithinCap(1, 3), 4);
    EXPECT_EQ(capped->addWithinCap(2, 3), 5);  // reaching the cap is the cap
    // The same sum of 7 stands, because this row sets no cap that limits it.
    EXPECT_EQ(open->addWithinCap(4, 3), 7);
}

TEST_F(MasterSmallTables, SwitchGroupsAreRead64BitsWide) {
    ASSERT_EQ(loadFromSource(SwitchMstList::shared(), "switch_mst.src.jsonl"), 0);
    SwitchMstList* list = SwitchMstList::shared();
    ASSERT_NE(list->getObject(900), nullptr);
    // 4120240101 is above 2147483647, the largest signed 32-bit number, so a narrower read would
    // change it.
    EXPECT_EQ(list->getObject(900)->getSwitchType(), 4120240101LL);
    EXPECT_EQ(list->getObject(900)->getBitIndex(), 2);
    EXPECT_EQ(list->getObject(901)->getSwitchType(), -5);  // a number, not a text, and negative
    EXPECT_EQ(list->getObject(20)->getIconID(), 12);
    EXPECT_EQ(list->getObject(7)->getDescription(), "heroine side open");
    EXPECT_EQ(list->count(), 6u);
}

TEST_F(MasterSmallTables, ADailySwitchRowMatchesThePlayersGroup) {
    ASSERT_EQ(loadFromSource(SwitchMstList::shared(), "switch_mst.src.jsonl"), 0);
    UserSwitchInfoList* groups = UserSwitchInfoList::shared();
    // The player's groups are not part of the loaded file. Emptying them first makes sure no group
    // answers for switch 900 in the next check.
    groups->removeAllObjects();
    EXPECT_FALSE(groups->isSwitchValid(900));  // defined, group not there yet
    auto* day = new UserSwitchInfo();
    // The group id equals the switch type of row 900, which is how the switch finds its group. The
    // row's bit index is then looked up in the group's value.
    day->setGroupID(4120240101LL);
    day->setValue("2");  // bit 2
    groups->addObject(4120240101LL, day);
    EXPECT_TRUE(groups->isSwitchValid(900));
    EXPECT_TRUE(groups->isOpenSwitchHaving("900"));
    // The group list is shared, so the day's group is taken out again before the test ends.
    groups->removeAllObjects();
}

TEST_F(MasterSmallTables, TheSwitchReaderEmptiesTheTableInMode0Only) {
    ASSERT_EQ(loadLines(SwitchMstList::shared(), "{\"1XmYw8Ae\":1,\"1Fx6ugCn\":1}\n{\"1XmYw8Ae\":2}\n"), 0);
    ASSERT_EQ(SwitchMstList::shared()->count(), 2u);
    picojson::value group;
    picojson::parse(group, R"([{"1XmYw8Ae":"3","1Fx6ugCn":"9"},{"1XmYw8Ae":"1","1Fx6ugCn":"8"}])");
    // Mode 1 has to run first. The table starts with rows 1 and 2; mode 1 rewrites row 1 and adds
    // row 3, giving 3 rows, and mode 0 then empties it and files 3 and 1, giving 2. In the other
    // order both passes would count 2 and the adding would not show.
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        auto* reader = new SwitchMstResponse(mode);
        EXPECT_TRUE(reader->parse(group));
        reader->release();
        EXPECT_EQ(SwitchMstList::shared()->count(), mode == 0 ? 2u : 3u);
        // Row 1 was loaded with type 1 and the group carries 8, so a row with a known id is
        // replaced in both modes.
        EXPECT_EQ(SwitchMstList::shared()->getObject(1)->getSwitchType(), 8);
    }
    // Row 2 came only from the first load, so the emptying in mode 0 removed it for good.
    EXPECT_EQ(SwitchMstList::shared()->getObject(2), nullptr);
}

TEST_F(MasterSmallTables, OnlyClientManagedSwitchTypesAreFiled) {
    ASSERT_EQ(loadFromSource(SwitchTypeMstList::shared(), "switch_type_mst.src.jsonl"), 0);
    SwitchTypeMstList* list = SwitchTypeMstList::shared();
    EXPECT_EQ(list->count(), 2u);
    EXPECT_TRUE(list->isClientManageSwitch(1));
    EXPECT_TRUE(list->isClientManageSwitch(5));
    EXPECT_FALSE(list->isClientManageSwitch(2));  // value 1: not filed
    EXPECT_FALSE(list->isClientManageSwitch(3));  // no value: -1, not filed
    // A filed type gives back its value, 0, which differs from the -1 given for a type that is not
    // filed.
    EXPECT_EQ(list->getObject(1), 0);

    // The capture has to exist before the lookup, since the message is written during the call.
    engine::LogCapture log;
    EXPECT_EQ(list->getObject(2), -1);
    EXPECT_TRUE(log.contains("switch type 2"));
    EXPECT_EQ(list->count(), 2u);  // the lookup inserted nothing

    // A later file in mode 0 replaces the types; a mode 1 reader adds to them.
    ASSERT_EQ(loadLines(list, "{\"1Fx6ugCn\":\"8\",\"BJdDx19F\":\"0\"}\n"), 0);
    // Types 1 and 5 are gone and only type 8 is left.
    EXPECT_EQ(list->count(), 1u);
    picojson::value group;
    picojson::parse(group, R"([{"1Fx6ugCn":"9","BJdDx19F":"0"},{"BJdDx19F":"0"}])");
    auto* reader = new SwitchTypeMstResponse(1);
    EXPECT_TRUE(reader->parse(group));
    reader->release();
    // Type 8 stays, and types 9 and 0 join it, which makes 3.
    EXPECT_EQ(list->count(), 3u);
    EXPECT_TRUE(list->isClientManageSwitch(0));  // a line without a type files type 0
    EXPECT_TRUE(list->isClientManageSwitch(8));
}

TEST_F(MasterSmallTables, BannersKeepFileOrderAndTheirPlatform) {
    ASSERT_EQ(loadFromSource(BannerMstList::shared(), "banner_mst.src.jsonl"), 0);
    BannerMstList* list = BannerMstList::shared();
    ASSERT_EQ(list->getCount(), 3);
    // Banners are fetched by position in the file: position 0 holds the banner with id 10.
    const BannerMst* common = list->getObject(0);
    const BannerMst* ios = list->getObject(1);
    const BannerMst* android = list->getObject(2);
    EXPECT_EQ(common->getBannerID(), 10);
    EXPECT_TRUE(common->isTargetOsCommon());
    EXPECT_FALSE(common->isTargetOsAndroid());
    EXPECT_TRUE(ios->isTargetOsiOS());
    EXPECT_FALSE(ios->isTargetOsAndroid());
    EXPECT_TRUE(android->isTargetOsAndroid());
    EXPECT_EQ(common->getScheduleID(), 300);
    EXPECT_EQ(common->getParam(), "a=1");
    EXPECT_EQ(ios->getEncodeType(), 1);
    EXPECT_EQ(android->getDispOrder(), 3);
}

TEST_F(MasterSmallTables, AColourIsFoundByItsIdNotItsPosition) {
    ASSERT_EQ(loadFromSource(ColorMstList::shared(), "color_mst.src.jsonl"), 0);
    ColorMstList* list = ColorMstList::shared();
    ASSERT_EQ(list->getCount(), 4);
    ASSERT_NE(list->getObjectAtIndex(3), nullptr);
    EXPECT_EQ(list->getObjectAtIndex(3)->getColorID(), 3);
    EXPECT_EQ(list->getObjectAtIndex(3)->getRgb(), "0,0,255");
    // The table has four rows, yet 4 finds nothing, because the argument is a colour id and no row
    // carries that id.
    EXPECT_EQ(list->getObjectAtIndex(4), nullptr);
    EXPECT_EQ(ColorMstList::getDefaultColorID(), 1);
    // Without the player's switches only unconditioned colours are offered.
    ColorMstList::setSwitchConditions(nullptr, nullptr);
    std::vector<int> offered;
    for (ColorMst* c : list->getObjectListAtSwicth()) offered.push_back(c->getColorID());
    // One of the four colours depends on a switch and is left out. The others come as 1, 3, 2, so
    // the list is not sorted by id.
    EXPECT_EQ(offered, (std::vector<int>{1, 3, 2}));
}

TEST_F(MasterSmallTables, AColourRowOfIdZeroIsNotFiled) {
    const char* lines[] = {
        R"({"7kMI1Pmw":"0","s35idar9":"none","FY3zMh6H":"0,0,0"})",
        R"({"7kMI1Pmw":"1","s35idar9":"white","FY3zMh6H":"255,255,255"})",
        R"({"7kMI1Pmw":"2","s35idar9":"red","FY3zMh6H":"255,0,0"})",
    };
    std::string plain;
    for (const char* line : lines) plain += std::string(line) + "\n";
    ASSERT_EQ(loadLines(ColorMstList::shared(), plain), MstDataLoader::kLoaded);
    ColorMstList* list = ColorMstList::shared();
    ASSERT_EQ(list->getCount(), 2);
    // getObject counts positions, so colour 1 sits at 0: the refused row leaves no gap.
    // getObjectAtIndex below takes an id and finds none for 0.
    EXPECT_EQ(list->getObject(0)->getColorID(), 1);
    EXPECT_EQ(list->getObject(1)->getColorID(), 2);
    EXPECT_EQ(list->getObjectAtIndex(0), nullptr);
}

TEST_F(MasterSmallTables, SoundFilesById) {
    ASSERT_EQ(loadFromSource(SoundMstList::shared(), "sound_mst.src.jsonl"), 0);
    SoundMstList* list = SoundMstList::shared();
    EXPECT_EQ(list->getSoundFile(8), "bgm_battle_01");
    // The result is a text and not a pointer, so having no file shows as an empty string.
    EXPECT_EQ(list->getSoundFile(2), "");
    ASSERT_NE(list->getObject(8), nullptr);
    EXPECT_EQ(list->getObject(8)->getNeedSwitchID(), 20);
    EXPECT_EQ(list->getObject(8)->getPrice(), 100);
    EXPECT_EQ(list->getObject(1)->getSoundName(), "Title");
}

}  // namespace
