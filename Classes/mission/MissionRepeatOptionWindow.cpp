/*
 * Lays out rows of setting controls from top to bottom and writes touches back through pointers
 * the caller handed in. The add methods draw at the current row, keep each control with its value
 * pointer or callback, take touch tags from _nextTag and move _y on by advanceOf(). Sprites go
 * into LayerManager layers and not under the window node, so clear() has to empty those layers as
 * well as the lists. initialize() must come before any row, and the values pointed to must live
 * until the next clear().
 */
#include "mission/MissionRepeatOptionWindow.h"

#include <algorithm>
#include <cmath>

#include "common/CommonUtils.h"
#include "mission/MissionRepeatToggles.h"
#include "player/UserFontSetting.h"
#include "scene/GameScene.h"
#include "texture/SpriteFrameCache.h"
#include "ui/CEditBox.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/Slider.h"
#include "ui/SpriteSwitchButton.h"

using namespace engine;

namespace {

const Color3B kWhite(255, 255, 255);
constexpr int kAlignMiddleLeft = 4;
constexpr float kCaptionX = 320;
constexpr int kSeparatorStep = 15;
constexpr int kFilterSquare = 80;
constexpr int kEditBoxKind = 3;
const Vec2 kSliderShift(90, 80);
const Vec2 kMinTextOffset(10, 0), kMaxTextOffset(-30, 0);
constexpr float kMarkShift = 4;
constexpr float kRadioMarkShift = 16;

// How far each row moves the next one down: a layout entry's height, the
// row's own height (a negative fixed step) or a fixed step, then a gap.
struct RowStep {
    MissionRepeatOptionWindow::Row row;
    // When set, the height of this layout entry is the step and fixed is not read.
    const char* entry;
    // Used without an entry: a negative number asks for the height the caller measured, zero or
    // more is the step itself.
    int fixed;
    int gap;
};
// A separator moves on by 15 + 0 and the end of a radio group by 0 + 14. A button 60 high with an
// offset of -4 passes 56 and moves on by 56 + 28 = 84.
constexpr RowStep kRowSteps[] = {
    {MissionRepeatOptionWindow::Row::CAPTION, nullptr, -1, 0},
    {MissionRepeatOptionWindow::Row::SEPARATOR, nullptr, kSeparatorStep, 0},
    {MissionRepeatOptionWindow::Row::SWITCH, "switch_btn_area", 0, 0},
    {MissionRepeatOptionWindow::Row::SLIDER, "option_slider", 0, 14},
    {MissionRepeatOptionWindow::Row::CHECK_BOX, "option_checkbox", 0, 0},
    {MissionRepeatOptionWindow::Row::RADIO_LINE, "option_checkbox", 0, 0},
    {MissionRepeatOptionWindow::Row::RADIO_END, nullptr, 0, 14},
    {MissionRepeatOptionWindow::Row::BUTTON, nullptr, -1, 28},
    {MissionRepeatOptionWindow::Row::FILTER, "option_filter", 0, 14},
};

// The pressed and the normal picture of a filter button of each size.
struct FilterImages {
    const char* pressed;
    const char* normal;
};
// Any value other than the small and middle sizes gets the large pictures, so both names are
// filled in every case.
FilterImages filterImagesOf(MissionRepeatOptionWindow::FilterSize size) {
    switch (size) {
        case MissionRepeatOptionWindow::FilterSize::SMALL:
            return {"sort_btn_square2.png", "sort_btn_square1.png"};
        case MissionRepeatOptionWindow::FilterSize::MIDDLE:
            return {"sort_btn_middle2.png", "sort_btn_middle1.png"};
        case MissionRepeatOptionWindow::FilterSize::LARGE:
        default:
            return {"sort_btn_large2.png", "sort_btn_large1.png"};
    }
}

// Halves go away from zero, so 20.5 becomes 21.
int roundToInt(float v) { return static_cast<int>(std::lround(v)); }

}  // namespace

// The returned RefPtr holds the window. Its layers are not assigned here, so initialize() has to
// run before rows are added.
RefPtr<MissionRepeatOptionWindow> MissionRepeatOptionWindow::create() {
    RefPtr<MissionRepeatOptionWindow> window = adoptRef(new MissionRepeatOptionWindow());
    window->Node::init();
    return window;
}

