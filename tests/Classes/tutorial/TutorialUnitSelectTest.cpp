// The first unit of the tutorial: the candidates shown are those with both
// their records, one carousel page each with its page marks and arrows; the
// page shown is the unit granted, and "yes" asks the server for it with the
// first reward's fixed texts before its summon animation plays.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "GLTestContext.h"
#include "GameWorld.h"
#include "RenderTestFixture.h"
#include "common/Screen.h"
#include "core/Touch.h"
#include "master/DefineMst.h"
#include "master/UnitDisplayMst.h"
#include "master/UnitMst.h"
#include "rules/TutorialManager.h"
#include "scene/ConfirmScene.h"
#include "scene/SceneUtils.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "tutorial/TutorialUnitSelectScene.h"
#include "ui/GameSprite.h"
#include "ui/ScrlObjectList.h"
#include "ui/SpriteButton.h"

using namespace engine;
using gameserver::Reply;

namespace {

// Puts candidate records into the shared master lists, opens the choice screen and drives it
// through its handlers, its list and its confirmation answers. Results are read from three places:
// the requests the loopback server received, the calls made to the animation maker, and the
// screen's list and cached sprites. Records, server reply and maker go in before the step that
// uses them, since the page count is settled by the time the screen is built. Scrolling goes
// through setScrl with 640 a page, and a few frames must pass before the page number and marks
// follow.
void candidates(const std::string& list) {
    auto* d = new DefineMst();
    d->setName("INITIAL_SELECT_UNIT");
    d->setValue(list);
    DefineMstList::shared()->addObject("INITIAL_SELECT_UNIT", d);
}

// Filed without a key, unlike the explanation, which goes in under the unit ID. The list gets a
// raw pointer and nothing here deletes it.
void unitRecord(int id) {
    auto* unit = new UnitMst();
    unit->setUnitID(id);
    UnitMstList::shared()->addObject(unit);
}

void explainRecord(int id) {
    auto* explain = new UnitExplainMst();
    explain->setUnitID(id);
    UnitExplainMstList::shared()->addObject(id, explain);
}

// Candidates 10010, 10020, ... with both records.
void candidatesWithRecords(int count) {
    std::string list;
    for (int i = 0; i < count; ++i) {
        const int id = 10010 + 10 * i;
        // The comma goes before each ID but the first, so a count of 3 gives "10010,10020,10030"
        // with no empty entry at either end.
        list += (i ? "," : "") + std::to_string(id);
        unitRecord(id);
        explainRecord(id);
    }
    candidates(list);
}

// Keeps one choice screen and one touch for the length of a test. The screen is made by showChoice
// and not in SetUp, because each test first decides which records exist.
class TutorialUnitSelectTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        Screen::setWindowSize(0, 0);  // the view's size, so touches meet the layers' sprites
        // 51 is the ID showChoice hands over as the next scene, so a change to it lands on a plain
        // scene and needs none of the real screen's data.
        SceneUtils::registerGameScene(51, [](int) -> GameScene* { return new LandingScene(); });
    }
    void TearDown() override {
        // The tests' makers capture their locals by reference while the setter is static, so a
        // maker left set could be called after those locals are gone.
        TutorialManager::setFirstUnitAnimeMaker(nullptr);
        // The screen's reference is dropped before the base class takes down what the screen ran
        // on.
        select.reset();
        SceneServerFixture::TearDown();
    }
    // The choice on show, built and two frames on.
    void showChoice() {
        select = TutorialUnitSelectScene::create();
        select->setNextSceneID(51);
        runScene(select.get());
        // ASSERT leaves only this helper, so a failure here is recorded but does not by itself end
        // the calling test.
        ASSERT_TRUE(pumpUntil([&] { return select->isInitialized(); }, 10));
        stepFrames(2);
    }
    // A touch at a UI point; a later call moves it.
    void touchTo(const Vec2& ui) { _touch->setTouchInfo(0, ui, director()->convertToGL(ui)); }
    // Calls the handlers directly in the order of a real release, with no event object and no
    // frame in between. A value such as the list's speed can thus be read right after the tap,
    // before an update changes it.
    void tap(const Vec2& ui) {
        touchTo(ui);
        select->onTouchBegan(_touch.get(), nullptr);
        select->onTouchEnded(_touch.get(), nullptr);
        select->onTouchEnded2(_touch.get(), nullptr);
    }
    // Looks at the first request only. The result is empty both when nothing was sent and when the
    // request lacks the group, so a comparison with an ID fails cleanly in either case.
    std::string sentUnit() const {
        if (server.receivedCount() == 0) return "";
        auto group = server.received()[0].group("8Z2NQrx1");
        return group.empty() ? "" : group[0]["TdDHf59J"].to_str();
    }

    RefPtr<TutorialUnitSelectScene> select;
    RefPtr<Touch> _touch{adoptRef(new Touch())};
};

