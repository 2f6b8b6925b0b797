#include "ui/ScrollBar.h"

#include <algorithm>

#include "core/Touch.h"
#include "scene/CommonUtils.h"
#include "scene/GameLayer.h"
#include "scene/LayerManager.h"
#include "ui/GameSprite.h"

using namespace engine;

ScrollBar* ScrollBar::create(GameLayer* scrollLayer, GameLayer* barLayer, float x, float y, float width,
                             float height, float total, bool vertical) {
    if (!scrollLayer || !barLayer) return nullptr;
    if (vertical) {
        scrollLayer->setScrollHeight(0, total);
    } else {
        scrollLayer->setScrollWidth(0, total);
    }
    ScrollBar* bar = scrollLayer->getScrollBar();
    if (!bar) {
        bar = new ScrollBar();
        bar->init();
        bar->autorelease();
        bar->_background = GameSprite::createFill(WIDTH, height, Color3B(60, 60, 60));
        bar->_bar = GameSprite::createFill(WIDTH, height, Color3B(220, 220, 220));
        bar->addChild(bar->_background);
        bar->addChild(bar->_bar);
        bar->_basePosition = Vec2(x + width - WIDTH, y);
        bar->_baseHeight = height;
        bar->_background->setLayerId(barLayer->getLayerId());
        bar->_bar->setLayerId(barLayer->getLayerId());
        barLayer->addChild(bar);
        scrollLayer->setScrollBar(bar);
    }
    bar->setVisible(true);
    bar->_max = total;
    if (bar->_now > bar->_max) bar->_now = std::max(bar->_min, bar->_max);
    bar->update();
    return bar;
}

ScrollBar* ScrollBar::create(int scrollLayerId, int barLayerId, float x, float y, float width, float height,
                             float total, bool vertical) {
    LayerManager* layers = LayerManager::getInstance();
    return create(layers->get(scrollLayerId), layers->get(barLayerId), x, y, width, height, total, vertical);
}

void ScrollBar::setNowValue(float value) { _now = std::max(_min, std::min(_max, value)); }

void ScrollBar::setBaseHeight(float height) {
    _baseHeight = height;
    update();
}

float ScrollBar::getBarLength() const {
    const float range = _max - _min;
    return range < _baseHeight * 0.8f ? _baseHeight - range : _baseHeight / 5.0f;
}

void ScrollBar::update() {
    if (!_background || !_bar) return;
    Node* layer = getParent();
    const float length = getBarLength();
    const float travel = _baseHeight - length;
    const float fraction = _max > _min ? (_now - _min) / (_max - _min) : 0.0f;
    const float left = _basePosition.x - (_highlight ? 4.0f : 0.0f);
    _background->setContentSize(Size(WIDTH, _baseHeight));
    _background->setPosition(CommonUtils::convertPosition(layer, _basePosition.x, _basePosition.y));
    _bar->setContentSize(Size(WIDTH, length));
    _bar->setPosition(CommonUtils::convertPosition(layer, left, _basePosition.y + fraction * travel));
    _bar->setColor(_highlight ? Color3B(128, 128, 255) : Color3B(220, 220, 220));
}

void ScrollBar::setHighlight(bool on) {
    _highlight = on;
    setNowValue(static_cast<float>(static_cast<int>(_now)));
    update();
}

bool ScrollBar::isTouchObject(Touch* touch) const {
    if (!_touchEnabled || !touch || !_background) return false;
    const Vec2 at = touch->getLocationInView();
    const Node* layer = getParent();
    const float layerX = layer ? layer->getPosition().x : 0.0f;
    const Rect strip(_basePosition.x + layerX, _basePosition.y, WIDTH, _baseHeight);
    return strip.containsPoint(at);
}

float ScrollBar::getValueByPosition(float y) const {
    const float length = getBarLength();
    const float travel = _baseHeight - length;
    if (travel <= 0) return _min;
    const float value = _min + (_max - _min) / travel * (y - _basePosition.y - length / 2.0f);
    return std::max(_min, std::min(_max, value));
}
