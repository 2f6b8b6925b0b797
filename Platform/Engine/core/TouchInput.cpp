/*
 * Feeds raw touches through one path: the array calls and the single-point calls end in handle,
 * which converts each point, updates the touch kept in _active and collects those that changed,
 * and dispatch sends them as one event of that phase. _active owns one reference per touch that is
 * down; a local RefVector holds another, so a touch already erased from the map lives until its
 * listeners have run. Cancels that come without a point go through cancelWhereTheyAre and carry
 * the last known locations.
 */
#include "core/TouchInput.h"
#include "base/Log.h"
#include "base/RefVector.h"
#include "core/Director.h"
#include "core/Event.h"
#include "core/EventDispatcher.h"
#include "core/GLView.h"
#include "core/Touch.h"

namespace engine {

TouchInput* TouchInput::getInstance() {
    static TouchInput instance;
    return &instance;
}

Vec2 TouchInput::frameToView(const Vec2& framePoint) {
    GLView* view = Director::getInstance()->getOpenGLView();
    return view ? view->frameToView(framePoint) : framePoint;
}

// The pointer is borrowed: the map gives up its reference when the touch ends, so a caller that
// keeps it longer must retain it.
Touch* TouchInput::getTouch(intptr_t id) const {
    auto it = _active.find(id);
    return it == _active.end() ? nullptr : it->second;
}

void TouchInput::touchesBegin(int num, const intptr_t ids[], const float xs[], const float ys[]) {
    handle(Phase::Begin, num, ids, xs, ys);
}
void TouchInput::touchesMove(int num, const intptr_t ids[], const float xs[], const float ys[]) {
    handle(Phase::Move, num, ids, xs, ys);
}
void TouchInput::touchesEnd(int num, const intptr_t ids[], const float xs[], const float ys[]) {
    handle(Phase::End, num, ids, xs, ys);
}
void TouchInput::touchesCancel(int num, const intptr_t ids[], const float xs[], const float ys[]) {
    handle(Phase::Cancel, num, ids, xs, ys);
}

void TouchInput::begin(const Vec2& p, intptr_t id) { handle(Phase::Begin, 1, &id, &p.x, &p.y); }
void TouchInput::move(const Vec2& p, intptr_t id) { handle(Phase::Move, 1, &id, &p.x, &p.y); }
void TouchInput::end(const Vec2& p, intptr_t id) { handle(Phase::End, 1, &id, &p.x, &p.y); }
void TouchInput::cancel(const Vec2& p, intptr_t id) { handle(Phase::Cancel, 1, &id, &p.x, &p.y); }

void TouchInput::tap(const Vec2& p, intptr_t id) {
    begin(p, id);
    end(p, id);
}

// Copies the ids first, because cancelWhereTheyAre erases from _active and would break an
// iteration running over it.
void TouchInput::cancelAll() {
    std::vector<intptr_t> ids;
    for (const auto& entry : _active) ids.push_back(entry.first);
    cancelWhereTheyAre(ids);
}

void TouchInput::cancelWhereTheyAre(const std::vector<intptr_t>& ids) {
    RefVector<Touch> touches;
    for (intptr_t id : ids) {
        auto it = _active.find(id);
        if (it == _active.end()) continue;
        // Must come before the release: the vector's reference keeps the touch alive once the
        // map's is gone.
        touches.pushBack(it->second);
        it->second->release();
        _active.erase(it);
    }
    // The ids have left the map by now, so a listener that calls cancelAll does not cancel them a
    // second time.
    if (!touches.empty()) dispatch(Phase::Cancel, touches.data());
}

void TouchInput::reset() {
    std::map<intptr_t, Touch*> old;
    // Emptied before the releases, so _active never holds a pointer to a released touch.
    old.swap(_active);
    for (auto& entry : old) entry.second->release();
}

void TouchInput::handle(Phase phase, int num, const intptr_t ids[], const float xs[], const float ys[]) {
    if (num <= 0 || !ids || !xs || !ys) return;
    if (phase == Phase::Begin) {
        // A begin for an id that never ended: the platform lost the end, so the
        // old touch is cancelled where it was before the new one starts.
        std::vector<intptr_t> stale;
        for (int i = 0; i < num; ++i) {
            // An id given twice lands here twice; cancelWhereTheyAre skips the second because the
            // first has already removed the entry.
            if (_active.count(ids[i])) stale.push_back(ids[i]);
        }
        cancelWhereTheyAre(stale);
    }

    RefVector<Touch> touches;  // keeps ended touches alive through the dispatch
    for (int i = 0; i < num; ++i) {
        Vec2 view = frameToView(Vec2(xs[i], ys[i]));
        Vec2 gl = Director::getInstance()->convertToGL(view);
        if (phase == Phase::Begin) {
            // Counts the touches accepted earlier in this same call too. The later moves and end
            // of an ignored id find no entry and are dropped.
            if (_active.size() >= MAX_TOUCHES) {
                ENGINE_LOGW("TouchInput", "more than %zu touches; ignoring id %ld", MAX_TOUCHES,
                            static_cast<long>(ids[i]));
                continue;
            }
            if (_active.count(ids[i])) continue;  // the same id twice in one call
            auto* touch = new Touch();  // the map keeps the creator's reference
            touch->setTouchInfo(static_cast<int>(ids[i]), view, gl);
            _active[ids[i]] = touch;
            touches.pushBack(touch);
            continue;
        }
        auto it = _active.find(ids[i]);
        // An id repeated in one call counts once and its first point wins; a second setTouchInfo
        // would overwrite the previous point and falsify the delta.
        if (it == _active.end() || touches.contains(it->second)) continue;
        Touch* touch = it->second;
        touch->setTouchInfo(static_cast<int>(ids[i]), view, gl);
        touches.pushBack(touch);
        if (phase == Phase::End || phase == Phase::Cancel) {
            _active.erase(it);
            touch->release();  // `touches` still holds one
        }
    }
    if (!touches.empty()) dispatch(phase, touches.data());
}

void TouchInput::dispatch(Phase phase, const std::vector<Touch*>& touches) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!dispatcher) return;
    EventTouch event;
    switch (phase) {
        case Phase::Begin: event.setEventCode(EventTouch::EventCode::BEGAN); break;
        case Phase::Move: event.setEventCode(EventTouch::EventCode::MOVED); break;
        case Phase::End: event.setEventCode(EventTouch::EventCode::ENDED); break;
        case Phase::Cancel: event.setEventCode(EventTouch::EventCode::CANCELLED); break;
    }
    event.setTouches(touches);
    dispatcher->dispatchEvent(&event);
}

}  // namespace engine
