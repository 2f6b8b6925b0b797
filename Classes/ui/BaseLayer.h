#pragma once
#include <vector>

#include "core/Layer.h"
#include "ui/TouchListenerPair.h"

namespace engine {
class Event;
class EventListenerTouchAllAtOnce;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

// A layer whose touch listeners call its own virtual touch operations. It is
// made with new and handed to the deferred-release pool at once: whoever
// keeps it retains it. The one-at-a-time listener does not swallow touches.
class BaseLayer : public engine::Layer {
public:
    BaseLayer();
    ~BaseLayer() override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event);

    engine::Node* getParentScene() const { return getParent(); }
    engine::EventListenerTouchOneByOne* getTouchListener() const { return _touch.single(); }
    engine::EventListenerTouchAllAtOnce* getTouchesListener() const { return _touch.all(); }

private:
    TouchListenerPair _touch;
};
