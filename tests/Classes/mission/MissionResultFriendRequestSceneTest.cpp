// The friend request step: the helper of the current index and its matching
// friend record, the follow reported done only once the server took it, the
// notice and confirm answers, the helper details by slot and the back key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "master/SystemMst.h"
#include "mission/MissionResultFriendRequestScene.h"
#include "mission/MissionResultScenes.h"
#include "player/FriendInfo.h"
#include "player/MissionRewardInfo.h"
#include "player/ReinforcementInfo.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "protocol/ConnectRequestList.h"
#include "rules/GameUtils.h"
#include "scene/ConnectScene.h"
#include "scene/NoticeScene.h"
#include "scene/SceneUtils.h"
#include "ui/SpriteVariableButton.h"
#include "ui/TextManager.h"

using namespace engine;
using Step = MissionResultFriendRequestScene;

namespace {

// The fake server keys its replies by these ids, and the tests compare them with the requestId of
// what it received.
constexpr const char* kFollow = "WUNi08YL";
constexpr const char* kHelperList = "c8g1VnqQ";

// The step with what it pushes kept; the connect screen runs for real.
class Offer : public MissionResultFriendRequestScene {
public:
    // A ConnectScene goes on to the real pushScene, so requests do reach the fake server. Other
    // scenes are kept in pushed and not shown, which is why the tests answer a notice or a confirm
    // by calling the step's own handlers.
    void pushScene(GameScene* scene, bool fade) override {
        if (dynamic_cast<ConnectScene*>(scene)) return MissionResultFriendRequestScene::pushScene(scene, fade);
        pushed.push_back(RefPtr<GameScene>(scene));
    }
    // Null means either that nothing was pushed or that the newest scene is of another type, so a
    // null result alone does not prove that pushed is empty.
    template <class T>
    T* last() const {
        return pushed.empty() ? nullptr : dynamic_cast<T*>(pushed.back().get());
    }
    std::vector<RefPtr<GameScene>> pushed;
};

// rein holds comma-separated "slot:unit" entries and matters to the helper detail test; the other
// tests pass it empty.
void addFriendRecord(const std::string& friendID, const std::string& userID, int type, const std::string& rein) {
    auto* f = new FriendDetailInfo();
    f->setFriendID(friendID);
    f->setUserID(userID);
    f->setHandleName("Helper " + friendID);
    f->setFriendType(type);
    f->setReinInfo(rein);
    FriendDetailInfoList::shared()->addObject(f);
}

// Ties a unit to the player who owns it. A detail page needs both ids to fit the shown helper, so
// tests can vary either one.
void addHelperRecord(const std::string& userID, const std::string& userUnitID) {
    auto* r = new FriendReinforcementInfo();
    r->setUserID(userID);
    r->setUserUnitID(userUnitID);
    FriendDetailReinforcementInfoList::shared()->addObject(r);
}

// Sets up two helpers in the reward data and replaces the scenes the step can leave for with blank
// ones. A test adds its friend record first and then calls open(), because the step looks up its
// helper while it starts.
class FriendRequestStepTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        registerMissionResultScenes();
        // Both exits note the id asked for, so opened tells whether the step left and where to. It
        // stays empty as long as the step is on screen.
        for (int id : {mission_result::STEP_END, Step::FRIEND_BOX_SCENE})
            SceneUtils::registerGameScene(id, [this](int asked) -> GameScene* {
                opened.push_back(asked);
                return new LandingScene();
            });
        TextManager::shared()->addLines({"FOLLOW_FINISH,Followed"});
        auto* level = new TeamLvMst();
        level->setLv(1);
        level->setFriendCnt(50);
        // The row is keyed by level 1, the level given to the player on the next line; the two
        // must stay equal for the row to apply.
        TeamLvMstList::shared()->addObject(1, level);
        UserTeamInfo::shared()->setLv(1);
        MissionRewardInfo* reward = MissionRewardInfo::shared();
        reward->setClearMissionType(1);
        // The ids and types are parallel lists read with the friend request index: index 0 is f0
        // of type 0, index 1 is f1 of type 3.
        reward->setReinFriendIDs({"f0", "f1"});
        reward->setReinFriendTypes({0, 3});
        reward->setFriendRequestIndex(0);
        // The queue is shared between tests, and the follow test expects exactly one entry in it.
        ConnectRequestList::shared()->removeAllObjects();
    }
    // The scene is dropped first, while the shared data it works on is still there. The singletons
    // outlive a test, so what was put in them is emptied before the base fixture shuts down.
    void TearDown() override {
        scene.reset();
        ConnectRequestList::shared()->removeAllObjects();
        TextManager::shared()->clear();
        FriendDetailInfoList::shared()->removeAllObjects();
        FriendDetailReinforcementInfoList::shared()->removeAllObjects();
        MissionRewardInfo::shared()->init();
        MissionResultBaseScene::clearResultSlots();
        SceneServerFixture::TearDown();
    }
    void open() {
        scene = RefPtr<Offer>(new Offer());
        show(scene.get());
        stepFrames(2);
    }

    RefPtr<Offer> scene;
    std::vector<int> opened;
};

