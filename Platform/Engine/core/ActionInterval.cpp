/*
 * Implements actions that run over time. For a simple action, step adds dt to the elapsed time and
 * passes the resulting progress to update, which writes to the node; values that depend on the
 * node are captured in startWithTarget, so that must come first. Composites turn either steps or
 * progress into seconds and let advanceTo start, update and stop their children. RepeatForever and
 * Speed instead step an inner action that keeps its own clock. Since a child's callback may stop
 * its parent, _target is checked again after child updates that are followed by more work.
 */
#include "core/ActionInterval.h"
#include <algorithm>
#include <cmath>
#include "core/Node.h"

namespace engine {

namespace {

float clamp01(double v) { return static_cast<float>(std::min(1.0, std::max(0.0, v))); }

// Clamping comes first because TintBy and overshooting eases can leave 0..255, and such a value
// would wrap in the cast. Halves round up: 127.5 gives 128.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::min(255.0f, std::max(0.0f, v)))); }

// Returns b itself at t = 1, since a + (b - a) can miss it by a rounding step. Progress outside
// 0..1 extrapolates.
float lerp(float a, float b, float t) { return t == 1.0f ? b : a + (b - a) * t; }

// Into [-180, 180] so rotations take the short way round.
float shortestTurn(float degrees) {
    // fmod keeps the sign and leaves a value strictly between -360 and 360, so one correction is
    // enough: 350 becomes -10 and -270 becomes 90.
    float d = std::fmod(degrees, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

// A child's progress at a composite's time. Time before the start only
// happens under an overshooting ease and is passed on as negative progress;
// otherwise a child that has just started never sees t < 0.
float localProgress(double time, double start, double length) {
    // With time 1.5, start 1 and length 2 this is 0.25. Time can sit just before start because
    // TIME_EPSILON lets the previous child end slightly early; the clamp turns that into 0.
    const double t = (time - start) / length;
    return static_cast<float>(time < 0 ? t : std::max(0.0, t));
}

bool anyNull(const std::vector<FiniteTimeAction*>& actions) {
    // An empty list counts as invalid too, so Sequence::create and Spawn::create return nullptr
    // for it.
    return actions.empty() || std::find(actions.begin(), actions.end(), nullptr) != actions.end();
}

std::vector<FiniteTimeAction*> cloneAll(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* a : actions) copies.push_back(a->clone());
    return copies;
}

}  // namespace

// --- ActionInterval

ActionInterval::ActionInterval(float duration) { setDuration(duration); }

// Negative durations become 0. With the 0 as first argument, std::max also returns 0 for NaN.
void ActionInterval::setDuration(float seconds) { _duration = std::max(0.0f, seconds); }

bool ActionInterval::isDone() const { return _elapsed + TIME_EPSILON >= _duration; }

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    // Restarting rewinds the clock, which lets Repeat and RepeatForever run one object many times.
    _elapsed = 0;
}

float ActionInterval::progress() const {
    // Gives exactly 1 once done, even if elapsed time is a hair short or well past the end. The t
    // == 1.0f tests in the update methods rely on this, and it avoids dividing by a zero duration.
    if (isDone() || _duration <= 0) return 1.0f;
    return clamp01(_elapsed / _duration);
}

void ActionInterval::step(float dt) {
    if (!_target) return;
    // Elapsed time isn't cut off at the duration; RepeatForever reads the excess to carry it into
    // the next run.
    _elapsed += dt;
    update(progress());
}

// --- MoveBy / MoveTo

MoveBy::MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), _delta(delta) {}

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return makeAutoreleased<MoveBy>(duration, delta); }
MoveBy* MoveBy::clone() const { return create(_duration, _delta); }
MoveBy* MoveBy::reverse() const { return create(_duration, -_delta); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both start equal so that the first update sees no outside movement.
    _start = _previous = target->getPosition();
}

