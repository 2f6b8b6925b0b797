// The arrangement over the harness's battle: the figures lifted and the
// finger guides placed on opening, one table of tap sequences through the
// six-step rule, the 0.1-second moves that ignore taps and the back key,
// and the closing that hands the field back to the battle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleHarness.h"
#include "GameWorld.h"
#include "arena/BattlePartyEditScene.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "battle/BattlePassiveParam.h"
#include "battle/BattleState.h"
#include "battle/BattleUnitBuffList.h"
#include "battle/PlayerParty.h"
#include "battle/PlayerUnit.h"
#include "battle/view/PlayerPanelManager.h"
#include "common/CommonUtils.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/TouchObject.h"

using namespace battleharness;

namespace {

// Positions 3 and 4 stand empty: their units wait outside the six places.
constexpr int kEmptyA = 3;
// Only the first-tap tests and the table rely on these two places. Both belong to the back half (3
// to 5), so finger offsets and default lines follow the back-row case for them.
constexpr int kEmptyB = 4;

// The box reported for a place without a unit: position 3 gives x 320 and position 4 gives x 420,
// both at y 1000. It is a separate formula from HarnessManager::panelRect, so a test can tell
// which of the two sources a guide or frame was placed from.
engine::Rect emptyPanelRect(int position) { return engine::Rect(20.0f + 100 * position, 1000, 90, 60); }

// Holds one harness world and one arrangement over it. SetUp opens the first pair, and a test that
// needs several untouched fields calls open() again.
class BattlePartyEditArrangeTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        open();
    }
    // A fresh battle and arrangement.
    void open() {
        // The scene was built on the old world's manager, so it is let go before that world. On
        // the first call both are still null and these two lines do nothing.
        edit = nullptr;
        // Emptied here and not just by the reset below, which would construct the second world
        // while the first was still alive, with both over the same shared singletons.
        world.reset();
        FightScript script = deckFight(3, 1);
        // The tests read layer ids, visibility and child counts from LayerManager, so the script
        // has to ask for layers.
        script.layers = true;
        world.reset(new HarnessWorld(script));
        BattleState::shared()->setAutoBattleFlg(false);
        manager = world->manager();
        party = manager->getPlayerPartyList()->getActivePlayerParty();
        for (BattleUnit* unit : party->getBattleUnitList()) {
            const int position = unit->getPartyPosition();
            // Position 3 becomes 13 and 4 becomes 14, which leaves the units in the party list but
            // outside the range below 6 that the tests look at. The local position keeps the old
            // value, so the panel box set next is still that of the place the unit came from.
            if (position == kEmptyA || position == kEmptyB) unit->setPartyPosition(position + 10);
            if (auto* player = dynamic_cast<PlayerUnit*>(unit))
                player->setStatusPanelRect(HarnessManager::panelRect(position));
        }
        // The boxes have to be known to the manager before the scene opens, because the finger
        // guides of the empty places are positioned from them.
        for (int position : {kEmptyA, kEmptyB}) manager->setEmptyPlayerPanelRect(position, emptyPanelRect(position));
        manager->pause();  // as the menu left it
        edit = new BattlePartyEditScene(manager);
        edit->initialize();
        edit->onSceneVisible();
    }
    // Same order as in open(): scene first, then world, and the base fixture last.
    void TearDown() override {
        edit = nullptr;
        world.reset();
        tv2test::GameTestFixture::TearDown();
    }
    // Gives null for a place nobody stands on, which the table uses to check that a unit has left
    // its old place.
    BattleUnit* at(int position) const { return party->getBattleUnitWithPosition(position); }
    // Sends one full touch at a point 50,50 inside panelRect, for empty places too. The end of the
    // touch is delivered only when its beginning was accepted, so a tap the scene refuses has no
    // second half.
    void tap(int position) {
        const engine::Vec2 point = HarnessManager::panelRect(position).origin + engine::Vec2(50, 50);
        engine::RefPtr<engine::Touch> touch(new engine::Touch());
        // The RefPtr holds its own reference beside the one from new; giving that one back leaves
        // the RefPtr as sole owner.
        touch->release();
        touch->setTouchInfo(1, point, engine::Director::getInstance()->convertToGL(point));
        if (edit->onTouchBegan(touch.get(), nullptr)) edit->onTouchEnded(touch.get(), nullptr);
    }
    // Frames until the running move is over.
    int finishMove() {
        int frames = 0;
        while (edit->isMoving() && frames < 60) {
            world->stepWorld();
            ++frames;
        }
        return frames;
    }
    // Brings a sprite's position on its own layer into the UI coordinates the panel boxes are
    // given in, so the two can be compared directly.
    engine::Vec2 uiOf(GameSprite* sprite) const {
        return CommonUtils::convertUIPosition(sprite->getLayerId(), sprite->getPositionX(), sprite->getPositionY());
    }

    std::unique_ptr<HarnessWorld> world;
    // This pointer and party are borrowed from world and replaced by each open(); unit pointers
    // taken before a reopening must not be used after it.
    HarnessManager* manager = nullptr;
    BattleParty* party = nullptr;
    engine::RefPtr<BattlePartyEditScene> edit;
};

