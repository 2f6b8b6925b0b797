// Following from a profile: the follower detail, the friend id search's
// result and a suggested player share one follow procedure with the friend
// limit and the extension offer; each screen's own notices, confirms and ways
// back; a follow the server refused leaves the follower as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "GLTestContext.h"
#include "GameSwitches.h"
#include "home/FollowProfileScene.h"
#include "home/HomeScenes.h"
#include "master/SystemMst.h"
#include "master/UnitMst.h"
#include "player/FriendInfo.h"
#include "player/ReinforcementInfo.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "protocol/ConnectRequestList.h"
#include "scene/ConfirmScene.h"
#include "scene/NoticeScene.h"
#include "scene/SceneUtils.h"
#include "town/TownScenes.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

using Kind = FollowProfileScene::Kind;
using Step = FollowProfileScene::FollowStep;

// The test server matches its canned replies and its log of received requests by these ids. The
// search id also stands as a literal in playerReply, so a change to it has to be made in both
// places.
constexpr const char* kSearch = "umNt8M7i";
constexpr const char* kApply = "WUNi08YL";
constexpr const char* kFriendList = "9WhbLCc0";
constexpr const char* kFollowers = "u8X6jeDc";
constexpr const char* kHelperList = "c8g1VnqQ";

// The player with friend id 30010 as the search finds them, of a friend type.
gameserver::Reply playerReply(int friendType) {
    // Only the friend type varies between replies. It is spliced in between two raw strings as a
    // bare number, and the rest is fixed. The second array belongs to the same user id, u-aria,
    // and carries unit 777, which the unit helper test needs to be absent from the unit master at
    // first.
    return SceneServerFixture::replyOf(
        R"({"request": "umNt8M7i", "header": {"e2LPRjc8": "t"}, "body": {"3EFG8QZ5": [{"h7eY3sAK": "u-aria",)"
        R"( "B5JQyV8j": "Aria", "2Fh3J7ng": 5, "96Nxs2WQ": )" +
        std::to_string(friendType) +
        R"(, "98WfKiyA": "30010", "2HF4c1qC": "0,100", "3InKeya4": "2026-12-30 08:00:00", "0icx87kY": "10:601"}],)"
        R"( "EF49eU8Z": [{"h7eY3sAK": "u-aria", "edy7fq3L": "601", "pn16CNah": 777, "4A6LzBxr": 9}]}})");
}

// Holds the parameters the random search was last opened with. A static reached through a function
// lets the scene factory write it without a capture and the tests read it afterwards. Empty means
// not opened since SetUp, {0} a plain return and {1} a return that asks for new suggestions.
std::vector<int>& randomSearchParams() {
    static std::vector<int> params;
    return params;
}

class LandingWithId : public LandingScene {
public:
    // The id is what runningId() is compared with, so landings of one class can still be told
    // apart as destinations.
    explicit LandingWithId(int id) { setMySceneID(id); }
};

class FollowProfileTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        // When the test is skipped here, the rest of SetUp does not run. TearDown therefore asks
        // IsSkipped() before it undoes any of it.
        TV2_REQUIRE_GL();
        TextManager::shared()->addLines({"FRIEND_USER_NOT_FOUND,Nobody there", "FRIEND_FOLLOW_NOT_FOLLOW,Full",
                                         "SHOP_FRIEND_OVER_TITLE,Friends full", "SHOP_FRIEND_OVER_MESSAGE,Extend?",
                                         "FOLLOW_FINISH,Followed"});
        registerHomeScenes();
        registerTownScenes();
        // The ways out end on bare landings, so a test can wait for the destination's id alone.
        // The lambda captures the id by value because it runs long after the loop variable is
        // gone.
        for (int id : {FollowProfileScene::FOLLOWER_LIST_SCENE_ID, FollowProfileScene::FRIEND_LIST_SCENE_ID,
                       FollowProfileScene::PLAYER_SEARCH_SCENE_ID, FollowProfileScene::FRIEND_BOX_SCENE_ID})
            SceneUtils::registerGameScene(id, [id](int) -> GameScene* { return new LandingWithId(id); });
        randomSearchParams().clear();
        // The random search needs a factory that receives parameters, because the parameter is the
        // only thing that tells a return with new suggestions from one without.
        SceneUtils::registerGameSceneWithParams(FollowProfileScene::RANDOM_SEARCH_SCENE_ID,
                                                [](int, const std::vector<int>& params) -> GameScene* {
                                                    randomSearchParams() = params;
                                                    return new LandingWithId(FollowProfileScene::RANDOM_SEARCH_SCENE_ID);
                                                });
        // Level 1: three friends, two more by extension.
        auto* level = new TeamLvMst();
        // The player's level, set to 1 below, picks this record. It gives a limit of 3 that can
        // grow to 3 + 2 = 5, so the tests choose their friend counts around these numbers: 2 is
        // below the limit, 3 is at it and 5 is beyond any extension.
        level->setLv(1);
        level->setFriendCnt(3);
        level->setFriendExtMax(2);
        TeamLvMstList::shared()->addObject(1, level);
        UserTeamInfo::shared()->setLv(1);
        // This is the id the screens look for, and it has to equal the friend id in playerReply,
        // or the search result would not be found under it.
        UserState::shared()->setSelectFriendID("30010");
        // Starts with an empty queue, so that a helper list request found later was put there by
        // the follow under test.
        ConnectRequestList::shared()->removeAllObjects();
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The test's reference to the screen goes first, so it does not hold a screen over
            // lists that have already been emptied.
            scene.reset();
            ConnectRequestList::shared()->removeAllObjects();
            FriendInfoList::shared()->removeAllObjects();
            FriendDetailInfoList::shared()->removeAllObjects();
            FriendDetailReinforcementInfoList::shared()->removeAllObjects();
        }
        SceneServerFixture::TearDown();
    }
    // Fills the store with the mutual friends first and the merely followed players after them.
    // Both kinds count towards the limit: friends(2, 1) makes 3 and brings the offer, friends(3,
    // 2) makes 5 and brings the refusal.
    static void friends(int mutual, int followed) {
        for (int i = 0; i < mutual + followed; ++i) {
            auto* f = new FriendInfo();
            f->setUserID("u" + std::to_string(i));
            f->setFriendID("f" + std::to_string(i));
            f->setFriendType(i < mutual ? FriendInfo::kTypeFriend : FriendInfo::kTypeFollow);
            FriendInfoList::shared()->addObject(f);
        }
    }
    size_t sent(const std::string& id) const {
        // Kept in a local so that begin and end belong to the same container, even if received()
        // returns a fresh copy on each call.
        const auto received = server.received();
        return size_t(std::count_if(received.begin(), received.end(),
                                    [&](const gameserver::ReceivedRequest& r) { return r.requestId == id; }));
    }
    // The search reply has to be set before the screen is shown, because the screen sends its
    // search while it initializes. The wait is checked with EXPECT, so the screen is returned even
    // if it never became ready.
    FollowProfileScene* open(FollowProfileScene* screen, const gameserver::Reply& search) {
        server.reply(kSearch, search);
        // From here the fixture holds the screen, and the next open() drops that hold. The raw
        // pointer returned below should not be used after another screen has been opened.
        scene = screen;
        show(screen);
        EXPECT_TRUE(pumpUntil([&] { return screen->isInitialized(); }, 10));
        return screen;
    }
    // Null as long as another kind of scene is running, so it serves both as the condition to wait
    // for and as access to the dialog.
    ConfirmScene* confirm() const { return dynamic_cast<ConfirmScene*>(director()->getRunningScene()); }

    RefPtr<GameScene> scene;
};

TEST_F(FollowProfileTest, TheCountsDecideBetweenFollowOfferAndRefusal) {
    // A count below the limit sends. At the limit, the offer needs an open town and room to grow:
    // 4 of 4 is base 3 with one extension used, still under 3 + 2 = 5, so it is offered, while 5
    // of 5 is refused. A closed town, or an extension maximum of 0, turns 3 of 3 into a refusal.
    const struct {
        int count, limit;
        bool town;
        int base, ext;
        Step step;
    } cases[] = {
        {2, 3, false, 3, 2, Step::Send},          {0, 3, true, 3, 2, Step::Send},
        {3, 3, true, 3, 2, Step::OfferExtension}, {4, 4, true, 3, 2, Step::OfferExtension},
        {5, 5, true, 3, 2, Step::Refuse},         {3, 3, false, 3, 2, Step::Refuse},
        {3, 3, true, 3, 0, Step::Refuse},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FollowProfileScene::followStep(c.count, c.limit, c.town, c.base, c.ext), c.step)
            << c.count << "/" << c.limit << " town " << c.town;
}

