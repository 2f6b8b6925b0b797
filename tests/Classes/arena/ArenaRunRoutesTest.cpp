// The arena run's router and the two connects around each battle, over the
// loopback game server: where a run under way goes on, the notice that says
// so, and the records settled before the end request leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "arena/ArenaBattleConnectScenes.h"
#include "arena/ArenaDispatcherScene.h"
#include "arena/ArenaScenes.h"
#include "lib/cri/CriLibraryContextManager.h"
#include "player/UserArenaBattleInfo.h"
#include "scene/SceneUtils.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

// Ids of the requests sent before and after a battle. The server's replies are scripted under
// them.
constexpr const char* kBattleStart = "7f1rg92L";
constexpr const char* kBattleEnd = "oQNtKU51";

// Turns each number into the state of one battle, counted from 1. The text field is filled in
// every record, so the end test can tell which one was emptied.
void setRun(const std::vector<int>& statuses) {
    UserArenaBattleInfoList* run = UserArenaBattleInfoList::shared();
    run->clear();
    int count = 0;
    for (int status : statuses) {
        UserArenaBattleInfo record;
        record.battleCnt = ++count;
        record.battleState = status;
        record.arenaText4 = "u1:500:320:40:12:0";
        run->pushback(record);
    }
}

class ArenaRunRoutesTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        registerArenaScenes();
        // The places where the routes end. Each gets a LandingScene, so a test can read the
        // running scene's id without building the real screen.
        for (int id : {50000, 50210, 50230, 50300})
            SceneUtils::registerGameScene(id, [](int) -> GameScene* { return new LandingScene(); });
        TextManager::shared()->addLines({"ARENA_RESTART_VS,Back to the opponent", "ARENA_RESTART_BATTLE,Back to the battle",
                                         "ARENA_RESTART_JUDGE,Back to the judgement",
                                         "ARENA_RESTART_GIVEUP,The battle is lost",
                                         "ARENA_RESTART_EXIT,The run ends"});
    }
    void TearDown() override {
        UserArenaBattleInfoList::shared()->clear();
        // This flag lives in a shared object and would otherwise stay set for later tests if the
        // end test stopped half way.
        CriLibraryContextManager::shared()->setArenaStartFlg(false);
        TextManager::shared()->clear();
        SceneServerFixture::TearDown();
    }
};

struct RouteCase {
    std::vector<int> statuses;
    ArenaDispatcherScene::eState state;
    const char* notice;  // empty: the change comes at once
    int target;
};

// State 2 means settled and is passed over; the first other state picks the route. In {2, 10, 0}
// the 10 decides and the 0 behind it is not looked at, and in {2, 7, 1} the unknown 7 leads to the
// top although a battle under way follows. An empty run is a state of its own, with no target here
// (-1).
TEST(ArenaRunRouter, TheFirstUnsettledRecordDecidesAndAFullySettledRunGoesToTheJudgement) {
    const RouteCase cases[] = {
        {{}, ArenaDispatcherScene::STATE_FRESH, "", -1},
        {{2, 2, 1}, ArenaDispatcherScene::STATE_BATTLE, "ARENA_RESTART_BATTLE", 50210},
        {{2, 2}, ArenaDispatcherScene::STATE_BATTLE_END, "ARENA_RESTART_JUDGE", 50300},
        {{2, 10, 0}, ArenaDispatcherScene::STATE_GIVEUP, "ARENA_RESTART_GIVEUP", 50221},
        {{0}, ArenaDispatcherScene::STATE_SUGGEST, "ARENA_RESTART_VS", 50230},
        {{2, 11}, ArenaDispatcherScene::STATE_ARENA_END, "ARENA_RESTART_EXIT", 50300},
        // A status nothing continues goes back to the top, not nowhere.
        {{2, 7, 1}, ArenaDispatcherScene::STATE_TOP, "", 50000},
    };
    for (const RouteCase& c : cases) {
        setRun(c.statuses);
        const ArenaDispatcherScene::eState state = ArenaDispatcherScene::findState(*UserArenaBattleInfoList::shared());
        EXPECT_EQ(state, c.state) << c.statuses.size() << " records";
        const char* notice = ArenaDispatcherScene::noticeTextOf(state);
        // States without a notice may give null, which is compared as an empty text.
        EXPECT_EQ(std::string(notice ? notice : ""), c.notice);
        EXPECT_EQ(ArenaDispatcherScene::transitionTargetOf(state), c.target);
    }
    UserArenaBattleInfoList::shared()->clear();
}

TEST(ArenaRunRouter, OnlyTheBattleTheJudgementAndTheRunsEndComeThroughBlack) {
    // Walks the enum by number, so the states between these two have to stay consecutive.
    for (int s = ArenaDispatcherScene::STATE_TOP; s <= ArenaDispatcherScene::STATE_ARENA_END; ++s) {
        // Starts as true, so a route that does not come through black has to write false; leaving
        // the value alone would fail.
        bool black = true;
        ArenaDispatcherScene::transitionTargetOf(static_cast<ArenaDispatcherScene::eState>(s), &black);
        const bool expected = s == ArenaDispatcherScene::STATE_BATTLE || s == ArenaDispatcherScene::STATE_BATTLE_END ||
                              s == ArenaDispatcherScene::STATE_ARENA_END;
        EXPECT_EQ(black, expected) << "state " << s;
    }
}

struct RoadCase {
    std::vector<int> statuses;
    const char* message;  // empty: no notice
    int landing;
};

