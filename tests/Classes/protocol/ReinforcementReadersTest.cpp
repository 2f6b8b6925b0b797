/*
 * Reads fixtures with the plain, friend, follower and friend detail reinforcement groups and
 * checks the lists they fill. The four readers handle similar records by different rules, so one
 * fixture, reinforcement_groups, serves most tests, and each test looks at a different list. The
 * last test applies reinforcement_update on top of it, which edits the friend list instead of
 * replacing it. The lists are shared singletons that the base fixture empties between tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProtocolFixture.h"
#include "player/ReinforcementInfo.h"
#include "protocol/response/ReinforcementResponses.h"

namespace {

// Replies with the four reinforcement groups and the friends' patch.
class ReinforcementReaders : public UserInfoReplyFixture {
protected:
    // Each record becomes "user id/unit id" in list order, so a comparison also catches duplicates
    // and a changed order. A template fits here because the lists are separate classes with the
    // same getters.
    template <class List>
    static std::vector<std::string> owners(const List* list) {
        std::vector<std::string> out;
        for (int i = 0; i < list->getCount(); ++i)
            out.push_back(list->getObject(i)->getUserID() + "/" + list->getObject(i)->getUserUnitID());
        return out;
    }
};

TEST_F(ReinforcementReaders, ARecordWhoseUserIdIsZeroIsDroppedExceptByTheDetailReader) {
    ASSERT_TRUE(parse("reinforcement_groups"));
    EXPECT_EQ(owners(ReinforcementInfoList::shared()), (std::vector<std::string>{"501/71"}));
    EXPECT_EQ(owners(FriendReinforcementInfoList::shared()),
              (std::vector<std::string>{"601/11", "601/12", "602/11"}));
    EXPECT_EQ(owners(FollowerReinforcementInfoList::shared()), (std::vector<std::string>{"801/-1"}));
    // The detail list keeps every record, and a state of 2 removes nothing there.
    FriendDetailReinforcementInfoList* detail = FriendDetailReinforcementInfoList::shared();
    ASSERT_EQ(detail->getCount(), 2);
    // The record with the zero user id is kept, but the id itself is not stored: the field stays
    // empty instead of holding "0".
    EXPECT_EQ(detail->getObject(0)->getUserID(), "");
    EXPECT_EQ(detail->getObject(0)->getUnitID(), 30011);
    EXPECT_NE(detail->getObjectWithUserID("701", "22"), nullptr);
}

TEST_F(ReinforcementReaders, ThePlainReaderAppliesTheValueRules) {
    ASSERT_TRUE(parse("reinforcement_groups"));
    ReinforcementInfo* r = ReinforcementInfoList::shared()->getObjectWithUserID("501");
    // ASSERT stops the test here, since the checks below would dereference a null pointer.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->getUnitID(), 1234);  // the 0 before it did not overwrite
    EXPECT_EQ(r->getUnitLv(), 45);
    // A zero inside a list is kept, unlike the single zero unit id above, so 7 stays in third
    // place.
    EXPECT_EQ(r->getEquipItemIDArray(), (std::vector<int>{5, 0, 7}));
    EXPECT_EQ(r->getSphereCnt(), 2);
    EXPECT_EQ(r->getAddHpStP(), 5);  // the first of the list
    EXPECT_EQ(r->getAddAtkStP(), 6);
    EXPECT_EQ(r->getAddDefStP(), 0);  // an empty list changes nothing
    EXPECT_EQ(r->getAddMDefStP(), 8);
    EXPECT_EQ(r->getQbSkillLv(), 10);
    EXPECT_EQ(r->getSqbSkillLv(), 3);
    EXPECT_EQ(r->getArmsSkillIDs(), (std::vector<int>{31, 32}));
    // The ids are held twice, split into numbers and joined as text. The text here has a colon,
    // while those of the friend and follower readers have commas.
    EXPECT_EQ(r->getEquipArmsSkill(), "31:32");
    EXPECT_EQ(r->getHandleName(), "Mia");
    EXPECT_EQ(r->getTeamLv(), 88);
    EXPECT_EQ(r->getFriendID(), "F501");
    EXPECT_TRUE(r->isFriend());
    // The expected number depends on the time zone: the base fixture sets UTC, as dates in replies
    // are read as local time.
    EXPECT_EQ(r->getLastLoginDate(), 1700000000);
    EXPECT_EQ(r->getReinType(), 10);
    EXPECT_EQ(r->returnTitleNumWithTitleID(12), 2);
    EXPECT_EQ(r->getTitleColorID(), 2);
    EXPECT_EQ(r->getSummonerHair(), 2);
    EXPECT_EQ(r->getSummonerSex(), 1);
    EXPECT_EQ(r->getUnitImgType(), 1);
    EXPECT_EQ(r->getPetID(), 40);
    EXPECT_EQ(r->getPetLv(), 0);
    EXPECT_EQ(r->getStatusPoint(), 4);
    EXPECT_EQ(r->getMasterArmsSkill(), "1,2");
    EXPECT_EQ(r->getMasterableArmsSkill(), "3");
}

TEST_F(ReinforcementReaders, TheFriendReaderReadsBaseStatusAndTheEquippedArmsSkill) {
    ASSERT_TRUE(parse("reinforcement_groups"));
    // A user can have several units in this list (601 has 11 and 12), so the lookup needs both
    // ids.
    FriendReinforcementInfo* r = FriendReinforcementInfoList::shared()->getObjectWithUserID("601", "11");
    ASSERT_NE(r, nullptr);
    r->setUserUnitID("-1");  // a summoner keeps the base status it was given
    EXPECT_EQ(r->getBaseHp(), 900);
    EXPECT_EQ(r->getBaseAtk(), 300);
    EXPECT_EQ(r->getAddHpStP(), 0);
    EXPECT_EQ(r->getFriendID(), "");  // not one of the friend reader's keys
    EXPECT_EQ(r->getEquipArmsSkill(), "51,52");
    EXPECT_EQ(r->getArmsSkillIDArray(), (std::vector<int>{51, 52}));
    EXPECT_EQ(r->returnTitleNumWithTitleID(6), 3);
    EXPECT_EQ(r->getSphereCnt(), 0);
}

TEST_F(ReinforcementReaders, TheFollowerReaderSetsBothArmsSkillTextsAndNoTitles) {
    ASSERT_TRUE(parse("reinforcement_groups"));
    // This record already carries the unit id "-1", the one the friend test sets to make its
    // record a summoner.
    FollowerReinforcementInfo* r = FollowerReinforcementInfoList::shared()->getObjectWithUserID("801", "-1");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->getArmsSkillIDs(), (std::vector<int>{41, 42}));
    EXPECT_EQ(r->getEquipArmsSkill(), "41,42");
    EXPECT_EQ(r->getArmsSkillIDArray(), (std::vector<int>{41, 42}));
    EXPECT_EQ(r->getTitleInfo(), "");
    EXPECT_EQ(r->getFriendID(), "F801");
    EXPECT_EQ(r->getAddHpStP(), 3);
    EXPECT_EQ(r->getUnitImgType(), 1);
    EXPECT_EQ(r->getStatusPoint(), 6);
    EXPECT_TRUE(r->isSummonerHero());
}

TEST_F(ReinforcementReaders, APatchOfStateTwoRemovesTheStoredUnitAndAddsNothing) {
    ASSERT_TRUE(parse("reinforcement_groups"));
    ASSERT_TRUE(parse("reinforcement_update"));
    // The patch takes 601/11 out of the three stored records and adds 603/31 at the end. 602/11
    // stays although it has the same unit id, so a removal has to match the user as well.
    EXPECT_EQ(owners(FriendReinforcementInfoList::shared()),
              (std::vector<std::string>{"601/12", "602/11", "603/31"}));
    // The other groups are not in the patch and keep what they had.
    EXPECT_EQ(ReinforcementInfoList::shared()->getCount(), 1);

    // A full group again replaces the patched list.
    ASSERT_TRUE(parse("reinforcement_groups"));
    // 601/11 is back and 603/31 is gone, so nothing of the patch outlives a full group.
    EXPECT_EQ(owners(FriendReinforcementInfoList::shared()),
              (std::vector<std::string>{"601/11", "601/12", "602/11"}));
}

}  // namespace