TEST_F(FollowProfileTest, EachScreenOffersAndRefusesWithItsOwnIds) {
    // An offer id of 0 is a real dialog id and does not mean "no offer": the search result opens
    // its confirm under it, as the extension test below shows. Code that tests this id for truth
    // would lose that dialog.
    const struct {
        Kind kind;
        int sceneId, offer, refusal;
    } cases[] = {{Kind::Follower, 5420, 10000, 1003}, {Kind::IdSearch, 5110, 0, 203}, {Kind::Suggested, 5510, 10000, 104}};
    for (const auto& c : cases) {
        const auto& s = FollowProfileScene::screenOf(c.kind);
        EXPECT_EQ(s.sceneId, c.sceneId);
        EXPECT_EQ(s.offerConfirm, c.offer) << c.sceneId;
        EXPECT_EQ(s.notFollowNotice, c.refusal) << c.sceneId;
    }
}

TEST_F(FollowProfileTest, BelowTheLimitTheFollowIsSentAndTheHelperListQueued) {
    // Two of three places are taken, so the follow goes out without any dialog.
    friends(1, 1);
    FollowProfileScene* detail = open(new FollowerDetailScene(), playerReply(0));
    ASSERT_NE(detail->getDetail(), nullptr);
    server.reply(kApply, emptyReplyFor(kApply));
    detail->follow();
    EXPECT_TRUE(detail->isFollowSent());
    // Looked up before anything is pumped, which shows that follow() itself queues the helper list
    // and does not wait for the server's answer.
    EXPECT_NE(ConnectRequestList::shared()->getObjectRequestID(kHelperList), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return runningId() == FollowProfileScene::FOLLOWER_LIST_SCENE_ID; }, 10));
    EXPECT_EQ(sent(kApply), 1u);
    EXPECT_EQ(UserState::shared()->getSelectFriendType(), "0");
    ASSERT_NE(FriendDetailInfoList::shared()->searchFromFriendID("30010"), nullptr);
    // The reply to the follow is an empty one, so the new type comes from the client's own update
    // of the stored detail after success. The refusal test below is the counterpart, where this
    // update must not happen.
    EXPECT_EQ(FriendDetailInfoList::shared()->searchFromFriendID("30010")->getFriendType(), FriendInfo::kTypeFriend)
        << "followed back";
    EXPECT_EQ(sent(kFollowers), 0u) << "the list comes back without a new request";
}

TEST_F(FollowProfileTest, AtTheLimitEachScreenOffersTheExtensionWithTheTownOpen) {
    // 2 + 1 reaches the limit of 3 but stays under the 5 that extensions allow.
    friends(2, 1);
    // With the town closed, the same counts would lead to the refusal notice instead, as the row
    // {3, 3, false, 3, 2} of the table above shows.
    tv2test::openSwitch("SWITCH_ID_OPEN_DURIVIZ", 40);
    const struct {
        // Plain function pointers, so each screen is created only in its own turn of the loop. The
        // lambdas spell out the base class as return type, because otherwise their differing types
        // would not convert to this one pointer type.
        FollowProfileScene* (*make)();
        int offer;
    } cases[] = {{[]() -> FollowProfileScene* { return new FollowerDetailScene(); }, 10000},
                 {[]() -> FollowProfileScene* { return new FriendIdSearchFriendRequestScene(); }, 0},
                 {[]() -> FollowProfileScene* { return new FriendRandomSearchFriendRequestScene(); }, 10000}};
    for (const auto& c : cases) {
        FollowProfileScene* screen = open(c.make(), playerReply(0));
        screen->follow();
        ASSERT_TRUE(pumpUntil([&] { return confirm() != nullptr; }, 10)) << screen->getMySceneID();
        EXPECT_EQ(confirm()->getDialogID(), c.offer) << screen->getMySceneID();
        EXPECT_FALSE(screen->isFollowSent());
        confirm()->answerNo();
        // Declining leads back to the same profile with nothing sent. The wait also makes sure the
        // confirm is gone before the next screen is opened.
        ASSERT_TRUE(pumpUntil([&] { return runningId() == screen->getMySceneID(); }, 10));
    }
    EXPECT_EQ(sent(kApply), 0u);
}

