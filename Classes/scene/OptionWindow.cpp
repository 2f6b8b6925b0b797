/*
 * Builds a box of option rows from the top down and turns touches on them into changed values.
 * Each add call draws at _y + _contentHeight and then moves _contentHeight past its row, so the
 * order of calls is the order on screen. The owner initializes the window, places it, adds the
 * rows and calls show() last, when the height for the frame is known. Sliders, switches and
 * buttons are recorded with a value pointer or an action, and the touch methods search those
 * records. The pointed-to values belong to the caller.
 */
#include "scene/OptionWindow.h"

#include <cmath>

#include "base/Log.h"
#include "player/UserConfigInfo.h"
#include "player/UserFontSetting.h"
#include "scene/GameScene.h"
#include "ui/DrawUtils.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/Slider.h"
#include "ui/SpriteButton.h"
#include "ui/SpriteSwitchButton.h"
#include "ui/StringLabelList.h"
#include "ui/SystemWindow.h"

using namespace engine;

namespace {
const char* const kTag = "OptionWindow";
const Color3B kWhite(255, 255, 255);
const Color3B kBlack(0, 0, 0);
constexpr int kAlignTopLeft = 1;
constexpr int kAlignTopCentre = 2;
constexpr int kAlignMiddleLeft = 4;
constexpr int kAlignCentre = 5;
constexpr int kFrameZ = -1;  // behind every row
constexpr int kRowZ = 1;
constexpr int kCoverZ = 2;

// Rounds to the nearest step, so 6.6 reads as 7; a plain cast would cut it to 6.
int sliderValue(const Slider* slider) { return static_cast<int>(std::lround(slider->getNowValue())); }
}  // namespace

// The new window is autoreleased, so a caller that wants to keep it must hold a reference or add
// it to a parent.
OptionWindow* OptionWindow::create() {
    auto* window = new OptionWindow();
    window->autorelease();
    return window;
}

OptionWindow::~OptionWindow() = default;

void OptionWindow::initialize(GameScene* scene, int layer) {
    // Runs while _layer still has its old number: a first call leaves the new layer alone, so a
    // window can join a layer where others are already drawn. A repeated call empties the layer
    // used before, including rows that other windows drew there.
    clear();
    _scene = scene;
    _layer = layer;
}

void OptionWindow::clear() {
    // Never initialised: there is no layer of ours to clear yet.
    if (_layer > 0) {
        LayerManager::getInstance()->clear(_layer, true);
        LayerManager::getInstance()->clear(getMaskLayer(), true);
    }
    _contentHeight = 0;
    // A negative value means no fixed height, so getHeight goes by the rows.
    _fixedHeight = -1;
    _nextTag = 1;
    _masked = false;
    _maskText.clear();
    // The held pointer refers to an object kept by _sliders, so it is dropped before that list is
    // emptied.
    _heldSlider = nullptr;
    _heldValue = nullptr;
    _sliders.clear();
    _switches.clear();
    _buttons.clear();
    for (auto& cover : _tripleCovers) cover.reset();
    _tripleValue = nullptr;
}

// Looks up a layout cell by name. Callers accept null and use 0 for its position or size.
const LayoutCache* OptionWindow::cell(const char* name) const {
    const LayoutCache* found = _scene ? _scene->getCacheLayout(name) : nullptr;
    if (!found) ENGINE_LOGW(kTag, "no \"%s\" cell in the page's layout: the row stands at the window's corner", name);
    return found;
}

int OptionWindow::switchRowHeight() const {
    const LayoutCache* area = cell("switch_area");
    return (area ? clampToInt(area->rect.size.height) : 0) + ROW_MARGIN;
}

// Only records the state: the cover and its text are drawn by show(), so this has to be called
// earlier. A masked window also ignores touches.
void OptionWindow::mask(bool on, const std::string& text) {
    _masked = on;
    _maskText = on ? text : std::string();
}

// ---------------------------------------------------------------- rows

