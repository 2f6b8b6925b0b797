#pragma once
#include <functional>

#include "base/Types.h"
#include "core/ActionInterval.h"

// The interval actions the picture, mask and zoom commands run.

// Calls its function with the progress from 0 to 1 (linear) on every step;
// without a function it does nothing.
class ZeroToOne : public engine::ActionInterval {
public:
    using Function = std::function<void(float progress)>;
    // Null when the duration cannot be set up (negative or not a number).
    static ZeroToOne* create(float duration, Function function);
    ZeroToOne* clone() const override;
    void update(float t) override;

    ZeroToOne(float duration, Function function);

private:
    Function _function;
};

// A delay on the script clock: calls its function with itself and the
// progress on every step, and while frozen lets no time pass (the function
// still runs, so it can thaw the action).
class ZeroToOne2 : public engine::ActionInterval {
public:
    using Function = std::function<void(ZeroToOne2* action, float progress)>;
    // Null when the duration cannot be set up (negative or not a number).
    static ZeroToOne2* create(float duration, Function function);
    ZeroToOne2* clone() const override;
    void step(float dt) override;
    void update(float t) override;
    void setFrozen(bool frozen) { _frozen = frozen; }
    bool isFrozen() const { return _frozen; }

    ZeroToOne2(float duration, Function function);

private:
    Function _function;
    bool _frozen = false;
};

// The smoothstep of a linear progress: p * p * (3 - 2p).
float smoothProgress(float p);

// A move-to whose steps pass the smoothstep of the progress.
class MoveTo3fi : public engine::MoveTo {
public:
    static MoveTo3fi* create(float duration, const engine::Vec2& position);
    MoveTo3fi* clone() const override;
    void update(float t) override;

    MoveTo3fi(float duration, const engine::Vec2& position) : engine::MoveTo(duration, position), _end(position) {}

private:
    engine::Vec2 _end;
};

// A scale-to whose steps pass the smoothstep of the progress.
class ScaleTo3fi : public engine::ScaleTo {
public:
    static ScaleTo3fi* create(float duration, float scale);
    ScaleTo3fi* clone() const override;
    void update(float t) override;

    ScaleTo3fi(float duration, float scale) : engine::ScaleTo(duration, scale, scale, scale), _scale(scale) {}

private:
    float _scale;
};

// A zoom of the stage's control node (anchored top left) that brings the
// focus point to the centre at the scale.
engine::FiniteTimeAction* ZoomIn(float scale, const engine::Vec2& focus, const engine::Vec2& centre, float seconds);

// How far a zoom centre leans to the given centre on this window: 1 on a
// 640-wide window, 0 on an 852-wide one.
float zoomWindowFactor(float windowWidth);