TEST_F(FollowProfileTest, BeyondTheExtensionEachScreenRefusesWithItsNotice) {
    // 3 + 2 fills the base limit and both extensions, so the open town no longer helps.
    friends(3, 2);
    tv2test::openSwitch("SWITCH_ID_OPEN_DURIVIZ", 40);
    const struct {
        FollowProfileScene* (*make)();
        int notice;
    } cases[] = {{[]() -> FollowProfileScene* { return new FollowerDetailScene(); }, 1003},
                 {[]() -> FollowProfileScene* { return new FriendIdSearchFriendRequestScene(); }, 203},
                 {[]() -> FollowProfileScene* { return new FriendRandomSearchFriendRequestScene(); }, 104}};
    for (const auto& c : cases) {
        FollowProfileScene* screen = open(c.make(), playerReply(0));
        screen->follow();
        ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }, 10)) << screen->getMySceneID();
        EXPECT_EQ(notice()->getDialogID(), c.notice) << screen->getMySceneID();
    }
    EXPECT_EQ(sent(kApply), 0u);
}

TEST_F(FollowProfileTest, AFollowerFollowedBackCannotBeFollowedAgain) {
    // Only type 1, a follower who is already followed back, disables the button. Types 0 and 2
    // leave it enabled.
    const struct {
        int friendType;
        bool enabled;
    } cases[] = {{1, false}, {0, true}, {2, true}};
    for (const auto& c : cases) {
        FollowProfileScene* detail = open(new FollowerDetailScene(), playerReply(c.friendType));
        // The button exists only once a layout control has been handed over, so the test builds
        // one from a single script row and passes it in itself. createFromScript returns a
        // reference the caller owns, which adoptRef takes over without adding another.
        auto control = adoptRef(LayoutControl::createFromScript("40,800,250,80,0,btn9", 0, 0, false));
        detail->setLayoutControl(control.get());
        ASSERT_NE(detail->getFollowButton(), nullptr);
        EXPECT_EQ(detail->getFollowButton()->getIsEnable(), c.enabled) << c.friendType;
    }
    // The other two always follow.
    FollowProfileScene* found = open(new FriendIdSearchFriendRequestScene(), playerReply(1));
    // The type is 1 again, the one that disabled the button on the follower detail, so the
    // difference comes from the screen alone.
    auto control = adoptRef(LayoutControl::createFromScript("40,800,250,80,0,btn9", 0, 0, false));
    found->setLayoutControl(control.get());
    ASSERT_NE(found->getFollowButton(), nullptr);
    EXPECT_TRUE(found->getFollowButton()->getIsEnable());
}

TEST_F(FollowProfileTest, AFollowAnsweredByAServerMessageLeavesTheFollowerAsItWas) {
    FollowProfileScene* detail = open(new FollowerDetailScene(), playerReply(0));
    server.reply(kApply, refusalFor(kApply));
    // Needed because leaving the notice fetches the friend list before it moves on. The way back
    // to the followers depends on this answer.
    server.reply(kFriendList, emptyReplyFor(kFriendList));
    detail->follow();
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }, 10));
    EXPECT_EQ(notice()->getDialogID(), FollowProfileScene::NOTICE_SERVER_MESSAGE);
    // The detail is checked while the notice is still up, and the stored record once more after
    // the way back, so neither the refusal nor the friend list reply may change the type.
    ASSERT_NE(detail->getDetail(), nullptr);
    EXPECT_EQ(detail->getDetail()->getFriendType(), 0) << "the server did not take the follow";
    notice()->answerOk();
    // The counts are fetched again before the list.
    ASSERT_TRUE(pumpUntil([&] { return runningId() == FollowProfileScene::FOLLOWER_LIST_SCENE_ID; }, 10));
    EXPECT_EQ(sent(kFriendList), 1u);
    EXPECT_EQ(FriendDetailInfoList::shared()->searchFromFriendID("30010")->getFriendType(), 0);
}

