// The mission list of a dungeon: what entering clears and sorts, where a
// dungeon without missions goes, the events it plays first, its sub-header
// and back target, the plate touches with the box and cost checks, the
// dialog answers (Yes on the premium-currency shortage lets the choice go),
// the three routes of a chosen mission and the list's refresh.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../scene/DialogFixture.h"
#include "GameSwitches.h"
#include "master/AreaMst.h"
#include "master/DefineMst.h"
#include "master/MissionDeckMst.h"
#include "master/MissionMst.h"
#include "master/ScenarioMstList.h"
#include "master/SystemMst.h"
#include "player/ShopInfo.h"
#include "player/UserActionPointInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfoList.h"
#include "quest/AreaEventScene.h"
#include "quest/DualPartyEditScene.h"
#include "quest/MissionCheckScene.h"
#include "quest/MissionSelectScene.h"
#include "quest/ReinforcementSelectScene.h"
#include "quest/UIPartsMissionSelectionPlate.h"
#include "rules/TutorialManager.h"
#include "scene/ConfirmScene.h"
#include "scene/NoticeScene.h"
#include "scene/PossessionLimitOverScene.h"
#include "core/TouchInput.h"
#include "common/Coord.h"
#include "ui/GameLayer.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

// The missions that mission() makes belong to this dungeon, unless a test moves one away with
// setAreaID().
constexpr int kDungeon = 901;
constexpr int kParent = 110;

// A plate takes 140 plus a gap of 8, so three missions make a list 3 * 148 = 444 high. The visible
// area is 300 high, so three plates already overflow it.
const std::vector<std::string> kListLayout = {
    "20,240,600,140,0,first_list_item", "20,240,600,8,0,space_with_item", "20,236,600,300,0,clip_area",
    "20,236,600,300,0,scroll_area",     "622,236,12,300,0,scroll_bar",
};
const std::vector<std::string> kPlateLayout = {
    "0,0,600,140,0,quest_frame_base", "20,12,400,30,24,mission_name", "20,100,30,30,0,sword",
    "54,104,60,20,0,sword_num_label",
};

// The dungeon's display type and its parent's area type together decide where the back button
// leads, so the tests vary just these two.
void area(int id, int type, int parent, int dispType, const std::string& name = "Grove") {
    auto* a = new AreaMst();
    a->setAreaID(id);
    a->setAreaType(type);
    a->setParentAreaID(parent);
    a->setDispType(dispType);
    a->setName(name);
    AreaMstList::shared()->addObject(a);
}

// A higher order stands higher in the list. costs is a text of kind, id and amount, as in
// "40:0:50" for 50 stamina or "20:31:1" for one of item 31; when it is empty the field is left
// alone. The record is returned so that a test can change it before entering.
MissionMst* mission(int id, int order, int kind = 1, const std::string& costs = "") {
    auto* m = new MissionMst();
    m->setMissionID(id);
    m->setAreaID(kDungeon);
    m->setDispOrder(order);
    m->setMissionType(kind);
    if (!costs.empty()) m->setCostInfo(costs);
    MissionMstList::shared()->addObject(m);
    return m;
}

// The key is the id of what the story belongs to, as text: the dungeon's for type 1, the mission's
// for types 2 and 4.
void script(int type, const std::string& key, const std::string& file) {
    auto* s = new ScenarioMst();
    s->setScenarioID(100 + type);
    s->setEventType(type);
    s->setEventKey(key);
    s->setTiming(1);
    s->setScriptFileName(file);
    s->setOpenSwitchInfo("0");  // never played
    ScenarioMstList::shared()->storeRecord(s);
}

// SetUp gives 100 of 100, and a test that needs another amount calls this again under the same key
// before entering. points may exceed max, which the challenge limit test uses with 150 of 100.
void stamina(int points, int max = 100) {
    auto* info = new UserActionPointInfo();
    info->setCommonType(UserActionPointInfoList::ACTION_POINT);
    info->setPoint(points);
    info->setMaxPoint(max);
    UserActionPointInfoList::shared()->addObject(UserActionPointInfoList::ACTION_POINT, info);
}

