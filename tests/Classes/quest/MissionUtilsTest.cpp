// The mission rules the map, list and repeat screens share: a mission's and
// an area's badge, challenge completion, the hero and guest tests, the
// dialog of a cost that cannot be paid and the repeat cap.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../scene/DialogFixture.h"
#include "QuestRecords.h"
#include "GameSwitches.h"
#include "common/ParamList.h"
#include "master/AreaMst.h"
#include "master/DefineMst.h"
#include "master/MissionDeckMst.h"
#include "master/MissionMst.h"
#include "player/UserItemInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "quest/MissionUtils.h"
#include "scene/ConfirmScene.h"
#include "scene/NoticeScene.h"

using namespace engine;

namespace {

using questtest::challenge;
using questtest::played;
using questtest::own;

// The area type given to the dungeons below; the parent area in the badge test has another type.
constexpr int kDungeon = 100;

// Builds master records directly in the shared lists. The helpers return the record they added,
// and the list holds that same object, so a test can go on changing it afterwards, as the repeat
// cap test does with the costs.
class MissionUtilsTest : public dialogtest::DialogFixture {
protected:
    static MissionMst* mission(int id, int area = 10, int type = 0, int storyType = 0) {
        auto* m = new MissionMst();
        m->setMissionID(id);
        m->setAreaID(area);
        m->setMissionType(type);
        m->setStoryType(storyType);
        MissionMstList::shared()->addObject(m);
        return m;
    }
    static AreaMst* area(int id, int type, int parent, int dispOrder = 0, int dispType = 0) {
        auto* a = new AreaMst();
        a->setAreaID(id);
        a->setAreaType(type);
        a->setParentAreaID(parent);
        a->setDispOrder(dispOrder);
        a->setDispType(dispType);
        AreaMstList::shared()->addObject(a);
        return a;
    }
    // The number is stored as text, so define("X", 5) holds "5".
    static void define(const char* name, int value) {
        auto* d = new DefineMst();
        d->setName(name);
        d->setValue(std::to_string(value));
        DefineMstList::shared()->addObject(name, d);
    }
};

// ---------------------------------------------------------------- a mission's badge

struct StateCase {
    const char* name;
    int storyType;
    // False means that no play record is made at all, which is a different case from a record with
    // an empty clear text.
    bool hasRecord;
    // "1" stands for cleared and an empty text for not cleared.
    const char* clearText;
    // Challenge numbers separated by commas, such as "1,2,3".
    const char* clearedChallenges;
    int challenges;  // numbers 1..n exist
    int state;
};

// GoogleTest finds this by argument type and prints the case name in place of the raw bytes of the
// struct. The other case types below do the same.
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class MissionStateTest : public MissionUtilsTest, public ::testing::WithParamInterface<StateCase> {};

// Each case runs with one mission, 500, whose challenges, record and story type come from the row.
// The expected state shows which rule wins when several could apply.
TEST_P(MissionStateTest, TheBadgeFollowsTheRecordInItsOrder) {
    const StateCase& c = GetParam();
    const MissionMst* m = mission(500, 10, 0, c.storyType);
    for (int n = 1; n <= c.challenges; ++n) challenge(500, n);
    if (c.hasRecord) played(500, c.clearText, c.clearedChallenges);
    EXPECT_EQ(MissionUtils::GetClearStateOfMissionMst(m), c.state);
}

// A cleared mission gives 4 when no challenge is left open and 3 otherwise: with "1" cleared out
// of two, number 2 is open, so 3. An uncleared main story mission gives 1 with or without a
// record. For other missions the record matters: none gives 2, one without a clear gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissionStateTest,
    ::testing::Values(StateCase{"CompleteWithChallenges", 0, true, "1", "1,2,3", 3, 4},
                      StateCase{"CompleteWithoutChallenges", 0, true, "1", "", 0, 4},
                      StateCase{"ClearedChallengeOpen", 0, true, "1", "1", 2, 3},
                      StateCase{"MainStoryNeverPlayed", 1, false, "", "", 0, 1},
                      StateCase{"MainStoryPlayedNotCleared", 1, true, "", "", 1, 1},
                      StateCase{"MainStoryCleared", 1, true, "1", "", 1, 3},
                      StateCase{"OtherUnseen", 0, false, "", "", 0, 2},
                      StateCase{"OtherSeenNotCleared", 0, true, "", "", 0, 0}),
    [](const ::testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

// Challenge numbers are asked for from 1 upwards until one does not exist. Here 1 and 3 exist, so
// the walk ends at the missing 2. Clearing 1 is then enough, while clearing 3 alone is not. The
// mission itself must be cleared too.
TEST_F(MissionUtilsTest, AMissingChallengeNumberEndsTheCompletionTest) {
    const MissionMst* m = mission(500);
    challenge(500, 1);
    challenge(500, 3);
    played(500, "", "1");
    EXPECT_FALSE(MissionUtils::isCompleteChallenge(m)) << "challenge 1 alone, the mission not cleared";
    played(500, "1", "1");
    EXPECT_TRUE(MissionUtils::isCompleteChallenge(m)) << "challenge 3 is never asked about";
    played(500, "1", "3");
    EXPECT_FALSE(MissionUtils::isCompleteChallenge(m)) << "challenge 1 is still open";
    EXPECT_FALSE(MissionUtils::isCompleteChallenge(nullptr));
}

// ---------------------------------------------------------------- an area's badge

struct AreaMission {
    int type;
    int storyType;
    bool hasRecord;
    const char* clearText;
};

// Two dungeons under one parent area. The second always has display type 0, so a case can skip
// only the first.
struct AreaCase {
    const char* name;
    std::vector<AreaMission> first;   // the first dungeon's missions, in order
    int firstDispType;
    std::vector<AreaMission> second;  // the second dungeon's
    int state;
};

void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.name; }

class AreaStateTest : public MissionUtilsTest, public ::testing::WithParamInterface<AreaCase> {};

// Area 1 gets dungeons 11 and 12 with display orders 1 and 2. Mission ids run on from 600 across
// both: two missions in the first dungeon take 600 and 601, and the second starts at 602. This
// keeps each play record tied to a single mission.
TEST_P(AreaStateTest, TheAreaBadgeWalksItsDungeonsMissions) {
    const AreaCase& c = GetParam();
    const AreaMst* top = area(1, 3, 0);
    area(11, kDungeon, 1, 1, c.firstDispType);
    area(12, kDungeon, 1, 2);
    int id = 600;
    // The pairs hold copies of the vectors and live until the loop ends, so the references bound
    // here stay valid.
    for (const auto& [areaId, missions] : {std::pair{11, c.first}, std::pair{12, c.second}}) {
        for (const AreaMission& m : missions) {
            mission(id, areaId, m.type, m.storyType);
            if (m.hasRecord) played(id, m.clearText);
            ++id;
        }
    }
    EXPECT_EQ(MissionUtils::GetClearStateOfAreaMst(top), c.state);
}

// Without challenges, these four give the mission badges 4, 2, 0 and 1 in this order, as the
// mission cases above show. The area cases combine them to see which one decides.
const AreaMission kCleared{0, 0, true, "1"};
const AreaMission kNew{0, 0, false, ""};
const AreaMission kSeen{0, 0, true, ""};
const AreaMission kNext{0, 1, false, ""};

// Mission types 98 and 99 and dungeons of display type 99 are passed over; if nothing is left, the
// answer is 4. A mission with badge 1 decides wherever it stands. Between new and seen the later
// one decides: new then seen gives 0, seen then new gives 2. Cleared missions alone give 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, AreaStateTest,
    ::testing::Values(
        AreaCase{"OnlySkippedKinds", {{98, 0, false, ""}, {99, 1, false, ""}}, 0, {}, 4},
        AreaCase{"EveryDungeonSkipped", {kNew, kNext}, 99, {}, 4},
        AreaCase{"AllCompleteWithoutChallenges", {kCleared}, 0, {kCleared}, 4},
        AreaCase{"NextFirstAnswersAtOnce", {kNext, kSeen}, 0, {kCleared}, 1},
        AreaCase{"NextAfterNewStillNext", {kNew}, 0, {kNext}, 1},
        AreaCase{"NewThenSeenGivesNoNew", {kNew, kSeen}, 0, {}, 0},
        AreaCase{"SeenThenNewGivesNew", {kSeen}, 0, {kNew}, 2},
        AreaCase{"SkippedDungeonsMissionsIgnored", {kSeen}, 99, {kCleared}, 4}),
    [](const ::testing::TestParamInfo<AreaCase>& info) { return std::string(info.param.name); });

