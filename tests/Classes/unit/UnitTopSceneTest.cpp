// The unit menu: a deck page's frames, tags and slots, members no longer
// owned and a missing leader, a deck number the store lacks; the leader
// skill window opening, scrolling a long text and closing; the paging row
// (active deck, arrows, reversing drags); taps on frames, the menu buttons
// of both tabs, the remembered tab, the campaign badge and the back key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArmsRecords.h"
#include "ImageFixtures.h"
#include "UnitMenuFixture.h"
#include "master/ArmsMst.h"
#include "master/SystemMst.h"
#include "player/UserActualInfo.h"
#include "scene/NoticeScene.h"
#include "scene/PartyNameEditScene.h"
#include "scene/SceneUtils.h"
#include "scene/StepScene.h"
#include "scene/UnitDetailStepScene.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/ScrlObjectList.h"
#include "ui/ScrollBar.h"
#include "ui/NormalFooter.h"
#include "ui/SpriteButton.h"
#include "ui/TouchObject.h"
#include "common/Screen.h"
#include "scene/UnitPartyScrollObj.h"
#include "unit/UnitScenes.h"

using namespace engine;

namespace {

// What the party slot choice was built with.
struct SlotChoice {
    // Copied in the factory, so the values outlast the call that passed them.
    std::vector<int> params;
    // Borrowed and never released here. The tests compare its address with the scene that the menu
    // is about to open.
    GameScene* scene = nullptr;
};
// The factory registered in SetUp captures nothing, so it reports through this global. It is
// cleared both before and after each test, so a null scene means that no slot was chosen in the
// current test.
SlotChoice g_slotChoice;

class SlotChoiceStandIn : public GameScene {
public:
    // Carries the ID it is registered under, as the scene it replaces would be asked for by that
    // ID.
    SlotChoiceStandIn() { setMySceneID(UnitTopScene::PARTY_SLOT_SCENE_ID); }
};

class UnitTopTest : public unittest::UnitMenuFixture {
protected:
    void SetUp() override {
        unittest::UnitMenuFixture::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so this one
        // has to stop by itself.
        if (IsSkipped() || HasFatalFailure()) return;
        registerUnitScenes();
        g_slotChoice = SlotChoice();
        SceneUtils::registerGameSceneWithParams(UnitTopScene::PARTY_SLOT_SCENE_ID,
                                                [](int, const std::vector<int>& params) -> GameScene* {
                                                    g_slotChoice.params = params;
                                                    g_slotChoice.scene = new SlotChoiceStandIn();
                                                    return g_slotChoice.scene;
                                                });
        // These are the units the player owns. An ID outside the four, such as "77" in a later
        // test, acts as a member that is gone.
        for (const char* id : {"1", "2", "3", "4"}) addUnit(id);
    }
    void TearDown() override {
        // The menu is released first, and the pool is emptied before the base fixture is taken
        // down.
        menu.reset();
        g_slotChoice = SlotChoice();
        AutoreleasePool::getInstance()->clear();
        unittest::UnitMenuFixture::TearDown();
    }
    // The ten decks as the menu reads them: deck 1 holds units in frames
    // 0, 2 and 4 (the leader in 0), deck 0 one unit, deck 3 another.
    void decks() {
        // The arguments are the deck number, pairs of frame and unit ID, and the frame of the
        // leader, with -1 for no leader.
        addFramedDeck(0, {{0, "4"}}, 0);
        addFramedDeck(1, {{0, "1"}, {2, "2"}, {4, "3"}}, 0);
        addFramedDeck(3, {{1, "2"}}, 1);
        // These decks exist but are empty, which differs from a deck number that the store lacks.
        for (int i : {2, 4, 5, 6, 7, 8, 9}) addFramedDeck(i, {}, -1);
    }
    // The active deck is set before the menu is created, since the menu starts on that deck's
    // page. The helper returns once the menu is ready for touches, and its pointer is borrowed
    // from the menu member.
    UnitTopScene* open(int activeDeck) {
        setActiveDeck(activeDeck);
        menu = RefPtr<UnitTopScene>(UnitTopScene::create());
        runScene(menu.get());
        // A tap sent during the scene switch or while the layers slide in could be lost, so all
        // four conditions must hold together.
        EXPECT_TRUE(stepUntil([&] {
            return menu->isInitialized() && !SceneManager::getInstance()->isSwitching() && !menu->isSlideLayer() &&
                   menu->checkTouchEnable();
        }));
        stepFrames(2);
        // Reading the sounds also empties their list, so each test hears only what it causes
        // itself.
        sounds();
        return menu.get();
    }
    UnitPartyScrollObj* page(int i) { return menu->getPage(i); }
    Node* tagged(int layer, int tag) { return menu->getObjectByTag(layer, tag); }
    // The menu changes scene by way of a StepScene that knows the real target. The result is -1
    // when no change is pending or when the pending scene is of another type, so it also serves to
    // prove that a tap did nothing.
    int stepTarget() {
        auto* step = dynamic_cast<StepScene*>(menu->getChangecSceneInstance());
        return step ? step->getNextSceneID() : -1;
    }
    // The button works as a toggle, so this opens the window only when it is closed. One frame is
    // stepped beyond the 15 of the animation.
    void openWindow(UnitPartyScrollObj* p) {
        p->touchUpDownBtn();
        stepFrames(UnitPartyScrollObj::WINDOW_FRAMES + 1);
    }

