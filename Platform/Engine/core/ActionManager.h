#pragma once
#include <memory>
#include <unordered_map>
#include <vector>
#include "base/Ref.h"
#include "core/Scheduler.h"

namespace engine {

class Action;
class Node;

// Runs actions on nodes. Several managers may exist side by side (a fader
// keeps its own so scenes stopping their actions cannot stop a fade); each is
// stepped by whoever calls update(), usually a scheduler update at
// PRIORITY_SYSTEM (see scheduleOn).
//
// Targets and actions are retained while they are in the manager (a target
// whose last actions end is handed to the autorelease pool, so it lives
// until the end of the frame like a node removed from the tree), and
// update() additionally holds whatever it is stepping, so an action may stop
// itself, remove other actions or targets, or remove its own target from the
// tree (RemoveSelf) without anything being freed under it. Actions added
// during update() are first stepped by the next update().
class ActionManager : public Ref {
public:
    static ActionManager* create();
    ActionManager();
    ~ActionManager() override;

    // Starts the action on target at once (startWithTarget) and steps it from
    // the next update. A paused flag applies when the target has no actions
    // yet; otherwise the target keeps its state.
    void addAction(Action* action, Node* target, bool paused);

    // Removal stops the action (it lets go of its target).
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);

    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;
    // Pauses every target that is running and returns them, for resumeTargets.
    std::vector<Node*> pauseAllRunningActions();
    void resumeTargets(const std::vector<Node*>& targets);

    // Steps every action of every unpaused target by dt; finished actions are
    // stopped and removed.
    void update(float dt);

    // Registers update() as a per-frame update on scheduler (retained) until
    // this manager dies or unscheduleFrom() is called.
    void scheduleOn(Scheduler* scheduler, int priority = Scheduler::PRIORITY_SYSTEM);
    void unscheduleFrom();

private:
    struct Slot;
    struct Element;

    Element* find(const Node* target) const;
    void detachSlot(Slot& slot);
    void purge();

    using TargetMap = std::unordered_map<const Node*, Element*>;
    // Enters target into the map, on a kept node when there is one.
    void mapTarget(const Node* target, Element* e);
    void unmapTarget(const Node* target);

    std::vector<std::unique_ptr<Element>> _elements;  // order targets were added
    TargetMap _byTarget;
    // A node gets actions and loses them again many times a second (a
    // damage number, a fade): its element and map entry are kept for the
    // next target rather than given back to the heap each time.
    std::vector<std::unique_ptr<Element>> _spareElements;
    std::vector<TargetMap::node_type> _spareNodes;
    std::vector<std::unique_ptr<Element>> _dead;
    // The elements that got actions during update(): their fresh slots are
    // cleared when it ends (an element may appear more than once).
    std::vector<Element*> _freshIn;
    // Elements neither paused nor removed: with none, update() has nothing to step.
    size_t _runnable = 0;
    bool _updating = false;
    bool _needsPurge = false;
    Scheduler* _scheduler = nullptr;  // retained while scheduled
};

}  // namespace engine
