#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>
#include "base/Types.h"
#include "core/Action.h"

namespace engine {

// An action that runs over its duration. step(dt) adds dt to the elapsed
// time and calls update(t) with t = elapsed / duration, clamped to [0, 1];
// the step on which the elapsed time reaches the duration (within
// TIME_EPSILON) calls update(1) and the action is done. Custom actions
// derive from this and override update(t) (and clone), or step(dt) for full
// control when they are run directly. Inside Sequence, Spawn, Repeat and the
// eases, children are driven through update(t) only.
class ActionInterval : public FiniteTimeAction {
public:
    static constexpr double TIME_EPSILON = 1e-4;

    float getElapsed() const { return static_cast<float>(_elapsed); }
    // Elapsed time without float rounding; composites use it to carry the
    // time left over past the end of a child.
    double getElapsedExact() const { return _elapsed; }

    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void setDuration(float seconds) override;

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }

protected:
    explicit ActionInterval(float duration = 0);
    // Progress for the current elapsed time (1 once done).
    float progress() const;

    double _elapsed = 0;
};

// --- movement

// Moves by delta. Several MoveBy (or JumpBy) on one node add up, and moves
// made by others while it runs are kept: each update applies only the change
// of its own offset.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    MoveBy(float duration, const Vec2& delta);

protected:
    Vec2 _delta;
    Vec2 _start;
    Vec2 _previous;
    bool _additive = true;
};

// Moves from wherever the node is at start to an absolute position.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    MoveTo* clone() const override;
    MoveTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void update(float t) override;

    MoveTo(float duration, const Vec2& position);

private:
    Vec2 _end;
};

// Parabolic hops: the node moves by delta while making `jumps` jumps of the
// given height. Adds up with other relative moves like MoveBy.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    JumpBy* clone() const override;
    JumpBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    JumpBy(float duration, const Vec2& delta, float height, int jumps);

protected:
    Vec2 _delta;
    float _height;
    int _jumps;
    Vec2 _start;
    Vec2 _previous;
    bool _additive = true;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    JumpTo* clone() const override;
    JumpTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

    JumpTo(float duration, const Vec2& position, float height, int jumps);

private:
    Vec2 _end;
};

// --- scale

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    static ScaleTo* create(float duration, float scaleX, float scaleY, float scaleZ);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    ScaleTo(float duration, float sx, float sy, float sz);

protected:
    Vec3 _end;
    Vec3 _start;
};

// Multiplies the scale by the factors over the duration. The change it makes
// (start * (factor - 1)) adds to changes others make at the same time.
class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    static ScaleBy* create(float duration, float scaleX, float scaleY, float scaleZ);
    ScaleBy* clone() const override;
    // Factors of 0 have no reverse; they reverse to 1.
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    ScaleBy(float duration, float sx, float sy, float sz);

private:
    Vec3 _factor;
    Vec3 _start;
    Vec3 _delta;
    Vec3 _previous;
};

// --- rotation (degrees, clockwise like Node::setRotation)

// Turns the short way round to the angle (at most 180 degrees).
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    static RotateTo* create(float duration, const Vec3& degrees3D);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    RotateTo(float duration, const Vec3& degrees, bool is3D);

private:
    Vec3 _end;
    Vec3 _start;
    Vec3 _diff;
    bool _is3D;
};

// Turns by the angle; adds up with other rotations running at the same time.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    static RotateBy* create(float duration, const Vec3& degrees3D);
    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    RotateBy(float duration, const Vec3& degrees, bool is3D);

private:
    Vec3 _delta;
    Vec3 _start;
    Vec3 _previous;
    bool _is3D;
};

// --- opacity and colour

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    FadeTo(float duration, uint8_t opacity);

protected:
    uint8_t _to;
    uint8_t _from = 0;
};

// To full opacity; reverses into FadeOut.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    FadeTo* reverse() const override;
    explicit FadeIn(float duration);
};

// To zero opacity; reverses into FadeIn.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    FadeTo* reverse() const override;
    explicit FadeOut(float duration);
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    TintTo(float duration, const Color3B& color);

private:
    Color3B _to;
    Color3B _from;
};

