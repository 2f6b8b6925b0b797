/*
 * Draws, scrolls and slides one layer of a screen. Touches feed a sample history and either drag
 * the content through scrlLayer or move the scroll bar; a flick at release leaves a velocity that
 * moveScroll, once scheduled, spends step by step through the same scrlLayer. A destination move
 * uses that path too, while a slide is an engine action on the node, and touches and inertia stand
 * still while an action runs. Scroll positions end in setLayerPosition, which adds the base
 * offset, and visit brackets the children with scissor commands.
 */
#include "ui/GameLayer.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "core/ActionEase.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "render/GLRenderBackend.h"
#include "render/Renderer.h"
#include "common/CommonUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SceneSwitchFlags.h"
#include "ui/ScrollBar.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

Rect wholeWindow() {
    const Size s = Director::getInstance()->getWinSize();
    return Rect(0, 0, s.width, s.height);
}

// Sets hit only when v lies outside the range, so a value exactly on a limit does not count; hit
// is never cleared here, which lets one flag collect both axes. If lo exceeds hi, lo wins.
float clampTo(float v, float lo, float hi, bool& hit) {
    if (v > hi) {
        v = hi;
        hit = true;
    }
    if (v < lo) {
        v = lo;
        hit = true;
    }
    return v;
}

}  // namespace

GameLayer::GameLayer(int layerId) : _layerId(layerId) {
    // Both callbacks read _renderer and _clipRect when the command executes, not when it is
    // queued. They capture this, so the layer must outlive its queued commands.
    _scissorOn.func = [this] {
        if (GLRenderBackend* gl = GLRenderBackend::from(_renderer)) gl->pushScissor(_clipRect);
    };
    _scissorOff.func = [this] {
        if (GLRenderBackend* gl = GLRenderBackend::from(_renderer)) gl->popScissor();
    };
}

// ---------------------------------------------------------------- life cycle

void GameLayer::initialize() { reset(); }

void GameLayer::reset() {
    removeAllChildren();
    // Also drops the scroll bar pointer, so a bar has to be set again even when resetSettings is
    // called alone and the children stay.
    resetSettings();
    _scrollBar = nullptr;
}

void GameLayer::resetSettings() {
    _scrollPosition = Vec2();
    _baseOffset = Vec2();
    _minX = _minY = _maxX = _maxY = 0;
    _velocity = Vec2();
    _lastTouch = Vec2();
    _destination = Vec2();
    if (_layerId != LayerManager::LAYER_STATUS_BAR) {
        const LayerManager* manager = LayerManager::getInstance();
        _baseOffset = Vec2(manager->getOffsetX(), manager->getOffsetY());
    }
    setPosition(_scrollPosition + _baseOffset);
    _history.fill(Vec2());
    _inertia = _moved = _touchInScrollArea = _movingToDestination = false;
    _verticalScroll = _horizontalScroll = false;
    _active = true;
    _slideEnabled = true;
    _clipRect = wholeWindow();
    _scrollArea = wholeWindow();
    _scrollBar = nullptr;
    _slideState = 0;
    _touchState = 0;
    setVisible(true);
    setName("");
}

void GameLayer::resetScrollState() {
    // _inertia is left as it is; a later moveScroll step that finds the zero velocity clears it.
    _touchState = 0;
    _velocity = Vec2();
}

// ---------------------------------------------------------------- positions

void GameLayer::setPositionUI(const Vec2& p) { setPosition(Vec2(p.x + _baseOffset.x, -(p.y + _baseOffset.y))); }

Vec2 GameLayer::getPositionUI() const {
    const Vec2& at = getPosition();
    return Vec2(at.x - _baseOffset.x, -at.y - _baseOffset.y);
}

// Unlike setPositionUI this does not negate y, because scroll positions already point up.
void GameLayer::setLayerPosition(const Vec2& p) { setPosition(p + _baseOffset); }

// ---------------------------------------------------------------- clipping

void GameLayer::setClip(int x, int y, int width, int height) {
    const Vec2 gl = Director::getInstance()->convertToGL(Vec2(static_cast<float>(x), static_cast<float>(y)));
    // The rectangle's origin is its bottom left corner, so the height comes off the converted top
    // edge: a top at 860 with height 200 and no offset gives an origin y of 660.
    _clipRect = Rect(gl.x + _baseOffset.x, gl.y + _baseOffset.y - static_cast<float>(height),
                     static_cast<float>(width), static_cast<float>(height));
}

