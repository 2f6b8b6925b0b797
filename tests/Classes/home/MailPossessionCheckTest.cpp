// The present box's possession check, one table of cases over one world:
// 900 Zod of 1,000, a unit box with five places free, an item box of one free
// frame, diamonds shown 0 of 1,000, action points 10 of 20. The check is a
// trial: every count and balance reads the same after it as before, whatever
// the contents; receiving applies each kind's local effect.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "home/MailPossessionCheck.h"
#include "master/DefineMst.h"
#include "master/ItemMst.h"
#include "master/SystemMst.h"
#include "player/UserActionPointInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserItemInfo.h"
#include "player/UserMailInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfoList.h"
#include "rules/MailUtil.h"

namespace {

// The case strings below spell these ids out as 500 and 600, so a change here must be made there
// too. SetUp gives both a frame limit of ten.
constexpr int kItem = 500;     // ten pieces a frame
constexpr int kMaterial = 600; // ten pieces a frame

// Every count and balance a check could touch.
struct Holdings {
    int zod, friendPoints, sp1, sp2, achieve, actionPoints, tickets, orbs, shownDiamonds, units;
    std::vector<std::pair<int, int>> stacks;  // (item id, count)
    // Compares field by field, so a store added to the snapshot must be added here too, or a
    // change to it would go unnoticed.
    bool operator==(const Holdings& o) const {
        return zod == o.zod && friendPoints == o.friendPoints && sp1 == o.sp1 && sp2 == o.sp2 &&
               achieve == o.achieve && actionPoints == o.actionPoints && tickets == o.tickets && orbs == o.orbs &&
               shownDiamonds == o.shownDiamonds && units == o.units && stacks == o.stacks;
    }
};

Holdings holdings() {
    const UserPointInfoList* p = UserPointInfoList::shared();
    const UserActionPointInfoList* a = UserActionPointInfoList::shared();
    // The initialiser follows the order in which Holdings declares its fields. The counts are all
    // ints, so two swapped entries would still compile and put values under the wrong names.
    Holdings h{p->getZod(), p->getFriendPoint(), p->getSP(1), p->getSP(2), p->getAchievePoint(), a->getActionPoint(),
               a->getArenaTicket(), a->getQuelhunOrbNum(), UserDiamondInfoList::shared()->getDispDia(),
               UserUnitInfoList::shared()->getCountFromSummonerID(1, true), {}};
    // The counts are copied out of the rows rather than kept as pointers, since a row changed in
    // place would otherwise look equal to itself.
    for (int kind : {20, 22, 23}) {
        for (const UserItemInfo* s : UserItemInfoList::shared()->getList(kind))
            h.stacks.emplace_back(s->getItemId(), s->getPossessionCnt());
    }
    return h;
}

void define(const std::string& name, const std::string& value) {
    auto* d = new DefineMst();
    d->setName(name);
    d->setValue(value);
    DefineMstList::shared()->addObject(name, d);
}

void balance(int type, int target, int value) {
    auto* p = new UserPointInfo();
    p->setCommonType(type);
    p->setTargetID(target);
    p->setValue(value);
    UserPointInfoList::shared()->addObject(p);
}

void timed(int type, int value, int max) {
    auto* r = new UserActionPointInfo();
    r->setCommonType(type);
    r->setPoint(value);
    r->setMaxPoint(max);
    UserActionPointInfoList::shared()->addObject(type, r);
}

class MailPossessionCheckTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        define("MAX_ZOD_CNT", "1000");
        define("MAX_FRIEND_POINT_CNT", "500");
        define("MAX_DIA_CNT", "1000");
        // The piece limit and the frame limit are separate tests: 100 pieces of item 500 exceed 99
        // and give bit 8, while 11 stay below it but need two frames of ten where one is free and
        // give bit 16.
        define("MAX_ITEM_CNT", "99");
        define("MAX_MATERIAL_ITEM_CNT", "99");
        balance(30, 0, 900);
        balance(31, 0, 0);
        timed(40, 10, 20);
        UserDiamondInfoList::shared()->setDispDia(0);
        auto* item = new ItemMst();
        item->setItemID(kItem);
        item->setFrameLimit(10);
        ItemMstList::shared()->addObject(kItem, item);
        auto* material = new ElementItemMst();
        material->setItemID(kMaterial);
        material->setFrameLimit(10);
        ElementItemMstList::shared()->addObject(kMaterial, material);
        // Room for five units over what the box holds, one item frame.
        const int units = UserUnitInfoList::shared()->getCountFromSummonerID(1, true);
        auto* row = new TeamLvMst();
        row->setLv(1);
        // The room is set relative to the units already in the box, so the cases need not know how
        // many the base world starts with: if it holds 3, the limit becomes 8 and five still fit.
        row->setUnitCnt(units + 5);
        row->setItemFrame(1);
        row->setSphereCnt(3);
        TeamLvMstList::shared()->addObject(1, row);
        UserTeamInfo::shared()->setLv(1);
    }

    static UserMailInfo* mail(const std::string& targetInfo, int receiveType = 0) {
        auto* m = new UserMailInfo();
        m->setMailID(77);
        m->setPresentInfo(targetInfo);
        m->setReceiveType(receiveType);
        m->autorelease();
        return m;
    }
};

