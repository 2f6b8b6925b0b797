// The friend detail, its favourite-clearing connect screen and the follower
// list against the loopback game server: what the server answers decides
// the notice, the way back to the list and the rows drawn after a page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "../protocol/SceneServerFixture.h"
#include "GLTestContext.h"
#include "home/FollowerListScene.h"
#include "home/FriendDetailScene.h"
#include "home/HomeScenes.h"
#include "lib/cri/FileManager.h"
#include "master/DefineMst.h"
#include "master/UnitMst.h"
#include "player/FriendInfo.h"
#include "player/ReinforcementInfo.h"
#include "player/UserState.h"
#include "protocol/ConnectRequestList.h"
#include "scene/NoticeScene.h"
#include "scene/SceneUtils.h"
#include "scene/UnitDetailStepScene.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

// These ids serve twice: they script the server's replies and pick requests out of what it
// received. kMiraReply spells the search id out again, and the last test does the same with the
// follower id, so a changed id must be changed there too.
constexpr const char* kSearch = "umNt8M7i";
constexpr const char* kFavorite = "ps6Vgx4R";
constexpr const char* kDelete = "SfMN9w4p";
constexpr const char* kHelperList = "c8g1VnqQ";
constexpr const char* kFollowers = "u8X6jeDc";

// Mira, a favourite mutual friend, with two unit helpers in slots 10 and 11.
const char* kMiraReply = R"({"request": "umNt8M7i", "header": {"e2LPRjc8": "t"}, "body": {
  "3EFG8QZ5": [{"h7eY3sAK": "u-mira", "B5JQyV8j": "Mira", "2Fh3J7ng": 48, "96Nxs2WQ": 1, "5JbjC3Pp": 1,
                "98WfKiyA": "20010", "0CAQ6wUe": 1798718000, "2HF4c1qC": "0,100", "ZC0msu2L": "Hi",
                "0icx87kY": "10:601,10:602", "Rt9HX7qg": 3}],
  "EF49eU8Z": [{"h7eY3sAK": "u-mira", "96Nxs2WQ": 1, "edy7fq3L": "601", "pn16CNah": 100, "4A6LzBxr": 70},
               {"h7eY3sAK": "u-mira", "96Nxs2WQ": 1, "edy7fq3L": "602", "pn16CNah": 100, "4A6LzBxr": 64}]}})";

const std::vector<std::string> kCommonLayout = {
    "20,260,600,100,0,friend_top_base", "0,0,600,100,0,friend_unit_list", "100,30,300,24,22,user_name",
    "400,60,180,24,18,time_info",       "0,250,640,600,0,clip_area",      "0,250,640,600,0,scroll_area",
    "626,250,10,600,0,scroll_bar",
};

// Every line gets a newline, the last one too; an empty list gives an empty text.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The value a friend request's record sent under a key; "" without one.
std::string sentValue(const gameserver::ReceivedRequest& r, const std::string& key) {
    // Only the first record of the group is read. A request without records and a record without
    // the key both give "", so an expected "" would not tell the two apart.
    const auto records = r.group("BPz1e5tU");
    if (records.empty()) return "";
    auto it = records[0].find(key);
    return it == records[0].end() ? "" : it->second.to_str();
}