void GameLayer::setClip(const LayoutCache* item) {
    if (item) setClipArea(item->rect);
}

bool GameLayer::setClipArea(const Rect& area) {
    int x = 0, y = 0, width = 0, height = 0;
    // All four values are converted before the clip is touched, so a refusal cannot leave it half
    // changed.
    if (!floatToInt(area.origin.x, &x) || !floatToInt(area.origin.y, &y) || !floatToInt(area.size.width, &width) ||
        !floatToInt(area.size.height, &height)) {
        ENGINE_LOGW("GameLayer", "layer %d: clip (%g, %g, %g, %g) is no rectangle of whole points; clip kept",
                    getLayerId(), static_cast<double>(area.origin.x), static_cast<double>(area.origin.y),
                    static_cast<double>(area.size.width), static_cast<double>(area.size.height));
        return false;
    }
    setClip(x, y, width, height);
    return true;
}

void GameLayer::clearClip() { _clipRect = wholeWindow(); }

bool GameLayer::containsClipWithViewPoint(const Vec2& point) const { return _clipRect.containsPoint(point); }

void GameLayer::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (!isVisible() || !renderer) return;
    // The scissor goes on the backend's stack, so a foreign command between
    // the two cannot leave it switched on for the next layer.
    _renderer = renderer;
    // The push, the children and the pop are queued in this order; an invisible layer has already
    // returned, so neither scissor command is queued without the other.
    _scissorOn.init(getGlobalZOrder(), parentTransform, parentFlags);
    renderer->addCommand(&_scissorOn);
    BaseLayer::visit(renderer, parentTransform, parentFlags);
    _scissorOff.init(getGlobalZOrder(), parentTransform, parentFlags);
    renderer->addCommand(&_scissorOff);
}

// ---------------------------------------------------------------- scrolling

void GameLayer::setScrollHeight(float minimum, float maximum) {
    _minY = minimum;
    _maxY = maximum;
    _verticalScroll = true;
}

void GameLayer::setScrollWidth(float maximum, float width) {
    // The width comes in as a positive amount: a maximum of 0 and a width of 500 allow x from -500
    // to 0.
    _minX = -width;
    _maxX = maximum;
    _horizontalScroll = true;
}

void GameLayer::setScrollArea(const LayoutCache* item) {
    if (item) _scrollArea = item->rect;
}

bool GameLayer::isScrlArea(Touch* touch) const {
    if (!touch || (!_verticalScroll && !_horizontalScroll)) return false;
    const Vec2 world = convertToWorldSpace(_scrollArea.origin);
    const Rect area(world.x, _scrollArea.origin.y, _scrollArea.size.width, _scrollArea.size.height);
    return area.containsPoint(touch->getLocationInView());
}

bool GameLayer::containsScrlAreaWithViewPoint(const Vec2& point) const {
    const Rect& a = _scrollArea;
    // Flips the area's y within the content height: in a content 960 high, an area at y 100 with
    // height 200 starts at 660.
    const Rect flipped(a.origin.x, getContentSize().height - (a.origin.y + a.size.height), a.size.width,
                       a.size.height);
    return flipped.containsPoint(point);
}

void GameLayer::setScrollPosition(const Vec2& p) {
    Vec2 at = p;
    bool unused = false;
    // An axis whose range was never set has the limits 0 and 0 after a reset, so it is held at 0.
    at.y = clampTo(at.y, _minY, _maxY, unused);
    at.x = clampTo(at.x, _minX, _maxX, unused);
    _scrollPosition = at;
    setLayerPosition(at);
    if (_scrollBar) {
        _scrollBar->setNowValue(at.y);
        _scrollBar->update();
    }
}

