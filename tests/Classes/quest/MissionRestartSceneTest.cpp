// The mission restart against the loopback server: the restart request
// with the last mission, the restart flag and the data recovery set before
// the battle host is made, and home on the server message's back notice.
#include <gtest/gtest.h>

#include <string>

#include "../protocol/SceneServerFixture.h"
#include "player/LocalSaveData.h"
#include "common/SaveUtils.h"
#include "player/MessageState.h"
#include "player/SuspendManager.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "quest/MissionRestartScene.h"
#include "scene/NoticeScene.h"
#include "scene/SceneUtils.h"

using namespace engine;

namespace {

constexpr const char* kRestart = "IP96ys7T";
constexpr int kMission = 9001;

// What the battle host found when it was made.
struct Seen {
    // The battle factory fills these in at the moment it runs. They start as false, so a test in
    // which no battle is made can tell that from made alone.
    bool made = false;
    bool restartFlag = false;
    bool dataRecovery = false;
    bool archivesBound = false;
};

class MissionRestartSceneTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        seen = Seen();
        // Simple landing scenes take the place of home and battle, so a test can follow the route
        // by scene id without building the real screens.
        SceneUtils::registerGameScene(GameScene::HOME_SCENE_ID, [](int) -> GameScene* { return new LandingScene(); });
        // The values are copied inside the factory because the order is the point: the flag and
        // the recovery have to be set before the battle host is made. A check after the change of
        // scene couldn't tell before from after.
        SceneUtils::registerGameScene(MissionRestartScene::BATTLE_SCENE_ID, [this](int) -> GameScene* {
            seen.made = true;
            seen.restartFlag = UserState::shared()->getRestartFlg();
            seen.dataRecovery = LocalSaveData::shared()->isDataRecovery();
            // The scene may not be there when the factory runs, so it is checked before it is
            // asked.
            seen.archivesBound = restart && restart->isArchivesBound();
            return new LandingScene();
        });
        UserState::shared()->setLastMissionID(kMission);
        // Both flags start as false, so a true value in seen can only have been set during the
        // restart.
        UserState::shared()->setRestartFlg(false);
        LocalSaveData::shared()->setDataRecovery(false);
    }
    void TearDown() override {
        // The scene goes before the server fixture is taken down, and the flag is cleared because
        // it lives in a shared object that later tests read too.
        restart.reset(nullptr);
        UserState::shared()->setRestartFlg(false);
        SceneServerFixture::TearDown();
    }
    Seen seen;
    RefPtr<MissionRestartScene> restart;
};

TEST_F(MissionRestartSceneTest, TheRestartIsAskedThenTheBattleHostFindsTheRunMarkedAsARestart) {
    // The reply has to be registered before the scene is shown, since showing it is what sends the
    // request.
    server.reply(kRestart, emptyReplyFor(kRestart));
    restart.reset(new MissionRestartScene());
    show(restart.get());
    ASSERT_TRUE(pumpUntil([&] { return runningId() == MissionRestartScene::BATTLE_SCENE_ID; }));
    ASSERT_EQ(server.receivedCount(), 1u);
    const auto sent = server.received().front();
    EXPECT_EQ(sent.requestId, kRestart);
    // One group with one row carries the mission id, sent as the text "9001".
    const auto rows = sent.group("Lon89cRw");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("j28VNcUW").to_str(), std::to_string(kMission));
    EXPECT_TRUE(seen.made);
    EXPECT_TRUE(seen.restartFlag) << "the host restores the suspended battle only with the flag set";
    EXPECT_TRUE(seen.dataRecovery);
    EXPECT_TRUE(seen.archivesBound) << "the bind wait ran before the host was made";
}

TEST_F(MissionRestartSceneTest, TheServerMessagesBackNoticeGoesHomeAndNoBattleFollows) {
    // The body is empty and the message part is filled. The scene has to act on the message here,
    // although the reply is otherwise well formed.
    server.reply(kRestart, replyOf(std::string(R"({"request": ")") + kRestart +
                                   R"(", "header": {"e2LPRjc8": "t"}, "bodyText": "[]",)"
                                   R"( "message": {"3e9aGpus": 12, "iPD12YCr": 12, "ZC0msu2L": "Not now", "zcJeTx18": ""}})"));
    restart.reset(new MissionRestartScene());
    show(restart.get());
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    EXPECT_EQ(notice()->getDialogID(), MessageState::NOTICE_BACK);
    notice()->touchBackPressed();
    EXPECT_TRUE(pumpUntil([&] { return runningId() == GameScene::HOME_SCENE_ID; }));
    // Checked after home is running, so the route has come to its end and no battle was made on
    // the way.
    EXPECT_FALSE(seen.made);
}

TEST_F(MissionRestartSceneTest, IsRestartNeedsARunningMissionWithItsReadyRecord) {
    // Both conditions are needed: kind 1 with an empty record fails, and so do kinds 2 and 3 with
    // a filled one. isRestart() reads the shared state on each call, so one scene that is never
    // shown serves all the cases.
    const struct {
        int resultKind;
        const char* ready;
        bool restart;
    } cases[] = {{1, "ready", true}, {1, "", false}, {3, "ready", false}, {2, "ready", false}};
    RefPtr<MissionRestartScene> scene(new MissionRestartScene());
    for (const auto& c : cases) {
        UserMissionInfo::shared()->setMissionResultKind(c.resultKind);
        SaveUtils::saveUserDefaults(SuspendManager::kMissionReady, c.ready);
        EXPECT_EQ(scene->isRestart(), c.restart) << c.resultKind << " " << c.ready;
    }
    // The record was saved to the user defaults and the result kind to a shared object; both would
    // otherwise reach later tests.
    SuspendManager::shared()->deleteAll();
    UserMissionInfo::shared()->init();
}

}  // namespace