    RefPtr<UnitTopScene> menu;
};

// ---------------------------------------------------------------- deck pages

TEST_F(UnitTopTest, UnitsStandInTheirFramesAndTheFreeFramesNumberOnAfterThem) {
    decks();
    open(1);
    UnitPartyScrollObj* p = page(1);
    ASSERT_NE(p, nullptr);
    // Tags on a page start at 100 plus ten times the page number: 110 for page 1, 160 for page 6.
    const int layer = UnitTopScene::pageLayer(1);
    EXPECT_EQ(p->getPartyUnitCount(), 3);
    // List entries: the units in frame order, then the free frames.
    const int slots[] = {0, 2, 4, 1, 3};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(p->getPartyIndex(k), slots[k]) << k;
        Node* node = tagged(layer, 110 + k);
        ASSERT_NE(node, nullptr) << "tag " << 110 + k;
        // A unit's tag is on its picture, 6 in from the frame at the frame's scale.
        const float inset = k < 3 ? 6 * 100 / kFrameWidth : 0;
        // Frames stand 100 apart, beginning at 20. Entry 3 is free frame 1 at 120, while entry 1
        // is the unit in frame 2, at 220 plus the inset.
        EXPECT_FLOAT_EQ(node->getPositionX(), 20 + 100 * slots[k] + inset) << "tag " << 110 + k;
    }
    // An entry past the end also gives 0, the number of a real frame, so the result alone does not
    // tell the two apart.
    EXPECT_EQ(p->getPartyIndex(5), 0) << "past the end";
    // Entries 0 to 2 are the units, and the free frames after them have no unit to return.
    EXPECT_EQ(p->getPartyUnit(3), nullptr);
    EXPECT_EQ(p->getLeaderSlot(), 0);
    ASSERT_NE(tagged(layer, UnitTopScene::NAME_TAG_BASE + 1), nullptr) << "the pen carries the name tag";
    EXPECT_EQ(p->getPartyName(), "Party 2");
}

