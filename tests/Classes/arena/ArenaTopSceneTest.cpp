// The arena top: its texts (orb timer, wins and losses, rank, season dates),
// the join state, the ranking page's host check; on screen the standing,
// the orb timer and count, the deck pages and their marks, and the entry
// button's road through every case, the answers and the notices.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "../scene/DialogFixture.h"
#include "../unit/UnitMenuFixture.h"
#include "GameSwitches.h"
#include "arena/ArenaScenes.h"
#include "arena/ArenaTopScene.h"
#include "unit/ArenaUnitEqpSphereScene.h"
#include "base/AutoreleasePool.h"
#include "base/Settings.h"
#include "common/ParamList.h"
#include "master/DefineMst.h"
#include "master/SystemMst.h"
#include "player/UserTeamInfo.h"
#include "player/ArenaInfo.h"
#include "player/LocalSaveData.h"
#include "player/ShopInfo.h"
#include "player/UserActionPointInfo.h"
#include "player/UserArenaBattleInfo.h"
#include "player/UserDiamondInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/HttpConnector.h"
#include "protocol/request/MissionRequests.h"
#include "scene/ConfirmScene.h"
#include "scene/NoticeScene.h"
#include "scene/PossessionLimitOverScene.h"
#include "scene/StepScene.h"
#include "scene/WebViewScene.h"
#include "ui/GameSprite.h"
#include "ui/ScrlObjectList.h"
#include "ui/StringLabel.h"
#include "scene/UnitPartyScrollObj.h"

using namespace engine;

namespace {

// The stores a test sets: the orbs (their timer held still), gems, standing.
void setOrbs(int count, int max, int restSeconds) {
    UserActionPointInfoList* points = UserActionPointInfoList::shared();
    UserActionPointInfo* orbs = points->getObject(UserActionPointInfoList::ARENA_TICKET);
    // The entry is made on the first call and changed in place afterwards. Tests rely on this to
    // alter the orbs while the screen is open and see the new values one frame later.
    if (!orbs) {
        orbs = new UserActionPointInfo();
        orbs->setCommonType(UserActionPointInfoList::ARENA_TICKET);
        points->addObject(UserActionPointInfoList::ARENA_TICKET, orbs);
    }
    orbs->setPoint(count);
    orbs->setMaxPoint(max);
    orbs->setRestTimer(restSeconds);
    // No time passes for a timer last updated in the far future.
    orbs->setLastUpdateTime(LLONG_MAX / 2);
}
void setGems(int count) {
    // The list is emptied first, so a second call replaces the amount. Otherwise gems from an
    // earlier case of a loop would still be in the list.
    UserDiamondInfoList::shared()->removeAllObjects();
    auto* gems = new UserDiamondInfo();
    gems->setCount(count);
    UserDiamondInfoList::shared()->addObject(gems);
}
// The value is stored as text, and the name serves both as the key in the list and as the entry's
// own name.
void setDefine(const char* name, int value) {
    auto* d = new DefineMst();
    d->setName(name);
    d->setValue(std::to_string(value));
    DefineMstList::shared()->addObject(name, d);
}

// ---------------------------------------------------------------- texts, no screen

class ArenaTopTextTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        // The win and loss texts take their units from TextManager, so the texts are loaded here
        // although no screen is built.
        TextManager::shared()->addLines({"ARENA_WIN_UNIT,W", "ARENA_LOSE_UNIT,L"});
    }
    void TearDown() override {
        TextManager::shared()->clear();
        dialogtest::DialogFixture::TearDown();
    }
};