MissionRepeatOptionWindow::~MissionRepeatOptionWindow() = default;

// Claims three layers in a row: frame layer 5 gives content layer 6 and third layer 7. clear()
// comes last because it works on these numbers, and it also removes whatever the layers held
// before.
void MissionRepeatOptionWindow::initialize(GameScene* owner, int frameLayer) {
    _owner = owner;
    _frameLayer = frameLayer;
    _contentLayer = frameLayer + 1;
    _thirdLayer = frameLayer + 2;
    clear();
}

// Removes everything in the three layers, including buttons the scene added there itself. The
// value pointers go with the lists, so later touches write nothing until new rows are added.
void MissionRepeatOptionWindow::clear() {
    LayerManager* layers = LayerManager::getInstance();
    for (int layer : {_frameLayer, _contentLayer, _thirdLayer})
        if (layer > 0 && layers->get(layer)) layers->get(layer)->removeAllChildren();
    _sliders.clear();
    _switches.clear();
    _radioGroups.clear();
    _checkBoxes.clear();
    _buttons.clear();
    _filters.clear();
    _width = 0;
    _fixedHeight = -1;
    _y = FIRST_ROW_Y;
    // Tags start at 1, which leaves 0 free to mean that no filter has been flipped yet.
    _nextTag = 1;
    _dragging = false;
    _lastDraggedTag = 0;
    // The label sprite sat in a layer that has just been emptied, so the pointer to it is dropped
    // too.
    _allSelectLabel = nullptr;
}

// Gives 0 without an owner, a name or a matching layout entry; such a row then moves the next one
// down by its gap alone.
float MissionRepeatOptionWindow::entryHeight(const char* name) const {
    const LayoutCache* entry = _owner && name ? _owner->getCacheLayout(name) : nullptr;
    return entry ? entry->rect.size.height : 0;
}

// Finds the row kind in kRowSteps and adds its gap to the rounded height. A slider entry 120 high
// gives 120 + 14 = 134; a kind not in the table gives 0.
int MissionRepeatOptionWindow::advanceOf(Row row, float ownHeight) const {
    for (const RowStep& step : kRowSteps) {
        if (step.row != row) continue;
        const float height = step.entry ? entryHeight(step.entry) : step.fixed < 0 ? ownHeight : step.fixed;
        return roundToInt(height) + step.gap;
    }
    return 0;
}

// ---------------------------------------------------------------- rows

void MissionRepeatOptionWindow::addCaption(const std::string& image) {
    GameSprite* caption = GameSprite::createWithSpriteFrameName(image);
    float height = 0;
    if (caption) {
        // Anchored at the middle of its top edge, so x 320 is the caption's centre whatever its
        // width. The x does not count from rowX() as the other rows do.
        caption->setAnchorPoint(Vec2(0.5f, 1));
        caption->setPositionUI(kCaptionX, rowTop());
        LayerManager::getInstance()->addChild(_contentLayer, 0, caption);
        height = caption->getContentSize().height;
    }
    // With no picture the height is still 0, so the next row starts in the same place.
    _y += advanceOf(Row::CAPTION, height);
}

void MissionRepeatOptionWindow::addSeparateLine() {
    GraphicUtils::fillRect(_contentLayer, rowX(), rowTop(), _width, 1, kWhite, 0, 255);
    _y += advanceOf(Row::SEPARATOR);
}

void MissionRepeatOptionWindow::addSwitchButton(bool* value) {
    const LayoutCache* on = _owner ? _owner->getCacheLayout("switch_on_btn") : nullptr;
    const LayoutCache* off = _owner ? _owner->getCacheLayout("switch_off_btn") : nullptr;
    const int tag = _nextTag;
    // Two tags, one for each half: tag is the on button and tag + 1 the off button, and
    // onTouchEnded() tells them apart by this. They are used up even without layout entries, so
    // the tags of later rows do not shift.
    _nextTag += 2;
    if (on && off) {
        SpriteSwitchButton* button = SpriteSwitchButton::createWithSpriteFrameName(
            _contentLayer, value && *value ? 1 : 0, rowX() + on->rect.origin.x, rowTop() + on->rect.origin.y, tag,
            "sort_btn_large2.png", "sort_btn_large_label_on.png", "sort_btn_large1.png", "sort_btn_large_label_on.png",
            rowX() + off->rect.origin.x, rowTop() + off->rect.origin.y, tag + 1, "sort_btn_large2.png",
            "sort_btn_large_label_off.png", "sort_btn_large1.png", "sort_btn_large_label_off.png", 1.0f);
        if (button) _switches.push_back({button, tag, value});
    }
    _y += advanceOf(Row::SWITCH);
}