// Runs the same decisions on a live scene. The empty run ends at 50230 although transitionTargetOf
// gives it -1, so a fresh start takes a way of its own.
TEST_F(ArenaRunRoutesTest, TheRouterShowsWhatIsResumedAndChangesWhenTheNoticeCloses) {
    const RoadCase cases[] = {
        {{}, "", 50230},
        {{2, 2, 1}, "Back to the battle", 50210},
        {{2, 2}, "Back to the judgement", 50300},
        {{0}, "Back to the opponent", 50230},
        {{2, 9}, "", 50000},
    };
    for (const RoadCase& c : cases) {
        setRun(c.statuses);
        // Built through the registry by its id, which also checks that registerArenaScenes
        // registered it.
        RefPtr<GameScene> built(SceneUtils::getGameScene(ArenaDispatcherScene::SCENE_ID));
        auto* router = dynamic_cast<ArenaDispatcherScene*>(built.get());
        ASSERT_NE(router, nullptr);
        show(router);
        if (*c.message) {
            ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; })) << c.message;
            EXPECT_EQ(notice()->getMessage(), c.message);
            EXPECT_EQ(notice()->getDialogID(), 0);
            // With a notice open, the router waits for this answer before it changes. Without one,
            // the change comes by itself.
            notice()->answerOk();
        }
        ASSERT_TRUE(pumpUntil([&] { return runningId() == c.landing; })) << "expected " << c.landing;
    }
}

// The run has a settled battle 1 and an unstarted battle 2, so a request that took the first
// record would send count 1 and not 2.
TEST_F(ArenaRunRoutesTest, TheStartSendsTheLastBattlesCountAndFadesToTheBattle) {
    server.reply(kBattleStart, emptyReplyFor(kBattleStart));
    setRun({2, 0});
    RefPtr<GameScene> built(SceneUtils::getGameScene(ArenaBattleStartConnectScene::SCENE_ID));
    ASSERT_NE(dynamic_cast<ArenaBattleStartConnectScene*>(built.get()), nullptr);
    show(built.get());
    EXPECT_TRUE(built->touchBackPressed()) << "the key is taken";
    ASSERT_TRUE(pumpUntil([&] { return runningId() == 50210; }));
    // A second request would mean that the battle was started twice.
    ASSERT_EQ(server.receivedCount(), 1u);
    auto arena = server.received().back().group("t3E7SxgV");
    ASSERT_FALSE(arena.empty());
    EXPECT_EQ(arena[0]["69vnphig"].to_str(), "2");
    // The last record was set up with state 0, yet 1 goes out.
    EXPECT_EQ(arena[0]["x9Jb6Rwm"].to_str(), "1");
}

struct EndCase {
    int sceneId;
    const char* result;
};

// One class serves both ids, and the id decides the result that is sent: 50220 reports 1 and
// 50221, the target of the give-up route, reports 2.
TEST_F(ArenaRunRoutesTest, TheEndSettlesTheLastRecordBeforeItsRequestAndEndsTheAbandonWatch) {
    for (const EndCase& c : {EndCase{50220, "1"}, EndCase{50221, "2"}}) {
        server.reply(kBattleEnd, emptyReplyFor(kBattleEnd));
        // The server keeps the requests of the first case, so the second has to count from here.
        const size_t before = server.receivedCount();
        // Battle 1 is already settled and battle 2 is under way, so a change to the wrong record
        // can be seen.
        setRun({2, 1});
        CriLibraryContextManager::shared()->setArenaStartFlg(true);
        RefPtr<GameScene> built(SceneUtils::getGameScene(c.sceneId));
        auto* end = dynamic_cast<ArenaBattleEndConnectScene*>(built.get());
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->getMySceneID(), c.sceneId);
        RefPtr<Scene> previous(director()->getRunningScene());  // kept alive: its address is not reused
        show(end);
        ASSERT_TRUE(pumpUntil([&] { return server.receivedCount() == before + 1; })) << c.sceneId;
        // In the second case the scene running at the start is already a 50300 left by the first,
        // so the id alone would be met at once. Comparing with the earlier scene makes sure that a
        // new one has arrived.
        ASSERT_TRUE(pumpUntil([&] { return runningId() == 50300 && director()->getRunningScene() != previous.get(); }));
        // A copy, so the checks do not depend on the server's own list.
        const gameserver::ReceivedRequest sent = server.received().back();
        auto arena = sent.group("t3E7SxgV");
        ASSERT_FALSE(arena.empty());
        EXPECT_EQ(arena[0]["69vnphig"].to_str(), "2");
        EXPECT_EQ(arena[0]["x9Jb6Rwm"].to_str(), "2") << "settled before the request was built";
        auto record = sent.group("yTEvm85f");
        ASSERT_FALSE(record.empty());
        EXPECT_EQ(record[0]["3tWuc7de"].to_str(), c.result);
        const UserArenaBattleInfo* last = UserArenaBattleInfoList::shared()->getBack();
        ASSERT_NE(last, nullptr);
        // The shared list was changed as well, not just the request: the last battle is now
        // settled and its text is emptied, while the first keeps its own.
        EXPECT_EQ(last->battleState, 2);
        EXPECT_EQ(last->arenaText4, "");
        EXPECT_EQ(UserArenaBattleInfoList::shared()->getList().front().arenaText4, "u1:500:320:40:12:0")
            << "only the last record";
        EXPECT_FALSE(CriLibraryContextManager::shared()->getArenaStartFlg());
    }
}

}  // namespace