TEST_F(ArenaTopTextTest, TheOrbTimerReadsHoursMinutesAndSeconds) {
    const struct {
        int seconds;
        // 3909 seconds are 1 x 3600 + 5 x 60 + 9, hence "01:05:09". Hours are not turned into days
        // or cut to two digits: 360000 seconds read "100:00:00".
        const char* text;
    } cases[] = {{3909, "01:05:09"}, {3725, "01:02:05"}, {0, "00:00:00"}, {59, "00:00:59"}, {360000, "100:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(ArenaTopScene::makeOrbRestText(c.seconds), c.text) << c.seconds;
}

TEST_F(ArenaTopTextTest, WinsAndLossesShowOnlyTheirPartsAboveZero) {
    const struct {
        int wins, battles;
        // Losses are battles less wins, so 12 of 20 gives "12W8L" and 3 of 3 drops the losing
        // part. With no battles both parts would vanish, so that case shows both zeros instead.
        const char* text;
    } cases[] = {{0, 0, "0W0L"}, {3, 3, "3W"}, {0, 2, "2L"}, {12, 20, "12W8L"}};
    for (const auto& c : cases)
        EXPECT_EQ(ArenaTopScene::makeWinLoseText(c.wins, c.battles), c.text) << c.wins << " of " << c.battles;
}

TEST_F(ArenaTopTextTest, TheRankIsADashUntilThePlayerHasPoints) {
    // The points decide, not the rank: a rank of 38 is passed in and still not shown.
    EXPECT_EQ(ArenaTopScene::makeRankText(0, 38), "-");
    EXPECT_EQ(ArenaTopScene::makeRankText(1250, 38), "38");
}

TEST_F(ArenaTopTextTest, SeasonDatesReadMonthDayAndTheTime) {
    const struct {
        // The year and the seconds are dropped and the digits stay as written, so "2024-3-5" gives
        // "3/5" without padding. Text around a match is kept. Without a match the input comes back
        // unchanged, which also covers the empty date.
        std::string date, text;
    } cases[] = {
        {"2024-03-05 18:30:00", "03/05<br>18:30"},
        {"2024-3-5 8:30:05", "3/5<br>8:30"},
        {"", ""},
        {"soon", "soon"},
        {"2024-03-05 18:30", "2024-03-05 18:30"},  // no seconds: no match
        {"from 2024-03-05 18:30:00 on", "from 03/05<br>18:30 on"},
        {std::string(40, '1') + "-1-1 1:1:1", std::string(40, '1') + "-1-1 1:1:1"},  // too long to be a date
    };
    for (const auto& c : cases) EXPECT_EQ(ArenaTopScene::makeSeasonDateText(c.date), c.text) << c.date;
}

TEST_F(ArenaTopTextTest, TheJoinStateIsAnOrbThenGemsThenNeither) {
    const struct {
        // Orbs go first: 4 orbs with 30 gems still give JOIN_ORB. Gems count once the orbs are at
        // 0.
        int orbs, gems, state;
    } cases[] = {{1, 0, ArenaTopScene::JOIN_ORB}, {4, 30, ArenaTopScene::JOIN_ORB}, {0, 1, ArenaTopScene::JOIN_DIA},
                 {0, 0, ArenaTopScene::JOIN_NONE}};
    for (const auto& c : cases) {
        setOrbs(c.orbs, 5, 0);
        setGems(c.gems);
        EXPECT_EQ(ArenaTopScene::checkJoinState(), c.state) << c.orbs << " orbs, " << c.gems << " gems";
    }
}

TEST_F(ArenaTopTextTest, OnlyHttpsPagesOfTheGamesOwnHostsAreOpened) {
    // With no host list set, the hosts of these two settings are the allowed ones. The path in the
    // server setting plays no part: a page at the root of that host passes.
    ScopedSetting web("game.web_url", "https://web.test");
    ScopedSetting server("game.server_url", "https://game.test/tv2/app/");
    const struct {
        // The host must match as a whole. "web.test.elsewhere.test" starts with an allowed name
        // but is another host, and the right host over plain http is refused too.
        const char* url;
        bool own;
    } defaults[] = {{"https://web.test/ranking?id=1", true},   {"https://game.test/rank", true},
                    {"http://web.test/ranking", false},       {"https://elsewhere.test/ranking", false},
                    {"javascript:alert(1)", false},           {"https://web.test.elsewhere.test/", false},
                    {"", false}};
    for (const auto& c : defaults) EXPECT_EQ(ArenaTopScene::isOwnWebPage(c.url), c.own) << c.url;
    // The entries are separated by commas; spaces around them and upper case do not matter, so "
    // Rank.Test " admits rank.test.
    ScopedSetting listed("game.web_page_hosts", " Rank.Test , other.test");
    EXPECT_TRUE(ArenaTopScene::isOwnWebPage("https://rank.test/top"));
    EXPECT_FALSE(ArenaTopScene::isOwnWebPage("https://web.test/ranking")) << "the list replaces the defaults";
}

// ---------------------------------------------------------------- the screen

// The stores are the test's: no info request. Pushed dialogs are kept
// rather than shown, so each case reads what the entry asked for.
class TopUnderTest : public ArenaTopScene {
public:
    void initConnect() override { setUseConnectScene(false); }
    void pushScene(GameScene* scene, bool fade) override {
        // While recordPushes is false a push takes its normal road, so the screen can open as
        // usual. open() turns it on after the opening is over.
        if (!recordPushes) return ArenaTopScene::pushScene(scene, fade);
        // The dialog is not passed on to the base class, so this reference is what keeps it alive
        // for the test to read.
        pushed.push_back(RefPtr<GameScene>(scene));
    }
    // Gives null both when nothing was pushed and when the newest dialog is of another type, so
    // one null check answers whether the expected dialog came last.
    template <class T>
    T* last() const {
        return pushed.empty() ? nullptr : dynamic_cast<T*>(pushed.back().get());
    }
    bool recordPushes = false;
    std::vector<RefPtr<GameScene>> pushed;
};

// x, y, width, height, id (the font size), control.
std::vector<std::string> topLayout() {
    // The arena's controls are added to the shared menu layout, which the screen's common parts
    // use as well.
    std::vector<std::string> lines = unittest::menuLayout();
    for (const char* line :
         {"20,500,600,200,0,info_plate", "40,520,120,40,20,info_start_date", "300,520,120,40,20,info_end_date",
          "250,530,20,20,20,info_date_separator", "0,580,0,30,24,info_rank", "400,620,100,30,20,info_abp",
          "500,620,40,30,0,info_abp_pt", "40,660,200,30,20,info_win_lose", "300,660,200,30,20,info_consecutive_win",
          "320,720,200,60,0,orb_plate", "300,710,40,30,24,orb_current_num", "310,710,60,30,24,orb_max_num",
          "400,710,120,30,20,orb_recovery_time", "450,740,0,0,0,orb_full_label", "450,740,0,0,0,orb_not_full_label",
          "40,900,0,0,0,button_koInfo", "200,900,0,0,0,button_ranking", "320,800,0,0,0,button_entry",
          "520,900,0,0,0,button_equip_sphere"})
        lines.push_back(line);
    return lines;
}

std::vector<std::string> arenaFrames() {
    return {"btn_square_sub_label_kos.png", "btn_square_sub_label_ranking.png", "arena_top_score.png",
            "arena_top_txt_ranking.png", "arena_top_txt_rank.png", "arena_top_txt_pt.png", "arena_top_orb_plate.png",
            "arena_label_full_recovery.png", "arena_label_recovery.png", "btn_arena1.png", "btn_arena2.png",
            "btn_arena_label_fight.png", "btn_short1.png", "btn_short2.png", "btn_short_label_equipment.png"};
}

class ArenaTopTest : public unittest::UnitMenuFixture {
protected:
    void SetUp() override {
        unittest::UnitMenuFixture::SetUp();
        // A skip or fatal failure in the base SetUp() returns here like a success. Without this
        // check the code below would go on with a world that was not set up.
        if (IsSkipped() || HasFatalFailure()) return;
        world.pack("arenatop.cpk", {{ArenaTopScene::LAYOUT_TOP, unittest::joinLines(topLayout()), "", ""}});
        FileManager::shared()->bindCpkAndWait("arenatop.cpk");
        addFrames(arenaFrames());
        // ARENA_BATTLE_CONFIRM holds a <param=count> mark. Its value travels through ParamList,
        // which is why the entry test reads "count" from there.
        TextManager::shared()->addLines({"ARENA_TOP_TITLE,Arena", "ARENA_WIN_UNIT,W", "ARENA_LOSE_UNIT,L",
                                         "ARENA_CONSECUTIVE_WIN_UNIT, in a row", "ARENA_CLOSE,Closed",
                                         "ARENA_BATTLE_CONFIRM,Use <param=count> orb?", "ARENA_NO_ORB,No orb left",
                                         "ARENA_BATTLE_TASK_KILL,Lost", "ARENA_SHORTAGE_FIGHT_TITLE,No orbs",
                                         "ARENA_SHORTAGE_FIGHT_TEXT,Buy"});
        registerArenaScenes();
        // The top screen gets its sphere list from this function, set from outside. It is a static
        // setting, so TearDown() puts it back to null.
        ArenaTopScene::setSphereListMaker([]() -> GameScene* { return ArenaUnitEqpSphereScene::create(); });
        // The entry and the notices lead to some of these ids. Registering simple scenes for them
        // lets a test read the target without building the real one.
        for (int id : {50400, 50500, 50221, 50110})
            SceneUtils::registerGameScene(id, [](int) -> GameScene* { return new dialogtest::StandIn(); });
        setDefine("RECOVER_ARENA_ORB_DIA", 5);
        setDefine("DEFAULT_ARENA_ORB_CNT", 5);
        ArenaInfo::shared()->startDate = "2024-03-05 18:30:00";
        ArenaInfo::shared()->endDate = "2024-04-02 12:00:00";
        UserArenaInfo* standing = UserArenaInfo::shared();
        standing->arenaPoint = 1250;
        standing->ranking = 38;
        standing->winCnt = 12;
        // 20 battles with 12 wins leave 8 losses, shown as "12W8L".
        standing->battleCnt = 20;
        standing->consecutiveWinCnt = 3;
        // The default case for the entry: 4 of 5 orbs, so joining takes an orb, and 3909 seconds
        // left, which read "01:05:09".
        setOrbs(4, 5, 3909);
        setGems(0);
        // These ids are the ones arenaDecks() uses for the members of deck 2, so the units must
        // exist before the screen is built.
        for (const char* id : {"1", "2", "3"}) addUnit(id);
    }
    void TearDown() override {
        // The screen goes first, while the shared lists and the base fixture it may still use are
        // in place. Requests, the connector and the autorelease pool are emptied next, and the
        // base fixture is taken down last.
        top.reset();
        ArenaTopScene::setSphereListMaker(nullptr);
        ConnectRequestList::shared()->removeAllObjects();
        HttpConnector::shared()->reset();
        AutoreleasePool::getInstance()->clear();
        unittest::UnitMenuFixture::TearDown();
    }
    // Makes ten decks of function type 3, numbered from 0 but named from 1, so deck 2 is called
    // "Arena3". That deck alone gets members: units "1" to "3" in display order 0 to 2, the first
    // with member type 0 and the others with 1.
    static void arenaDecks() {
        for (int i = 0; i < 10; ++i) {
            auto* deck = new UserPartyDeck();
            deck->setFunctionType(3);
            deck->setDeckNo(i);
            deck->setDeckName("Arena" + std::to_string(i + 1));
            if (i == 2)
                for (int k = 0; k < 3; ++k) {
                    auto* member = new UserPartyInfo();
                    member->setUserUnitID(std::to_string(k + 1));
                    member->setDispOrder(k);
                    member->setMemberType(k == 0 ? 0 : 1);
                    deck->addObject(member);
                }
            UserPartyDeckList::shared()->addObject(deck, 1);
        }
    }
    // Opens the screen on the given page and returns it ready for touches. The decks and the
    // active deck number are stored before the screen is made, because it picks its first page
    // from them.
    TopUnderTest* open(int activeDeck) {
        arenaDecks();
        UserActualInfoList::shared()->setActiveDeckNum(activeDeck, 3);
        top = RefPtr<TopUnderTest>(new TopUnderTest());
        runScene(top.get());
        // All four conditions are needed: a screen that is initialized can still be switching,
        // sliding in or refusing touches, and a tap sent then would be lost.
        EXPECT_TRUE(stepUntil([&] {
            return top->isInitialized() && !SceneManager::getInstance()->isSwitching() && !top->isSlideLayer() &&
                   top->checkTouchEnable();
        }));
        stepFrames(2);
        // sounds() hands out the recorded cues and empties the record. Calling it here drops those
        // of the opening, so a test sees just what its own actions played.
        sounds();
        top->recordPushes = true;
        return top.get();
    }
    // A missing label gives a readable text instead of a null access, so the failed comparison
    // names the entry that was not built.
    std::string text(const char* entry) const {
        const StringLabel* label = top->getLabel(entry);
        return label ? label->getString() : "(no label " + std::string(entry) + ")";
    }
    // For changes that go through a StepScene: gives the scene it leads on to, or -1 when no
    // change is waiting or the next scene is of another type.
    int stepTarget() const {
        auto* step = dynamic_cast<StepScene*>(top->getChangecSceneInstance());
        return step ? step->getNextSceneID() : -1;
    }
    // For direct changes: gives the id of the waiting scene itself, or -1 when none is waiting.
    int changeTarget() const {
        const GameScene* next = top->getChangecSceneInstance();
        return next ? next->getMySceneID() : -1;
    }

    // A reference of the fixture's own keeps the screen alive for the whole test, whatever the
    // scene manager does with it.
    RefPtr<TopUnderTest> top;
};

TEST_F(ArenaTopTest, TheStandingAndTheSeasonAreShown) {
    open(0);
    // The date text holds "<br>" between day and time; the label has turned it into a line break.
    EXPECT_EQ(text("info_start_date"), "03/05\n18:30");
    EXPECT_EQ(text("info_end_date"), "04/02\n12:00");
    EXPECT_EQ(text("info_date_separator"), "-");
    EXPECT_EQ(text("info_rank"), "38");
    EXPECT_EQ(top->getLabel("info_rank")->getColor(), Color3B(255, 255, 0));
    EXPECT_EQ(text("info_abp"), "1250");
    EXPECT_EQ(text("info_win_lose"), "12W8L");
    EXPECT_EQ(text("info_consecutive_win"), "3 in a row");
    EXPECT_EQ(text("orb_current_num"), "4");
    EXPECT_EQ(text("orb_max_num"), "/ 5");
    for (const char* sprite : {"info_plate", "orb_plate", "info_rank_ranking", "info_rank_rank"})
        EXPECT_NE(top->getSprite(sprite), nullptr) << sprite;
    // The rank's pictures stand against the label's edges.
    const float half = float(int(top->getLabel("info_rank")->getContentSize().width / 2));
    EXPECT_FLOAT_EQ(top->getSprite("info_rank_rank")->getPositionX(), 320 + half);
    EXPECT_EQ(UserState::shared()->getFunctionType(), 3) << "the arena's equipment while it shows";
}

TEST_F(ArenaTopTest, TheOrbTimerCountsDownAndTheFullPictureShowsOnceAtZero) {
    open(0);
    EXPECT_EQ(text("orb_recovery_time"), "01:05:09");
    EXPECT_TRUE(top->getLabel("orb_recovery_time")->isVisible());
    EXPECT_FALSE(top->getSprite("orb_full_label")->isVisible());
    EXPECT_TRUE(top->getSprite("orb_not_full_label")->isVisible());
    // The store is changed behind the open screen, and one frame must be enough for the label to
    // follow: 3725 seconds are 1 hour, 2 minutes and 5 seconds.
    setOrbs(4, 5, 3725);
    stepFrames(1);
    EXPECT_EQ(text("orb_recovery_time"), "01:02:05");
    // With the timer at 0 the time makes way for the full picture, and the two pictures swap their
    // visibility.
    setOrbs(5, 5, 0);
    stepFrames(1);
    EXPECT_FALSE(top->getLabel("orb_recovery_time")->isVisible());
    EXPECT_TRUE(top->getSprite("orb_full_label")->isVisible());
    EXPECT_FALSE(top->getSprite("orb_not_full_label")->isVisible());
    // Hiding the picture by hand exposes a repeated switch: if the screen set it again in each
    // frame, the next step would bring it back.
    top->getSprite("orb_full_label")->setVisible(false);
    stepFrames(1);
    EXPECT_FALSE(top->getSprite("orb_full_label")->isVisible()) << "switched once, not every frame";
}

TEST_F(ArenaTopTest, TheOrbCountIsGreenAtTheMaximumOrangeAboveAndWhiteBelow) {
    open(0);
    const struct {
        // The maximum is 5 in every case, so 5 is the equal one, 7 lies above it and 4 below.
        int count;
        Color3B colour;
    } cases[] = {{5, Color3B(0, 255, 0)}, {7, Color3B(255, 165, 0)}, {4, Color3B(255, 255, 255)}};
    for (const auto& c : cases) {
        setOrbs(c.count, 5, 100);
        stepFrames(1);
        EXPECT_EQ(text("orb_current_num"), std::to_string(c.count));
        EXPECT_EQ(top->getLabel("orb_current_num")->getColor(), c.colour) << c.count;
    }
}

TEST_F(ArenaTopTest, ThePagesStartOnTheStoredDeckAndASwipeStoresTheNewOne) {
    open(2);
    EXPECT_EQ(top->getActiveParty(), 2);
    ASSERT_NE(top->getPage(2), nullptr);
    EXPECT_EQ(top->getPage(2)->getPartyUnitCount(), 3);
    EXPECT_EQ(top->getPage(2)->getPartyName(), "Arena3");
    // Page n sits on layer 9 + n: page 2 on layer 11, page 5 on layer 14. Just the active page's
    // layer is shown.
    EXPECT_TRUE(LayerManager::getInstance()->get(11)->isVisible());
    EXPECT_FALSE(LayerManager::getInstance()->get(9)->isVisible());
    // Marks: area x 100, 44 wide cells, the 64-wide picture centred in each.
    for (int i = 0; i < 10; ++i) {
        ASSERT_NE(top->getPageMark(i), nullptr) << i;
        // The first mark stands at 100 + 22 - 32 = 90 and each further one 44 to the right, so the
        // mark of page 2 is at 178.
        EXPECT_FLOAT_EQ(top->getPageMark(i)->getPositionX(), 100 + 22 - 32 + 44 * i) << i;
        // The mark of the active page is hidden because the active mark takes its place at the
        // same spot.
        EXPECT_EQ(top->getPageMark(i)->isVisible(), i != 2) << i;
    }
    ASSERT_NE(top->getActivePageMark(), nullptr);
    EXPECT_FLOAT_EQ(top->getActivePageMark()->getPositionX(), 100 + 22 - 32 + 88);

    // A page is 640 wide, so a scroll of 3200 stands for page 5. The list is moved directly, with
    // no touch involved.
    top->getPartyList()->setScrl(5 * 640, 0);
    stepFrames(2);
    EXPECT_EQ(top->getActiveParty(), 5);
    // The new page must be stored under function type 3, the arena's, since the active deck is
    // kept for each type.
    EXPECT_EQ(UserActualInfoList::shared()->getActiveDeckNum(3), 5);
    EXPECT_TRUE(LayerManager::getInstance()->get(14)->isVisible());
    EXPECT_FALSE(LayerManager::getInstance()->get(11)->isVisible());
    EXPECT_FALSE(top->getPageMark(5)->isVisible());
    EXPECT_TRUE(top->getPageMark(2)->isVisible());
}

TEST_F(ArenaTopTest, ADragThatTurnsPlaysTheSlideSound) {
    open(2);
    TouchInput* input = TouchInput::getInstance();
    Vec2 at(320, 300);
    input->begin(at);
    // Two moves of 40 put the drag at -80, far enough to turn the page, and give one cue although
    // there were two moves.
    for (float dx : {-40.0f, -40.0f}) input->move(at += Vec2(dx, 0));
    EXPECT_EQ(sounds(), std::vector<int>{kPageCue});
    // Moving 60 back leaves the drag at -20, so the earlier page is the target again. That is a
    // second turn, and it has its own cue.
    input->move(at += Vec2(60, 0));
    EXPECT_EQ(sounds(), std::vector<int>{kPageCue}) << "the turn plays it again";
    input->end(at);
}

// ---------------------------------------------------------------- the entry

TEST_F(ArenaTopTest, TheEntryButtonTakesEachCaseItsOwnWay) {
    tv2test::openSwitch("SWITCH_ID_OPEN_DURIVIZ", 40);
    UserState::shared()->setHomeType(1);
    // Without extra places the box limit is the unit count of team level 1, which each case sets
    // below. SetUp() added three units, so a limit of 1 is exceeded and one of 100 is not.
    UserTeamInfo::shared()->setExtUnitCnt(0);
    UserTeamInfo::shared()->setLv(1);
    open(0);
    enum Outcome { CLOSED, BOX_FULL, CONFIRM_ORB, CONFIRM_GEMS, NO_ORB, RESUME, RETIRE };
    // The cases run on one open screen, so each states every input. The run under way has neither
    // orbs nor gems and must still go on: resuming costs nothing. A run with the retire flag set
    // gets the notice instead of being resumed.
    const struct {
        const char* name;
        bool closed, boxFull;
        int orbs, gems;
        bool running, retire;
        Outcome outcome;
    } cases[] = {
        {"an empty season date", true, false, 4, 0, false, false, CLOSED},
        {"a box over its limit", false, true, 4, 0, false, false, BOX_FULL},
        {"no run, orbs", false, false, 4, 0, false, false, CONFIRM_ORB},
        {"no run, no orbs, gems", false, false, 0, 30, false, false, CONFIRM_GEMS},
        {"no run, no orbs, no gems", false, false, 0, 0, false, false, NO_ORB},
        {"a run cut off by the app closing", false, false, 4, 0, true, true, RETIRE},
        {"a run under way", false, false, 0, 0, true, false, RESUME},  // last: it leaves the screen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty end date is what makes the arena closed; the orbs alone would have allowed the
        // entry.
        ArenaInfo::shared()->endDate = c.closed ? "" : "2024-04-02 12:00:00";
        // The level table is rebuilt in each pass so that the limit of the case before does not
        // stay in it.
        TeamLvMstList::shared()->removeAllObjects();
        auto* level = new TeamLvMst();
        level->setLv(1);
        level->setUnitCnt(c.boxFull ? 1 : 100);
        TeamLvMstList::shared()->addObject(1, level);
        setOrbs(c.orbs, 5, 100);
        setGems(c.gems);
        UserArenaBattleInfoList::shared()->clear();
        // One record in the list is enough to count as a run under way.
        if (c.running) {
            UserArenaBattleInfo record;
            record.battleCnt = 1;
            UserArenaBattleInfoList::shared()->pushback(record);
        }
        LocalSaveData::shared()->setArenaRetire(c.retire);
        // Values, dialogs and cues left by the case before are dropped, or a case that asks for
        // nothing could pass on old ones.
        ParamList::shared()->clear();
        top->pushed.clear();
        sounds();

        top->touchEntry();
        EXPECT_EQ(sounds(), std::vector<int>{kOkCue});
        auto* notice = top->last<NoticeScene>();
        auto* confirm = top->last<ConfirmScene>();
        switch (c.outcome) {
        case CLOSED:
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->getDialogID(), ArenaTopScene::NOTICE_CLOSED);
            break;
        case BOX_FULL: EXPECT_NE(top->last<PossessionLimitOverScene>(), nullptr); break;
        case CONFIRM_ORB:
            ASSERT_NE(confirm, nullptr);
            EXPECT_EQ(confirm->getDialogID(), ArenaTopScene::CONFIRM_ENTRY);
            EXPECT_EQ(ParamList::shared()->getValue("count"), "1");
            break;
        case CONFIRM_GEMS:
            ASSERT_NE(confirm, nullptr);
            EXPECT_EQ(confirm->getDialogID(), ArenaTopScene::CONFIRM_USE_DIA);
            // With 0 of 5 orbs and RECOVER_ARENA_ORB_DIA at 5, the dialog offers 5 orbs for 5
            // gems.
            EXPECT_EQ(ParamList::shared()->getValue("coin"), "5");
            EXPECT_EQ(ParamList::shared()->getValue("recover_count"), "5");
            break;
        case NO_ORB:
            ASSERT_NE(notice, nullptr) << "neither an orb nor gems still answers the tap";
            EXPECT_EQ(notice->getDialogID(), ArenaTopScene::NOTICE_NO_ORB);
            break;
        case RESUME:
            EXPECT_TRUE(top->pushed.empty()) << "no confirm for a run under way";
            EXPECT_EQ(changeTarget(), 50500);
            break;
        case RETIRE:
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->getDialogID(), ArenaTopScene::NOTICE_RETIRE);
            break;
        }
        // No other case may start a scene change before its dialog is answered. It would also
        // spoil the cases after it, which use the same screen.
        if (c.outcome != RESUME) EXPECT_EQ(top->getChangecSceneInstance(), nullptr);
    }
}

