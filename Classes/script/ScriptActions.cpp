/*
 * Interval actions that turn elapsed time into a progress from 0 to 1, either handed to a callback
 * or bent through the smoothstep before the engine's move and scale see it. The engine calls
 * update with linear progress; the eased classes change only that value, so start, end and
 * duration stay the engine's business. ZoomIn runs an eased move and an eased scale side by side,
 * which keeps both on the same curve.
 */
#include "script/ScriptActions.h"

#include <cmath>

#include "base/Ref.h"

ZeroToOne::ZeroToOne(float duration, Function function) : engine::ActionInterval(duration), _function(std::move(function)) {}

ZeroToOne* ZeroToOne::create(float duration, Function function) {
    // The negated comparison also catches NaN, which a plain "duration < 0" would let through;
    // infinity is refused as well.
    if (!(duration >= 0.0f) || std::isinf(duration)) return nullptr;
    return engine::makeAutoreleased<ZeroToOne>(duration, std::move(function));
}

ZeroToOne* ZeroToOne::clone() const { return create(_duration, _function); }

void ZeroToOne::update(float t) {
    if (_function) _function(t);
}

ZeroToOne2::ZeroToOne2(float duration, Function function)
    : engine::ActionInterval(duration), _function(std::move(function)) {}

ZeroToOne2* ZeroToOne2::create(float duration, Function function) {
    if (!(duration >= 0.0f) || std::isinf(duration)) return nullptr;
    return engine::makeAutoreleased<ZeroToOne2>(duration, std::move(function));
}

ZeroToOne2* ZeroToOne2::clone() const { return create(_duration, _function); }

void ZeroToOne2::step(float dt) { engine::ActionInterval::step(_frozen ? 0.0f : dt); }

void ZeroToOne2::update(float t) {
    if (_function) _function(this, t);
}

float smoothProgress(float p) { return p * p * (3.0f - 2.0f * p); }

MoveTo3fi* MoveTo3fi::create(float duration, const engine::Vec2& position) {
    return engine::makeAutoreleased<MoveTo3fi>(duration, position);
}

MoveTo3fi* MoveTo3fi::clone() const { return create(_duration, _end); }

void MoveTo3fi::update(float t) { engine::MoveTo::update(smoothProgress(t)); }

ScaleTo3fi* ScaleTo3fi::create(float duration, float scale) { return engine::makeAutoreleased<ScaleTo3fi>(duration, scale); }

ScaleTo3fi* ScaleTo3fi::clone() const { return create(_duration, _scale); }

void ScaleTo3fi::update(float t) { engine::ScaleTo::update(smoothProgress(t)); }

engine::FiniteTimeAction* ZoomIn(float scale, const engine::Vec2& focus, const engine::Vec2& centre, float seconds) {
    // Focus and centre count y downwards, the node position upwards. Scale 2, focus (100, 50) and
    // centre (320, 480) give (120, -380).
    const engine::Vec2 to(centre.x - scale * focus.x, scale * focus.y - centre.y);
    return engine::Spawn::create(MoveTo3fi::create(seconds, to), ScaleTo3fi::create(seconds, scale));
}

float zoomWindowFactor(float windowWidth) {
    // A width of 746 gives 1 - 106/212 = 0.5; widths outside 640 to 852 are clamped.
    const float a = 1.0f - (windowWidth - 640.0f) / 212.0f;
    return a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a);
}