void GameLayer::scrlLayer(const Vec2& delta) {
    if ((!_verticalScroll && !_horizontalScroll) || !_touchInScrollArea) return;
    // The delta's y points down while the scroll y points up, hence the minus: a finger moving up
    // by 10 gives delta.y -10 and raises the scroll position by 10.
    float y = _verticalScroll ? _scrollPosition.y - delta.y : _scrollPosition.y;
    float x = _horizontalScroll ? _scrollPosition.x + delta.x : _scrollPosition.x;
    bool hit = false;
    y = clampTo(y, _minY, _maxY, hit);
    x = clampTo(x, _minX, _maxX, hit);
    if (_movingToDestination) {
        if (x == _destination.x && y == _destination.y) {
            hit = true;
        } else {
            if ((delta.x > 0 && x > _destination.x) || (delta.x < 0 && x < _destination.x)) {
                x = _destination.x;
                hit = true;
            }
            // Stops at the destination instead of stepping past it: from y 95 towards 100, a
            // delta.y of -10 would give 105, which is cut to 100 and counts as a hit.
            if ((delta.y > 0 && y < _destination.y) || (delta.y < 0 && y > _destination.y)) {
                y = _destination.y;
                hit = true;
            }
        }
    }
    // Advances by the full delta even when the position was clamped, so dragging back from a limit
    // moves the content at once rather than first making up the overshoot.
    _lastTouch += delta;
    setScrollPosition(Vec2(x, y));
    if (std::fabs(delta.x) > TAP_CANCEL_STEP || std::fabs(delta.y) > TAP_CANCEL_STEP) TouchComponent::cancelAll();
    if (hit) stopInertia();
}

void GameLayer::moveScroll(float) {
    // Sliding means that some action runs on this node, not just one from startSlide; inertia is
    // kept and resumes afterwards.
    if (isSliding()) return;
    // Deactivating the layer ends a flick, but a destination move carries on. Its flag is cleared
    // here, on the step after the one that arrived, and touches stay blocked until then.
    if (!_active && !_movingToDestination) {
        _inertia = false;
    } else if (_movingToDestination && _scrollPosition == _destination) {
        _movingToDestination = false;
    }
    if ((!_verticalScroll && !_horizontalScroll) || !_inertia) return;
    // Kept for destination moves: 0.55 would decay to 0.495, below the stop speed, so 0.55 is
    // restored and the move goes on. A move given 0.5 or less from the start stops at once.
    const Vec2 before = _velocity;
    _velocity *= INERTIA_DECAY;
    // A destination move never slows below the stop speed.
    if (_movingToDestination && _velocity.length() < INERTIA_STOP) _velocity = before;
    if (_velocity.length() > INERTIA_STOP) {
        scrlLayer(_velocity);
    } else {
        stopInertia();
    }
}

void GameLayer::setScheduleMoveScroll() {
    schedule([this](float dt) { moveScroll(dt); }, MOVE_SCROLL_KEY);
}

// The velocity has to point at the destination in view orientation: a negative y raises the scroll
// position.
void GameLayer::setDestPosition(float x, float y, const Vec2& velocity) {
    _destination = Vec2(x, y);
    _velocity = velocity;
    _inertia = true;
    _movingToDestination = true;
    // scrlLayer ignores steps unless this is set, and here no touch has set it.
    _touchInScrollArea = true;
}

void GameLayer::setScrollBarVisible(bool visible) {
    if (_scrollBar) _scrollBar->setVisible(visible);
}

void GameLayer::stopInertia() {
    _inertia = false;
    _velocity = Vec2();
}

// ---------------------------------------------------------------- touch history

void GameLayer::addTouchPosition(const Vec2& point) {
    // Rotating brings the oldest sample to the back, where the new one overwrites it.
    std::rotate(_history.begin(), _history.begin() + 1, _history.end());
    _history.back() = point;
}

Vec2 GameLayer::getNewestAccelOfTouchPositions() const { return _history.back() - _history.front(); }

Vec2 GameLayer::getNewestSubOfTouchPositionsDuring(int n) const {
    // Keeps the index inside the history: n = 2 reads entry 7 of 0 to 9, and a larger n than 9
    // reads the oldest.
    n = std::max(0, std::min(HISTORY - 1, n));
    return _history.back() - _history[static_cast<size_t>(HISTORY - 1 - n)];
}

// ---------------------------------------------------------------- touches

bool GameLayer::isTouchBlocked() const {
    return !_active || _movingToDestination || LayerManager::getInstance()->getScrollLock() || isSliding() ||
           SceneSwitchFlags::isSwitching();
}