// The picture is that of the arms the summoner wears for the deck's
// function, whatever frame the summoner stands in.
TEST_F(UnitTopTest, ASummonerStandsInItsFrameWithThePictureOfTheArmsItWearsForTheFunction) {
    tv2test::addArmsRow({500, 1, 80});
    tv2test::addUserArms("a500", 500, 10);
    tv2test::addSummonerEntry(1, 1, "a500");
    auto* look = new ArmsImageMst();
    look->setArmsID(500);
    // The picture row is keyed by looks as well as by arms, so it takes the player's own sex and
    // hair to be found.
    look->setSummonerSex(ArmsImageMstList::playerAppearance().first);
    look->setSummonerHair(ArmsImageMstList::playerAppearance().second);
    look->setImgThum(GameUtils::getUnitThumImage(100, 0));
    ArmsImageMstList::shared()->addObject(look);
    // The unit ID "-1" puts the summoner in frame 3. It is entry 1 of the list, because frames 1
    // and 2 are free and come after the units.
    addFramedDeck(0, {{0, "1"}, {3, "-1"}}, 0);
    for (int i = 1; i < 10; ++i) addFramedDeck(i, {}, -1);
    open(0);
    UnitPartyScrollObj* p = page(0);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->getPartyUnitCount(), 2);
    ASSERT_TRUE(p->getPartyUnit(1)->isSummoner());
    // The tag follows the list entry, and the position checked below follows the frame, 3.
    Node* picture = tagged(UnitTopScene::pageLayer(0), UnitTopScene::UNIT_TAG_BASE + 1);
    ASSERT_NE(picture, nullptr);
    // The 88 x 88 picture 6 in from the frame, not the bare frame.
    EXPECT_FLOAT_EQ(picture->getPositionX(), 20 + 100 * 3 + 6 * 100 / kFrameWidth);
    EXPECT_FLOAT_EQ(picture->getContentSize().width, 88);
}

TEST_F(UnitTopTest, AMemberNoLongerOwnedLeavesItsFrameFreeAndALeaderGoneGivesNoBadge) {
    // The leader in frame 2 was sold: frames 1 and 2 are free.
    addFramedDeck(0, {{0, "1"}, {2, "77"}}, 2);
    open(0);
    UnitPartyScrollObj* p = page(0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getPartyUnitCount(), 1);
    // The leader's frame held the lost unit, so there is no leader at all; the role does not pass
    // to the unit that remains.
    EXPECT_EQ(p->getLeaderIndex(), -1);
    const int layer = UnitTopScene::pageLayer(0);
    // The one unit has tag 100, so the free frames take 101 to 104 in order: 101 is frame 1 at 120
    // and 102 is frame 2 at 220.
    for (int k = 1; k < 5; ++k) ASSERT_NE(tagged(layer, 100 + k), nullptr) << k;
    EXPECT_EQ(tagged(layer, 101)->getPositionX(), 120) << "frame 1 free";
    EXPECT_EQ(tagged(layer, 102)->getPositionX(), 220) << "frame 2 free";
    EXPECT_EQ(p->getLeaderBadge(), nullptr) << "no leader badge over frame 0";
    EXPECT_EQ(p->getLeaderSkillText(), "No leader skill");
}

TEST_F(UnitTopTest, ALeaderShowsItsBadgeOverItsFrameAndItsSkillName) {
    addFramedDeck(0, {{0, "1"}, {3, "2"}}, 3);
    open(0);
    Node* badge = page(0)->getLeaderBadge();
    ASSERT_NE(badge, nullptr);
    // The badge is a child of the page's own layer, so it moves with that page.
    EXPECT_EQ(badge->getParent(), LayerManager::getInstance()->get(UnitTopScene::pageLayer(0)));
    EXPECT_EQ(badge->getPositionX(), 30 + 300.0f) << "leader_090 moved by three frames";
    EXPECT_EQ(page(0)->getLeaderSkillText(), "Blaze Crest");
}

TEST_F(UnitTopTest, ADeckNumberTheStoreLacksIsAPageOfFiveFreeFramesWithoutAName) {
    addFramedDeck(0, {{0, "1"}}, 0);
    open(0);
    // Page 6 can be fetched although the menu opened on page 0 and only deck 0 was stored.
    UnitPartyScrollObj* p = page(6);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getDeckNum(), 6);
    EXPECT_EQ(p->getPartyUnitCount(), 0);
    const int layer = UnitTopScene::pageLayer(6);
    for (int k = 0; k < 5; ++k) {
        EXPECT_NE(tagged(layer, 160 + k), nullptr) << k;
        // With no units to list first, entry and frame number are the same.
        EXPECT_EQ(p->getPartyIndex(k), k);
    }
    EXPECT_EQ(tagged(layer, UnitTopScene::NAME_TAG_BASE + 6), nullptr) << "no pen, no name to edit";
    EXPECT_EQ(p->getLeaderSkillText(), "No leader skill");
}