void MoveBy::update(float t) {
    if (!_target) return;
    // Whatever moved the node since our last update is kept.
    if (_additive) _start += _target->getPosition() - _previous;
    // Example: start 0, delta 100, and at t = 0.5 the node is put at 50. If something else moves
    // it to 60, the next update shifts _start to 10, so t = 0.6 gives 70. Two MoveBy actions on
    // one node add up this way.
    _target->setPosition(_start + _delta * t);
    // Read back from the node, so that any adjustment made by setPosition isn't mistaken for
    // outside movement next time.
    _previous = _target->getPosition();
}

// The target position is absolute, so movement by others is overwritten, not added. The delta
// stays zero until the start position is known.
MoveTo::MoveTo(float duration, const Vec2& position) : MoveBy(duration, Vec2()), _end(position) { _additive = false; }

MoveTo* MoveTo::create(float duration, const Vec2& position) { return makeAutoreleased<MoveTo>(duration, position); }
MoveTo* MoveTo::clone() const { return create(_duration, _end); }

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Needs _start from the base call above. It is worked out at each start, so a reused action
    // heads for the same end from wherever the node is.
    _delta = _end - _start;
}

void MoveTo::update(float t) {
    if (!_target) return;
    // start + (end - start) can miss end by a rounding step.
    if (t == 1.0f)
        _target->setPosition(_end);
    else
        MoveBy::update(t);
}

// --- JumpBy / JumpTo

JumpBy::JumpBy(float duration, const Vec2& delta, float height, int jumps)
    : ActionInterval(duration), _delta(delta), _height(height), _jumps(std::max(0, jumps)) {}

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return makeAutoreleased<JumpBy>(duration, delta, height, jumps);
}
JumpBy* JumpBy::clone() const { return create(_duration, _delta, _height, _jumps); }
// Only the travel is negated; with the height kept, the reversed jump still arcs the same way.
JumpBy* JumpBy::reverse() const { return create(_duration, -_delta, _height, _jumps); }

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = _previous = target->getPosition();
}

void JumpBy::update(float t) {
    if (!_target) return;
    const float phase = t * static_cast<float>(_jumps);
    // The fraction of the current jump that has passed. Forcing 0 from t = 1 on keeps an
    // overshooting ease from beginning another hop.
    const float frac = t >= 1.0f ? 0.0f : phase - std::floor(phase);
    // A parabola that is 0 at both ends of a jump and _height in the middle. With height 100 and 2
    // jumps, t = 0.125 gives frac 0.25 and a hop of 75, t = 0.25 gives 100, and t = 0.5 is back at
    // 0.
    const float hop = _height * 4.0f * frac * (1.0f - frac);
    if (_additive) _start += _target->getPosition() - _previous;
    Vec2 p = _start + Vec2(_delta.x * t, _delta.y * t + hop);
    if (!_additive && t == 1.0f) p = _start + _delta;
    _target->setPosition(p);
    _previous = _target->getPosition();
}

JumpTo::JumpTo(float duration, const Vec2& position, float height, int jumps)
    : JumpBy(duration, Vec2(), height, jumps), _end(position) {
    _additive = false;
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return makeAutoreleased<JumpTo>(duration, position, height, jumps);
}
JumpTo* JumpTo::clone() const { return create(_duration, _end, _height, _jumps); }

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // As in MoveTo, the travel can only be computed after the base class has captured _start.
    _delta = _end - _start;
}

// --- ScaleTo / ScaleBy

ScaleTo::ScaleTo(float duration, float sx, float sy, float sz) : ActionInterval(duration), _end(sx, sy, sz) {}

ScaleTo* ScaleTo::create(float duration, float scale) {
    return makeAutoreleased<ScaleTo>(duration, scale, scale, scale);
}
ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    // z is left alone by the two-axis form.
    return makeAutoreleased<ScaleTo>(duration, scaleX, scaleY, NAN);
}
ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY, float scaleZ) {
    return makeAutoreleased<ScaleTo>(duration, scaleX, scaleY, scaleZ);
}
// Hands the stored axes straight to the constructor, so a NaN z from the two-axis form survives
// the copy.
ScaleTo* ScaleTo::clone() const { return makeAutoreleased<ScaleTo>(_duration, _end.x, _end.y, _end.z); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = Vec3(target->getScaleX(), target->getScaleY(), target->getScaleZ());
}