TEST_F(TutorialUnitSelectTest, ACandidateLackingARecordGetsNoPageAndThePagesIndexTheUnitsShown) {
    // Each of the middle two lacks a different record, so both lookups are tested: 10020 drops out
    // for the unit, 10030 for the explanation, and 10010 and 10040 remain in list order.
    candidates("10010,10020,10030,10040");
    for (int id : {10010, 10030, 10040}) unitRecord(id);     // 10020 has no unit record
    for (int id : {10010, 10020, 10040}) explainRecord(id);  // 10030 has no explanation
    std::vector<int> shown;
    for (const UnitExplainMst* e : TutorialUnitSelectScene::getFirstSelectUnitList()) shown.push_back(e->getUnitID());
    EXPECT_EQ(shown, (std::vector<int>{10010, 10040}));

    server.reply("WLY5kQ2z", emptyReplyFor("WLY5kQ2z"));
    showChoice();
    ASSERT_EQ(select->getScrollList()->getCount(), 2);
    select->getScrollList()->setScrl(640, 0);  // the second page shown: 10040, not the list's second id
    stepFrames(2);
    // Pages count from 0. Index 1 of the defined list would be 10020, so sending 10040 proves that
    // the page number is looked up among the units shown.
    ASSERT_EQ(select->getActivePageNo(), 1);
    auto* page = dynamic_cast<TutorialUnitSelectScrollObject*>(select->getScrollList()->getObject(1));
    ASSERT_TRUE(page && page->getUnit());
    EXPECT_EQ(page->getUnit()->getUnitID(), 10040);
    // No dialog is opened here; the answer is handed straight to the screen under the dialog ID it
    // knows.
    select->confirmAnswerYes(TutorialUnitSelectScene::CONFIRM_ID);
    ASSERT_TRUE(pumpUntil([&] { return server.receivedCount() >= 1; }, 10));
    EXPECT_EQ(sentUnit(), "10040");
}

TEST_F(TutorialUnitSelectTest, YesAsksTheServerForTheUnitThenPlaysItsAnimation) {
    candidatesWithRecords(1);
    server.reply("WLY5kQ2z", emptyReplyFor("WLY5kQ2z"));
    std::vector<std::pair<int, int>> made;
    TutorialManager::setFirstUnitAnimeMaker([&](int unitID, int nextSceneID) -> GameScene* {
        made.emplace_back(unitID, nextSceneID);
        auto* anime = new LandingScene();
        // An ID of its own tells the animation's scene apart from the landing scene registered as
        // 51, so the wait below cannot end on the wrong one.
        anime->setMySceneID(9999);
        return anime;
    });

    showChoice();
    // The refusal comes first on the same screen, so the yes after it also shows that a no does
    // not use up the choice.
    select->confirmAnswerNo(TutorialUnitSelectScene::CONFIRM_ID);
    EXPECT_FALSE(select->isChangePending()) << "no leaves the choice as it was";
    EXPECT_EQ(server.receivedCount(), 0u);
    select->confirmAnswerYes(TutorialUnitSelectScene::CONFIRM_ID);
    ASSERT_TRUE(pumpUntil([&] { return runningId() == 9999; }, 10));
    ASSERT_EQ(server.receivedCount(), 1u);
    auto group = server.received()[0].group("8Z2NQrx1");
    ASSERT_FALSE(group.empty());
    std::vector<std::string> sent;
    // The order of the keys lines the values up with the expected list: the unit's ID first, then
    // the four fixed values.
    for (const char* key : {"TdDHf59J", "mnZ5K4Ii", "29MgiJIQ", "wJsB35iH", "73BLWpUu"})
        sent.push_back(group[0][key].to_str());
    EXPECT_EQ(sent, (std::vector<std::string>{"10010", "3", "10", "1", "1"}));
    // Comparing the whole list also proves that the maker ran once. The 51 is the next scene ID
    // set in showChoice, passed on by the screen.
    EXPECT_EQ(made, (std::vector<std::pair<int, int>>{{10010, 51}})) << "the animation, going on to the hub";
}