TEST_F(ArenaTopTest, AnAcceptedOrbConfirmSavesTheDecksOnTheWayToTheRun) {
    open(0);
    top->touchEntry();
    ASSERT_NE(top->last<ConfirmScene>(), nullptr);
    // The answer is given directly, as the dialog was kept and not shown. It just stores the id;
    // the work waits for onSceneVisible(), which runs when the dialog has gone.
    top->confirmAnswerYes(ArenaTopScene::CONFIRM_ENTRY);
    EXPECT_EQ(top->getConfirmId(), ArenaTopScene::CONFIRM_ENTRY);
    EXPECT_EQ(top->getChangecSceneInstance(), nullptr) << "acted on once the dialog has closed";
    top->onSceneVisible();
    // The decks are saved by a request queued for the way to the run, so the battles start from
    // what the player last arranged. Type 3 marks them as the arena's decks.
    auto* decks = dynamic_cast<DeckEditRequest*>(ConnectRequestList::shared()->getObjectRequestID("m2Ve9PkJ"));
    ASSERT_NE(decks, nullptr);
    EXPECT_EQ(decks->getDeckType(), 3);
    EXPECT_EQ(stepTarget(), 50500);
    // The id is back at -1, so the next time the screen becomes visible the entry is not made
    // again.
    EXPECT_EQ(top->getConfirmId(), -1);
}

