// The judgement after an arena battle: the ABP breakdown and its count-up,
// the gained ABP and the run's end; on screen over the loopback game server
// the window's OK rule, which buttons each outcome offers, the challenger's
// hidden ABP, following the opponent (a refused follow is not reported as
// done), and continue, retire and exit with their dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "../protocol/SceneServerFixture.h"
#include "Cri/CriFs.h"
#include "arena/ArenaAbpCount.h"
#include "arena/ArenaResultJudgeScene.h"
#include "arena/ArenaScenes.h"
#include "arena/ArenaTopScene.h"
#include "base/AutoreleasePool.h"
#include "common/ParamList.h"
#include "master/ArenaMst.h"
#include "master/DefineMst.h"
#include "master/SystemMst.h"
#include "player/ArenaOppositionInfo.h"
#include "player/FriendInfo.h"
#include "player/ShopInfo.h"
#include "player/UserActionPointInfo.h"
#include "player/UserArenaBattleInfo.h"
#include "player/UserArenaBattleUnitInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "protocol/HttpConnector.h"
#include "scene/ConfirmScene.h"
#include "scene/ConnectScene.h"
#include "scene/NoticeScene.h"
#include "scene/SceneUtils.h"
#include "ui/GameLayer.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

// Id of the follow request. The tests script the loopback server's reply under it and compare it
// with the id of the request that arrived.
constexpr const char* kFollow = "WUNi08YL";
constexpr const char* kShopUse = "xe8tiSf4";
using Abp = ArenaAbpCount;

// ---------------------------------------------------------------- the numbers, no screen

TEST(ArenaAbpCount, EachKindRangeHasItsCategoryAndEveryOtherKindIsBase) {
    // Both ends of each bonus range are listed, with the nearest kinds outside them: 4 is still a
    // comeback and 5 already perfect, 19 is base and 20 consecutive, 32 is battle turn and 33 base
    // again. The kinds -1 and 99 show that an unknown number falls to base instead of being
    // dropped.
    const struct {
        int kind;
        Abp::Category category;
    } cases[] = {{0, Abp::COMEBACK},     {4, Abp::COMEBACK},     {5, Abp::PERFECT},     {7, Abp::PERFECT},
                 {8, Abp::BASE},         {19, Abp::BASE},        {20, Abp::CONSECUTIVE}, {27, Abp::CONSECUTIVE},
                 {28, Abp::BASE},        {30, Abp::BATTLE_TURN}, {32, Abp::BATTLE_TURN}, {33, Abp::BASE},
                 {-1, Abp::BASE},        {99, Abp::BASE}};
    for (const auto& c : cases) EXPECT_EQ(Abp::categoryOf(c.kind), c.category) << c.kind;
}

// The second argument of read is the gained ABP, and it joins the base category: 100 gained plus
// the 10 of kind 99 make 110. Kind 0 puts 30 into comeback and kind 21 puts 50 into consecutive,
// so the full total is 190.
TEST(ArenaAbpCount, TheBreakdownCountsUpOneCategoryASecondFromHalfASecond) {
    Abp abp;
    abp.read("0:30,21:50,99:10", 100);
    abp.schedule();
    // Both arrays are indexed by the category's enum value, so reordering the enum breaks them.
    // Categories worth nothing take no slot in the schedule: the three filled ones start at 0.5,
    // 1.5 and 2.5 s with no gap between them.
    const int values[] = {110, 0, 30, 50, 0};
    const float starts[] = {0.5f, 0, 1.5f, 2.5f, 0};
    for (int c = 0; c < Abp::CATEGORIES; ++c) {
        EXPECT_EQ(abp.getValue(Abp::Category(c)), values[c]) << Abp::labelOf(Abp::Category(c));
        EXPECT_FLOAT_EQ(abp.getStartTime(Abp::Category(c)), starts[c]) << Abp::labelOf(Abp::Category(c));
    }
    // The last filled category starts at 2.5 s and counts for one second.
    EXPECT_FLOAT_EQ(abp.getEndTime(), 3.5f);
    // Each category grows evenly over its second, and the finished ones stay in the sum. At 1.0 s
    // base is half way, 110 / 2 = 55; at 2.0 s it is 110 + 15 = 125; at 3.0 s it is 110 + 30 + 25
    // = 165. Before 0.5 s nothing shows, and after 3.5 s the total stays at 190.
    const struct {
        float at;
        int total;
    } road[] = {{0.25f, 0}, {1.0f, 55}, {2.0f, 125}, {3.0f, 165}, {3.5f, 190}, {5.0f, 190}};
    float elapsed = 0;
    for (const auto& r : road) {
        // advance takes the time since the last call, not a point in time, so the road's absolute
        // times are turned into steps.
        abp.advance(r.at - elapsed);
        elapsed = r.at;
        EXPECT_EQ(abp.getShownTotal(), r.total) << "at " << r.at << " s";
    }
    EXPECT_FALSE(abp.isCounting());
}

