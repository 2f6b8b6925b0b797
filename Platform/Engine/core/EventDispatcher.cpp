#include "core/EventDispatcher.h"
#include <algorithm>
#include "base/Log.h"
#include "core/Director.h"
#include "core/Event.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "core/Touch.h"

namespace engine {

namespace {

const char* const TAG = "EventDispatcher";

// Draw position of every node of the tree: children with negative local z
// first, then the node itself, then the other children, as Node::visit draws.
void collectDrawOrder(Node* node, std::unordered_map<Node*, size_t>& order, size_t& counter) {
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children.at(i)->getLocalZOrder() < 0; ++i) {
        collectDrawOrder(children.at(i), order, counter);
    }
    order[node] = counter++;
    for (; i < children.size(); ++i) collectDrawOrder(children.at(i), order, counter);
}

// Keeps the dispatch depth right even when a callback throws.
struct DispatchScope {
    explicit DispatchScope(int& depth) : _depth(depth) { ++_depth; }
    ~DispatchScope() { --_depth; }
    int& _depth;
};

}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    auto drop = [](EventListener* l) {
        l->_registered = false;
        l->_attached = false;
        l->_node = nullptr;
        if (l->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
            static_cast<EventListenerTouchOneByOne*>(l)->releaseAllClaims();
        l->release();
    };
    for (auto& entry : _lists) {
        for (EventListener* l : entry.second.fixed) drop(l);
        for (EventListener* l : entry.second.sceneGraph) drop(l);
    }
    for (EventListener* l : _toAdd) drop(l);
}

bool EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        ENGINE_LOGE(TAG, "scene-graph listener needs a node");
        return false;
    }
    if (!addListener(listener)) return false;
    listener->_node = node;
    listener->_fixedPriority = 0;
    listener->_paused = false;
    _nodeListeners[node].push_back(listener);
    placeListener(listener);
    return true;
}

bool EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (fixedPriority == 0) {
        ENGINE_LOGE(TAG, "fixed priority 0 is reserved for scene-graph listeners");
        return false;
    }
    if (!addListener(listener)) return false;
    listener->_node = nullptr;
    listener->_fixedPriority = fixedPriority;
    listener->_paused = false;
    placeListener(listener);
    return true;
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> callback) {
    auto* listener = EventListenerCustom::create(eventName, std::move(callback));
    return addEventListenerWithFixedPriority(listener, 1) ? listener : nullptr;
}

void EventDispatcher::placeListener(EventListener* listener) {
    // Lists are not changed under a running dispatch; the listener joins after it.
    if (_dispatching) {
        _toAdd.push_back(listener);
        _needsTidy = true;
    } else {
        insertIntoLists(listener);
    }
}

bool EventDispatcher::addListener(EventListener* listener) {
    if (!listener) {
        ENGINE_LOGE(TAG, "null listener");
        return false;
    }
    if (!listener->checkAvailable()) {
        ENGINE_LOGE(TAG, "listener has no callback");
        return false;
    }
    // A listener removed during this dispatch is still in the lists until the
    // dispatch ends; registering it again now would list it twice.
    if (listener->_registered || listener->_attached) {
        ENGINE_LOGE(TAG, "listener is already registered (clone it to register a copy)");
        return false;
    }
    listener->retain();
    listener->_registered = true;
    listener->_attached = true;
    return true;
}

void EventDispatcher::insertIntoLists(EventListener* listener) {
    ListenerList& list = _lists[Key(listener->getType(), listener->getListenerID())];
    if (listener->_node) {
        list.sceneGraph.push_back(listener);
        return;
    }
    auto pos = std::upper_bound(list.fixed.begin(), list.fixed.end(), listener->_fixedPriority,
                                [](int p, const EventListener* l) { return p < l->_fixedPriority; });
    list.fixed.insert(pos, listener);
}

void EventDispatcher::markRemoved(EventListener* listener) {
    if (!listener || !listener->_registered || !listener->_attached) return;
    listener->_registered = false;
    if (Node* node = listener->_node) {
        auto it = _nodeListeners.find(node);
        if (it != _nodeListeners.end()) {
            auto& v = it->second;
            v.erase(std::remove(v.begin(), v.end(), listener), v.end());
            if (v.empty()) _nodeListeners.erase(it);
        }
    }
    if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
        static_cast<EventListenerTouchOneByOne*>(listener)->releaseAllClaims();
    _needsTidy = true;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->_registered) return;
    // Only our own listeners; one registered with another dispatcher is left alone.
    bool ours = std::find(_toAdd.begin(), _toAdd.end(), listener) != _toAdd.end();
    if (!ours) {
        auto it = _lists.find(Key(listener->getType(), listener->getListenerID()));
        if (it != _lists.end()) {
            const auto& l = listener->_node ? it->second.sceneGraph : it->second.fixed;
            ours = std::find(l.begin(), l.end(), listener) != l.end();
        }
    }
    if (!ours) return;
    markRemoved(listener);
    if (!_dispatching) tidy();
}