struct CheckCase {
    const char* what;
    const char* targetInfo;
    int receiveType;
    // The flags seen in the table: 1 for a mail already received or without contents, 8 for a
    // count over the item's maximum, 16 for no frame or sphere room, 32 for units, 2048 for a
    // balance. Several kinds of misfit are joined, so 2048 | 32 | 8 is 2088.
    int bits;
    std::vector<int> misfits;  // content indexes
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CheckCase; without it a failing case would be printed as raw bytes.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what << " \"" << c.targetInfo << '"'; }

class MailPossessionCheckCases : public MailPossessionCheckTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(MailPossessionCheckCases, TheCheckGivesItsBitsAndMisfitsAndLeavesTheStoresAsTheyWere) {
    const CheckCase& c = GetParam();
    UserMailInfo* m = mail(c.targetInfo, c.receiveType);
    const std::vector<GetMailInfo_t> contents = MailUtil::getItemParamFromTargetInfo(m);
    MailReceiveMaps maps;
    maps.units[2] = 4;  // another function type's: counts for nothing here
    const MailReceiveMaps mapsBefore = maps;
    const Holdings before = holdings();

    const MailPossessionCheck::Result result = MailPossessionCheck::check(m, contents, maps);

    EXPECT_EQ(result.bits, c.bits);
    std::vector<int> misfitTypes, expectedTypes;
    for (const GetMailInfo_t& misfit : result.misfits) misfitTypes.push_back(misfit.type);
    // An expected index stands for its content's type, and it is the types, their order and number
    // that are compared. An index past the parsed contents makes at() throw, which fails the case.
    for (int i : c.misfits) expectedTypes.push_back(contents.at(static_cast<size_t>(i)).type);
    EXPECT_EQ(misfitTypes, expectedTypes);
    EXPECT_TRUE(holdings() == before) << "the check wrote a store";
    EXPECT_TRUE(maps == mapsBefore);
}

// Contents are tried in order, and those that fit use up room for the next. With 900 Zod, the
// first 60 makes 960 and the second would make 1,020, so index 1 is the misfit. Units go the same
// way, 3 + 3 over five places, and 5 + 5 pieces share one frame of ten. Reaching a limit exactly
// still fits: 400 + 600 diamonds make 1,000. 900 plus 2,147,483,647 is more than an int holds, so
// that case catches a sum that wraps round to a negative number.
INSTANTIATE_TEST_SUITE_P(
    Contents, MailPossessionCheckCases,
    ::testing::Values(
        CheckCase{"100 Zod on 900 of 1,000 fits", "30:0:100", 0, 0, {}},
        CheckCase{"101 Zod does not", "30:0:101", 0, 2048, {0}},
        CheckCase{"Zod contents add up in the trial", "30:0:60,30:0:60", 0, 2048, {1}},
        CheckCase{"two unit contents of one function type are tested together", "10:100:3,10:100:3", 0, 32, {1}},
        CheckCase{"five units fit", "10:100:3,10:100:2", 0, 0, {}},
        CheckCase{"an item over its own maximum", "20:500:100", 0, 8, {0}},
        CheckCase{"an item that fits its one frame", "20:500:10", 0, 0, {}},
        CheckCase{"an item without a free frame", "20:500:11", 0, 16, {0}},
        CheckCase{"a material after an item took the last frame", "20:500:5,22:600:5", 0, 16, {1}},
        CheckCase{"a stack filling up its frame takes none more", "20:500:5,20:500:5", 0, 0, {}},
        CheckCase{"spheres over the sphere limit", "21:1:4", 0, 16, {0}},
        CheckCase{"two diamond contents that fit alone fail together", "90:0:600,90:0:600", 0, 2048, {1}},
        CheckCase{"diamonds up to the maximum", "90:0:400,90:0:600", 0, 0, {}},
        CheckCase{"action points over their maximum", "40:0:11", 0, 2048, {0}},
        CheckCase{"an important item never blocks", "23:5:1000000", 0, 0, {}},
        CheckCase{"kinds 50, 98 and 99 are not tested", "50:0:9999999,98:1:9999999,99:1:9999999", 0, 0, {}},
        CheckCase{"an unknown kind is skipped", "77:1:1,30:0:100", 0, 0, {}},
        CheckCase{"misfits of several kinds, in content order", "30:0:200,10:100:9,20:500:100", 0, 2048 | 32 | 8,
                  {0, 1, 2}},
        CheckCase{"broken entries read as zeros", "::,30,:5:,30:x:y", 0, 0, {}},
        CheckCase{"a sum past int's range fits no balance", "30:0:2147483647,30:0:2147483647", 0, 2048, {0, 1}},
        CheckCase{"a received mail", "30:0:100", 2, 1, {}},
        CheckCase{"a mail without contents", "", 0, 1, {}}));