// A piece with no colon ("5") and an empty piece are skipped, while a third field is ignored. With
// nothing gained, base holds just the 9 of kind 99.
TEST(ArenaAbpCount, AnEmptyCategoryStaysAtZeroAndShortPairsAreSkipped) {
    Abp abp;
    abp.read("30:40,5,,7:,99:9,1:2:3", 0);
    abp.schedule();
    // "7:" gives perfect 0; "1:2:3" is a comeback of 2.
    EXPECT_EQ(abp.getValue(Abp::BATTLE_TURN), 40);
    EXPECT_EQ(abp.getValue(Abp::PERFECT), 0);
    EXPECT_EQ(abp.getValue(Abp::BASE), 9);
    EXPECT_EQ(abp.getValue(Abp::COMEBACK), 2);
    // The slots go by category order and not by the order in the text: kind 30 comes first in the
    // string, yet base starts before battle turn.
    EXPECT_FLOAT_EQ(abp.getStartTime(Abp::BASE), 0.5f);
    EXPECT_FLOAT_EQ(abp.getStartTime(Abp::BATTLE_TURN), 1.5f);
    EXPECT_FLOAT_EQ(abp.getStartTime(Abp::COMEBACK), 2.5f);
    EXPECT_FLOAT_EQ(abp.getStartTime(Abp::PERFECT), 0) << "no start time for nothing";
    // One step far past the end must stop at the full values: 9 + 40 + 2 = 51, with the empty
    // category still at 0.
    abp.advance(100);
    EXPECT_EQ(abp.getShown(Abp::PERFECT), 0);
    EXPECT_EQ(abp.getShownTotal(), 51);
}

TEST(ArenaAbpCount, FinishingShowsEverythingAndStopsTheCount) {
    Abp abp;
    abp.read("0:30", 100);
    abp.schedule();
    // At 0.6 s base is just 0.1 s into its own second and comeback has not begun, so finish has to
    // complete a running category as well as a waiting one.
    abp.advance(0.6f);
    ASSERT_TRUE(abp.isCounting());
    abp.finish();
    EXPECT_FALSE(abp.isCounting()) << "a second OK closes the window";
    EXPECT_EQ(abp.getShownTotal(), 130);
}

// The pairs and the gained value come from text and a record, so their sums can leave the int
// range. Here base adds the largest int three times and must stop at it, and comeback adds -5 to
// the smallest int and must not wrap round to a positive number.
TEST(ArenaAbpCount, HugeValuesStayInsideTheIntRange) {
    Abp abp;
    abp.read("99:2147483647,98:2147483647,0:-2147483648,1:-5", 2147483647);
    abp.schedule();
    EXPECT_EQ(abp.getValue(Abp::BASE), 2147483647);
    EXPECT_FLOAT_EQ(abp.getStartTime(Abp::COMEBACK), 0) << "a negative sum shows nothing";
    // At 1.2 s base is 0.7 of the way up. A product or conversion that overflowed would show here
    // as a negative number.
    abp.advance(1.2f);
    EXPECT_GE(abp.getShown(Abp::BASE), 0);
    abp.advance(10);
    // The total is also held at the largest int, and the negative comeback sum takes nothing away
    // from it.
    EXPECT_EQ(abp.getShownTotal(), 2147483647);
}

// Appends one settled battle (state 2) against a player (kind 1). The ABP of a battle is in two
// fields, the gained points and a bonus, and the sums under test add both.
void setRecord(UserArenaBattleInfoList* run, int battle, int result, int gained, int bonus) {
    UserArenaBattleInfo record;
    record.battleCnt = battle;
    record.battleState = 2;
    record.battleResult = result;
    record.arenaPoint = gained;
    record.arenaValue4 = bonus;
    record.opponentKind = 1;
    record.opponentID = "u" + std::to_string(battle);
    run->pushback(record);
}

