#include "core/ActionManager.h"
#include <algorithm>
#include "base/Log.h"
#include "core/Action.h"
#include "core/Node.h"

namespace engine {

struct ActionManager::Slot {
    RefPtr<Action> action;  // null once removed
    bool fresh = false;     // added during the current update: not stepped yet
};

struct ActionManager::Element {
    RefPtr<Node> target;
    std::vector<Slot> slots;
    bool paused = false;
    bool removed = false;  // no longer in _byTarget; dropped by purge
};

ActionManager* ActionManager::create() { return makeAutoreleased<ActionManager>(); }

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    unscheduleFrom();
    // Stop first so no action keeps pointing at a target we release.
    for (auto& e : _elements)
        for (auto& s : e->slots)
            if (s.action) s.action->stop();
    // Targets released below may call back into us from their destructors;
    // by then we hold nothing they can find.
    _byTarget.clear();
    std::vector<std::unique_ptr<Element>> elements;
    elements.swap(_elements);
    elements.clear();
}

namespace {
// Enough for the targets a busy screen turns over in a frame.
constexpr size_t kSpareMax = 64;
}  // namespace

void ActionManager::mapTarget(const Node* target, Element* e) {
    if (_spareNodes.empty()) {
        _byTarget[target] = e;
        return;
    }
    TargetMap::node_type node = std::move(_spareNodes.back());
    _spareNodes.pop_back();
    node.key() = target;
    node.mapped() = e;
    _byTarget.insert(std::move(node));
}

void ActionManager::unmapTarget(const Node* target) {
    TargetMap::node_type node = _byTarget.extract(target);
    if (node && _spareNodes.size() < kSpareMax) _spareNodes.push_back(std::move(node));
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    RefPtr<Action> hold(action);
    Element* e = find(target);
    if (!e) {
        std::unique_ptr<Element> owned;
        if (_spareElements.empty()) {
            owned = std::make_unique<Element>();
        } else {
            owned = std::move(_spareElements.back());
            _spareElements.pop_back();
        }
        owned->target = target;
        owned->paused = paused;
        if (!paused) ++_runnable;
        e = owned.get();
        _elements.push_back(std::move(owned));
        mapTarget(target, e);
    }
    for (const Slot& s : e->slots) {
        if (s.action.get() == action) {
            ENGINE_LOGW("ActionManager", "action added twice to the same target; ignored");
            return;
        }
    }
    e->slots.push_back(Slot{hold, _updating});
    if (_updating) _freshIn.push_back(e);
    action->startWithTarget(target);
}

void ActionManager::detachSlot(Slot& slot) {
    if (!slot.action) return;
    RefPtr<Action> action = std::move(slot.action);
    slot.action.reset();
    _needsPurge = true;
    action->stop();
}

void ActionManager::removeAllActions() {
    std::vector<Node*> targets;
    for (auto& e : _elements)
        if (!e->removed) targets.push_back(e->target.get());
    for (Node* t : targets) removeAllActionsFromTarget(t);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* e = find(target);
    if (!e) return;
    unmapTarget(target);
    if (!e->paused) --_runnable;
    e->removed = true;
    _needsPurge = true;
    for (size_t i = 0; i < e->slots.size(); ++i) detachSlot(e->slots[i]);
    if (!_updating) purge();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Node* target = action->getOriginalTarget();
    Element* e = target ? find(target) : nullptr;
    if (e) {
        for (auto& s : e->slots) {
            if (s.action.get() == action) {
                detachSlot(s);
                break;
            }
        }
    } else {
        // Its target pointer was cleared already; search every element.
        for (auto& el : _elements) {
            if (el->removed) continue;
            for (auto& s : el->slots)
                if (s.action.get() == action) {
                    detachSlot(s);
                    if (!_updating) purge();
                    return;
                }
        }
    }
    if (!_updating) purge();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e || tag == Action::INVALID_TAG) return;
    for (auto& s : e->slots) {
        if (s.action && s.action->getTag() == tag) {
            detachSlot(s);
            break;
        }
    }
    if (!_updating) purge();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e || tag == Action::INVALID_TAG) return;
    for (size_t i = 0; i < e->slots.size(); ++i)
        if (e->slots[i].action && e->slots[i].action->getTag() == tag) detachSlot(e->slots[i]);
    if (!_updating) purge();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Element* e = find(target);
    if (!e || tag == Action::INVALID_TAG) return nullptr;
    for (auto& s : e->slots)
        if (s.action && s.action->getTag() == tag) return s.action.get();
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Element* e = find(target);
    if (!e) return 0;
    return static_cast<size_t>(
        std::count_if(e->slots.begin(), e->slots.end(), [](const Slot& s) { return bool(s.action); }));
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t n = 0;
    for (auto& kv : _byTarget) n += getNumberOfRunningActionsInTarget(kv.first);
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    Element* e = find(target);
    if (!e || e->paused) return;
    e->paused = true;
    --_runnable;
}

