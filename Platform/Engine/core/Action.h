#pragma once
#include "base/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time. An action is started on a target,
// stepped once per frame by its ActionManager until isDone(), then stopped.
//
// Step counting (the same everywhere): the first step after the action was
// added already advances it by that step's dt, so an action of duration d
// run at dt seconds per frame is done after round-up(d / dt) steps: 0.3 s at
// 1/60 s finishes on the 18th step, 1.0 s on the 60th. ActionInterval allows
// TIME_EPSILON of float noise when deciding that.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // A fresh copy, not started, autoreleased.
    virtual Action* clone() const = 0;
    // The action that undoes this one, autoreleased; nullptr when there is
    // no meaningful reverse.
    virtual Action* reverse() const { return nullptr; }

    virtual bool isDone() const { return true; }
    // Not retained: the target owns its actions through the action manager.
    virtual void startWithTarget(Node* target);
    // Clears the target; an action is never touched by its target again after
    // stop() and stepping a stopped action does nothing.
    virtual void stop();
    // Called once per frame with the frame's dt.
    virtual void step(float dt);
    // t in [0, 1] (eases may pass values slightly outside).
    virtual void update(float t);

    Node* getTarget() const { return _target; }
    void setTarget(Node* target) { _target = target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    void setOriginalTarget(Node* target) { _originalTarget = target; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Action() = default;

    Node* _target = nullptr;
    Node* _originalTarget = nullptr;
    int _tag = INVALID_TAG;
};

// An action with a known duration in seconds (instant actions have 0).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }
    virtual void setDuration(float seconds) { _duration = seconds; }

    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }

protected:
    FiniteTimeAction() = default;
    float _duration = 0;
};

}  // namespace engine
