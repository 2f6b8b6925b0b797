#pragma once
#include <functional>
#include <string>
#include <vector>
#include "base/Ref.h"

namespace engine {

class Event;
class EventCustom;
class EventDispatcher;
class Node;
class Touch;

// Receives events of one kind from an EventDispatcher. A listener is bound
// either to a node (scene-graph priority: the front-most node hears first) or
// to a fixed priority; the dispatcher retains it while it is registered.
class EventListener : public Ref {
public:
    enum class Type { UNKNOWN, TOUCH_ONE_BY_ONE, TOUCH_ALL_AT_ONCE, CUSTOM };
    using ListenerID = std::string;

    // Whether the listener has what it needs to be registered (callbacks set).
    virtual bool checkAvailable() = 0;
    // A fresh, unregistered listener with the same callbacks and settings.
    virtual EventListener* clone() = 0;

    // A disabled listener stays registered but hears nothing.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    Type getType() const { return _type; }
    const ListenerID& getListenerID() const { return _listenerID; }
    bool isRegistered() const { return _registered; }
    // Paused while its node is off stage or paused.
    bool isPaused() const { return _paused; }
    Node* getAssociatedNode() const { return _node; }
    int getFixedPriority() const { return _fixedPriority; }

protected:
    EventListener(Type type, const ListenerID& id) : _type(type), _listenerID(id) {}
    ~EventListener() override = default;

private:
    friend class EventDispatcher;

    Type _type;
    ListenerID _listenerID;
    bool _enabled = true;
    bool _paused = false;
    bool _registered = false;
    bool _attached = false;  // still held in the dispatcher's lists
    Node* _node = nullptr;
    int _fixedPriority = 0;
};

// One touch at a time: onTouchBegan returning true claims the touch, and only
// the claimer hears its moves, end or cancel. A swallowing listener keeps a
// claimed touch away from the listeners behind it.
class EventListenerTouchOneByOne : public EventListener {
public:
    static const ListenerID LISTENER_ID;
    using TouchCallback = std::function<void(Touch*, Event*)>;

    static EventListenerTouchOneByOne* create();
    EventListenerTouchOneByOne();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    TouchCallback onTouchMoved;
    TouchCallback onTouchEnded;
    TouchCallback onTouchCancelled;

    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowTouches() const { return _swallowTouches; }

    bool checkAvailable() override;
    EventListenerTouchOneByOne* clone() override;

    // Touches this listener has claimed and not yet seen end (retained).
    const std::vector<Touch*>& getClaimedTouches() const { return _claimedTouches; }

protected:
    ~EventListenerTouchOneByOne() override;

private:
    friend class EventDispatcher;
    void claim(Touch* touch);
    bool releaseClaim(Touch* touch);
    void releaseAllClaims();
    bool hasClaimed(const Touch* touch) const;
    std::vector<Touch*> _claimedTouches;
    bool _swallowTouches = false;
};

// All touches of one phase in one call.
class EventListenerTouchAllAtOnce : public EventListener {
public:
    static const ListenerID LISTENER_ID;
    using TouchesCallback = std::function<void(const std::vector<Touch*>&, Event*)>;

    static EventListenerTouchAllAtOnce* create();
    EventListenerTouchAllAtOnce();

    TouchesCallback onTouchesBegan;
    TouchesCallback onTouchesMoved;
    TouchesCallback onTouchesEnded;
    TouchesCallback onTouchesCancelled;

    bool checkAvailable() override;
    EventListenerTouchAllAtOnce* clone() override;
};

// Hears custom events of one name.
class EventListenerCustom : public EventListener {
public:
    using Callback = std::function<void(EventCustom*)>;

    static EventListenerCustom* create(const std::string& eventName, Callback callback);
    EventListenerCustom(const std::string& eventName, Callback callback);

    const std::string& getEventName() const { return getListenerID(); }
    bool checkAvailable() override;
    EventListenerCustom* clone() override;

private:
    friend class EventDispatcher;
    Callback _callback;
};

}  // namespace engine