TEST_F(MissionUtilsTest, ANullAreaHasNoBadge) { EXPECT_EQ(MissionUtils::GetClearStateOfAreaMst(nullptr), 0); }

// ---------------------------------------------------------------- terms and constants

TEST_F(MissionUtilsTest, TheHeroIsNeededByDeckLimitOneAndAGuestByItsDeckRow) {
    const MissionMst* m = mission(700);
    EXPECT_FALSE(MissionUtils::isNeedHero(m)) << "no terms";
    auto* terms = new MissionTermsMst();
    terms->setMissionID(700);
    // Fills the field through the table's own key, as text, and the assertion stops the test if
    // the key or value is not accepted. The list "2,3" lacks 1, so no hero is needed.
    ASSERT_TRUE(MissionTermsMstList::keyTable().fields.apply(*terms, "v5yn07L3", "2,3"));
    MissionTermsMstList::shared()->addObject(700, terms);
    EXPECT_FALSE(MissionUtils::isNeedHero(m));
    // The record is already in the shared list; changing it in place is enough for the next call
    // to see the new limit.
    ASSERT_TRUE(MissionTermsMstList::keyTable().fields.apply(*terms, "v5yn07L3", "1"));
    EXPECT_TRUE(MissionUtils::isNeedHero(m));
    EXPECT_FALSE(MissionUtils::isGuestEntry(m)) << "no deck rows";
    EXPECT_FALSE(MissionUtils::isNeedHero(nullptr));
    EXPECT_FALSE(MissionUtils::isGuestFriendExist());
    // The test defines no constants of its own, so these are the values used without a definition.
    EXPECT_EQ(MissionUtils::getMissionFixPt(), "0");
    EXPECT_EQ(MissionUtils::getMissionRepeatMinRepeatCount(), 1);
    EXPECT_EQ(MissionUtils::getMissionRepeatMinUseDiaCount(), 0);
    EXPECT_EQ(MissionUtils::getMissionRepeatMaxUseDiaCount(), 100);
}