// Battle n is given 10 * n points and a bonus of n, so it is worth 11 * n and each sum shows which
// battles went into it. After a win the gained ABP is the sum over the run so far; after a loss it
// is that of the lost battle alone, so {1, 2} gives 22 and not 33. The run is over after a loss or
// after the fifth win.
TEST(ArenaResultJudge, TheGainedAbpAndTheRunsEndFollowTheLastRecord) {
    UserArenaBattleInfoList* run = UserArenaBattleInfoList::shared();
    const struct {
        std::vector<int> results;  // 1 won, 2 lost, per battle
        bool won;
        int gained;
        bool over;
    } cases[] = {
        {{1, 1, 1}, true, 11 + 22 + 33, false},
        {{1, 2}, false, 22, true},
        {{2}, false, 11, true},
        {{1, 1, 1, 1, 1}, true, 11 + 22 + 33 + 44 + 55, true},
    };
    for (const auto& c : cases) {
        // The list is a shared singleton, so records of the previous case would otherwise be
        // counted again.
        run->clear();
        int n = 0;
        for (int result : c.results) {
            ++n;
            setRecord(run, n, result, 10 * n, n);
        }
        EXPECT_EQ(ArenaResultJudgeScene::gainedAbp(*run, n, c.won), c.gained) << n << " battles";
        EXPECT_EQ(ArenaResultJudgeScene::isBattleEnd(*run), c.over) << n << " battles";
    }
    // A battle the run lacks adds nothing: the first record does not stand in for it.
    run->clear();
    // Battle 2 is left out on purpose. A won battle 3 then sums 11 + 33, and a loss asked for
    // battle 2 finds no record and gives 0.
    setRecord(run, 1, 1, 10, 1);
    setRecord(run, 3, 1, 30, 3);
    EXPECT_EQ(ArenaResultJudgeScene::gainedAbp(*run, 3, true), 11 + 33);
    EXPECT_EQ(ArenaResultJudgeScene::gainedAbp(*run, 2, false), 0);
    // Leaves the shared list empty for the tests that follow.
    run->clear();
}

// ---------------------------------------------------------------- on screen

const std::vector<std::string> kLayout = {
    "0,0,640,1136,0,input_panel",          "320,60,0,0,0,result",
    "320,60,200,40,28,result_label",       "320,110,0,0,0,round",
    "320,150,0,0,0,round_num",             "320,560,0,0,0,get_abp_window",
    "420,560,0,0,0,get_abp_pt",            "300,550,100,30,24,get_abp",
    "0,200,640,120,0,result_me",           "0,340,640,120,0,result_enemy",
    "140,210,300,30,24,name_me",           "140,350,300,30,24,name_enemy",
    "140,240,300,24,18,title_me",          "140,380,300,24,18,title_enemy",
    "20,210,100,100,0,icon_me",            "20,350,100,100,0,icon_enemy",
    "400,280,200,30,24,ABP0_1_me",         "400,420,200,30,24,ABP1_1_enemy",
    "500,210,100,100,0,win_me",            "500,350,100,100,0,win_enemy",
    "520,470,0,0,0,btn_follow",            "40,900,0,0,0,btn_continue",
    "340,900,0,0,0,btn_retire",            "200,900,0,0,0,btn_exit",
    "40,850,0,0,0,next_first_turn",        "420,860,0,0,0,orb_icon",
    "440,850,40,30,24,orb_current_num",    "480,850,60,30,24,orb_max_num",
    "60,300,520,500,0,abp_window",         "80,380,480,0,0,abp_window_line",
    "500,330,0,0,0,abp_window_pt_mark",    "80,330,0,0,0,abp_window_get_abp_label",
    "80,400,0,0,0,abp_window_base_abp_label", "80,440,0,0,0,abp_window_battle_turn_label",
    "80,480,0,0,0,abp_window_gyakuten_win_label", "80,520,0,0,0,abp_window_perfect_win_label",
    "80,560,0,0,0,abp_window_consecutive_win_label", "300,330,180,30,28,abp_window_get_abp",
    "300,400,180,30,24,abp_window_base_abp", "300,440,180,30,24,abp_window_battle_turn",
    "300,480,180,30,24,abp_window_gyakuten_win", "300,520,180,30,24,abp_window_perfect_win",
    "300,560,180,30,24,abp_window_consecutive_win", "200,700,0,0,0,btn_abp_window_ok",
};

// The judgement with its dialogs and notices kept as asked; the connect
// screen is pushed for real so a follow runs its whole road.
class Judge : public ArenaResultJudgeScene {
public:
    // While recordPushes is off, as it is during opening, each push goes through to the real
    // scene. Once it is on, a pushed scene is kept in the list and not shown, so a test has to
    // call the answer methods itself; a ConnectScene is still pushed, because the follow request
    // depends on it running.
    void pushScene(GameScene* scene, bool fade) override {
        if (!recordPushes || dynamic_cast<ConnectScene*>(scene)) return ArenaResultJudgeScene::pushScene(scene, fade);
        pushed.push_back(RefPtr<GameScene>(scene));
    }
    // Looks at the newest push and no further back. It gives null both when nothing was pushed and
    // when the newest scene is of another type, so an ASSERT_NE on it also checks the type.
    template <class T>
    T* last() const {
        return pushed.empty() ? nullptr : dynamic_cast<T*>(pushed.back().get());
    }
    std::vector<std::string> animes;
    bool recordPushes = false;
    // Holds a reference to each recorded scene, as the director never takes these over and the
    // tests read them after the push.
    std::vector<RefPtr<GameScene>> pushed;

protected:
    // Notes the name and builds no animation. The screen gets null back, so its code has to cope
    // with having no animation object.
    SSAnime* playAnime(const std::string& anime, float, float) override {
        animes.push_back(anime);
        return nullptr;
    }
};