// ---------------------------------------------------------------- the leader skill window

TEST_F(UnitTopTest, TheWindowOpensInFifteenFramesAndALongTextGetsABarOfItsExcess) {
    std::string text;
    // The commas separate the lines of the description. Ten lines make the height of 300 checked
    // below, 30 for each.
    for (int i = 0; i < 10; ++i) text += (i ? "," : "") + std::string("Line ") + std::to_string(i + 1);
    // The text is replaced before open(), so the page is built with the long one.
    LeaderSkillMstList::shared()->getObject(70)->setDescription(text);
    addFramedDeck(0, {{0, "1"}}, 0);
    open(0);
    UnitPartyScrollObj* p = page(0);
    // The button is turned by 180 degrees while the window is closed and by 0 once it is open.
    EXPECT_EQ(p->getSkillButtonRotation(), 180.0f);
    EXPECT_EQ(p->getDescriptionHeight(), 300.0f);
    p->touchUpDownBtn();
    // The loop ends one frame short of 15, so the window must still be opening throughout. The
    // clip grows by 10 a frame: 70 after the first, 200 after the fourteenth.
    for (int frame = 1; frame < UnitPartyScrollObj::WINDOW_FRAMES; ++frame) {
        stepFrames(1);
        ASSERT_EQ(p->getWindowActionMode(), UnitPartyScrollObj::WINDOW_OPENING) << frame;
        EXPECT_FLOAT_EQ(p->getNowClipRect().size.height, 60 + 150.0f * frame / 15) << frame;
    }
    stepFrames(1);
    EXPECT_TRUE(p->isWindowMax());
    EXPECT_EQ(p->getNowClipRect().size.height, 210.0f);
    // The window grows by the same 150 as the clip, from 180 to 330.
    EXPECT_EQ(p->getWindowRect().size.height, 180 + 150.0f);
    EXPECT_EQ(p->getSkillButtonRotation(), 0.0f);
    ScrollBar* bar = p->getWindowScrollBar();
    ASSERT_NE(bar, nullptr);
    // The bar covers only what does not fit: 300 of text less 210 in view leaves 90 to scroll.
    EXPECT_EQ(bar->getMaxValue(), 300 - 210.0f);
    EXPECT_TRUE(bar->isVisible());

    GameLayer* layer = LayerManager::getInstance()->get(UnitTopScene::pageLayer(0));
    // The text is scrolled by 60, within the range of 90, so that its return to the top can be
    // seen.
    layer->setScrollPosition(Vec2(0, 60));
    p->touchUpDownBtn();
    // No frame has been stepped since the touch: the bar and the scroll change at once, and only
    // the window itself takes time to close.
    EXPECT_FALSE(bar->isVisible()) << "hidden as the window starts closing";
    EXPECT_EQ(layer->getRealPosition().y, 0.0f) << "the text back at its top";
    stepFrames(UnitPartyScrollObj::WINDOW_FRAMES + 1);
    EXPECT_TRUE(p->isWindowMin());
    EXPECT_EQ(p->getNowClipRect().size.height, 60.0f);
    EXPECT_EQ(p->getSkillButtonRotation(), 180.0f);
}

TEST_F(UnitTopTest, ATextThatFitsTheOpenWindowGetsNoBar) {
    addFramedDeck(0, {{0, "1"}}, 0);
    open(0);
    openWindow(page(0));
    EXPECT_TRUE(page(0)->isWindowMax());
    // No bar is created at all here, so code that uses the bar has to allow for null.
    EXPECT_EQ(page(0)->getWindowScrollBar(), nullptr);
}

TEST_F(UnitTopTest, TheSkillButtonTagOpensTheWindowAndTheTabsStayWhileItIsOpen) {
    addFramedDeck(0, {{0, "1"}}, 0);
    open(0);
    tap(Vec2(555, 365));  // frame_open_btn
    EXPECT_EQ(sounds(), std::vector<int>{kOkCue});
    stepFrames(UnitPartyScrollObj::WINDOW_FRAMES + 1);
    ASSERT_TRUE(page(0)->isWindowMax());
    // While the window is open, a tap on the other tab leaves the tab as it is.
    tap(Vec2(480, 580));  // tab_2
    EXPECT_EQ(menu->getCurrentTab(), UnitTopScene::TAB_UNIT);
    tap(buttonCentre(1));
    EXPECT_EQ(stepTarget(), -1) << "the open window covers the menu";
}

