#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProtocolFixture.h"
#include "gameserver/GameServer.h"
#include "master/UnitGrowthMst.h"
#include "master/UnitMst.h"
#include "platform/Clock.h"
#include "player/UserPartyDeck.h"
#include "player/UserUnitInfoList.h"
#include "protocol/request/AccountRequests.h"

namespace {

// Replies with the whole unit list and the unit patch. Unit 100 grows HP
// from 100 (level 1) to 1100 (level 50), 550 at level 25; unit 101 has no
// growth rows.
class UnitListReaders : public UserInfoReplyFixture {
protected:
    void SetUp() override {
        UserInfoReplyFixture::SetUp();
        auto* grown = new UnitMst();
        grown->setUnitID(100);
        grown->setMaxLv(50);
        grown->setGrowType(3);
        grown->setHpMin(100);
        grown->setHpMax(1100);
        UnitMstList::shared()->addObject(grown);
        auto* plain = new UnitMst();
        plain->setUnitID(101);
        plain->setMaxLv(10);
        UnitMstList::shared()->addObject(plain);
        for (auto [lv, rate] : {std::pair{1, 0}, {10, 10}, {25, 45}, {50, 100}}) {
            auto* g = new UnitGrowMst();
            g->setMaxLv(50);
            g->setGrowType(3);
            g->setLv(lv);
            g->setGrowRate(rate);
            UnitGrowMstList::shared()->addObjectWithKey(g);
        }
    }
    static std::vector<std::string> ids() { return UserUnitInfoList::shared()->getAllKeys(); }
    static UserUnitInfo* unit(const std::string& id) {
        return UserUnitInfoList::shared()->getListObjectWithUserUnitID(id);
    }
};

TEST_F(UnitListReaders, TheWholeListIsReadInReplyOrderWithEveryField) {
    auto* old = new UserUnitInfo();
    old->setUserUnitID("5");
    UserUnitInfoList::shared()->addObject(old);

    ASSERT_TRUE(parse("unit_list_full"));
    // Replaced; the delete flag of 13 does not apply to the whole list.
    EXPECT_EQ(ids(), (std::vector<std::string>{"11", "12", "13", "21"}));

    const UserUnitInfo* u = unit("11");
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->getUnitID(), 100);
    EXPECT_EQ(u->getSummonerID(), 1);
    EXPECT_EQ(u->getFunctionType(), 1);
    EXPECT_EQ(u->getFirstGetUnitID(), 99);
    EXPECT_EQ(u->getPreUserUnitID(), 98);
    EXPECT_EQ(u->getUnitLv(), 10);
    EXPECT_EQ(u->getExp(), 50);
    EXPECT_EQ(u->getTotalExp(), 500);
    EXPECT_EQ(u->getQbExp(), 3);
    EXPECT_EQ(u->getTotalQbExp(), 30);
    EXPECT_EQ(u->getAddHpStP(), 12);   // "12,3": the first element
    EXPECT_EQ(u->getAddAtkStP(), 0);   // "": left as it was
    EXPECT_EQ(u->getAddDefStP(), 2);
    EXPECT_EQ(u->getAddMDefStP(), 4);  // ",4": the first element there is
    EXPECT_EQ(u->getSphereCnt(), 4);
    EXPECT_EQ(u->getPassiveSkillArray(), (std::vector<int>{5, 6}));
    EXPECT_EQ(u->getBattleStatus(), 7);
    EXPECT_EQ(u->getStatusPoint(), 7);
    EXPECT_EQ(u->getNewFlg(), 1);
    EXPECT_EQ(unit("12")->getUnitLv(), 20);  // sent as a number
    EXPECT_EQ(unit("21")->getSummonerID(), 2);
    EXPECT_EQ(UserState::shared()->getNewUserUnitIdList(), (std::vector<std::string>{"11"}));
}

