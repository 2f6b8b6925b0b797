// The arms skill slot panel of the unit detail page: an empty slot and a
// filled one, the button each shows and what it posts, a new skill shown in
// place, a helper's arms without buttons, and the panel hidden with its
// buttons off.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../scenekernel/KernelFixture.h"
#include "base/AutoreleasePool.h"
#include "core/Director.h"
#include "core/EventDispatcher.h"
#include "master/PassiveSkillMst.h"
#include "player/UnitStatusInfo.h"
#include "player/UserUnitInfo.h"
#include "summon/SlotArmsDetailView.h"
#include "ui/TouchComponent.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/TextManager.h"
#include "unit/WindowController.h"

using namespace engine;

namespace {

class SlotArmsDetailViewTest : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        useView(640, 1136);
        tv2test::GameWorld::openLayers();
        TextManager::shared()->addLines({"ARMS_SLOT,Slot ", "UNIT_EQUIP_NONE,None"});
        skill = adoptRef(new ArmsSkillMst());
        skill->setArmsSkillID(40);
        skill->setArmsSkillName("Iron Will");
    }
    void TearDown() override {
        view.reset();
        window.reset();
        status.reset();
        skill.reset();
        AutoreleasePool::getInstance()->clear();
        kerneltest::KernelFixture::TearDown();
    }
    SlotArmsDetailView* make(ArmsSkillMst* inSlot, bool helper) {
        auto* unit = new UserUnitInfo();
        unit->setUserUnitID("a1");
        unit->setUnitID(100);
        status = adoptRef(new UnitStatusInfo(unit, 1));
        status->setOwnListEntry(!helper);
        unit->release();
        view = SlotArmsDetailView::create(16, 0, 200, 1, status.get(), inSlot, window.get());
        return view.get();
    }
    static bool shown(SpriteButton* button) { return button && button->getIsEnable() && button->isVisible(); }

    std::unique_ptr<WindowController> window = std::make_unique<WindowController>();
    RefPtr<ArmsSkillMst> skill;
    RefPtr<UnitStatusInfo> status;
    RefPtr<SlotArmsDetailView> view;
};

TEST_F(SlotArmsDetailViewTest, AnEmptySlotShowsNoneAndTheSetButtonThatPostsTheSlotMessage) {
    SlotArmsDetailView* panel = make(nullptr, false);
    ASSERT_NE(panel->getSlotNameLabel(), nullptr);
    EXPECT_EQ(panel->getSlotNameLabel()->getString(), "Slot 2");
    EXPECT_EQ(panel->getSkillNameLabel()->getString(), "None");
    EXPECT_TRUE(shown(panel->getSetButton()));
    EXPECT_FALSE(shown(panel->getChangeButton()));
    EXPECT_EQ(panel->getViewHeight(), SlotArmsDetailView::VIEW_HEIGHT);
    int posted = 0;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    auto* listener = dispatcher->addCustomEventListener(ArmsSlotPanel::VIEW_MSG_EQUIP_ARMS_SLOT,
                                                        [&](EventCustom*) { ++posted; });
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
    StringLabelList* label = panel->getSkillNameLabel();
    panel->updateView(nullptr);
    EXPECT_EQ(panel->getSkillNameLabel(), label);
    EXPECT_EQ(label->getString(), "None");
    EXPECT_TRUE(shown(panel->getSetButton()));
    EXPECT_FALSE(shown(panel->getChangeButton()));
}

TEST_F(SlotArmsDetailViewTest, AHelpersArmsHasNoButtonsAndAHiddenPanelTakesNoTaps) {
    EXPECT_EQ(make(skill.get(), true)->getChangeButton(), nullptr);
    EXPECT_EQ(view->getSetButton(), nullptr);
    SlotArmsDetailView* panel = make(nullptr, false);
    panel->setCacheVisible(false);
    EXPECT_FALSE(panel->getSetButton()->getIsEnable());
    EXPECT_FALSE(panel->getSkillNameLabel()->isVisible());
}

}  // namespace