TEST_F(TutorialUnitSelectTest, ARefusedRewardStartsNoAnimation) {
    candidatesWithRecords(1);
    server.reply("WLY5kQ2z", refusalFor("WLY5kQ2z"));
    int made = 0;
    TutorialManager::setFirstUnitAnimeMaker([&](int, int) -> GameScene* {
        ++made;
        return new LandingScene();
    });
    showChoice();
    select->confirmAnswerYes(TutorialUnitSelectScene::CONFIRM_ID);
    // Waiting for the notice proves the refusal has arrived; without it a count of 0 could just
    // mean that no answer had come yet. The five frames after it leave room for a late start to
    // show.
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }, 10));
    stepFrames(5);
    EXPECT_EQ(made, 0);
}

// ---------------------------------------------------------------- the carousel

struct MarkCase {
    int candidates;
    bool marks;
    // Each page takes 50, and the strip is centred on a width of 640: three pages give 150, and
    // (640 - 150) / 2 = 245.
    float stripLeft;
    float stripWidth;
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of MarkCase. It makes
// a failing case print its count instead of raw bytes.
void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.candidates << " candidates"; }

class TutorialUnitSelectMarks : public TutorialUnitSelectTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(TutorialUnitSelectMarks, TheStripIsCentredWithOneCellAPageAndMarksOnlyFromTwoPages) {
    const MarkCase& c = GetParam();
    candidatesWithRecords(c.candidates);
    showChoice();
    EXPECT_EQ(select->getScrollList()->getCount(), c.candidates);
    const Rect strip = select->getPageMarkRect();
    EXPECT_EQ(strip.origin, Vec2(c.stripLeft, 880));
    EXPECT_EQ(strip.size, Size(c.stripWidth, 50));
    // A single page has a strip rectangle but no mark sprites, so the lookup must give null there.
    EXPECT_EQ(select->getCacheSprite("party_info", "party_on") != nullptr, c.marks);
    for (int i = 0; i < c.candidates; ++i) {
        GameSprite* off = select->getCacheSprite("party_info", "party_off" + std::to_string(i));
        EXPECT_EQ(off != nullptr, c.marks) << i;
        if (off) {
            // A mark sits half a cell into its own cell: with three pages the strip starts at 245
            // and the marks are at 270, 320 and 370.
            EXPECT_EQ(off->getPositionUI(), Vec2(c.stripLeft + 25 + 50.0f * i, 880)) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Candidates, TutorialUnitSelectMarks,
                         ::testing::Values(MarkCase{1, false, 295, 50}, MarkCase{2, true, 270, 100},
                                           MarkCase{3, true, 245, 150}));

TEST_F(TutorialUnitSelectTest, TheActiveMarkFollowsThePageOnTheScreen) {
    candidatesWithRecords(3);
    showChoice();
    // Fetched once and read again after the scroll, so the test also needs the same sprite to be
    // moved and not replaced by a new one.
    GameSprite* on = select->getCacheSprite("party_info", "party_on");
    ASSERT_TRUE(on);
    EXPECT_EQ(select->getActivePageNo(), 0);
    EXPECT_EQ(on->getPositionUI().x, 245 + 25.0f);
    select->getScrollList()->setScrl(640 * 2, 0);
    stepFrames(2);
    EXPECT_EQ(select->getActivePageNo(), 2);
    EXPECT_EQ(on->getPositionUI().x, 245 + 25 + 100.0f);
    // The plain mark of the active page is hidden while the active mark stands in its cell; the
    // one for the page left behind is visible again.
    EXPECT_FALSE(select->getCacheSprite("party_info", "party_off2")->isVisible());
    EXPECT_TRUE(select->getCacheSprite("party_info", "party_off0")->isVisible());
}

TEST_F(TutorialUnitSelectTest, EachPageMovesItsPartsSidewaysKeepingTheirHeights) {
    candidatesWithRecords(2);
    showChoice();
    auto* second = dynamic_cast<TutorialUnitSelectScrollObject*>(select->getScrollList()->getObject(1));
    ASSERT_TRUE(second);
    const std::vector<Vec2> before = second->getPartPositions();
    // Guards the loop below, which would pass without checking anything if the page reported no
    // parts.
    ASSERT_GE(before.size(), 2u) << "the name and the comment at least";
    select->getScrollList()->setScrl(640, 0);
    stepFrames(2);
    ASSERT_TRUE(second->getAnchor());
    EXPECT_EQ(second->getAnchor()->getPositionUI(), Vec2(0, 100)) << "the second page now on the screen";
    const std::vector<Vec2> after = second->getPartPositions();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        // The scroll of one page moves each part left by exactly 640, whatever its own offset
        // within the page.
        EXPECT_EQ(after[i].x, before[i].x - 640) << i;
        EXPECT_EQ(after[i].y, before[i].y) << i;
    }
}

TEST_F(TutorialUnitSelectTest, TheArrowsTurnThePagesAndTheBackButtonDoesNothing) {
    candidatesWithRecords(3);
    showChoice();
    // On the middle page, where the list takes a speed whole.
    select->getScrollList()->setScrl(640, 0);
    stepFrames(1);
    tap(Vec2(15, 550));
    EXPECT_EQ(select->getScrollList()->getAccel(), -TutorialUnitSelectScene::SPEED);
    // Cleared so that the next reading can come only from the right arrow; the left one has just
    // set a negative speed.
    select->getScrollList()->setAccel(0);
    tap(Vec2(600 + 2, 550 + 2));
    EXPECT_EQ(select->getScrollList()->getAccel(), TutorialUnitSelectScene::SPEED);
    // The press is reported as handled, yet no scene change follows.
    EXPECT_TRUE(select->touchBackPressed());
    EXPECT_FALSE(select->isChangePending());
}

// The decision button is a real button with a 64 x 32 picture, touched at its centre.
class TutorialUnitSelectDecideTest : public TutorialUnitSelectTest {
protected:
    void SetUp() override {
        TutorialUnitSelectTest::SetUp();
        // The texture made below needs a GL context, so this requirement stands before it.
        TV2_REQUIRE_GL();
        Texture2D* image = tv2test::RenderTestFixture::solidTexture(64, 32, tv2test::colors::kWhite);
        ASSERT_TRUE(image);
        // All three names share one picture, which fixes the button's size at 64 x 32 and so the
        // centre the test taps.
        for (const char* name : {"btn_middle1.png", "btn_middle2.png", "btn_middle_label_decicion.png"})
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(image, Rect(0, 0, 64, 32)),
                                                            name);
    }
    void TearDown() override {
        // The frame cache is shared, so frames left in it would be found by later tests that run
        // without pictures.
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TutorialUnitSelectTest::TearDown();
    }
};

