/*
 * Draws a scroll bar from a background and a bar, each made of two ends and a centre that alone is
 * stretched in height. create() attaches one bar to a scroll layer and reuses it on later calls.
 * setNowValue() only stores a clamped value; update() turns it into the bar's length and place.
 * getValueByPosition() goes the other way, from a touch height to a value, and stores nothing.
 * _barPos is the top of the bar's travel, not where the bar is at the moment.
 */
#include "ui/ScrollBar.h"

#include <algorithm>

#include "base/Log.h"
#include "core/Touch.h"
#include "common/CommonUtils.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/GameSprite.h"

using namespace engine;

namespace {
constexpr const char* kTag = "ScrollBar";
// The usual sizes of the pieces, for a missing image.
constexpr float kBgWidth = 16, kBgEnd = ScrollBar::BG_ENDS / 2;
constexpr float kBarWidth = 12, kBarEnd = ScrollBar::BAR_ENDS / 2;
constexpr float kCenterHeight = 10;
const Color3B kWhite(255, 255, 255);
const Color3B kHighlight(128, 128, 255);

// The height as drawn, scale included, so that pieces stacked by it still meet after a stretch.
float heightOf(const GameSprite* piece) { return piece->getContentSize().height * piece->getScaleY(); }

// Scales the piece to a drawn height: 150 on a 10 high image gives 15. A negative height gives 0,
// and so does an image of no height, which avoids a division by zero.
void stretch(GameSprite* piece, float height) {
    const float base = piece->getContentSize().height;
    piece->setScaleY(base > 0 ? std::max(0.0f, height) / base : 0.0f);
}

void place(GameSprite* piece, float x, float y) {
    // A piece is a child of the bar, so its grandparent, the layer holding the bar, is what the
    // conversion gets.
    piece->setPosition(CommonUtils::convertPosition(piece->getParent() ? piece->getParent()->getParent() : nullptr,
                                                    x, y));
}
}  // namespace

// ---------------------------------------------------------------- creation

GameSprite* ScrollBar::addPiece(const char* path, float fallbackWidth, float fallbackHeight, int layerId) {
    GameSprite* piece = nullptr;
    if (Texture2D* texture = CommonUtils::getTextureForCpk(path)) piece = GameSprite::init(texture);
    if (!piece) {
        ENGINE_LOGW(kTag, "no image '%s': a plain piece", path);
        piece = GameSprite::createFill(fallbackWidth, fallbackHeight, kWhite);
    }
    // The reference point is the middle of the top edge, which lets the placing code stack pieces
    // downwards by their heights.
    piece->setAnchorPoint(Vec2(0.5f, 1.0f));
    piece->setLayerId(layerId);
    addChild(piece);
    return piece;
}

void ScrollBar::build(GameLayer* barLayer) {
    const int id = barLayer->getLayerId();
    _bgCenter = addPiece(BG_CENTER, kBgWidth, kCenterHeight, id);
    _bgTop = addPiece(BG_TOP, kBgWidth, kBgEnd, id);
    // The lower end is the top image turned over, which is why setBasePosition() places it
    // differently from the bar's lower end.
    _bgBottom = addPiece(BG_TOP, kBgWidth, kBgEnd, id);
    _bgBottom->setRotation(180);
    _barCenter = addPiece(BAR_CENTER, kBarWidth, kCenterHeight, id);
    _barTop = addPiece(BAR_TOP, kBarWidth, kBarEnd, id);
    _barBottom = addPiece(BAR_BOTTOM, kBarWidth, kBarEnd, id);
}

ScrollBar* ScrollBar::create(GameLayer* scrollLayer, GameLayer* barLayer, float x, float y, float width,
                             float height, float total, bool vertical) {
    if (!scrollLayer || !barLayer) return nullptr;
    if (vertical) scrollLayer->setScrollHeight(0, total);
    else scrollLayer->setScrollWidth(0, total);
    // A layer that already has a bar keeps it: the position, height and bar layer passed in are
    // then ignored and only the total takes effect.
    ScrollBar* bar = scrollLayer->getScrollBar();
    if (!bar) {
        bar = new ScrollBar();
        bar->init();
        bar->autorelease();
        barLayer->addChild(bar);
        // The order matters here: setBaseHeight() needs the centre piece to stretch it, and the
        // positioning needs the stretched height to place the lower end.
        bar->build(barLayer);
        bar->_min = 0;
        bar->_now = 0;
        bar->setBaseHeight(height);
        // A background 16 wide gives a half of 8, so the bar's middle lands 2 short of the right
        // edge.
        const float half = float(int(bar->_bgCenter->getContentSize().width / 2));
        bar->setScrollbarPositionUI(x + width - (half - 6), y - 6);
        scrollLayer->setScrollBar(bar);
    }
    bar->setVisible(true);
    bar->_max = total;
    // Shorter content pulls the current value back to the new end.
    if (bar->_now > bar->_max) bar->_now = std::max(bar->_min, bar->_max);
    bar->update();
    return bar;
}

