/*
 * Moves a target around its starting position from a child node stepped every frame. set() records
 * the base, beginSwing() picks an offset and update() plays it as a sine wave, then starts another
 * swing, rests or leaves. Once _target is null, update() and setEnd() do nothing and the
 * destructor moves nothing.
 */
#include "script/ShakeRepeat.h"

#include <cmath>

#include "base/Ref.h"
#include "common/CommonUtils.h"

ShakeRepeat* ShakeRepeat::set(engine::Node* target, float amplitude, float halfCycle, float timeLimit,
                              engine::Scheduler* scheduler, engine::ActionManager* actions, const COpt& options) {
    if (!target) return nullptr;
    auto* shake = engine::makeAutoreleased<ShakeRepeat>();
    target->addChild(shake);
    if (scheduler && actions) {
        shake->setScheduler(scheduler);
        shake->setActionManager(actions);
    }
    // Scheduled after the scheduler is swapped, so the step runs on the given clock.
    shake->scheduleUpdate();
    shake->_target = target;
    shake->setPosition(target->getPosition());
    shake->_base = target->getPosition();
    shake->_timeLimit = timeLimit;
    shake->_options = options;
    shake->_active = true;
    shake->_amplitude = 2.0f * amplitude;
    shake->_cycle = options.pattern == kRandomDirection ? halfCycle : 2.0f * halfCycle;
    // Comes after _target, _base and _options are set, since it reads them.
    shake->beginSwing(shake->_amplitude, shake->_cycle);
    return shake;
}

ShakeRepeat::~ShakeRepeat() {
    if (_target) _target->setPosition(_base);
    _target = nullptr;
    unscheduleUpdate();
}

void ShakeRepeat::setParent(engine::Node* parent) {
    // The old parent has to be compared before the base call replaces it.
    if (!parent && _target && getParent() == _target) _target = nullptr;
    engine::Node::setParent(parent);
}

void ShakeRepeat::beginSwing(float amplitude, float swingTime) {
    _swingTime = swingTime;
    _elapsed = 0.0f;
    _offset = engine::Vec2(0, 0);
    _swingStart = _target ? _target->getPosition() : _base;
    switch (_options.pattern) {
    case kFixed:
        if (_options.moveX) _offset.x = amplitude;
        if (_options.moveY) _offset.y = amplitude;
        break;
    case kRandomDirection: {
        const float angle = CommonUtils::getRandomForFloat(0.0f, 6.2831855f);
        if (_options.moveX) _offset.x = std::cos(angle) * amplitude;
        if (_options.moveY) _offset.y = std::sin(angle) * amplitude;
        break;
    }
    default:
        if (_options.moveX) _offset.x = CommonUtils::getRandomForFloat(-amplitude, amplitude);
        if (_options.moveY) _offset.y = CommonUtils::getRandomForFloat(-amplitude, amplitude);
        break;
    }
}

// Callers return straight after this, as the shake may be destroyed once hold goes out of scope.
void ShakeRepeat::leave() {
    _target = nullptr;
    unscheduleUpdate();
    engine::RefPtr<ShakeRepeat> hold(this);  // removal may drop the last reference
    if (getParent()) removeFromParentAndCleanup(true);
}

void ShakeRepeat::update(float dt) {
    if (!_target) return;
    // A swing of no time (a half-cycle of 0) cannot be stepped: the shake
    // ends at once with its target at the base.
    if (!(_swingTime > 0.0f)) {
        setEnd(true);
        return;
    }
    float b = 1.0f;
    if (!_resting) {
        _elapsed += dt;
        b = _elapsed / _swingTime;
        if (b > 1.0f) b = 1.0f;
        // A half turn goes out to one side and back; a full turn swings to both sides.
        const double turn = _options.pattern == kRandomDirection ? static_cast<double>(b) * M_PI
                                                                 : static_cast<double>(b) * 2.0 * M_PI;
        const float c = std::sin(static_cast<float>(turn));
        _target->setPosition(_swingStart + _offset * c);
        // Closes the fraction b of the remaining distance, so the start reaches the base when b is
        // 1.
        _swingStart += (_base - _swingStart) * b;
    }
    if (_timeLimit != 0.0f) {
        _timeLimit -= dt;
        if (_timeLimit <= 0.0f) {
            _timeLimit = 0.0f;
            setEnd(true);
            return;
        }
    }
    if (b < 1.0f || _resting) return;
    if (!_active) {
        leave();
        return;
    }
    // With a cycle of 0.2 and 0.15 seconds left, a half-size swing of 0.1 seconds plays; the
    // roughly 0.05 then left is under half a cycle, so the target rests. A limit of 0 here means
    // endless, as an expired one has returned above.
    if (_timeLimit == 0.0f || _timeLimit >= _cycle) beginSwing(_amplitude, _cycle);
    else if (_timeLimit >= _cycle * 0.5f) beginSwing(_amplitude * 0.5f, _cycle * 0.5f);
    else _resting = true;  // too little time for a swing: rest until the limit runs out
}

void ShakeRepeat::setEnd(bool now) {
    if (!_target) return;
    if (now) {
        _target->setPosition(_base);
        leave();
        return;
    }
    // A second soft end must not restart the last swing.
    if (!_active) return;
    _active = false;
    _resting = false;
    _elapsed = 0.0f;
    _offset = _base;
    _swingTime = _cycle;
    _swingStart = _target->getPosition();
}
