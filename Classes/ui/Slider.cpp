/*
 * Keeps one number within a range and shows it as a bar, a knob, optional texts and an optional
 * edit box. Drags, the two signs, typed text and direct setters change the stored value, and each
 * such change ends in one refresh that redraws the views from it. A drag turns a touch position
 * into a value, while drawing turns the value into a length along the bar. The sprites have to be
 * set up before a value is set, because the refresh reads them.
 */
#include "ui/Slider.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <sstream>

#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "core/Touch.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "ui/CEditBox.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/StringLabelList.h"
#include "ui/TouchObject.h"

using namespace engine;

namespace {

const Color3B kWhite(255, 255, 255);
constexpr int kTextAlign = 2;
constexpr int kTextZ = 2;

// Held to int's range; not a number gives 0.
int heldToInt(double v) {
    // Tested first: not a number fails both comparisons below and would reach the cast, which is
    // undefined for a value int cannot hold.
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

GameSprite* placed(int layer, const char* frame, float x, float y, int z) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    sprite->setPositionUI(x, y);
    LayerManager::getInstance()->addChild(layer, z, sprite);
    return sprite;
}

// The default stream form of a double ("5" for 5.0).
std::string valueForm(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

StringLabelList* numberText(int layer, const std::string& text, float x, float y, float w, float h, int size) {
    return GraphicUtils::drawString(layer, text, x, y, w, h, kWhite, kTextAlign, size, 0, false, true, kTextZ);
}

}  // namespace

Slider::Slider() { autorelease(); }

Slider::~Slider() = default;

// ---------------------------------------------------------------- creation

Slider* Slider::create(int layer, float x, float y, int tag, float minimum, float maximum) {
    TouchObject* dragArea = TouchObject::setTouchPoint(layer, x + 43, y - 37, 399.6f, 74, tag);
    if (dragArea) dragArea->setColor(kWhite);
    return create(layer, x, y, tag, minimum, maximum, dragArea);
}

Slider* Slider::create(int layer, float x, float y, int, float minimum, float maximum, TouchObject* dragArea) {
    auto* slider = new Slider();
    slider->Node::init();
    // Comes before setNowValue(), which redraws the bar and the knob and needs their sprites.
    slider->init(layer, x, y, minimum, maximum, dragArea);
    slider->_minimum = minimum;
    slider->_maximum = maximum;
    slider->setNowValue(minimum);
    slider->updateNobPosition();
    slider->updateBarSize();
    return slider;
}

Slider* Slider::create(int layer, float y, int tag, float minimum, float maximum) {
    return create(layer, DEFAULT_X, y, tag, minimum, maximum);
}

// The bar frame is scaled before its width is read, since _unitsPerValue has to match the width on
// screen.
void Slider::init(int layer, float x, float y, float minimum, float maximum, TouchObject* dragArea) {
    _layerId = layer;
    _barFrame = placed(layer, BAR_FRAME, x + 60, y, 1);
    _barFrame->setScaleX(0.8f);
    _barFrame->setScaleY(1.0f);
    _barFill = placed(layer, BAR_FILL_FRAME, x + 65, y, 2);
    _knob = GameSprite::createWithSpriteFrameName(KNOB_FRAME);
    _knob->setAnchorPoint(Vec2(0.5f, 0.5f));
    LayerManager::getInstance()->addChild(layer, 3, _knob.get());
    _dragArea = dragArea;
    _x = x;
    _y = y;
    _minimum = minimum;
    _maximum = maximum;
    // An empty range has no length per value: its fill spans the bar.
    _unitsPerValue = maximum == minimum ? 0 : static_cast<float>(_barFrame->getScaledWidth() / (maximum - minimum));
}

// ---------------------------------------------------------------- value

int Slider::adjustValue(int v) const { return v - v % _step; }

double Slider::clampToRange(double v) const { return std::max(_minimum, std::min(_maximum, v)); }

// To be called after _value has changed: the views read the stored value. A missing edit box or
// value text is skipped.
void Slider::showValue() {
    updateEditBoxValue();
    // The value text follows the value: a text drawn once keeps the old one.
    if (_valueText) _valueText->changeString(valueForm(_value));
    updateNobPosition();
    updateBarSize();
}

void Slider::setNowValue(float v) {
    // Snapping comes before the range, so the result can be an end that is no multiple of the
    // step. With a step of 10 and a range of 5 to 95, 104 snaps to 100 and is cut to 95, while 3
    // snaps to 0 and is raised to 5.
    _value = clampToRange(adjustValue(heldToInt(v)));
    showValue();
}

// Starts from the value as it stands. With a step of 10 and a maximum of 95, a plus at 90 gives 95
// and the next minus gives 85.
void Slider::addValue(float d) {
    _value = clampToRange(_value + d);
    showValue();
}

// ---------------------------------------------------------------- edit box

void Slider::setNowValueFromEditBox() {
    if (!_enabled || !_editBox) return;
    // setNowValue() also writes the accepted value back into the box: with a maximum of 100 and a
    // step of 1, a typed 250 turns into 100 there.
    setNowValue(static_cast<float>(text_numbers::readInt(_editBox->getText())));
}

void Slider::setEditBoxText(const std::string& text) {
    if (_editBox) _editBox->setText(text);
}

bool Slider::isEditInputing() const { return _editBox && !_editBox->isEditingFinished(); }

// Goes through int so that the box gets 5; std::to_string on the double would write 5.000000.
void Slider::updateEditBoxValue() { setEditBoxText(std::to_string(heldToInt(_value))); }

CEditBox* Slider::setEditBox(int layer, int, int, int maxLength) {
    // 50 units for each character, at least 100, centred on x 320: a maxLength of 4 gives a width
    // of 200 and an x of 220.
    const float width = std::max(100.0f, 50.0f * static_cast<float>(maxLength));
    // A second call destroys the earlier box, so a pointer returned for that one must no longer be
    // used.
    _editBox = std::make_unique<CEditBox>();
    _editBox->init(42, maxLength, Size(width, 60), Vec2(320 - width / 2, _y - 80),
                   LayerManager::getInstance()->get(layer), "", false, "", 2, kWhite);
    _editBox->setAlignment(1);
    _editBox->setText(std::to_string(heldToInt(_value)));
    // Over the value text the two would stand on one another.
    if (_valueText) _valueText->setVisible(false);
    return _editBox.get();
}

// ---------------------------------------------------------------- signs and texts

void Slider::setAllowBtn(int minusTag, int plusTag) {
    _allowBtn = true;
    _minusSign = placed(_layerId, MINUS_FRAME, _x - 62, _y - 25, 2);
    _plusSign = placed(_layerId, PLUS_FRAME, _x + WIDTH - 30, _y - 25, 2);
    _minusTouch = TouchObject::setTouchPoint(_layerId, _x - 60, _y - 32, 80, 80, minusTag);
    _plusTouch = TouchObject::setTouchPoint(_layerId, _x + WIDTH - 36, _y - 32, 80, 80, plusTag);
}

// Each text is made once; a later call does not change the unit, offsets or visibility of a text
// that exists. The visible argument concerns the value text alone.
void Slider::setNumberVisible(const std::string& unit, const Vec2& minOffset, const Vec2& maxOffset, bool visible) {
    _numberShown = true;
    _unit = unit;
    if (!_valueText) {
        _valueText = numberText(_layerId, valueForm(_value), _x, _y - 74, WIDTH, 74, 64);
        // The edit box stands where the value text is and shows the value itself.
        _valueText->setVisible(visible && !_editBox);
    }
    if (!_minText) {
        std::ostringstream minimum;
        minimum << _minimum << unit;
        _minText = numberText(_layerId, minimum.str(), _x + minOffset.x - 60, _y + minOffset.y - 50, 80, 74, 24);
    }
    if (!_maxText) {
        // Written through int, as the stream form would turn 1000000 into 1e+06. The length counts
        // bytes and includes the unit: up to 6 use size 24, longer ones size 16.
        const std::string maximum = std::to_string(heldToInt(_maximum)) + unit;
        _maxText = numberText(_layerId, maximum, _x + maxOffset.x + WIDTH - 20, _y + maxOffset.y - 50, 80, 74,
                              maximum.size() < 7 ? 24 : 16);
    }
}

// ---------------------------------------------------------------- geometry

float Slider::lengthFor(double value) const {
    // Needed because _unitsPerValue is 0 for an empty range and would give a bar without fill.
    if (_minimum == _maximum) return _barFrame->getScaledWidth();
    return static_cast<float>(_unitsPerValue * (value - _minimum));
}

float Slider::GetNowValueLength() const { return lengthFor(_value); }

float Slider::getValueFromX(float touchX) const {
    // Nothing to measure against: every touch gives the minimum.
    if (_maximum == 0) return static_cast<float>(_minimum);
    const double barWidth = _barFrame->getScaledWidth();
    const double d = std::max(0.0, static_cast<double>(touchX) + CommonUtils::getScreenStartX() -
                                       _barFrame->getPositionUI().x);
    // A bar 400 wide with a maximum of 100 has 4 units per value. A touch 130 along it gives 32,
    // and a step of 5 brings that down to 30.
    const int whole = heldToInt(d / (barWidth / _maximum));
    const double v = static_cast<double>(_step) * (whole / _step);
    return static_cast<float>(clampToRange(v));
}

float Slider::getNobX(float value) const {
    const float left = _barFrame->getPositionUI().x;
    return std::max(left, std::min(left + _barFrame->getScaledWidth(), left + lengthFor(value)));
}

void Slider::updateNobPosition() {
    const float barHeight = _barFrame->getContentSize().height * _barFrame->getScaleY();
    _knob->setPositionUI(getNobX(static_cast<float>(_value)), _barFrame->getPositionUI().y + barHeight / 2);
}

void Slider::updateBarSize() {
    _barFill->setContentSize(Size(GetNowValueLength(), _barFill->getContentSize().height * _barFill->getScaleY()));
}

// ---------------------------------------------------------------- touches

bool Slider::onTouchObject(Touch* touch, TouchObject* object) const {
    // A null object counts as not touched, which covers signs that were not made.
    return object && CommonUtils::isTouchTag(touch, _layerId, object);
}

bool Slider::touchBegan(Touch* touch) {
    if (isEditInputing() || !_enabled) return false;
    // Without a drag area the touch is accepted wherever it lands and the value stays as it is.
    if (!_dragArea) return true;
    if (!onTouchObject(touch, _dragArea.get())) return false;
    _value = std::min<double>(_maximum, getValueFromX(touch->getLocation().x));
    showValue();
    return true;
}

bool Slider::touchMoved(Touch* touch) {
    if (isEditInputing() || !_enabled) return false;
    // A finger still on a sign leaves the held flags alone, so small movements do not stop the
    // stepping.
    if (_allowBtn && (onTouchObject(touch, _minusTouch.get()) || onTouchObject(touch, _plusTouch.get()))) return false;
    if (_dragArea) {
        if (!onTouchObject(touch, _dragArea.get())) return false;
        _value = std::min<double>(_maximum, getValueFromX(touch->getLocation().x));
        showValue();
    }
    _minusHeld = false;
    _plusHeld = false;
    return true;
}

bool Slider::touchLong(Touch* touch) {
    if (isEditInputing() || !_enabled || !_allowBtn) return false;
    if (onTouchObject(touch, _minusTouch.get())) {
        // Only marks the sign as held; update() does the stepping, frame by frame.
        _minusHeld = true;
    } else if (onTouchObject(touch, _plusTouch.get())) {
        _plusHeld = true;
    } else {
        return false;
    }
    return true;
}

void Slider::update() {
    if (!_enabled) return;
    if (_minusHeld) {
        addValue(static_cast<float>(-_step));
    } else if (_plusHeld) {
        addValue(static_cast<float>(_step));
    }
}

bool Slider::touchEnded(Touch* touch) {
    if (isEditInputing() || !_enabled) return false;
    // Cleared before the signs are tested, so update() stops stepping wherever the finger is
    // lifted.
    _minusHeld = false;
    _plusHeld = false;
    if (!_allowBtn) return true;
    // A long press ends with one more step as well.
    if (onTouchObject(touch, _minusTouch.get())) {
        AdxSoundPlayer::shared()->playOk();
        addValue(static_cast<float>(-_step));
    } else if (onTouchObject(touch, _plusTouch.get())) {
        AdxSoundPlayer::shared()->playOk();
        addValue(static_cast<float>(_step));
    }
    return true;
}

void Slider::Off() {
    // This flag is what stops the touch handlers, update() and setNowValueFromEditBox().
    _enabled = false;
    for (GameSprite* part : {_barFrame.get(), _knob.get(), _barFill.get(), _minusSign.get(), _plusSign.get()}) {
        if (part) part->setColor(GameSprite::MASKMODE_COLOR);
    }
    for (StringLabelList* text : {_valueText.get(), _minText.get(), _maxText.get()}) {
        if (text) text->setVisible(false);
    }
    if (ui::EditBox* field = _editBox ? _editBox->getEditBox() : nullptr) {
        field->setColor(GameSprite::MASKMODE_COLOR);
        field->setEnabled(false);
    }
}