ScrollBar* ScrollBar::create(int scrollLayerId, int barLayerId, float x, float y, float width, float height,
                             float total, bool vertical) {
    LayerManager* layers = LayerManager::getInstance();
    return create(layers->get(scrollLayerId), layers->get(barLayerId), x, y, width, height, total, vertical);
}

ScrollBar* ScrollBar::create(GameLayer* scrollLayer, GameLayer* barLayer, const Rect* rect, float total, bool) {
    if (!rect) return nullptr;
    return create(scrollLayer, barLayer, rect->origin.x, rect->origin.y, rect->size.width, rect->size.height, total,
                  true);
}

// ---------------------------------------------------------------- values

void ScrollBar::setNowValue(float value) { _now = std::max(_min, std::min(_max, value)); }

void ScrollBar::setBaseHeight(float height) {
    _baseHeight = height;
    // Only the centre changes here; the lower end stays where it was until setBasePosition() runs
    // again.
    if (_bgCenter) stretch(_bgCenter, height - BG_ENDS);
}

float ScrollBar::getBarLength() const {
    const float range = _max - _min;
    const float fifth = _baseHeight / 5;
    // The bar shrinks by one unit for each unit of range, down to a fifth of the base height. With
    // a base of 300, a range of 100 gives 200, and a range of 280 gives 60 rather than 20.
    return _baseHeight - range > fifth ? _baseHeight - range : fifth;
}

void ScrollBar::update() {
    if (!_barCenter) return;
    const float range = _max - _min;
    _barLength = getBarLength();
    stretch(_barCenter, _barLength - BAR_ENDS);
    // No range: the content fits and the bar stays at its top.
    const float travel = range > 0 ? (_baseHeight - _barLength) * _now / range : 0.0f;
    // Travel is added to the fixed top and not stored, so repeated updates don't drift. With a
    // base of 300, a range of 280 and a value of 140, the bar is 60 long and sits 120 down.
    setBarPosition(_barPos.x, _barPos.y + travel);
}

// ---------------------------------------------------------------- places

void ScrollBar::setBasePosition(float x, float y) {
    if (!_bgTop) return;
    place(_bgTop, x, y);
    const float centreTop = y + heightOf(_bgTop);
    place(_bgCenter, x, centreTop);
    // Turned over about its top: its reference point sits one piece lower.
    place(_bgBottom, x, centreTop + heightOf(_bgCenter) + heightOf(_bgBottom));
}

void ScrollBar::setBarPosition(float x, float y) {
    // Moves the pieces without touching _barPos, unlike setPositionForHighlight().
    if (!_barTop) return;
    place(_barTop, x, y);
    const float centreTop = y + heightOf(_barTop);
    place(_barCenter, x, centreTop);
    place(_barBottom, x, centreTop + heightOf(_barCenter));
}

void ScrollBar::setScrollbarPositionUI(float x, float y) {
    // _savedPos is set too, so that switching off a highlight that was never on leaves the bar
    // here.
    _basePos = _barPos = _savedPos = Vec2(x, y);
    setBasePosition(x, y);
    setBarPosition(x, y);
}

void ScrollBar::setPositionForHighlight(float x, float y) {
    _barPos = Vec2(x, y);
    setBasePosition(_basePos.x, _basePos.y);
    setBarPosition(x, y);
}

void ScrollBar::setHighlight(bool on) {
    _highlight = on;
    // build() makes the six pieces together, so this one check covers them all.
    if (_barTop) {
        if (on) {
            // Switching off returns to the place stored here, so each switch on needs its switch
            // off before the next.
            _savedPos = _barPos;
            setPositionForHighlight(_barPos.x - HIGHLIGHT_SHIFT, _barPos.y);
        } else {
            setPositionForHighlight(_savedPos.x, _savedPos.y);
        }
        for (GameSprite* piece : {_bgTop, _bgCenter, _bgBottom, _barTop, _barCenter, _barBottom}) {
            piece->setScaleX(on ? 1.5f : 1.0f);
            piece->setColor(on ? kHighlight : kWhite);
        }
    }
    // Drops the fraction, 12.7 becoming 12. The update is needed because the positioning above put
    // the bar at the top of its travel.
    setNowValue(float(int(_now)));
    update();
}

// ---------------------------------------------------------------- touches

bool ScrollBar::isTouchObject(Touch* touch) const {
    if (!_touchEnabled || !touch || !_bgCenter) return false;
    return CommonUtils::isTouchTag(touch, getParent(), _bgCenter);
}

float ScrollBar::getValueByPosition(float y) const {
    const float length = getBarLength();
    const float room = _baseHeight - length;
    // The content fits: nothing to scroll to.
    if (room <= 0) return _min;
    const auto* layer = dynamic_cast<const GameLayer*>(getParent());
    const float layerY = layer ? layer->getPositionUI().y : 0.0f;
    // The inverse of update(), with the bar's middle brought to the touch. With a base of 300, a
    // range of 280 and the top at 0, a y of 150 less half the length of 60 is 120, which times 280
    // / 240 gives 140.
    const float value = _min + (_max - _min) / room * (y - (_barPos.y - layerY) - length / 2);
    return std::max(_min, std::min(_max, value));
}
