// The repetition options' window over a layout written here: how far each
// row moves the next one down, the filter buttons' columns, an id the map
// lacks, a stroke across the filters, the all-select label and a number
// typed into a slider's box held to the slider's range.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../ui/ControlsFixture.h"
#include "base/AutoreleasePool.h"
#include "mission/MissionRepeatOptionWindow.h"
#include "mission/MissionRepeatToggles.h"
#include "scene/GameScene.h"
#include "ui/CEditBox.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "ui/Slider.h"

using namespace engine;

namespace {

constexpr int kFrameLayer = 5;

// The using-declaration makes setCacheLayout public, so the fixture can hand layout entries
// straight to the scene instead of loading a layout.
class OwnerScene : public GameScene {
public:
    using GameScene::setCacheLayout;
};

// The fixture gives the window a scene with a handful of layout entries and pictures of known
// sizes, and the tests compute row heights and touch points from those numbers. Changing an entry,
// a picture size or the window's position means changing the sums in the tests too.
class MissionRepeatOptionWindowTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // A skip raised in the base's SetUp only returns from that function, so it has to be asked
        // for here, and again in TearDown, before touching what was not built.
        if (IsSkipped()) return;
        owner = RefPtr<OwnerScene>(new OwnerScene());
        openLayers(owner.get());
        // The fourth number of an entry is the height the row test counts on: 50 for a check box
        // line, 100 for the filters and 90 for the switch area.
        for (const char* line : {"20,0,580,50,0,option_checkbox", "40,10,30,30,0,option_checkbox_box",
                                 "90,0,400,50,24,option_checkbox_text", "0,0,600,100,0,option_filter",
                                 "0,0,600,120,0,option_slider", "0,0,600,90,0,switch_btn_area"}) {
            RefPtr<LayoutControl> control = adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
            // A failed ASSERT ends SetUp; gtest then skips the test body but still runs TearDown,
            // where window may be null.
            ASSERT_TRUE(control) << line;
            owner->setCacheLayout(control.get());
        }
        // The caption's 40 is the step of its row, and an 80-wide button leaves 20 on either side
        // of its 120-wide column.
        addFrames({{"c_label_test.png", 300, 40},
                   {"sort_btn_square1.png", 80, 80},
                   {"sort_btn_square2.png", 80, 80},
                   {"check_box.png", 30, 30},
                   {"check_mark.png", 30, 30},
                   {"radiomark_off.png", 30, 30},
                   {"radiomark_on.png", 30, 30}});
        // Created once the entries and pictures are in place, because the rows added later are
        // measured by them.
        window = MissionRepeatOptionWindow::create();
        window->initialize(owner.get(), kFrameLayer);
        window->setWidth(628);
        window->setPosition(Vec2(6, 200));
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The window goes before the scene it was initialized with, and the pool is emptied
            // before the base fixture takes its world down.
            window = nullptr;
            owner = nullptr;
            AutoreleasePool::getInstance()->clear();
        }
        controlstest::ControlsFixture::TearDown();
    }
    // The centre of filter button n (columns of 120 from 14, the row at the window's top).
    static Vec2 filterCentre(int n) { return Vec2(6 + 14 + 120.0f * static_cast<float>(n) + 60, 200 + 28 + 40); }
    // Button n carries the id n + 1. The window writes into the caller's map through the pointer,
    // so the map has to outlive the touches.
    void filters(std::map<int, bool>* flags) {
        window->addFilter(flags, {1, 2, 3, 4, 5}, MissionRepeatOptionWindow::FilterSize::SMALL, "", {}, 1);
    }
    RefPtr<OwnerScene> owner;
    RefPtr<MissionRepeatOptionWindow> window;
};