// Sets four tags aside: the slider's own, two for setAllowBtn() and tag + 3 for the edit box.
// Starting at 102 it uses 102 to 105, and the next control gets 106. The starting position comes
// from current; value is only written to, later, when touches or typing change the slider.
void MissionRepeatOptionWindow::addSlider(int* value, const std::string& /*label: the caption row names it*/,
                                          int minimum, int maximum, int current, const std::string& unitText) {
    const LayoutCache* entry = _owner ? _owner->getCacheLayout("option_slider") : nullptr;
    const int tag = _nextTag;
    _nextTag += 4;
    if (entry) {
        const float x = rowX() + entry->rect.origin.x + kSliderShift.x;
        const float y = rowTop() + entry->rect.origin.y + kSliderShift.y;
        if (Slider* slider = Slider::create(_contentLayer, x, y, tag, static_cast<float>(minimum),
                                            static_cast<float>(maximum))) {
            slider->setAllowBtn(tag + 2, tag + 1);
            slider->setNumberVisible(unitText, kMinTextOffset, kMaxTextOffset);
            slider->setValueUnitCount(1);
            slider->setNowValue(static_cast<float>(current));
            // Knob and bar are worked out from the value, so they are refreshed after it is set.
            // The edit box is filled last, once it exists.
            slider->updateNobPosition();
            slider->updateBarSize();
            slider->setEditBox(_contentLayer, tag + 3, kEditBoxKind, 3);
            slider->updateEditBoxValue();
            _sliders.emplace_back(RefPtr<Slider>(slider), value);
        }
    }
    _y += advanceOf(Row::SLIDER);
}

// Without the text's layout entry nothing is drawn, but the calling row still takes up its height.
void MissionRepeatOptionWindow::drawText(const std::string& text, float dy, float dx) {
    const LayoutCache* rect = _owner ? _owner->getCacheLayout("option_checkbox_text") : nullptr;
    if (!rect) return;
    // The option texts have a font of their own; the player's comes back after.
    UserFontSetting::CSetting font(FONT_NAME);
    GraphicUtils::drawString(_contentLayer, text, rect, rowX() + dx, rowTop() + dy, kWhite, kAlignMiddleLeft, 0,
                             false, false);
}

// Draws the box, the mark one step above it and the text, then ties them to one toggle. The toggle
// is given the rectangle of the whole line, not just that of the box.
void MissionRepeatOptionWindow::addCheckBox(bool* value, const std::string& text) {
    LayerManager* layers = LayerManager::getInstance();
    const LayoutCache* box = _owner ? _owner->getCacheLayout("option_checkbox_box") : nullptr;
    const LayoutCache* line = _owner ? _owner->getCacheLayout("option_checkbox") : nullptr;
    GameSprite* base = GameSprite::createWithSpriteFrameName("check_box.png");
    GameSprite* mark = GameSprite::createWithSpriteFrameName("check_mark.png");
    if (box) {
        layers->addSprite(_contentLayer, base, rowX() + box->rect.origin.x, rowTop() + box->rect.origin.y, 0);
        layers->addSprite(_contentLayer, mark, rowX() + box->rect.origin.x - kMarkShift,
                          rowTop() + box->rect.origin.y - kMarkShift, 1);
    }
    drawText(text, 0, 0);
    if (line) {
        RefPtr<ToggleButton> toggle =
            ToggleButton::create(_contentLayer, rowX() + line->rect.origin.x, rowTop() + line->rect.origin.y,
                                 line->rect.size.width, line->rect.size.height, base, mark, _nextTag);
        // A null pointer starts unticked.
        toggle->setValue(value && *value);
        _checkBoxes.emplace_back(toggle, value);
    }
    // Counted even when no toggle was made, so later tags do not depend on the layout.
    ++_nextTag;
    _y += advanceOf(Row::CHECK_BOX);
}

