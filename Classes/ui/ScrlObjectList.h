#pragma once
#include <functional>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "ui/ScrlObject.h"

namespace engine {
class Touch;
}

// A row (or column) of equally sized cells the player drags: inertia with
// friction, drag resistance past the ends, clamped ends or an elastic bounce,
// snapping to whole cells, endless looping by moving entries from one end
// to the other (horizontal lists only), an automatic page turn counted in
// updates, a one-update jump to another page, and hiding of entries off the
// screen. Not a node: the screen calls update() once per frame and feeds it
// its touches. Scroll grows as the content moves left (x) or up (y).
class ScrlObjectList : public engine::Ref {
public:
    static constexpr float DRAG_FACTOR = 1.2f;
    static constexpr float DRAG_DEAD_BAND = 12.0f;
    static constexpr float FRICTION = 0.92f;
    static constexpr float BOUNCE_FRICTION = 0.98f;
    static constexpr int UPDATES_PER_SECOND = 60;

    // The creator holds the one reference.
    static ScrlObjectList* create(int layer, float left, float top, float width, float height, float objectWidth,
                                  float objectHeight, float margin);
    void initialize(int layer, float left, float top, float width, float height, float objectWidth,
                    float objectHeight, float margin);

    // --- entries
    // Takes over a new entry (deferred release plus one list reference) as
    // the next cell, builds its sprites, then places and culls every entry.
    void addObject(ScrlObject* object, int layer);
    void addObject(ScrlObject* object) { addObject(object, _layer); }
    // Both reset the scroll; the others keep their list positions.
    void removeObject(int index);
    void removeObject(ScrlObject* object);
    void removeAllObjects();
    int getCount() const { return int(_objects.size()); }
    ScrlObject* getObject(int index) const;

    // --- geometry
    float getScrlX() const { return _scrlX; }
    float getScrlY() const { return _scrlY; }
    float getAccel() const { return _speed; }
    float getFriction() const { return _friction; }
    float getListDispAreaLeft() const { return _left; }
    float getListDispAreaRight() const { return _left + _width; }
    float getListDispAreaTop() const { return _top; }
    float getListDispAreaBottom() const { return _top + _height; }
    engine::Size getListDispAreaSize() const { return engine::Size(_width, _height); }
    engine::Size getListAreaSize() const;

    // --- settings
    void setPageScrlFlg(bool on) { _pageScroll = on; }
    void setVertivalScrlFlg(bool on) { _vertical = on; }
    void setLoop(bool on) { _loop = on; }
    void setBound(bool on) { _bound = on; }
    bool isBouncing() const { return _bouncing; }
    bool isSnapping() const { return _snapping; }
    // Called when a snap finishes.
    void setCallback(std::function<void()> callback) { _pageCallback = std::move(callback); }
    void setAutoScrollInterval(int seconds) {
        _autoInterval = seconds;
        _autoCounter = 0;
    }
    void autoScrollOff() { setAutoScrollInterval(0); }
    void autoScrollCountReset() { _autoCounter = 0; }

    // --- moving
    void setScrl(float x, float y);
    // Only when scrollable; true when it moved.
    bool moveScrlX(float dx);
    bool moveScrlY(float dy);
    bool isScrlEnable() const;
    bool isScrlEnableLeft() const;
    bool isScrlEnableRight() const;
    // The page under the scroll; 0 for an empty list.
    int getActiveIndex() const;

    // --- touches
    void touchEnded();
    // The finger's step along the axis (view units, times 1.2) as the new
    // speed, clamped to maxSpeed; steps under 12 units do nothing.
    bool defaultTouchMoved(engine::Touch* touch, float maxSpeed, const engine::Vec2& previous);
    void setAccel(float speed);
    // Jumps to the page in one update, the shorter way round; nothing for an
    // empty list.
    void setUntil(int index);

    void update();

protected:
    ScrlObjectList() = default;

private:
    float axisScroll() const { return _vertical ? _scrlY : _scrlX; }
    void setAxisScroll(float value);
    float cellSize() const { return _vertical ? _objectHeight : _objectWidth; }
    float contentSize() const;
    float dispSize() const { return _vertical ? _height : _width; }
    // The integer part of (content - display) along the axis.
    int scrollMax() const;
    void moveAxis(float d);
    void updateDispPosition(ScrlObject* object);
    void updateAllDispPosition();
    void setObjVisible();
    void rotate_ListObj(float dx);
    float getBoundAccel(float from, float to);
    void exitBound();
    // True when the update ends at the ends.
    bool updateEnds();
    void updatePage();

    float _left = 0, _top = 0, _width = 0, _margin = 0, _height = 0;
    int _layer = 0;
    engine::RefVector<ScrlObject> _objects;
    float _objectWidth = 0, _objectHeight = 0;
    float _scrlX = 0, _scrlY = 0;
    float _speed = 0;
    float _friction = FRICTION;
    bool _released = false;
    bool _snapping = false;
    bool _pageScroll = true, _vertical = false, _loop = true;
    float _target = 0;
    bool _bouncing = false, _bound = false;
    bool _bounceAtEnd = false;
    float _bounceStartSpeed = 0;
    int _autoInterval = 0, _autoCounter = 0;
    std::function<void()> _pageCallback;
    bool _untilMode = false, _backwards = false;
    int _steps = 0;
    float _startScrlX = 0, _startScrlY = 0;
};
