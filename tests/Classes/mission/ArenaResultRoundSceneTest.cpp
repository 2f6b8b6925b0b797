// The arena run's final result over the loopback game server: the end
// request's battle count, the player's texts, the lines sliding in a
// quarter second apart with their jingles and arrivals, the back key held
// while the end request runs, and the next action's drops, the run cleared
// and the way to the drop step or the arena top.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "../protocol/SceneServerFixture.h"
#include "Cri/CriFs.h"
#include "base/AutoreleasePool.h"
#include "mission/ArenaResultRoundScene.h"
#include "mission/MissionResultDropScene.h"
#include "mission/MissionResultScenes.h"
#include "player/ArenaInfo.h"
#include "player/ArenaOppositionInfo.h"
#include "player/MissionRewardInfo.h"
#include "player/UserArenaBattleInfo.h"
#include "player/UserArenaBattleUnitInfo.h"
#include "scene/SceneUtils.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

// SetUp answers this request id with an empty reply, the first fixture test checks that the scene
// sends it, and the back key test replaces the answer with a handler that holds it.
constexpr const char* kArenaEnd = "3CG2JQxw";

// A record per battle: result (1 won, 2 lost) and drop text.
using Battle = std::pair<int, std::string>;

// Rebuilds the run from scratch with battles numbered from 1. The number ties the three lists
// together: battle 2 has the record with battleCnt 2, the opponent "u2" named "Rival2" and a
// leader unit with battleCnt 2. An empty vector leaves a run without records.
void setRun(const std::vector<Battle>& battles) {
    UserArenaBattleInfoList* run = UserArenaBattleInfoList::shared();
    run->clear();
    ArenaOppositionInfoList::shared()->removeAllObjects();
    int n = 0;
    for (const Battle& battle : battles) {
        ++n;
        UserArenaBattleInfo record;
        record.battleCnt = n;
        record.battleState = 2;
        record.battleResult = battle.first;
        record.dropInfoText = battle.second;
        // The two amounts differ in scale so that a sum shows which of them went in: three battles
        // give 100 + 200 + 300 from the points and 1 + 2 + 3 from the other value, 606 together.
        record.arenaPoint = 100 * n;
        record.arenaValue4 = n;
        record.opponentKind = 1;
        record.opponentID = "u" + std::to_string(n);
        run->pushback(record);
        auto* opponent = new ArenaOppositionInfo();
        // This must equal the record's opponentID above, or the line would have no rival name to
        // show.
        opponent->userID = "u" + std::to_string(n);
        opponent->handleName = "Rival" + std::to_string(n);
        ArenaOppositionInfoList::shared()->addObject(opponent);
        auto* leader = new UserArenaBattleUnitInfo();
        leader->battleCnt = n;
        leader->unitID = 10011;
        UserArenaBattleUnitInfoList::shared()->addObject(leader);
    }
}

// Calls the scene's static helpers without a screen or server. For each won battle within the line
// count, the text between the first and second comma is taken and a comma is put after it, so
// "10:1:1,2:20001:3,9:9:9" yields "2:20001:3,". A text without a comma adds nothing, while an
// empty second element still adds its comma.
TEST(ArenaResultRound, TheSecondDropElementOfEachWonBattleIsCollected) {
    const struct {
        const char* name;
        std::vector<Battle> battles;
        int lines;
        const char* drops;
    } cases[] = {
        {"two won battles", {{1, "10:1:1,1:10011:1"}, {1, "10:1:1,2:20001:3,9:9:9"}}, 2, "1:10011:1,2:20001:3,"},
        {"one element only", {{1, "10:1:1"}, {1, "10:1:1,A"}}, 2, "A,"},
        {"a lost battle's drops", {{1, ""}, {2, "10:1:1,B"}}, 2, ""},
        {"past the lines", {{1, "x,A"}, {1, "x,B"}}, 1, "A,"},
        {"an empty second element", {{1, "x,,y"}}, 1, ","},
    };
    for (const auto& c : cases) {
        setRun(c.battles);
        EXPECT_EQ(ArenaResultRoundScene::collectDrops(*UserArenaBattleInfoList::shared(), c.lines), c.drops) << c.name;
    }
    // The middle battle is lost and its 202 still counts, so the gained points, unlike the drops,
    // do not depend on the result.
    setRun({{1, ""}, {2, ""}, {1, ""}});
    EXPECT_EQ(ArenaResultRoundScene::gainedAbp(*UserArenaBattleInfoList::shared(), 3), 101 + 202 + 303);
    // The lists are shared by the whole process and this test has no fixture to empty them, so it
    // does so itself.
    UserArenaBattleInfoList::shared()->clear();
    UserArenaBattleUnitInfoList::shared()->removeAllObjects();
    ArenaOppositionInfoList::shared()->removeAllObjects();
    AutoreleasePool::getInstance()->clear();  // the records were handed over autoreleased
}