// Returns the record so that a test can change the amount while a dialog is already open.
UserDiamondInfo* diamonds(int count) {
    auto* d = new UserDiamondInfo();
    d->setCount(count);
    UserDiamondInfoList::shared()->addObject(d);
    return d;
}

// 50 stamina asked, 10 held: a refill is offered (103).
constexpr const char* kRefillCost = "40:0:50";

// The price is looked up by name in the define table and stored as text, so the number is
// converted here.
void refillPrice(int price) {
    auto* row = new DefineMst();
    row->setName("RECOVER_ACTION_POINT_DIA");
    row->setValue(std::to_string(price));
    DefineMstList::shared()->addObject("RECOVER_ACTION_POINT_DIA", row);
}

class MissionSelectTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        // These screen ids get simple replacements, so leaving the list doesn't build the real
        // screens. 1000 is home and 51 the tutorial's main screen.
        registerStandIns({1000, 2000, 8000, 3300, 51});
        // Without this the list would start the tutorial instead of showing its plates, as the
        // OpeningNotFinished case does on purpose.
        TutorialManager::shared()->setEndOpening(true);
        TextManager::shared()->addLines({"MISSION_SELECT_SHORTAGE_KORVCOIN_TITLE,Short",
                                         "MISSION_SELECT_SHORTAGE_KORVCOIN_TEXT,Not enough coins"});
        packLayouts({{MissionSelectScene::LAYOUT, kListLayout}, {MissionSelectScene::PLATE_LAYOUT, kPlateLayout}});
        area(kParent, 3, 0, 0);
        area(kDungeon, 100, kParent, 0);
        stamina(100);
    }
    void TearDown() override {
        scene.reset();
        // The scene is let go first, then the tutorial state, which is shared between tests, and
        // last the base fixture.
        TutorialManager::resetForTests();
        dialogtest::DialogFixture::TearDown();
    }
    // The list entered from the factory's id, run until it is initialised.
    MissionSelectScene* enter(bool returned = false) {
        // Create(0) names no dungeon, so the scene takes the last one. A nonzero id becomes the
        // last dungeon itself, as the test with 4444 shows.
        UserState::shared()->setLastDungeonID(kDungeon);
        scene = MissionSelectScene::Create(0);
        scene->setReturnFromEvent(returned);
        // A test may enter more than once. The first time there is no running scene to replace, so
        // the list has to be started instead.
        if (running()) director()->replaceScene(scene.get());
        else runScene(scene.get());
        // Entering can end in three ways: the list is ready, an event has begun, or the scene is
        // already leaving. Waiting for the first alone would fail for a dungeon without missions,
        // which goes straight home.
        EXPECT_TRUE(stepUntil([&] { return scene->isInitialized() || scene->isEventStarted() || next(); }, 30));
        return scene.get();
    }
    MissionMst* missionAt(size_t i) const { return scene->getMissions().at(i); }
    // Calls the handler directly, past the touch input. The index counts in the sorted list, so 0
    // is the mission with the highest order and not the one made first.
    void touch(size_t i) { scene->onTouchPlate(missionAt(i), nullptr); }
    // Dialogs and following screens both appear here, while a change with a fade is found through
    // faded(). A test has to ask the one that fits the way the scene leaves.
    GameScene* next() const { return scene->getChangecSceneInstance(); }
    template <class T>
    T* nextAs() const {
        // Null both when nothing follows and when the scene is of another type, so one ASSERT_TRUE
        // on it checks both.
        return dynamic_cast<T*>(next());
    }
    GameScene* faded() const { return dynamic_cast<GameScene*>(SceneManager::getInstance()->getPendingScene()); }

    RefPtr<MissionSelectScene> scene;
};