// Runs on the state open() leaves, without a tap. The two units waiting at 13 and 14 are left out
// of the figure check.
TEST_F(BattlePartyEditArrangeTest, OpeningLiftsTheFiguresAndPointsAFingerAtEveryPosition) {
    for (BattleUnit* unit : party->getBattleUnitList())
        if (unit->getPartyPosition() < 6) EXPECT_EQ(unit->getAnime()->getLayerID(), 57);
    EXPECT_EQ(manager->getChangePartyBtnLayer(), 10);
    for (int position = 0; position < 6; ++position) {
        GameSprite* finger = edit->getFingerGuide(position);
        ASSERT_NE(finger, nullptr) << position;
        const bool empty = position == kEmptyA || position == kEmptyB;
        const engine::Rect panel = empty ? emptyPanelRect(position) : HarnessManager::panelRect(position);
        EXPECT_EQ(finger->getLayerId(), 35);
        EXPECT_EQ(finger->getLocalZOrder(), 201);
        EXPECT_TRUE(finger->isVisible());
        EXPECT_GT(finger->getNumberOfRunningActions(), 0) << "it pulses";
        const engine::Vec2 ui = uiOf(finger);
        // The front places 0 to 2 have the finger 30 from the panel's left edge, the back places 3
        // to 5 have it 210 from there. For empty position 4 the box starts at 420,1000, so the
        // finger is expected at 630,970.
        EXPECT_FLOAT_EQ(ui.x, panel.origin.x + (position <= 2 ? 30 : 210)) << position;
        EXPECT_FLOAT_EQ(ui.y, panel.origin.y - 30) << position;
    }
    EXPECT_FALSE(LayerManager::getInstance()->get(71)->isVisible());
    EXPECT_FALSE(LayerManager::getInstance()->get(53)->isVisible());
}

// The name is more than a label: the test compares it to choose the expectations. A case whose
// name matches none of the comparisons is checked as a move to place 4.
struct TapCase {
    const char* name;
    std::vector<int> taps;
};