// ---------------------------------------------------------------- paging

TEST_F(UnitTopTest, ThePageInViewBecomesTheActiveDeck) {
    decks();
    open(1);
    EXPECT_EQ(menu->getPageInView(), 1);
    // A page is 640 wide, so this offset brings page 3 into view. The frames stepped next let the
    // menu take notice.
    menu->getPartyList()->setScrl(3 * 640, 0);
    stepFrames(2);
    EXPECT_EQ(menu->getPageInView(), 3);
    EXPECT_EQ(UserActualInfoList::shared()->getActiveDeckNum(1), 3);
    const int view = UnitTopScene::pageLayer(3);
    EXPECT_TRUE(LayerManager::getInstance()->get(view)->isVisible());
    // The page that went out of view is hidden.
    EXPECT_FALSE(LayerManager::getInstance()->get(UnitTopScene::pageLayer(1))->isVisible());
    menu->touchBackPressed();
    // With no return scene stored, the back key leads to scene 1000.
    EXPECT_EQ(stepTarget(), 1000);
    EXPECT_EQ(UserActualInfoList::shared()->getActiveDeckNum(1), 3) << "kept as the menu is left";
}

TEST_F(UnitTopTest, AnArrowSetsTheSpeedWithTheSlideSoundAndClosesTheWindow) {
    decks();
    open(1);
    openWindow(page(1));
    // Drops anything played so far, so that the check below sees the arrow's sound alone.
    sounds();
    tap(arrowCentre(UnitTopScene::ARROW_RIGHT_TAG));
    EXPECT_EQ(menu->getPartyList()->getAccel(), UnitTopScene::MAX_SPEED);
    EXPECT_EQ(sounds(), std::vector<int>{kPageCue});
    EXPECT_EQ(page(1)->getWindowActionMode(), UnitPartyScrollObj::WINDOW_CLOSING);
    // The speed is zeroed so that the negative value below can come only from the left arrow.
    menu->getPartyList()->setAccel(0);
    tap(arrowCentre(UnitTopScene::ARROW_LEFT_TAG));
    EXPECT_EQ(menu->getPartyList()->getAccel(), -UnitTopScene::MAX_SPEED);
}

TEST_F(UnitTopTest, ADragThatReversesPlaysTheSlideSoundAgain) {
    decks();
    open(1);
    TouchInput* input = TouchInput::getInstance();
    Vec2 at(320, 420);
    input->begin(at);
    // The point is carried along, so the finger goes from x 320 to 280 and then 240. Both moves
    // together give one sound.
    for (float dx : {-40.0f, -40.0f}) input->move(at += Vec2(dx, 0));
    // The sign is opposite to that of the finger's movement: a negative dx gives 1, a positive one
    // -1.
    EXPECT_EQ(menu->getScrollDirection(), 1) << "content moving left scrolls on";
    EXPECT_EQ(sounds(), std::vector<int>{kPageCue});
    input->move(at += Vec2(-40, 0));
    EXPECT_TRUE(sounds().empty()) << "the same way: no sound";
    // A single move the other way is enough to turn the direction and to play the sound once more.
    input->move(at += Vec2(60, 0));
    EXPECT_EQ(menu->getScrollDirection(), -1);
    EXPECT_EQ(sounds(), std::vector<int>{kPageCue});
    input->end(at);
    EXPECT_EQ(menu->getScrollDirection(), 0) << "the swipe's end forgets the direction";
}

// ---------------------------------------------------------------- taps

// With the slots-0-2-4 deck on page 1: tag 111 is the unit in frame 2,
// tag 113 the free frame 1.
struct SlotCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    Vec2 at;
    // The number of the frame, not of the list entry: the free frame 1 is entry 3 on this page.
    int partyIndex;
};