void OptionWindow::addCaption(const std::string& text) {
    GraphicUtils::drawString(_layer, text, _x + _width / 2, _y + _contentHeight + CAPTION_TOP, kWhite,
                             kAlignTopCentre, CAPTION_FONT_SIZE, 0, true);
    _contentHeight += CAPTION_HEIGHT;
}

// The text wraps at a fixed width, so the row's height is known only from the label once it is
// drawn; without a label just the margin is added.
void OptionWindow::addDescription(const std::string& text) {
    int height = 0;
    {
        // The braces end this font object's life directly after the drawing, before the next row
        // is added.
        UserFontSetting::CSetting font(DESCRIPTION_FONT);
        StringLabelList* label =
            GraphicUtils::drawString(_layer, text, _x + DESCRIPTION_LEFT, _y + _contentHeight, DESCRIPTION_WIDTH, 0,
                                     kWhite, kAlignTopLeft, DESCRIPTION_FONT_SIZE, 0, true, true, 0);
        if (label) height = label->getStringHeight();
    }
    _contentHeight += height + DESCRIPTION_MARGIN;
}

// Leaves _contentHeight alone because the switch buttons go on the same line; the caller adds the
// row height after placing them.
void OptionWindow::drawItemCaption(const std::string& text) {
    if (const LayoutCache* caption = cell("switch_caption"))
        GraphicUtils::drawString(_layer, text, caption, _x, _y + _contentHeight, kWhite, kAlignMiddleLeft, 0, false,
                                 true);
}

void OptionWindow::addItemCaption(const std::string& text) {
    const LayoutCache* caption = cell("switch_caption");
    drawItemCaption(text);
    _contentHeight += (caption ? clampToInt(caption->rect.size.height) : 0) + ROW_MARGIN;
}

void OptionWindow::addSlider(int* value, const std::string& caption, int minimum, int maximum, int now,
                             const std::string& /*unit: not shown*/) {
    const LayoutCache* area = cell("switch_area");
    const float left = _x + (area ? area->rect.origin.x : 0);
    const float top = _y + _contentHeight + (area ? area->rect.origin.y : 0);
    GraphicUtils::drawString(_layer, caption, left, top, kWhite, kAlignTopLeft, SLIDER_CAPTION_FONT_SIZE, 0, true);
    Slider* slider = Slider::create(_layer, left, top + SLIDER_TOP, _nextTag, static_cast<float>(minimum),
                                    static_cast<float>(maximum));
    // The tag is used up even if no slider was made, so the numbering of the following rows does
    // not depend on it.
    ++_nextTag;
    if (slider) {
        slider->setValueUnitCount(1);
        slider->setNowValue(static_cast<float>(now));
        // The knob and bar are refreshed after the value is set, so that they show the starting
        // value.
        slider->updateNobPosition();
        slider->updateBarSize();
        _sliders.push_back({RefPtr<Slider>(slider), value});
    }
    // A slider row takes SLIDER_RISE less than a switch row.
    _contentHeight += switchRowHeight() - SLIDER_RISE;
}

// One row holds two buttons with neighbouring tags: with _nextTag at 200, on is 200, off is 201
// and the next row starts at 202. onTouchEnded relies on off being onTag + 1. A null value is
// shown as off and is not written later.
void OptionWindow::addSwitchButtonWithLabel(bool* value, const std::string& caption, const std::string& onLabel,
                                            const std::string& offLabel) {
    drawItemCaption(caption);
    const LayoutCache* on = cell("switch_on");
    const LayoutCache* off = cell("switch_off");
    const float rowTop = _y + _contentHeight;
    const int onTag = _nextTag;
    SpriteSwitchButton* button = SpriteSwitchButton::createWithSpriteFrameName(
        _layer, value && *value ? 1 : 0, _x + (on ? on->rect.origin.x : 0), rowTop + (on ? on->rect.origin.y : 0),
        onTag, PLATE_CHOSEN, onLabel, PLATE_OTHER, onLabel, _x + (off ? off->rect.origin.x : 0),
        rowTop + (off ? off->rect.origin.y : 0), onTag + 1, PLATE_CHOSEN, offLabel, PLATE_OTHER, offLabel, 1.0f);
    _nextTag += 2;
    if (button) _switches.push_back({RefPtr<SpriteSwitchButton>(button), onTag, value});
    _contentHeight += switchRowHeight();
}

