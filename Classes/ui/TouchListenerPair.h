#pragma once
#include <functional>
#include <vector>

#include "base/Ref.h"

namespace engine {
class Event;
class EventListenerTouchAllAtOnce;
class EventListenerTouchOneByOne;
class Node;
class Touch;
}  // namespace engine

// The two touch listeners a screen node registers on itself with its
// scene-graph priority: one touch at a time, never swallowing, and all
// touches at once. The pair holds a reference to each listener and drops
// it when destroyed; the node's own destructor unregisters them, so
// the pair must be a member of that node.
class TouchListenerPair {
public:
    using BeganCallback = std::function<bool(engine::Touch*, engine::Event*)>;
    using TouchCallback = std::function<void(engine::Touch*, engine::Event*)>;
    using TouchesCallback = std::function<void(const std::vector<engine::Touch*>&, engine::Event*)>;
    struct Callbacks {
        BeganCallback began;
        TouchCallback moved, ended, cancelled;
        TouchesCallback touchesBegan, touchesMoved, touchesEnded, touchesCancelled;
    };

    TouchListenerPair();
    TouchListenerPair(const TouchListenerPair&) = delete;
    TouchListenerPair& operator=(const TouchListenerPair&) = delete;
    ~TouchListenerPair();

    // Single touches go to the given members of the owner; all-at-once
    // touches to its onTouchesBegan/Moved/Ended/Cancelled.
    template <class Owner>
    void attach(Owner* owner, bool (Owner::*began)(engine::Touch*, engine::Event*),
                void (Owner::*moved)(engine::Touch*, engine::Event*),
                void (Owner::*ended)(engine::Touch*, engine::Event*),
                void (Owner::*cancelled)(engine::Touch*, engine::Event*)) {
        using Touches = const std::vector<engine::Touch*>&;
        Callbacks c;
        c.began = [owner, began](engine::Touch* t, engine::Event* e) { return (owner->*began)(t, e); };
        c.moved = [owner, moved](engine::Touch* t, engine::Event* e) { (owner->*moved)(t, e); };
        c.ended = [owner, ended](engine::Touch* t, engine::Event* e) { (owner->*ended)(t, e); };
        c.cancelled = [owner, cancelled](engine::Touch* t, engine::Event* e) { (owner->*cancelled)(t, e); };
        c.touchesBegan = [owner](Touches t, engine::Event* e) { owner->onTouchesBegan(t, e); };
        c.touchesMoved = [owner](Touches t, engine::Event* e) { owner->onTouchesMoved(t, e); };
        c.touchesEnded = [owner](Touches t, engine::Event* e) { owner->onTouchesEnded(t, e); };
        c.touchesCancelled = [owner](Touches t, engine::Event* e) { owner->onTouchesCancelled(t, e); };
        attach(owner, std::move(c));
    }
    // Registers both listeners on the node. A second call is ignored: the
    // first listeners stay.
    void attach(engine::Node* owner, Callbacks callbacks);

    // Switches both listeners (registered ones stay registered).
    void setEnabled(bool enabled);

    engine::EventListenerTouchOneByOne* single() const { return _single.get(); }
    engine::EventListenerTouchAllAtOnce* all() const { return _all.get(); }

private:
    engine::RefPtr<engine::EventListenerTouchOneByOne> _single;
    engine::RefPtr<engine::EventListenerTouchAllAtOnce> _all;
};