// Stores the number as text, the form in which the define master holds its values.
void setDefine(const char* name, int value) {
    auto* d = new DefineMst();
    d->setName(name);
    d->setValue(std::to_string(value));
    DefineMstList::shared()->addObject(name, d);
}

class ArenaResultJudgeTest : public SceneServerFixture {
protected:
    // The base fixture comes first, then the packed layout, the scene factories, the texts and the
    // master data. All of it must be in place before open() is called, since the screen reads it
    // while it is being built.
    void SetUp() override {
        SceneServerFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(files.open());
        // Set before the cpk is bound, because the pack is then named by its bare file name,
        // relative to this root.
        criFs_SetRootDirectory(files.resourceDir->path().c_str());
        std::string layout;
        for (const std::string& line : kLayout) layout += line + "\n";
        ASSERT_NO_FATAL_FAILURE(files.pack("judge.cpk", {{ArenaResultJudgeScene::LAYOUT_FILE, layout, "", ""}}));
        FileManager::shared()->bindCpkAndWait("judge.cpk");
        registerArenaScenes();
        // A change to one of these ids arrives at a plain LandingScene, so no real screen with its
        // own data needs is built.
        for (int id : {50230, 50330})
            SceneUtils::registerGameScene(id, [](int) -> GameScene* { return new LandingScene(); });
        TextManager::shared()->addLines({"ARENA_RESULT,Result", "ARENA_CHALLENGER_DATA,Unknown",
                                         "ARENA_NEXT_BATTLE_CONFIRM,Use <param=count> orb?", "ARENA_NO_ORB,No orb left",
                                         "ARENA_EXIT_CONFIRM,Leave the run?", "ARENA_SHORTAGE_FIGHT_TITLE,No orbs",
                                         "ARENA_SHORTAGE_FIGHT_TEXT,Buy", "FOLLOW_FINISH,Followed",
                                         "FRIEND_FOLLOW_NOT_FOLLOW,Too many friends"});
        // This price of 5 comes back in the continue test, as the "coin" parameter of the buy
        // dialog and as the amount of the shop use.
        setDefine("RECOVER_ARENA_ORB_DIA", 5);
        setDefine("DEFAULT_ARENA_ORB_CNT", 5);
        // The friend limit is the level's count plus the player's extension, here 3 + 0. The limit
        // test fills it with exactly three friends.
        auto* level = new TeamLvMst();
        level->setLv(1);
        level->setFriendCnt(3);
        TeamLvMstList::shared()->addObject(1, level);
        UserTeamInfo::shared()->setLv(1);
        UserTeamInfo::shared()->setExtFriendCnt(0);
        setOrbs(3);
        setGems(0);
    }
    void TearDown() override {
        // The test's own reference to the screen goes first, before the pool is drained and the
        // lists, texts and files that the screen was built from are emptied.
        screen.reset();
        AutoreleasePool::getInstance()->clear();
        UserArenaBattleInfoList::shared()->clear();
        UserArenaBattleUnitInfoList::shared()->removeAllObjects();
        ArenaOppositionInfoList::shared()->removeAllObjects();
        ArenaStormDeckMstList::shared()->clear();
        FriendInfoList::shared()->removeAllObjects();
        TextManager::shared()->clear();
        files.close();
        criFs_SetRootDirectory("");
        SceneServerFixture::TearDown();
    }