TEST_F(ArenaTopTest, AnAcceptedGemConfirmBuysOrbsThroughTheShop) {
    // The purchase really starts a request here, so the server setting is pointed at the local
    // machine.
    ScopedSetting server("game.server_url", "http://127.0.0.1:9/tv2/app/");
    // Without orbs but with gems, the tap leads to the gem confirm. Both are set before open(), in
    // place of the 4 orbs and 0 gems from SetUp().
    setOrbs(0, 5, 100);
    setGems(30);
    open(0);
    top->touchEntry();
    top->confirmAnswerYes(ArenaTopScene::CONFIRM_USE_DIA);
    top->onSceneVisible();
    EXPECT_EQ(ShopUseInfo::shared()->getUseType(), 6);
    // The amount is the 5 gems quoted in the dialog. It is left in ShopUseInfo, which the shop
    // request uses.
    EXPECT_EQ(ShopUseInfo::shared()->getAmount(), 5);
    EXPECT_EQ(ShopUseInfo::shared()->getSubAmount(), 0);
    // The request goes out at once and the screen stays. Contrast the orb entry, whose deck
    // request waits in ConnectRequestList for a scene change.
    ASSERT_NE(HttpConnector::shared()->getRequest(), nullptr);
    EXPECT_EQ(HttpConnector::shared()->getRequest()->getRequestID(), "xe8tiSf4");
    EXPECT_EQ(top->getChangecSceneInstance(), nullptr);
}