class UnitTopSlotTest : public UnitTopTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(UnitTopSlotTest, ATapOnAFrameChoosesItsSlotForThePartyEditor) {
    const SlotCase& c = GetParam();
    decks();
    open(1);
    // Neither case expects -1, so the index checked below must have been set by the tap.
    UserState::shared()->setPartyIndex(-1);
    tap(c.at);
    EXPECT_EQ(sounds(), std::vector<int>{kOkCue});
    EXPECT_EQ(UserState::shared()->getPartyIndex(), c.partyIndex);
    ASSERT_NE(g_slotChoice.scene, nullptr);
    EXPECT_EQ(g_slotChoice.params, (std::vector<int>{2000, 2000})) << "back and return scene";
    // The back scene is set on the slot scene itself as well as passed in the parameters.
    EXPECT_EQ(g_slotChoice.scene->getBackSceneID(), 2000);
    auto* step = dynamic_cast<StepScene*>(menu->getChangecSceneInstance());
    ASSERT_NE(step, nullptr);
    // The tap has already built the slot scene, and the StepScene holds that very object as its
    // next scene.
    EXPECT_EQ(step->getNextScene(), g_slotChoice.scene);
}

// The positions are worked out while the tests are being registered, when no fixture object
// exists, so both helpers have to be static.
INSTANTIATE_TEST_SUITE_P(Frames, UnitTopSlotTest,
                         ::testing::Values(SlotCase{"unit", UnitTopTest::unitFrameCentre(2), 2},
                                           SlotCase{"free", UnitTopTest::freeFrameCentre(1), 1}),
                         [](const ::testing::TestParamInfo<SlotCase>& info) { return std::string(info.param.name); });

// The parameter is a row of the menu's own button table, so a row added there is tested without a
// change here.
class UnitTopButtonTest : public UnitTopTest, public ::testing::WithParamInterface<UnitTopScene::MenuButton> {};

TEST_P(UnitTopButtonTest, EachMenuButtonOpensItsSceneThroughTheStepScene) {
    const UnitTopScene::MenuButton& b = GetParam();
    decks();
    // Set before open(), because the menu takes its first tab from this value.
    UserState::shared()->unitTopTab = b.tab;
    open(1);
    ASSERT_EQ(menu->getCurrentTab(), b.tab) << "the tab of the last visit";
    tap(buttonCentre(b.tag));
    EXPECT_EQ(stepTarget(), b.sceneId);
    EXPECT_EQ(sounds(), std::vector<int>{kOkCue});
}

INSTANTIATE_TEST_SUITE_P(Table, UnitTopButtonTest, ::testing::ValuesIn(UnitTopScene::menuButtons()),
                         [](const ::testing::TestParamInfo<UnitTopScene::MenuButton>& info) {
                             // Test names must be unique, so a tag may occur only once in the
                             // whole table, across both tabs.
                             return "tag" + std::to_string(info.param.tag);
                         });

TEST_F(UnitTopTest, TheTabIsRememberedAcrossVisitsAndOnlyItsLayerTakesTouches) {
    decks();
    UserState::shared()->unitTopTab = UnitTopScene::TAB_UNIT;
    open(1);
    tap(Vec2(480, 580));  // tab_2
    EXPECT_EQ(menu->getCurrentTab(), UnitTopScene::TAB_SUMMONER);
    EXPECT_FALSE(LayerManager::getInstance()->get(UnitTopScene::LAYER_UNIT_TAB)->isVisible());
    EXPECT_TRUE(LayerManager::getInstance()->get(UnitTopScene::LAYER_SUMMONER_TAB)->isActive());
    // The choice is stored as soon as the tab changes, without waiting for the menu to be left.
    EXPECT_EQ(UserState::shared()->unitTopTab, UnitTopScene::TAB_SUMMONER) << "kept for the next visit";
    // The same spot on screen now belongs to the other tab's button. The hidden layer must not
    // answer, or the scene of tag 1 would open instead.
    tap(buttonCentre(1));
    EXPECT_EQ(stepTarget(), 21010) << "tag 7 stands where tag 1 does, on the layer shown";
}