void ScaleTo::update(float t) {
    if (!_target) return;
    _target->setScaleX(lerp(_start.x, _end.x, t));
    _target->setScaleY(lerp(_start.y, _end.y, t));
    // NaN marks "leave z alone"; without the test it would be written into the node's scale.
    if (!std::isnan(_end.z)) _target->setScaleZ(lerp(_start.z, _end.z, t));
}

ScaleBy::ScaleBy(float duration, float sx, float sy, float sz) : ActionInterval(duration), _factor(sx, sy, sz) {}

ScaleBy* ScaleBy::create(float duration, float scale) {
    return makeAutoreleased<ScaleBy>(duration, scale, scale, scale);
}
ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    // A factor of 1 makes the z delta 0.
    return makeAutoreleased<ScaleBy>(duration, scaleX, scaleY, 1.0f);
}
ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY, float scaleZ) {
    return makeAutoreleased<ScaleBy>(duration, scaleX, scaleY, scaleZ);
}
ScaleBy* ScaleBy::clone() const { return makeAutoreleased<ScaleBy>(_duration, _factor.x, _factor.y, _factor.z); }
ScaleBy* ScaleBy::reverse() const {
    // A factor of 4 reverses to 0.25. Zero has no inverse, so 1 is used and the reversed action
    // leaves that axis unchanged.
    auto inv = [](float f) { return f == 0.0f ? 1.0f : 1.0f / f; };
    return makeAutoreleased<ScaleBy>(_duration, inv(_factor.x), inv(_factor.y), inv(_factor.z));
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = _previous = Vec3(target->getScaleX(), target->getScaleY(), target->getScaleZ());
    // Turns the factor into an additive change: scale 2 with factor 3 gives a delta of 4 and ends
    // at 6.
    _delta = Vec3(_start.x * (_factor.x - 1.0f), _start.y * (_factor.y - 1.0f), _start.z * (_factor.z - 1.0f));
}

void ScaleBy::update(float t) {
    if (!_target) return;
    Vec3 now(_target->getScaleX(), _target->getScaleY(), _target->getScaleZ());
    // Scale changes made by others since the last update are kept, but as sums: the delta isn't
    // recomputed from the new scale.
    _start = _start + (now - _previous);
    Vec3 s = _start + _delta * t;
    _target->setScaleX(s.x);
    _target->setScaleY(s.y);
    _target->setScaleZ(s.z);
    _previous = Vec3(_target->getScaleX(), _target->getScaleY(), _target->getScaleZ());
}

// --- RotateTo / RotateBy

RotateTo::RotateTo(float duration, const Vec3& degrees, bool is3D)
    : ActionInterval(duration), _end(degrees), _is3D(is3D) {}

RotateTo* RotateTo::create(float duration, float degrees) {
    // The flat form stores its angle in z, so both forms share the same arithmetic and differ only
    // in which node property they read and write.
    return makeAutoreleased<RotateTo>(duration, Vec3(0, 0, degrees), false);
}
RotateTo* RotateTo::create(float duration, const Vec3& degrees3D) {
    return makeAutoreleased<RotateTo>(duration, degrees3D, true);
}
RotateTo* RotateTo::clone() const { return makeAutoreleased<RotateTo>(_duration, _end, _is3D); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = _is3D ? target->getRotation3D() : Vec3(0, 0, target->getRotation());
    // From 350 to 10 the raw difference of -340 becomes +20, so the node turns through 370 instead
    // of going almost all the way back.
    _diff = Vec3(shortestTurn(_end.x - _start.x), shortestTurn(_end.y - _start.y), shortestTurn(_end.z - _start.z));
}