TEST_F(MissionSelectTest, EnteringClearsThePreparationAndSortsHighestOrderFirst) {
    // Added in the order 90, 95, 91, so neither the order of adding nor its reverse would pass for
    // sorted.
    mission(9001, 90);
    mission(9003, 95);
    mission(9002, 91);
    // What an earlier preparation could leave behind: a temporary party deck, a chosen deck number
    // and a helper with a unit. Each of them has to be gone once the list is entered.
    auto* temporary = new UserPartyDeck();
    temporary->setFunctionType(UserPartyDeckList::kTemporaryKind);
    UserPartyDeckList::shared()->addObject(temporary, 1);
    UserMissionInfo::shared()->setDeckNo(3, 2);
    UserMissionInfo::shared()->setReinUserID("friend");
    UserMissionInfo::shared()->setReinUserUnitID("77");

    enter();
    std::vector<int> ids;
    for (const MissionMst* m : scene->getMissions()) ids.push_back(m->getMissionID());
    EXPECT_EQ(ids, (std::vector<int>{9003, 9002, 9001}));
    EXPECT_EQ(UserPartyDeckList::shared()->getCount(UserPartyDeckList::kTemporaryKind, 0, 1), 0);
    EXPECT_TRUE(UserMissionInfo::shared()->getPartyIndexList().empty());
    EXPECT_EQ(UserMissionInfo::shared()->getReinUserID(), "");
    EXPECT_EQ(UserMissionInfo::shared()->getReinUserUnitID(), "");
    // The plates stand in list order, each below the one before.
    ASSERT_EQ(scene->getPlates().size(), 3u);
    EXPECT_EQ(scene->getPlates().at(0)->getMissionMst()->getMissionID(), 9003);
    // The y axis points up, so the earlier plate has the greater y.
    EXPECT_GT(scene->getPlates().at(0)->getPositionY(), scene->getPlates().at(1)->getPositionY());
    EXPECT_FLOAT_EQ(scene->getListHeight(), 3 * (140 + 8));
}

TEST_F(MissionSelectTest, ADungeonWithoutMissionsGoesHome) {
    // A mission does exist, but in another area, so the list has to be filtered by dungeon to come
    // out empty.
    mission(9001, 90)->setAreaID(1101);
    enter();
    ASSERT_TRUE(next());
    EXPECT_EQ(next()->getMySceneID(), 1000);
    EXPECT_TRUE(scene->getPlates().empty());
}

TEST_F(MissionSelectTest, ADungeonWithoutRecordGoesHome) {
    // The mission is moved to area 4444, which has no area record. The dungeon therefore has a
    // mission, and the missing record alone is enough to send the player home.
    mission(9001, 90)->setAreaID(4444);
    scene = MissionSelectScene::Create(4444);
    EXPECT_EQ(UserState::shared()->getLastDungeonID(), 4444);
    // enter() isn't used because it would set the last dungeon back to 901.
    runScene(scene.get());
    ASSERT_TRUE(stepUntil([&] { return next() != nullptr; }, 30));
    EXPECT_EQ(next()->getMySceneID(), 1000);
}

struct EventCase {
    const char* name;
    bool openingDone;
    bool returned;
    int expectedScene;  // 0: no event, the list is shown
};

void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

