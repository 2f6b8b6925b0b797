#pragma once
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>
#include "base/Ref.h"
#include "core/EventListener.h"

namespace engine {

class Event;
class EventCustom;
class EventTouch;
class Node;

// Hands events to registered listeners in priority order:
//   fixed priorities below 0 (ascending), then listeners bound to nodes
//   (the node drawn last, i.e. front-most, first), then fixed priorities
//   above 0 (ascending). Equal fixed priorities keep registration order.
// Node-bound listeners only hear while their node is in the running scene,
// running, and not paused.
//
// Listeners are retained while registered. Adding or removing listeners from
// inside a callback is safe: a removed listener hears nothing more at once,
// an added one starts with the next dispatch, and the lists are tidied when
// the outermost dispatch returns.
class EventDispatcher : public Ref {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    // Binds the listener to the node; returns false (and registers nothing)
    // for a null or incomplete listener, one already registered, or a null node.
    bool addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Priority 0 belongs to the node-bound listeners and is refused.
    bool addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // A listener for custom events of this name at fixed priority 1.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeEventListenersForType(EventListener::Type type);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();

    // Node-bound listeners of the node (and its subtree) stop / start hearing.
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);

    // A disabled dispatcher delivers nothing.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    // Whether any listener (registered or about to be) exists for the id.
    bool hasEventListener(EventListener::Type type, const std::string& listenerID) const;
    // Registered listeners, including those added during the current dispatch.
    size_t getListenerCount() const;
    bool isDispatching() const { return _dispatching > 0; }

private:
    using Key = std::pair<EventListener::Type, std::string>;
    struct ListenerList {
        std::vector<EventListener*> fixed;       // sorted by priority, stable
        std::vector<EventListener*> sceneGraph;  // registration order
    };

    bool addListener(EventListener* listener);
    void insertIntoLists(EventListener* listener);
    void placeListener(EventListener* listener);
    void markRemoved(EventListener* listener);
    void removeListenersWhere(const std::function<bool(const EventListener*)>& match);
    void forEachNodeListener(Node* target, bool recursive, const std::function<void(EventListener*)>& fn);
    void tidy();
    // Listeners of the key that may hear now, in dispatch order.
    std::vector<EventListener*> orderedListeners(const Key& key);
    bool canHear(EventListener* listener) const;
    void dispatchTouchEvent(EventTouch* event);
    void dispatchToListeners(const Key& key, Event* event, const std::function<bool(EventListener*)>& fn);

    std::map<Key, ListenerList> _lists;
    std::vector<EventListener*> _toAdd;  // added while dispatching, retained
    std::unordered_map<Node*, std::vector<EventListener*>> _nodeListeners;
    int _dispatching = 0;
    bool _needsTidy = false;
    bool _enabled = true;
};

}  // namespace engine
