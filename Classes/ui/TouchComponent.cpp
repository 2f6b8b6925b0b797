#include "ui/TouchComponent.h"

#include "core/Director.h"
#include "core/EventDispatcher.h"
#include "core/EventListener.h"
#include "core/Touch.h"
#include "common/TouchSlop.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"

using namespace engine;

void TouchComponent::cancelAll() {
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(CANCEL_EVENT);
}

TouchComponent::TouchComponent() = default;

TouchComponent::~TouchComponent() {
    unregisterListeners();
    _touchListener.reset();
    _cancelListener.reset();
}

std::string TouchComponent::getTypeName() const {
    static const std::string name(TYPE_NAME);
    return name;
}

// ---------------------------------------------------------------- life cycle

bool TouchComponent::onInit() {
    _cancelListener = EventListenerCustom::create(CANCEL_EVENT, [this](EventCustom*) { abandonTouch(); });
    _touchListener = EventListenerTouchOneByOne::create();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](Touch* t, Event* e) { return listenBegan(t, e); };
    _touchListener->onTouchMoved = [this](Touch* t, Event* e) { listenMoved(t, e); };
    _touchListener->onTouchEnded = [this](Touch* t, Event* e) { listenEnded(t, e); };
    // A touch the engine takes back is gone: no tap, no long press.
    _touchListener->onTouchCancelled = [this](Touch*, Event*) { abandonTouch(); };
    return true;
}

void TouchComponent::onStart() { registerListeners(); }

void TouchComponent::onEnter() {
    GameComponent::onEnter();
    // Moving the owner to another parent cleans it up, which drops its
    // listeners; the first update registers them for a component not started.
    if (isStarted()) registerListeners();
}

void TouchComponent::registerListeners() {
    Node* owner = getOwner();
    if (!owner || !owner->getEventDispatcher()) return;
    if (_dispatcher == owner->getEventDispatcher() && _touchListener->isRegistered() &&
        _cancelListener->isRegistered()) {
        return;
    }
    unregisterListeners();
    // A listener dropped during the dispatch in progress cannot be added
    // again until it ends: a copy takes its place.
    replaceWithCopy(_touchListener);
    replaceWithCopy(_cancelListener);
    _dispatcher = owner->getEventDispatcher();
    _dispatcher->addEventListenerWithSceneGraphPriority(_cancelListener.get(), owner);
    _dispatcher->addEventListenerWithSceneGraphPriority(_touchListener.get(), owner);
}

void TouchComponent::onRemove() {
    unregisterListeners();
    abandonTouch();
    GameComponent::onRemove();
}

template <class Listener>
void TouchComponent::replaceWithCopy(engine::RefPtr<Listener>& listener) {
    // The clone is the pool's; the holder takes its own reference.
    listener = engine::RefPtr<Listener>(listener->clone());
}

void TouchComponent::unregisterListeners() {
    if (!_dispatcher) return;
    _dispatcher->removeEventListener(_touchListener.get());
    _dispatcher->removeEventListener(_cancelListener.get());
    _dispatcher = nullptr;
}

void TouchComponent::onUpdate(float) {
    if (isInStateSlideOfLayer() || !isActive()) return;
    if (!_longArmed) return;
    if (_longCount >= _longThreshold && _enabled) {
        if (onTouchLong(_longTouch.get(), nullptr)) {
            resetLongTouch();
            _longFired = true;
        }
    }
    ++_longCount;
}

// ---------------------------------------------------------------- state

void TouchComponent::setSwallowTouches(bool swallow) {
    if (_touchListener) _touchListener->setSwallowTouches(swallow);
}

void TouchComponent::setCheckLongTouch(Touch* touch, Event*) {
    _longArmed = true;
    _longCount = 0;
    _longTouch = touch;
}

void TouchComponent::resetLongTouch() {
    _longArmed = false;
    _longTouch = nullptr;
}

void TouchComponent::changePressing(bool pressing) {
    if (_pressing == pressing) return;
    _pressing = pressing;
    onPressingChanged(pressing);
}

bool TouchComponent::isBlocked() const { return IsSceneSwitching() || isInStateSlideOfLayer() || !isActive(); }

bool TouchComponent::isBounds(const Vec2& worldPoint) const {
    Node* owner = getOwner();
    if (!owner) return false;
    GameLayer* layer = getOwnerLayer();
    if (layer && !layer->containsClipWithViewPoint(worldPoint)) return false;
    const Vec2 local = owner->getParent() ? owner->getParent()->convertToNodeSpace(worldPoint) : worldPoint;
    return owner->getBoundingBox().containsPoint(local);
}