void EventDispatcher::forEachNodeListener(Node* target, bool recursive,
                                          const std::function<void(EventListener*)>& fn) {
    if (!target) return;
    auto it = _nodeListeners.find(target);
    if (it != _nodeListeners.end()) {
        std::vector<EventListener*> copy = it->second;
        for (EventListener* l : copy) fn(l);
    }
    if (recursive) {
        // The children may change under a callback; walk a retained copy.
        RefVector<Node> children = target->getChildren();
        for (Node* child : children) forEachNodeListener(child, true, fn);
    }
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
    forEachNodeListener(target, recursive, [this](EventListener* l) { markRemoved(l); });
    if (!_dispatching && _needsTidy) tidy();
}

void EventDispatcher::removeListenersWhere(const std::function<bool(const EventListener*)>& match) {
    for (auto& entry : _lists) {
        for (EventListener* l : entry.second.fixed)
            if (match(l)) markRemoved(l);
        for (EventListener* l : entry.second.sceneGraph)
            if (match(l)) markRemoved(l);
    }
    for (EventListener* l : _toAdd)
        if (match(l)) markRemoved(l);
    if (!_dispatching && _needsTidy) tidy();
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    removeListenersWhere([type](const EventListener* l) { return l->getType() == type; });
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    removeListenersWhere([&eventName](const EventListener* l) {
        return l->getType() == EventListener::Type::CUSTOM && l->getListenerID() == eventName;
    });
}

void EventDispatcher::removeAllEventListeners() {
    removeListenersWhere([](const EventListener*) { return true; });
}

void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
    forEachNodeListener(target, recursive, [](EventListener* l) { l->_paused = true; });
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
    forEachNodeListener(target, recursive, [](EventListener* l) { l->_paused = false; });
}

void EventDispatcher::tidy() {
    _needsTidy = false;
    std::vector<EventListener*> dropped;
    for (auto it = _lists.begin(); it != _lists.end();) {
        for (auto* v : {&it->second.fixed, &it->second.sceneGraph}) {
            auto keep = std::stable_partition(v->begin(), v->end(),
                                              [](const EventListener* l) { return l->_registered; });
            dropped.insert(dropped.end(), keep, v->end());
            v->erase(keep, v->end());
        }
        if (it->second.fixed.empty() && it->second.sceneGraph.empty()) {
            it = _lists.erase(it);
        } else {
            ++it;
        }
    }
    std::vector<EventListener*> added;
    added.swap(_toAdd);
    for (EventListener* l : added) {
        if (l->_registered) {
            insertIntoLists(l);
        } else {
            dropped.push_back(l);
        }
    }
    // Released last: a listener's destructor may run arbitrary captured state.
    for (EventListener* l : dropped) {
        l->_attached = false;
        l->_node = nullptr;
        l->release();
    }
}

bool EventDispatcher::hasEventListener(EventListener::Type type, const std::string& listenerID) const {
    auto it = _lists.find(Key(type, listenerID));
    if (it != _lists.end()) {
        for (const auto* v : {&it->second.fixed, &it->second.sceneGraph}) {
            for (const EventListener* l : *v) {
                if (l->_registered) return true;
            }
        }
    }
    for (const EventListener* l : _toAdd) {
        if (l->_registered && l->getType() == type && l->getListenerID() == listenerID) return true;
    }
    return false;
}

size_t EventDispatcher::getListenerCount() const {
    size_t n = 0;
    for (const auto& entry : _lists) {
        for (const auto* v : {&entry.second.fixed, &entry.second.sceneGraph}) {
            n += static_cast<size_t>(std::count_if(v->begin(), v->end(),
                                                   [](const EventListener* l) { return l->_registered; }));
        }
    }
    n += static_cast<size_t>(
        std::count_if(_toAdd.begin(), _toAdd.end(), [](const EventListener* l) { return l->_registered; }));
    return n;
}

std::vector<EventListener*> EventDispatcher::orderedListeners(const Key& key) {
    std::vector<EventListener*> result;
    auto it = _lists.find(key);
    if (it == _lists.end()) return result;
    const ListenerList& list = it->second;

    auto firstPositive = std::upper_bound(list.fixed.begin(), list.fixed.end(), 0,
                                          [](int p, const EventListener* l) { return p < l->_fixedPriority; });
    result.insert(result.end(), list.fixed.begin(), firstPositive);

    if (!list.sceneGraph.empty()) {
        // Only nodes of the running scene's tree can hear; a node elsewhere is
        // never dereferenced, so a stale binding cannot be reached.
        std::unordered_map<Node*, size_t> order;
        size_t counter = 0;
        if (Scene* scene = Director::getInstance()->getRunningScene()) collectDrawOrder(scene, order, counter);
        std::vector<std::pair<size_t, EventListener*>> bound;
        for (EventListener* l : list.sceneGraph) {
            auto pos = order.find(l->_node);
            if (pos != order.end()) bound.emplace_back(pos->second, l);
        }
        std::stable_sort(bound.begin(), bound.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& b : bound) result.push_back(b.second);
    }

    result.insert(result.end(), firstPositive, list.fixed.end());
    return result;
}

