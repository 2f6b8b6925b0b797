// The party editor: the wrapping pager's order and active deck, the page
// dots, the deferred drawing of the neighbours, a deck's figures, touch
// rectangles and plates, the leader change, the drag that moves or swaps
// members, the touch rules, the back key, the name plate's plain text; and
// the arena editor's deck kind, gauge and function types.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PartyEditFixture.h"
#include "battle/FigureStandIn.h"
#include "lib/anime/EdgeAnime.h"
#include "master/PassiveSkillMst.h"
#include "scene/PartyNameEditScene.h"
#include "ui/WindowController.h"
#include "scene/SceneUtils.h"
#include "scene/UnitDetailStepScene.h"
#include "ui/GameSprite.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"

using namespace engine;
using partyedit::PartyEditFixture;

namespace {

// ---------------------------------------------------------------- the pure rules

struct OrderCase {
    // The deck the editor opens on; order then lists the deck number of each page from left to
    // right.
    int first;
    std::vector<int> order;
};

class PagerOrderTest : public ::testing::TestWithParam<OrderCase> {};

// Deck 0 moves to index 1 with deck 9 put before it, and deck 9 moves to index 8 with deck 0 put
// after it, so a swipe either way finds a page. A deck in the middle, such as 4, already has both
// neighbours, so the natural order stays.
TEST_P(PagerOrderTest, TheFirstPageAlwaysHasANeighbourOnBothSides) {
    EXPECT_EQ(PartyEditMainScene::pageOrder(GetParam().first), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(PartyEditMain, PagerOrderTest,
                         ::testing::Values(OrderCase{0, {9, 0, 1, 2, 3, 4, 5, 6, 7, 8}},
                                           OrderCase{9, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}},
                                           OrderCase{4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}));

struct ActiveCase {
    // The scroll position and the page width are in the same unit; offset is a number of pages to
    // add and deck the expected result.
    float scroll, width;
    int offset, deck;
};

class ActiveDeckNumTest : public ::testing::TestWithParam<ActiveCase> {};

// The page index is scroll divided by width plus the offset, taken round the ten decks: 1920 / 640
// + 1 gives 4, 6400 / 640 = 10 gives 0, and a sum of -1 gives 9. The negative cases matter because
// a plain remainder in C++ would leave -1. A width of 0 must give deck 0 instead of a division.
TEST_P(ActiveDeckNumTest, ThePageUnderTheScrollWrapsIntoTheTenDecks) {
    const ActiveCase& c = GetParam();
    EXPECT_EQ(PartyEditMainScene::activeDeckNum(c.scroll, c.width, c.offset), c.deck);
}

INSTANTIATE_TEST_SUITE_P(PartyEditMain, ActiveDeckNumTest,
                         ::testing::Values(ActiveCase{1920, 640, 1, 4}, ActiveCase{0, 640, -1, 9},
                                           ActiveCase{6400, 640, 0, 0}, ActiveCase{-640, 640, 0, 9},
                                           ActiveCase{640, 0, 0, 0}));

TEST(PartyEditMainRules, SlotsStandInFrontByTheirZOrderAndNeighboursWrap) {
    // From slot 0 to slot 4: slots 1 and 4 stand in front at 60, slot 2 between at 55, slots 0 and
    // 3 behind at 50.
    const int z[] = {50, 60, 55, 50, 60};
    for (int s = 0; s < 5; ++s) EXPECT_EQ(PartyEditMainScene::unitZOrder(s), z[s]) << "slot " << s;
    EXPECT_EQ(PartyEditMainScene::getBeforeDeckNum(0), 9);
    EXPECT_EQ(PartyEditMainScene::getNextDeckNum(9), 0);
    // Both samples fit base + deck * 10 + slot: 100 + 30 + 2 for the circle and 200 + 30 + 2 for
    // the unit. By that sum the last circle of deck 9 is 194, below the first unit tag, so both
    // kinds can share one layer without a clash.
    EXPECT_EQ(PartyEditMainScene::circleTag(3, 2), 132);
    EXPECT_EQ(PartyEditMainScene::unitTag(3, 2), 232);
}

// ---------------------------------------------------------------- the screen

class PartyEditMainTest : public PartyEditFixture {};

// Deck 0 stands on the second page here and deck 9 at the left end, so the active deck has to come
// out as 0 although its page is not the first.
TEST_F(PartyEditMainTest, ThePagerPlacesTheNeighboursOfTheFirstPageOnBothSides) {
    tenDecks();
    open(0);
    EXPECT_EQ(editor->getPagerOrder(), (std::vector<int>{9, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(editor->getActiveDeckNum(0), 0);
}

TEST_F(PartyEditMainTest, PagingRightFromTheLastDeckShowsTheFirstStoresItAndMovesTheOnDot) {
    tenDecks();
    open(9);
    EXPECT_EQ(editor->getPagerOrder(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
    // Read before the tap, because the dot moves. Deck 0's dot lies left of deck 9's, so paging
    // right over the end brings the on dot back to the left.
    const float dotNine = editor->getOnDot()->getPositionX();
    tap(Vec2(620, 510));  // the right arrow
    EXPECT_FLOAT_EQ(editor->getPager()->getAccel(), PartyEditMainScene::PAGER_SPEED);
    // Deck 0 may count as active before the pager has stopped, so the wait also asks for a speed
    // of 0. The limit of 240 frames makes a pager that does not stop fail here instead of hanging.
    ASSERT_TRUE(stepUntil([&] { return editor->getActiveDeckNum(0) == 0 && editor->getPager()->getAccel() == 0; }, 240));
    stepFrames(2);
    EXPECT_EQ(UserActualInfoList::shared()->getActiveDeckNum(1), 0);
    EXPECT_LT(editor->getOnDot()->getPositionX(), dotNine) << "the on dot moves to deck 0's place";
    EXPECT_FLOAT_EQ(editor->getOnDot()->getPositionX(), editor->getDot(0)->getPositionX());
}

TEST_F(PartyEditMainTest, EnteringDrawsTheActiveDeckAloneAndItsNeighboursOnTheSecondStillFrame) {
    tenDecks();
    // Passing false returns while drawing is still pending, which the next assertion depends on.
    open(4, false);
    // Touches wait while drawing is deferred.
    ASSERT_GT(editor->getDeferredCount(), 0);
    EXPECT_EQ(editor->getDrawnDecks(), std::vector<int>{4});
    // In other tests this button starts the leader mode; here the case stays normal because decks
    // are still waiting to be drawn.
    tap(buttonCentre(PartyEditMainScene::TAG_LEADER));
    EXPECT_EQ(editor->getSceneCase(), PartyEditMainScene::CASE_NORMAL);
    ASSERT_TRUE(stepUntil([&] { return editor->getDeferredCount() == 0; }));
    std::vector<int> drawn = editor->getDrawnDecks();
    // The order counts: the visible deck comes first, then its neighbours by number, two before it
    // and one after it.
    EXPECT_EQ(drawn, (std::vector<int>{4, 2, 3, 5}));
    stepFrames(5);
    // A deck drawn again in the extra frames would show a count above 1, and a deck outside the
    // neighbourhood one above 0.
    for (int d : {2, 3, 4, 5}) EXPECT_EQ(editor->getDrawCount(d), 1) << "deck " << d;
    for (int d : {0, 1, 6, 7, 8, 9}) EXPECT_EQ(editor->getDrawCount(d), 0) << "deck " << d;
}

TEST_F(PartyEditMainTest, FiguresStandInZOrderWithCirclesThirtyTallerAndAMissingUnitGetsNothing) {
    tenDecks();
    open(0);
    // The zeros at slots 2 and 4 are fillers, since those slots are empty and the loop skips them.
    const int z[] = {50, 60, 0, 50, 0};
    for (int s : {0, 1, 3}) {
        EdgeAnime* figure = editor->getUnitAnime(0, s);
        ASSERT_NE(figure, nullptr) << "slot " << s;
        EXPECT_EQ(figure->getZorder(), z[s]) << "slot " << s;
        EXPECT_NE(editor->getObjectByTag(PartyEditMainScene::PARTY_LAYER, PartyEditMainScene::unitTag(0, s)), nullptr);
    }
    EXPECT_EQ(editor->getPlateCount(0), 3);
    // An empty slot has no figure and no plate but still has its circle, so it can be touched to
    // choose a member or take a dropped one.
    auto* circle = dynamic_cast<GameSprite*>(
        editor->getObjectByTag(PartyEditMainScene::PARTY_LAYER, PartyEditMainScene::circleTag(0, 2)));
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->getBoundingBox().size.height, 110 + PartyEditMainScene::CIRCLE_EXTRA_HEIGHT);
    EXPECT_FLOAT_EQ(circle->getBoundingBox().size.width, 100);
    // Deck 1's slot 2 holds a unit the box lacks.
    editor->drawPartyInfo(1);
    EXPECT_EQ(editor->getUnitAnime(1, 2), nullptr);
    EXPECT_EQ(editor->getObjectByTag(PartyEditMainScene::PARTY_LAYER, PartyEditMainScene::unitTag(1, 2)), nullptr);
    // The other member still gets its plate, so one missing unit does not stop the rest of the
    // deck from being drawn.
    EXPECT_EQ(editor->getPlateCount(1), 1);
    // A figure without its file shows its stand-in where it stands.
    EXPECT_NE(editor->getStandIn(0, 0), nullptr);
}

// The change swaps member types, not places: slot 1 gets 0, the leader's value, and slot 0 gets 1.
// Leader mode and the dimming stay on afterwards, until the back key ends them.
TEST_F(PartyEditMainTest, ALeaderTapMakesTheSlotLeaderMovesTheLabelAndQueuesOneSave) {
    tenDecks();
    open(0);
    press(PartyEditMainScene::TAG_LEADER);
    ASSERT_EQ(editor->getSceneCase(), PartyEditMainScene::CASE_LEADER);
    EXPECT_TRUE(editor->isDimmed());
    // A copy of the position, since the label is fetched again after the tap and may be another
    // object by then.
    const Vec2 labelBefore = editor->getLeaderLabel(0)->getPositionUI();
    // Slot 1 holds unit 2.
    tap(circleCentre(1));
    EXPECT_EQ(leaderOf(1, 0), "2");
    const UserPartyDeck* deck = UserPartyDeckList::shared()->getObject(1, 0, 1);
    EXPECT_EQ(deck->getObjectWithOrder(0)->getMemberType(), 1);
    EXPECT_EQ(deck->getObjectWithOrder(1)->getMemberType(), 0);
    EXPECT_EQ(deckRequests(), 1);
    ASSERT_NE(editor->getLeaderLabel(0), nullptr);
    EXPECT_NE(editor->getLeaderLabel(0)->getPositionUI(), labelBefore);
    EXPECT_FLOAT_EQ(editor->getLeaderLabel(0)->getPositionUI().x, 218 + 146);
    EXPECT_EQ(editor->getSceneCase(), PartyEditMainScene::CASE_LEADER);
    EXPECT_TRUE(editor->isDimmed());
    // The present leader again, and an empty slot, change nothing.
    tap(circleCentre(1));
    // A save for every tap would bring the queue to 3 requests; it has to stay at 1.
    tap(circleCentre(2));
    EXPECT_EQ(leaderOf(1, 0), "2");
    EXPECT_EQ(deckRequests(), 1);
}

TEST_F(PartyEditMainTest, AGuestCannotBecomeLeader) {
    tenDecks();
    UserPartyDeck* deck = UserPartyDeckList::shared()->getObject(1, 0, 1);
    // Set before the editor opens. The guest ID alone makes the difference: without it the same
    // tap on slot 3 makes unit 3 the leader and queues a save.
    deck->getObjectWithOrder(3)->setGuestID("5001");
    open(0);
    press(PartyEditMainScene::TAG_LEADER);
    tap(circleCentre(3));
    EXPECT_EQ(leaderOf(1, 0), "1");
    EXPECT_EQ(deckRequests(), 0);
}

struct DropCase {
    const char* what;
    int from;
    Vec2 to;
    // The occupied slots after the drop, as pairs of slot and unit ID; empty slots are left out.
    std::vector<std::pair<int, std::string>> after;
    // Saves queued: 1 for a move or a swap, 0 when the deck is unchanged.
    int requests;
};

class PartyEditDragTest : public PartyEditFixture, public ::testing::WithParamInterface<DropCase> {};

// Pressing a circle in position mode makes a dummy to carry, the first move turns the drag from
// started to running, and the end removes the dummy and returns to position mode, so another drag
// can follow. A drop on an empty slot moves the member, and one on a member exchanges the two:
// units 2 and 3 in slots 1 and 3 change places.
TEST_P(PartyEditDragTest, ADragMovesOrSwapsByTheStoresRuleOrOnlyRedraws) {
    const DropCase& c = GetParam();
    tenDecks();
    open(0);
    press(PartyEditMainScene::TAG_POSITION);
    ASSERT_EQ(editor->getSceneCase(), PartyEditMainScene::CASE_POSITION);
    TouchInput* input = TouchInput::getInstance();
    input->begin(circleCentre(c.from));
    ASSERT_EQ(editor->getSceneCase(), PartyEditMainScene::CASE_DRAG_START) << c.what;
    EdgeAnime* figure = editor->getUnitAnime(0, c.from);
    EdgeAnime* dummy = editor->getDummy();
    ASSERT_NE(dummy, nullptr);
    // UI y grows downward, so the dummy floats 15 above its figure. At order 80 it is drawn over
    // the figures, whose highest order is 60.
    EXPECT_FLOAT_EQ(dummy->getPositionUI().y, figure->getPositionUI().y - 15);
    EXPECT_EQ(dummy->getOpacity(), 120);
    EXPECT_EQ(dummy->getZorder(), 80);
    EXPECT_TRUE(dummy->isPause());
    input->move(c.to);
    EXPECT_EQ(editor->getSceneCase(), PartyEditMainScene::CASE_DRAG);
    input->end(c.to);
    EXPECT_EQ(editor->getSceneCase(), PartyEditMainScene::CASE_POSITION);
    EXPECT_EQ(editor->getDummy(), nullptr);
    EXPECT_EQ(membersOf(1, 0), c.after) << c.what;
    EXPECT_EQ(deckRequests(), c.requests) << c.what;
    // One drawing comes from entering and one from the end of the drag. The failed drop needs the
    // second one too, as it puts the figures back in their places.
    EXPECT_EQ(editor->getDrawCount(0), 2) << "the deck is drawn again";
}

INSTANTIATE_TEST_SUITE_P(
    PartyEditMain, PartyEditDragTest,
    ::testing::Values(DropCase{"onto the empty slot 2", 1, PartyEditFixture::circleCentre(2),
                               {{0, "1"}, {2, "2"}, {3, "3"}}, 1},
                      DropCase{"onto slot 3's member", 1, PartyEditFixture::circleCentre(3),
                               {{0, "1"}, {1, "3"}, {3, "2"}}, 1},
                      DropCase{"outside every slot", 1, Vec2(320, 880), {{0, "1"}, {1, "2"}, {3, "3"}}, 0}));

TEST_F(PartyEditMainTest, ASidewaysEndOrATouchAtTheTopSelectsNothingAndArrowsSetTheSpeed) {
    tenDecks();
    open(0);
    TouchInput* input = TouchInput::getInstance();
    // 17 sideways from the last point: no member choice.
    input->begin(circleCentre(0));
    // A circle is 100 wide, so the end point is still inside it: the sideways distance rejects the
    // touch, not a miss.
    input->end(circleCentre(0) + Vec2(17, 0));
    EXPECT_EQ(editor->getChangecSceneInstance(), nullptr);
    tap(Vec2(10, 510));  // the left arrow
    // Left is the negative direction. Deck 9 is on the left of deck 0, so this also pages across
    // the wrap.
    EXPECT_FLOAT_EQ(editor->getPager()->getAccel(), -PartyEditMainScene::PAGER_SPEED);
    ASSERT_TRUE(stepUntil([&] { return editor->getPager()->getAccel() == 0; }, 240));
    EXPECT_EQ(editor->getActiveDeckNum(0), 9);
}

TEST_F(PartyEditMainTest, ATouchAboveTheTopLineSelectsNoSlot) {
    tenDecks();
    // A tap on slot 0 would overwrite this 4 with 0, so an unchanged value proves that no slot was
    // chosen.
    UserState::shared()->setPartyIndex(4);
    open(0);
    // A circle reaching above y 120 is not chosen there.
    auto* circle = dynamic_cast<GameSprite*>(
        editor->getObjectByTag(PartyEditMainScene::PARTY_LAYER, PartyEditMainScene::circleTag(0, 0)));
    ASSERT_NE(circle, nullptr);
    circle->setPositionUI(60, 60);
    tap(Vec2(100, 100));
    EXPECT_EQ(editor->getChangecSceneInstance(), nullptr);
    EXPECT_EQ(UserState::shared()->getPartyIndex(), 4);
    // The two taps differ by 30 in y alone, with the limit between them. This one proves that the
    // moved circle can be hit at all.
    tap(Vec2(100, 130));
    EXPECT_EQ(UserState::shared()->getPartyIndex(), 0);
}

TEST_F(PartyEditMainTest, ASlotTapOpensTheMemberChoiceWithTheEditorsBackScene) {
    tenDecks();
    open(0);
    // This ID is the editor's own way back. The member choice must return to the editor, so it has
    // to get SCENE_ID and not 12000.
    editor->setBackSceneID(12000);
    tap(circleCentre(3));
    EXPECT_EQ(UserState::shared()->getPartyIndex(), 3);
    GameScene* next = editor->getChangecSceneInstance();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getMySceneID(), PartyEditMainScene::SELECT_SCENE_ID);
    EXPECT_EQ(next->getBackSceneID(), PartyEditMainScene::SCENE_ID);
}

// The back key undoes one level at a time: in leader or position mode it returns to the normal
// case without a scene change, and from the normal case it leaves.
TEST_F(PartyEditMainTest, TheBackKeyLeavesThroughTheStepSceneAfterTheSaveWasQueued) {
    tenDecks();
    open(0);
    press(PartyEditMainScene::TAG_LEADER);
    editor->touchBackPressed();
    EXPECT_EQ(editor->getSceneCase(), PartyEditMainScene::CASE_NORMAL);
    EXPECT_FALSE(editor->isDimmed());
    settleEditor();
    press(PartyEditMainScene::TAG_POSITION);
    editor->touchBackPressed();
    EXPECT_EQ(editor->getSceneCase(), PartyEditMainScene::CASE_NORMAL);
    EXPECT_EQ(editor->getChangecSceneInstance(), nullptr);
    settleEditor();
    press(PartyEditMainScene::TAG_LEADER);
    tap(circleCentre(3));
    ASSERT_EQ(deckRequests(), 1);
    editor->touchBackPressed();
    settleEditor();
    // This press comes from the normal case and so leaves. The count stays at 1: leaving neither
    // repeats the save nor drops it.
    editor->touchBackPressed();
    EXPECT_EQ(stepTarget(), PartyEditMainScene::BACK_SCENE_ID);
    EXPECT_EQ(deckRequests(), 1) << "the step scene sends what was queued";
}

TEST_F(PartyEditMainTest, ADeckNameWithTagsShowsItsCharactersInTheDefaultColour) {
    kindDeck(1, 0, {{0, "1"}}, 0, "<color=255:0:0>A</color>");
    for (int d = 1; d < 10; ++d) kindDeck(1, d, {}, -1);
    open(0);
    StringLabel* name = editor->getNameLabel(0);
    ASSERT_NE(name, nullptr);
    // The tags come out as plain characters and the colour stays white, so a name typed in the
    // rename dialog cannot change how the plate is drawn.
    EXPECT_EQ(name->getString(), "<color=255:0:0>A</color>");
    EXPECT_EQ(name->getColor(), Color3B(255, 255, 255));
}

TEST_F(PartyEditMainTest, TheNamePlatePushesTheRenameDialogForTheDeck) {
    tenDecks();
    open(0);
    tap(Vec2(50, 325));  // the name plate, one 64 x 32 frame from (20, 310)
    // The push takes some frames, so the running scene is polled. The cast in the condition also
    // makes the static_cast below valid.
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<PartyNameEditScene*>(running()) != nullptr; }, 120));
    auto* edit = static_cast<PartyNameEditScene*>(running());
    EXPECT_EQ(edit->getDefaultText(), "Party 1");
}

TEST_F(PartyEditMainTest, TheToggleOpensTheWindowToItsTextAndClosesItAgain) {
    // Eight lines of leader skill: taller than the small window, shorter than the large.
    LeaderSkillMstList::shared()->getObject(70)->setDescription("a,b,c,d,e,f,g,h");
    tenDecks();
    open(0);
    PartyEditScrlObject* page = editor->getPage(0);
    ASSERT_NE(page->getWindow(), nullptr);
    EXPECT_FLOAT_EQ(page->getWindow()->getSize().height, 150);
    // The toggle's place while the window is small; it moves with the window, so this point serves
    // the first tap alone.
    const Vec2 toggle(594, 891);
    const float windowTop = page->getWindow()->getPositionUI().y;
    const float nameTop = editor->getNameLabel(0)->getY();
    tap(toggle);
    EXPECT_TRUE(editor->isWindowAnim());
    // The sizes below hold at rest; during the animation the window is between its two heights.
    ASSERT_TRUE(stepUntil([&] { return !editor->isWindowAnim(); }, 60));
    EXPECT_FALSE(page->isWindowSmall());
    // The text's height (seven steps of 36 and a line of 32) less nothing.
    EXPECT_NEAR(page->getWindow()->getSize().height, 284, 10);
    // The window's bottom stays at 660 + 360 = 1020 and the height grows upward: a height of 284
    // puts the top at 736, while the small window's 150 puts it at 870.
    EXPECT_NEAR(page->getWindow()->getPositionUI().y, 660 + (360 - 284), 10);
    // The name plate inside the window rises with its top.
    EXPECT_FLOAT_EQ(editor->getNameLabel(0)->getY() - nameTop, page->getWindow()->getPositionUI().y - windowTop);
    stepFrames(1);
    // The toggle rises too, so the next tap finds it where it now stands.
    const Vec2 raised = toggle + Vec2(0, page->getWindow()->getPositionUI().y - windowTop);
    tap(raised);
    ASSERT_TRUE(stepUntil([&] { return !editor->isWindowAnim(); }, 60));
    EXPECT_TRUE(page->isWindowSmall());
    // The plate returns to exactly where it began, so opening and closing does not let it drift.
    EXPECT_FLOAT_EQ(editor->getNameLabel(0)->getY(), nameTop);
    EXPECT_NEAR(page->getWindow()->getSize().height, 150, 10);
}

TEST_F(PartyEditMainTest, ALongTouchPushesTheDetailWithTheDecksUnitsAsTheSwipeList) {
    tenDecks();
    open(0);
    TouchInput::getInstance()->begin(circleCentre(3));
    // Holding still for 60 frames makes this a long touch; a short tap on the same circle opens
    // the member choice instead.
    stepFrames(60);
    TouchInput::getInstance()->end(circleCentre(3));
    ASSERT_TRUE(stepUntil([&] { return runningStep() != nullptr; }, 120));
    UnitDetailStepScene* step = runningStep();
    EXPECT_EQ(idsOf(step->getSlideList()), (std::vector<std::string>{"1", "2", "3"}));
    // An index into the list of three units, not a slot number: slot 3 comes third because the
    // empty slot 2 is left out.
    EXPECT_EQ(step->getSlideIndex(), 2);
}

TEST_F(PartyEditMainTest, TheRegisteredEditorsAreTheMemberChoiceAndTheEditorByTheirIds) {
    // The value in braces is a scene parameter and arrives as the editor's back ID.
    GameScene* main = SceneUtils::getGameScene(PartyEditMainScene::SCENE_ID, {12000});
    ASSERT_NE(dynamic_cast<PartyEditMainScene*>(main), nullptr);
    EXPECT_EQ(main->getBackSceneID(), 12000);
    GameScene* arena = SceneUtils::getGameScene(ArenaPartyEditMainScene::SCENE_ID);
    ASSERT_NE(dynamic_cast<ArenaPartyEditMainScene*>(arena), nullptr);
    EXPECT_EQ(SceneUtils::getGameScene(PartyEditMainScene::SELECT_SCENE_ID)->getMySceneID(), 2610);
}

// ---------------------------------------------------------------- the arena editor

class ArenaPartyEditTest : public PartyEditFixture {};

TEST_F(ArenaPartyEditTest, TheArenaEditorEditsTheArenaDecksUnderTheOrbGauge) {
    // The decks are stored under kind 3 and none under kind 1, which is why the ordinary deck's
    // leader reads as an empty string below.
    tenDecks(3);
    activeDeck(3, 0);
    // Starting from 1 means that the 3 found later was set by the arena editor itself.
    UserState::shared()->setFunctionType(1);
    openScene(new ArenaPartyEditMainScene());
    EXPECT_EQ(editor->getDeckKind(), 3);
    // The editor reports 1 for the summoner while the shared state holds 3: the two values are
    // separate and must not be mixed up.
    EXPECT_EQ(editor->getSummonerFunctionType(), 1);
    EXPECT_EQ(editor->getHeaderActionPointType(), 41);
    EXPECT_EQ(UserState::shared()->getFunctionType(), 3) << "visible means the arena's function type";
    EXPECT_NE(editor->getUnitAnime(0, 0), nullptr);
    press(PartyEditMainScene::TAG_LEADER);
    tap(circleCentre(3));
    EXPECT_EQ(leaderOf(3, 0), "3");
    EXPECT_EQ(leaderOf(1, 0), "") << "the ordinary decks stay as they were";
    editor->touchBackPressed();
    settleEditor();
    editor->touchBackPressed();
    EXPECT_EQ(stepTarget(), ArenaPartyEditMainScene::ARENA_TOP_SCENE_ID);
    ASSERT_EQ(deckRequests(), 1);
    // The request carries kind 3, so the save goes to the arena deck and not to the ordinary one
    // with the same number.
    EXPECT_EQ(static_cast<DeckEditRequest*>(ConnectRequestList::shared()->getObject(0))->getDeckType(), 3);
}

// The shared type goes from 3 to 1 before the detail runs and back to 3 once it closes. Without
// the second step the arena editor would go on under the ordinary type.
TEST_F(ArenaPartyEditTest, ADetailRunsWithTheOrdinaryFunctionTypeAndTheArenasReturnsAfterIt) {
    tenDecks(3);
    activeDeck(3, 0);
    openScene(new ArenaPartyEditMainScene());
    TouchInput::getInstance()->begin(circleCentre(0));
    stepFrames(60);
    TouchInput::getInstance()->end(circleCentre(0));
    ASSERT_TRUE(stepUntil([&] { return runningStep() != nullptr; }, 120));
    EXPECT_EQ(UserState::shared()->getFunctionType(), 1);
    closeDetail(editor.get());
    EXPECT_EQ(UserState::shared()->getFunctionType(), 3);
}

TEST_F(ArenaPartyEditTest, LeavingByTheFooterLeavesTheOrdinaryFunctionType) {
    tenDecks(3);
    activeDeck(3, 0);
    openScene(new ArenaPartyEditMainScene());
    ASSERT_EQ(UserState::shared()->getFunctionType(), 3);
    editor->touchFooterUnit();
    // The wait covers the whole switch and not just the arrival of another scene, since the type
    // is read after the editor has been left.
    ASSERT_TRUE(stepUntil([&] { return running() != editor.get() && !SceneManager::getInstance()->isSwitching(); }, 240));
    EXPECT_EQ(UserState::shared()->getFunctionType(), 1);
}

// The arena has its own member choice, 50410 in place of 2610, and the way back is the arena
// editor's ID, so the player does not land in the ordinary editor. The gauge type 41 is carried
// along.
TEST_F(ArenaPartyEditTest, ASlotTapOpensTheArenaMemberChoiceComingBackToTheArenaEditor) {
    tenDecks(3);
    activeDeck(3, 0);
    openScene(new ArenaPartyEditMainScene());
    tap(circleCentre(2));
    GameScene* next = editor->getChangecSceneInstance();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getMySceneID(), 50410);
    EXPECT_EQ(next->getBackSceneID(), ArenaPartyEditMainScene::SCENE_ID);
    EXPECT_EQ(next->getHeaderActionPointType(), 41);
}

}  // namespace