TEST_F(MissionRepeatOptionWindowTest, EachRowMovesTheNextOneDownByItsHeight) {
    bool ticked = false;
    int choice = 0;
    EXPECT_EQ(window->getRowY(), 28);
    window->addCaption("c_label_test.png");
    EXPECT_EQ(window->getRowY(), 68) << "the caption's 40";
    window->addSeparateLine();
    EXPECT_EQ(window->getRowY(), 83) << "a separator's 15";
    window->addCheckBox(&ticked, "Tick");
    EXPECT_EQ(window->getRowY(), 133) << "the check box line's 50";
    window->addRadioButton(&choice, {"One", "Two", "Three"}, false);
    // 133 + 3 * 50 + 14 = 297: the 14 comes once after the whole group, not after each line.
    EXPECT_EQ(window->getRowY(), 297) << "three lines of 50 and 14";
    std::map<int, bool> flags;
    filters(&flags);
    EXPECT_EQ(window->getRowY(), 411) << "the filter entry's 100 and 14";
    window->addSwitchButton(&ticked);
    EXPECT_EQ(window->getRowY(), 501) << "the switch area's 90";
    // Tags start at 1 and are used up by the check box (1), the radio lines (3), the filters (5)
    // and the switch button (2), which gives 12. The caption and the separator take none.
    EXPECT_EQ(window->getNextTag(), 1 + 1 + 3 + 5 + 2);
    window->clear();
    EXPECT_EQ(window->getRowY(), 28);
    EXPECT_EQ(window->getNextTag(), 1);
    EXPECT_TRUE(window->getFilters().empty());
    // clear() drops the width as well, so a window that is filled again needs setWidth first.
    EXPECT_EQ(window->getWidth(), 0);
}

TEST_F(MissionRepeatOptionWindowTest, FiltersStandInColumnsAndAMissingIdComesInUnsetAndLit) {
    std::map<int, bool> flags = {{1, false}, {2, true}};
    filters(&flags);
    ASSERT_EQ(window->getFilters().size(), 5u);
    // The ids 3, 4 and 5 were not in the map; adding the filters inserts them as false and leaves
    // 1 and 2 as they were.
    EXPECT_EQ(flags, (std::map<int, bool>{{1, false}, {2, true}, {3, false}, {4, false}, {5, false}}));
    for (int n = 0; n < 5; ++n) {
        const ToggleFilterButton* button = window->getFilters()[static_cast<size_t>(n)].button.get();
        // The button's value is the opposite of its flag. Only id 2, at index 1, is set, so that
        // button alone is off and covered.
        EXPECT_EQ(button->getValue(), n != 1) << "lit unless its flag is set: " << n;
        EXPECT_EQ(button->getCover()->isVisible(), n == 1) << n;
        // Centred in its 120-wide column from 14.
        EXPECT_FLOAT_EQ(button->getTouchArea()->getPositionUI().x, 6 + 14 + 120.0f * static_cast<float>(n) + 20) << n;
    }
}