class MissionEventTest : public MissionSelectTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(MissionEventTest, TheTutorialComesFirstAndAFinishedEventIsNotPlayedAgain) {
    const EventCase& c = GetParam();
    mission(9001, 90);
    // The dungeon's story is there in all three cases, so what plays depends only on the two
    // flags. With the opening unfinished the tutorial wins over it.
    script(1, std::to_string(kDungeon), "script_dungeon.csv");
    TutorialManager::shared()->setTutorialMainSceneMaker([] {
        auto* main = new dialogtest::StandIn();
        main->setMySceneID(51);
        return main;
    });
    TutorialManager::shared()->setEndOpening(c.openingDone);
    enter(c.returned);
    EXPECT_EQ(scene->isEventStarted(), c.expectedScene != 0);
    if (c.expectedScene == 0) {
        // With no event, nothing may be waiting to fade in and the one plate is already built.
        EXPECT_EQ(faded(), nullptr);
        EXPECT_EQ(scene->getPlates().size(), 1u);
        return;
    }
    EXPECT_TRUE(scene->getPlates().empty()) << "the list waits for the event";
    // The first screen to run after the list is the event's.
    ASSERT_TRUE(stepUntil([&] { return running() != scene.get(); }, 120));
    auto* after = dynamic_cast<GameScene*>(running());
    ASSERT_TRUE(after);
    EXPECT_EQ(after->getMySceneID(), c.expectedScene);
    auto* story = dynamic_cast<BaseEventScene*>(after);
    // Compared in both directions: the story must be an event scene, and the tutorial's
    // replacement must not be one.
    ASSERT_EQ(story != nullptr, c.expectedScene == AreaEventScene::SCENE_ID) << "the dungeon's story is an event scene";
    if (story) {
        // The story leads back to this list. Returning sets the flag that enter(true) imitates,
        // and without it the same story would begin again.
        EXPECT_EQ(story->getParam().nextSceneID, MissionSelectScene::SCENE_ID);
        EXPECT_EQ(story->getParam().scenarioKey, std::to_string(kDungeon));
        EXPECT_EQ(story->getParam().scenarioType, 1);
        EXPECT_EQ(story->getParam().timing, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Events, MissionEventTest,
    ::testing::Values(EventCase{"OpeningNotFinished", false, false, 51},
                      EventCase{"DungeonStory", true, false, AreaEventScene::SCENE_ID},
                      EventCase{"ReturnedFromTheStory", true, true, 0}),
    [](const ::testing::TestParamInfo<EventCase>& info) { return std::string(info.param.name); });

TEST_F(MissionSelectTest, TenCharactersTakeTheLongPlateAndAStoryDungeonGoesBackToTheStoryList) {
    // The limit is between nine and ten characters for both scripts. Nine Japanese characters are
    // already 27 bytes, so a count of bytes would take the long plate too early.
    EXPECT_FALSE(MissionSelectScene::usesLongSubHeader("森の小道森の小道森"));  // 9 characters, 27 bytes
    EXPECT_TRUE(MissionSelectScene::usesLongSubHeader("森の小道森の小道森の"));
    EXPECT_FALSE(MissionSelectScene::usesLongSubHeader("Grove Gat"));
    EXPECT_TRUE(MissionSelectScene::usesLongSubHeader("Grove Gate"));
    struct Case {
        int dispType;
        int parentType;
        // 16505 is expected only for display type 2 under a parent of type 1, 2 or 5. The last row
        // has a parent of type 1 but display type 1, which shows that the parent alone isn't
        // enough.
        int back;
    } const cases[] = {
        {0, 3, 15200}, {2, 1, 16505}, {2, 2, 16505}, {2, 3, 15200}, {2, 4, 15200},
        {2, 5, 16505}, {2, 6, 15200}, {2, 7, 15200}, {1, 1, 15200},
    };
    mission(9001, 90);
    for (const Case& c : cases) {
        SCOPED_TRACE("display type " + std::to_string(c.dispType) + ", parent type " + std::to_string(c.parentType));
        // The area records are changed in place, and each round enters a new scene that reads them
        // afresh.
        AreaMstList::shared()->getObject(kParent)->setAreaType(c.parentType);
        AreaMstList::shared()->getObject(kDungeon)->setDispType(c.dispType);
        enter();
        EXPECT_EQ(scene->getBackSceneID(), c.back);
        // Lets the change of scene finish before the next round replaces this one.
        settle();
    }
}

TEST_F(MissionSelectTest, AFullBoxShowsItsDialogAndNothingElse) {
    mission(9001, 90);
    tv2test::openSwitch("SWITCH_ID_OPEN_DURIVIZ", 40);
    // Team level 1 selects this row, which has room for one unit. The two units added below are
    // one too many, while items, spheres and arms have room and can't be the cause.
    auto* row = new TeamLvMst();
    row->setLv(1);
    row->setUnitCnt(1);
    row->setItemFrame(5);
    row->setSphereCnt(5);
    row->setArmsCnt(3);
    TeamLvMstList::shared()->addObject(1, row);
    UserTeamInfo::shared()->setLv(1);
    for (const char* id : {"u1", "u2"}) {
        auto* u = new UserUnitInfo();
        u->setUserUnitID(id);
        u->setUnitID(1001);
        u->setSummonerID(1);
        UserUnitInfoList::shared()->addObject(u);
    }
    enter();
    touch(0);
    EXPECT_TRUE(nextAs<PossessionLimitOverScene>()) << "the box dialog";
    // The box is checked before the mission is kept as the choice, so closing the dialog leaves
    // nothing to let go of.
    EXPECT_EQ(scene->getChosenMission(), nullptr);
}

// A finger that goes down on a plate and drags the list, at once or by
// steps too small for the list to cancel the plates' touches, chooses no
// mission when it lifts, even back on the plate; a tap there chooses it.
TEST_F(MissionSelectTest, ADragThatStartsOnAPlateChoosesNothingHoweverSlow) {
    mission(9001, 90);
    mission(9002, 91);
    enter();
    ASSERT_EQ(scene->getPlates().size(), 2u);
    engine::Node* plate = scene->getPlates().at(0);
    // The touch component is on the plate's background if there is one, otherwise on the plate
    // itself.
    engine::Node* target = scene->getPlates().at(0)->getBackground();
    if (!target) target = plate;
    TouchComponent* plateTouch = ccsutil::node::getTouchComponent(target);
    ASSERT_TRUE(plateTouch);
    // Touches only count once the component has started and is no longer blocked. Without this
    // wait the drags would choose nothing simply because nothing was listening.
    ASSERT_TRUE(stepUntil([&] { return plateTouch->isStarted() && !plateTouch->isBlocked(); }, 120));
    const engine::Rect box = target->getBoundingBox();
    // A bounding box is in the parent's coordinates, so its centre is converted through the parent
    // to world space and then to the screen coordinates TouchInput takes.
    const engine::Vec2 at =
        Coord::CCStoUI(target->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY())));
    const struct {
        const char* name;
        // Offsets from the starting point and not from the step before: 4, 8, 12, 16 is a drag of
        // 16 in steps of 4. The last way ends at 0, so the finger lifts exactly where it went
        // down.
        std::vector<engine::Vec2> way;
    } drags[] = {
        {"at_once", {engine::Vec2(0, 40)}},
        {"by_small_steps", {engine::Vec2(0, 4), engine::Vec2(0, 8), engine::Vec2(0, 12), engine::Vec2(0, 16)}},
        {"out_and_back", {engine::Vec2(0, 6), engine::Vec2(0, 12), engine::Vec2(0, 6), engine::Vec2(0, 0)}},
    };
    TouchInput* input = TouchInput::getInstance();
    for (const auto& d : drags) {
        input->begin(at);
        for (const engine::Vec2& step : d.way) {
            input->move(at + step);
            // A frame runs after each move, so the list sees separate small steps and not one big
            // jump.
            stepFrames(1);
        }
        input->end(at + d.way.back());
        stepFrames(2);
        EXPECT_EQ(scene->getChosenMission(), nullptr) << d.name;
        EXPECT_EQ(next(), nullptr) << d.name;
    }
    // The control for the drags: the same point does choose a mission when tapped, so the drags
    // were on the plate and not beside it.
    input->tap(at);
    ASSERT_TRUE(scene->getChosenMission()) << "a tap on the plate chooses its mission";
    EXPECT_EQ(scene->getChosenMission()->getMissionID(), 9002);
    // The input is shared, so what is left of these touches is cleared for later tests.
    input->reset();
}