bool GameLayer::onTouchBegan(Touch* touch, Event*) {
    // A blocked touch is still claimed, but leaves the scroll state and history unchanged.
    if (isTouchBlocked()) return true;
    _touchInScrollArea = isScrlArea(touch);
    _lastTouch = touch->getLocationInView();
    addTouchPosition(_lastTouch);
    _touchState = 1;
    if (_scrollBar && _scrollBar->isTouchObject(touch) && !LayerManager::getInstance()->getScrollLock()) {
        // Taking hold of the bar replaces the content drag, so the two never act on the same move.
        _touchState = 2;
        _scrollBar->setHighlight(true);
    }
    return true;
}

void GameLayer::onTouchMoved(Touch* touch, Event*) {
    if (!isVisible() || isTouchBlocked()) return;
    const Vec2 at = touch->getLocationInView();
    addTouchPosition(at);
    if (_touchState == 1) {
        scrlLayer(at - _lastTouch);
    } else if (_touchState == 2 && _scrollBar) {
        const float value = _scrollBar->getValueByPosition(at.y);
        _scrollBar->setNowValue(value);
        _scrollBar->update();
        _scrollPosition.y = value;
        setLayerPosition(_scrollPosition);
    }
    _moved = true;
}

void GameLayer::onTouchEnded(Touch* touch, Event*) {
    if (isTouchBlocked()) return;
    addTouchPosition(touch->getLocationInView());
    if (_touchState == 1) {
        // Began, moved and ended each add a sample, so two places back is still this touch. A
        // plain tap adds only two, which is why _moved is required.
        const Vec2 flick = getNewestSubOfTouchPositionsDuring(2);
        if (_moved && flick.length() > FLICK_MIN) {
            _inertia = true;
            // A flick of 12 points starts at 6; moveScroll decays before it steps, so the first
            // step is 5.4.
            _velocity = flick * 0.5f;
        } else {
            stopInertia();
        }
    } else if (_touchState == 2) {
        if (_scrollBar) _scrollBar->setHighlight(false);
        stopInertia();
    }
    _touchState = 0;
    _moved = false;
}

void GameLayer::onTouchCancelled(Touch*, Event*) {}

// ---------------------------------------------------------------- slides

bool GameLayer::startSlide(const Vec2& from, const Vec2& to, float duration, float delayBefore, float delayAfter,
                           float easeRate, std::function<void()> onDone) {
    if (!_slideEnabled) return false;
    // Stopping the running actions also discards the previous slide's completion callback.
    stopAllActions();
    // A stopped slide never reaches its completion step.
    _slideState = 0;
    // An inactive layer still slides, but is not made visible for it.
    if (_active) setVisible(true);
    if (duration < 0) duration = computeSlideTime(from, to);
    // Equal end points with a computed duration also land here, since their distance gives 0; the
    // delays are skipped.
    if (duration == 0) {
        setPositionUI(to);
        return true;
    }
    setPositionUI(from);
    const LayerManager* manager = LayerManager::getInstance();
    // The same conversion as setPositionUI, using the manager's offset, because MoveTo takes an
    // engine position.
    const Vec2 target(to.x + manager->getOffsetX(), -(to.y + manager->getOffsetY()));
    runAction(Sequence::create(DelayTime::create(delayBefore), EaseOut::create(MoveTo::create(duration, target), easeRate),
                               DelayTime::create(delayAfter), CallFunc::create([this, onDone] {
                                   _slideState = 0;
                                   if (onDone) onDone();
                               })));
    _slideState = 1;
    return true;
}

bool GameLayer::startSlide(const Vec2& to, float duration, float delayBefore, float delayAfter, float easeRate) {
    // Starts from wherever the layer is now, so a call during a slide continues without a jump.
    return startSlide(getPositionUI(), to, duration, delayBefore, delayAfter, easeRate);
}

float GameLayer::computeSlideTime(const Vec2& from, const Vec2& to) {
    if (from.y == to.y) return std::fabs(from.x - to.x) * 0.001f;
    if (from.x == to.x) return std::fabs(from.y - to.y) * 0.001f;
    // From (0, 0) to (300, 400) the distance is 500, which takes 0.5 seconds.
    return from.distance(to) * 0.001f;
}
