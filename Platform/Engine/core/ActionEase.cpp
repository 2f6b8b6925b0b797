/*
 * Computes the easing curves and drives a wrapped interval action through them. The ease keeps the
 * clock: its inherited step turns elapsed time into progress, update bends that progress with
 * easing::value, and the inner action only receives update calls, never step. Starting and
 * stopping are forwarded so that the inner action has a target while the ease runs.
 */
#include "core/ActionEase.h"
#include <cmath>

namespace engine {

namespace easing {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;

// Four parabolas with the same steepness, 7.5625 = 2.75 squared. The first reaches 1 at t = 1 /
// 2.75; the later ones are shifted so they dip to 0.75, 0.9375 and 0.984375 and return to 1
// between bounces.
float bounceOut(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// A sine whose amplitude grows as 2^(10(t - 1)). The quarter-period shift s puts the sine at -1
// when t is 1, so the negated result ends at 1. The period must not be 0.
float elasticIn(float t, float period) {
    const float s = period / 4.0f;
    t -= 1.0f;
    return -std::pow(2.0f, 10.0f * t) * std::sin((t - s) * 2.0f * kPi / period);
}

float elasticOut(float t, float period) {
    const float s = period / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * kPi / period) + 1.0f;
}

}  // namespace

float value(EaseKind kind, float t, float param) {
    // Pins both ends exactly, which some formulas miss: ExponentialIn would give about 0.001 at 0.
    // An exact 1 also lets actions that test t == 1.0f land on their end value.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (kind) {
        case EaseKind::In: return std::pow(t, param);
        case EaseKind::Out: return std::pow(t, 1.0f / param);
        case EaseKind::InOut:
            // Doubling t gives each half its own 0..1 range. With param 2, t = 0.25 yields 0.5 *
            // 0.25 = 0.125 and t = 0.75 yields 1 - 0.125 = 0.875.
            t *= 2.0f;
            return t < 1.0f ? 0.5f * std::pow(t, param) : 1.0f - 0.5f * std::pow(2.0f - t, param);

        case EaseKind::SineIn: return 1.0f - std::cos(t * kPi / 2.0f);
        case EaseKind::SineOut: return std::sin(t * kPi / 2.0f);
        case EaseKind::SineInOut: return -0.5f * (std::cos(kPi * t) - 1.0f);

        case EaseKind::ExponentialIn: return std::pow(2.0f, 10.0f * (t - 1.0f));
        case EaseKind::ExponentialOut: return 1.0f - std::pow(2.0f, -10.0f * t);
        case EaseKind::ExponentialInOut:
            t *= 2.0f;
            return t < 1.0f ? 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f)) : 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));

        case EaseKind::BackIn: {
            const float s = kBackOvershoot;
            // Negative until t is about 0.63, with a low point near -0.1, so the inner action is
            // briefly driven behind its start.
            return t * t * ((s + 1.0f) * t - s);
        }
        case EaseKind::BackOut: {
            const float s = kBackOvershoot;
            t -= 1.0f;
            return t * t * ((s + 1.0f) * t + s) + 1.0f;
        }
        case EaseKind::BackInOut: {
            const float s = kBackOvershoot * 1.525f;
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
            t -= 2.0f;
            return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
        }

        // A period of zero or less is replaced, since elasticIn and elasticOut divide by it.
        case EaseKind::ElasticIn: return elasticIn(t, param > 0 ? param : 0.3f);
        case EaseKind::ElasticOut: return elasticOut(t, param > 0 ? param : 0.3f);
        case EaseKind::ElasticInOut: {
            const float p = param > 0 ? param : 0.45f;
            t *= 2.0f;
            return t < 1.0f ? 0.5f * elasticIn(t, p) : 0.5f * elasticOut(t - 1.0f, p) + 0.5f;
        }

        // Bounce-in is bounce-out run backwards in time and turned upside down.
        case EaseKind::BounceIn: return 1.0f - bounceOut(1.0f - t);
        case EaseKind::BounceOut: return bounceOut(t);
        case EaseKind::BounceInOut:
            return t < 0.5f ? 0.5f * (1.0f - bounceOut(1.0f - 2.0f * t)) : 0.5f * bounceOut(2.0f * t - 1.0f) + 0.5f;

        case EaseKind::QuadraticIn: return t * t;
        case EaseKind::QuadraticOut: return -t * (t - 2.0f);
        case EaseKind::QuadraticInOut:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t;
            t -= 1.0f;
            return -0.5f * (t * (t - 2.0f) - 1.0f);

        case EaseKind::CubicIn: return t * t * t;
        case EaseKind::CubicOut:
            t -= 1.0f;
            return t * t * t + 1.0f;
        case EaseKind::CubicInOut:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t;
            t -= 2.0f;
            return 0.5f * (t * t * t + 2.0f);
    }
    // Linear progress for a value that matches no enumerator.
    return t;
}

}  // namespace easing

ActionEase::ActionEase(ActionInterval* inner, EaseKind kind, float param)
    : ActionInterval(inner->getDuration()), _inner(inner), _kind(kind), _param(param) {
    // The inner pointer was already dereferenced for its duration, so it must not be null;
    // EaseCurve::create checks that. This retain is paired with the release in the destructor.
    _inner->retain();
}

ActionEase::~ActionEase() { _inner->release(); }

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop() {
    // Has to run before the base class clears _target, which also serves as the mark that the
    // inner action is still running.
    if (_target) _inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    if (!_target) return;
    _inner->update(easing::value(_kind, t, _param));
}

}  // namespace engine
