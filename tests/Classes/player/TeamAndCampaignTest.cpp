#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/CampaignCodeInfo.h"
#include "player/UserTeamInfo.h"

namespace {

TEST(UserTeamInfoTest, TitleInfoKeepsTheTextAndItsNonEmptyIds) {
    UserTeamInfo* team = UserTeamInfo::shared();
    team->reset();
    team->setTitleInfo("3,,12,x,7");
    EXPECT_EQ(team->getTitleInfo(), "3,,12,x,7");
    // Empty pieces are skipped; a piece that is not a number reads 0.
    EXPECT_EQ(team->getTitleInfoAtVectorData(), (std::vector<int>{3, 12, 0, 7}));
    EXPECT_EQ(team->getTitleInfoCount(), 4);
    team->setTitleInfo("");
    EXPECT_EQ(team->getTitleInfoCount(), 0);
    EXPECT_EQ(UserTeamInfo::convertTitleInfoCSV({4, 15, 9}), "4,15,9");
    EXPECT_EQ(UserTeamInfo::convertTitleInfoCSV({}), "");
    team->reset();
}

TEST(UserTeamInfoTest, AppearanceIsUnsetUntilSexAndHairAreChosen) {
    UserTeamInfo* team = UserTeamInfo::shared();
    team->reset();
    EXPECT_TRUE(team->isUnsetAppearance());
    team->setSummonerSex(1);
    EXPECT_TRUE(team->isUnsetAppearance());
    team->setSummonerHair(2);
    EXPECT_FALSE(team->isUnsetAppearance());
    team->setSummonerSex(0);
    EXPECT_TRUE(team->isUnsetAppearance());
    team->setRankupFlg(true);
    team->reset();
    EXPECT_FALSE(team->getRankupFlg());
    EXPECT_EQ(team->getSummonerHair(), 0);
}

TEST(CampaignCodeInfoTest, AddAppendsWithACommaOnlyBetweenItems) {
    CampaignCodeInfo* info = CampaignCodeInfo::shared();
    info->clear();
    info->addCampaignCode("c");
    EXPECT_EQ(info->getCampaignCode(), "c");  // alone, no comma
    info->setCampaignCode("a,b");
    info->addCampaignCode("c");
    EXPECT_EQ(info->getCampaignCode(), "a,b,c");
    info->addFriendID("f1");
    info->addFriendID("f2");
    EXPECT_EQ(info->getInviteFriendID(), "f1,f2");
    info->clear();
    EXPECT_FALSE(info->hasAny());
}

}  // namespace