// Three different ways to end without a picture: a record with no image name, an id with no
// record, and a name whose texture cannot be found. Each must give null, so a caller has to check
// the result before using it.
TEST_F(MissionUtilsTest, ADungeonWithoutAPictureGivesNoSprite) {
    area(20, kDungeon, 0);
    EXPECT_EQ(MissionUtils::getDungeonBaseSprite(20), nullptr) << "empty image list";
    EXPECT_EQ(MissionUtils::getDungeonBaseSprite(21), nullptr) << "no record";
    AreaMst* named = area(22, kDungeon, 0);
    named->setImg("dungeon_absent.png");
    EXPECT_EQ(MissionUtils::getDungeonBaseSprite(22), nullptr) << "the texture is in no archive";
}

// ---------------------------------------------------------------- lack of cost

struct LackCase {
    const char* name;
    int kind;
    bool townOpen;
    bool confirm;  // else a notice
    const char* title;
    const char* yesLabel;  // confirms only
    const char* noLabel;
};

void PrintTo(const LackCase& c, std::ostream* os) { *os << c.name; }

class LackDialogTest : public MissionUtilsTest, public ::testing::WithParamInterface<LackCase> {};

TEST_P(LackDialogTest, TheKindChoosesTheDialog) {
    const LackCase& c = GetParam();
    if (c.townOpen) tv2test::openSwitch("SWITCH_ID_OPEN_DURIVIZ", 77);
    // Defined for every kind, so the last check can tell that the amount is passed on for kind 4
    // alone.
    define("RECOVER_ACTION_POINT_DIA", 5);
    opener = new dialogtest::StandIn();
    ASSERT_TRUE(MissionUtils::DisplayDialogToLackCost(opener.get(), 31, c.kind, "Short", "Not enough"));
    // The dialog is read from the opener, which holds the scene it was asked to change to.
    GameScene* shown = opener->getChangecSceneInstance();
    ASSERT_TRUE(shown);
    // The casts test the class of the dialog as well as its contents: a notice in place of a
    // confirm gives null and stops the test there.
    if (c.confirm) {
        auto* confirm = dynamic_cast<ConfirmScene*>(shown);
        ASSERT_TRUE(confirm);
        EXPECT_EQ(confirm->getDialogID(), 31);
        EXPECT_EQ(confirm->getTitle(), c.title);
        EXPECT_EQ(confirm->getMessage(), "Not enough");
        EXPECT_EQ(confirm->getBtnLLabel(), c.yesLabel);
        EXPECT_EQ(confirm->getBtnRLabel(), c.noLabel);
    } else {
        auto* notice = dynamic_cast<NoticeScene*>(shown);
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->getDialogID(), 31);
        EXPECT_EQ(notice->getTitle(), c.title);
        EXPECT_EQ(notice->getMessage(), "Not enough");
        EXPECT_TRUE(notice->getMaskFlg());
    }
    // The parameter has to be the text "5" for kind 4 and empty for the others.
    EXPECT_EQ(ParamList::shared()->getValue("dia"), c.kind == 4 ? "5" : "");
}