    // SetUp and the loop over cases both call this, so an existing entry is changed in place and a
    // new one is added just the first time.
    static void setOrbs(int count) {
        UserActionPointInfoList* points = UserActionPointInfoList::shared();
        UserActionPointInfo* orbs = points->getObject(UserActionPointInfoList::ARENA_TICKET);
        if (!orbs) {
            orbs = new UserActionPointInfo();
            orbs->setCommonType(UserActionPointInfoList::ARENA_TICKET);
            points->addObject(UserActionPointInfoList::ARENA_TICKET, orbs);
        }
        orbs->setPoint(count);
        orbs->setMaxPoint(5);
    }
    // Replaces the whole list, so repeated calls do not add up.
    static void setGems(int count) {
        UserDiamondInfoList::shared()->removeAllObjects();
        auto* gems = new UserDiamondInfo();
        gems->setCount(count);
        UserDiamondInfoList::shared()->addObject(gems);
    }
    // The friend id is what ties a record to an opponent: setRun gives the rival of battle n the
    // id "f<n>", so addFriend("f1", ...) makes the first rival a known one.
    static void addFriend(const std::string& friendId, int type) {
        auto* record = new FriendInfo();
        record->setUserID("user_" + friendId);
        record->setFriendID(friendId);
        record->setFriendType(type);
        FriendInfoList::shared()->addObject(record);
    }

    // The run: one record per result, its last battle fought against a
    // player (friend id "f<battle>") or the deck 40.
    void setRun(const std::vector<int>& results, bool challenger = false) {
        // All three lists are emptied first, so a test can open the screen several times without
        // meeting records, opponents or leaders of the run before.
        UserArenaBattleInfoList* run = UserArenaBattleInfoList::shared();
        run->clear();
        ArenaOppositionInfoList::shared()->removeAllObjects();
        UserArenaBattleUnitInfoList::shared()->removeAllObjects();
        int n = 0;
        for (int result : results) {
            ++n;
            UserArenaBattleInfo record;
            record.battleCnt = n;
            record.battleState = 2;
            record.battleResult = result;
            // Battle n is worth 100 * n + n = 101 * n in the run's sum. The breakdown window works
            // with other numbers: it adds the 10 of kind 99 to the 100 * n and leaves the bonus
            // out.
            record.arenaPoint = 100 * n;
            record.arenaValue4 = n;
            record.pointDetailText = "0:30,21:50,99:10";
            // Just the last battle can be the challenger's, since the judgement shows that one.
            // Its opponent id is then a deck number, and it must equal the storm deck number added
            // below.
            const bool deck = challenger && n == static_cast<int>(results.size());
            record.opponentKind = deck ? 2 : 1;
            record.opponentID = deck ? "40" : "u" + std::to_string(n);
            run->pushback(record);
            auto* opponent = new ArenaOppositionInfo();
            opponent->userID = "u" + std::to_string(n);
            opponent->handleName = "Rival" + std::to_string(n);
            opponent->arenaPoint = 1500 + n;
            opponent->friendID = "f" + std::to_string(n);
            ArenaOppositionInfoList::shared()->addObject(opponent);
            // Each battle also gets one unit record in role 0, tied to it by the battle count. The
            // storm deck uses the same unit id for its leader.
            auto* leader = new UserArenaBattleUnitInfo();
            leader->battleCnt = n;
            leader->role = 0;
            leader->unitID = 10011;
            UserArenaBattleUnitInfoList::shared()->addObject(leader);
        }
        ArenaStormDeckMstList::shared()->clear();
        ArenaStormDeckMst storm;
        storm.setStormDeckNo(40);
        storm.setName("Storm");
        storm.setLeaderUnitID(10011);
        ArenaStormDeckMstList::shared()->add(storm);
    }

    // The run is written before the screen is created, and recording starts once the screen is
    // ready, so pushes made while opening are not mistaken for a test's own. The returned pointer
    // is owned by the fixture and is good until the next open() or TearDown.
    Judge* open(const std::vector<int>& results, bool challenger = false) {
        setRun(results, challenger);
        screen = RefPtr<Judge>(new Judge());
        show(screen.get());
        EXPECT_TRUE(pumpUntil([&] { return screen->isInitialized(); }));
        screen->recordPushes = true;
        return screen.get();
    }
    // A missing label gives a text that names it, so a comparison fails with a readable message
    // and not through a null pointer.
    std::string text(const char* entry) const {
        const StringLabel* label = screen->getLabel(entry);
        return label ? label->getString() : "(no label " + std::string(entry) + ")";
    }
    // A layer that does not exist counts as not shown.
    static bool shown(int layer) {
        GameLayer* l = LayerManager::getInstance()->get(layer);
        return l && l->isVisible();
    }
    // Gives -1 while no scene change has been asked for.
    int changeTarget() const {
        const GameScene* next = screen->getChangecSceneInstance();
        return next ? next->getMySceneID() : -1;
    }

    critest::CriWorld files;
    RefPtr<Judge> screen;
};

