// The follower list: at most 300 followers kept, the follow time cut to its
// date, a picked page asking for its first follower, rows drawn six up and
// six down from the remembered row, and every way out counting as seen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scene/DialogFixture.h"
#include "home/FollowerListScene.h"
#include "master/DefineMst.h"
#include "player/FriendInfo.h"
#include "player/GameState.h"
#include "player/LocalSaveData.h"
#include "player/UserState.h"
#include "ui/StringLabel.h"

using namespace engine;

namespace {

using Rows = std::vector<int>;

// Each entry starts with x, y, width and height. Two tests count on these numbers: the row height
// of 100 turns a scroll position into a row, and the comment column's place is added to that of
// the row.
const std::vector<std::string> kCommonLayout = {
    "20,260,600,100,0,friend_top_base", "0,0,600,100,0,friend_unit_list", "100,30,300,24,22,user_name",
    "400,60,180,24,18,time_info",       "0,250,640,600,0,clip_area",      "0,250,640,600,0,scroll_area",
    "626,250,10,600,0,scroll_bar",      "130,70,460,24,20,user_comment",
};

class FollowerListTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        // Gives the back button a scene to arrive at, which the leaving test needs.
        registerStandIns({FollowerListScene::BACK_SCENE_ID});
        packLayouts({{"layout/friend/FriendList_Common.csv", kCommonLayout}});
    }
    void TearDown() override {
        list.reset();
        dialogtest::DialogFixture::TearDown();
    }
    // One string serves as user id and friend id, so labels such as user_f3 and the selected
    // friend id can be traced to the same follower. The entry is returned so that a test can set
    // further fields before the list is built.
    static FollowerInfo* add(const std::string& id, const std::string& reqTime = "2016-03-01 12:34:56") {
        auto* f = new FollowerInfo();
        f->setUserID(id);
        f->setFriendID(id);
        f->setReqTime(reqTime);
        FollowerInfoList::shared()->addObject(f);
        return f;
    }
    static void perPage(int count) {
        auto* d = new DefineMst();
        d->setName("FRIEND_NUM_PER_PAGE");
        d->setValue(std::to_string(count));
        DefineMstList::shared()->addObject("FRIEND_NUM_PER_PAGE", d);
    }
    // A return from the follower detail: no request of its own.
    bool enterReturning() {
        list = new FollowerListScene(false);
        runScene(list.get());
        // Gives up after 240 steps and returns false, so the callers can stop with ASSERT before
        // they touch an unfinished list.
        return stepUntil([&] { return list->isInitialized(); }, 240);
    }
    RefPtr<FollowerListScene> list;
};

TEST_F(FollowerListTest, TheListKeepsAtMostThreeHundredFollowers) {
    const struct {
        int stored;
        size_t shown;
    } cases[] = {{0, 0}, {25, 25}, {300, 300}, {301, 300}, {350, 300}};
    for (const auto& c : cases) {
        // The store is shared by the whole process, so each case has to start from an empty one.
        // Otherwise 25 would be added to the followers of the case before.
        FollowerInfoList::shared()->removeAllObjects();
        for (int i = 0; i < c.stored; ++i) add("f" + std::to_string(i));
        const auto shown = FollowerListScene::buildList();
        EXPECT_EQ(shown.size(), c.shown) << c.stored;
        // front() on an empty vector is undefined, so the case of 0 stops here. With 301 stored,
        // f0 is still first, which means the surplus is cut from the end.
        if (!shown.empty()) EXPECT_EQ(shown.front()->getUserID(), "f0") << "store order";
    }
}

TEST_F(FollowerListTest, RunningCommentsAreClippedToTheirColumnWhereTheRowStands) {
    add("p1")->setFriendMessage("a comment");
    ASSERT_TRUE(enterReturning());
    const Rect& clip = layer(FollowerListScene::COMMENT_LAYER)->getClipRect();
    // The clip is in screen coordinates: the row starts at x 20 and the comment column at 130
    // inside it, which makes 150. The width of 460 is the column's own.
    EXPECT_FLOAT_EQ(clip.origin.x, 150);
    EXPECT_FLOAT_EQ(clip.size.width, 460);
}

TEST_F(FollowerListTest, TheFollowTimeShowsOnlyItsDate) {
    const struct {
        const char* time;
        const char* shown;
    } cases[] = {{"2016-03-01 12:34:56", "2016-03-01"},
                 {"2026-12-31 23:59:59", "2026-12-31"},
                 {"2016-03-01", "2016-03-01"},
                 {"", ""},
                 {"soon", "soon"}};
    // Text without a time part comes back unchanged, the empty string included, so an odd value
    // from the server is shown as it is.
    for (const auto& c : cases) EXPECT_EQ(FollowerListScene::followDateText(c.time), c.shown) << c.time;
}