TEST_F(UnitListReaders, OneSkillLevelFillsQbAndSqb) {
    ASSERT_TRUE(parse("unit_list_full"));
    struct Case {
        const char* id;
        int qb, sqb;
    } const cases[] = {
        {"11", 10, 0},  // reported 10
        {"12", 10, 1},  // reported 11
        {"13", 1, 1},   // not reported: the record's defaults
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(unit(c.id)->getQbSkillLv(), c.qb);
        EXPECT_EQ(unit(c.id)->getSqbSkillLv(), c.sqb);
    }
}

TEST_F(UnitListReaders, TheReceiveDateIsLocalTimeAndAnEmptyTextIsZero) {
    ASSERT_TRUE(parse("unit_list_full"));
    EXPECT_EQ(unit("11")->getReceiveDate(), 1704164645);  // 2024-01-02 03:04:05 in UTC
    EXPECT_EQ(unit("12")->getReceiveDate(), 0);           // not -1, the "no date" of convertToTime
}

TEST_F(UnitListReaders, AWholeListWithoutUnitsEmptiesTheListAPatchWithoutUnitsChangesNothing) {
    ASSERT_TRUE(parse("unit_list_full"));
    ASSERT_TRUE(parse("unit_list_patch_empty"));
    EXPECT_EQ(ids(), (std::vector<std::string>{"11", "12", "13", "21"}));
    ASSERT_TRUE(parse("unit_list_full_empty"));
    EXPECT_TRUE(ids().empty());
}

TEST_F(UnitListReaders, APatchRemovesChangesInPlaceAndAppends) {
    ASSERT_TRUE(parse("unit_list_full"));
    UserUnitInfo* patched = unit("11");
    ASSERT_NE(patched, nullptr);
    EXPECT_EQ(patched->getBaseHp(), 200);  // level 10: rate 10, cached
    UserState::shared()->clearNewUserUnitIdList();

    ASSERT_TRUE(parse("unit_list_patch"));
    // 12 removed, 77 (unknown, delete flag) not added, 11 in its place,
    // the new ones at the end; "-1" is no list member, so it is a new unit.
    EXPECT_EQ(ids(), (std::vector<std::string>{"11", "13", "21", "31", "-1"}));
    EXPECT_EQ(unit("11"), patched);  // the same record, changed in place
    EXPECT_EQ(patched->getUnitLv(), 25);
    EXPECT_EQ(patched->getExp(), 50);         // fields the patch does not name stay
    EXPECT_EQ(patched->getBaseHp(), 550);     // computed again at level 25
    EXPECT_EQ(unit("31")->getNewFlg(), 2);
    EXPECT_EQ(unit("-1")->getUnitID(), 7000);
    EXPECT_EQ(unit("-1")->getUnitLv(), 5);
    // New units are announced also when the patch drops them; 11 keeps its
    // new flag from the whole list, so it is announced again.
    EXPECT_EQ(UserState::shared()->getNewUserUnitIdList(), (std::vector<std::string>{"77", "11", "31"}));
}

TEST_F(UnitListReaders, TheDeleteFlagRemovesExactlyTheNamedUnit) {
    ASSERT_TRUE(parse("unit_list_full"));
    ASSERT_TRUE(parse("unit_list_patch"));
    EXPECT_EQ(unit("12"), nullptr);
    EXPECT_EQ(unit("77"), nullptr);
    EXPECT_EQ(UserUnitInfoList::shared()->getCount(), 5);
}

TEST_F(UnitListReaders, WithoutDecksNoUnitIsInAPartyAndTheSummonersOwnAreOutside) {
    ASSERT_TRUE(parse("unit_list_full"));
    UserState::shared()->setFunctionType(1);
    EXPECT_TRUE(UserUnitInfoList::shared()->getParty().empty());
    std::vector<std::string> outside;
    for (const UserUnitInfo* u : UserUnitInfoList::shared()->getNotParty()) outside.push_back(u->getUserUnitID());
    EXPECT_EQ(outside, (std::vector<std::string>{"11", "12", "13"}));
}

}  // namespace
