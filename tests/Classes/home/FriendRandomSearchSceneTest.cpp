// The random player search: the suggestions in the sort dialog's order
// without a new request on a return, rows five up and five down from row 0,
// the way back emptying them, the profile keeping them, and the leave when
// the friends have reached the limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scene/DialogFixture.h"
#include "home/FriendRandomSearchScene.h"
#include "master/SystemMst.h"
#include "player/FriendInfo.h"
#include "player/FriendSortInfo.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"

using namespace engine;

namespace {

const std::vector<std::string> kCommonLayout = {
    "20,260,600,100,0,friend_top_base", "0,0,600,100,0,friend_unit_list", "100,30,300,24,22,user_name",
    "400,60,180,24,18,time_info",       "100,70,460,24,18,user_comment",  "0,250,640,600,0,clip_area",
    "0,250,640,600,0,scroll_area",      "626,250,10,600,0,scroll_bar",
};

// Reduces the list to user ids, so a failed comparison prints readable names in their order.
std::vector<std::string> ids(const std::vector<RefPtr<FriendInfo>>& list) {
    std::vector<std::string> out;
    for (const auto& f : list) out.push_back(f->getUserID());
    return out;
}

class FriendRandomSearchTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        registerStandIns({FriendRandomSearchScene::PLAYER_SEARCH_SCENE_ID, FriendRandomSearchScene::PROFILE_SCENE_ID});
        packLayouts({{"layout/friend/FriendList_Common.csv", kCommonLayout}});
        auto* level = new TeamLvMst();
        level->setLv(1);
        // The limit is 3 mutual friends. Most tests add none and so stay on the screen, while the
        // last one adds exactly 3 to be sent away.
        level->setFriendCnt(3);
        TeamLvMstList::shared()->addObject(1, level);
        UserTeamInfo::shared()->setLv(1);
    }
    void TearDown() override {
        // The scene is let go before the shared lists are emptied. Both lists outlive the test and
        // would otherwise pass their entries on to the next one.
        search.reset();
        RandomSearchFriendInfoList::shared()->removeAllObjects();
        FriendInfoList::shared()->removeAllObjects();
        dialogtest::DialogFixture::TearDown();
    }
    // The friend id gets a prefix that the user id lacks, so a test can tell which of the two was
    // handed to the profile.
    static void suggest(const std::string& id, int rank, int followers) {
        auto* f = new FriendInfo();
        f->setUserID(id);
        f->setFriendID("id-" + id);
        f->setTeamLv(rank);
        f->setFollowerNum(followers);
        RandomSearchFriendInfoList::shared()->addObject(f);
    }
    // The key and order are set first and then stored for this screen, since storing takes what is
    // current at that moment.
    static void sortFor5500(int key, int order) {
        FriendSortInfo::shared()->setSortState(key);
        FriendSortInfo::shared()->setOrderFlg(order);
        FriendSortInfo::shared()->setFlgWithSceneID(FriendRandomSearchScene::SCENE_ID);
    }
    // A return from a profile: no request of its own.
    bool enterReturning() {
        search = new FriendRandomSearchScene(false);
        runScene(search.get());
        return stepUntil([&] { return search->isInitialized(); }, 240);
    }
    RefPtr<FriendRandomSearchScene> search;
};