// Gives each text a line and a tag of its own, all in one group that writes a single int. Three
// texts move the row on by three line heights and then the closing 14.
void MissionRepeatOptionWindow::addRadioButton(int* value, const std::vector<std::string>& texts, bool indented) {
    LayerManager* layers = LayerManager::getInstance();
    const LayoutCache* box = _owner ? _owner->getCacheLayout("option_checkbox_box") : nullptr;
    const LayoutCache* line = _owner ? _owner->getCacheLayout("option_checkbox") : nullptr;
    const float indent = indented ? INDENT : 0;
    RefPtr<RadioButtonGroup> group =
        RadioButtonGroup::create(_contentLayer, rowX() + (line ? line->rect.origin.x : 0) + indent, rowTop());
    for (const std::string& text : texts) {
        GameSprite* base = GameSprite::createWithSpriteFrameName("radiomark_off.png");
        GameSprite* mark = GameSprite::createWithSpriteFrameName("radiomark_on.png");
        if (box && line) {
            // Left of the box's place, centred in the line.
            const float x = rowX() + box->rect.origin.x - kRadioMarkShift + indent;
            // Centres the picture in the line's height: in a line of 60, a picture 40 high starts
            // 10 down.
            const float y = rowTop() + line->rect.origin.y + (line->rect.size.height - base->getContentSize().height) / 2;
            layers->addSprite(_contentLayer, base, x, y, 0);
            layers->addSprite(_contentLayer, mark, x, y, 1);
        }
        drawText(text, 0, indent);
        if (line) {
            // The indent moves the left edge in and is taken off the width as well, so the right
            // edge stays where it is for lines without an indent.
            group->addButton(ToggleButton::create(_contentLayer, rowX() + line->rect.origin.x + indent,
                                                  rowTop() + line->rect.origin.y, line->rect.size.width - indent,
                                                  line->rect.size.height, base, mark, _nextTag)
                                 .get());
        }
        ++_nextTag;
        _y += advanceOf(Row::RADIO_LINE);
    }
    // Follows the loop, so the buttons are in the group when the choice is set. A null pointer
    // selects 0.
    group->setValue(value ? *value : 0);
    _radioGroups.emplace_back(group, value);
    _y += advanceOf(Row::RADIO_END);
}

// The caller must have added the button to the content layer already, as onTouchEnded() looks for
// it there. The row keeps its own reference to the button; a null button adds no row and uses no
// tag.
void MissionRepeatOptionWindow::addButton(std::function<void()> callback, Node* button, const Vec2& offset) {
    if (!button) return;
    // A GameSprite takes UI coordinates itself; for any other node they are first converted for
    // the content layer.
    if (auto* game = dynamic_cast<GameSprite*>(button)) {
        game->setPositionUI(rowX() + offset.x, rowTop() + offset.y);
    } else {
        button->setPosition(CommonUtils::convertPosition(LayerManager::getInstance()->get(_contentLayer),
                                                         rowX() + offset.x, rowTop() + offset.y));
    }
    button->setTag(_nextTag++);
    _buttons.push_back({RefPtr<Node>(button), std::move(callback)});
    // The offset counts in the step. A button 72 high lifted by 100 gives 72 - 100 + 28 = 0, so
    // the next row starts where this one did.
    _y += advanceOf(Row::BUTTON, button->getContentSize().height + offset.y);
}