TEST_F(MailPossessionCheckTest, UnitsReceivedEarlierInTheVisitCountAgainstTheLimit) {
    UserMailInfo* m = mail("10:100:2");
    const auto contents = MailUtil::getItemParamFromTargetInfo(m);
    MailReceiveMaps maps;
    EXPECT_EQ(MailPossessionCheck::check(m, contents, maps).bits, 0);
    // The key is the function type, which is 1 for an entry that names none. Four received and two
    // in the mail make six, one more than the five places.
    maps.units[1] = 4;
    EXPECT_EQ(MailPossessionCheck::check(m, contents, maps).bits, MailPossessionCheck::BIT_UNITS);
    maps.units.clear();
    maps.arms[1] = 100;  // the arms box has no room at all
    EXPECT_EQ(MailPossessionCheck::check(mail("11:1:1"), MailUtil::getItemParamFromTargetInfo(mail("11:1:1")), maps).bits,
              MailPossessionCheck::BIT_ARMS);
}

TEST_F(MailPossessionCheckTest, ReceivingAppliesEachKindsEffect) {
    MailReceiveMaps maps;
    // Passes back what apply returns, which the lines below expect to be true for Zod and diamonds
    // and false for friend points, action points and kinds 23, 50 and 99.
    const auto apply = [&maps](int type, int id, int count, int functionType) {
        return MailPossessionCheck::apply(GetMailInfo_t{type, id, count, functionType}, maps);
    };
    EXPECT_TRUE(apply(30, 0, 50, 1)) << "the header shows Zod";
    EXPECT_EQ(UserPointInfoList::shared()->getZod(), 950);
    EXPECT_TRUE(apply(90, 0, 7, 1));
    EXPECT_EQ(UserDiamondInfoList::shared()->getDispDia(), 7);
    EXPECT_FALSE(apply(31, 0, 5, 1));
    EXPECT_EQ(UserPointInfoList::shared()->getFriendPoint(), 5);
    EXPECT_FALSE(apply(40, 0, 3, 1));
    EXPECT_EQ(UserActionPointInfoList::shared()->getActionPoint(), 13);
    // Units, arms and spheres are counted in the maps, keyed by function type and not by id: 2 + 1
    // units under type 1 make 3, and the one arms piece goes under 2.
    apply(10, 100, 2, 1);
    apply(10, 100, 1, 1);
    apply(11, 3, 1, 2);
    apply(21, 4, 2, 1);
    EXPECT_EQ(maps.units, (std::map<int, int>{{1, 3}}));
    EXPECT_EQ(maps.arms, (std::map<int, int>{{2, 1}}));
    EXPECT_EQ(maps.spheres, (std::map<int, int>{{1, 2}}));
    apply(20, kItem, 4, 1);
    const UserItemInfo* stack = UserItemInfoList::shared()->getObjectWithSummnerId(20, kItem, 1);
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->getPossessionCnt(), 4);
    // Taken after the earlier effects, so the comparison covers just the three calls that follow.
    const Holdings before = holdings();
    EXPECT_FALSE(apply(23, 5, 1, 1));
    EXPECT_FALSE(apply(50, 0, 1, 1));
    EXPECT_FALSE(apply(99, 1, 1, 1));
    EXPECT_TRUE(holdings() == before) << "kinds 23, 50 and 99 change nothing on the device";
}

TEST(MailPossessionCheckLabels, TheRefusalNamesTheKindOfUnitsArmsAndItemsOnly) {
    EXPECT_STREQ(MailPossessionCheck::kindLabelKey(10), "COMMON_TYPE_UNIT");
    EXPECT_STREQ(MailPossessionCheck::kindLabelKey(11), "COMMON_TYPE_ARMS");
    EXPECT_STREQ(MailPossessionCheck::kindLabelKey(20), "COMMON_TYPE_ITEM");
    EXPECT_STREQ(MailPossessionCheck::kindLabelKey(21), "COMMON_TYPE_SPHERE");
    EXPECT_STREQ(MailPossessionCheck::kindLabelKey(22), "COMMON_TYPE_MATERIAL");
    EXPECT_STREQ(MailPossessionCheck::kindLabelKey(23), "COMMON_TYPE_IMPORTANT_ITEM");
    // 7 stands for a kind the function does not know: it gets null like the balances, so a caller
    // has to test the result before using it as text.
    for (int kind : {30, 31, 32, 33, 40, 41, 42, 90, 50, 98, 99, 7}) EXPECT_EQ(MailPossessionCheck::kindLabelKey(kind), nullptr) << kind;
}

}  // namespace
