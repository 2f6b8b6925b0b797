// The dimension mission list: where an empty way or an unknown area goes,
// what entering clears and sorts, the area's story first, the remembered
// scroll position by the back id, the key counter of a key area, the cost
// dialogs and their answers, the routes of a chosen mission, the back key;
// and the dimension mission check's remembered back id.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "scene/NoticeScene.h"
#include "DimentionFixture.h"
#include "GameSwitches.h"
#include "master/DefineMst.h"
#include "master/ExchangeShopItemMst.h"
#include "master/MissionDeckMst.h"
#include "master/ScenarioMstList.h"
#include "player/UserActionPointInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserPartyDeck.h"
#include "player/ShopInfo.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "master/SystemMst.h"
#include "player/UserSwitchInfo.h"
#include "QuestRecords.h"
#include "quest/AreaEventScene.h"
#include "quest/DimentionMissionListScene.h"
#include "quest/MissionCheckDimentionScene.h"
#include "quest/ReinforcementSelectDimentionScene.h"
#include "quest/UIPartsMissionSelectionPlate.h"
#include "scene/ConfirmScene.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"

using namespace engine;

namespace {

constexpr int kWorld = 210;
constexpr int kKeyArea = 9100;
constexpr int kMetalKey = 31;
constexpr int kJewelKey = 32;
// Serves both as the price type of the good and as the key it is filed under in the exchange list;
// the two have to agree.
constexpr int kPremiumPrice = 90;

void define(const char* name, int value) {
    auto* row = new DefineMst();
    row->setName(name);
    row->setValue(std::to_string(value));
    DefineMstList::shared()->addObject(name, row);
}

// SetUp files 100 points of 100. Cases call this again with 150 or 10 and rely on the later record
// being the one the cost check reads.
void stamina(int points, int max = 100) {
    auto* info = new UserActionPointInfo();
    info->setCommonType(UserActionPointInfoList::ACTION_POINT);
    info->setPoint(points);
    info->setMaxPoint(max);
    UserActionPointInfoList::shared()->addObject(UserActionPointInfoList::ACTION_POINT, info);
}

// Files a story that is still to be played. The key is the id of the area or mission as text, and
// the type selects the occasion: 1 is used for entering an area, 2 and 4 for a chosen mission. The
// scenario id comes from the type, so two scripts of one type in the same case would share an id.
void script(int type, const std::string& key) {
    auto* s = new ScenarioMst();
    s->setScenarioID(100 + type);
    s->setEventType(type);
    s->setEventKey(key);
    s->setTiming(1);
    s->setScriptFileName("script_" + key + ".csv");
    s->setOpenSwitchInfo("0");  // never played
    ScenarioMstList::shared()->storeRecord(s);
}

class DimentionMissionListTest : public dimentiontest::DimentionFixture {
protected:
    void SetUp() override {
        dimentiontest::DimentionFixture::SetUp();
        if (IsSkipped()) return;
        define("ITEM_ID_METAL_KEY", kMetalKey);
        define("ITEM_ID_JEWEL_KEY", kJewelKey);
        addWorld(kWorld, 1, 3);
        // The name has twelve characters, which puts it on the long side of the sub header rule
        // tested below.
        area(kKeyArea, 100, kWorld, 1, 4, "Silver Vault");
        stamina(100);
        // The order matters: the last id pushed is the area whose missions are listed, and the
        // world before it is what the back key leaves.
        DimentionInfo::shared()->PushBackSelectAreaID(kWorld);
        DimentionInfo::shared()->PushBackSelectAreaID(kKeyArea);
    }
    void TearDown() override {
        // The fixture's own reference goes first, while the sprite frames and the archive of the
        // base fixture are still in place.
        scene.reset();
        dimentiontest::DimentionFixture::TearDown();
    }
    // A back id of 0 asks the scene to keep the one it remembered; any other value used here
    // replaces it.
    DimentionMissionListScene* open(int back = 0) {
        scene = DimentionMissionListScene::Create(back);
        EXPECT_TRUE(enter(scene.get()));
        return scene.get();
    }
    GameScene* next() const { return scene->getChangecSceneInstance(); }
    // The index counts in the scene's sorted list, so 0 is the mission with the highest display
    // order and not the first one added. The plate's handler is called without a touch, and the
    // cast is needed because the scene hands out const missions.
    void choose(size_t i) { scene->onTouchMissionPlate(const_cast<MissionMst*>(scene->getMissions().at(i)), nullptr); }

