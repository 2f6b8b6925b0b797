/*
 * Checks how the team record turns its packed texts into vectors and maps and back, how it works
 * out capacities from the team level table, and how campaign codes and friend ids are joined with
 * commas. The team, the level table and the campaign record are shared singletons, so a test sets
 * or resets the fields it reads before checking them. Capacities take two inputs: the row found by
 * the team's level and the bought additions held by the team itself. The support text goes through
 * a map of numbered slots, where "0" marks an empty one, and the last support tests check both
 * directions.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "master/ColorMst.h"
#include "master/SystemMst.h"
#include "player/CampaignCodeInfo.h"
#include "player/UserTeamInfo.h"

namespace {

class UserTeamInfoTest : public tv2test::GameTestFixture {};
class CampaignCodeInfoTest : public tv2test::GameTestFixture {};

TEST_F(UserTeamInfoTest, TitleInfoKeepsTheTextAndItsNonEmptyIds) {
    UserTeamInfo* team = UserTeamInfo::shared();
    team->reset();
    team->setTitleInfo("3,,12,x,7");
    EXPECT_EQ(team->getTitleInfo(), "3,,12,x,7");
    // Empty pieces are skipped; a piece that is not a number reads 0.
    EXPECT_EQ(team->getTitleInfoAtVectorData(), (std::vector<int>{3, 12, 0, 7}));
    // The count is of the pieces kept, not of the commas: five pieces with one empty give 4, and
    // "x" is among them as a 0.
    EXPECT_EQ(team->getTitleInfoCount(), 4);
    team->setTitleInfo("");
    EXPECT_EQ(team->getTitleInfoCount(), 0);
    // Works on the vector it is handed and does not need the shared team.
    EXPECT_EQ(UserTeamInfo::convertTitleInfoCSV({4, 15, 9}), "4,15,9");
    EXPECT_EQ(UserTeamInfo::convertTitleInfoCSV({}), "");
}

TEST_F(UserTeamInfoTest, AppearanceIsUnsetUntilSexAndHairAreChosen) {
    UserTeamInfo* team = UserTeamInfo::shared();
    team->reset();
    EXPECT_TRUE(team->isUnsetAppearance());
    // 0 stands for "not chosen" in both fields, and one chosen field is not enough.
    team->setSummonerSex(1);
    EXPECT_TRUE(team->isUnsetAppearance());
    team->setSummonerHair(2);
    EXPECT_FALSE(team->isUnsetAppearance());
    // Taking the sex back to 0 makes the appearance unset again even though the hair is still 2.
    team->setSummonerSex(0);
    EXPECT_TRUE(team->isUnsetAppearance());
    team->setRankupFlg(true);
    team->reset();
    EXPECT_FALSE(team->getRankupFlg());
    EXPECT_EQ(team->getSummonerHair(), 0);
}

using ReinMap = std::map<int, std::string>;

// A team level row with the given capacities.
TeamLvMst* levelRow(int lv, int unit, int friends, int arms, int frames, int spheres) {
    // The capacities come in the same order as CapacityCase::expected. All six parameters are
    // plain ints, so two swapped arguments would still compile.
    auto* row = new TeamLvMst();
    row->setLv(lv);
    row->setUnitCnt(unit);
    row->setFriendCnt(friends);
    row->setArmsCnt(arms);
    row->setItemFrame(frames);
    row->setSphereCnt(spheres);
    return row;
}

struct CapacityCase {
    const char* what;
    int lv;
    int expected[5];  // unit, friend, arms, frames, spheres
};

TEST_F(UserTeamInfoTest, EachCapacityIsTheLevelRowPlusTheBoughtSlots) {
    TeamLvMstList* levels = TeamLvMstList::shared();
    levels->removeAllObjects();
    // The key has to match the level in the row, since the team finds its row by its own level.
    levels->addObject(10, levelRow(10, 100, 30, 200, 40, 50));
    levels->addObject(11, levelRow(11, 0, 0, 0, 0, 0));
    UserTeamInfo* team = UserTeamInfo::shared();
    team->reset();
    // Each addition is a different number, so a getter that read a neighbour's field would miss
    // its expected value. For level 10 the sums are 100+20, 30+5, 200+7, 40+3 and 50+9.
    team->setExtUnitCnt(20);
    team->setExtFriendCnt(5);
    team->setExtArmsCnt(7);
    team->setExtItemFrame(3);
    team->setExtSphereCnt(9);
    const CapacityCase cases[] = {
        {"a row", 10, {120, 35, 207, 43, 59}},
        {"a row of zeros: the additions alone", 11, {20, 5, 7, 3, 9}},
        {"no row: 0, not the additions", 12, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the level changes from case to case. The additions stay in place, which is what
        // shows that a level without a row gives 0 and does not fall back on them.
        team->setLv(c.lv);
        EXPECT_EQ(team->getMaxUnitCnt(), c.expected[0]);
        EXPECT_EQ(team->getMaxFriendCnt(), c.expected[1]);
        EXPECT_EQ(team->getMaxArmsCnt(), c.expected[2]);
        EXPECT_EQ(team->getMaxFrame(), c.expected[3]);
        EXPECT_EQ(team->getMaxSphereItemCnt(), c.expected[4]);
    }
}

TEST_F(UserTeamInfoTest, ACapacityBeyondIntStopsAtItsLimit) {
    TeamLvMstList* levels = TeamLvMstList::shared();
    levels->removeAllObjects();
    // Overflow of a signed int is undefined in C++, so the sum must be limited and not just added.
    // INT_MAX plus 1 stays INT_MAX and INT_MIN plus -1 stays INT_MIN, while 5 plus INT_MIN fits
    // and comes out exactly as INT_MIN + 5.
    levels->addObject(20, levelRow(20, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX));
    levels->addObject(21, levelRow(21, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN));
    levels->addObject(22, levelRow(22, 5, 5, 5, 5, 5));
    struct Case {
        const char* what;
        int lv;
        int addition;
        int expected;
    };
    const Case cases[] = {
        {"a full row and one bought", 20, 1, INT_MAX},
        {"a full row and the most bought", 20, INT_MAX, INT_MAX},
        {"a lowest row and a negative addition", 21, -1, INT_MIN},
        {"a small row and the most bought", 22, INT_MAX, INT_MAX},
        {"a small row and the lowest addition", 22, INT_MIN, INT_MIN + 5},
    };
    UserTeamInfo* team = UserTeamInfo::shared();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to come before the setters, as it would wipe the level and additions of the case.
        team->reset();
        team->setLv(c.lv);
        team->setExtUnitCnt(c.addition);
        team->setExtFriendCnt(c.addition);
        team->setExtArmsCnt(c.addition);
        team->setExtItemFrame(c.addition);
        team->setExtSphereCnt(c.addition);
        EXPECT_EQ(team->getMaxUnitCnt(), c.expected);
        EXPECT_EQ(team->getMaxFriendCnt(), c.expected);
        EXPECT_EQ(team->getMaxArmsCnt(), c.expected);
        EXPECT_EQ(team->getMaxFrame(), c.expected);
        EXPECT_EQ(team->getMaxSphereItemCnt(), c.expected);
    }
    // The extreme rows sit in a shared table, so they are taken out again, then the team is reset
    // and the pool drops its references.
    levels->removeAllObjects();
    team->reset();
    engine::AutoreleasePool::getInstance()->clear();
}

TEST_F(UserTeamInfoTest, TheTitleColourStartsAtTheColourTablesDefault) {
    UserTeamInfo* team = UserTeamInfo::shared();
    // Gives reset() a value to overwrite, so the check does not rest on whatever colour was there
    // before.
    team->setTitleColorID(7);
    team->reset();
    EXPECT_EQ(team->getTitleColorID(), ColorMstList::getDefaultColorID());
}

struct ReinCase {
    const char* text;
    ReinMap map;
};

TEST_F(UserTeamInfoTest, TheSupportTextBecomesAMapBySlot) {
    // Slots 1, 2, 3, 10, 11 and 12 are present in each result, with "0" where no unit stands.
    // Types 1 and 2 name their slot directly, while type 10 fills 10, 11, 12 and onward in the
    // order of the pieces: "10:777,10:778" gives slots 10 and 11. In the fourth row "3:8" and
    // "4:1" are ignored types, so slot 3 stays "0".
    const ReinCase cases[] = {
        {"1:501,10:777,10:778", {{1, "501"}, {2, "0"}, {3, "0"}, {10, "777"}, {11, "778"}, {12, "0"}}},
        {",10:777", {{1, "0"}, {2, "0"}, {3, "0"}, {10, "777"}, {11, "0"}, {12, "0"}}},
        // The first piece has an empty id and is skipped.
        {"1:,2:9", {{1, "0"}, {2, "9"}, {3, "0"}, {10, "0"}, {11, "0"}, {12, "0"}}},
        // The first piece for a slot wins; no ":" and unknown types are ignored.
        {"2:5,2:6,3:8,7,4:1", {{1, "0"}, {2, "5"}, {3, "0"}, {10, "0"}, {11, "0"}, {12, "0"}}},
        // A fourth type 10 goes to slot 13.
        {"10:1,10:2,10:3,10:4", {{1, "0"}, {2, "0"}, {3, "0"}, {10, "1"}, {11, "2"}, {12, "3"}, {13, "4"}}},
        {"", {{1, "0"}, {2, "0"}, {3, "0"}, {10, "0"}, {11, "0"}, {12, "0"}}},
    };
    UserTeamInfo* team = UserTeamInfo::shared();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        team->setReinInfo(c.text);
        EXPECT_EQ(team->getReinInfo(), c.text);
        EXPECT_EQ(team->getReinInfoAtMapData(), c.map);
    }
    team->reset();
    // The six fixed slots are there even after a reset, so a reader can look them up without
    // checking for presence.
    EXPECT_EQ(team->getReinInfoAtMapData().size(), 6u);
}

TEST_F(UserTeamInfoTest, TheSupportPiecesInTextOrder) {
    UserTeamInfo* team = UserTeamInfo::shared();
    team->setReinInfo("1:501,,10:777,10:778");
    // The empty piece between the two commas is not counted.
    EXPECT_EQ(team->getReinUnitCount(), 3);
    EXPECT_EQ(team->getAllReinUserUnitID(), (std::vector<std::string>{"501", "777", "778"}));
    EXPECT_EQ(team->getAllReinType(), (std::vector<int>{1, 10, 10}));
    // The result is a slot, not the type in the text: "778" is the second piece of type 10 and so
    // stands in slot 11. 0 is no slot and serves as "not found".
    EXPECT_EQ(team->returnReinNumWithReinID("778"), 11);
    EXPECT_EQ(team->returnReinNumWithReinID("501"), 1);
    EXPECT_EQ(team->returnReinNumWithReinID("999"), 0);
    // Slots 2, 3 and 12 hold "0" here, so a plain search of the map would find one of them.
    EXPECT_EQ(team->returnReinNumWithReinID("0"), 0);  // the empty mark is no unit
    team->setReinInfo("");
    EXPECT_EQ(team->getReinUnitCount(), 0);
    EXPECT_TRUE(team->getAllReinType().empty());
}

struct CsvCase {
    ReinMap map;
    const char* text;
};

TEST_F(UserTeamInfoTest, ASupportMapWrittenBackAsText) {
    // Slots from 10 up are all written as type 10, so their exact number is lost and reading the
    // text back packs them from 10: {12, "8"} becomes "10:8" and would return in slot 10. Empty
    // slots are left out, and the leading "," appears where slots 1 and 2 are both empty.
    const CsvCase cases[] = {
        {{{1, "501"}, {2, "0"}, {3, "0"}, {10, "777"}, {11, "778"}, {12, "0"}}, "1:501,10:777,10:778"},
        {{{1, "501"}, {2, "0"}, {3, "0"}, {10, "777"}, {11, "0"}, {12, "0"}}, "1:501,10:777"},
        {{{1, "0"}, {2, "0"}, {10, "777"}}, ",10:777"},  // only slot 10: begins with ","
        {{{1, "4"}, {2, "6"}, {3, "9"}, {5, "2"}}, "1:4,2:6"},  // slots 3 to 9 are not written
        {{{2, "6"}, {12, "8"}}, "2:6,10:8"},
        {{{1, "0"}, {2, "0"}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UserTeamInfo::convertReinInfoCSV(c.map), c.text);
    }
    UserTeamInfo* team = UserTeamInfo::shared();
    team->setReinInfo("1:501,10:777,10:778");
    // The round trip gives the same text here because the type 10 units already stand in slots 10
    // and 11 without a gap.
    EXPECT_EQ(UserTeamInfo::convertReinInfoCSV(team->getReinInfoAtMapData()), "1:501,10:777,10:778");
}

TEST_F(UserTeamInfoTest, LineBreaksOfTheComment) {
    UserTeamInfo* team = UserTeamInfo::shared();
    team->setMessage("a<br>b<br>");
    // Changes the stored message in place, each "<br>" becoming a line feed. The getter below goes
    // the other way, and there a lone "\r" becomes a "<br>" just as "\n" does.
    team->replatceNewLineMessage();
    EXPECT_EQ(team->getMessage(), "a\nb\n");
    team->setMessage("a\nb\rc");
    EXPECT_EQ(team->getReplatceNewLineMessage(), "a<br>b<br>c");
}

TEST_F(CampaignCodeInfoTest, AddAppendsWithACommaOnlyBetweenItems) {
    CampaignCodeInfo* info = CampaignCodeInfo::shared();
    info->clear();
    info->addCampaignCode("c");
    EXPECT_EQ(info->getCampaignCode(), "c");  // alone, no comma
    info->setCampaignCode("a,b");
    info->addCampaignCode("c");
    EXPECT_EQ(info->getCampaignCode(), "a,b,c");
    // Friend ids are joined by the same rule, starting from the empty text that clear() left.
    info->addFriendID("f1");
    info->addFriendID("f2");
    EXPECT_EQ(info->getInviteFriendID(), "f1,f2");
    info->clear();
    // Both the codes and the friend ids were filled, so clear() has to empty the two of them for
    // this to be false.
    EXPECT_FALSE(info->hasAny());
}

}  // namespace
