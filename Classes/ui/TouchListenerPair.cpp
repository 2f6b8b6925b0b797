#include "ui/TouchListenerPair.h"

#include "core/EventDispatcher.h"
#include "core/EventListener.h"
#include "core/Node.h"

using namespace engine;

TouchListenerPair::TouchListenerPair() = default;

TouchListenerPair::~TouchListenerPair() {
    _single.reset();
    _all.reset();
}

void TouchListenerPair::attach(Node* owner, Callbacks callbacks) {
    if (_single || !owner) return;
    EventDispatcher* dispatcher = owner->getEventDispatcher();

    _single = EventListenerTouchOneByOne::create();
    _single->setSwallowTouches(false);
    _single->onTouchBegan = std::move(callbacks.began);
    _single->onTouchMoved = std::move(callbacks.moved);
    _single->onTouchEnded = std::move(callbacks.ended);
    _single->onTouchCancelled = std::move(callbacks.cancelled);
    dispatcher->addEventListenerWithSceneGraphPriority(_single.get(), owner);

    _all = EventListenerTouchAllAtOnce::create();
    _all->onTouchesBegan = std::move(callbacks.touchesBegan);
    _all->onTouchesMoved = std::move(callbacks.touchesMoved);
    _all->onTouchesEnded = std::move(callbacks.touchesEnded);
    _all->onTouchesCancelled = std::move(callbacks.touchesCancelled);
    dispatcher->addEventListenerWithSceneGraphPriority(_all.get(), owner);
}

void TouchListenerPair::setEnabled(bool enabled) {
    if (_single) _single->setEnabled(enabled);
    if (_all) _all->setEnabled(enabled);
}