TEST_F(FriendRandomSearchTest, TheSuggestionsShowInTheDialogsOrderWithoutARequest) {
    // The numbers run against each other: b has the highest rank, 50, and the fewest followers,
    // 10, while a has the lowest rank, 5, and the most followers, 30. Rank descending and
    // followers ascending therefore both give b, c, a, and only followers descending gives a, c,
    // b.
    suggest("a", 5, 30);
    suggest("b", 50, 10);
    suggest("c", 20, 20);
    sortFor5500(2, 1);  // rank, descending
    ASSERT_TRUE(enterReturning());
    EXPECT_EQ(ids(search->getShown()), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(RandomSearchFriendInfoList::shared()->getCount(), 3) << "a return keeps the suggestions";
    sortFor5500(1, 0);  // follower count, ascending
    // The list is built anew from the stored choice, so a changed sort shows without entering the
    // screen again.
    EXPECT_EQ(ids(FriendRandomSearchScene::buildList()), (std::vector<std::string>{"b", "c", "a"}));
    sortFor5500(1, 1);
    EXPECT_EQ(ids(FriendRandomSearchScene::buildList()), (std::vector<std::string>{"a", "c", "b"}));
}

TEST_F(FriendRandomSearchTest, RowsComeFiveAtATimeFromRowZero) {
    // The rank falls as the number rises, from 100 for s0 to 89 for s11. Sorted by rank
    // descending, each row number is therefore the number in its id.
    for (int i = 0; i < 12; ++i) suggest("s" + std::to_string(i), 100 - i, 0);
    sortFor5500(2, 1);
    // A remembered position far down the list must not decide where drawing starts here, unlike in
    // the friend list, which begins at the remembered row.
    UserState::shared()->setScrollPosition(FriendRandomSearchScene::SCENE_ID, Vec2(0, 900));
    ASSERT_TRUE(enterReturning());
    // Whatever the remembered place, rows 0 to 4 come first, then 5 to 9.
    ASSERT_TRUE(stepUntil([&] { return search->isAllDrawn(); }, 20));
    const std::vector<std::string> first(search->getDrawnKeys().begin(), search->getDrawnKeys().begin() + 10);
    EXPECT_EQ(first, (std::vector<std::string>{"friend_s0", "friend_s1", "friend_s2", "friend_s3", "friend_s4",
                                               "friend_s5", "friend_s6", "friend_s7", "friend_s8", "friend_s9"}));
    // The last batch holds only the two rows left over, so all twelve are drawn and none twice.
    EXPECT_EQ(search->getDrawnKeys().size(), 12u);
}

TEST_F(FriendRandomSearchTest, AnEmptyReplyShowsAnEmptyList) {
    // No suggestions were added, and having none is no reason to leave: the screen stays open with
    // nothing in it.
    ASSERT_TRUE(enterReturning());
    EXPECT_TRUE(search->getShown().empty());
    EXPECT_EQ(running(), search.get());
}

TEST_F(FriendRandomSearchTest, BackEmptiesTheSuggestionsAndOpensTheSearch) {
    suggest("a", 5, 0);
    ASSERT_TRUE(enterReturning());
    search->touchBackPressed();
    // The list is already empty before anything settles, so the press itself clears it and not the
    // later change of screens.
    EXPECT_EQ(RandomSearchFriendInfoList::shared()->getCount(), 0);
    settle();
    ASSERT_NE(dynamic_cast<GameScene*>(running()), nullptr);
    EXPECT_EQ(dynamic_cast<GameScene*>(running())->getMySceneID(), FriendRandomSearchScene::PLAYER_SEARCH_SCENE_ID);
}

TEST_F(FriendRandomSearchTest, AProfileKeepsTheSuggestionsForTheReturn) {
    suggest("a", 5, 0);
    suggest("b", 9, 0);
    sortFor5500(2, 1);
    ASSERT_TRUE(enterReturning());
    // By rank descending b with 9 is row 0 and a with 5 is row 1, so this row has to select id-a.
    search->openRow(1);
    EXPECT_EQ(UserState::shared()->getSelectFriendID(), "id-a");
    EXPECT_FLOAT_EQ(search->getSlideDelay(), FriendRandomSearchScene::PROFILE_SLIDE_DELAY)
        << "the touched row stays a moment before the list slides out";
    settle();
    EXPECT_EQ(RandomSearchFriendInfoList::shared()->getCount(), 2);
    EXPECT_FLOAT_EQ(search->getSlideDelay(), 0) << "reset once the screen is gone";
}

TEST_F(FriendRandomSearchTest, WithTheFriendsAtTheLimitItGoesStraightBackToTheSearch) {
    // Three friends of the mutual type meet the level's limit of 3.
    for (int i = 0; i < 3; ++i) {
        auto* f = new FriendInfo();
        f->setUserID("m" + std::to_string(i));
        f->setFriendType(FriendInfo::kTypeFriend);
        FriendInfoList::shared()->addObject(f);
    }
    suggest("a", 5, 0);
    // The scene is started by hand here because it leaves again on its own, so there is no
    // initialised screen to wait for as enterReturning() does.
    search = new FriendRandomSearchScene(false);
    runScene(search.get());
    settle();
    ASSERT_NE(dynamic_cast<GameScene*>(running()), nullptr);
    EXPECT_EQ(dynamic_cast<GameScene*>(running())->getMySceneID(), FriendRandomSearchScene::PLAYER_SEARCH_SCENE_ID);
    // The forced leave empties the suggestions just as the back button does.
    EXPECT_EQ(RandomSearchFriendInfoList::shared()->getCount(), 0);
}

}  // namespace