// Splits the width between two EDGE margins into equal columns and centres a button in each. With
// 560 left for 7 ids a column is 80, and a button 68 wide starts 6 into it.
void MissionRepeatOptionWindow::addFilter(std::map<int, bool>* flags, const std::vector<int>& ids, FilterSize size,
                                          const std::string& labelImage, const std::vector<std::string>& iconImages,
                                          float iconScale) {
    LayerManager* layers = LayerManager::getInstance();
    const LayoutCache* entry = _owner ? _owner->getCacheLayout("option_filter") : nullptr;
    if (GameSprite* label = GameSprite::createWithSpriteFrameName(labelImage)) {
        label->setAnchorPoint(Vec2(0, 1));
        label->setPositionUI(rowX() + (entry ? entry->rect.origin.x : 0) + EDGE, rowTop());
        layers->addChild(_contentLayer, 0, label);
    }
    const FilterImages images = filterImagesOf(size);
    // The test for an empty list avoids a division by zero.
    const float column = ids.empty() ? 0 : (_width - 2 * EDGE) / static_cast<float>(ids.size());
    const float top = rowTop() + (entry ? entry->rect.origin.y : 0);
    for (size_t i = 0; i < ids.size(); ++i) {
        GameSprite* base = GameSprite::createWithSpriteFrameName(images.pressed);
        GameSprite* mark = GameSprite::createWithSpriteFrameName(images.pressed);
        GameSprite* cover = GameSprite::createWithSpriteFrameName(images.normal);
        const std::string iconName = i < iconImages.size() ? iconImages[i] : std::string();
        GameSprite* icon = iconName.empty() ? GameSprite::createFill(kFilterSquare, kFilterSquare, kWhite)
                                            : GameSprite::createWithSpriteFrameName(iconName);
        if (icon) icon->setScale(iconScale);
        const float width = base ? base->getContentSize().width : 0;
        const float x = rowX() + EDGE + column * static_cast<float>(i) + (column - width) / 2;
        RefPtr<ToggleFilterButton> button =
            ToggleFilterButton::create(_contentLayer, x, top, base, mark, icon, cover, _nextTag++);
        // A missing id comes in unset, lit.
        const bool flag = flags ? (*flags)[ids[i]] : false;
        // Stored flags are the reverse of what is shown: true means unlit.
        button->setValue(!flag);
        _filters.push_back({button, ids[i], flags});
    }
    _y += advanceOf(Row::FILTER);
}

void MissionRepeatOptionWindow::show() {
    // Takes the window's full content size, however little of it the rows fill. The frame goes
    // into the layer below the content, so it can be drawn after the rows.
    GraphicUtils::drawTabWindow(_frameLayer, rowX(), getPosition().y, getContentSize().width,
                                getContentSize().height, -1);
}

// Fits the frame to the rows: _y holds the steps added so far, and EDGE is added below them. A row
// added afterwards would not be counted.
void MissionRepeatOptionWindow::showFixSize() {
    GraphicUtils::drawTabWindow(_frameLayer, rowX(), getPosition().y, _width, static_cast<float>(_y) + EDGE, -1);
}

// Brings the buttons in line with maps changed from outside and writes nothing. A missing id shows
// as lit and, unlike in addFilter(), is not inserted.
void MissionRepeatOptionWindow::updateFilter() {
    for (const FilterRow& row : _filters) {
        const bool flag = row.flags && row.flags->count(row.id) ? row.flags->at(row.id) : false;
        row.button->setValue(!flag);
    }
}

// The label names what the next press will do: with any flag set it offers to light all filters,
// with none set to put them all out. The name is kept even without a label sprite, and a missing
// frame leaves the old picture in place.
void MissionRepeatOptionWindow::updateAllSelectButtonLabel(bool anySet) {
    _allSelectLabelName = anySet ? ALL_CHOICE_LABEL : ALL_CLEAR_LABEL;
    if (!_allSelectLabel) return;
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(_allSelectLabelName))
        _allSelectLabel->setSpriteFrame(frame);
}

// Switches every radio group in the window together, so groups that must stay usable cannot share
// a window with ones that follow this setting.
void MissionRepeatOptionWindow::setEnableRaioButton(bool enabled) {
    for (const auto& [group, value] : _radioGroups) group->setEnable(enabled);
}

// ---------------------------------------------------------------- touches

void MissionRepeatOptionWindow::slidersTake(Touch* touch, bool (Slider::*step)(Touch*)) {
    // Every slider is offered the touch and its answer is ignored, so values are written back even
    // when nothing moved. The cast drops fractions: 4.7 is stored as 4.
    for (const auto& [slider, value] : _sliders) {
        (slider.get()->*step)(touch);
        if (value) *value = static_cast<int>(slider->getNowValue());
    }
}

// Looks through whole maps, so a set id without a button counts too. An empty filter list gives
// false.
bool MissionRepeatOptionWindow::anyFlagSet() const {
    for (const FilterRow& row : _filters) {
        if (!row.flags) continue;
        for (const auto& entry : *row.flags)
            if (entry.second) return true;
    }
    return false;
}

