// The arms skill slot panel of the unit detail page over real pictures: an
// empty slot and a filled one, the icon, description, separator and end line
// and the height they make, the button each shows and what it posts, a new
// skill shown in place, a helper's arms without buttons, and the panel hidden
// with its buttons off.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../ui/ControlsFixture.h"
#include "base/AutoreleasePool.h"
#include "core/Director.h"
#include "core/EventDispatcher.h"
#include "master/PassiveSkillMst.h"
#include "player/UnitStatusInfo.h"
#include "player/UserUnitInfo.h"
#include "rules/ExplainWithIconView.h"
#include "summon/SlotArmsDetailView.h"
#include "ui/GameSprite.h"
#include "ui/TouchComponent.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/TextManager.h"
#include "unit/WindowController.h"

using namespace engine;

namespace {

// Used twice on purpose: as the height of the packed end line picture and in the expected view
// heights, so the two can't drift apart.
constexpr float kEndLineHeight = 14;

class SlotArmsDetailViewTest : public controlstest::ControlsFixture {
protected:
    // The base fixture may skip the test, and a skip inside a called SetUp doesn't leave this one,
    // hence the check before any layer or picture is touched.
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        if (IsSkipped()) return;
        openLayers();
        addFrames({{"btn_square_sub1.png", 80, 60},
                   {"btn_square_sub2.png", 80, 60},
                   {"btn_square_middle_label_set.png", 60, 30},
                   {"txt_change.png", 60, 30}});
        // The macro is needed because a failed assertion inside packFiles only returns from
        // packFiles; without it SetUp would go on with pictures missing.
        ASSERT_NO_FATAL_FAILURE(packFiles({{"image/ui/window/common_window_line_large.png", 590, kEndLineHeight},
                                           {"image/ui/window/common_window_line_small.png", 500, 2},
                                           {"sphere_icon.png", 320, 320}}));
        // Each line is a key, a comma and the text. The blank after "Slot" belongs to the text and
        // gives "Slot 2" once the number is appended.
        TextManager::shared()->addLines({"ARMS_SLOT,Slot ", "UNIT_EQUIP_NONE,None"});
        skill = adoptRef(new ArmsSkillMst());
        skill->setArmsSkillID(40);
        skill->setArmsSkillName("Iron Will");
        skill->setIconID(12);
        // The part after the colon is what the description label shows: this entry becomes the
        // single line "Raises defence".
        skill->setDescription("Guard:Raises defence");
        other = adoptRef(new ArmsSkillMst());
        other->setArmsSkillID(41);
        other->setArmsSkillName("Swift Step");
        other->setIconID(13);
        // A comma parts the entries, so this skill makes two description lines, which the growth
        // test relies on.
        other->setDescription("Speed:Moves first,Dodge:Evades one blow");
    }
    void TearDown() override {
        // After a skip none of these objects were made. Otherwise the view goes first, because it
        // was built from raw pointers to the window and the status, and the pool is drained before
        // the base fixture takes its world down.
        if (!IsSkipped()) {
            view.reset();
            window.reset();
            status.reset();
            skill.reset();
            other.reset();
            AutoreleasePool::getInstance()->clear();
        }
        controlstest::ControlsFixture::TearDown();
    }
    // Builds a panel for slot index 1 at y 200, the base of the expected positions below. A
    // helper's arms differ only in the own-list flag of the status. The fixture keeps the
    // references and the returned pointer is borrowed: a second call replaces view and status, so
    // a panel from an earlier call must not be used after it.
    SlotArmsDetailView* make(ArmsSkillMst* inSlot, bool helper) {
        auto* unit = new UserUnitInfo();
        unit->setUserUnitID("a1");
        unit->setUnitID(100);
        status = adoptRef(new UnitStatusInfo(unit, 1));
        status->setOwnListEntry(!helper);
        // Drops the reference that came with new, once the status has been built from the unit.
        unit->release();
        view = SlotArmsDetailView::create(16, 0, 200, 1, status.get(), inSlot, window.get());
        return view.get();
    }
    // A button counts as shown only if it exists, takes taps and is visible. Null gives false, so
    // EXPECT_FALSE(shown(...)) holds for an absent button as well as for one switched off.
    static bool shown(SpriteButton* button) { return button && button->getIsEnable() && button->isVisible(); }

