#pragma once
#include "core/ActionInterval.h"

namespace engine {

enum class EaseKind {
    In, Out, InOut,  // power curves with a rate
    SineIn, SineOut, SineInOut,
    ExponentialIn, ExponentialOut, ExponentialInOut,
    BackIn, BackOut, BackInOut,
    ElasticIn, ElasticOut, ElasticInOut,  // parameter: period
    BounceIn, BounceOut, BounceInOut,
    QuadraticIn, QuadraticOut, QuadraticInOut,
    CubicIn, CubicOut, CubicInOut,
};

namespace easing {
// The curve value for progress t; 0 at t <= 0 and 1 at t >= 1 for every kind.
// EaseIn is t^rate, EaseOut t^(1/rate); EaseInOut is t^rate mirrored about
// the middle. param is the rate for In/Out/InOut, the period for the elastic
// kinds, and ignored otherwise.
float value(EaseKind kind, float t, float param);
// The mirrored kind (in <-> out; in-out stays).
constexpr EaseKind reverseKind(EaseKind k) {
    switch (k) {
        case EaseKind::In: return EaseKind::Out;
        case EaseKind::Out: return EaseKind::In;
        case EaseKind::SineIn: return EaseKind::SineOut;
        case EaseKind::SineOut: return EaseKind::SineIn;
        case EaseKind::ExponentialIn: return EaseKind::ExponentialOut;
        case EaseKind::ExponentialOut: return EaseKind::ExponentialIn;
        case EaseKind::BackIn: return EaseKind::BackOut;
        case EaseKind::BackOut: return EaseKind::BackIn;
        case EaseKind::ElasticIn: return EaseKind::ElasticOut;
        case EaseKind::ElasticOut: return EaseKind::ElasticIn;
        case EaseKind::BounceIn: return EaseKind::BounceOut;
        case EaseKind::BounceOut: return EaseKind::BounceIn;
        case EaseKind::QuadraticIn: return EaseKind::QuadraticOut;
        case EaseKind::QuadraticOut: return EaseKind::QuadraticIn;
        case EaseKind::CubicIn: return EaseKind::CubicOut;
        case EaseKind::CubicOut: return EaseKind::CubicIn;
        default: return k;
    }
}
constexpr float defaultParam(EaseKind k) {
    return k == EaseKind::In || k == EaseKind::Out || k == EaseKind::InOut ? 2.0f
           : k == EaseKind::ElasticInOut                                   ? 0.45f
           : k == EaseKind::ElasticIn || k == EaseKind::ElasticOut         ? 0.3f
                                                                           : 0.0f;
}
}  // namespace easing

// Runs an interval action with its progress bent by a curve. The wrapped
// action is driven through update(t); the ease has the same duration.
class ActionEase : public ActionInterval {
public:
    ActionInterval* getInnerAction() const { return _inner; }
    EaseKind getKind() const { return _kind; }
    float getParam() const { return _param; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionEase* clone() const override = 0;
    ActionEase* reverse() const override = 0;

    ~ActionEase() override;

protected:
    ActionEase(ActionInterval* inner, EaseKind kind, float param);

    ActionInterval* _inner;  // retained
    EaseKind _kind;
    float _param;
};

// One class per curve, e.g. EaseSineOut::create(MoveBy::create(...)),
// EaseOut::create(action, 3.0f). Reverse gives the mirrored curve over the
// reversed action.
template <EaseKind K>
class EaseCurve : public ActionEase {
public:
    // nullptr when action is nullptr.
    static EaseCurve* create(ActionInterval* action, float param = easing::defaultParam(K)) {
        if (!action) return nullptr;
        return makeAutoreleased<EaseCurve>(action, param);
    }
    EaseCurve* clone() const override { return create(_inner->clone(), _param); }
    ActionEase* reverse() const override {
        ActionInterval* r = _inner->reverse();
        if (!r) return nullptr;
        return EaseCurve<easing::reverseKind(K)>::create(r, _param);
    }

    EaseCurve(ActionInterval* inner, float param) : ActionEase(inner, K, param) {}
};

using EaseIn = EaseCurve<EaseKind::In>;
using EaseOut = EaseCurve<EaseKind::Out>;
using EaseInOut = EaseCurve<EaseKind::InOut>;
using EaseSineIn = EaseCurve<EaseKind::SineIn>;
using EaseSineOut = EaseCurve<EaseKind::SineOut>;
using EaseSineInOut = EaseCurve<EaseKind::SineInOut>;
using EaseExponentialIn = EaseCurve<EaseKind::ExponentialIn>;
using EaseExponentialOut = EaseCurve<EaseKind::ExponentialOut>;
using EaseExponentialInOut = EaseCurve<EaseKind::ExponentialInOut>;
using EaseBackIn = EaseCurve<EaseKind::BackIn>;
using EaseBackOut = EaseCurve<EaseKind::BackOut>;
using EaseBackInOut = EaseCurve<EaseKind::BackInOut>;
using EaseElasticIn = EaseCurve<EaseKind::ElasticIn>;
using EaseElasticOut = EaseCurve<EaseKind::ElasticOut>;
using EaseElasticInOut = EaseCurve<EaseKind::ElasticInOut>;
using EaseBounceIn = EaseCurve<EaseKind::BounceIn>;
using EaseBounceOut = EaseCurve<EaseKind::BounceOut>;
using EaseBounceInOut = EaseCurve<EaseKind::BounceInOut>;
using EaseQuadraticActionIn = EaseCurve<EaseKind::QuadraticIn>;
using EaseQuadraticActionOut = EaseCurve<EaseKind::QuadraticOut>;
using EaseQuadraticActionInOut = EaseCurve<EaseKind::QuadraticInOut>;
using EaseQuadraticIn = EaseQuadraticActionIn;
using EaseQuadraticOut = EaseQuadraticActionOut;
using EaseQuadraticInOut = EaseQuadraticActionInOut;
using EaseCubicActionIn = EaseCurve<EaseKind::CubicIn>;
using EaseCubicActionOut = EaseCurve<EaseKind::CubicOut>;
using EaseCubicActionInOut = EaseCurve<EaseKind::CubicInOut>;
using EaseCubicIn = EaseCubicActionIn;
using EaseCubicOut = EaseCubicActionOut;
using EaseCubicInOut = EaseCubicActionInOut;

}  // namespace engine