TEST_F(MissionRepeatOptionWindowTest, AStrokeAcrossTheFiltersTogglesEachOnceAndTheLabelFollows) {
    std::map<int, bool> flags;
    filters(&flags);
    window->onTouchBegan(touchAt(filterCentre(0)).get());
    EXPECT_TRUE(flags[1]);
    // One set flag is enough for this label; the other one comes back only when no flag is set.
    EXPECT_EQ(window->getAllSelectLabelName(), MissionRepeatOptionWindow::ALL_CHOICE_LABEL);
    for (int n = 1; n < 5; ++n) {
        // Twice on each button: once on entering, not again while on it.
        window->onTouchMoved(touchAt(filterCentre(n)).get());
        // Five to the right is still on the same 80-wide button. If each move toggled, this second
        // one would turn the flag back to false.
        window->onTouchMoved(touchAt(filterCentre(n) + Vec2(5, 0)).get());
    }
    EXPECT_EQ(flags, (std::map<int, bool>{{1, true}, {2, true}, {3, true}, {4, true}, {5, true}}));
    // Ending on the fifth button must not toggle it again. All five buttons are now off, which
    // means that all five flags are set.
    window->onTouchEnded(touchAt(filterCentre(4)).get());
    for (const auto& row : window->getFilters()) EXPECT_FALSE(row.button->getValue()) << row.id;
    // A new stroke on the fifth unsets it; the others stay set.
    window->onTouchBegan(touchAt(filterCentre(4)).get());
    EXPECT_FALSE(flags[5]);
    EXPECT_EQ(window->getAllSelectLabelName(), MissionRepeatOptionWindow::ALL_CHOICE_LABEL);
    window->onTouchEnded(touchAt(filterCentre(4)).get());
    // Every flag cleared by touches: the label offers to select all again.
    for (int n = 0; n < 4; ++n) {
        window->onTouchBegan(touchAt(filterCentre(n)).get());
        window->onTouchEnded(touchAt(filterCentre(n)).get());
    }
    EXPECT_EQ(flags, (std::map<int, bool>{{1, false}, {2, false}, {3, false}, {4, false}, {5, false}}));
    EXPECT_EQ(window->getAllSelectLabelName(), MissionRepeatOptionWindow::ALL_CLEAR_LABEL);
    // A move without a stroke begun on a filter toggles nothing.
    window->onTouchMoved(touchAt(filterCentre(2)).get());
    EXPECT_FALSE(flags[3]);
}

TEST_F(MissionRepeatOptionWindowTest, ARadioGroupAndACheckBoxWriteTheirVariablesOnTheTouchsEnd) {
    bool ticked = false;
    // Starts at 2 rather than 0, so the group has to take its first choice from the variable to
    // pass.
    int choice = 2;
    window->addCheckBox(&ticked, "Tick");
    window->addRadioButton(&choice, {"One", "Two", "Three"}, false);
    ASSERT_EQ(window->getRadioGroups().size(), 1u);
    EXPECT_EQ(window->getRadioGroups()[0].first->getValue(), 2) << "the variable's choice";
    // The check box line at 28, the radio lines at 78, 128 and 178 (window top 200).
    window->onTouchEnded(touchAt(Vec2(300, 200 + 28 + 25)).get());
    EXPECT_TRUE(ticked);
    window->onTouchEnded(touchAt(Vec2(300, 200 + 78 + 25)).get());
    EXPECT_EQ(choice, 0);
    window->setEnableRaioButton(false);
    window->onTouchEnded(touchAt(Vec2(300, 200 + 128 + 25)).get());
    EXPECT_EQ(choice, 0) << "a disabled group takes no touch";
    window->setEnableRaioButton(true);
    // The same touch that was refused a moment ago, so the enabling alone makes the difference.
    window->onTouchEnded(touchAt(Vec2(300, 200 + 128 + 25)).get());
    EXPECT_EQ(choice, 1);
}

TEST_F(MissionRepeatOptionWindowTest, ANumberTypedIntoASlidersBoxIsHeldToItsRange) {
    int count = 3;
    window->addSlider(&count, "", 1, 5, count, "%d");
    ASSERT_EQ(window->getSliders().size(), 1u);
    Slider* slider = window->getSliders()[0].first.get();
    ASSERT_TRUE(slider->getEditBox());
    // 999 is cut to 5; 0 and -7 are raised to 1. Text without a number ends at the minimum, and 2x
    // counts as its leading 2.
    const struct {
        const char* typed;
        int value;
    } cases[] = {{"999", 5}, {"4", 4}, {"0", 1}, {"abc", 1}, {"-7", 1}, {"2x", 2}};
    for (const auto& c : cases) {
        slider->setEditBoxText(c.typed);
        // Setting the text is only half of the input: this call, made when editing ends, carries
        // it through to the variable and the slider.
        window->editBoxEditingDidEnd();
        EXPECT_EQ(count, c.value) << c.typed;
        // The slider has to show the corrected number too, or it would disagree with the variable
        // it stands for.
        EXPECT_EQ(static_cast<int>(slider->getNowValue()), c.value) << c.typed;
    }
}

}  // namespace