void RotateTo::update(float t) {
    if (!_target) return;
    // The last step lands on the requested angle itself (the same direction
    // as start + diff, possibly a whole turn apart).
    Vec3 r = t == 1.0f ? _end : _start + _diff * t;
    if (_is3D)
        _target->setRotation3D(r);
    else
        _target->setRotation(r.z);
}

RotateBy::RotateBy(float duration, const Vec3& degrees, bool is3D)
    : ActionInterval(duration), _delta(degrees), _is3D(is3D) {}

RotateBy* RotateBy::create(float duration, float degrees) {
    return makeAutoreleased<RotateBy>(duration, Vec3(0, 0, degrees), false);
}
RotateBy* RotateBy::create(float duration, const Vec3& degrees3D) {
    return makeAutoreleased<RotateBy>(duration, degrees3D, true);
}
RotateBy* RotateBy::clone() const { return makeAutoreleased<RotateBy>(_duration, _delta, _is3D); }
RotateBy* RotateBy::reverse() const { return makeAutoreleased<RotateBy>(_duration, _delta * -1.0f, _is3D); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = _previous = _is3D ? target->getRotation3D() : Vec3(0, 0, target->getRotation());
}

void RotateBy::update(float t) {
    if (!_target) return;
    Vec3 now = _is3D ? _target->getRotation3D() : Vec3(0, 0, _target->getRotation());
    _start = _start + (now - _previous);
    // Unlike RotateTo, the angle isn't shortened: a delta of 720 makes two full turns.
    Vec3 r = _start + _delta * t;
    if (_is3D) {
        _target->setRotation3D(r);
        // Reading the value back means that if the node stores the angle in another form, the next
        // update doesn't count the difference as an outside turn.
        _previous = _target->getRotation3D();
    } else {
        _target->setRotation(r.z);
        _previous = Vec3(0, 0, _target->getRotation());
    }
}

// --- FadeTo / FadeIn / FadeOut

FadeTo::FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), _to(opacity) {}

FadeTo* FadeTo::create(float duration, uint8_t opacity) { return makeAutoreleased<FadeTo>(duration, opacity); }
FadeTo* FadeTo::clone() const { return create(_duration, _to); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The fade begins at whatever opacity the node has now, so a FadeIn on a node at 100 runs from
    // 100 to 255, not from 0.
    _from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!_target) return;
    _target->setOpacity(toByte(lerp(_from, _to, t)));
}

FadeIn::FadeIn(float duration) : FadeTo(duration, 255) {}
FadeIn* FadeIn::create(float duration) { return makeAutoreleased<FadeIn>(duration); }
FadeIn* FadeIn::clone() const { return create(_duration); }
// Goes to opacity 0, not to the value the node had before the fade in.
FadeTo* FadeIn::reverse() const { return FadeOut::create(_duration); }

FadeOut::FadeOut(float duration) : FadeTo(duration, 0) {}
FadeOut* FadeOut::create(float duration) { return makeAutoreleased<FadeOut>(duration); }
FadeOut* FadeOut::clone() const { return create(_duration); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(_duration); }

// --- TintTo / TintBy

TintTo::TintTo(float duration, const Color3B& color) : ActionInterval(duration), _to(color) {}