bool TouchComponent::isOutsideAncestors(Touch* touch) const {
    const Vec2 at = touch->getLocation();
    for (Node* node = getOwner(); node; node = node->getParent()) {
        const Rect box(node->convertToWorldSpace(node->getAnchorPointInPoints()), node->getBoundingBox().size);
        if (!box.containsPoint(at)) return true;
    }
    return false;
}

void TouchComponent::abandonTouch() {
    changePressing(false);
    _beganInside = false;
    _moved = false;
    _longFired = false;
    _firstTouch = nullptr;
    resetLongTouch();
}

// ---------------------------------------------------------------- listener

bool TouchComponent::listenBegan(Touch* touch, Event* event) {
    Node* owner = getOwner();
    if (!owner || !touch) return false;
    if (owner->getName() == "ko" && isOutsideAncestors(touch)) return false;
    if (isBlocked()) return false;
    // A window's mask takes the touches of everything drawn beneath it.
    if (_enabled && isBounds(touch->getLocation()) &&
        !LayerManager::getInstance()->isUnderMask(owner, touch->getLocation())) {
        _beganInside = true;
        changePressing(true);
        onTouchBegan(touch, event);
        return true;
    }
    _beganInside = false;
    _pressing = false;
    return false;
}

void TouchComponent::listenMoved(Touch* touch, Event* event) {
    if (isBlocked()) return;
    if (_beganInside && _enabled) {
        changePressing(isBounds(touch->getLocation()));
        onTouchMoved(touch, event);
    } else {
        changePressing(false);
    }
}

void TouchComponent::listenEnded(Touch* touch, Event* event) {
    if (isBlocked()) {
        // The press state waits for the next touch or a cancel; the long
        // press of a lifted finger must not fire once the block ends.
        resetLongTouch();
        return;
    }
    const bool wasPressing = _pressing;
    changePressing(false);
    if (_beganInside && _enabled) {
        _beganInside = false;
        if (_moved) onTouchMoveEnded(touch, event);
        // The lift that ends a long press belongs to it, the one that ends a
        // drag (a list scrolled under a plate) to the drag: no tap, in every
        // grid alike, and nothing left over for the next touch.
        if (wasPressing && !_longFired && !_moved) {
            onTouchEnded(touch, event);
        } else {
            onTouchCancelled(touch, event);
        }
        return;
    }
    _pressing = false;
    _beganInside = false;
    resetLongTouch();
}

// ---------------------------------------------------------------- default handlers

bool TouchComponent::onTouchBegan(Touch* touch, Event* event) {
    setCheckLongTouch(touch, event);
    _startPoint = touch->getLocationInView();
    _moved = false;
    _longFired = false;
    _firstTouch = touch;
    onBegan();
    return true;
}

bool TouchComponent::onTouchMoved(Touch* touch, Event*) {
    // Once past the slop the touch stays a drag, even back where it began.
    if (!_moved && !isPastTouchSlop(_startPoint, touch->getLocationInView())) return true;
    _moved = true;
    resetLongTouch();
    onMoved(touch, _firstTouch.get());
    return true;
}

bool TouchComponent::onTouchLong(Touch*, Event*) {
    onLongTouch();
    return true;
}

bool TouchComponent::onTouchMoveEnded(Touch* touch, Event*) {
    onMoveEnded(touch, _firstTouch.get());
    _firstTouch = nullptr;
    return true;
}

bool TouchComponent::onTouchEnded(Touch*, Event*) {
    resetLongTouch();
    if (onTap && _tapAllowed) onTap();
    onRelease();
    return true;
}

bool TouchComponent::onTouchCancelled(Touch*, Event*) {
    resetLongTouch();
    onCancelled();
    onRelease();
    return true;
}

// ---------------------------------------------------------------- node helpers

namespace ccsutil {
namespace node {

TouchComponent* addTouchComponent(Node* node, std::function<void()> tapAction) {
    return component::add_component<TouchComponent>(node, TouchComponent::Callback(std::move(tapAction)));
}

TouchComponent* getTouchComponent(const Node* node) {
    if (!node) return nullptr;
    const auto found = component::component_impl::get_components_of<TouchComponent>(node);
    return found.empty() ? nullptr : found.front();
}

}  // namespace node
}  // namespace ccsutil