bool EventDispatcher::canHear(EventListener* listener) const {
    if (!listener->_registered || !listener->isEnabled() || listener->_paused) return false;
    return !listener->_node || listener->_node->isRunning();
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (!_enabled || !event) return;
    RefPtr<EventDispatcher> keepAlive(this);
    {
        DispatchScope scope(_dispatching);
        if (event->getType() == Event::Type::TOUCH) {
            dispatchTouchEvent(static_cast<EventTouch*>(event));
        } else if (event->getType() == Event::Type::CUSTOM) {
            auto* custom = static_cast<EventCustom*>(event);
            dispatchToListeners(Key(EventListener::Type::CUSTOM, custom->getEventName()), event,
                                [custom](EventListener* l) {
                                    static_cast<EventListenerCustom*>(l)->_callback(custom);
                                    return false;
                                });
        }
        event->setCurrentTarget(nullptr);
    }
    if (!_dispatching && _needsTidy) tidy();
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    EventCustom event(eventName);
    event.setUserData(userData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchToListeners(const Key& key, Event* event,
                                          const std::function<bool(EventListener*)>& fn) {
    for (EventListener* l : orderedListeners(key)) {
        if (!canHear(l)) continue;
        event->setCurrentTarget(l->_node);
        if (fn(l) || event->isStopped()) break;
    }
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
    const Key oneKey(EventListener::Type::TOUCH_ONE_BY_ONE, EventListenerTouchOneByOne::LISTENER_ID);
    const Key allKey(EventListener::Type::TOUCH_ALL_AT_ONCE, EventListenerTouchAllAtOnce::LISTENER_ID);
    const EventTouch::EventCode code = event->getEventCode();
    // Retained: a callback may end the touch's owner.
    RefVector<Touch> original;
    for (Touch* t : event->getTouches()) original.pushBack(t);
    std::vector<Touch*> remaining = original.data();

    std::vector<EventListener*> oneByOne = orderedListeners(oneKey);
    for (Touch* touch : original) {
        if (event->isStopped()) break;
        for (EventListener* l : oneByOne) {
            if (!canHear(l)) continue;
            auto* listener = static_cast<EventListenerTouchOneByOne*>(l);
            event->setCurrentTarget(listener->_node);
            bool claimed = false;
            switch (code) {
                case EventTouch::EventCode::BEGAN:
                    claimed = listener->onTouchBegan && listener->onTouchBegan(touch, event);
                    if (claimed && listener->_registered) listener->claim(touch);
                    break;
                case EventTouch::EventCode::MOVED:
                    if (listener->hasClaimed(touch)) {
                        claimed = true;
                        if (listener->onTouchMoved) listener->onTouchMoved(touch, event);
                    }
                    break;
                case EventTouch::EventCode::ENDED:
                case EventTouch::EventCode::CANCELLED:
                    if (listener->hasClaimed(touch)) {
                        claimed = true;
                        const auto& cb = code == EventTouch::EventCode::ENDED ? listener->onTouchEnded
                                                                             : listener->onTouchCancelled;
                        if (cb) cb(touch, event);
                        listener->releaseClaim(touch);
                    }
                    break;
            }
            if (event->isStopped()) break;
            if (claimed && listener->_registered && listener->_swallowTouches) {
                remaining.erase(std::remove(remaining.begin(), remaining.end(), touch), remaining.end());
                break;
            }
        }
    }

    if (!event->isStopped() && !remaining.empty()) {
        dispatchToListeners(allKey, event, [&](EventListener* l) {
            auto* listener = static_cast<EventListenerTouchAllAtOnce*>(l);
            const EventListenerTouchAllAtOnce::TouchesCallback* cb = nullptr;
            switch (code) {
                case EventTouch::EventCode::BEGAN: cb = &listener->onTouchesBegan; break;
                case EventTouch::EventCode::MOVED: cb = &listener->onTouchesMoved; break;
                case EventTouch::EventCode::ENDED: cb = &listener->onTouchesEnded; break;
                case EventTouch::EventCode::CANCELLED: cb = &listener->onTouchesCancelled; break;
            }
            if (*cb) (*cb)(remaining, event);
            return false;
        });
    }

    // A finished touch must not stay claimed by a listener that could not
    // hear its end (disabled, paused, or stopped by propagation).
    if (code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED) {
        auto it = _lists.find(oneKey);
        std::vector<EventListener*> all;
        if (it != _lists.end()) {
            all.insert(all.end(), it->second.fixed.begin(), it->second.fixed.end());
            all.insert(all.end(), it->second.sceneGraph.begin(), it->second.sceneGraph.end());
        }
        for (EventListener* l : _toAdd) {
            if (l->getType() == EventListener::Type::TOUCH_ONE_BY_ONE) all.push_back(l);
        }
        for (EventListener* l : all) {
            for (Touch* t : original) static_cast<EventListenerTouchOneByOne*>(l)->releaseClaim(t);
        }
    }
}

}  // namespace engine