TintTo* TintTo::create(float duration, const Color3B& color) { return makeAutoreleased<TintTo>(duration, color); }
TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) { return create(duration, Color3B(r, g, b)); }
TintTo* TintTo::clone() const { return create(_duration, _to); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintTo::update(float t) {
    if (!_target) return;
    _target->setColor(Color3B(toByte(lerp(_from.r, _to.r, t)), toByte(lerp(_from.g, _to.g, t)),
                              toByte(lerp(_from.b, _to.b, t))));
}

TintBy::TintBy(float duration, int16_t dr, int16_t dg, int16_t db)
    : ActionInterval(duration), _dr(dr), _dg(dg), _db(db) {}

TintBy* TintBy::create(float duration, int16_t dr, int16_t dg, int16_t db) {
    return makeAutoreleased<TintBy>(duration, dr, dg, db);
}
TintBy* TintBy::clone() const { return create(_duration, _dr, _dg, _db); }
TintBy* TintBy::reverse() const {
    return create(_duration, static_cast<int16_t>(-_dr), static_cast<int16_t>(-_dg), static_cast<int16_t>(-_db));
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintBy::update(float t) {
    if (!_target) return;
    // Computed from the starting colour each time, so colour changes made by others are
    // overwritten. Clamping loses the excess: 200 with +100 ends at 255, and the reverse then
    // brings it to 155, not 200.
    _target->setColor(Color3B(toByte(_from.r + _dr * t), toByte(_from.g + _dg * t), toByte(_from.b + _db * t)));
}

// --- Blink

Blink::Blink(float duration, int blinks) : ActionInterval(duration), _blinks(std::max(0, blinks)) {}

Blink* Blink::create(float duration, int blinks) { return makeAutoreleased<Blink>(duration, blinks); }
Blink* Blink::clone() const { return create(_duration, _blinks); }

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Remembered because blinking overwrites it; the end of the action and stop() both put it
    // back.
    _originalVisible = target->isVisible();
}

void Blink::stop() {
    // Keeps a node from staying hidden when the blink is interrupted. It must come before the base
    // call, which clears _target.
    if (_target) _target->setVisible(_originalVisible);
    ActionInterval::stop();
}

void Blink::update(float t) {
    if (!_target) return;
    if (t >= 1.0f || _blinks == 0) {
        _target->setVisible(_originalVisible);
        return;
    }
    // The small bias keeps frames that land on a half or whole blink from
    // flickering with float noise.
    const double phase = static_cast<double>(t) * _blinks + 1e-5;
    // Each blink is hidden in its first half and visible in its second. Two blinks over 1 s hide
    // the node from 0 to 0.25 s and again from 0.5 to 0.75 s.
    _target->setVisible(phase - std::floor(phase) >= 0.5);
}

// --- DelayTime

DelayTime::DelayTime(float duration) : ActionInterval(duration) {}
DelayTime* DelayTime::create(float duration) { return makeAutoreleased<DelayTime>(duration); }
DelayTime* DelayTime::clone() const { return create(_duration); }

// --- CompositeAction

void CompositeAction::step(float dt) {
    if (!_target) return;
    _elapsed += dt;
    // Passes seconds directly instead of going through a 0..1 progress, so children see no extra
    // rounding. isDone() forces the remaining children to finish on the last step.
    advanceTo(_elapsed, isDone());
}

void CompositeAction::update(float t) {
    if (!_target) return;
    // The path used when an ease or another composite drives this one: t = 0.5 of a 4 s action is
    // time 2. Overshooting eases can make the time negative.
    advanceTo(static_cast<double>(t) * _duration, t >= 1.0f);
}

// --- Sequence

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions) : _actions(actions) {
    // Builds the end time of each child on the sequence's clock: durations 1, 0 and 2 give 1, 1
    // and 3.
    double end = 0;
    for (FiniteTimeAction* a : _actions) {
        a->retain();
        end += a->getDuration();
        _ends.push_back(end);
    }
    setDuration(static_cast<float>(end));
    // The last child ends exactly when the sequence does.
    if (!_ends.empty()) _ends.back() = _duration;
}

Sequence::~Sequence() {
    for (FiniteTimeAction* a : _actions) a->release();
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    if (anyNull(actions)) return nullptr;
    return makeAutoreleased<Sequence>(actions);
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    return create(std::vector<FiniteTimeAction*>{one, two});
}

Sequence* Sequence::clone() const { return create(cloneAll(_actions)); }

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = _actions.rbegin(); it != _actions.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        // One child without a reverse makes the whole sequence irreversible, rather than leaving a
        // gap in it.
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return create(reversed);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Children aren't started here. Each starts when its turn comes, so that a MoveTo, for
    // example, captures the position left by the child before it.
    _current = 0;
    _currentStarted = false;
}