TEST_F(UnitTopTest, TheCampaignBadgeShowsOnlyWhileAGreatSuccessEventIsOpen) {
    decks();
    open(1);
    // An event counts only if its schedule is known and open, so the middle case has an event and
    // still shows no badge.
    struct Case {
        const char* name;
        int schedule;  // -1: no event
        bool shown;
    } cases[] = {{"no event", -1, false}, {"schedule not known", 99, false}, {"open schedule", 0, true}};
    for (const Case& c : cases) {
        // Emptied for each case, so an event from the case before cannot show the badge.
        GeneralEventMstList::shared()->removeAllObjects();
        if (c.schedule >= 0) {
            auto* event = new GeneralEventMst();
            event->setEventId(5);
            event->setEventType(GeneralEventMst::MIX_GREAT_SUCCESS);
            event->setScheduleId(c.schedule);
            GeneralEventMstList::shared()->addObject(5, event);
        }
        // Each tab drawn anew looks again.
        for (int tab : {UnitTopScene::TAB_SUMMONER, UnitTopScene::TAB_UNIT}) {
            menu->drawTabMenu(tab);
            EXPECT_EQ(menu->isCampaignBadgeVisible(), c.shown) << c.name << ", tab " << tab;
        }
    }
}

TEST_F(UnitTopTest, ATapOnTheNamePushesTheRenameDialogWhichRefusesAnEmptyName) {
    decks();
    // The line gives a text's key and then the text, parted by a comma. It is added so that the
    // notice has its message.
    TextManager::shared()->addLines({"PARTY_BLANK_NAME_ERROR_TEXT,Enter a name"});
    open(1);
    tap(Vec2(290, 175));  // the pen of page 1 carries tag 301
    EXPECT_EQ(sounds(), std::vector<int>{kOkCue});
    settle();
    auto* edit = dynamic_cast<PartyNameEditScene*>(running());
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(edit->getDeck(), nullptr);
    // Deck numbers count from 0 and the names shown from 1, so deck 1 is "Party 2".
    EXPECT_EQ(edit->getDeck()->getDeckNo(), 1);
    EXPECT_EQ(edit->getDefaultText(), "Party 2");
    EXPECT_EQ(edit->getMaxLength(), PartyNameEditScene::MAX_LENGTH);
    // The handler is called directly with the empty text, without going through an input field.
    edit->onTouchedOkButton("");
    EXPECT_FALSE(edit->isSaving()) << "nothing sent";
    settle();
    EXPECT_NE(dynamic_cast<NoticeScene*>(running()), nullptr) << "the blank-name notice";
    // The stored deck keeps its name, so the refused text did not reach it.
    EXPECT_EQ(UserPartyDeckList::shared()->getObject(1, 1, 1)->getDeckName(), "Party 2");
}