// Each entry starts with its position and size and ends with the name the scene looks it up by.
// The entries here occur once; those of the battle lines are added by roundLayout().
const std::vector<std::string> kLines = {
    "320,60,0,0,0,result",          "320,60,200,40,28,result_label",      "320,200,0,0,0,panel",
    "140,150,300,30,24,player_name", "140,180,300,24,18,player_title",     "400,150,200,30,24,player_abp",
    "140,210,200,24,18,player_win_lose", "360,210,200,24,18,player_consecutive_win",
    "400,240,200,30,24,player_get_abp", "20,150,100,100,0,player_icon",    "20,150,0,0,0,round_bg",
    "220,1000,0,0,0,btn_next",
};

std::string roundLayout() {
    std::string text;
    for (const std::string& line : kLines) text += line + "\n";
    for (int n = 1; n <= 5; ++n) {
        // Lines stand 120 apart, from 420 for the first to 900 for the fifth, which keeps them
        // above the next button at 1000.
        const std::string y = std::to_string(300 + 120 * n), s = std::to_string(n);
        for (const std::string& entry :
             {"320," + y + ",0,0,0,enemy_line_" + s, "40," + y + ",0,0,0,enemy_round_" + s,
              "560," + y + ",0,0,0,enemy_win_lose_" + s, "100," + y + ",80,80,0,enemy_icon_" + s,
              "200," + y + ",200,30,24,enemy_name_" + s, "200," + y + ",200,24,18,enemy_title_" + s,
              "190," + y + ",0,0,0,enemy_title_icon_" + s})
            text += entry + "\n";
    }
    return text;
}

// The final result with its players and jingles kept, each jingle with the
// frame it came in.
class Round : public ArenaResultRoundScene {
public:
    int frame = 0;
    std::vector<std::pair<int, int>> jingles;  // (id, frame)
    std::vector<std::string> animes;
    void updateEvent() override {
        // Counted before the scene's own update, so a jingle played during the first update is
        // kept with frame 1.
        ++frame;
        ArenaResultRoundScene::updateEvent();
    }

protected:
    // Keeps the name and creates no player. The scene gets null back, so the tests count
    // animations without needing their files.
    SSAnime* playAnime(const std::string& anime, float, float, int, int) override {
        animes.push_back(anime);
        return nullptr;
    }
    void playJingle(int id) override { jingles.emplace_back(id, frame); }
};