TEST_F(MissionSelectTest, ASecondTouchWhileAMissionIsChosenDoesNothing) {
    mission(9001, 90, 1, kRefillCost);  // the stamina cannot pay: the refill dialog stays open
    mission(9002, 91);
    stamina(10);
    enter();
    // Index 1 is mission 9001, because 9002 has the higher order and stands first.
    touch(1);
    ASSERT_EQ(scene->getChosenMission()->getMissionID(), 9001);
    auto* dialog = nextAs<ConfirmScene>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->getDialogID(), MissionSelectScene::DIALOG_REFILL);
    touch(0);
    EXPECT_EQ(scene->getChosenMission()->getMissionID(), 9001);
    // The same dialog object as before, so the second touch has neither closed it nor opened
    // another over it.
    EXPECT_EQ(next(), dialog);
}

TEST_F(MissionSelectTest, TheLackKindsChooseTheirDialogs) {
    // Each pair is a lack kind and its dialog id. Kind 4 leads to 103, the refill dialog; a kind
    // outside 1 to 4, such as 5, 0 or -1, gives 0.
    const int expected[][2] = {{1, 104}, {2, 120000}, {3, 102}, {4, 103}, {5, 0}, {0, 0}, {-1, 0}};
    for (const auto& row : expected) EXPECT_EQ(MissionSelectScene::lackDialogId(row[0]), row[1]) << row[0];
}