// Adds signed amounts to each channel (clamped to 0..255).
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t dr, int16_t dg, int16_t db);
    TintBy* clone() const override;
    TintBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    TintBy(float duration, int16_t dr, int16_t dg, int16_t db);

private:
    int16_t _dr, _dg, _db;
    Color3B _from;
};

// Blinks `blinks` times over the duration (each blink: hidden for the first
// half, shown for the second); restores the visibility it found when stopped.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int blinks);
    Blink* clone() const override;
    Blink* reverse() const override { return clone(); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    Blink(float duration, int blinks);

private:
    int _blinks;
    bool _originalVisible = true;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
    DelayTime* reverse() const override { return clone(); }
    void update(float) override {}

    explicit DelayTime(float duration);
};

// --- composites
//
// Children run on a timeline measured in exact (double) seconds: a child ends
// on the step at which the composite's elapsed time reaches the child's end,
// and the time left over in that step goes to the next child, so a Sequence
// finishes exactly when one action of the total duration would. Instant
// children run on the step at which they are reached, in order. Composites
// run forward only: under an ease that overshoots, progress past the end
// finishes the children.

// Drives children on that timeline: step() by the composite's own elapsed
// time, update(t) by t * duration when run inside another composite or ease.
class CompositeAction : public ActionInterval {
public:
    void step(float dt) override;
    void update(float t) override;

protected:
    // Brings the children to the given time; finish ends every one of them.
    virtual void advanceTo(double time, bool finish) = 0;
};

class Sequence : public CompositeAction {
public:
    // nullptr when the list is empty or contains nullptr.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... More>
    static Sequence* create(FiniteTimeAction* first, More*... more) {
        return create(std::vector<FiniteTimeAction*>{first, more...});
    }
    static Sequence* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);

    Sequence* clone() const override;
    // The reversed children in reverse order; nullptr when one has no reverse.
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;

    size_t getActionCount() const { return _actions.size(); }
    // Null past the last.
    FiniteTimeAction* getAction(size_t index) const { return index < _actions.size() ? _actions[index] : nullptr; }

    explicit Sequence(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;

private:
    void advanceTo(double time, bool finish) override;

    std::vector<FiniteTimeAction*> _actions;  // retained
    std::vector<double> _ends;                // cumulative end times
    size_t _current = 0;
    bool _currentStarted = false;
};

// Runs its children side by side; lasts as long as the longest.
class Spawn : public CompositeAction {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... More>
    static Spawn* create(FiniteTimeAction* first, More*... more) {
        return create(std::vector<FiniteTimeAction*>{first, more...});
    }
    static Spawn* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);

    Spawn* clone() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;

    explicit Spawn(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;

private:
    void advanceTo(double time, bool finish) override;

    std::vector<FiniteTimeAction*> _actions;  // retained
    std::vector<bool> _finished;
};

// Runs the action `times` times back to back (restarting it on the target
// each time, so relative actions continue from where the last run ended).
class Repeat : public CompositeAction {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;

    FiniteTimeAction* getInnerAction() const { return _inner; }
    unsigned int getTimes() const { return _times; }

    Repeat(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;

private:
    void advanceTo(double time, bool finish) override;

    FiniteTimeAction* _inner;  // retained
    unsigned int _times;
    unsigned int _completed = 0;
};

// Restarts the action every time it ends, carrying the leftover time of the
// step into the next run; never done. An inner action of zero duration runs
// once per step.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;

    ActionInterval* getInnerAction() const { return _inner; }

    explicit RepeatForever(ActionInterval* action);
    ~RepeatForever() override;

private:
    ActionInterval* _inner;  // retained
};

// Runs the action with its time multiplied by speed (2 = twice as fast).
class Speed : public Action {
public:
    static Speed* create(ActionInterval* action, float speed);
    Speed* clone() const override;
    Speed* reverse() const override;
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;

    float getSpeed() const { return _speed; }
    void setSpeed(float speed) { _speed = speed; }
    ActionInterval* getInnerAction() const { return _inner; }

    Speed(ActionInterval* action, float speed);
    ~Speed() override;

private:
    ActionInterval* _inner;  // retained
    float _speed;
};

}  // namespace engine
