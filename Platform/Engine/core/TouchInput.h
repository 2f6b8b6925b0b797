#pragma once
#include <cstdint>
#include <map>
#include <vector>
#include "base/Types.h"
#include "core/Event.h"

namespace engine {

class Touch;

// Turns raw touches of the frame (pixels, origin top left, y down) into
// engine touches and dispatches them through the director's event dispatcher.
// The director's view maps pixels to design units (its scale and viewport);
// without a view, pixels are taken as design units.
//
// The platform glue (GLView::handleTouches*) and tests both come through here.
// A touch is known by the caller's id from begin to end/cancel; Touch::getID()
// is that id.
class TouchInput {
public:
    static constexpr size_t MAX_TOUCHES = EventTouch::MAX_TOUCHES;

    static TouchInput* getInstance();

    // Several touches of one phase; unknown ids are ignored for move/end/cancel.
    // A begin for an id that is still down cancels the old touch first.
    void touchesBegin(int num, const intptr_t ids[], const float xs[], const float ys[]);
    void touchesMove(int num, const intptr_t ids[], const float xs[], const float ys[]);
    void touchesEnd(int num, const intptr_t ids[], const float xs[], const float ys[]);
    void touchesCancel(int num, const intptr_t ids[], const float xs[], const float ys[]);

    // One touch at a frame point.
    void begin(const Vec2& framePoint, intptr_t id = 0);
    void move(const Vec2& framePoint, intptr_t id = 0);
    void end(const Vec2& framePoint, intptr_t id = 0);
    void cancel(const Vec2& framePoint, intptr_t id = 0);
    // Begin and end at the same point.
    void tap(const Vec2& framePoint, intptr_t id = 0);

    // Cancels every touch that is down (the app went to the background).
    void cancelAll();
    // Forgets every touch without telling anyone; for tests and shutdown.
    void reset();

    size_t getActiveTouchCount() const { return _active.size(); }
    // The touch that is down under the id, or nullptr.
    Touch* getTouch(intptr_t id) const;

    // Frame pixels (y down) to view space in design units (y down).
    static Vec2 frameToView(const Vec2& framePoint);

private:
    TouchInput() = default;
    enum class Phase { Begin, Move, End, Cancel };
    void handle(Phase phase, int num, const intptr_t ids[], const float xs[], const float ys[]);
    void dispatch(Phase phase, const std::vector<Touch*>& touches);
    void cancelWhereTheyAre(const std::vector<intptr_t>& ids);

    std::map<intptr_t, Touch*> _active;  // retained
};

}  // namespace engine