TEST_F(ArenaTopTest, ADeclinedConfirmPlaysTheCancelSoundAndDoesNothing) {
    open(0);
    top->touchEntry();
    // Drops the cue of the entry tap, so that the check below sees the cancel sound alone.
    sounds();
    top->confirmAnswerNo(ArenaTopScene::CONFIRM_ENTRY);
    top->onSceneVisible();
    EXPECT_EQ(sounds(), std::vector<int>{kCancelCue});
    EXPECT_EQ(top->getChangecSceneInstance(), nullptr);
    // No deck save may be left in the queue, or it would be sent with whatever scene change came
    // next.
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0);
}

TEST_F(ArenaTopTest, TheRetireNoticeSettlesTheBattleAndOtherNoticesAreDropped) {
    open(0);
    // An accepted notice is also held until onSceneVisible(). This one needs no action, but its id
    // must still return to -1 so that it is not looked at again.
    top->noticeOK(ArenaTopScene::NOTICE_CLOSED);
    top->onSceneVisible();
    EXPECT_EQ(top->getChangecSceneInstance(), nullptr);
    EXPECT_EQ(top->getNoticeId(), -1);
    // The same road with the retire notice does act: it changes to the scene where the cut-off
    // battle is settled.
    top->noticeOK(ArenaTopScene::NOTICE_RETIRE);
    top->onSceneVisible();
    EXPECT_EQ(changeTarget(), 50221);
}