// Each choice is a button in the chosen look with a plate in the other look above it, and hiding
// one plate marks the choice: value 1 leaves plates 0 and 2 visible. A window can hold one such
// row, since the covers and the value pointer are single members.
void OptionWindow::addSwitchTripleButtonWithLabel(int* value, const std::string& caption, const std::string& label0,
                                                  const std::string& label1, const std::string& label2) {
    if (!value) return;
    drawItemCaption(caption);
    const std::string labels[TRIPLE_COUNT] = {label0, label1, label2};
    const float rowTop = _y + _contentHeight;
    LayerManager* layers = LayerManager::getInstance();
    for (int k = 0; k < TRIPLE_COUNT; ++k) {
        const std::string name = "triple_btn_" + std::to_string(k);
        const LayoutCache* place = _scene ? _scene->getCacheLayout(name) : nullptr;
        // A choice without its cell is left out, and its cover stays null, which the touch code
        // checks.
        if (!place) continue;
        const float x = _x + place->rect.origin.x;
        const float y = rowTop + place->rect.origin.y;
        // The tags are always 1 to 3 and _nextTag is not advanced, so other rows in the same
        // window need tags above 3.
        SpriteButton* button = SpriteButton::createWithSpriteFrameName(_layer, x, y, k + 1, PLATE_CHOSEN, labels[k],
                                                                       PLATE_CHOSEN, labels[k], kRowZ);
        // Recorded without an action: the list keeps a reference to the button, and the button
        // loop in onTouchEnded passes over it.
        if (button) _buttons.push_back({RefPtr<SpriteButton>(button), nullptr});
        if (GameSprite* cover = GameSprite::createWithSpriteFrameName(PLATE_OTHER)) {
            layers->addSprite(_layer, cover, x, y, kCoverZ);
            cover->setVisible(k != *value);
            _tripleCovers[k] = cover;
        }
    }
    _tripleValue = value;
    _contentHeight += switchRowHeight();
}

// Takes a button already made by the caller with the current tag and moves it into the row. Adding
// another row between making the button and this call would give two rows the same tag.
void OptionWindow::addButton(Action action, SpriteButton* button, const Vec2& offset) {
    if (!button) return;
    button->updatePosition(_x + offset.x, _y + _contentHeight + offset.y);
    ++_nextTag;  // the button was made with getNextTag()
    const float height = button->getNormalSprite() ? button->getNormalSprite()->getScaledHeight() : 0;
    // A button 60 high with an offset of 10 takes 70 plus ROW_MARGIN, so the next row begins below
    // its lower edge.
    _contentHeight += engine::clampToInt(height + offset.y) + ROW_MARGIN;
    _buttons.push_back({RefPtr<SpriteButton>(button), std::move(action)});
}

void OptionWindow::addSeparateLine() {
    GraphicUtils::fillRect(_layer, _x + SEPARATOR_INSET, _y + _contentHeight, _width - 2 * SEPARATOR_INSET, 1,
                           DrawUtils::LINE_COLOR, kRowZ, 255);
    _contentHeight += SEPARATOR_HEIGHT;
}

// Comes after the last row because the frame takes its height from them; the negative z-order puts
// it behind the rows although it is drawn later.
void OptionWindow::show() {
    if (SystemWindow2* frame = GraphicUtils::drawSystemWindow(_layer, _x, _y, _width, getHeight(), false))
        frame->setLocalZOrder(kFrameZ);
    if (!_masked) return;
    GraphicUtils::fillRect(getMaskLayer(), _x, _y, _width, getHeight(), kBlack, 0, MASK_OPACITY);
    GraphicUtils::drawString(getMaskLayer(), _maskText, _x + _width / 2, _y + getHeight() / 2, kWhite, kAlignCentre,
                             MASK_FONT_SIZE, 0, true);
}