class ArenaResultRoundTest : public SceneServerFixture {
protected:
    // The order matters: the file root is set before the layout is packed and bound, and layout,
    // scenes, texts and standing are all in place before a test opens the screen. The fatal
    // failure checks stop the setup at a file step that failed.
    void SetUp() override {
        SceneServerFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(files.open());
        criFs_SetRootDirectory(files.resourceDir->path().c_str());
        ASSERT_NO_FATAL_FAILURE(files.pack("round.cpk", {{ArenaResultRoundScene::LAYOUT_FILE, roundLayout(), "", ""}}));
        FileManager::shared()->bindCpkAndWait("round.cpk");
        registerMissionResultScenes();
        // Gives the scene change a factory for this id, so that leaving the result can build a
        // plain landing scene.
        SceneUtils::registerGameScene(50000, [](int) -> GameScene* { return new LandingScene(); });
        TextManager::shared()->addLines({"ARENA_RESULT,Result", "ARENA_WIN_UNIT,W", "ARENA_LOSE_UNIT,L",
                                         "ARENA_CONSECUTIVE_WIN_UNIT, in a row"});
        UserArenaInfo* standing = UserArenaInfo::shared();
        standing->arenaPoint = 1320;
        // Losses are not stored but follow from the difference: 7 wins in 9 battles must read as 2
        // losses.
        standing->winCnt = 7;
        standing->battleCnt = 9;
        standing->consecutiveWinCnt = 2;
        // The default answer. A test that needs another one registers its own handler afterwards.
        server.reply(kArenaEnd, emptyReplyFor(kArenaEnd));
    }
    void TearDown() override {
        // Comes first so that a handler still holding its reply, for instance after a failed
        // assertion, ends its wait before the server is taken down.
        release = true;
        // The screen goes before the lists it reads are emptied, and the pool is cleared next to
        // drop what was autoreleased.
        screen.reset();
        AutoreleasePool::getInstance()->clear();
        UserArenaBattleInfoList::shared()->clear();
        UserArenaBattleUnitInfoList::shared()->removeAllObjects();
        ArenaOppositionInfoList::shared()->removeAllObjects();
        UserArenaInfo::shared()->clear();
        MissionRewardInfo::shared()->init();
        // The result screens share static slots, such as the background button, which would
        // otherwise reach into the next test.
        MissionResultBaseScene::clearResultSlots();
        TextManager::shared()->clear();
        files.close();
        criFs_SetRootDirectory("");
        SceneServerFixture::TearDown();
    }

    // Fills the run before the screen exists, because the screen reads it while starting. The
    // returned pointer is borrowed from the screen member, so another open() replaces it. A
    // timeout is an EXPECT because a function that returns a value cannot use gtest's ASSERT
    // macros.
    Round* open(const std::vector<Battle>& battles) {
        setRun(battles);
        screen = RefPtr<Round>(new Round());
        show(screen.get());
        EXPECT_TRUE(pumpUntil([&] { return screen->isInitialized(); }));
        return screen.get();
    }
    // Reads the newest request, so at least one must have arrived. A request without the group
    // gives "", which matches none of the expected counts.
    std::string sentCount() {
        auto arena = server.received().back().group("t3E7SxgV");
        return arena.empty() ? "" : arena[0]["69vnphig"].to_str();
    }

    critest::CriWorld files;
    RefPtr<Round> screen;
    // Atomic because the server's handler uses both flags while the test goes on pumping frames:
    // the handler sets arrived, and the test sets release.
    std::atomic<bool> release{false};
    std::atomic<bool> arrived{false};
};

// The number sent is that of the last battle, 3 for three records. An empty run sends 1 and not 0,
// although it has no lines to show.
TEST_F(ArenaResultRoundTest, TheEndRequestNamesTheLastBattleAndOneWithoutRecords) {
    const struct {
        std::vector<Battle> battles;
        const char* sent;
    } cases[] = {{{{1, ""}, {1, ""}, {2, ""}}, "3"}, {{}, "1"}};
    for (const auto& c : cases) {
        // The received requests add up over both cases, so the check compares with the count
        // before opening: one opening sends one request.
        const size_t before = server.receivedCount();
        open(c.battles);
        ASSERT_EQ(server.receivedCount(), before + 1);
        EXPECT_EQ(server.received().back().requestId, kArenaEnd);
        EXPECT_EQ(sentCount(), c.sent);
        EXPECT_EQ(screen->getLineCount(), static_cast<int>(c.battles.size()));
    }
}