TEST_F(UnitTopTest, ALongTouchOnAUnitPushesItsDetailWithThePartyAsTheSlideList) {
    decks();
    open(1);
    TouchInput::getInstance()->begin(unitFrameCentre(2));
    // The finger stays down for three frames more than the threshold, so the long touch has been
    // recognised before it is lifted.
    stepFrames(UnitTopScene::LONG_TOUCH_THRESHOLD + 3);
    TouchInput::getInstance()->end(unitFrameCentre(2));
    EXPECT_EQ(sounds(), std::vector<int>{kOkCue});
    EXPECT_EQ(g_slotChoice.scene, nullptr) << "a long touch is no tap";
    settle();
    UnitDetailStepScene* detail = runningStep();
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(detail->getUnitDetailInfo(), nullptr);
    EXPECT_EQ(detail->getUnitDetailInfo()->getUserUnitInfo()->getUserUnitID(), "2");
    // The position in the slide list, not the frame: the unit in frame 2 is the second of the
    // three units.
    EXPECT_EQ(detail->getSlideIndex(), 1);
    std::vector<std::string> slides;
    for (const UnitDetailInfo* u : detail->getSlideList()) slides.push_back(u->getUserUnitInfo()->getUserUnitID());
    // The free frames are left out, and the units keep the order of their frames.
    EXPECT_EQ(slides, (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(UnitTopTest, BackGoesToTheStoredReturnSceneOnceThenHome) {
    decks();
    open(1);
    UserState::shared()->returnSceneID = 21010;
    menu->touchBackPressed();
    EXPECT_EQ(stepTarget(), 21010);
    // The stored scene is used up by the first press, so it cannot steer a later one.
    EXPECT_EQ(UserState::shared()->returnSceneID, 0);
    EXPECT_EQ(sounds(), std::vector<int>{kCancelCue});
}

}  // namespace

// The menu's rows are laid for the tall design: on the short one they close
// up and shrink evenly so the last ends above the footer, each button whole
// and apart from the others, and each still takes its touches.
struct MenuDesign {
    // Used as the name of the test case.
    const char* name;
    // The height of the window, with the width fixed at 640.
    float height;
    // Whether the buttons are expected at a scale below 1.
    bool shrunk;
};
// Runs the menu in a window of a given height above a footer of 110. Both values are global, so
// SetUp changes them before a test opens the menu and TearDown puts them back.
class UnitTopDesignTest : public UnitTopTest, public ::testing::WithParamInterface<MenuDesign> {
protected:
    void SetUp() override {
        UnitTopTest::SetUp();
        savedFooter = NormalFooter::statusRecord().height;
        NormalFooter::statusRecord().height = 110;
        Screen::setWindowSize(640, GetParam().height);
    }
    void TearDown() override {
        // The menu is taken down first, while the sizes it was laid out with still hold.
        UnitTopTest::TearDown();
        Screen::resetWindowSize();
        NormalFooter::statusRecord().height = savedFooter;
    }
    // The footer height found at the start, restored after each test.
    float savedFooter = 0;
};

TEST_P(UnitTopDesignTest, TheMenuButtonsEndAboveTheFooterApartAndTakeTheirTouches) {
    const MenuDesign& d = GetParam();
    decks();
    UserState::shared()->unitTopTab = UnitTopScene::TAB_UNIT;
    open(1);
    // Each button is compared with those before it, so every pair on the tab is checked once.
    std::vector<Rect> boxes;
    for (const UnitTopScene::MenuButton& b : UnitTopScene::menuButtons()) {
        // Buttons of the other tab may stand in the same places, so they are left out.
        if (b.tab != UnitTopScene::TAB_UNIT) continue;
        SpriteButton* button = menu->getCacheSpriteButton("unit_tab", std::to_string(b.tag));
        ASSERT_NE(button, nullptr) << b.tag;
        ASSERT_NE(button->getTouchObject(), nullptr) << b.tag;
        const Rect gl = button->getTouchObject()->getBoundingBox();
        // The touch box stands in the view's coordinates, y up.
        const Rect ui(gl.origin.x, Screen::UIViewHeight() - gl.getMaxY(), gl.size.width, gl.size.height);
        EXPECT_EQ(button->getNormalSprite()->getScale() < 1, d.shrunk) << b.tag;
        // The lowest edge allowed is 1026 for the tall design and 850 for the short one.
        EXPECT_LE(ui.getMaxY(), d.height - 110) << b.tag << " ends under the footer";
        for (const Rect& other : boxes) EXPECT_FALSE(ui.intersectsRect(other)) << b.tag;
        boxes.push_back(ui);
        // A touch reaches the scene in the view's own points (the test's view stays tall).
        const Vec2 centre(gl.getMidX(), Director::getInstance()->getWinSize().height - gl.getMidY());
        EXPECT_TRUE(menu->isTouchTag(centre, UnitTopScene::LAYER_UNIT_TAB, b.tag)) << b.tag << " takes no touch";
    }
}

// The tall design keeps its buttons at full size, and the short one must shrink them.
INSTANTIATE_TEST_SUITE_P(Designs, UnitTopDesignTest,
                         ::testing::Values(MenuDesign{"tall", 1136, false}, MenuDesign{"short", 960, true}),
                         [](const ::testing::TestParamInfo<MenuDesign>& info) { return std::string(info.param.name); });
