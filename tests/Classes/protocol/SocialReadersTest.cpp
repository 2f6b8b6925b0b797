#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ProtocolFixture.h"
#include "player/FriendInfo.h"
#include "player/GachaInfo.h"
#include "player/GimmickResultList.h"
#include "player/UserMailInfo.h"
#include "protocol/request/MailNoticeRequests.h"
#include "protocol/response/SocialResponses.h"

namespace {

// Replies with the mail, summon result, gimmick result and other-player groups.
class SocialReaders : public UserInfoReplyFixture {
protected:
    static std::vector<std::string> userIds(const FriendInfoList* list) {
        std::vector<std::string> out;
        for (int i = 0; i < list->getCount(); ++i) out.push_back(list->getObject(i)->getUserID());
        return out;
    }
    static std::vector<std::string> friendIds(const FriendDetailInfoList* list) {
        std::vector<std::string> out;
        for (const FriendDetailInfo* r : *list) out.push_back(r->getFriendID());
        return out;
    }
};

TEST_F(SocialReaders, AMailIdSentAsAStringKeepsEveryDigit) {
    ASSERT_TRUE(parse("social_groups"));
    const UserMailInfo* mail = UserMailInfoList::shared()->getObjectWithMailID(18446744073709551615ULL);
    ASSERT_NE(mail, nullptr) << "the id lost digits on its way in";
    EXPECT_EQ(UserMailInfoList::shared()->getObject(0), mail);
    // A JSON number arrives as "%f" text and still reads as its integer.
    ASSERT_NE(UserMailInfoList::shared()->getObjectWithMailID(42), nullptr);
    EXPECT_EQ(UserMailInfoList::shared()->getCount(), 2);
}

TEST_F(SocialReaders, TheReceiptRequestSendsTheWholeIdOfAMailReceivedOnTheDevice) {
    ASSERT_TRUE(parse("social_groups"));
    UserMailInfo* mail = UserMailInfoList::shared()->getObjectWithMailID(18446744073709551615ULL);
    ASSERT_NE(mail, nullptr);
    mail->setReceiveType(2);
    auto* receipt = new MailReceiptRequest();
    receipt->setReceiptType(1);
    receipt->setTargetType(1);
    const Sent sent = send(receipt);
    receipt->release();
    EXPECT_NE(sent.plain.find(R"("y74kCwTG":"18446744073709551615")"), std::string::npos) << sent.plain;
}

TEST_F(SocialReaders, AMailGroupFillsEveryFieldAndReplacesTheBox) {
    auto* stale = new UserMailInfo();
    stale->setMailID(77);
    UserMailInfoList::shared()->addObject(stale);
    ASSERT_TRUE(parse("social_groups"));
    EXPECT_EQ(UserMailInfoList::shared()->getObjectWithMailID(77), nullptr);
    const UserMailInfo* gift = UserMailInfoList::shared()->getObject(0);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->getTitle(), "Welcome gift");
    EXPECT_EQ(gift->getMessage(), "Thank you for playing.");
    EXPECT_EQ(gift->getMailType(), 2);
    EXPECT_EQ(gift->getPresentCount(), 0);
    EXPECT_EQ(gift->getPresentInfo(), "10:1:2,20:5:1");
    EXPECT_EQ(gift->getReceiveType(), 0);
    EXPECT_EQ(gift->getPrevReceiveType(), -1);
    EXPECT_EQ(gift->getReceiveTypeText(), "0");
    EXPECT_EQ(gift->getMailValue(), 6);
    EXPECT_EQ(gift->getSendDate(), "2026-01-02 03:04:05");
    EXPECT_EQ(gift->getMailText(), "note");
    const UserMailInfo* notice = UserMailInfoList::shared()->getObject(1);
    EXPECT_EQ(notice->getReceiveType(), 2);
    EXPECT_EQ(notice->getReceiveTypeText(), "2.000000");  // the text as it came
    EXPECT_FALSE(notice->isChangeReceiveType());          // received before it was loaded
    EXPECT_TRUE(UserMailInfoList::shared()->isUnReceivedMail());

    ASSERT_TRUE(parse("social_groups_again"));
    EXPECT_EQ(UserMailInfoList::shared()->getCount(), 1);
    EXPECT_NE(UserMailInfoList::shared()->getObjectWithMailID(5), nullptr);
    EXPECT_FALSE(UserMailInfoList::shared()->isUnReceivedMail());
}

TEST_F(SocialReaders, TheSummonResultIsResetWhenItsGroupStarts) {
    ASSERT_TRUE(parse("social_groups"));
    EXPECT_EQ(GachaResultInfo::shared()->getResult(), 3);
    EXPECT_EQ(GachaResultInfo::shared()->getPresentInfo(), "10:1:2,20:5:1");
    ASSERT_TRUE(parse("social_groups_again"));
    EXPECT_EQ(GachaResultInfo::shared()->getResult(), 0) << "a group without the result keeps none of the last";
    EXPECT_EQ(GachaResultInfo::shared()->getPresentInfo(), "later");
}