TEST_F(BattlePartyEditArrangeTest, TheSixStepRuleAsOneTableOfTapSequences) {
    // Each case from a fresh arrangement of the same field.
    const TapCase cases[] = {
        {"A twice cancels", {0, 0}},
        {"A then B swaps", {0, 1}},
        {"A then empty 4 moves A", {0, kEmptyB}},
        {"empty 4 then A moves A", {kEmptyB, 0}},
        {"empty 3 then empty 4 cancels", {kEmptyA, kEmptyB}},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        // Taken before the taps, so a and b go on naming the units that began at 0 and 1 wherever
        // they end up. The home points and lines below are copied for the same reason.
        BattleUnit* a = at(0);
        BattleUnit* b = at(1);
        ASSERT_TRUE(a && b);
        const engine::Vec2 homeA(a->getDefaultX(), a->getDefaultY());
        const engine::Vec2 homeB(b->getDefaultX(), b->getDefaultY());
        const int lineA = a->getLineNum();
        const int lineB = b->getLineNum();
        engine::RefPtr<PlayerPanelManager> panels(PlayerPanelManager::create(world->host(), 0));
        // The panels by place before any tap. Only the one at 0 is required to exist; for the
        // others the checks compare pointers, which also works if an entry is null.
        std::vector<PlayerPanel*> before;
        for (int position = 0; position < 6; ++position) {
            panels->createPanel(position, 0);
            before.push_back(panels->getPanelAt(position));
        }
        ASSERT_NE(before[0], nullptr);
        manager->panels = panels.get();
        for (int position : c.taps) {
            tap(position);
            // A move still running would swallow the next tap, so each one is played out first.
            // After a tap that only selects this returns at once.
            finishMove();
        }
        // Detached while the local panel manager still exists, since its RefPtr goes out of scope
        // at the end of this iteration.
        manager->panels = nullptr;
        const std::string name = c.name;
        if (name == "A twice cancels" || name == "empty 3 then empty 4 cancels") {
            EXPECT_EQ(edit->getSelectedUnit(), nullptr);
            EXPECT_EQ(edit->getChosenEmptyPosition(), -1);
            EXPECT_FALSE(edit->isEmptyChosen() || edit->isEmptyShown());
            EXPECT_EQ(a->getPartyPosition(), 0);
            for (int position = 0; position < 6; ++position) EXPECT_EQ(panels->getPanelAt(position), before[position]);
            // A cancel hides the frame but keeps the sprite, unlike closing, after which the
            // getter gives null.
            ASSERT_NE(edit->getSelectionFrame(), nullptr);
            EXPECT_FALSE(edit->getSelectionFrame()->isVisible());
            EXPECT_FALSE(edit->getChangeIcon()->isVisible());
            for (int position = 0; position < 6; ++position) EXPECT_TRUE(edit->getFingerGuide(position)->isVisible());
        } else if (name == "A then B swaps") {
            EXPECT_EQ(a->getPartyPosition(), 1);
            EXPECT_EQ(b->getPartyPosition(), 0);
            EXPECT_EQ(a->getLineNum(), lineB);
            EXPECT_EQ(b->getLineNum(), lineA);
            EXPECT_EQ(engine::Vec2(a->getDefaultX(), a->getDefaultY()), homeB);
            EXPECT_EQ(engine::Vec2(b->getDefaultX(), b->getDefaultY()), homeA);
            EXPECT_EQ(edit->getSelectedUnit(), nullptr) << "cleared when the move finished";
            EXPECT_EQ(panels->getPanelAt(0), before[1]) << "the panels swapped too";
            EXPECT_EQ(panels->getPanelAt(1), before[0]);
            EXPECT_FALSE(edit->getSelectionFrame()->isVisible());
        } else {
            EXPECT_EQ(a->getPartyPosition(), kEmptyB);
            EXPECT_EQ(at(0), nullptr) << "A's old place is empty";
            EXPECT_EQ(panels->getPanelAt(kEmptyB), before[0]) << "A's panel went with it";
            EXPECT_EQ(panels->getPanelAt(0), before[kEmptyB]);
            EXPECT_EQ(a->getLineNum(), 1) << "the default line of a back position";
            const engine::Rect box = manager->getUnitRect(kEmptyB, party->getDispFieldRectState());
            EXPECT_FLOAT_EQ(a->getDefaultX(), box.getMidX());
            EXPECT_FLOAT_EQ(a->getDefaultY(), box.getMaxY());
            EXPECT_EQ(edit->getSelectedUnit(), nullptr);
            EXPECT_FALSE(edit->isEmptyChosen() || edit->isEmptyShown());
            EXPECT_FALSE(edit->getSelectionFrame()->isVisible());
        }
    }
}

TEST_F(BattlePartyEditArrangeTest, TheFirstTapFramesThePanelWithTheChangeIconAndHidesItsFinger) {
    tap(1);
    EXPECT_EQ(edit->getSelectedUnit(), at(1));
    GameSprite* frame = edit->getSelectionFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->getLayerId(), 25);
    EXPECT_EQ(frame->getLocalZOrder(), 149);
    EXPECT_EQ(uiOf(frame), HarnessManager::panelRect(1).origin);
    EXPECT_TRUE(edit->getChangeIcon()->isVisible());
    EXPECT_EQ(uiOf(edit->getChangeIcon()), HarnessManager::panelRect(1).origin + engine::Vec2(100, 40));
    EXPECT_FALSE(edit->getFingerGuide(1)->isVisible());
    EXPECT_TRUE(edit->getFingerGuide(0)->isVisible());
    // With a unit already selected, an empty place is a destination, so this tap starts a move at
    // once. No frame is stepped before the check, which is why the move is still seen running.
    tap(kEmptyA);
    EXPECT_TRUE(edit->isMoving());
}

TEST_F(BattlePartyEditArrangeTest, AnEmptyPositionTappedFirstCarriesTheFrame) {
    tap(kEmptyA);
    EXPECT_TRUE(edit->isEmptyChosen());
    EXPECT_TRUE(edit->isEmptyShown());
    EXPECT_EQ(edit->getChosenEmptyPosition(), kEmptyA);
    // The frame follows the box handed over by setEmptyPlayerPanelRect, here 320,1000, although
    // the tap itself was aimed through panelRect.
    EXPECT_EQ(uiOf(edit->getSelectionFrame()), emptyPanelRect(kEmptyA).origin);
    EXPECT_FALSE(edit->getFingerGuide(kEmptyA)->isVisible());
}