// Flips the first filter under the touch and tells whether there was one. With skipLast the filter
// flipped last is passed over, so a finger resting on it does not flip it again with each move;
// after sliding from A to B, A can be flipped once more.
bool MissionRepeatOptionWindow::flipFilterAt(Touch* touch, bool skipLast) {
    for (const FilterRow& row : _filters) {
        if (skipLast && row.button->getTouchTag() == _lastDraggedTag) continue;
        if (!row.button->onTouched(touch)) continue;
        _lastDraggedTag = row.button->getTouchTag();
        if (row.flags) (*row.flags)[row.id] = !(*row.flags)[row.id];
        // Runs after the flip, so the label reflects the new flag.
        updateAllSelectButtonLabel(anyFlagSet());
        return true;
    }
    return false;
}

// Filters react to the press and not the release, which lets one stroke flip several. skipLast is
// false here, or a second tap on the same filter would do nothing.
bool MissionRepeatOptionWindow::onTouchBegan(Touch* touch) {
    if (!touch) return false;
    slidersTake(touch, &Slider::touchBegan);
    if (flipFilterAt(touch, false)) _dragging = true;
    return true;
}

void MissionRepeatOptionWindow::onTouchMoved(Touch* touch) {
    if (!touch) return;
    slidersTake(touch, &Slider::touchMoved);
    // Only a stroke that began on a filter goes on flipping; one that started elsewhere passes
    // over them.
    if (_dragging) flipFilterAt(touch, true);
}

void MissionRepeatOptionWindow::onTouchLong(Touch* touch) {
    if (touch) slidersTake(touch, &Slider::touchLong);
}

// Slider drags end here, apart from onTouchEnded(), which deals with radio groups, check boxes,
// buttons and switches.
void MissionRepeatOptionWindow::onTouchEnded2(Touch* touch) {
    if (touch) slidersTake(touch, &Slider::touchEnded);
}

bool MissionRepeatOptionWindow::onTouchEnded(Touch* touch) {
    if (!touch) return false;
    _dragging = false;
    for (const auto& [group, value] : _radioGroups) {
        if (!group->onTouched(touch)) continue;
        GameScene::playOkSe();
        if (value) *value = group->getValue();
    }
    for (const auto& [toggle, value] : _checkBoxes) {
        if (!toggle->onTouched(touch)) continue;
        // The state is read after onTouched(), so both the sound and the stored value follow the
        // toggle's new state.
        if (toggle->getValue()) GameScene::playOkSe();
        else GameScene::playCancelSe();
        if (value) *value = toggle->getValue();
    }
    for (const ButtonRow& row : _buttons) {
        if (!CommonUtils::isTouchTag(touch, _contentLayer, row.button.get())) continue;
        GameScene::playOkSe();
        if (row.callback) row.callback();
        // Stops here because the callback may have changed this window or the scene, so its lists
        // are not walked any further.
        return true;
    }
    for (const SwitchRow& row : _switches) {
        const bool on = CommonUtils::isTouchTag(touch, _contentLayer, row.tag);
        // Neither half was touched, so the next switch is tried. Touching the half already chosen
        // still plays the sound.
        if (!on && !CommonUtils::isTouchTag(touch, _contentLayer, row.tag + 1)) continue;
        GameScene::playOkSe();
        if (on) row.button->touchValid();
        else row.button->touchInvalid();
        // State 1 is on, the same number addSwitchButton() passes for a setting that starts true.
        if (row.value) *row.value = row.button->getState() == 1;
    }
    return true;
}

void MissionRepeatOptionWindow::editBoxEditingDidEnd() {
    // The slider holds a typed number to its range; a text without leading
    // digits reads as 0, so the minimum.
    for (const auto& [slider, value] : _sliders) {
        // Takes the typed number first, moves the knob and bar to it, then rewrites the box so
        // that it shows the value the slider accepted. The call does not say which box was edited,
        // so every slider is read back.
        slider->setNowValueFromEditBox();
        slider->updateNobPosition();
        slider->updateBarSize();
        slider->updateEditBoxValue();
        if (value) *value = static_cast<int>(slider->getNowValue());
    }
}