TEST_F(FollowProfileTest, AMissingFollowerGoesStraightBackAndNotice1002Returns) {
    // With an empty search result this screen leaves by itself and shows no notice, unlike the two
    // other profiles. The returned pointer is ignored because the screen is already on its way
    // out.
    open(new FollowerDetailScene(), emptyReplyFor(kSearch));
    ASSERT_TRUE(pumpUntil([&] { return runningId() == FollowProfileScene::FOLLOWER_LIST_SCENE_ID; }, 10));
    FollowProfileScene* detail = open(new FollowerDetailScene(), playerReply(0));
    // The handler is called directly with no notice on screen, so the id alone has to choose the
    // way back.
    detail->noticeOK(FollowerDetailScene::NOTICE_BACK);
    ASSERT_TRUE(pumpUntil([&] { return runningId() == FollowProfileScene::FOLLOWER_LIST_SCENE_ID; }, 10));
}

TEST_F(FollowProfileTest, AnUnknownFriendIdShowsNotice204AndReturnsToTheSearch) {
    // The screen still counts as initialized when nobody was found, which is why open() works
    // here. It stays until the notice is answered.
    open(new FriendIdSearchFriendRequestScene(), emptyReplyFor(kSearch));
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }, 10));
    EXPECT_EQ(notice()->getDialogID(), FriendIdSearchFriendRequestScene::NOTICE_NOT_FOUND);
    notice()->answerOk();
    ASSERT_TRUE(pumpUntil([&] { return runningId() == FollowProfileScene::PLAYER_SEARCH_SCENE_ID; }, 10));
}

TEST_F(FollowProfileTest, AFollowFromTheSearchResultOpensTheFriendList) {
    FollowProfileScene* found = open(new FriendIdSearchFriendRequestScene(), playerReply(0));
    server.reply(kApply, emptyReplyFor(kApply));
    found->follow();
    // A success here leads to the friend list, whereas the follower detail goes back to the
    // follower list.
    ASSERT_TRUE(pumpUntil([&] { return runningId() == FollowProfileScene::FRIEND_LIST_SCENE_ID; }, 10));
}

TEST_F(FollowProfileTest, YesToTheOfferOnTheSearchResultOpensTheFriendBoxBackToIt) {
    // Three mutual friends meet the limit of 3 with both extensions still free, so the offer comes
    // up.
    friends(3, 0);
    tv2test::openSwitch("SWITCH_ID_OPEN_DURIVIZ", 40);
    FollowProfileScene* found = open(new FriendIdSearchFriendRequestScene(), playerReply(0));
    found->follow();
    ASSERT_TRUE(pumpUntil([&] { return confirm() != nullptr; }, 10));
    confirm()->answerYes();
    ASSERT_TRUE(pumpUntil([&] { return runningId() == FollowProfileScene::FRIEND_BOX_SCENE_ID; }, 10));
    auto* box = dynamic_cast<GameScene*>(director()->getRunningScene());
    ASSERT_NE(box, nullptr);
    // The box has to carry the search result's id as its way back, or closing it would not return
    // the player to the profile the offer came from.
    EXPECT_EQ(box->getBackSceneID(), FriendIdSearchFriendRequestScene::SCENE_ID);
}