// The tests share one pattern: script the reply, do the step that sends the request, pump frames
// until a condition holds, then look at what the server received.
class FriendScreensServerTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        // A test skipped here has run only the base part of SetUp, which is why TearDown checks
        // IsSkipped before it undoes the rest.
        TV2_REQUIRE_GL();
        // A fatal failure inside open() would only return from open(); this wrapper ends SetUp as
        // well.
        ASSERT_NO_FATAL_FAILURE(world.open());
        world.pack("friend.cpk", {{"layout/friend/FriendList_Common.csv", joinLines(kCommonLayout), "", ""}});
        FileManager::shared()->bindCpkAndWait("friend.cpk");
        TextManager::shared()->addLines({"FRIEND_USER_NOT_FOUND,Nobody there", "FRIEND_DETAIL_TITLE,Detail"});
        registerHomeScenes();
        // The ids these screens leave for get plain landing scenes. A test can then see the way
        // back from the running id alone, without what the real lists need.
        for (int id : {FriendDetailScene::LIST_SCENE_ID, FollowerListScene::BACK_SCENE_ID})
            SceneUtils::registerGameScene(id, [](int) -> GameScene* { return new LandingScene(); });
        // Both helper records in kMiraReply carry 100, so this one unit record serves slots 10 and
        // 11.
        auto* unit = new UnitMst();
        unit->setUnitID(100);
        unit->setUnitName("Rina");
        UnitMstList::shared()->addObject(unit);
        // openDetail passes no friend id, so the screen takes it from this selection. The tests
        // expect the same 20010 in each friend request.
        UserState::shared()->setSelectFriendID("20010");
        // The queue is shared between tests: a helper list request left over from another one
        // would let the unfollow test pass without queueing anything.
        ConnectRequestList::shared()->removeAllObjects();
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The screen's reference is dropped before the shared lists are emptied and the
            // archive is closed. The lists outlive a test, so Mira or the followers would
            // otherwise still be there for the next one.
            scene.reset();
            ConnectRequestList::shared()->removeAllObjects();
            FriendDetailInfoList::shared()->removeAllObjects();
            FriendDetailReinforcementInfoList::shared()->removeAllObjects();
            FollowerInfoList::shared()->removeAllObjects();
            world.close();
        }
        SceneServerFixture::TearDown();
    }
    // The requests come back as copies in the order received, so the size tells how often an id
    // was sent and a result stays as it was while the server takes more.
    std::vector<gameserver::ReceivedRequest> sent(const std::string& id) const {
        std::vector<gameserver::ReceivedRequest> out;
        for (const auto& r : server.received())
            if (r.requestId == id) out.push_back(r);
        return out;
    }
    // The detail entered and set up over the server's answer to its search.
    FriendDetailScene* openDetail(const gameserver::Reply& search) {
        // The search goes out while the screen is being entered, so its reply has to be in place
        // before show().
        server.reply(kSearch, search);
        scene = new FriendDetailScene();
        show(scene.get());
        // ASSERT cannot be used in a function that returns a value. If the wait runs out, the test
        // is marked failed but goes on with a screen that is not set up.
        EXPECT_TRUE(pumpUntil([&] { return scene->isInitialized(); }, 10));
        return static_cast<FriendDetailScene*>(scene.get());
    }

    critest::CriWorld world;
    // This reference keeps the screen usable for the test after the director has gone on to
    // another one.
    RefPtr<GameScene> scene;
};

TEST_F(FriendScreensServerTest, APlayerTheServerDidNotReturnGetsNotice201ThenTheList) {
    // An empty answer still lets the set-up finish. The detail stays null, and the notice is
    // waited for separately because it may come some frames later.
    FriendDetailScene* detail = openDetail(emptyReplyFor(kSearch));
    EXPECT_EQ(detail->getDetail(), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }, 10));
    EXPECT_EQ(notice()->getDialogID(), FriendDetailScene::NOTICE_NOT_FOUND);
    EXPECT_EQ(sent(kSearch).size(), 1u);
    EXPECT_EQ(sentValue(sent(kSearch)[0], "98WfKiyA"), "20010");
    notice()->answerOk();
    ASSERT_TRUE(pumpUntil([&] { return runningId() == FriendDetailScene::LIST_SCENE_ID; }, 10));
}

TEST_F(FriendScreensServerTest, TheFavouriteSwitchGoesToTheServerAndTheListFollowsItsReply) {
    FriendDetailScene* detail = openDetail(replyOf(kMiraReply));
    ASSERT_NE(detail->getDetail(), nullptr);
    EXPECT_EQ(detail->getDetail()->getHandleName(), "Mira");
    server.reply(kFavorite, emptyReplyFor(kFavorite));
    detail->toggleFavorite();
    // No frame is stepped between the switch and this check, so it sees the screen before any
    // reply can have been handled.
    EXPECT_EQ(runningId(), FriendDetailScene::SCENE_ID) << "the list waits for the reply";
    ASSERT_TRUE(pumpUntil([&] { return runningId() == FriendDetailScene::LIST_SCENE_ID; }, 10));
    ASSERT_EQ(sent(kFavorite).size(), 1u);
    // The switch sends the opposite of what the search returned: Mira's record has 1 under this
    // key, so 0 goes out.
    EXPECT_EQ(sentValue(sent(kFavorite)[0], "5JbjC3Pp"), "0") << "a favourite is switched off";
    EXPECT_EQ(sentValue(sent(kFavorite)[0], "98WfKiyA"), "20010");
}