// Yes on the premium-currency shortage once held the choice with no dialog
// left open, and every later plate touch was ignored.
TEST_F(MissionSelectTest, YesOnTheCurrencyShortageLetsTheChoiceGoAndTheNextTouchIsTaken) {
    mission(9001, 90, 1, kRefillCost);
    mission(9002, 91);
    stamina(10);
    enter();
    touch(1);
    ASSERT_TRUE(scene->getChosenMission());
    // The answer is handed in directly, although the dialog on screen is the refill. The scene
    // goes by the id it is given, so the shortage need not be played through first.
    scene->confirmAnswerYes(MissionSelectScene::DIALOG_DIA_SHORT);
    EXPECT_EQ(scene->getChosenMission(), nullptr);
    // Mission 9002 costs nothing, so no lack dialog gets in the way of the new choice.
    touch(0);
    ASSERT_TRUE(scene->getChosenMission());
    EXPECT_EQ(scene->getChosenMission()->getMissionID(), 9002);
}

TEST_F(MissionSelectTest, NoAndTheClosedNoticesLetTheChoiceGo) {
    mission(9001, 90, 1, kRefillCost);
    stamina(10);
    enter();
    for (int id : {102, 103, 104, 0}) {
        touch(0);
        // Shows that the round before really let go: with a choice still held the touch would be
        // ignored.
        ASSERT_TRUE(scene->getChosenMission()) << id;
        scene->confirmAnswerNo(id);
        EXPECT_EQ(scene->getChosenMission(), nullptr) << id;
    }
    for (int id : {120000, 0}) {
        touch(0);
        scene->noticeOK(id);
        EXPECT_EQ(scene->getChosenMission(), nullptr) << id;
    }
}

// A key item the player lacks and no shop sells for premium currency: a
// refusal, not a start.
TEST_F(MissionSelectTest, AKeyItemLackingAndNotSoldIsRefused) {
    mission(9001, 90, 1, "20:31:1");
    enter();
    touch(0);
    auto* refusal = nextAs<NoticeScene>();
    ASSERT_TRUE(refusal) << "the mission must not start";
    // The refusal carries dialog id 0, so its OK arrives as noticeOK(0), which also has to let the
    // choice go.
    EXPECT_EQ(refusal->getDialogID(), 0);
    scene->noticeOK(0);
    EXPECT_EQ(scene->getChosenMission(), nullptr);
}