// The window and the screen behind it show different sums: "get_abp" holds the whole run, 101 +
// 202 + 303 = 606, and the window just the last battle, 310 + 30 + 50 = 390.
TEST_F(ArenaResultJudgeTest, AWonBattleCountsUpAndTheWindowsOkFirstFinishesThenCloses) {
    open({1, 1, 1});
    ASSERT_TRUE(screen->isWon());
    EXPECT_TRUE(shown(ArenaResultJudgeScene::LAYER_ABP_WINDOW));
    for (int layer : {5, 8, 9, 69}) EXPECT_FALSE(shown(layer)) << "layer " << layer << " waits for the window";
    EXPECT_EQ(text("get_abp"), std::to_string(101 + 202 + 303)) << "battles 1 to 3, gained and bonus";
    EXPECT_EQ(text("abp_window_perfect_win"), "0");
    EXPECT_EQ(screen->getAbpCount().getValue(ArenaAbpCount::BASE), 310) << "the record's 300 gained and its 10";
    ASSERT_TRUE(screen->getAbpCount().isCounting());
    // This first OK comes while the count is running, so it fills in the values and leaves the
    // window open. It takes the second one to close the window and bring up the layers behind it.
    screen->touchAbpWindowOk();
    EXPECT_EQ(text("abp_window_get_abp"), "390") << "all in full at once";
    EXPECT_EQ(text("abp_window_base_abp"), "310");
    EXPECT_EQ(text("abp_window_gyakuten_win"), "30");
    EXPECT_EQ(text("abp_window_consecutive_win"), "50");
    EXPECT_TRUE(shown(ArenaResultJudgeScene::LAYER_ABP_WINDOW));
    screen->touchAbpWindowOk();
    EXPECT_FALSE(shown(ArenaResultJudgeScene::LAYER_ABP_WINDOW));
    for (int layer : {5, 9, 69}) EXPECT_TRUE(shown(layer)) << "layer " << layer;
    // Three wins do not end the run, so continue and retire are offered and the exit layer stays
    // hidden.
    EXPECT_FALSE(shown(ArenaResultJudgeScene::LAYER_EXIT));
    EXPECT_NE(screen->getButton("btn_continue"), nullptr);
    EXPECT_NE(screen->getButton("btn_retire"), nullptr);
    EXPECT_EQ(screen->getButton("btn_exit"), nullptr);
    EXPECT_EQ(text("orb_current_num"), "3");
    // The player's win animation is asked for before the opponent's lose animation, and each of
    // them once.
    EXPECT_EQ(screen->animes, (std::vector<std::string>{"arena_win_s/anime", "arena_lose_s/anime"}));
}

TEST_F(ArenaResultJudgeTest, TheCountFollowsTheFramesTime) {
    // No OK is tapped here, so frame time alone has to bring the count to its end. With three
    // filled categories that takes about 3.5 s, well inside the limit of 10.
    open({1});
    // Frames go by until the window's total is full.
    ASSERT_TRUE(pumpUntil([&] { return !screen->getAbpCount().isCounting(); }, 10.0));
    // One more frame lets the label take over the final total.
    stepFrames(1);
    EXPECT_EQ(text("abp_window_get_abp"), "190") << "110 base, 30 comeback, 50 consecutive";
}

TEST_F(ArenaResultJudgeTest, EachOutcomeOffersItsOwnButtons) {
    // Both cases end the run, but in different ways: the loss opens no window and shows the lost
    // battle's 202 alone, while the fifth win opens the window and shows the sum of all five
    // battles, 1515.
    const struct {
        const char* name;
        std::vector<int> results;
        bool window;
        int gained;
    } cases[] = {
        {"lost in battle 2", {1, 2}, false, 202},
        {"won battle 5", {1, 1, 1, 1, 1}, true, 101 + 202 + 303 + 404 + 505},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.results);
        EXPECT_EQ(shown(ArenaResultJudgeScene::LAYER_ABP_WINDOW), c.window);
        EXPECT_TRUE(screen->isRunOver());
        if (c.window) {
            // The first OK completes the count and the second closes the window. The exit layer
            // does not show before that.
            screen->touchAbpWindowOk();
            screen->touchAbpWindowOk();
        }
        EXPECT_TRUE(shown(ArenaResultJudgeScene::LAYER_EXIT));
        EXPECT_NE(screen->getButton("btn_exit"), nullptr);
        EXPECT_EQ(screen->getButton("btn_continue"), nullptr);
        EXPECT_EQ(screen->getButton("btn_retire"), nullptr);
        EXPECT_EQ(screen->getLabel("orb_current_num"), nullptr);
        EXPECT_EQ(text("get_abp"), std::to_string(c.gained));
        // Calls the handler directly although the button is gone, to show that the handler itself
        // refuses once the run is over.
        screen->touchContinue();
        EXPECT_TRUE(screen->pushed.empty()) << "no continue after the run's end";
        // Leaving a finished run asks nothing: the change is requested at once, with no dialog in
        // between.
        screen->touchExit();
        EXPECT_EQ(changeTarget(), ArenaResultJudgeScene::ROUND_RESULT_SCENE_ID);
    }
}

