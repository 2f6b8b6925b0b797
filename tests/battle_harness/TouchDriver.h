#pragma once
#include <cstdint>

#include "base/Ref.h"
#include "base/Types.h"

namespace engine {
class Touch;
}
class BattleManager;

namespace battleharness {

// Plays one finger on a battle manager as the engine would: begin, moves,
// long-press calls, end or cancel, at view points (y grows downward). The
// manager's touch clock reads this driver's microseconds, 0 at creation;
// the steady clock comes back when the driver goes.
class TouchDriver {
public:
    explicit TouchDriver(BattleManager* manager);
    ~TouchDriver();
    TouchDriver(const TouchDriver&) = delete;
    TouchDriver& operator=(const TouchDriver&) = delete;

    void begin(const engine::Vec2& at);
    void move(const engine::Vec2& at);
    void longPress(int calls);
    void end(const engine::Vec2& at);
    void end() { end(_last); }
    void cancel();
    void advance(int64_t micros) { s_now += micros; }
    static int64_t now() { return s_now; }

    // A touch that stays where it began.
    void tap(const engine::Vec2& at);
    // Begin, one move to the end point after the given time, end there.
    void flick(const engine::Vec2& from, float dx, float dy, int64_t micros = 100000);

private:
    engine::Touch* touchAt(const engine::Vec2& at);

    static int64_t s_now;
    BattleManager* _manager;
    engine::RefPtr<engine::Touch> _touch;
    engine::Vec2 _last;
};

}  // namespace battleharness
