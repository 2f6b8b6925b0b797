// The repetition options' toggle widgets: the mark follows the value, a
// disabled button hides it and takes no touch, a filter button's cover
// shows while it is off, and a radio group keeps one choice, ignoring an
// index out of its range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "mission/MissionRepeatToggles.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"

using namespace engine;

namespace {

constexpr int kLayer = 6;

class MissionRepeatTogglesTest : public tv2test::GameLayersFixture {
protected:
    static GameSprite* picture() {
        GameSprite* sprite = GameSprite::createFill(40, 40, Color3B(255, 255, 255));
        LayerManager::getInstance()->addChild(kLayer, 0, sprite);
        return sprite;
    }
    // A button of 40 x 40 at (100 + 60 * n, 200), tag 10 + n.
    static RefPtr<ToggleButton> button(int n) {
        return ToggleButton::create(kLayer, 100.0f + 60.0f * static_cast<float>(n), 200, 40, 40, picture(), picture(),
                                    10 + n);
    }
    static RefPtr<Touch> touchAt(float x, float y) {
        RefPtr<Touch> touch = adoptRef(new Touch());
        const Vec2 ui(x, y);
        touch->setTouchInfo(0, ui, Director::getInstance()->convertToGL(ui));
        return touch;
    }
    // On button n's area.
    static RefPtr<Touch> onButton(int n) { return touchAt(120.0f + 60.0f * static_cast<float>(n), 220); }
};

TEST_F(MissionRepeatTogglesTest, TheMarkShowsExactlyTheValueOfAnEnabledButton) {
    const struct {
        const char* name;
        bool value, enabled, markShown;
    } cases[] = {{"on", true, true, true},
                 {"off", false, true, false},
                 {"on, disabled", true, false, false},
                 {"off, disabled", false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<ToggleButton> toggle = button(0);
        EXPECT_FALSE(toggle->getValue()) << "a new button is off";
        toggle->setValue(c.value);
        toggle->setEnable(c.enabled);
        EXPECT_EQ(toggle->getValue(), c.value);
        EXPECT_EQ(toggle->getMark()->isVisible(), c.markShown);
        // A touch turns an enabled button round, a disabled one not.
        EXPECT_EQ(toggle->onTouched(onButton(0).get()), c.enabled);
        EXPECT_EQ(toggle->getValue(), c.enabled ? !c.value : c.value);
        // Enabled again, the mark shows the value.
        toggle->setEnable(true);
        EXPECT_EQ(toggle->getMark()->isVisible(), toggle->getValue());
    }
}

TEST_F(MissionRepeatTogglesTest, ATouchBesideTheButtonChangesNothing) {
    RefPtr<ToggleButton> toggle = button(0);
    EXPECT_FALSE(toggle->onTouched(touchAt(300, 600).get()));
    EXPECT_FALSE(toggle->getValue());
    toggle->changeValue();
    EXPECT_TRUE(toggle->getValue());
    EXPECT_TRUE(toggle->getMark()->isVisible());
}

TEST_F(MissionRepeatTogglesTest, AFilterButtonsCoverShowsExactlyWhileItIsOff) {
    RefPtr<ToggleFilterButton> filter = ToggleFilterButton::create(
        kLayer, 100, 200, GameSprite::createFill(80, 60, Color3B(255, 255, 255)),
        GameSprite::createFill(80, 60, Color3B(255, 255, 255)), GameSprite::createFill(40, 40, Color3B(255, 0, 0)),
        GameSprite::createFill(80, 60, Color3B(0, 0, 0)), 30);
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->getContentSize(), Size(80, 60)) << "the base's size";
    EXPECT_TRUE(filter->getCover()->isVisible()) << "off at first";
    for (bool value : {true, false, true}) {
        filter->setValue(value);
        EXPECT_EQ(filter->getCover()->isVisible(), !value) << value;
        EXPECT_EQ(filter->getMark()->isVisible(), value) << value;
    }
    filter->changeValue();
    EXPECT_TRUE(filter->getCover()->isVisible());
    // The icon and cover stand centred on the base, on the layer.
    EXPECT_EQ(filter->getIcon()->getParent(), LayerManager::getInstance()->get(kLayer));
    EXPECT_EQ(filter->getIcon()->getPosition(), filter->getCover()->getPosition());
    // Its touch area is the base's.
    EXPECT_TRUE(filter->onTouched(touchAt(170, 250).get()));
    EXPECT_FALSE(filter->getCover()->isVisible());
    EXPECT_FALSE(filter->onTouched(touchAt(190, 270).get()));
}

TEST_F(MissionRepeatTogglesTest, ARadioGroupKeepsOneChoiceAndIgnoresAnIndexOutOfRange) {
    RefPtr<RadioButtonGroup> group = RadioButtonGroup::create(kLayer, 100, 200);
    std::vector<RefPtr<ToggleButton>> buttons;
    for (int n = 0; n < 3; ++n) {
        buttons.push_back(button(n));
        group->addButton(buttons.back().get());
    }
    auto marks = [&] {
        std::vector<bool> shown;
        for (const auto& b : buttons) shown.push_back(b->getMark()->isVisible());
        return shown;
    };
    group->setValue(1);
    const struct {
        const char* name;
        int index;
        int value;
    } cases[] = {{"below the range", -1, 1}, {"the count", 3, 1}, {"the last", 2, 2}, {"the first", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        group->setValue(c.index);
        EXPECT_EQ(group->getValue(), c.value);
        std::vector<bool> expected(3, false);
        expected[static_cast<size_t>(c.value)] = true;
        EXPECT_EQ(marks(), expected);
    }
    // A touch on the third line selects it, the others go off.
    EXPECT_TRUE(group->onTouched(onButton(2).get()));
    EXPECT_EQ(group->getValue(), 2);
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, true}));
    // A touch on the selected line keeps it.
    EXPECT_TRUE(group->onTouched(onButton(2).get()));
    EXPECT_EQ(group->getValue(), 2);
    EXPECT_TRUE(buttons[2]->getValue());
    // Disabled: no mark, no touch; enabled again, the stored choice shows.
    group->setEnable(false);
    EXPECT_EQ(marks(), (std::vector<bool>(3, false)));
    EXPECT_FALSE(group->onTouched(onButton(0).get()));
    EXPECT_EQ(group->getValue(), 2);
    group->setEnable(true);
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(group->onTouched(touchAt(500, 900).get()));
}

}  // namespace