TEST_F(SocialReaders, GimmickResultsAreReplacedAndKeptInReplyOrder) {
    auto* stale = new GimmickResult();
    stale->setGimmickID(3);
    GimmickResultList::shared()->addObject(stale);
    ASSERT_TRUE(parse("social_groups"));
    const engine::RefVector<GimmickResult> results = GimmickResultList::shared()->getList();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results.at(0)->getGimmickID(), 12);
    EXPECT_EQ(results.at(0)->getGimmickResult(), "1");
    EXPECT_EQ(results.at(0)->getGimmickState(), "1");
    EXPECT_EQ(results.at(0)->getGimmickExInfo(), "95");
    EXPECT_EQ(results.at(1)->getGimmickID(), 7);
    EXPECT_EQ(results.at(1)->getGimmickState(), "2");
    EXPECT_EQ(results.at(1)->getGimmickExInfo(), "");
    EXPECT_EQ(GimmickResultList::shared()->getObject(7), results.at(1));
    EXPECT_EQ(GimmickResultList::shared()->getObject(3), nullptr);
}

TEST_F(SocialReaders, AFriendLineFillsEveryField) {
    ASSERT_TRUE(parse("social_groups"));
    const FriendInfo* f = FriendInfoList::shared()->getObjectWithUserID("u-1");
    ASSERT_NE(f, nullptr);
    struct Text {
        const char* name;
        std::string value, expected;
    } const texts[] = {
        {"HandleName", f->getHandleName(), "Aster"},
        {"ProfileInfo", f->getProfileInfo(), "3,1,4"},
        {"TitleInfo", f->getTitleInfo(), "5,9"},
        {"ReinInfo", f->getReinInfo(), "1:100,2:200,10:300,10:400,5:9"},
        {"FriendID", f->getFriendID(), "F-1"},
        {"FriendMessage", f->getFriendMessage(), "hello"},
        {"ArenaRankID", f->getArenaRankID(), "7"},
        {"ReqTime", f->getReqTime(), "2026-01-01 00:00:00"},
    };
    for (const Text& t : texts) EXPECT_EQ(t.value, t.expected) << t.name;
    struct Number {
        const char* name;
        int value, expected;
    } const numbers[] = {
        {"TeamLv", f->getTeamLv(), 88},
        {"FriendType", f->getFriendType(), 1},
        {"LastLoginDate", f->getLastLoginDate(), 1767000000},
        {"TitleColorID", f->getTitleColorID(), 4},
        {"Favorite", f->getFavorite(), 1},
        {"RankingPoint", f->getRankingPoint(), 1200},
        {"ElapsedAgreeTime", f->getElapsedAgreeTime(), 3600},
        {"GoldTrophyNum", f->getGoldTrophyNum(), 2},
        {"FriendRC", f->getFriendRC(), 11},
        {"FriendNum", f->getFriendNum(), 21},
        {"FollowNum", f->getFollowNum(), 31},
        {"FollowerNum", f->getFollowerNum(), 41},
        {"NewFlg", f->getNewFlg(), 0},  // sent as ""
    };
    for (const Number& n : numbers) EXPECT_EQ(n.value, n.expected) << n.name;
    const std::map<int, std::string> slots{{1, "100"}, {2, "200"}, {3, "0"}, {10, "300"}, {11, "400"}, {12, "0"}};
    EXPECT_EQ(f->getReinInfoAtMapData(), slots);
}

TEST_F(SocialReaders, AFriendLineWithoutAUserIdAddsNothing) {
    ASSERT_TRUE(parse("social_groups"));
    EXPECT_EQ(userIds(FriendInfoList::shared()), (std::vector<std::string>{"u-1", "u-2", "u-3"}));
    EXPECT_EQ(FriendInfoList::shared()->getObjectWithFriendID("F-none"), nullptr);
    EXPECT_EQ(FriendInfoList::shared()->getNewCountFriend(), 0);  // only the followed player is new
    EXPECT_TRUE(FriendInfoList::shared()->existTypeFollow("u-2"));

    ASSERT_TRUE(parse("social_groups_again"));
    EXPECT_EQ(FriendInfoList::shared()->getCount(), 0) << "the group replaced the list with nothing";
}

TEST_F(SocialReaders, FollowersDropALineWithoutAUserIdTheDetailsKeepIt) {
    ASSERT_TRUE(parse("social_groups"));
    FollowerInfoList* followers = FollowerInfoList::shared();
    ASSERT_EQ(followers->getCount(), 1);
    EXPECT_EQ(followers->getObject(0)->getHandleName(), "Fern");
    EXPECT_EQ(followers->getNewCountFollower(), 1);
    EXPECT_EQ(followers->getObject(0)->getReinInfoAtMapData().at(2), "7");
    EXPECT_EQ(friendIds(FriendDetailInfoList::shared()), (std::vector<std::string>{"F-20", "F-21"}));
    ASSERT_NE(FriendDetailInfoList::shared()->searchFromFriendID("F-21"), nullptr);
    EXPECT_EQ(FriendDetailInfoList::shared()->searchFromFriendID("F-21")->getTeamLv(), 31);
    EXPECT_EQ(FriendDetailInfoList::shared()->searchFromFriendID("F-1"), nullptr);
}

}  // namespace