    // gtest constructs a new fixture object for each test, so the window's node count starts
    // afresh every time.
    std::unique_ptr<WindowController> window = std::make_unique<WindowController>();
    RefPtr<ArmsSkillMst> skill;
    RefPtr<ArmsSkillMst> other;
    RefPtr<UnitStatusInfo> status;
    RefPtr<SlotArmsDetailView> view;
};

TEST_F(SlotArmsDetailViewTest, AnEmptySlotShowsNoneAndTheSetButtonThatPostsTheSlotMessage) {
    SlotArmsDetailView* panel = make(nullptr, false);
    ASSERT_NE(panel->getSlotNameLabel(), nullptr);
    // The index is zero-based and the caption one-based: slot 1 reads "Slot 2".
    EXPECT_EQ(panel->getSlotNameLabel()->getString(), "Slot 2");
    EXPECT_EQ(panel->getSkillNameLabel()->getString(), "None");
    EXPECT_TRUE(shown(panel->getSetButton()));
    EXPECT_FALSE(shown(panel->getChangeButton()));
    EXPECT_EQ(panel->getSkillIcon(), nullptr);
    EXPECT_EQ(panel->getDescView(), nullptr);
    // An empty slot has this fixed height; a filled one is measured from its description instead.
    EXPECT_FLOAT_EQ(panel->getContentHeight(), 168);
    ASSERT_NE(panel->getEndLine(), nullptr);
    // The end line starts where the content stops: y 200 plus 168 gives 368.
    EXPECT_EQ(panel->getEndLine()->getPositionUI(), Vec2(-1, 200 + 168));
    // The view height adds the end line and takes off 73: 168 + 14 - 73 = 109.
    EXPECT_EQ(panel->getViewHeight(), static_cast<int>(168 + kEndLineHeight) - 73);
    ASSERT_NE(panel->getSeparator(), nullptr);
    EXPECT_EQ(panel->getSeparator()->getPositionUI(), Vec2(9, 200 + 127));
    EXPECT_FLOAT_EQ(panel->getSeparator()->getBoundingBox().size.width, 526);
    int posted = 0;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    // The listener captures a local by reference, so it has to be removed before the test returns.
    auto* listener = dispatcher->addCustomEventListener(ArmsSlotPanel::VIEW_MSG_EQUIP_ARMS_SLOT,
                                                        [&](EventCustom*) { ++posted; });
    // Calls the tap handler directly, without a touch position or hit test, so only the message is
    // under test.
    panel->getSetButton()->getTouchComponent()->onTap();
    EXPECT_EQ(posted, 1);
    dispatcher->removeEventListener(listener);
    EXPECT_GT(window->getCount(), 0u) << "its nodes move with the window";
}

TEST_F(SlotArmsDetailViewTest, ASkillInTheSlotShowsItsNameAndTheChangeButtonAndUpdatesInPlace) {
    SlotArmsDetailView* panel = make(skill.get(), false);
    EXPECT_EQ(panel->getSkillNameLabel()->getString(), "Iron Will");
    EXPECT_TRUE(shown(panel->getChangeButton()));
    EXPECT_FALSE(shown(panel->getSetButton()));
    // Kept to compare after the update: the same pointer shows that the label got a new text and
    // was not built again.
    StringLabelList* label = panel->getSkillNameLabel();
    panel->updateView(nullptr);
    EXPECT_EQ(panel->getSkillNameLabel(), label);
    EXPECT_EQ(label->getString(), "None");
    EXPECT_TRUE(shown(panel->getSetButton()));
    EXPECT_FALSE(shown(panel->getChangeButton()));
}