void ActionManager::resumeTarget(Node* target) {
    Element* e = find(target);
    if (!e || !e->paused) return;
    e->paused = false;
    ++_runnable;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Element* e = find(target);
    return e && e->paused;
}

std::vector<Node*> ActionManager::pauseAllRunningActions() {
    std::vector<Node*> paused;
    for (auto& e : _elements) {
        if (e->removed || e->paused) continue;
        e->paused = true;
        --_runnable;
        paused.push_back(e->target.get());
    }
    return paused;
}

void ActionManager::resumeTargets(const std::vector<Node*>& targets) {
    for (Node* t : targets) resumeTarget(t);
}

void ActionManager::update(float dt) {
    if (_updating) {
        ENGINE_LOGW("ActionManager", "update called from inside update; ignored");
        return;
    }
    // Targets off the stage keep their actions paused, often all of them:
    // then no step is due and nothing is walked.
    if (_runnable == 0) {
        purge();
        return;
    }
    RefPtr<ActionManager> self(this);
    _updating = true;
    // Elements and slots are only appended during the loop, and removal only
    // nulls a slot, so indices stay valid. The locals keep the target and the
    // action alive while they run.
    const size_t elementCount = _elements.size();
    for (size_t i = 0; i < elementCount; ++i) {
        Element* e = _elements[i].get();
        if (e->removed || e->paused) continue;
        RefPtr<Node> target = e->target;
        for (size_t j = 0; j < e->slots.size(); ++j) {
            if (e->removed || e->paused) break;
            if (!e->slots[j].action || e->slots[j].fresh) continue;
            RefPtr<Action> action = e->slots[j].action;
            action->step(dt);
            // The element may have been emptied meanwhile; slot j is then null.
            if (e->slots[j].action.get() == action.get() && action->isDone()) detachSlot(e->slots[j]);
        }
    }
    _updating = false;
    // Only the targets given actions during the loop hold fresh slots. No
    // element is dropped before the purge below, so the pointers are good.
    for (Element* e : _freshIn)
        for (auto& s : e->slots) s.fresh = false;
    _freshIn.clear();
    purge();
}

void ActionManager::purge() {
    if (!_needsPurge) return;
    _needsPurge = false;
    // Removed slots hold nothing any more (detachSlot let go of the action).
    // Releasing targets may run destructors that call back into us, so the
    // dead elements are moved out first and dropped at the end.
    std::vector<std::unique_ptr<Element>> dead;
    dead.swap(_dead);
    for (auto& e : _elements) {
        auto& slots = e->slots;
        slots.erase(std::remove_if(slots.begin(), slots.end(), [](const Slot& s) { return !s.action; }), slots.end());
        if (slots.empty() && !e->removed) {
            unmapTarget(e->target.get());
            if (!e->paused) --_runnable;
            e->removed = true;
        }
    }
    // Compacted in place, both sides in their order: a partition would take
    // a buffer from the heap at every purge.
    size_t kept = 0;
    for (size_t i = 0; i < _elements.size(); ++i) {
        if (_elements[i]->removed) dead.push_back(std::move(_elements[i]));
        else if (kept++ != i) _elements[kept - 1] = std::move(_elements[i]);
    }
    _elements.resize(kept);
    // Our reference to a dropped target goes to the pool: whoever just
    // stopped its actions (often the node itself) may still be running code
    // on it, so it must not die before the frame ends.
    for (auto& e : dead) {
        e->target->retain();
        e->target->autorelease();
    }
    // The emptied elements are kept for the next targets (slots hold no action).
    for (auto& e : dead) {
        if (_spareElements.size() >= kSpareMax) break;
        e->target.reset();
        e->slots.clear();
        e->paused = false;
        e->removed = false;
        _spareElements.push_back(std::move(e));
    }
    dead.clear();
    if (_dead.capacity() < dead.capacity()) _dead.swap(dead);
}

void ActionManager::scheduleOn(Scheduler* scheduler, int priority) {
    unscheduleFrom();
    if (!scheduler) return;
    _scheduler = scheduler;
    _scheduler->retain();
    _scheduler->scheduleUpdate(this, priority, false, [this](float dt) { update(dt); });
}

void ActionManager::unscheduleFrom() {
    if (!_scheduler) return;
    Scheduler* s = _scheduler;
    _scheduler = nullptr;
    s->unscheduleUpdate(this);
    s->release();
}

}  // namespace engine
