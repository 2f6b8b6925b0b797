#pragma once
#include <functional>
#include "base/Types.h"
#include "core/Action.h"

namespace engine {

// Does its work in one go: on its first step when run directly, or on the
// step at which a Sequence reaches it.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return _done; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override { return nullptr; }

protected:
    ActionInstant() = default;
    bool _done = false;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override;
    ActionInstant* reverse() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override;
    ActionInstant* reverse() const override;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float t) override;
    ToggleVisibility* clone() const override;
    ToggleVisibility* reverse() const override { return clone(); }
};

// Removes the target from its parent (with cleanup by default, which also
// stops the action running this one).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;
    RemoveSelf* clone() const override;

    explicit RemoveSelf(bool cleanup) : _cleanup(cleanup) {}

private:
    bool _cleanup;
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    void update(float t) override;
    Place* clone() const override;

    explicit Place(const Vec2& position) : _position(position) {}

private:
    Vec2 _position;
};

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);
    void update(float t) override;
    CallFunc* clone() const override;
    CallFunc* reverse() const override { return clone(); }

    explicit CallFunc(std::function<void()> fn) : _fn(std::move(fn)) {}

private:
    std::function<void()> _fn;
};

// Like CallFunc, with the target node as argument.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> fn);
    void update(float t) override;
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override { return clone(); }

    explicit CallFuncN(std::function<void(Node*)> fn) : _fn(std::move(fn)) {}

private:
    std::function<void(Node*)> _fn;
};

}  // namespace engine
