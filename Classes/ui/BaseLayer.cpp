/*
 * Gives a layer its touch listeners and default handlers that do nothing but accept.
 */
#include "ui/BaseLayer.h"

using namespace engine;

BaseLayer::BaseLayer() {
    Layer::init();
    autorelease();
    // The handlers are virtual, so a subclass's override is what gets called.
    _touch.attach(this, &BaseLayer::onTouchBegan, &BaseLayer::onTouchMoved, &BaseLayer::onTouchEnded,
                  &BaseLayer::onTouchCancelled);
}

BaseLayer::~BaseLayer() = default;

// Accepting by default lets a subclass override only the later handlers and still receive them.
bool BaseLayer::onTouchBegan(Touch*, Event*) { return true; }
void BaseLayer::onTouchMoved(Touch*, Event*) {}
void BaseLayer::onTouchEnded(Touch*, Event*) {}
void BaseLayer::onTouchCancelled(Touch*, Event*) {}
void BaseLayer::onTouchesBegan(const std::vector<Touch*>&, Event*) {}
void BaseLayer::onTouchesMoved(const std::vector<Touch*>&, Event*) {}
void BaseLayer::onTouchesEnded(const std::vector<Touch*>&, Event*) {}
void BaseLayer::onTouchesCancelled(const std::vector<Touch*>&, Event*) {}