TEST_F(MissionSelectTest, YesOnTheChallengeLimitSelectsInTheNextFrameWithoutASecondCheck) {
    mission(9001, 90, 1, "40:0:120");  // more than the maximum, less than held
    stamina(150);
    enter();
    touch(0);
    auto* limit = nextAs<ConfirmScene>();
    ASSERT_TRUE(limit);
    ASSERT_EQ(limit->getDialogID(), MissionSelectScene::DIALOG_CHALLENGE_LIMIT);
    scene->confirmAnswerYes(MissionSelectScene::DIALOG_CHALLENGE_LIMIT);
    // Yes only notes that the mission is confirmed; the selection itself happens in the next
    // updateEvent(), which the test calls by hand.
    EXPECT_TRUE(scene->isConfirmPending());
    scene->updateEvent();
    // Still over the limit: a second check would have raised its dialog again.
    auto* helper = nextAs<ReinforcementSelectScene>();
    ASSERT_TRUE(helper);
    EXPECT_EQ(helper->getBackSceneID(), MissionSelectScene::SCENE_ID);
    // Parties count from 1, so a mission for one party asks for its helper with index 1.
    EXPECT_EQ(helper->getPartyIndex(), 1);
    EXPECT_EQ(UserState::shared()->getLastMissionID(), 9001);
}

TEST_F(MissionSelectTest, TheRefillAsksForTheCurrencyItCosts) {
    mission(9001, 90, 1, kRefillCost);
    refillPrice(5);
    stamina(10);
    // Exactly the price of 5 is held, so the refill dialog appears. With one spent, 4 < 5, and Yes
    // has to look at the amount again instead of trusting the check made when the dialog opened.
    UserDiamondInfo* held = diamonds(5);
    enter();
    touch(0);
    ASSERT_TRUE(nextAs<ConfirmScene>());
    ASSERT_EQ(nextAs<ConfirmScene>()->getDialogID(), MissionSelectScene::DIALOG_REFILL);
    held->setCount(4);  // spent elsewhere while the dialog was open
    scene->confirmAnswerYes(MissionSelectScene::DIALOG_REFILL);
    auto* shortage = nextAs<ConfirmScene>();
    ASSERT_TRUE(shortage);
    EXPECT_EQ(shortage->getDialogID(), MissionSelectScene::DIALOG_DIA_SHORT);
    // No refill is under way and the shop's use kind hasn't been set, so the purchase stopped
    // before its request was prepared.
    EXPECT_FALSE(scene->isRefillPending());
    EXPECT_NE(ShopUseInfo::shared()->getUseType(), MissionSelectScene::REFILL_USE_KIND);
}

TEST_F(MissionSelectTest, NoOnAFullBoxLeavesForTheBoxScreenRememberingTheDungeon) {
    mission(9001, 90);
    enter();
    touch(0);
    // Overwritten with another id, so that 901 can only come back through the answer.
    UserState::shared()->setLastDungeonID(1);
    scene->confirmAnswerNo(MissionSelectScene::DIALOG_UNIT_BOX);
    EXPECT_EQ(scene->getChosenMission(), nullptr);
    EXPECT_EQ(UserState::shared()->getLastDungeonID(), kDungeon);
    EXPECT_EQ(UserState::shared()->returnSceneID, MissionSelectScene::DUNGEON_SELECT_SCENE_ID);
    // This way out uses a fade, so the screen is found as the pending scene and not through
    // next().
    ASSERT_TRUE(faded());
    EXPECT_EQ(faded()->getMySceneID(), MissionSelectScene::UNIT_TOP_SCENE_ID);
}

// kind is the mission type, and scriptType is the event type of a story stored for the mission.
// scene is the screen expected next.
struct RouteCase {
    const char* name;
    int kind;
    int scriptType;   // 0: none
    int parties;      // deck terms rows
    int condition;    // of the first party's one deck row; 0: none
    int scene;
    int back;         // of the next screen; for a story, its next scene
};

void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