float OptionWindow::getHeight() const {
    if (_fixedHeight >= 0) return _fixedHeight;
    return static_cast<float>(_contentHeight + BOTTOM_MARGIN);
}

GameSprite* OptionWindow::getTripleCover(int choice) const {
    return choice >= 0 && choice < TRIPLE_COUNT ? _tripleCovers[choice].get() : nullptr;
}

// ---------------------------------------------------------------- touches

void OptionWindow::onTouchBegan(Touch* touch) {
    if (_masked || !touch) return;
    // The first slider that accepts the touch is held, and its value changes at the press, before
    // any movement. The scroll is locked so that the page does not move under the drag.
    for (const SliderRow& row : _sliders) {
        if (!row.slider->touchBegan(touch)) continue;
        _heldSlider = row.slider.get();
        _heldValue = row.value;
        LayerManager::getInstance()->lockScroll();
        if (_heldValue) *_heldValue = sliderValue(_heldSlider);
        return;
    }
}

void OptionWindow::onTouchMoved(Touch* touch) {
    if (_masked || !touch || !_heldSlider) return;
    _heldSlider->touchMoved(touch);
    if (_heldValue) *_heldValue = sliderValue(_heldSlider);
}

void OptionWindow::onTouchLong(Touch* touch) {
    if (_masked || !touch || !_heldSlider) return;
    _heldSlider->touchLong(touch);
    if (_heldValue) *_heldValue = sliderValue(_heldSlider);
}

// Takes the final value before letting go. With nothing held it does nothing, so the page may call
// it again after onTouchEnded has already released the slider.
void OptionWindow::releaseSlider(Touch* touch) {
    if (!_heldSlider || !touch) return;
    _heldSlider->touchEnded(touch);
    if (_heldValue) *_heldValue = sliderValue(_heldSlider);
    _heldSlider = nullptr;
    _heldValue = nullptr;
}

void OptionWindow::onTouchEnded(Touch* touch) {
    if (_masked || !_scene || !touch) return;
    releaseSlider(touch);
    for (const SwitchRow& row : _switches) {
        // The side that was touched decides the value, so pressing the side already chosen leaves
        // it as it is instead of toggling.
        const bool on = _scene->isTouchTag(touch, _layer, row.onTag);
        if (!on && !_scene->isTouchTag(touch, _layer, row.onTag + 1)) continue;
        GameScene::playOkSe();
        if (on) {
            row.button->touchValid();
        } else {
            row.button->touchInvalid();
        }
        if (row.value) *row.value = on;
    }
    if (_tripleValue) {
        for (int k = 0; k < TRIPLE_COUNT; ++k) {
            if (!_tripleCovers[k] || !_scene->isTouchTag(touch, _layer, k + 1)) continue;
            GameScene::playOkSe();
            // All plates come back before the chosen one is hidden, so the earlier choice needs no
            // separate record.
            for (auto& cover : _tripleCovers)
                if (cover) cover->setVisible(true);
            _tripleCovers[k]->setVisible(false);
            *_tripleValue = k;
            // Stored right here because the page's table has no setter for this row, so saveOption
            // does not write it.
            UserConfigInfo::shared()->setQBCutIn(k);
            return;
        }
    }
    // A copy: an action may change the scene and clear this window.
    const std::vector<ButtonRow> rows = _buttons;
    for (const ButtonRow& row : rows) {
        if (!row.action || !row.button || !_scene->isTouchTag(touch, _layer, row.button->getTouchTag())) continue;
        GameScene::playOkSe();
        // The last step of the method: the action may have cleared this window, so no member is
        // used after it.
        row.action();
        return;
    }
}