TEST_F(FollowProfileTest, ASuggestedPlayerReturnsToTheRandomSearchWithOrWithoutNewSuggestions) {
    // Not found: notice 101, then back without a new request.
    open(new FriendRandomSearchFriendRequestScene(), emptyReplyFor(kSearch));
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }, 10));
    EXPECT_EQ(notice()->getDialogID(), FriendRandomSearchFriendRequestScene::NOTICE_NOT_FOUND);
    notice()->answerOk();
    ASSERT_TRUE(pumpUntil([&] { return runningId() == FollowProfileScene::RANDOM_SEARCH_SCENE_ID; }, 10));
    EXPECT_EQ(randomSearchParams(), (std::vector<int>{0}));
    // A follow: back with new suggestions.
    FollowProfileScene* suggested = open(new FriendRandomSearchFriendRequestScene(), playerReply(0));
    server.reply(kApply, emptyReplyFor(kApply));
    suggested->follow();
    // The suggested player's screen has been opened since the first landing, so the wait is for a
    // second arrival. The parameter is then checked to have changed from {0} to {1}.
    ASSERT_TRUE(pumpUntil([&] { return runningId() == FollowProfileScene::RANDOM_SEARCH_SCENE_ID; }, 10));
    EXPECT_EQ(randomSearchParams(), (std::vector<int>{1}));
}

TEST_F(FollowProfileTest, ASuggestedPlayersUnitHelperOpensOnlyWithItsUnitRecord) {
    FollowProfileScene* suggested = open(new FriendRandomSearchFriendRequestScene(), playerReply(0));
    // The same call with 10 fails here and succeeds at the end, and the only change in between is
    // the added master record for unit 777. This pins the refusal to the missing record.
    EXPECT_FALSE(suggested->openHelper(10)) << "unit 777 has no record";
    EXPECT_FALSE(suggested->openHelper(5));
    auto* unit = new UnitMst();
    unit->setUnitID(777);
    UnitMstList::shared()->addObject(unit);
    EXPECT_TRUE(suggested->openHelper(10));
}

TEST_F(FollowProfileTest, TheFollowerCardShowsTheFollowDateOnlyAndTheSuggestionTheLastLogin) {
    // One detail with every field filled is given to all three screens, so each difference in the
    // cards comes from the screen's own profileOf. The screens are never shown and no request is
    // involved.
    FriendDetailInfo info;
    info.setReqTime("2026-12-30 08:00:00");
    info.setLastLoginDate(1798600000);
    info.setFavorite(1);
    // Scenes hand themselves to the frame's pool: held by pointers.
    RefPtr<FollowerDetailScene> follower(new FollowerDetailScene());
    const GameProfileInfo a = follower->profileOf(info);
    EXPECT_TRUE(a.followFlg);
    EXPECT_EQ(a.followDate, "2026-12-30");
    EXPECT_FALSE(a.playFlg);
    // The detail is marked as a favorite, yet the follower's card leaves the mark out.
    EXPECT_FALSE(a.favorite);
    EXPECT_EQ(a.tagBase, 103);
    RefPtr<FriendRandomSearchFriendRequestScene> suggested(new FriendRandomSearchFriendRequestScene());
    const GameProfileInfo b = suggested->profileOf(info);
    EXPECT_FALSE(b.followFlg);
    EXPECT_TRUE(b.playFlg);
    EXPECT_EQ(b.lastLoginTime, 1798600000);
    EXPECT_EQ(b.tagBase, 107);
    RefPtr<FriendIdSearchFriendRequestScene> found(new FriendIdSearchFriendRequestScene());
    const GameProfileInfo c = found->profileOf(info);
    // The search result shows neither date, although the detail carries both.
    EXPECT_FALSE(c.followFlg || c.playFlg);
    EXPECT_EQ(c.tagBase, 102);
}

TEST_F(FollowProfileTest, TheFollowerConnectScreenAnnouncesTheFollowThenShowsTheFollowers) {
    // Taken from the scene registry by id and not constructed directly, so the registration made
    // by registerHomeScenes is tested as well.
    scene = SceneUtils::getGameScene(FollowerConnectScene::SCENE_ID);
    ASSERT_NE(scene, nullptr);
    show(scene.get());
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }, 10));
    EXPECT_EQ(notice()->getDialogID(), FollowerConnectScene::NOTICE_FINISH);
    notice()->answerOk();
    ASSERT_TRUE(pumpUntil([&] { return runningId() == FollowProfileScene::FOLLOWER_LIST_SCENE_ID; }, 10));
    // Covers the whole way from opening to the follower list: the screen only announces and moves
    // on, and sends nothing itself.
    EXPECT_TRUE(server.received().empty());
}

}  // namespace
