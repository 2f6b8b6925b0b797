// The opponent screen before each arena battle, over the loopback game
// server and a small archive holding its layout and one story script: the
// battle count it asks for, the two sides' texts, the round animation, the
// challenger's hidden data and story, and the battle button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "../protocol/SceneServerFixture.h"
#include "Cri/CriFs.h"
#include "arena/ArenaScenes.h"
#include "arena/ArenaSuggestEnemyScene.h"
#include "common/CommonUtils.h"
#include "master/ArenaMst.h"
#include "player/ArenaInfo.h"
#include "player/ArenaOppositionInfo.h"
#include "player/UserArenaBattleInfo.h"
#include "player/UserArenaBattleUnitInfo.h"
#include "scene/SceneUtils.h"
#include "script/BaseEventScene.h"
#include "ui/SpriteButton.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

// The start reply is filed with the server under this id and repeats it in its own request field.
// replyStart() takes both from here, so the two cannot drift apart.
constexpr const char* kArenaStart = "zu6ifpy0";
// SetUp() packs a file of this name into arena.cpk and replyStart() gives it to deck 40 by
// default. Both must agree, or the challenger's story would be refused as not installed.
constexpr const char* kScript = "storm_story.csv";

// Each line is x, y, width, height, id (the font size) and control name. player_image_clip and
// enemy_image_clip are listed three times each on purpose: the repeated names become the three
// points that getClipPoints() returns for a side.
const std::vector<std::string> kLayout = {
    "20,100,260,30,24,player_name",    "360,100,260,30,24,enemy_name",   "20,140,260,24,18,player_title",
    "360,140,260,24,18,enemy_title",   "20,180,260,24,18,player_rank",   "360,180,260,24,18,enemy_rank",
    "20,220,260,24,18,player_koinfo",  "360,220,260,24,18,enemy_koinfo", "20,260,200,24,18,player_abp",
    "360,260,200,24,18,enemy_abp",     "0,300,0,0,0,player_image_clip",  "320,300,0,0,0,player_image_clip",
    "0,800,0,0,0,player_image_clip",   "320,300,0,0,0,enemy_image_clip", "640,300,0,0,0,enemy_image_clip",
    "640,800,0,0,0,enemy_image_clip",  "160,500,0,0,0,player_image",     "480,500,0,0,0,enemy_image",
    "320,488,0,0,0,vs_mark",           "300,600,40,60,0,round_num",      "320,900,0,0,0,button_battle",
};

// The screen with its story push caught: the test closes the story itself.
class CaughtStory : public ArenaSuggestEnemyScene {
public:
    // Filled when the pushed scene is a BaseEventScene. Otherwise it keeps its default value while
    // pushes still goes up, so a test should check the count first and these contents after it.
    BaseEventScene::CParam pushed;
    int pushes = 0;

protected:
    // The base version is not called, so the story never covers the screen and no pop follows by
    // itself. A test that uses this class has to call onSceneVisible() to play the part of the
    // story closing.
    void pushEvent(GameScene* scene) override {
        RefPtr<GameScene> held(scene);  // made autoreleased: the test only reads its block
        if (auto* story = dynamic_cast<BaseEventScene*>(scene)) pushed = story->getParam();
        ++pushes;
    }
};

class ArenaSuggestEnemyTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        // A fatal failure in open() ends SetUp() here, because the next line already reads
        // files.resourceDir.
        ASSERT_NO_FATAL_FAILURE(files.open());
        // The root has to be set before the bind below, which names the archive without a
        // directory.
        criFs_SetRootDirectory(files.resourceDir->path().c_str());
        std::string layout;
        for (const std::string& line : kLayout) layout += line + "\n";
        ASSERT_NO_FATAL_FAILURE(files.pack("arena.cpk", {{ArenaSuggestEnemyScene::LAYOUT_FILE, layout, "", ""},
                                                        {kScript, "#story\n", "", ""}}));
        // Waiting matters: the layout and the script must be readable before a test builds the
        // screen or asks for an accepted script name.
        FileManager::shared()->bindCpkAndWait("arena.cpk");
        registerArenaScenes();
        // Scene changes need a registered target. These ids get a LandingScene, so a test can see
        // where the button leads without running the real screens.
        for (int id : {50000, 50200})
            SceneUtils::registerGameScene(id, [](int) -> GameScene* { return new LandingScene(); });
        // Each line is a key, a comma and the text. The units are joined to numbers, so a ranking
        // of 7 reads "7th" and 5 wins read "5W".
        TextManager::shared()->addLines({"ARENA_RANK_UNIT,th", "ARENA_WIN_UNIT,W", "ARENA_LOSE_UNIT,L",
                                         "ARENA_CHALLENGER_DATA,Unknown"});
        UserArenaInfo* standing = UserArenaInfo::shared();
        standing->ranking = 7;
        standing->arenaPoint = 1200;
        standing->winCnt = 5;
        // Losses are not stored but follow from battles less wins: 8 - 5 = 3, which the player's
        // text shows as "5W3L".
        standing->battleCnt = 8;
    }
    void TearDown() override {
        // These lists are shared singletons that outlive the test, so records, decks and texts
        // left here would show up in the next one.
        UserArenaBattleInfoList::shared()->clear();
        ArenaStormDeckMstList::shared()->clear();
        UserArenaInfo::shared()->clear();
        TextManager::shared()->clear();
        files.close();
        criFs_SetRootDirectory("");
        SceneServerFixture::TearDown();
    }

    // The start reply: the run's records so far plus the new battle against
    // a player (kind 1) or the deck 40 (kind 2).
    void replyStart(int battleCount, int kind, const std::string& deckScript = kScript) {
        // The list is emptied first because tests call this in a loop. Deck 40 then exists once,
        // with the script of the latest call.
        ArenaStormDeckMstList::shared()->clear();
        ArenaStormDeckMst deck;
        deck.setStormDeckNo(40);
        deck.setName("Storm");
        deck.setLeaderUnitID(10011);
        deck.setDispInfo("27,3");
        deck.setScript(deckScript);
        ArenaStormDeckMstList::shared()->add(deck);
        std::string records;
        for (int n = 1; n <= battleCount; ++n) {
            // Just the last record describes the new battle. With battleCount 3 and kind 2 the
            // records are numbered 1, 2 and 3; the first two are of kind 1 against "u100", and the
            // third is of kind 2 against "40", the deck number set above.
            const bool last = n == battleCount;
            records += std::string(n > 1 ? "," : "") + R"({"69vnphig": ")" + std::to_string(n) +
                       R"(", "KVP3uz6S": ")" + std::to_string(last ? kind : 1) + R"(", "X2xk8msg": ")" +
                       (last && kind == 2 ? "40" : "u100") + R"(", "x9Jb6Rwm": ")" + (last ? "0" : "2") + R"("})";
        }
        const std::string body =
            R"("t3E7SxgV": [)" + records + R"(], )"
            R"("NnaV37ep": [{"h7eY3sAK": "u100", "B5JQyV8j": "Aster", "TQb9SW7K": "12", "UIk2V70G": "1500",)"
            R"( "69vnphig": "0", "8CEu9Kcm": "0"}], )"
            R"("k4YVo1RM": [{"69vnphig": ")" + std::to_string(battleCount) + R"(", "qSYh7B9M": "0", "pn16CNah": "10011"}])";
        // The reply must be in place before the screen is shown, since showing it is what sends
        // the start request.
        server.reply(kArenaStart, replyOf(R"({"request": ")" + std::string(kArenaStart) +
                                          R"(", "header": {"e2LPRjc8": "t"}, "body": {)" + body + "}}"));
    }

    // Fills the client's own list before the screen opens, with records numbered from 1. The next
    // request is counted from these: none makes it ask for "1", two make it ask for "3".
    void setRun(int records) {
        UserArenaBattleInfoList* run = UserArenaBattleInfoList::shared();
        run->clear();
        for (int n = 1; n <= records; ++n) {
            UserArenaBattleInfo record;
            record.battleCnt = n;
            record.battleState = 2;
            run->pushback(record);
        }
    }

    // Reads the newest request, so at least one must have arrived; the caller waits on
    // receivedCount() first. A request without the group gives an empty string, which fails the
    // comparison instead of indexing an empty array.
    std::string sentCount() {
        auto arena = server.received().back().group("t3E7SxgV");
        return arena.empty() ? "" : arena[0]["69vnphig"].to_str();
    }

    // Owns the resource directory that holds arena.cpk, so it stays open from SetUp() until
    // TearDown().
    critest::CriWorld files;
};