// A record counts when both its id and its type fit the reward lists. For index 0 the lists give
// f0 of type 0, so a record f0 of type 1 leaves getFriend() null and the step goes straight to
// STEP_END.
TEST_F(FriendRequestStepTest, TheHelperOfTheCurrentIndexIsShownOnlyWithAFriendRecordOfItsType) {
    struct Case {
        const char* name;
        int index;
        int recordType;
        bool shown;
    };
    const Case cases[] = {
        {"first helper, type 0", 0, 0, true},
        {"second helper, type 3", 1, 3, true},
        {"record of another type", 0, 1, false},
        {"no record", -1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        FriendDetailInfoList::shared()->removeAllObjects();
        // Index -1 adds no record and sets no request index, so the 0 set by the case before is
        // the last one given: the lists still name f0, but no record answers to it.
        if (c.index >= 0) {
            MissionRewardInfo::shared()->setFriendRequestIndex(c.index);
            addFriendRecord("f" + std::to_string(c.index), "u" + std::to_string(c.index), c.recordType, "");
        }
        open();
        if (c.shown) {
            ASSERT_NE(scene->getFriend(), nullptr);
            EXPECT_EQ(scene->getFriend()->getFriendID(), "f" + std::to_string(c.index));
            EXPECT_TRUE(opened.empty());
        } else {
            EXPECT_EQ(scene->getFriend(), nullptr);
            ASSERT_TRUE(pumpUntil([&] { return !opened.empty(); }));
            EXPECT_EQ(opened.front(), mission_result::STEP_END) << "the step is skipped";
        }
        // The old step is released and a blank scene takes its place for two frames, so the next
        // round starts with a new step and not on top of this one.
        scene.reset();
        show(new LandingScene());
        stepFrames(2);
    }
}

// Runs the same tap against a refusal and an acceptance. The replies are set before the step
// opens, since the connect screen sends the request for real.
TEST_F(FriendRequestStepTest, OnlyATakenFollowShowsTheFinishNoticeWhoseOkGoesOn) {
    const struct {
        const char* name;
        bool taken;
    } cases[] = {{"refused", false}, {"taken", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        FriendDetailInfoList::shared()->removeAllObjects();
        ConnectRequestList::shared()->removeAllObjects();
        addFriendRecord("f0", "u0", 0, "");
        server.reply(kFollow, c.taken ? emptyReplyFor(kFollow) : refusalFor(kFollow));
        server.reply(kHelperList, emptyReplyFor(kHelperList));
        open();
        // Taken before the tap, so the later check for one more request proves that the follow
        // went out alone while the helper list was still waiting in the queue.
        const size_t before = server.receivedCount();
        scene->touchFollow();
        EXPECT_TRUE(scene->isFollowSent());
        EXPECT_EQ(UserState::shared()->getSelectFriendID(), "f0");
        EXPECT_EQ(UserState::shared()->getSelectFriendType(), "0");
        EXPECT_EQ(ConnectRequestList::shared()->getCount(), 1) << "the helper list is queued";
        EXPECT_EQ(scene->last<NoticeScene>(), nullptr) << "nothing before the reply";
        // The flag drops once the reply has been handled, refused or taken, which makes it the one
        // wait that serves both cases.
        ASSERT_TRUE(pumpUntil([&] { return !scene->isFollowSent(); }));
        ASSERT_EQ(server.receivedCount(), before + 1);
        EXPECT_EQ(server.received().back().requestId, kFollow);
        auto* notice = scene->last<NoticeScene>();
        if (!c.taken) {
            // A notice is optional after a refusal; if there is one, its id must differ from the
            // finish notice, whose OK would move the step on.
            if (notice) EXPECT_NE(notice->getDialogID(), Step::NOTICE_FOLLOW_FINISH) << "the refusal's own notice";
            for (SpriteVariableButton* b : {scene->getFollowButton(), scene->getNextButton()}) {
                ASSERT_NE(b, nullptr);
                EXPECT_TRUE(b->getIsEnable()) << "free to try again or go on";
            }
            stepFrames(10);
            EXPECT_TRUE(opened.empty()) << "the step stays";
        } else {
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->getDialogID(), Step::NOTICE_FOLLOW_FINISH);
            EXPECT_EQ(notice->getMessage(), "Followed");
            // The notice was kept and not shown, so its OK is handed to the step directly.
            scene->noticeOK(Step::NOTICE_FOLLOW_FINISH);
            ASSERT_TRUE(pumpUntil([&] { return !opened.empty(); }));
            EXPECT_EQ(opened.front(), mission_result::STEP_END);
            // The follow was the newest request before the OK; now the queued helper list has been
            // sent after it.
            EXPECT_EQ(server.received().back().requestId, kHelperList) << "the step scene fetches the helpers again";
        }
        scene.reset();
        show(new LandingScene());
        stepFrames(2);
    }
}

// Id 5 is answered both ways first and must open nothing, which shows that the handlers check the
// id before they act on the answer.
TEST_F(FriendRequestStepTest, ConfirmSixYesOpensTheFriendBoxAndNoGoesOn) {
    for (bool yes : {true, false}) {
        opened.clear();
        FriendDetailInfoList::shared()->removeAllObjects();
        addFriendRecord("f0", "u0", 0, "");
        open();
        scene->confirmAnswerYes(5);
        scene->confirmAnswerNo(5);
        stepFrames(3);
        EXPECT_TRUE(opened.empty()) << "other ids do nothing";
        if (yes) scene->confirmAnswerYes(Step::CONFIRM_FRIEND_FULL);
        else scene->confirmAnswerNo(Step::CONFIRM_FRIEND_FULL);
        ASSERT_TRUE(pumpUntil([&] { return !opened.empty(); }));
        EXPECT_EQ(opened.front(), yes ? Step::FRIEND_BOX_SCENE : mission_result::STEP_END);
        scene.reset();
        show(new LandingScene());
        stepFrames(2);
    }
}

TEST_F(FriendRequestStepTest, HelperDetailsBySlotAndTheBackKeySendsNothing) {
    const std::string summoner = GameUtils::convertSummonerIDToUserUnitID(1);
    // A repeated key fills the slots that follow: the first entry for 10 puts p10 in slot 10 and
    // the second puts p11 in slot 11.
    addFriendRecord("f0", "u0", 0, "1:s1,10:p10,10:p11");
    open();
    ASSERT_NE(scene->getFriend(), nullptr);
    // These records are added after the step has opened, so the details must be looked up at the
    // time of the call and not stored at the start.
    addHelperRecord("u0", summoner);
    addHelperRecord("u0", "p11");
    addHelperRecord("u0", "s1");
    struct Case {
        int slot;
        bool opens;
    };
    // Slot 10's unit has no helper record; slots 3 to 9 only sound.
    const Case cases[] = {{1, true}, {2, false}, {3, false}, {9, false}, {10, false}, {11, true}, {12, false}, {13, false}};
    for (const Case& c : cases) {
        // The count is read anew for each slot because pushed keeps growing; a slot that opens
        // adds exactly one page and the others add none.
        const size_t pushes = scene->pushed.size();
        EXPECT_EQ(scene->openHelperDetail(c.slot), c.opens) << c.slot;
        EXPECT_EQ(scene->pushed.size(), pushes + (c.opens ? 1 : 0)) << "a detail page for slot " << c.slot;
    }
    // The helper on screen is u0, so a record owned by u9 must leave slot 2 closed, as it was in
    // the loop.
    addHelperRecord("u9", GameUtils::convertSummonerIDToUserUnitID(2));
    EXPECT_FALSE(scene->openHelperDetail(2)) << "another player's record";
    const size_t before = server.receivedCount();
    EXPECT_TRUE(scene->touchBackPressed());
    ASSERT_TRUE(pumpUntil([&] { return !opened.empty(); }));
    EXPECT_EQ(opened.front(), mission_result::STEP_END);
    EXPECT_EQ(server.receivedCount(), before) << "the back key sends nothing";
}

}  // namespace