class MissionRouteTest : public MissionSelectTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(MissionRouteTest, TheChosenMissionGoesItsWay) {
    const RouteCase& c = GetParam();
    mission(9001, 90, c.kind);
    if (c.scriptType) script(c.scriptType, "9001", "script_mission.csv");
    // Party p gets deck 40 + p, so the first party is deck 41, the deck the condition row below
    // belongs to.
    for (int p = 1; p <= c.parties; ++p) {
        auto* terms = new MissionDeckTermsMst();
        terms->setMissionID(9001);
        terms->setDeckNo(p);
        terms->setDeckID(40 + p);
        MissionDeckTermsMstList::shared()->addMissionDeckTermsMst(terms);
    }
    if (c.condition) {
        auto* row = new MissionDeckMst();
        row->setDeckID(41);
        // The friend's slot (position 5, not the leader) is the frame a fixed friend takes.
        row->setPositionNo(c.condition == 5 ? 5 : 2);
        row->setRole(1);
        row->setConditionType(c.condition);
        MissionDeckMstList::shared()->addObject(row);
    }
    enter();
    touch(0);
    ASSERT_TRUE(next());
    EXPECT_EQ(next()->getMySceneID(), c.scene);
    // A story has no back target to compare; what counts is the scene it leads on to. The other
    // screens are checked by where their back button goes.
    if (auto* story = dynamic_cast<BaseEventScene*>(next())) {
        EXPECT_EQ(story->getParam().nextSceneID, c.back);
        EXPECT_EQ(story->getParam().scenarioKey, "9001");
    } else {
        EXPECT_EQ(next()->getBackSceneID(), c.back);
    }
}

// A story comes before the other routes. Type 2 is the plain story and leads a mission of kind 1
// on to 13000, but one of kind 2 back to the list at 15300; kind 2 needs type 4 to go on. Without
// a story, two parties lead to 2612, a fixed friend to 12000 and the rest to 13000.
INSTANTIATE_TEST_SUITE_P(
    Routes, MissionRouteTest,
    ::testing::Values(RouteCase{"Story", 1, 2, 1, 0, 310, 13000},
                      RouteCase{"MiniGameStory", 2, 4, 1, 0, 310, 13000},
                      RouteCase{"MiniGameWithThePlainStoryReturnsToTheList", 2, 2, 1, 0, 310, 15300},
                      RouteCase{"TwoParties", 1, 0, 2, 0, 2612, 15300},
                      RouteCase{"FixedFriendFrame", 1, 0, 1, 5, 12000, 15300},
                      RouteCase{"OtherFrame", 1, 0, 1, 2, 13000, 15300},
                      RouteCase{"NoFrames", 1, 0, 0, 0, 13000, 15300}),
    [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

TEST_F(MissionSelectTest, TheListIsRebuiltAfterSixtySecondsAtItsScrollPosition) {
    // Six plates make the list 6 * 148 = 888 high against a visible 300, so a scroll position of
    // 200 is within reach.
    for (int i = 0; i < 6; ++i) mission(9001 + i, 90 + i);
    enter();
    ASSERT_EQ(scene->getPlates().size(), 6u);
    // Held, so that a rebuilt plate cannot take the old one's address.
    const RefPtr<UIPartsMissionSelectionPlate> before(scene->getPlates().at(0));
    GameLayer* list = layer(MissionSelectScene::LIST_LAYER);
    // Only y is moved; x is taken over from the list as it stands.
    list->setScrollPosition(Vec2(list->getRealPosition().x, 200));
    const Vec2 scrolled = list->getRealPosition();
    ASSERT_NE(scrolled.y, 0);
    // Sixty seconds are 3600 frames at sixty frames a second, so 3700 leaves a little room.
    // Stopping with less than a second on the timer catches the list just before the rebuild.
    stepUntil([&] { return scene->getRefreshTimer() < 1.0f; }, 3700);
    EXPECT_EQ(scene->getPlates().at(0), before.get()) << "not yet";
    ASSERT_TRUE(stepUntil([&] { return scene->getPlates().at(0) != before.get(); }, 120));
    // The rebuild saves the position under the scene's id and then gives it to the new list, so
    // both have to equal the place scrolled to.
    EXPECT_EQ(UserState::shared()->getScrollPosition(MissionSelectScene::SCENE_ID), scrolled);
    EXPECT_EQ(list->getRealPosition(), scrolled);
    // The timer has started again near 60, so the next rebuild is a full interval away.
    EXPECT_GT(scene->getRefreshTimer(), 59.0f);
}

}  // namespace