TEST(ArenaSuggestEnemy, TheStoryScriptIsABareNameOfAnInstalledScriptOrNothing) {
    // Without an archive nothing is installed: even a bare name is refused.
    EXPECT_EQ(ArenaSuggestEnemyScene::acceptedScriptName(kScript), "");
    // Either kind of slash is refused, and so are two dots in a row even inside a name, as in
    // "storm..csv". The empty name is not a bare name either.
    const char* names[] = {"", "../storm_story.csv", "story/storm_story.csv", "story\\storm_story.csv", "..",
                           "storm..csv"};
    for (const char* name : names) EXPECT_FALSE(CommonUtils::isBareName(name)) << name;
    EXPECT_TRUE(CommonUtils::isBareName(kScript));
    EXPECT_EQ(ArenaSuggestEnemyScene::roundAnimeName(3), "vs_round_3/anime");
}

TEST_F(ArenaSuggestEnemyTest, OnlyABareNameTheArchivesHoldIsAccepted) {
    // "missing.csv" is well formed but not in the archive. The "./" and "x/../" forms would lead
    // to the installed script if they were resolved, and are still refused: the name itself has to
    // be bare.
    struct Case {
        const char* name;
        const char* accepted;
    } cases[] = {{kScript, kScript},           {"missing.csv", ""},  {"../storm_story.csv", ""},
                 {"./storm_story.csv", ""},     {"x/../storm_story.csv", ""}, {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(ArenaSuggestEnemyScene::acceptedScriptName(c.name), c.accepted) << c.name;
}

TEST_F(ArenaSuggestEnemyTest, TheStartAsksForTheNextBattleCountAndShowsThatRound) {
    struct Case {
        int recordsBefore;
        const char* sent;
        const char* roundAnime;
    } cases[] = {{0, "1", "vs_round_1/anime"}, {2, "3", "vs_round_3/anime"}};
    for (const Case& c : cases) {
        setRun(c.recordsBefore);
        replyStart(c.recordsBefore + 1, 1);
        // Taken before show() because the server's count runs on over both cases. Each pass then
        // waits for its own request and not for that of the pass before.
        const size_t before = server.receivedCount();
        // Built by id through SceneUtils, so this also checks that registerArenaScenes() made the
        // screen known under SCENE_ID.
        RefPtr<GameScene> built(SceneUtils::getGameScene(ArenaSuggestEnemyScene::SCENE_ID));
        auto* screen = dynamic_cast<ArenaSuggestEnemyScene*>(built.get());
        ASSERT_NE(screen, nullptr);
        show(screen);
        ASSERT_TRUE(pumpUntil([&] { return server.receivedCount() == before + 1; }));
        EXPECT_EQ(sentCount(), c.sent);
        ASSERT_TRUE(pumpUntil([&] { return screen->isVersusStarted(); })) << "the player side arrives";
        EXPECT_EQ(screen->getRoundAnimeName(), c.roundAnime);
    }
}

TEST_F(ArenaSuggestEnemyTest, APlayerWithoutBattlesShowsBothPartsWithZeroAndTheButtonLeadsToTheStart) {
    setRun(0);
    replyStart(1, 1);
    RefPtr<ArenaSuggestEnemyScene> screen(new ArenaSuggestEnemyScene());
    show(screen.get());
    ASSERT_TRUE(pumpUntil([&] { return screen->isInitialized(); }));
    EXPECT_FALSE(screen->getEnemy().challenger);
    // The opponent has 0 wins in 0 battles and still reads "0W0L", not an empty text. The player's
    // side comes from the standing set in SetUp(), the opponent's from the reply.
    const std::pair<const char*, const char*> texts[] = {
        {"enemy_name", "Aster"},   {"enemy_rank", "12th"},       {"enemy_koinfo", "0W0L"}, {"enemy_abp", "1500"},
        {"player_rank", "7th"},    {"player_koinfo", "5W3L"},    {"player_abp", "1200"},
    };
    for (const auto& t : texts) EXPECT_EQ(screen->getEntryText(t.first), t.second) << t.first;
    EXPECT_EQ(screen->getClipPoints(false).size(), 3u);
    EXPECT_EQ(screen->getClipPoints(true).size(), 3u);
    ASSERT_NE(screen->getBattleButton(), nullptr);
    EXPECT_TRUE(screen->touchBackPressed()) << "the key is taken";
    // The back key was pressed before the versus animation, so waiting this long gives a wrong
    // scene change time to happen before the running scene is checked.
    ASSERT_TRUE(pumpUntil([&] { return screen->isVersusStarted(); }));
    EXPECT_EQ(runningId(), ArenaSuggestEnemyScene::SCENE_ID) << "the back key went nowhere";
    EXPECT_TRUE(screen->isBattleButtonUsable());
    EXPECT_EQ(screen->isEventPushed(), false);
    screen->touchBattle();
    ASSERT_TRUE(pumpUntil([&] { return runningId() == ArenaSuggestEnemyScene::BATTLE_START_SCENE_ID; }));
}

TEST_F(ArenaSuggestEnemyTest, AChallengerHidesItsDataAndItsStoryComesBeforeTheButton) {
    setRun(0);
    replyStart(1, 2);
    RefPtr<CaughtStory> screen(new CaughtStory());
    show(screen.get());
    ASSERT_TRUE(pumpUntil([&] { return screen->isInitialized(); }));
    ASSERT_TRUE(screen->getEnemy().challenger);
    // The script survives because its name is bare and arena.cpk holds it; otherwise this text
    // would be empty.
    EXPECT_EQ(screen->getEventScript(), kScript);
    // The reply still carries Aster's rank and points, but for a challenger they are replaced. The
    // name is not hidden and comes from deck 40.
    for (const char* entry : {"enemy_rank", "enemy_koinfo"}) EXPECT_EQ(screen->getEntryText(entry), "Unknown") << entry;
    EXPECT_EQ(screen->getEntryText("enemy_abp"), "???");
    EXPECT_EQ(screen->getEntryText("enemy_name"), "Storm");
    ASSERT_NE(screen->getBattleButton(), nullptr);
    EXPECT_FALSE(screen->isBattleButtonUsable()) << "hidden from its creation on";
    ASSERT_TRUE(pumpUntil([&] { return screen->pushes == 1; })) << "the story after the versus panel";
    EXPECT_EQ(screen->pushed.scriptFile, kScript);
    for (int layer : screen->pushed.layers) EXPECT_EQ(layer, ArenaSuggestEnemyScene::EVENT_LAYER);
    // A tap while the story is still due must do nothing. The ten frames give a change started by
    // mistake time to show.
    screen->touchBattle();
    stepFrames(10);
    EXPECT_EQ(runningId(), ArenaSuggestEnemyScene::SCENE_ID) << "the button is not there yet";
    screen->onSceneVisible();  // the story has popped
    EXPECT_TRUE(screen->isBattleButtonUsable());
    screen->touchBattle();
    ASSERT_TRUE(pumpUntil([&] { return runningId() == ArenaSuggestEnemyScene::BATTLE_START_SCENE_ID; }));
}

TEST_F(ArenaSuggestEnemyTest, AChallengerStoryNamedOutsideTheInstalledScriptsPlaysNothing) {
    // One name climbs out of the directory, one goes into a subdirectory, and one is bare but not
    // installed. All three must end as if the deck had no story.
    for (const char* script : {"../storm_story.csv", "story/storm_story.csv", "missing.csv"}) {
        setRun(0);
        replyStart(1, 2, script);
        RefPtr<CaughtStory> screen(new CaughtStory());
        show(screen.get());
        ASSERT_TRUE(pumpUntil([&] { return screen->isVersusStarted(); })) << script;
        EXPECT_EQ(screen->getEventScript(), "") << script;
        // With no story to wait for, the button must be usable once the versus part starts, or the
        // player would be stuck on this screen.
        EXPECT_TRUE(screen->isBattleButtonUsable()) << script;
        // A story would be pushed after the versus part, so a few more frames pass before the
        // count is trusted to stay at zero.
        stepFrames(10);
        EXPECT_EQ(screen->pushes, 0) << script;
    }
}

}  // namespace
