/*
 * Builds toggle, filter and radio controls that are hit-tested by a layer and tag rather than by
 * their own node. Both button factories end in initButton, which adds the transparent touch area
 * and draws the first state. Later changes of value or enabling pass through showValue, which the
 * filter button extends with its cover. A radio group hands a touch to its buttons in order and
 * then sets all of them again, so that one stays on.
 */
#include "mission/MissionRepeatToggles.h"

#include "common/CommonUtils.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"

using namespace engine;

// ---------------------------------------------------------------- ToggleButton

RefPtr<ToggleButton> ToggleButton::create(int layer, float x, float y, float width, float height, GameSprite* base,
                                          GameSprite* mark, int tag) {
    RefPtr<ToggleButton> button = adoptRef(new ToggleButton());
    button->Node::init();
    button->initButton(layer, x, y, width, height, base, mark, tag);
    return button;
}

void ToggleButton::initButton(int layer, float x, float y, float width, float height, GameSprite* base,
                              GameSprite* mark, int tag) {
    _layer = layer;
    _tag = tag;
    _base = base;
    _mark = mark;
    setTag(tag);
    setContentSize(Size(width, height));
    // The area the tag finds on the layer; drawn fully transparent.
    _touchArea = GraphicUtils::fillRect(layer, x, y, width, height, Color3B(255, 255, 255), 0, 0);
    if (_touchArea) _touchArea->setTag(tag);
    showValue();
}

void ToggleButton::showValue() {
    // Disabling hides the mark but keeps the value, so enabling the button again brings the mark
    // back without a new setValue.
    if (_mark) _mark->setVisible(_enabled && _value);
}

void ToggleButton::setValue(bool value) {
    _value = value;
    showValue();
}

void ToggleButton::changeValue() { setValue(!_value); }

void ToggleButton::setEnable(bool enabled) {
    _enabled = enabled;
    showValue();
}

bool ToggleButton::onTouched(Touch* touch) {
    if (!_enabled || !CommonUtils::isTouchTag(touch, _layer, _tag)) return false;
    changeValue();
    return true;
}

// ---------------------------------------------------------------- ToggleFilterButton

RefPtr<ToggleFilterButton> ToggleFilterButton::create(int layer, float x, float y, GameSprite* base, GameSprite* mark,
                                                      GameSprite* icon, GameSprite* cover, int tag) {
    RefPtr<ToggleFilterButton> button = adoptRef(new ToggleFilterButton());
    button->Node::init();
    // Icon and cover must be stored before initButton, because that calls showValue, which reads
    // the cover to give it its first visibility.
    button->_icon = icon;
    button->_cover = cover;
    LayerManager* layers = LayerManager::getInstance();
    // Without a base the size is zero: the icon and cover then centre on (x, y) itself and the
    // touch area has no extent.
    const Size size = base ? base->getContentSize() : Size();
    for (GameSprite* corner : {base, mark}) {
        if (!corner) continue;
        corner->setAnchorPoint(Vec2(0, 1));
        corner->setPositionUI(x, y);
        layers->addChild(layer, 0, corner);
    }
    for (GameSprite* centred : {icon, cover}) {
        if (!centred) continue;
        centred->setAnchorPoint(Vec2(0.5f, 0.5f));
        // A 60 by 40 base at (100, 200) puts the centre at (130, 220).
        centred->setPositionUI(x + size.width / 2, y + size.height / 2);
        layers->addChild(layer, 1, centred);
    }
    button->initButton(layer, x, y, size.width, size.height, base, mark, tag);
    return button;
}

void ToggleFilterButton::showValue() {
    ToggleButton::showValue();
    if (_cover) _cover->setVisible(!_value);
}

// ---------------------------------------------------------------- RadioButtonGroup

RefPtr<RadioButtonGroup> RadioButtonGroup::create(int layer, float x, float y) {
    RefPtr<RadioButtonGroup> group = adoptRef(new RadioButtonGroup());
    group->Node::init();
    group->_layer = layer;
    group->setPosition(Vec2(x, y));
    return group;
}

void RadioButtonGroup::addButton(ToggleButton* button) {
    if (button) _buttons.emplace_back(button);
}

void RadioButtonGroup::setValue(int index) {
    // An index out of range, or any index in an empty group, leaves both the buttons and the
    // stored value as they were.
    if (index < 0 || index >= static_cast<int>(_buttons.size())) return;
    _value = index;
    for (size_t i = 0; i < _buttons.size(); ++i) _buttons[i]->setValue(static_cast<int>(i) == index);
}

bool RadioButtonGroup::onTouched(Touch* touch) {
    for (size_t i = 0; i < _buttons.size(); ++i) {
        // A disabled or missed button answers false and keeps its value, so the search simply goes
        // on.
        if (!_buttons[i]->onTouched(touch)) continue;
        // The hit button turned its own value round: the group decides.
        setValue(static_cast<int>(i));
        return true;
    }
    return false;
}

void RadioButtonGroup::setEnable(bool enabled) {
    for (const RefPtr<ToggleButton>& button : _buttons) button->setEnable(enabled);
}
