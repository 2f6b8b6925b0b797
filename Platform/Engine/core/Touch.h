#pragma once
#include "base/Ref.h"
#include "base/Types.h"

namespace engine {

// One finger on the screen. Locations are in design units: "in view" has the
// origin at the top left with y down, the plain getters are GL space (y up).
class Touch : public Ref {
public:
    static Touch* create();
    Touch() = default;

    int getID() const { return _id; }

    Vec2 getLocation() const { return _point; }
    Vec2 getPreviousLocation() const { return _prevPoint; }
    Vec2 getStartLocation() const { return _startPoint; }
    // Current minus previous location (GL space).
    Vec2 getDelta() const { return _point - _prevPoint; }

    Vec2 getLocationInView() const { return _viewPoint; }
    Vec2 getPreviousLocationInView() const { return _prevViewPoint; }
    Vec2 getStartLocationInView() const { return _startViewPoint; }

    // Moves the touch; the first call also fixes the start and previous points.
    void setTouchInfo(int id, const Vec2& viewPoint, const Vec2& glPoint);

private:
    int _id = 0;
    bool _started = false;
    Vec2 _point, _prevPoint, _startPoint;
    Vec2 _viewPoint, _prevViewPoint, _startViewPoint;
};

}  // namespace engine
