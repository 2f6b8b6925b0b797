/*
 * Puts an edit box, a check box, a slider, five switches and three buttons on one layer of a game
 * scene, over a fill and captions on two lower ones, then plays touches on them itself.
 * initialize() builds everything, and updateEvent() counts frames and feeds a drag and later a tap
 * into TouchInput at fixed frames. The scene's touch handlers pass touches on to the slider, check
 * box and switches. Layout and script share the same position constants, and the switches are told
 * apart by tags worked out from their row, so these numbers have to change together.
 */
#include "ControlsDemo.h"

#include <memory>
#include <string>
#include <vector>

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "core/Director.h"
#include "core/GLView.h"
#include "core/Touch.h"
#include "core/TouchInput.h"
#include "lib/cri/FileManager.h"
#include "scene/GameScene.h"
#include "ui/CEditBox.h"
#include "ui/CheckBoxEx.h"
#include "ui/LayerManager.h"
#include "ui/Slider.h"
#include "ui/SpriteSwitchButton.h"
#include "ui/SpriteVariableButton.h"

using namespace engine;

namespace host {

namespace {

constexpr const char* kTag = "ui-controls";
constexpr const char* kSheet = "image/ui/common/controls";
constexpr int kBackLayer = 1;
constexpr int kTextLayer = 2;
constexpr int kLayer = 10;
constexpr int kCheckTag = 100;
constexpr int kDragTag = 101;
constexpr int kMinusTag = 102;
constexpr int kPlusTag = 103;
constexpr int kSwitchTag = 110;  // two a switch: 110 and 111, 112 and 113, ...
constexpr float kSliderY = 330;
constexpr float kSwitchY = 460;
constexpr float kSwitchPitch = 90;
constexpr float kSecondHalfX = 270;
const Color3B kBackground(20, 28, 56);

// The looks of the switch rows, by how each row is set up.
enum class SwitchLook { FIRST, SECOND, BOTH, INACTIVE, HIDDEN };
// A row's index fixes its height on the screen, its pair of tags and its place in _switches. The
// scripted tap aims at the first row, so that row has to stay one that can be turned.
const struct {
    SwitchLook look;
    int state;
    const char* caption;
} kSwitchRows[] = {
    {SwitchLook::FIRST, 1, "state 1"},      {SwitchLook::SECOND, 0, "state 0"},
    {SwitchLook::BOTH, -1, "state -1"},     {SwitchLook::INACTIVE, 1, "inactive"},
    {SwitchLook::HIDDEN, 1, "hidden"},
};

// Where a UI point of a layer lies in the view's frame pixels, as a finger
// would touch it.
Vec2 framePoint(int layer, const Vec2& ui) {
    // Goes from the layer's UI point to its own coordinates, to world, to the view's UI and last
    // to frame pixels. Without a view the last step is skipped and the view point is returned.
    const Vec2 world = LayerManager::getInstance()->get(layer)->convertToWorldSpace(Coord::UItoCCS(ui));
    const Vec2 view = Director::getInstance()->convertToUI(world);
    GLView* glView = Director::getInstance()->getOpenGLView();
    return glView ? glView->viewToFrame(view) : view;
}

class ControlsDemoScene : public GameScene {
public:
    ControlsDemoScene() { setName("ControlsDemoScene"); }

    void initializeResource() override {
        GameScene::initializeResource();
        // Loads controls.plist and controls.png from the same stem. The controls are built from
        // frame names, so this has to come before initialize() creates them.
        FileManager::shared()->loadSpriteFrames(std::string(kSheet) + ".plist", std::string(kSheet) + ".png");
    }

    void initialize() override {
        const float height = Director::getInstance()->getWinSize().height;
        addHostFill(kBackLayer, 0, 0, 640, height, kBackground);
        addHostText(kTextLayer, "UI controls", 40, 30, 44);
        addEditBox();
        addHostText(kTextLayer, "slider", 40, 220, 26);
        _slider = Slider::create(kLayer, Slider::DEFAULT_X, kSliderY, kDragTag, 1, 10);
        _slider->setAllowBtn(kMinusTag, kPlusTag);
        // Starting at 3 leaves the scripted drag to 8 a visible change.
        _slider->setNowValue(3);
        _slider->setNumberVisible(" pcs");
        addSwitches();
        addButtons();
    }

    void updateEvent() override {
        if (_slider) _slider->update();
        ++_frames;
        // The counter is raised before this test, so the first update is frame 1, and the equality
        // lets each script step run once. At 60 frames a second, frame 40 comes about 0.67 seconds
        // in, after the half second the edit box keeps the touches.
        if (_frames == ControlsDemoApplication::TOUCH_FRAME) {
            // A drag on the bar: down at 8, a little further, up.
            const Vec2 at(135 + 8 * 40 + 20, kSliderY + 10);
            // The finger goes down at x 135 + 320 + 20 = 475, y 340, and is lifted at x 485. All
            // three calls carry the same id, which makes them one touch.
            TouchInput::getInstance()->begin(framePoint(kLayer, at), kTouchId);
            TouchInput::getInstance()->move(framePoint(kLayer, at + Vec2(10, 0)), kTouchId);
            TouchInput::getInstance()->end(framePoint(kLayer, at + Vec2(10, 0)), kTouchId);
            ENGINE_LOGI(kTag, "slider at %g", _slider->getNowValue());
        }
        if (_frames == ControlsDemoApplication::TAP_FRAME) {
            // Aims at (370, 496), which is 100 right of and 36 below the corner where the first
            // row's second half is placed.
            TouchInput::getInstance()->tap(framePoint(kLayer, Vec2(kSecondHalfX + 100, kSwitchY + 36)), kTouchId);
            ENGINE_LOGI(kTag, "switch turned to state %d", _switches.front()->getState());
        }
    }