TEST_F(SlotArmsDetailViewTest, AFilledSlotShowsItsIconAndDescriptionAndGrowsWithThem) {
    SlotArmsDetailView* panel = make(skill.get(), false);
    ASSERT_NE(panel->getSkillIcon(), nullptr);
    EXPECT_EQ(panel->getSkillIcon()->getPositionUI(), Vec2(147, 200 + 103));
    ASSERT_NE(panel->getDescView(), nullptr);
    ExplainWithIconView* desc = panel->getDescView();
    // One entry in the description gives one label, and the word before the colon is not part of
    // its text.
    ASSERT_EQ(desc->getLabelList().size(), 1u);
    EXPECT_EQ(desc->getLabelList().front()->getString(), "Raises defence");
    // The line height depends on the font, so it is measured here and the later expectations are
    // built on it. It must be above zero or the growth checks would prove nothing.
    const float oneLine = desc->getViewHeight();
    ASSERT_GT(oneLine, 0);
    // A filled slot is its description plus 128, not the 168 of an empty one.
    EXPECT_FLOAT_EQ(panel->getContentHeight(), oneLine + 128);
    EXPECT_EQ(panel->getEndLine()->getPositionUI(), Vec2(-1, 200 + oneLine + 128));
    // The sum is cut to a whole number before 73 is taken off, so a fractional line height has to
    // be cast in the same place here.
    EXPECT_EQ(panel->getViewHeight(), static_cast<int>(oneLine + 128 + kEndLineHeight) - 73);
    // Taken with one description line in place, as the base for the count after the change of
    // skill.
    const size_t held = window->getCount();

    // Two lines: the one description box grows, the end line moves down and
    // the window holds the new lines in place of the old.
    panel->updateView(other.get());
    EXPECT_EQ(panel->getDescView(), desc) << "made once";
    ASSERT_EQ(desc->getLabelList().size(), 2u);
    EXPECT_GT(desc->getViewHeight(), oneLine);
    EXPECT_FLOAT_EQ(panel->getContentHeight(), desc->getViewHeight() + 128);
    EXPECT_EQ(panel->getEndLine()->getPositionUI(), Vec2(-1, 200 + desc->getViewHeight() + 128));
    // Going from one line to two adds one label and the sprites of the description box. If the old
    // lines or the old icon stayed registered with the window, the count would be higher.
    EXPECT_EQ(window->getCount(), held + desc->getSpriteList().size() + 1)
        << "a second line and the separator between the two lines, nothing twice";

    // Emptied: the height of an empty slot again and no icon.
    panel->updateView(nullptr);
    EXPECT_EQ(panel->getSkillIcon(), nullptr);
    // Back to the fixed 168, which is not the 128 of a filled slot with a description of zero
    // height.
    EXPECT_FLOAT_EQ(panel->getContentHeight(), 168);
}

TEST_F(SlotArmsDetailViewTest, AHelpersArmsHasNoButtonsAndAHiddenPanelTakesNoTaps) {
    // For a helper the buttons are not made at all, so the getters give null, whereas an own panel
    // has the unused button merely switched off.
    EXPECT_EQ(make(skill.get(), true)->getChangeButton(), nullptr);
    EXPECT_EQ(view->getSetButton(), nullptr);
    ASSERT_NE(view->getSeparator(), nullptr);
    EXPECT_FLOAT_EQ(view->getSeparator()->getBoundingBox().size.width, 622) << "a helper's runs the window's width";
    // Replaces the helper's panel held by the fixture; from here on view and panel are the same
    // object.
    SlotArmsDetailView* panel = make(nullptr, false);
    panel->setCacheVisible(false);
    // Hiding has to switch the button off as well as hide it, otherwise an unseen button could
    // still be tapped.
    EXPECT_FALSE(panel->getSetButton()->getIsEnable());
    EXPECT_FALSE(panel->getSkillNameLabel()->isVisible());
}

}  // namespace
