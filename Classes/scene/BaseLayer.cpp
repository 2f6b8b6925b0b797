/*
 * Registers a single-touch and a multi-touch listener in the constructor and passes their
 * callbacks on to virtual handlers, so a subclass reacts by overriding the ones it needs. By
 * default a single touch is claimed but not swallowed, so other listeners can still get it, and
 * the remaining handlers do nothing. An extra reference to each listener is held until the
 * destructor.
 */
#include "scene/BaseLayer.h"

#include "core/EventDispatcher.h"
#include "core/EventListener.h"

using namespace engine;

BaseLayer::BaseLayer() {
    Layer::init();
    // The new layer belongs to the release pool at once, so whoever creates it must retain it or
    // add it to a parent, and must not delete it.
    autorelease();

    _touchListener = EventListenerTouchOneByOne::create();
    _touchListener->retain();
    _touchListener->setSwallowTouches(false);
    // The handler is looked up when a touch arrives, not here in the constructor, so a subclass's
    // override is the one that runs.
    _touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    _touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    _touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    _touchListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener, this);

    _touchesListener = EventListenerTouchAllAtOnce::create();
    _touchesListener->retain();
    _touchesListener->onTouchesBegan = [this](const std::vector<Touch*>& t, Event* e) { onTouchesBegan(t, e); };
    _touchesListener->onTouchesMoved = [this](const std::vector<Touch*>& t, Event* e) { onTouchesMoved(t, e); };
    _touchesListener->onTouchesEnded = [this](const std::vector<Touch*>& t, Event* e) { onTouchesEnded(t, e); };
    _touchesListener->onTouchesCancelled = [this](const std::vector<Touch*>& t, Event* e) {
        onTouchesCancelled(t, e);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchesListener, this);
}

BaseLayer::~BaseLayer() {
    // The node's destructor unregisters them; ours are the extra references.
    if (_touchListener) _touchListener->release();
    if (_touchesListener) _touchesListener->release();
}

// An override that returns false gives up the later move, end and cancel events of that touch.
bool BaseLayer::onTouchBegan(Touch*, Event*) { return true; }
void BaseLayer::onTouchMoved(Touch*, Event*) {}
void BaseLayer::onTouchEnded(Touch*, Event*) {}
void BaseLayer::onTouchCancelled(Touch*, Event*) {}
void BaseLayer::onTouchesBegan(const std::vector<Touch*>&, Event*) {}
void BaseLayer::onTouchesMoved(const std::vector<Touch*>&, Event*) {}
void BaseLayer::onTouchesEnded(const std::vector<Touch*>&, Event*) {}
void BaseLayer::onTouchesCancelled(const std::vector<Touch*>&, Event*) {}