// ---------------------------------------------------------------- the other buttons

TEST_F(ArenaTopTest, TheSphereButtonOpensTheArenaSphereListAndKeepsTheArenaType) {
    open(0);
    top->touchSphere();
    auto* spheres = dynamic_cast<ArenaUnitEqpSphereScene*>(top->getChangecSceneInstance());
    ASSERT_NE(spheres, nullptr);
    // The sphere list is told where to return, because it is made by the function from SetUp() and
    // not by its scene id.
    EXPECT_EQ(spheres->getBackSceneID(), 50000);
    EXPECT_TRUE(top->isLeaving());
    // Called by hand as if the change had taken place. Function type 3 must survive it, since the
    // sphere list works on the arena's equipment.
    top->onSceneInvisible();
    EXPECT_EQ(UserState::shared()->getFunctionType(), 3) << "left for an arena screen";
}

TEST_F(ArenaTopTest, TheRankingPageOpensOnlyOnTheGamesOwnHosts) {
    ScopedSetting web("game.web_url", "https://web.test");
    // The pointer is kept and its address changed between the taps, which works because the screen
    // looks the entry up on each tap.
    auto* ranking = new UrlMst();
    ranking->setUrlKey("WEBVIEW_ARENA_RANKING");
    ranking->setOpenType("1");
    ranking->setUrl("http://web.test/ranking");
    UrlMstList::shared()->addObject(ranking);
    open(0);
    top->touchRanking();
    EXPECT_TRUE(top->pushed.empty()) << "a plain http page is refused";
    ranking->setUrl("https://elsewhere.test/ranking");
    top->touchRanking();
    EXPECT_TRUE(top->pushed.empty()) << "another site is refused";
    // The same host as in the first try, now over https: the scheme alone makes the difference.
    ranking->setUrl("https://web.test/ranking");
    top->touchRanking();
    auto* page = top->last<WebViewScene>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getUrl(), "https://web.test/ranking");
}

TEST_F(ArenaTopTest, LeavingOtherwiseReturnsToTheNormalType) {
    open(0);
    // No button chose an arena screen here, so hiding the screen puts the function type back to 1.
    // If it stayed at 3, other screens would go on working with the arena's equipment.
    top->onSceneInvisible();
    EXPECT_EQ(UserState::shared()->getFunctionType(), 1);
}

}  // namespace