// The title passed in is always "Short", yet kinds 1 and 2 must show an empty one. Kind 5 is the
// one whose dialog depends on the town: a yes or no question when open, a notice when closed.
INSTANTIATE_TEST_SUITE_P(
    Cases, LackDialogTest,
    ::testing::Values(
        LackCase{"OverTheLimit", 1, false, true, "", "btn_middle_label_yes.png", "btn_middle_label_no.png"},
        LackCase{"CannotBeTaken", 2, false, false, "", "", ""},
        LackCase{"PremiumShort", 3, false, true, "Short", "btn_middle_label_purchase.png",
                 "btn_middle_label_return.png"},
        LackCase{"Refill", 4, false, true, "Short", "btn_middle_label_recovery.png", "btn_middle_label_return.png"},
        LackCase{"ItemTownOpen", 5, true, true, "Short", "btn_middle_label_yes.png", "btn_middle_label_no.png"},
        LackCase{"ItemTownClosed", 5, false, false, "Short", "", ""},
        // No shop sells the item for premium currency: a refusal, town or not.
        LackCase{"ItemNotSoldTownOpen", 6, true, false, "Short", "", ""},
        LackCase{"ItemNotSoldTownClosed", 6, false, false, "Short", "", ""}),
    [](const ::testing::TestParamInfo<LackCase>& info) { return std::string(info.param.name); });

TEST_F(MissionUtilsTest, AnUnknownLackKindShowsNothing) {
    opener = new dialogtest::StandIn();
    // The values lie on both sides of the handled range of 1 to 6. The false result and the empty
    // opener must go together, so a caller can rely on the result to know whether a dialog is
    // coming.
    for (int kind : {0, 7, -1}) {
        EXPECT_FALSE(MissionUtils::DisplayDialogToLackCost(opener.get(), 31, kind, "t", "m")) << kind;
        EXPECT_EQ(opener->getChangecSceneInstance(), nullptr) << kind;
    }
}

// ---------------------------------------------------------------- repeat cap

struct RepeatCase {
    const char* name;
    // Costs are separated by commas, each made of three numbers. In item costs the second is the
    // item id and the third the amount for one run, so "20:51:3" takes three of item 51.
    const char* costs;
    std::vector<std::pair<int, int>> owned;  // item id, count
    int cap;
};

void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }

class RepeatCapTest : public MissionUtilsTest, public ::testing::WithParamInterface<RepeatCase> {};

// The mission is found through the last mission id, so that must be set before the cap is asked
// for. The second check keeps the range usable: the greatest count may never fall below the least.
TEST_P(RepeatCapTest, ItemCostsLowerTheDefinedCap) {
    const RepeatCase& c = GetParam();
    define("DEFAULT_MISSION_REPEAT_CNT", 5);
    mission(800)->setCostInfo(c.costs);
    UserState::shared()->setLastMissionID(800);
    for (const auto& [id, count] : c.owned) own(id, count);
    EXPECT_EQ(MissionUtils::getMissionRepeatMaxRepeatCount(), c.cap);
    EXPECT_GE(MissionUtils::getMissionRepeatMaxRepeatCount(), MissionUtils::getMissionRepeatMinRepeatCount());
}

// The cap is the smallest of the define and, for each item, owned divided by amount, rounded down
// but at least 1. Ten owned at three each gives 3; 20 at two and 4 at one gives the smaller of 10
// and 4. Two owned at three gives 0, raised to 1. An amount of 0 ends the walk, so item 52 with
// two owned no longer lowers the 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, RepeatCapTest,
    ::testing::Values(RepeatCase{"TenOwnedOfThree", "20:51:3", {{51, 10}}, 3},
                      RepeatCase{"PlentyKeepsTheDefine", "20:51:1", {{51, 50}}, 5},
                      RepeatCase{"ActionPointsDoNotCount", "40:0:10", {}, 5},
                      RepeatCase{"TheSmallestOfTwoItems", "20:51:2,20:52:1", {{51, 20}, {52, 4}}, 4},
                      RepeatCase{"AmountZeroEndsTheWalk", "20:51:0,20:52:1", {{52, 2}}, 5},
                      RepeatCase{"TwoOwnedOfThreeIsStillOne", "20:51:3", {{51, 2}}, 1},
                      RepeatCase{"NoneOwnedIsStillOne", "20:51:3", {}, 1}),
    [](const ::testing::TestParamInfo<RepeatCase>& info) { return std::string(info.param.name); });

// With id 0 there are no costs to look at, so the define comes back unchanged. It is 7 here and 5
// in the cases above, which shows that the value is really read from the record.
TEST_F(MissionUtilsTest, WithoutALastMissionTheDefineIsTheCap) {
    define("DEFAULT_MISSION_REPEAT_CNT", 7);
    UserState::shared()->setLastMissionID(0);
    EXPECT_EQ(MissionUtils::getMissionRepeatMaxRepeatCount(), 7);
}

}  // namespace