TEST_F(FriendScreensServerTest, YesToUnfollowSendsTheDeleteQueuesTheHelperListAndReturns) {
    FriendDetailScene* detail = openDetail(replyOf(kMiraReply));
    ASSERT_NE(detail->getDetail(), nullptr);
    server.reply(kDelete, emptyReplyFor(kDelete));
    // The answer is handed in directly, with the dialog's id, so no confirm dialog has to be
    // opened and pressed.
    detail->confirmAnswerYes(FriendDetailScene::CONFIRM_UNFOLLOW);
    ASSERT_TRUE(pumpUntil([&] { return runningId() == FriendDetailScene::LIST_SCENE_ID; }, 10));
    ASSERT_EQ(sent(kDelete).size(), 1u);
    EXPECT_EQ(sentValue(sent(kDelete)[0], "98WfKiyA"), "20010");
    EXPECT_EQ(UserState::shared()->getSelectFriendType(), "1") << "the friend type goes with the selection";
    EXPECT_NE(ConnectRequestList::shared()->getObjectRequestID(kHelperList), nullptr)
        << "the helper candidates are fetched at the next step screen";
}

TEST_F(FriendScreensServerTest, AnAnswerOtherThanYesSendsNothing) {
    FriendDetailScene* detail = openDetail(replyOf(kMiraReply));
    // The id belongs to another dialog of the same screen, which shows that the id is checked and
    // not just the Yes.
    detail->confirmAnswerYes(FriendDetailScene::NOTICE_NOT_FOUND);
    // There is no condition to wait for when nothing should happen, so some frames are let pass in
    // which a wrong request or scene change would show.
    stepFrames(10);
    EXPECT_TRUE(sent(kDelete).empty());
    EXPECT_EQ(runningId(), FriendDetailScene::SCENE_ID);
}

TEST_F(FriendScreensServerTest, TheCardsUnitThumbnailOpensItsHelperAndAMiddleSlotNothing) {
    FriendDetailScene* detail = openDetail(replyOf(kMiraReply));
    ASSERT_NE(detail->getDetail(), nullptr);
    // Mira's helpers stand in 10 and 11. Slot 5 lies below them and 12 just above, and both must
    // be refused without a scene change.
    EXPECT_FALSE(detail->openHelper(5));
    EXPECT_FALSE(detail->openHelper(12)) << "slot 12 holds no helper";
    stepFrames(5);
    EXPECT_EQ(runningId(), FriendDetailScene::SCENE_ID);
    ASSERT_TRUE(detail->openHelper(10));
    ASSERT_TRUE(pumpUntil([&] { return dynamic_cast<UnitDetailStepScene*>(director()->getRunningScene()); }, 10));
}

TEST_F(FriendScreensServerTest, TheConnectScreenClearsTheFavouriteThenOpensTheDetail) {
    // This takes the place of the real detail registered in SetUp. The landing scene carries the
    // detail's id, so arrival can be seen without a search request that would need its own reply.
    SceneUtils::registerGameScene(FriendDetailScene::SCENE_ID, [](int) -> GameScene* {
        auto* landing = new LandingScene();
        landing->setMySceneID(FriendDetailScene::SCENE_ID);
        return landing;
    });
    server.reply(kFavorite, emptyReplyFor(kFavorite));
    scene = SceneUtils::getGameScene(FriendDetailConnectScene::SCENE_ID);
    ASSERT_NE(scene, nullptr);
    show(scene.get());
    ASSERT_TRUE(pumpUntil([&] { return runningId() == FriendDetailScene::SCENE_ID; }, 10));
    ASSERT_EQ(sent(kFavorite).size(), 1u);
    EXPECT_EQ(sentValue(sent(kFavorite)[0], "5JbjC3Pp"), "0");
    EXPECT_EQ(sentValue(sent(kFavorite)[0], "98WfKiyA"), "20010");
}