void Sequence::stop() {
    // At most one child is running: earlier ones were stopped when they ended and later ones
    // haven't started.
    if (_target && _currentStarted && _current < _actions.size()) _actions[_current]->stop();
    _currentStarted = false;
    ActionInterval::stop();
}

void Sequence::advanceTo(double time, bool finish) {
    // One call can complete several children. With ends 1, 1 and 3 and time 1.5, the first two
    // each get update(1) and stop, and the third starts and gets 0.5 / 2 = 0.25. _current only
    // moves forward, so when an ease lets time fall back, finished children don't resume.
    while (_current < _actions.size()) {
        FiniteTimeAction* a = _actions[_current];
        if (!_currentStarted) {
            _currentStarted = true;
            a->startWithTarget(_target);
        }
        const double start = _current == 0 ? 0.0 : _ends[_current - 1];
        const double end = _ends[_current];
        if (finish || time + TIME_EPSILON >= end) {
            // Skipped frames don't matter: a child gets its final value before the next one starts
            // from it.
            a->update(1.0f);
            // A child (CallFunc, RemoveSelf) may have stopped us; then our
            // stop() has already stopped it.
            if (!_target) return;
            a->stop();
            _current++;
            _currentStarted = false;
            continue;
        }
        const double length = end - start;
        a->update(length > 0 ? localProgress(time, start, length) : 1.0f);
        return;
    }
}

// --- Spawn

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions) : _actions(actions), _finished(actions.size(), false) {
    float longest = 0;
    for (FiniteTimeAction* a : _actions) {
        a->retain();
        // Children may differ in length; the spawn lasts as long as its longest child.
        longest = std::max(longest, a->getDuration());
    }
    setDuration(longest);
}

Spawn::~Spawn() {
    for (FiniteTimeAction* a : _actions) a->release();
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    if (anyNull(actions)) return nullptr;
    return makeAutoreleased<Spawn>(actions);
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    return create(std::vector<FiniteTimeAction*>{one, two});
}

Spawn* Spawn::clone() const { return create(cloneAll(_actions)); }

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    // The order is kept and all reversed children again begin together, so a shorter one runs at
    // the beginning of the reverse, not at its end.
    for (FiniteTimeAction* a : _actions) {
        FiniteTimeAction* r = a->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return create(reversed);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    std::fill(_finished.begin(), _finished.end(), false);
    // All children capture the node's state before any has changed it. A MoveBy and a JumpBy can
    // still share a node, since both fold in each other's movement.
    for (FiniteTimeAction* a : _actions) a->startWithTarget(target);
}

void Spawn::stop() {
    if (_target)
        for (size_t i = 0; i < _actions.size(); ++i)
            if (!_finished[i]) _actions[i]->stop();
    ActionInterval::stop();
}

void Spawn::advanceTo(double time, bool finish) {
    for (size_t i = 0; i < _actions.size(); ++i) {
        // A finished child has been stopped already and must not get further updates while longer
        // ones go on.
        if (_finished[i]) continue;
        FiniteTimeAction* a = _actions[i];
        const double length = a->getDuration();
        if (finish || time + TIME_EPSILON >= length) {
            a->update(1.0f);
            // If a callback stopped the spawn, stop() has already stopped this child, which wasn't
            // yet marked finished, along with the other running ones.
            if (!_target) return;
            a->stop();
            _finished[i] = true;
        } else {
            a->update(localProgress(time, 0.0, length));
            if (!_target) return;
        }
    }
}

// --- Repeat

Repeat::Repeat(FiniteTimeAction* action, unsigned int times) : _inner(action), _times(times) {
    _inner->retain();
    // Multiplied as doubles and narrowed once. With times 0 the duration is 0, the inner action is
    // never started, and the repeat is done at once.
    setDuration(static_cast<float>(static_cast<double>(action->getDuration()) * times));
}