// The battle is lost, so no window stands in the way. The name comes from the storm deck found
// under the opponent id "40", and the text "Unknown" takes the place of the ABP.
TEST_F(ArenaResultJudgeTest, AChallengerHasNoFollowButtonAndHidesItsAbp) {
    open({2}, true);
    EXPECT_TRUE(screen->getEnemy().challenger);
    EXPECT_EQ(screen->getButton("btn_follow"), nullptr);
    EXPECT_EQ(text("ABP1_1_enemy"), "Unknown");
    EXPECT_EQ(text("name_enemy"), "Storm");
}

// The rival of battle 1 has the friend id "f1" and 1500 + 1 ABP. The button is still there for a
// known friend, but it is disabled.
TEST_F(ArenaResultJudgeTest, APlayerAlreadyAmongTheFriendsCannotBeFollowedAgain) {
    addFriend("f1", FriendInfo::kTypeFollow);
    open({2});
    EXPECT_EQ(text("ABP1_1_enemy"), "1501");
    ASSERT_NE(screen->getButton("btn_follow"), nullptr);
    EXPECT_FALSE(screen->getButton("btn_follow")->getIsEnable());
}

TEST_F(ArenaResultJudgeTest, AtTheFriendLimitTheNoticeOpensAndNothingIsSent) {
    for (const char* id : {"a", "b", "c"}) addFriend(id, FriendInfo::kTypeFriend);
    open({2});
    // Taken after the screen has opened, so that requests from before the tap do not count.
    const size_t before = server.receivedCount();
    screen->touchFollow();
    auto* notice = screen->last<NoticeScene>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getDialogID(), ArenaResultJudgeScene::NOTICE_FRIEND_LIMIT);
    EXPECT_FALSE(screen->isFollowSent());
    // A request may leave some frames after the tap, so a few must pass before the count can prove
    // that none was sent.
    stepFrames(5);
    EXPECT_EQ(server.receivedCount(), before);
}