TEST_F(BattlePartyEditArrangeTest, AMoveLastsSixFramesOfThePausedBattleAndTakesNoTapOrBackKey) {
    ASSERT_TRUE(manager->isPause());
    BattleUnit* a = at(0);
    BattleUnit* b = at(1);
    tap(0);
    tap(1);
    ASSERT_TRUE(edit->isMoving());
    tap(2);
    // Unit a stays selected until the move finishes; had the tap on 2 been taken, the selection
    // would have changed.
    EXPECT_EQ(edit->getSelectedUnit(), a) << "a tap during the move is not taken";
    EXPECT_FALSE(edit->touchBackPressed());
    EXPECT_FALSE(edit->isClosed());
    // Six frames for 0.1 second make one sixtieth of a second each. The count starts after the
    // refused tap and back key, so it also shows that neither of them used up or prolonged the
    // move.
    EXPECT_EQ(finishMove(), 6);
    EXPECT_EQ(b->getPartyPosition(), 0);
    // The same key is accepted now, so it was the running move that refused it above.
    EXPECT_TRUE(edit->touchBackPressed());
}

// Swaps two units before closing, so the touch points must be rebuilt for the places the units
// hold now, not for those they had on opening.
TEST_F(BattlePartyEditArrangeTest, ClosingHandsTheFieldBackToTheBattle) {
    tap(0);
    tap(1);
    finishMove();
    edit->onSceneInvisible();
    for (BattleUnit* unit : party->getBattleUnitList()) {
        const int position = unit->getPartyPosition();
        // The units parked at 13 and 14 have no place on the field and so no touch point to look
        // up.
        if (position >= 6) continue;
        EXPECT_EQ(unit->getAnime()->getLayerID(), 6);
        // The tag depends on both the place and the unit, so a point left over from before the
        // swap would not be found under it.
        const int tag = BattleManager::getPlayerTouchTag(600, position, unit);
        engine::Node* point = world->host()->getObjectByTag(2, tag);
        ASSERT_NE(point, nullptr) << position;
        EXPECT_NE(dynamic_cast<TouchObject*>(point), nullptr);
        const engine::Rect r = party->getUnitRect(position, party->getDispFieldRectState());
        EXPECT_FLOAT_EQ(static_cast<TouchObject*>(point)->getWidth(), r.size.width);
    }
    EXPECT_EQ(manager->getChangePartyBtnLayer(), 26);
    EXPECT_EQ(LayerManager::getInstance()->get(35)->getChildrenCount(), 0u);
    EXPECT_EQ(LayerManager::getInstance()->get(57)->getChildrenCount(), 0u);
    EXPECT_EQ(edit->getSelectionFrame(), nullptr);
}


TEST_F(BattlePartyEditArrangeTest, EachFrameRefreshesTheUnitsPassiveStateMarks) {
    BattleUnit* unit = at(0);
    ASSERT_NE(unit, nullptr);
    // Attack +20 % at most 50 % HP, as a condition stat (shown by a mark of
    // kind 1) and as an HP-threshold buff of kind 7.
    engine::RefPtr<BattlePassiveParam> stat = engine::adoptRef(new BattlePassiveParam());
    stat->create(6, "20,0,0,50,2");
    engine::RefPtr<BattlePassiveParam> threshold = engine::adoptRef(new BattlePassiveParam());
    threshold->create(64, "7,20,50,2");
    unit->getPassive().add(stat.get());
    unit->getPassive().add(threshold.get());
    BattleUnitBuffList& buffs = unit->getBuffList();
    // 40 shows the marks, 100 takes them away and 50 brings them back, so the refresh has to work
    // in both directions. The last step also fixes the limit as inclusive: exactly 50 % still
    // counts.
    struct Step {
        int hpPercent;
        bool shown;
    } steps[] = {{40, true}, {100, false}, {50, true}};
    for (const Step& s : steps) {
        // Set straight, as a restored record would: no refresh of its own.
        unit->setHp(unit->getTotalMaxHp() * s.hpPercent / 100);
        // No world step runs here; this one call has to bring both marks in line with the HP just
        // written.
        edit->updateEvent();
        EXPECT_EQ(buffs.existType(1, BattleUnitBuff::TYPE_DISPLAY), s.shown) << s.hpPercent;
        EXPECT_EQ(buffs.existType(7, BattleUnitBuff::TYPE_PASSIVE), s.shown) << s.hpPercent;
    }
}

}  // namespace