TEST_F(FriendScreensServerTest, AServerMessageOnTheConnectScreenSendsTheRequestAgain) {
    server.reply(kFavorite, refusalFor(kFavorite));
    scene = SceneUtils::getGameScene(FriendDetailConnectScene::SCENE_ID);
    show(scene.get());
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }, 10));
    // The refusal alone repeats nothing: until the notice is answered there is just the one
    // request.
    EXPECT_EQ(sent(kFavorite).size(), 1u);
    // Both replies must be set before OK is pressed. The repeated request would otherwise be
    // refused again, and the real detail that opens after it sends its search at once.
    server.reply(kFavorite, emptyReplyFor(kFavorite));
    server.reply(kSearch, emptyReplyFor(kSearch));
    notice()->answerOk();
    ASSERT_TRUE(pumpUntil([&] { return sent(kFavorite).size() == 2u; }, 10));
    ASSERT_TRUE(pumpUntil([&] { return runningId() == FriendDetailScene::SCENE_ID; }, 10));
}

TEST_F(FriendScreensServerTest, TheFollowerConnectStageSendsNothingAndGivesWay) {
    // A landing scene poses as the follower list under its id, because the connect stage is pushed
    // on top of that list and has to uncover it again.
    scene = new LandingScene();
    scene->setMySceneID(FollowerListScene::SCENE_ID);
    show(scene.get());
    ASSERT_TRUE(pumpUntil([&] { return scene->isInitialized(); }, 10));
    // The reference keeps the stage alive after it has been taken off, so isLeft() can still be
    // asked.
    RefPtr<GameScene> stage(SceneUtils::getGameScene(FollowerListConnectScene::SCENE_ID));
    ASSERT_NE(stage, nullptr);
    scene->pushScene(stage.get(), false);
    ASSERT_TRUE(pumpUntil([&] { return static_cast<FollowerListConnectScene*>(stage.get())->isLeft(); }, 10));
    ASSERT_TRUE(pumpUntil([&] { return director()->getRunningScene() == scene.get(); }, 10));
    // The whole record is checked, not just the follower id, so a request of another kind would
    // fail this too.
    EXPECT_TRUE(server.received().empty());
}

TEST_F(FriendScreensServerTest, APickedPageDrawsItsFirstHundredRowsAtOnce) {
    // With 20 rows a page, picking page 2 must send 2 x 20 = 40, the value checked below.
    auto* d = new DefineMst();
    d->setName("FRIEND_NUM_PER_PAGE");
    d->setValue("20");
    DefineMstList::shared()->addObject("FRIEND_NUM_PER_PAGE", d);
    std::string rows;
    // The ids run from f0 to f149, with a comma before each record but the first. 150 is more than
    // the hundred rows drawn at once, so 50 are left for later frames.
    for (int i = 0; i < 150; ++i) {
        const std::string id = "f" + std::to_string(i);
        rows += std::string(rows.empty() ? "" : ",") + R"({"h7eY3sAK": ")" + id + R"(", "B5JQyV8j": ")" + id +
                R"(", "98WfKiyA": ")" + id + R"(", "3InKeya4": "2026-12-30 00:00:00"})";
    }
    server.reply(kFollowers, replyOf(R"({"request": "u8X6jeDc", "header": {"e2LPRjc8": "t"}, "body": {"x8KFI9bL": [)" +
                                     rows + "]}}"));
    auto* list = new FollowerListScene(false);
    scene = list;
    show(list);
    ASSERT_TRUE(pumpUntil([&] { return list->isInitialized(); }, 10));
    EXPECT_TRUE(list->getFollowers().empty()) << "a return asks for nothing";
    list->pickPage(2);
    // Observed frame by frame: the frame the page is in, its rows are.
    ASSERT_TRUE(pumpUntil([&] { return !list->isPageRequested(); }, 10));
    ASSERT_EQ(sent(kFollowers).size(), 1u);
    EXPECT_EQ(sentValue(sent(kFollowers)[0], "wJsB35iH"), "40");
    EXPECT_EQ(list->getFollowers().size(), 150u);
    // The order of drawing does not matter, so a sorted copy is checked. A hundred entries from 0
    // to 99 are the first hundred rows, as long as none is listed twice.
    std::vector<int> drawn = list->getDrawnRows();
    std::sort(drawn.begin(), drawn.end());
    ASSERT_EQ(drawn.size(), 100u);
    EXPECT_EQ(drawn.front(), 0);
    EXPECT_EQ(drawn.back(), 99);
    EXPECT_FALSE(list->isAllDrawn());
    // The other 50 rows follow in later frames, until 100 + 50 = 150 are drawn.
    ASSERT_TRUE(pumpUntil([&] { return list->isAllDrawn(); }, 10));
    EXPECT_EQ(list->getDrawnRows().size(), 150u);
}

}  // namespace
