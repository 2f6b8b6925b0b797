/*
 * Runs one sliding notice as a small state machine stepped by update. The play method makes sure
 * the box and label are on the pop-up layer, puts them at the start point and enters the slide;
 * update then moves through showing and fading back to idle. One frame counter serves every state
 * and restarts at each change, and both pieces are always moved and faded together.
 */
#include "ui/SidePopupObject.h"

#include <algorithm>

#include "label/Label.h"
#include "common/CommonUtils.h"
#include "ui/LayerManager.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"

using namespace engine;

SidePopupObject* SidePopupObject::create(int slot) {
    auto* object = new SidePopupObject();
    object->init(slot);
    object->autorelease();
    return object;
}

SidePopupObject::~SidePopupObject() {
    _box.reset();
    _label.reset();
}

// Both points are fixed here from the screen width at the time: slot 1 on a 640 wide screen starts
// at (640, 290) and stops at (520, 290).
void SidePopupObject::init(int slot) {
    const float width = static_cast<float>(CommonUtils::getScreenWidth());
    const float y = 200.0f + 90.0f * static_cast<float>(slot);
    _start = Vec2(width, y);
    _target = Vec2(width - kWidth, y);
}

void SidePopupObject::createSprite() {
    if (_box) {
        _box->removeFromParent();
        _box.reset();
    }
    _box = GraphicUtils::fillRect(LayerManager::LAYER_SIDE_POPUP, _start.x, _start.y, kWidth, kHeight,
                                  Color3B(0, 255, 0), 0, 0);
}

void SidePopupObject::createLabel() {
    if (_label) {
        _label->removeFromParent();
        _label.reset();
    }
    _label = Label::create();
    _label->setDimensions(kWidth, kHeight);
    _label->setColor(Color3B(255, 255, 255));
    _label->setAnchorPoint(Vec2(0, 1));
    // Stays invisible until play sets full opacity.
    _label->setOpacity(0);
    LayerManager::getInstance()->addChild(LayerManager::LAYER_SIDE_POPUP, 0, _label.get());
    place(_start.x, _start.y);
}

// Takes UI coordinates and converts them for the layer; _placed keeps the unconverted point.
void SidePopupObject::place(float x, float y) {
    _placed = Vec2(x, y);
    const Vec2 at = CommonUtils::convertPosition(LayerManager::LAYER_SIDE_POPUP, x, y);
    if (_box) _box->setPosition(at);
    if (_label) _label->setPosition(at);
}

void SidePopupObject::setPopupOpacity(int opacity) {
    // Clamped before the cast, since 256 would otherwise wrap to 0.
    const auto value = static_cast<uint8_t>(std::clamp(opacity, 0, 255));
    if (_box) _box->setOpacity(value);
    if (_label) _label->setOpacity(value);
}

void SidePopupObject::play(const std::string& text) {
    GameLayer* layer = LayerManager::getInstance()->get(LayerManager::LAYER_SIDE_POPUP);
    // The references keep a piece alive after it has been taken off the layer, so a non-null
    // pointer is not enough; the parent shows whether it must be made again.
    if (!_box || _box->getParent() != layer) createSprite();
    if (!_label || _label->getParent() != layer) createLabel();
    _label->setString(text);
    setPopupOpacity(255);
    place(_start.x, _start.y);
    changeState(STATE_SLIDE_IN);
}

void SidePopupObject::changeState(int state) {
    _state = state;
    _counter = 0;
}

void SidePopupObject::update() {
    if (_state == STATE_IDLE) return;
    ++_counter;
    switch (_state) {
        case STATE_SLIDE_IN: {
            // The counter is already 1 on the first step. From 640 to 520 each frame moves 12
            // left: 628, 616, and 520 on the tenth.
            const float x = _start.x + (_target.x - _start.x) / 10.0f * static_cast<float>(_counter);
            place(x, _start.y);
            if (!(x > _target.x)) {
                place(_target.x, _target.y);
                changeState(STATE_SHOW);
            }
            break;
        }
        case STATE_SHOW:
            // Passes at a count of 90.
            if (_counter > 89) changeState(STATE_FADE_OUT);
            break;
        case STATE_FADE_OUT: {
            // Opacity starts at 232 on the first frame and drops by 8 a frame, reaching 0 on the
            // thirtieth, which frees the slot.
            const int opacity = std::max(0, (29 - (_counter - 1)) * 8);
            setPopupOpacity(opacity);
            if (opacity == 0) changeState(STATE_IDLE);
            break;
        }
        default:
            break;
    }
}