    RefPtr<DimentionMissionListScene> scene;
};

// Left open before: an empty way or an area the masters lack showed an empty list.
TEST_F(DimentionMissionListTest, AnEmptyWayOrAnUnknownAreaGoesBackToTheTop) {
    for (int latest : {0, 4444}) {
        SCOPED_TRACE(latest);
        // SetUp has already put a valid area on the way, so it must be emptied first. With 0
        // nothing is pushed and the way stays empty; 4444 is pushed but has no row in the area
        // list.
        DimentionInfo::shared()->ClearSelectAreaIDs();
        if (latest) DimentionInfo::shared()->PushBackSelectAreaID(latest);
        open(16500);
        ASSERT_TRUE(next());
        EXPECT_EQ(next()->getMySceneID(), 16500);
        EXPECT_TRUE(scene->getPlates().empty());
        // Lets the requested change run its course before the next round opens another scene.
        settle();
    }
}

TEST_F(DimentionMissionListTest, EnteringClearsThePreparationAndListsHighestOrderFirst) {
    // The orders go in as 1, 3, 2, so neither the order of adding nor its reverse gives the
    // expected 9103, 9102, 9101. Mission 9201 has the highest order, 9, and would lead the list if
    // the area were not checked.
    mission(9101, kKeyArea, 1);
    mission(9103, kKeyArea, 3);
    mission(9102, kKeyArea, 2);
    mission(9201, 9200, 9);  // another area's
    // The party, the deck number, the helper's id and the dungeon id are all given values
    // beforehand. Without that, the empty results checked after entering would hold even if
    // entering cleared nothing.
    auto* temporary = new UserPartyDeck();
    temporary->setFunctionType(UserPartyDeckList::kTemporaryKind);
    UserPartyDeckList::shared()->addObject(temporary, 1);
    UserMissionInfo::shared()->setDeckNo(3, 2);
    UserMissionInfo::shared()->setReinUserID("friend");
    UserState::shared()->setLastDungeonID(901);
    open(16500);
    std::vector<int> ids;
    for (const MissionMst* m : scene->getMissions()) ids.push_back(m->getMissionID());
    EXPECT_EQ(ids, (std::vector<int>{9103, 9102, 9101}));
    ASSERT_EQ(scene->getPlates().size(), 3u);
    // Plates are stacked downwards while y grows upwards, so the first plate has the greater y.
    EXPECT_GT(scene->getPlates().at(0)->getPositionY(), scene->getPlates().at(1)->getPositionY());
    EXPECT_EQ(UserPartyDeckList::shared()->getCount(UserPartyDeckList::kTemporaryKind, 0, 1), 0);
    EXPECT_TRUE(UserMissionInfo::shared()->getPartyIndexList().empty());
    EXPECT_EQ(UserMissionInfo::shared()->getReinUserID(), "");
    EXPECT_EQ(UserState::shared()->getLastDungeonID(), 0);
}

TEST_F(DimentionMissionListTest, ThePendingStoryOfTheAreaPlaysFirst) {
    mission(9101, kKeyArea, 1);
    // The script's key is the area's id, not the mission's, so it belongs to entering the list and
    // not to choosing a mission.
    script(1, std::to_string(kKeyArea));
    open(16500);
    EXPECT_TRUE(scene->isEventStarted());
    ASSERT_TRUE(stepUntil([&] { return running() != scene.get(); }, 120));
    auto* story = dynamic_cast<BaseEventScene*>(running());
    ASSERT_TRUE(story);
    EXPECT_EQ(story->getMySceneID(), AreaEventScene::SCENE_ID);
    EXPECT_EQ(story->getParam().nextSceneID, DimentionMissionListScene::SCENE_ID);
    // The list is left unbuilt for the story. The story's next scene is the list again, so the
    // plates come on that second entry.
    EXPECT_TRUE(scene->getPlates().empty());
}

TEST_F(DimentionMissionListTest, ComingFromTheTopResetsTheScrollAndComingBackRestoresIt) {
    for (int i = 0; i < 8; ++i) mission(9101 + i, kKeyArea, i + 1);
    // A position left from an earlier visit, filed under the list's own scene id. Entering with a
    // back id of 16500 has to ignore it and start at the top.
    UserState::shared()->setScrollPosition(16504, Vec2(0, 200));
    open(16500);
    GameLayer* list = layer(DimentionMissionListScene::LIST_LAYER);
    EXPECT_EQ(list->getRealPosition(), Vec2(0, 0));
    list->setScrollPosition(Vec2(0, 300));
    // The position is read back instead of assuming 300, since the layer may limit how far it
    // scrolls. The check for a y other than 0 keeps the last comparison from passing on a list
    // that never moved.
    const Vec2 scrolled = list->getRealPosition();
    ASSERT_NE(scrolled.y, 0);
    choose(0);  // remembers the position on the way out
    settle();
    // Entering with 0 is how the list is reached again from a later screen. Two remembered things
    // are checked: the back id, still 16500, and the scroll position stored by choose.
    open(0);
    EXPECT_EQ(scene->getBackSceneID(), 16500) << "0 keeps the remembered back id";
    EXPECT_EQ(layer(DimentionMissionListScene::LIST_LAYER)->getRealPosition(), scrolled);
}

TEST_F(DimentionMissionListTest, AKeyAreaShowsTheKeyCounterOnlyForItsKeyItems) {
    EXPECT_EQ(DimentionMissionListScene::keyLabelOf(kMetalKey), "c_label_orange16_possession_key_silver.png");
    EXPECT_EQ(DimentionMissionListScene::keyLabelOf(kJewelKey), "c_label_orange16_possession_key_gold.png");
    EXPECT_EQ(DimentionMissionListScene::keyLabelOf(33), "");
    EXPECT_EQ(DimentionMissionListScene::keyLabelOf(0), "");
    // Ten characters take the long plate, nine the plain one.
    EXPECT_TRUE(DimentionMissionListScene::usesLongSubHeader("Silver Vau"));
    EXPECT_FALSE(DimentionMissionListScene::usesLongSubHeader("Silver Va"));

    struct Case {
        const char* name;
        int item;
        bool counter;
    } const cases[] = {{"metal key", kMetalKey, true}, {"another item", 33, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mission of the round before has to go, or its metal key cost would still bring up
        // the counter in the second round.
        MissionMstList::shared()->removeAllObjects();
        mission(9101, kKeyArea, 1, 1, "20:" + std::to_string(c.item) + ":1");
        // Four are owned in both rounds. The expected count of 0 for item 33 therefore comes from
        // the counter being off, not from an empty bag.
        questtest::own(c.item, 4);
        open(16500);
        settle();
        EXPECT_EQ(scene->getKeyLabel(), c.counter ? "c_label_orange16_possession_key_silver.png" : "");
        EXPECT_EQ(scene->getKeyCount(), c.counter ? 4 : 0);
    }
}

TEST_F(DimentionMissionListTest, TheLackKindsChooseDialogsHundredToHundredAndFour) {
    // Kinds 1 to 5 map to 99 plus the kind, so kind 5 gives 104. The values just outside the
    // range, 0 and 6, and the negative one give 0, which stands for no dialog.
    const int expected[][2] = {{1, 100}, {2, 101}, {3, 102}, {4, 103}, {5, 104}, {0, 0}, {6, 0}, {-1, 0}};
    for (const auto& row : expected) EXPECT_EQ(DimentionMissionListScene::lackDialogId(row[0]), row[1]) << row[0];
}

TEST_F(DimentionMissionListTest, YesOnTheChallengeLimitSelectsOnTheNextFrame) {
    mission(9101, kKeyArea, 1, 1, "40:0:120");  // over the maximum, less than held
    // The cost of 120 is above the maximum of 100 but within the 150 held, so the mission can be
    // paid for and the dialog merely asks whether to go on.
    stamina(150);
    open(16500);
    choose(0);
    auto* dialog = dynamic_cast<ConfirmScene*>(next());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->getDialogID(), 100);
    // The answer raises a flag and leaves the selection to updateEvent. The test calls updateEvent
    // by hand to show the two steps apart; the mission id is checked after the second one.
    scene->confirmAnswerYes(100);
    EXPECT_TRUE(scene->isProceedPending());
    scene->updateEvent();
    ASSERT_TRUE(next());
    EXPECT_EQ(next()->getMySceneID(), 16507);
    EXPECT_EQ(next()->getBackSceneID(), 16504);
    EXPECT_EQ(UserState::shared()->getLastMissionID(), 9101);
}

TEST_F(DimentionMissionListTest, YesOnAnItemShortageOpensTheShopWhenTheListShowsAgain) {
    mission(9101, kKeyArea, 1, 1, "20:31:1");  // no key held
    tv2test::openSwitch("SWITCH_ID_OPEN_DURIVIZ", 40);  // the town's shop can be reached
    tExchangeShopItemMst good;  // the key sold for premium currency
    good.setPriceType(kPremiumPrice);
    // The good's text has to name the same item as the mission's cost, 20:31:1, for the shortage
    // to count as one the shop can mend.
    good.setInfo("20:31:1");
    ExchangeShopItemMstList::shared()->addObject(kPremiumPrice, good);
    auto* room = new TeamLvMst();  // the open town checks the boxes: room in all of them
    room->setLv(1);
    room->setUnitCnt(50);
    room->setItemFrame(50);
    room->setSphereCnt(50);
    room->setArmsCnt(50);
    TeamLvMstList::shared()->addObject(1, room);
    // The team's level picks the row added above; with another level the box sizes of 50 would not
    // apply.
    UserTeamInfo::shared()->setLv(1);
    open(16500);
    // The shortage is asked for directly before any tap. If the switch, the shop or the boxes are
    // set up wrongly, the case stops here with the kind and not later with a puzzling scene.
    MissionMst::LackCostInfo lack;
    scene->getMissions().at(0)->CheckCostToDepartQuest(lack);
    ASSERT_EQ(lack.kind, 5) << UserSwitchInfoList::shared()->isOpenDuriviz();
    choose(0);
    auto* dialog = dynamic_cast<ConfirmScene*>(next());
    ASSERT_TRUE(dialog) << "the item shortage asks " << (next() ? next()->getName() : "none");
    EXPECT_EQ(dialog->getDialogID(), 104);
    // Unlike the challenge limit, this answer is just stored. The shop is opened when the list
    // becomes visible again, and the stored value goes back to -1 so that a later return does not
    // open the shop a second time.
    scene->confirmAnswerYes(104);
    EXPECT_EQ(scene->getConfirmResult(), 104);
    settle();
    scene->onSceneVisible();
    ASSERT_TRUE(next());
    EXPECT_EQ(next()->getMySceneID(), 3400);
    EXPECT_EQ(next()->getBackSceneID(), 16504);
    EXPECT_EQ(scene->getConfirmResult(), -1);
}

// A key item the player lacks and no shop sells for premium currency: a
// refusal, not a start.
TEST_F(DimentionMissionListTest, AKeyLackingAndNotSoldIsRefused) {
    // The cost is the one of the case before, but there is no good on sale and the town switch is
    // not opened, so no shop can be offered.
    mission(9101, kKeyArea, 1, 1, "20:31:1");
    open(16500);
    choose(0);
    auto* refusal = dynamic_cast<NoticeScene*>(next());
    ASSERT_TRUE(refusal) << "the mission must not start: " << (next() ? next()->getName() : "none");
    EXPECT_EQ(refusal->getDialogID(), 0);
    // A started mission records its id here, as the challenge limit case shows, so a different id
    // proves that nothing began.
    EXPECT_NE(UserState::shared()->getLastMissionID(), 9101);
}

TEST_F(DimentionMissionListTest, YesOnTheRefillSendsTheShopUseAtOnce) {
    define("RECOVER_ACTION_POINT_DIA", 5);
    mission(9101, kKeyArea, 1, 1, "40:0:50");
    // With 10 held, a cost of 50 and a maximum of 100, the points are short but a refill would
    // cover the cost, which leads to the refill dialog.
    stamina(10);
    open(16500);
    choose(0);
    scene->confirmAnswerYes(DimentionMissionListScene::DIALOG_REFILL);
    EXPECT_TRUE(scene->isRecoverySent());
    ShopUseInfo* use = ShopUseInfo::shared();
    EXPECT_EQ(use->getUseType(), 5);
    // The amount is the price defined at the start of the case. That the use type is 5 as well is
    // a coincidence of numbers, so change the define alone to tell them apart.
    EXPECT_EQ(use->getAmount(), 5);
    EXPECT_EQ(use->getSubAmount(), 0);
    // No frame is stepped between the answer and this check, so the request has to be under way
    // when confirmAnswerYes returns. Either flag will do.
    EXPECT_TRUE(scene->isConnect() || scene->isConnecting()) << "the request goes at once";
}

TEST_F(DimentionMissionListTest, OtherAnswersDoNothing) {
    mission(9101, kKeyArea, 1);
    open(16500);
    choose(0);
    settle();
    // 101 and 102 are real dialog ids of the lack kinds, yet a yes on them starts nothing; 0 and 7
    // belong to no dialog. The no is tried on 100, the id whose yes would set the pending flag.
    for (int id : {101, 102, 0, 7}) scene->confirmAnswerYes(id);
    scene->confirmAnswerNo(100);
    EXPECT_FALSE(scene->isProceedPending());
    EXPECT_FALSE(scene->isRecoverySent());
    EXPECT_EQ(scene->getConfirmResult(), -1);
}

struct RouteCase {
    // Also becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    int kind;
    int scriptType;  // 0: none
    // Number of deck terms rows the mission gets. A condition needs at least one party, because
    // its row hangs on the first party's deck.
    int parties;
    int condition;  // of the first party's one deck row; 0: none
    int scene;
    int back;  // of the next screen; for a story, its next scene
};

// Found by GoogleTest through the argument's namespace, so a failure prints the route's name
// instead of the raw bytes of the struct.
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

class DimentionRouteTest : public DimentionMissionListTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(DimentionRouteTest, TheChosenMissionGoesItsWay) {
    const RouteCase& c = GetParam();
    mission(9101, kKeyArea, 1, c.kind);
    if (c.scriptType) script(c.scriptType, "9101");
    // Party p gets deck 40 + p, so one party has deck 41 and two have 41 and 42. With 0 parties
    // the loop adds nothing.
    for (int p = 1; p <= c.parties; ++p) {
        auto* terms = new MissionDeckTermsMst();
        terms->setMissionID(9101);
        terms->setDeckNo(p);
        terms->setDeckID(40 + p);
        MissionDeckTermsMstList::shared()->addMissionDeckTermsMst(terms);
    }
    if (c.condition) {
        auto* row = new MissionDeckMst();
        row->setDeckID(41);
        // Condition 5 is put at position 5, any other at position 2. The two rows of the table
        // thus differ in both values, and deck id 41 ties the row to party 1.
        row->setPositionNo(c.condition == 5 ? 5 : 2);
        row->setRole(1);
        row->setConditionType(c.condition);
        MissionDeckMstList::shared()->addObject(row);
    }
    open(16500);
    choose(0);
    ASSERT_TRUE(next());
    EXPECT_EQ(next()->getMySceneID(), c.scene);
    // A story screen carries its onward route in its parameters and not in a back id, so the same
    // column of the table is compared with two different things.
    if (auto* story = dynamic_cast<BaseEventScene*>(next())) {
        EXPECT_EQ(story->getParam().nextSceneID, c.back);
        EXPECT_EQ(story->getParam().scenarioKey, "9101");
        EXPECT_EQ(story->getParam().timing, 1);
    } else {
        EXPECT_EQ(next()->getBackSceneID(), c.back);
    }
}

// A story comes before the other routes and names the check as its next scene, except for a mini
// game with a type 2 script, which returns to the list. Without a story, two parties go to 2612, a
// condition of 5 goes to the dimension check 16508, and the rest go to 16507.
INSTANTIATE_TEST_SUITE_P(
    Routes, DimentionRouteTest,
    ::testing::Values(RouteCase{"Story", 1, 2, 1, 0, 310, 16507},
                      RouteCase{"MiniGameStory", 2, 4, 1, 0, 310, 16507},
                      RouteCase{"MiniGameWithThePlainStoryReturnsToTheList", 2, 2, 1, 0, 310, 16504},
                      RouteCase{"TwoParties", 1, 0, 2, 0, 2612, 16504},
                      RouteCase{"FixedFriendFrame", 1, 0, 1, 5, 16508, 16504},
                      RouteCase{"OtherFrame", 1, 0, 1, 2, 16507, 16504},
                      RouteCase{"NoFrames", 1, 0, 0, 0, 16507, 16504}),
    [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

TEST_F(DimentionMissionListTest, TheBackKeyTakesTheAreaOffTheWay) {
    mission(9101, kKeyArea, 1);
    open(16500);
    // True tells the caller that the key was handled. The area is taken off at once, without a
    // frame being stepped.
    EXPECT_TRUE(scene->touchBackPressed());
    EXPECT_EQ(DimentionInfo::shared()->getSelectAreaIDs(), (std::vector<int>{kWorld}));
}

TEST_F(DimentionMissionListTest, TheDimensionCheckKeepsItsRememberedBackId) {
    RefPtr<MissionCheckDimentionScene> first(MissionCheckDimentionScene::Create(16504));
    EXPECT_EQ(first->getMySceneID(), 16508);
    EXPECT_EQ(first->getBackSceneID(), 16504);
    // Creating with 0 reads the remembered id, while 16507 below overwrites it. The value outlives
    // the scene objects, so the order of these creations matters.
    RefPtr<MissionCheckDimentionScene> again(MissionCheckDimentionScene::Create(0));
    EXPECT_EQ(again->getBackSceneID(), 16504);
    RefPtr<MissionCheckDimentionScene> other(MissionCheckDimentionScene::Create(16507));
    EXPECT_EQ(other->getBackSceneID(), 16507);
    EXPECT_EQ(MissionCheckDimentionScene::getRememberedBackSceneID(), 16507);
    // The plain check's remembered id is its own.
    const int plain = MissionCheckScene::getRememberedBackSceneID();
    // The id written here differs from the 16507 remembered just before, so a value shared by the
    // two classes would show up as a change in the plain check.
    MissionCheckDimentionScene::Create(16504);
    EXPECT_EQ(MissionCheckScene::getRememberedBackSceneID(), plain);
}

// The check's edit and repeat screens once went back to the plain check (12000)
// from the dimension check, which lost its background and back id.
TEST_F(DimentionMissionListTest, TheDimensionChecksEditScreensComeBackToIt) {
    registerStandIns({2600, 8200, 12100});
    // The handlers are named through the base class but run on a dimension check, so what is
    // tested is the back id that the shared code takes from the actual scene.
    for (void (MissionCheckScene::*touch)() : {&MissionCheckScene::touchPartyEdit, &MissionCheckScene::touchItemEdit,
                                              &MissionCheckScene::onTouchRepeat}) {
        // A new check for each handler, so that a scene change requested by the one before cannot
        // satisfy the assertion.
        RefPtr<MissionCheckDimentionScene> check(MissionCheckDimentionScene::Create(16504));
        (check.get()->*touch)();
        ASSERT_TRUE(check->getChangecSceneInstance());
        EXPECT_EQ(check->getChangecSceneInstance()->getBackSceneID(), 16508);
    }
}

}  // namespace
