// The friend list and its sort dialog: the incremental drawing order from
// the remembered row, the favourites first and the types listed, the ties,
// the seen handling by the way out, and the dialog's keys with their orders
// and its write-back for the calling screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../scene/DialogFixture.h"
#include "home/FriendListScene.h"
#include "home/FriendSortScene.h"
#include "home/FriendTopScene.h"
#include "master/DefineMst.h"
#include "player/UserTeamInfo.h"
#include "player/FriendInfo.h"
#include "player/FriendSortInfo.h"
#include "player/GameState.h"
#include "player/LocalSaveData.h"
#include "player/ReinforcementInfo.h"
#include "player/UserState.h"
#include "ui/GameLayer.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrollBar.h"

using namespace engine;

namespace {

using Rows = std::vector<int>;
using Ids = std::vector<std::string>;
// The height of friend_top_base in the layout below, used to work out a scroll position for a
// given row. The two have to change together.
constexpr float kRowHeight = 100;

// Position and size come first in each line and the control's name last. The tests depend on these
// numbers: the row's left edge of 20, the comment column at 130 with width 460, and the area
// height of 600, which twelve rows overflow.
const std::vector<std::string> kCommonLayout = {
    "20,260,600,100,0,friend_top_base", "0,0,600,100,0,friend_unit_list", "100,30,300,24,22,user_name",
    "0,250,640,600,0,clip_area",        "0,250,640,600,0,scroll_area",    "626,250,10,600,0,scroll_bar",
    "130,70,460,24,20,user_comment",
};

class FriendListTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        registerStandIns({FriendListScene::BACK_SCENE_ID, FriendListScene::DETAIL_SCENE_ID});
        packLayouts({{"layout/friend/FriendList_Common.csv", kCommonLayout},
                     {"layout/sort/FriendSort.csv", {"40,300,140,60,0,sort_type_btn"}}});
        // The sort choice is shared between tests, so each one starts from the first key,
        // ascending.
        FriendSortInfo::shared()->setSortState(0);
        FriendSortInfo::shared()->setOrderFlg(0);
    }
    void TearDown() override {
        list.reset();
        dialogtest::DialogFixture::TearDown();
    }
    // Adds a friend whose user id and friend id are the same text, so a test can compare either
    // with the id it passed. The defaults give everyone equal rank and login, leaving a test to
    // set only what it sorts by. The friend stays in the shared list, so the returned pointer can
    // be used to change it later.
    static FriendInfo* add(const std::string& id, int type, int favourite = 0, int rank = 10, int login = 1000) {
        auto* f = new FriendInfo();
        f->setUserID(id);
        f->setFriendID(id);
        f->setHandleName("Player " + id);
        f->setFriendType(type);
        f->setFavorite(favourite);
        f->setTeamLv(rank);
        f->setLastLoginDate(login);
        FriendInfoList::shared()->addObject(f);
        return f;
    }
    static Ids idsOf(const std::vector<RefPtr<FriendInfo>>& friends) {
        Ids ids;
        for (const auto& f : friends) ids.push_back(f->getUserID());
        return ids;
    }
    // Reports false if the list is not initialised within 240 steps, so callers have to assert the
    // result before they use the list.
    bool enter() {
        list = new FriendListScene();
        runScene(list.get());
        return stepUntil([&] { return list->isInitialized(); }, 240);
    }
    RefPtr<FriendListScene> list;
};