TEST_F(FollowerListTest, RowsComeSixUpAndSixDownAndShowTheFollowDate) {
    for (int i = 0; i < 30; ++i) add("f" + std::to_string(i));
    // Rows are 100 high, so an offset of 1200 puts row 12 at the top.
    UserState::shared()->setScrollPosition(FollowerListScene::SCENE_ID, Vec2(0, 12 * 100));
    ASSERT_TRUE(enterReturning());
    // The six rows from the remembered one downwards are already drawn when the list reports
    // itself initialized. The copy relies on this, since it reads six entries without checking the
    // size.
    const Rows first(list->getDrawnRows().begin(), list->getDrawnRows().begin() + 6);
    EXPECT_EQ(first, (Rows{12, 13, 14, 15, 16, 17}));
    ASSERT_TRUE(stepUntil([&] { return list->isAllDrawn(); }, 20));
    EXPECT_EQ(list->getDrawnRows().size(), 30u);
    StringLabel* date = list->getCacheStringLabel("user_f3", "request_time_f3");
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->getString(), "2016-03-01");
}

TEST_F(FollowerListTest, BecomingVisibleAgainRebuildsTheRowsFromTheStore) {
    for (int i = 0; i < 10; ++i) add("f" + std::to_string(i));
    ASSERT_TRUE(enterReturning());
    ASSERT_TRUE(stepUntil([&] { return list->isAllDrawn(); }, 20));
    EXPECT_EQ(list->getFollowers().size(), 10u);
    // A connect screen closes over a store the reply refilled.
    FollowerInfoList::shared()->removeAllObjects();
    // The new ids share nothing with the old ones, so a leftover row can be recognised by its
    // label name.
    for (int i = 0; i < 14; ++i) add("g" + std::to_string(i));
    list->onSceneVisible();
    // The followers are replaced at once inside onSceneVisible, while the rows are drawn over the
    // following steps. That is why the drawn count is checked only after waiting.
    ASSERT_EQ(list->getFollowers().size(), 14u);
    EXPECT_EQ(list->getFollowers().front()->getUserID(), "g0");
    EXPECT_EQ(list->getCacheStringLabel("user_f3", "request_time_f3"), nullptr) << "the old rows are gone";
    ASSERT_TRUE(stepUntil([&] { return list->isAllDrawn(); }, 20));
    EXPECT_EQ(list->getDrawnRows().size(), 14u);
    EXPECT_NE(list->getCacheStringLabel("user_g3", "request_time_g3"), nullptr);
}

TEST_F(FollowerListTest, ATouchedRowOpensItsFollowersDetail) {
    for (int i = 0; i < 5; ++i) add("f" + std::to_string(i));
    ASSERT_TRUE(enterReturning());
    // Index 7 of five rows must leave everything as it is. It is tried before the valid row,
    // because that one leaves a scene change pending and would hide a mistake here.
    list->openRow(7);
    EXPECT_FALSE(list->isChangePending()) << "no such row";
    list->openRow(2);
    EXPECT_EQ(UserState::shared()->getSelectFriendID(), "f2");
    EXPECT_TRUE(list->isChangePending());
}

TEST_F(FollowerListTest, PickingAPageAsksForItsFirstFollower) {
    perPage(20);
    add("f0");
    ASSERT_TRUE(enterReturning());
    list->pickPage(2);
    EXPECT_EQ(UserState::shared()->getNowPage(), 2);
    // Pages count from 0, so page 2 at 20 per page starts at follower 2 * 20 = 40.
    EXPECT_EQ(UserState::shared()->getFriendListTargetCnt(), 40);
    EXPECT_TRUE(list->isPageRequested());
}

TEST_F(FollowerListTest, LeavingCountsTheVisitAsSeen) {
    GameState::shared()->setServerBaseData("base-1");
    // Seeded with a value other than the server's base data, so the final comparison can only
    // succeed if leaving has written it.
    LocalSaveData::shared()->saveFollowerListLastAccess("old");
    FollowerInfo* fresh = add("f0");
    fresh->setNewFlg(1);
    ASSERT_TRUE(enterReturning());
    list->touchBackPressed();
    settle();
    // The results are read only after the scene has been left and the test's own reference
    // dropped, so the test does not depend on the exact moment at which leaving marks the
    // followers as seen.
    list.reset();
    settle();
    EXPECT_EQ(fresh->getNewFlg(), 0);
    EXPECT_EQ(LocalSaveData::shared()->loadFollowerListLastAccess(), "base-1");
}

}  // namespace