TEST_F(TutorialUnitSelectDecideTest, TheDecisionAsksForConfirmationAndNoKeepsThePage) {
    candidatesWithRecords(3);
    showChoice();
    select->getScrollList()->setScrl(640, 0);
    stepFrames(2);
    SpriteButton* decide = select->getDecideButton();
    ASSERT_TRUE(decide);
    EXPECT_EQ(Vec2(decide->getPositionX(), decide->getPositionY()), Vec2(218, 960));
    // The button's position is its top left corner in UI coordinates; half of 64 x 32 is added to
    // reach the centre.
    tap(Vec2(218 + 32, 960 + 16));
    ASSERT_TRUE(pumpUntil([&] { return dynamic_cast<ConfirmScene*>(director()->getRunningScene()); }, 5));
    auto* confirm = dynamic_cast<ConfirmScene*>(director()->getRunningScene());
    EXPECT_EQ(confirm->getDialogID(), TutorialUnitSelectScene::CONFIRM_ID);
    confirm->answerNo();
    ASSERT_TRUE(pumpUntil([&] { return director()->getRunningScene() == select.get(); }, 5));
    stepFrames(2);
    EXPECT_EQ(select->getActivePageNo(), 1) << "no leaves the carousel where it was";
    // The same pointer as before the dialog means the button was kept, not built again on return.
    EXPECT_EQ(select->getDecideButton(), decide) << "the screen stays drawn under the dialog";
    EXPECT_EQ(server.receivedCount(), 0u);
}

TEST_F(TutorialUnitSelectTest, ADragFromRestStartsAfreshAndAReversalTurnsTheDirection) {
    candidatesWithRecords(3);
    showChoice();
    touchTo(Vec2(320, 500));
    select->onTouchBegan(_touch.get(), nullptr);
    touchTo(Vec2(290, 500));
    select->onTouchMoved(_touch.get(), nullptr);
    // The test does not fix which sign belongs to which side. It only needs a nonzero value for
    // the move from 320 to 290, and its opposite for the move back to 330.
    const int first = select->getLastDirection();
    EXPECT_NE(first, 0);
    touchTo(Vec2(330, 500));
    select->onTouchMoved(_touch.get(), nullptr);
    EXPECT_EQ(select->getLastDirection(), -first);
    // A move outside the carousel's rectangle is not a drag.
    touchTo(Vec2(330, 40));
    select->onTouchMoved(_touch.get(), nullptr);
    EXPECT_EQ(select->getLastDirection(), -first);
    // The direction returns to 0 on this handler alone, without onTouchEnded, so the next drag has
    // no earlier direction to compare with.
    select->onTouchEnded2(_touch.get(), nullptr);
    EXPECT_EQ(select->getLastDirection(), 0);
}

}  // namespace