Repeat::~Repeat() { _inner->release(); }

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!action) return nullptr;
    return makeAutoreleased<Repeat>(action, times);
}

Repeat* Repeat::clone() const { return create(_inner->clone(), _times); }

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = _inner->reverse();
    return r ? create(r, _times) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _completed = 0;
    if (_times > 0) _inner->startWithTarget(target);
}

void Repeat::stop() {
    // The inner action is running exactly while rounds remain, because advanceTo doesn't restart
    // it after the last one.
    if (_target && _completed < _times) _inner->stop();
    ActionInterval::stop();
}

void Repeat::advanceTo(double time, bool finish) {
    const double length = _inner->getDuration();
    while (_completed < _times) {
        const double start = length * _completed;
        // The last round ends at _duration itself, so the rounding of the total can't leave it
        // unfinished. With length 0.5, 3 rounds and time 1.2, two rounds complete and the third
        // gets 0.2 / 0.5 = 0.4.
        const double end = _completed + 1 == _times ? static_cast<double>(_duration) : length * (_completed + 1);
        if (finish || time + TIME_EPSILON >= end) {
            _inner->update(1.0f);
            if (!_target) return;
            _inner->stop();
            _completed++;
            // Restarting captures the node's state again, so a repeated MoveBy continues from
            // where the last round ended.
            if (_completed < _times) _inner->startWithTarget(_target);
            continue;
        }
        _inner->update(length > 0 ? localProgress(time, start, length) : 1.0f);
        return;
    }
}

// --- RepeatForever

RepeatForever::RepeatForever(ActionInterval* action) : _inner(action) { _inner->retain(); }
RepeatForever::~RepeatForever() { _inner->release(); }

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) return nullptr;
    return makeAutoreleased<RepeatForever>(action);
}

RepeatForever* RepeatForever::clone() const { return create(_inner->clone()); }

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* r = _inner->reverse();
    return r ? create(r) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    if (_target) _inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    if (!_target) return;
    _inner->step(dt);
    // Each restart gets the time the finished run did not use; a step longer
    // than the whole action completes several runs. The bound only guards
    // against absurd dt values.
    for (int runs = 0; _target && _inner->isDone() && runs < 10000; ++runs) {
        // Must be read before the restart, which resets the clock. A 1 s action at 1.25 s leaves
        // 0.25 s for the next run; the max covers a run that TIME_EPSILON ended slightly early.
        const double leftover = std::max(0.0, _inner->getElapsedExact() - _inner->getDuration());
        _inner->stop();
        _inner->startWithTarget(_target);
        // So short an action would be done again right after each restart, and the loop would spin
        // to its bound. It gets one restart per step instead.
        if (_inner->getDuration() <= ActionInterval::TIME_EPSILON) break;
        _inner->step(static_cast<float>(leftover));
    }
}

// --- Speed

Speed::Speed(ActionInterval* action, float speed) : _inner(action), _speed(speed) { _inner->retain(); }
Speed::~Speed() { _inner->release(); }

Speed* Speed::create(ActionInterval* action, float speed) {
    if (!action) return nullptr;
    return makeAutoreleased<Speed>(action, speed);
}

Speed* Speed::clone() const { return create(_inner->clone(), _speed); }

Speed* Speed::reverse() const {
    ActionInterval* r = _inner->reverse();
    // The reversed action runs at the same speed.
    return r ? create(r, _speed) : nullptr;
}

// Speed has no clock of its own, so the inner action decides: at speed 2, a 1 s action is done
// after 0.5 s.
bool Speed::isDone() const { return _inner->isDone(); }

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void Speed::stop() {
    if (_target) _inner->stop();
    Action::stop();
}

void Speed::step(float dt) {
    if (!_target) return;
    // Scales the time, not the progress. At speed 0 the inner clock stands still and an unfinished
    // action never completes.
    _inner->step(dt * _speed);
}

}  // namespace engine