// Three battles from setRun() give 606, the lost one included. The other numbers come from the
// standing in SetUp, and the leading space in " in a row" belongs to the text, which gives "2 in a
// row".
TEST_F(ArenaResultRoundTest, ThePlayersPanelReadsTheStandingAndTheRunsAbp) {
    open({{1, ""}, {1, ""}, {2, ""}});
    const std::pair<const char*, const char*> texts[] = {
        {"result_label", "Result"},      {"player_abp", "1320"},
        {"player_win_lose", "7W2L"},     {"player_consecutive_win", "2 in a row"},
        {"player_get_abp", "606"},       {"enemy_name_2", "Rival2"},
        {"enemy_name_4", ""},  // no fourth battle: its line is not drawn
    };
    for (const auto& t : texts) EXPECT_EQ(screen->getEntryText(t.first), t.second) << t.first;
    // The arguments are wins and battles. No battles give an empty text, and 3 wins of 3 leave out
    // the loss part instead of showing a zero.
    EXPECT_EQ(ArenaResultRoundScene::makeWinLoseText(0, 0), "");
    EXPECT_EQ(ArenaResultRoundScene::makeWinLoseText(3, 3), "3W");
    EXPECT_NE(MissionResultBaseScene::getNextResultBg(), nullptr) << "the next button is the step's background button";
}

TEST_F(ArenaResultRoundTest, LinesSlideInAQuarterSecondApartAndFiveWinsEndWithTheirJingle) {
    open(std::vector<Battle>(5, Battle{1, ""}));
    // A won line plays two animations, the frame light and the down text, so ten of them mean that
    // the fifth line has arrived. Waiting for the count avoids guessing a number of frames.
    ASSERT_TRUE(pumpUntil([&] { return screen->animes.size() == 10; }, 10.0)) << screen->animes.size();
    ASSERT_TRUE(screen->isStarted());
    std::vector<int> starts;
    for (const auto& [id, frame] : screen->jingles)
        if (id == ArenaResultRoundScene::JINGLE_LINE) starts.push_back(frame);
    ASSERT_EQ(starts.size(), 5u);
    for (size_t i = 1; i < starts.size(); ++i) {
        // 15 frames of 1/60 s, one frame either way for the actions' own step.
        EXPECT_NEAR(starts[i] - starts[i - 1], 15, 1) << "line " << i + 1;
    }
    ASSERT_EQ(screen->jingles.back().first, ArenaResultRoundScene::JINGLE_ALL_WON) << "after the fifth line";
    EXPECT_EQ(screen->jingles.size(), 6u);
    EXPECT_EQ(screen->animes[0], "arena_result_frame_light/anime");
    EXPECT_EQ(screen->animes[1], "arena_result_down_txt/anime");
    EXPECT_EQ(screen->getLineAnchors().size(), 5u);
    // The icon entry starts at 100 and is 80 wide, so its centre lies at 100 + 80 / 2 = 140.
    EXPECT_FLOAT_EQ(screen->getLineAnchors().at(0).x, 140) << "the icon's centre";
}

TEST_F(ArenaResultRoundTest, ALostLastBattleHasNoClosingJingleAndLostLinesNoDefeatMark) {
    open({{1, ""}, {1, ""}, {1, ""}, {1, ""}, {2, ""}});
    // Four won lines play two animations and the lost one plays one: 4 * 2 + 1 = 9.
    ASSERT_TRUE(pumpUntil([&] { return screen->animes.size() == 9; }, 10.0)) << screen->animes.size();
    // Half a second more at 60 frames a second, so a closing jingle that came late would still be
    // caught.
    stepFrames(30);
    EXPECT_EQ(screen->jingles.size(), 5u);
    for (const auto& [id, frame] : screen->jingles) EXPECT_EQ(id, ArenaResultRoundScene::JINGLE_LINE);
}