    // The touch is claimed whatever the base class or the slider makes of it; the base result is
    // dropped.
    bool onTouchBegan(Touch* touch, Event* event) override {
        GameScene::onTouchBegan(touch, event);
        if (_slider) _slider->touchBegan(touch);
        return true;
    }
    void onTouchMoved(Touch* touch, Event* event) override {
        GameScene::onTouchMoved(touch, event);
        if (_slider) _slider->touchMoved(touch);
    }
    bool onTouchLong(Touch* touch, Event*) override { return _slider && _slider->touchLong(touch); }
    // The slider is released here and not in onTouchEnded(), which deals only with the check box
    // and the switches.
    void onTouchEndedUncondtion(Touch* touch, Event*) override {
        if (_slider) _slider->touchEnded(touch);
    }
    void onTouchEnded(Touch* touch, Event* event) override {
        GameScene::onTouchEnded(touch, event);
        if (_check) _check->touchBox(touch);
        // The screen finds the halves by their tags and turns the switch itself.
        for (size_t i = 0; i < _switches.size(); ++i) {
            // Repeats the tag sum of addSwitches(): row 2 answers to 114 for its first half and
            // 115 for its second. Inactive and hidden rows are tested like the others.
            const int first = kSwitchTag + 2 * static_cast<int>(i);
            if (CommonUtils::isTouchTag(touch, kLayer, first)) _switches[i]->touchValid();
            if (CommonUtils::isTouchTag(touch, kLayer, first + 1)) _switches[i]->touchInvalid();
        }
    }

private:
    // Both scripted touches can share this id because the drag is lifted four frames before the
    // tap begins.
    static constexpr intptr_t kTouchId = 7;

    void addEditBox() {
        addHostText(kTextLayer, "edit box", 40, 100, 26);
        _editBox = std::make_unique<CEditBox>();
        _editBox->init(30, 16, Size(400, 60), Vec2(40, 140), LayerManager::getInstance()->get(kLayer),
                       CEditBox::DEFAULT_BOX_IMAGE, true, "HiraKakuProN-W6", 6, Color3B(255, 255, 255));
        // As the keyboard would type it; the touches come back half a second later.
        if (ui::EditBox* field = _editBox->getEditBox(); field && field->openKeyboard()) {
            // Reached only when the field exists and its keyboard opened; otherwise the box stays
            // empty and the rest of the scene is still built.
            field->testType("Talvessa");
            field->testPressReturn();
        }
        addHostText(kTextLayer, "check box", 480, 100, 26);
        _check = CheckBoxEx::create(kLayer, 500, 142, Rect(), kCheckTag, "check_box.png", "check_mark.png");
        _check->setActive(true);
    }

    void addSwitches() {
        addHostText(kTextLayer, "switch", 40, kSwitchY - 40, 26);
        for (size_t i = 0; i < std::size(kSwitchRows); ++i) {
            const auto& row = kSwitchRows[i];
            const float y = kSwitchY + kSwitchPitch * static_cast<float>(i);
            const int tag = kSwitchTag + 2 * static_cast<int>(i);
            // Both halves share the row's y and take neighbouring tags: row 3 lies at 460 + 270 =
            // 730 with tags 116 and 117.
            SpriteSwitchButton* button = SpriteSwitchButton::createWithSpriteFrameName(
                kLayer, row.state, 60, y, tag, "switch_l_on.png", "switch_label_on.png", "switch_l_off.png",
                "switch_label_on_off.png", kSecondHalfX, y, tag + 1, "switch_r_on.png", "switch_label_off.png",
                "switch_r_off.png", "switch_label_off_off.png", 1);
            if (row.look == SwitchLook::INACTIVE) button->setActive(false);
            if (row.look == SwitchLook::HIDDEN) button->visibleOff();
            // Every row is stored, in table order, because onTouchEnded() works the tags out again
            // from the index here. Skipping a row would shift all later ones.
            _switches.emplace_back(button);
            addHostText(kTextLayer, row.caption, 490, y + 22, 24);
        }
    }

    void addButtons() {
        addHostText(kTextLayer, "variable buttons", 40, 905, 26);
        // The returned callback keeps only the pointer, so it must be given text that outlives the
        // button, as string literals do.
        auto said = [](const char* which) { return [which] { ENGINE_LOGI(kTag, "%s button pressed", which); }; };
        _buttons.emplace_back(SpriteVariableButton::createLargeBtnWithSpriteFrameName(
            kLayer, 40, 945, 200, "variable_label_short.png", "variable_label_pressed.png", said("200"), 0));
        // Starts at x 280, 40 past the end of the 200 wide button at 40, and ends at 580, within
        // the 640 wide screen.
        _buttons.emplace_back(SpriteVariableButton::createMiddleBtnWithSpriteFrameName(
            kLayer, 280, 951, 300, "variable_label_middle.png", "", said("300"), 0));
        _buttons.emplace_back(SpriteVariableButton::createLargeRedBtnWithSpriteFrameName(
            kLayer, 40, 1040, 400, "variable_label_long.png", "", said("400"), 0));
    }

    int _frames = 0;
    std::unique_ptr<CEditBox> _editBox;
    // Null until initialize() has run, as is the slider, which is why the handlers test both
    // before use.
    RefPtr<CheckBoxEx> _check;
    RefPtr<Slider> _slider;
    std::vector<RefPtr<SpriteSwitchButton>> _switches;
    std::vector<RefPtr<SpriteVariableButton>> _buttons;
};

}  // namespace

// Hands over a raw new scene; nothing here keeps or releases it.
GameScene* ControlsDemoApplication::makeScene() { return new ControlsDemoScene(); }

}  // namespace host