// The first frame takes up to five rows from the remembered one downwards. Each later frame takes
// up to five above and up to five below what is drawn, listed in rising order. With 30 rows from
// 12 that is 12 to 16, then 7 to 11 with 17 to 21, then 2 to 6 with 22 to 26, then 0 and 1 with 27
// to 29. A side that has run out adds nothing, and no rows give no frames.
TEST_F(FriendListTest, RowsAreDrawnFromTheRememberedRowOutwards) {
    const struct {
        int rows, first;
        std::vector<Rows> frames;
    } cases[] = {
        {12, 9, {{9, 10, 11}, {4, 5, 6, 7, 8}, {0, 1, 2, 3}}},
        {12, 0, {{0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}, {10, 11}}},
        {20, 0, {{0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}, {10, 11, 12, 13, 14}, {15, 16, 17, 18, 19}}},
        {3, 0, {{0, 1, 2}}},
        {30, 12, {{12, 13, 14, 15, 16}, {7, 8, 9, 10, 11, 17, 18, 19, 20, 21}, {2, 3, 4, 5, 6, 22, 23, 24, 25, 26},
                  {0, 1, 27, 28, 29}}},
        {0, 0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FriendListScene::drawOrder(c.rows, c.first, 5), c.frames) << c.rows << " from " << c.first;
}

TEST_F(FriendListTest, AFavouriteComesFirstWhateverTheKeyAndOnlyFriendsAndFollowsAreListed) {
    add("a", 1, 0, 50, 5000);
    add("b", 2, 0, 90, 9000);
    // Type 0 is left out even though this one is a favourite with the highest rank and the latest
    // login: the type filter outweighs the favourite mark.
    add("gone", 0, 1, 99, 9999);
    // The favourite has the lowest rank and the earliest login, so descending by either value
    // would put it last without the rule for favourites.
    add("fav", 2, 1, 1, 1);
    add("odd", 3, 0, 70, 7000);
    add("c", 1, 0, 20, 2000);
    for (int key = 0; key <= 4; ++key) {
        for (int order : {0, 1}) {
            FriendSortInfo::shared()->setSortState(key);
            FriendSortInfo::shared()->setOrderFlg(order);
            const Ids ids = idsOf(FriendListScene::buildList());
            ASSERT_EQ(ids.size(), 4u) << key << "/" << order;
            EXPECT_EQ(ids.front(), "fav") << key << "/" << order;
            for (const std::string& id : ids) EXPECT_TRUE(id != "gone" && id != "odd") << id;
        }
    }
    // Key 3 with order 1 is rank from high to low. After the favourite come 90, 50 and 20, which
    // are b, a and c.
    FriendSortInfo::shared()->setSortState(3);
    FriendSortInfo::shared()->setOrderFlg(1);
    EXPECT_EQ(idsOf(FriendListScene::buildList()), (Ids{"fav", "b", "a", "c"}));
}

TEST_F(FriendListTest, EqualRanksGoByEarlierLoginThenLowerHelperLevelThenLowerFriendId) {
    // All five have rank 40, so only the tie rules decide. Login 1000 puts 20 first and 3000 puts
    // 30 last. Among the three with 2000, helper level 5 puts 11 ahead, and the equal levels of 30
    // leave 10 before 12 by friend id. They are added in another order, so keeping the order of
    // insertion would not pass.
    add("30", 1, 0, 40, 3000);
    add("20", 1, 0, 40, 1000);
    add("12", 1, 0, 40, 2000);
    add("11", 1, 0, 40, 2000);
    add("10", 1, 0, 40, 2000);
    // Helper levels: 11 the lowest of the three with the same login.
    const struct {
        const char* user;
        int level;
    } helpers[] = {{"12", 30}, {"11", 5}, {"10", 30}};
    for (const auto& h : helpers) {
        auto* r = new FriendReinforcementInfo();
        r->setUserID(h.user);
        r->setUserUnitID("-1");
        r->setUnitLv(h.level);
        FriendReinforcementInfoList::shared()->addObject(r);
    }
    FriendSortInfo::shared()->setSortState(3);
    // The expected order is the same for both flags: the direction turns the rank comparison round
    // but not the ties.
    for (int order : {0, 1}) {
        FriendSortInfo::shared()->setOrderFlg(order);
        EXPECT_EQ(idsOf(FriendListScene::buildList()), (Ids{"20", "11", "10", "12", "30"})) << order;
    }
}

TEST_F(FriendListTest, TwelveRowsFromRowNineDrawNineToElevenThenFourToEightThenZeroToThree) {
    // Every login is different, so the order by key 1 is free of ties: p111 with login 1011 is row
    // 0 and p100 with login 1000 is row 11.
    for (int i = 0; i < 12; ++i) add("p" + std::to_string(100 + i), 1, 0, 10, 1000 + i);
    FriendSortInfo::shared()->setSortState(1);  // newest login first: p111 .. p100
    FriendSortInfo::shared()->setOrderFlg(0);
    // This stores the key and order set just before under the list's own scene id, so it has to
    // come after the two setters.
    FriendSortInfo::shared()->setFlgWithSceneID(FriendListScene::SCENE_ID);
    // The place is 9 * 100 + 40 = 940, from which the list has to take row 9 as the first to draw.
    UserState::shared()->setScrollPosition(FriendListScene::SCENE_ID, Vec2(0, 9 * kRowHeight + 40));
    list = new FriendListScene();
    runScene(list.get());
    // The first rows are drawn as the screen initialises, before any frame of its own.
    ASSERT_TRUE(stepUntil([&] { return list->isInitialized(); }, 30));
    const Rows drawn = list->getDrawnRows();
    // Without three rows, the range built on the next line would run past the end.
    ASSERT_GE(drawn.size(), 3u);
    EXPECT_EQ(Rows(drawn.begin(), drawn.begin() + 3), (Rows{9, 10, 11}));
    // The result is not checked here because the full comparison below fails anyway if rows are
    // missing.
    stepUntil([&] { return list->isAllDrawn(); }, 10);
    EXPECT_EQ(list->getDrawnRows(), (Rows{9, 10, 11, 4, 5, 6, 7, 8, 0, 1, 2, 3}));
    EXPECT_EQ(list->getFriends().front()->getUserID(), "p111");
    ScrollBar* bar = layer(FriendListScene::ROW_LAYER)->getScrollBar();
    ASSERT_NE(bar, nullptr) << "12 rows of 110 overflow the 600 area";
    EXPECT_TRUE(bar->isTouchEnabled()) << "draggable once every row is drawn";
}

TEST_F(FriendListTest, TheKnobIsNotDraggableWhileRowsAreStillMissing) {
    for (int i = 0; i < 12; ++i) add("p" + std::to_string(100 + i), 1);
    list = new FriendListScene();
    runScene(list.get());
    ASSERT_TRUE(stepUntil([&] { return list->isInitialized(); }, 30));
    // Drawing may already be finished when the wait returns, so the locked knob is checked only
    // while rows are still missing.
    if (!list->isAllDrawn()) {
        ScrollBar* bar = layer(FriendListScene::ROW_LAYER)->getScrollBar();
        ASSERT_NE(bar, nullptr);
        EXPECT_FALSE(bar->isTouchEnabled());
    }
    ASSERT_TRUE(stepUntil([&] { return list->isAllDrawn(); }, 10));
    EXPECT_TRUE(layer(FriendListScene::ROW_LAYER)->getScrollBar()->isTouchEnabled());
}

TEST_F(FriendListTest, RunningCommentsAreClippedToTheirColumnWhereTheRowStands) {
    add("p1", 1)->setFriendMessage("a comment");
    ASSERT_TRUE(enter());
    // The clip combines two controls: the left edge is the row's 20 plus the column's 130, the
    // width is the column's 460, and the height is the 600 of the clip area.
    const Rect& clip = layer(FriendListScene::COMMENT_LAYER)->getClipRect();
    // The row stands 20 from the left and its column 130 inside it.
    EXPECT_FLOAT_EQ(clip.origin.x, 150);
    EXPECT_FLOAT_EQ(clip.size.width, 460);
    EXPECT_FLOAT_EQ(clip.size.height, 600);
}

// Both ways out of a list with a new mutual friend and a new follow.
class FriendListVisitTest : public FriendListTest {
protected:
    void SetUp() override {
        FriendListTest::SetUp();
        // This text is what a leave by back has to write as the last access. The saved "old" shows
        // whether anything was written.
        GameState::shared()->setServerBaseData("base-2026-12-31");
        LocalSaveData::shared()->saveFriendListLastAccess("old");
        mutual = add("m", 1);
        followed = add("f", 2);
        mutual->setNewFlg(1);
        followed->setNewFlg(1);
    }
    // Enters the list, leaves it the given way, then lets the list go and settles once more, so
    // the checks see the state after everything tied to the exit has run. A failed entry ends only
    // this helper, and the calling test still goes on to its checks.
    void leaveBy(const std::function<void()>& way) {
        ASSERT_TRUE(enter());
        way();
        settle();
        list.reset();
        settle();
    }
    // The shared friend list holds both objects. These pointers only give the tests a way to look
    // at the flags after the list scene is gone.
    FriendInfo* mutual = nullptr;
    FriendInfo* followed = nullptr;
};

TEST_F(FriendListVisitTest, LeavingByBackClearsEveryNewFlagAndSavesTheLastAccess) {
    leaveBy([&] { list->touchBackPressed(); });
    EXPECT_EQ(mutual->getNewFlg(), 0);
    EXPECT_EQ(followed->getNewFlg(), 0);
    EXPECT_EQ(LocalSaveData::shared()->loadFriendListLastAccess(), "base-2026-12-31");
}

TEST_F(FriendListVisitTest, LeavingForADetailKeepsTheNewFlags) {
    leaveBy([&] { list->openDetail(0); });
    EXPECT_EQ(mutual->getNewFlg(), 1) << "a detail returns to the list";
    EXPECT_EQ(followed->getNewFlg(), 1);
    EXPECT_EQ(LocalSaveData::shared()->loadFriendListLastAccess(), "old");
    EXPECT_EQ(UserState::shared()->getSelectFriendID(), "m") << "row 0: the mutual friend first";
}

// In random mode the keys are shifted by one: its key 0 shows the label that is key 1 in the
// normal mode. The first direction is not always shifted along with it: the follower number starts
// descending as normal key 2 but ascending as random key 1.
TEST_F(FriendListTest, TheSortKeysChooseTheirOwnOrders) {
    const struct {
        bool random;
        int key;
        bool descending;
        const char* label;
    } cases[] = {
        {false, 0, false, "sort_btn_large_label_friendstate.png"},
        {false, 1, false, "sort_btn_large_label_lastplay.png"},
        {false, 2, true, "sort_btn_large_label_followenumber.png"},
        {false, 3, true, "sort_btn_large_label_rank.png"},
        {false, 4, false, "sort_btn_large_label_friendfollowtime.png"},
        {true, 0, false, "sort_btn_large_label_lastplay.png"},
        {true, 1, false, "sort_btn_large_label_followenumber.png"},
        {true, 2, true, "sort_btn_large_label_rank.png"},
    };
    for (const auto& c : cases) {
        RefPtr<FriendSortScene> dialog(new FriendSortScene());
        dialog->setRandomModeFlg(c.random);
        // The dialog starts with the opposite direction, so the check passes only if choosing the
        // key sets the direction itself.
        dialog->setDescending(!c.descending);
        dialog->chooseSortKey(c.key);
        EXPECT_EQ(dialog->getSortState(), c.key);
        EXPECT_EQ(dialog->isDescending(), c.descending) << c.random << " " << c.key;
        EXPECT_EQ(FriendSortScene::sortLabels(c.random).at(static_cast<size_t>(c.key)), c.label);
    }
    RefPtr<FriendSortScene> random(new FriendSortScene());
    random->setRandomModeFlg(true);
    // Random mode has the keys 0 to 2. A choice of 3 is ignored and the state stays at 0.
    random->chooseSortKey(3);
    EXPECT_EQ(random->getSortState(), 0) << "no fourth key in random mode";
    EXPECT_EQ(FriendSortScene::sortLabels(true).size(), 3u);
    EXPECT_EQ(FriendSortScene::sortLabels(false).size(), 5u);
}

TEST_F(FriendListTest, DecidingStoresTheChoiceForTheCallingScreenOnly) {
    FriendSortInfo* sort = FriendSortInfo::shared();
    sort->setSortState(4);
    sort->setOrderFlg(1);
    // Key 4, descending, is stored for another screen and also remains the current shared choice.
    // The dialog must not take it over for a caller that has stored nothing.
    sort->setFlgWithSceneID(5500);
    // A screen without a stored choice opens on the first key, ascending.
    RefPtr<FriendSortScene> dialog(new FriendSortScene());
    dialog->setParam(2, 5, FriendListScene::SCENE_ID);
    EXPECT_EQ(dialog->getSortState(), 0);
    EXPECT_FALSE(dialog->isDescending());
    dialog->chooseSortKey(3);
    dialog->pushDecideButton();
    // Despite its name this is called for its effect: it loads the choice stored for that scene
    // into the shared key and order, which the next two lines read. Without the call they would
    // show whichever choice was loaded last.
    sort->getFlgWithSceneID(FriendListScene::SCENE_ID);
    EXPECT_EQ(sort->getSortState(), 3);
    EXPECT_EQ(sort->getOrderFlg(), 1);
    sort->getFlgWithSceneID(5500);
    EXPECT_EQ(sort->getSortState(), 4) << "the other screen's choice stays";
    EXPECT_EQ(sort->getOrderFlg(), 1);
    // No key chosen stores the first key ascending.
    RefPtr<FriendSortScene> none(new FriendSortScene());
    none->setParam(2, 5, FriendListScene::SCENE_ID);
    // Deciding with no key must not store the marker itself, since the calling screen later sorts
    // by the stored key.
    none->setSortState(FriendSortScene::NO_SORT_KEY);
    none->pushDecideButton();
    sort->getFlgWithSceneID(FriendListScene::SCENE_ID);
    EXPECT_EQ(sort->getSortState(), 0);
    EXPECT_EQ(sort->getOrderFlg(), 0);
}

// Builds on the list's fixture to reuse add() and the registered list screen, and puts the top
// menu with its four buttons on top of it.
class FriendTopTest : public FriendListTest {
protected:
    void SetUp() override {
        FriendListTest::SetUp();
        registerStandIns({FriendTopScene::HOME_SCENE_ID, FriendTopScene::FOLLOWER_LIST_SCENE_ID,
                          FriendTopScene::SEARCH_SCENE_ID});
        packLayouts({{FriendTopScene::LAYOUT_PATH,
                      {"120,300,400,90,0,btn_1", "120,420,400,90,0,btn_2", "120,540,400,90,0,btn_3",
                       "120,660,400,90,0,btn_4"}}});
    }
    // The menu goes first, before the list and the base fixture beneath it.
    void TearDown() override {
        top.reset();
        FriendListTest::TearDown();
    }
    // Puts the flag into the shared master list under the name the menu looks it up by. The value
    // is text, so the cases can try more than on and off.
    static void inviteFlag(const std::string& value) {
        auto* d = new DefineMst();
        d->setName("FRIEND_INVITE_FLG");
        d->setValue(value);
        DefineMstList::shared()->addObject("FRIEND_INVITE_FLG", d);
    }
    bool enterTop() {
        top = new FriendTopScene();
        runScene(top.get());
        return stepUntil([&] { return top->isInitialized(); }, 240);
    }
    RefPtr<FriendTopScene> top;
};

TEST_F(FriendTopTest, TheInvitationButtonExistsOnlyWithTheFlagOne) {
    const struct {
        const char* flag;
        // The buttons are listed in the order they were made. Only the value 1 adds the fourth: a
        // missing flag counts as off, and so does a 2.
        Ids made;
    } cases[] = {{nullptr, {"btn_1", "btn_2", "btn_3"}},
                 {"0", {"btn_1", "btn_2", "btn_3"}},
                 {"2", {"btn_1", "btn_2", "btn_3"}},
                 {"1", {"btn_1", "btn_2", "btn_3", "btn_4"}}};
    for (const auto& c : cases) {
        // The case without a flag has to stay first, because nothing in the loop takes the flag
        // out again once it has been added.
        if (c.flag) inviteFlag(c.flag);
        RefPtr<FriendTopScene> scene(new FriendTopScene());
        for (const char* line : {"120,300,400,90,0,btn_1", "120,420,400,90,0,btn_2", "120,540,400,90,0,btn_3",
                                 "120,660,400,90,0,btn_4"}) {
            auto control = adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
            scene->setLayoutControl(control.get());
        }
        EXPECT_EQ(scene->getMadeButtons(), c.made) << (c.flag ? c.flag : "no flag");
    }
}

TEST_F(FriendTopTest, EnteringCopiesTheCountsAndForgetsTheListScroll) {
    add("a", 1);
    add("b", 1);
    add("c", 2);
    // Type 0 is neither a mutual friend nor a follow and must be in neither count, which leaves 2
    // and 1.
    add("d", 0);
    // Both counts start out wrong, so the check shows that entering replaces them with what the
    // friend list holds.
    UserTeamInfo::shared()->setFriendNum(9);
    UserTeamInfo::shared()->setFollowNum(9);
    UserState::shared()->setScrollPosition(FriendListScene::SCENE_ID, Vec2(0, 700));
    ASSERT_TRUE(enterTop());
    EXPECT_EQ(UserTeamInfo::shared()->getFriendNum(), 2);
    EXPECT_EQ(UserTeamInfo::shared()->getFollowNum(), 1);
    EXPECT_EQ(UserState::shared()->getScrollPosition(FriendListScene::SCENE_ID), Vec2(0, 0));
}

TEST_F(FriendTopTest, TheFollowerButtonStartsAtTheFirstPage) {
    // The value 60 stands for a later page left over from an earlier visit. The button has to put
    // it back to 0 before the follower list opens.
    UserState::shared()->setFriendListTargetCnt(60);
    ASSERT_TRUE(enterTop());
    top->press(FriendTopScene::Action::FOLLOWERS);
    settle();
    EXPECT_EQ(UserState::shared()->getFriendListTargetCnt(), 0);
    EXPECT_NE(running(), top.get());
}

}  // namespace