// The results {1, 2} lose the run in battle 2, so the follow button is there without a window to
// close first, and the player to follow is that battle's rival, "f2".
TEST_F(ArenaResultJudgeTest, OnlyATakenFollowIsReportedDone) {
    const struct {
        const char* name;
        bool taken;
    } cases[] = {{"refused", false}, {"taken", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reply is scripted before the tap, because the connect screen really runs and the
        // server answers it.
        server.reply(kFollow, c.taken ? emptyReplyFor(kFollow) : refusalFor(kFollow));
        open({1, 2});
        ASSERT_NE(screen->getButton("btn_follow"), nullptr);
        const size_t before = server.receivedCount();
        screen->touchFollow();
        ASSERT_TRUE(screen->isFollowSent());
        EXPECT_EQ(UserState::shared()->getSelectFriendID(), "f2");
        // The flag drops when the reply has been handled, whether it was a refusal or not. The
        // notice can be read after that.
        ASSERT_TRUE(pumpUntil([&] { return !screen->isFollowSent(); }));
        ASSERT_EQ(server.receivedCount(), before + 1);
        EXPECT_EQ(server.received().back().requestId, kFollow);
        auto* notice = screen->last<NoticeScene>();
        ASSERT_NE(notice, nullptr);
        if (!c.taken) {
            EXPECT_NE(notice->getDialogID(), ArenaResultJudgeScene::NOTICE_FOLLOW_FINISH) << "the refusal's own notice";
            EXPECT_TRUE(screen->getButton("btn_follow")->getIsEnable()) << "free to try again";
            continue;
        }
        EXPECT_EQ(notice->getDialogID(), ArenaResultJudgeScene::NOTICE_FOLLOW_FINISH);
        EXPECT_EQ(notice->getMessage(), "Followed");
        EXPECT_TRUE(screen->getButton("btn_follow")->getIsEnable()) << "until the notice closes";
        // The notice was recorded and never shown, so the test reports its closing itself. That is
        // the step which disables the button.
        screen->noticeOK(ArenaResultJudgeScene::NOTICE_FOLLOW_FINISH);
        EXPECT_FALSE(screen->getButton("btn_follow")->getIsEnable());
    }
}

// A yes is only remembered; the action waits until the dialog has closed and the screen is visible
// again. Continue has three outcomes: with an orb it asks to use one, without orbs but with enough
// gems it offers to buy, and with neither it shows a notice.
TEST_F(ArenaResultJudgeTest, ContinueAndRetireOpenTheirDialogsAndActOnceTheyClose) {
    // Takes this test off the scripted server, so the buy request stays with the connector, where
    // it can be examined. The setting lasts as long as this object.
    ScopedSetting offline("game.server_url", "http://127.0.0.1:9/tv2/app/");
    enum Outcome { NEXT, BUY, NO_ORB, RETIRE };
    const struct {
        const char* name;
        int orbs, gems;
        bool retire;
        Outcome outcome;
    } cases[] = {
        {"orbs", 3, 0, false, NEXT},
        {"neither", 0, 0, false, NO_ORB},
        {"retire", 3, 0, true, RETIRE},
        {"no orbs, gems", 0, 30, false, BUY},  // last: its request stays on its way
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setOrbs(c.orbs);
        setGems(c.gems);
        // Otherwise a "count" or "coin" left by an earlier case could satisfy the checks below.
        ParamList::shared()->clear();
        open({1});
        screen->touchAbpWindowOk();
        screen->touchAbpWindowOk();
        if (c.retire)
            screen->touchRetire();
        else
            screen->touchContinue();
        if (c.outcome == NO_ORB) {
            auto* notice = screen->last<NoticeScene>();
            ASSERT_NE(notice, nullptr) << "the tap is answered";
            EXPECT_EQ(notice->getDialogID(), ArenaTopScene::NOTICE_NO_ORB);
            EXPECT_EQ(notice->getMessage(), "No orb left");
            continue;
        }
        auto* confirm = screen->last<ConfirmScene>();
        ASSERT_NE(confirm, nullptr);
        // Indexed by Outcome. The -1 for NO_ORB is not read, as that case has already gone on to
        // the next one.
        const int ids[] = {0, 1, -1, 3};
        EXPECT_EQ(confirm->getDialogID(), ids[c.outcome]);
        if (c.outcome == NEXT) {
            // Fills the <param=count> of the dialog's text: one battle costs one orb.
            EXPECT_EQ(ParamList::shared()->getValue("count"), "1");
        }
        if (c.outcome == BUY) {
            EXPECT_EQ(ParamList::shared()->getValue("coin"), "5");
        }
        screen->confirmAnswerYes(confirm->getDialogID());
        EXPECT_EQ(screen->getChangecSceneInstance(), nullptr) << "acted on once the dialog has closed";
        // Stands in for the dialog closing, as the recorded dialog never ran.
        screen->onSceneVisible();
        // The pending answer is used up, so becoming visible again cannot repeat the action.
        EXPECT_EQ(screen->getConfirmId(), -1);
        switch (c.outcome) {
        case NEXT: EXPECT_EQ(changeTarget(), ArenaResultJudgeScene::NEXT_ENEMY_SCENE_ID); break;
        case RETIRE: EXPECT_EQ(changeTarget(), ArenaResultJudgeScene::ROUND_RESULT_SCENE_ID); break;
        case BUY:
            // Buying does not leave the screen at this point. It fills in the shop use and sends a
            // request.
            EXPECT_EQ(changeTarget(), -1);
            EXPECT_EQ(ShopUseInfo::shared()->getUseType(), ArenaResultJudgeScene::SHOP_USE_ORB);
            EXPECT_EQ(ShopUseInfo::shared()->getAmount(), 5);
            EXPECT_EQ(ShopUseInfo::shared()->getSubAmount(), 0);
            ASSERT_NE(HttpConnector::shared()->getRequest(), nullptr);
            EXPECT_EQ(HttpConnector::shared()->getRequest()->getRequestID(), kShopUse);
            // Drops the request still under way, so it does not reach into the next test.
            HttpConnector::shared()->reset();
            break;
        case NO_ORB: break;
        }
    }
}

TEST_F(ArenaResultJudgeTest, ADeclinedDialogDoesNothingAndTheBackKeyIsIgnored) {
    open({1});
    screen->touchAbpWindowOk();
    screen->touchAbpWindowOk();
    screen->touchRetire();
    ASSERT_NE(screen->last<ConfirmScene>(), nullptr);
    // Answering no leaves nothing pending, so the screen becoming visible afterwards has nothing
    // to act on.
    screen->confirmAnswerNo(ArenaResultJudgeScene::CONFIRM_RETIRE);
    screen->onSceneVisible();
    EXPECT_EQ(screen->getChangecSceneInstance(), nullptr);
    // True means that the key was taken. The frames that follow show that it had no effect.
    EXPECT_TRUE(screen->touchBackPressed());
    stepFrames(3);
    EXPECT_EQ(screen->getChangecSceneInstance(), nullptr);
    EXPECT_EQ(runningId(), ArenaResultJudgeScene::SCENE_ID);
}

}  // namespace