TEST_F(ArenaResultRoundTest, TheBackKeyWaitsForTheEndRequest) {
    server.handle(kArenaEnd, [this](const gameserver::ReceivedRequest&) {
        arrived = true;
        // The wait ends by itself after 5000 sleeps of 2 ms, about ten seconds, so a failing test
        // cannot hold the server for good.
        for (int i = 0; i < 5000 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return emptyReplyFor(kArenaEnd);
    });
    // Written out instead of calling open(), which would pump until the screen is initialized,
    // while this test has to act with the reply still held.
    setRun({{1, "x,A"}});
    screen = RefPtr<Round>(new Round());
    show(screen.get());
    // The server holds the reply until the test lets it go.
    ASSERT_TRUE(pumpUntil([&] { return arrived.load(); }));
    stepFrames(3);
    // Proves that the key below is pressed during the request; without it, a refusal could have
    // another cause.
    ASSERT_TRUE(screen->isConnect());
    screen->onTouchAndroidBackKey();
    EXPECT_FALSE(screen->isLeaving());
    EXPECT_EQ(UserArenaBattleInfoList::shared()->getList().size(), 1u) << "the run is still there";
    release = true;
    ASSERT_TRUE(pumpUntil([&] { return screen->isInitialized(); }));
    // Being initialized and having no request running are separate states, and the key is tried
    // again once both waits are over.
    ASSERT_TRUE(pumpUntil([&] { return !screen->isConnect(); }));
    screen->onTouchAndroidBackKey();
    EXPECT_TRUE(screen->isLeaving());
}

// Battle 1 gives A and battle 3 gives B. Battle 2 is lost, so its C is dropped, and battle 4 has
// no second element, so "D" adds nothing. The result is "A,B,".
TEST_F(ArenaResultRoundTest, NextHandsTheWonBattlesDropsToTheDropStepAndClearsTheRun) {
    open({{1, "10:1:1,A"}, {2, "10:1:1,C"}, {1, "10:1:1,B"}, {1, "D"}});
    EXPECT_TRUE(screen->touchBackPressed());
    EXPECT_TRUE(UserArenaBattleInfoList::shared()->getList().empty());
    EXPECT_EQ(MissionRewardInfo::shared()->getRewardDropInfo(), "A,B,");
    auto* step = dynamic_cast<MissionResultDropScene*>(screen->getChangecSceneInstance());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->getType(), MissionResultDropScene::UNITS_ONLY);
    EXPECT_EQ(step->getNextSceneID(), ArenaResultRoundScene::ARENA_TOP_SCENE_ID);
    EXPECT_EQ(step->getHeaderActionPointType(), ArenaResultRoundScene::ARENA_ORB_KIND);
    // A second press is still taken as handled but must keep the drop step already built, or the
    // player would get a second scene.
    EXPECT_TRUE(screen->touchBackPressed());
    EXPECT_EQ(screen->getChangecSceneInstance(), step) << "once only";
}

TEST_F(ArenaResultRoundTest, ARunLostInBattleOneGoesToTheArenaTopWithoutADropStep) {
    // Emptied beforehand so that the comparison below shows what leaving the screen did and not a
    // text kept from elsewhere.
    MissionRewardInfo::shared()->setRewardDropInfo("");
    open({{2, "10:1:1,A"}});
    EXPECT_EQ(screen->getLineCount(), 1);
    EXPECT_TRUE(screen->touchBackPressed());
    EXPECT_TRUE(UserArenaBattleInfoList::shared()->getList().empty());
    EXPECT_EQ(MissionRewardInfo::shared()->getRewardDropInfo(), "");
    const GameScene* next = screen->getChangecSceneInstance();
    ASSERT_NE(next, nullptr);
    // The one battle is lost, its A is not collected, and with no drops the way leads past the
    // drop step.
    EXPECT_EQ(dynamic_cast<const MissionResultDropScene*>(next), nullptr);
    EXPECT_EQ(next->getMySceneID(), ArenaResultRoundScene::ARENA_TOP_SCENE_ID);
}

}  // namespace
