#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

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
//
// A move places only the entries near the screen (those shown, and those
// whose cells meet the screen at the scroll before or after it), found by a
// binary search over the entries kept in list-position order; the others
// catch up when they come near. So neither an update nor an addition costs
// more with more entries, but for that search.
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
    ~ScrlObjectList() override;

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
    friend class ScrlObject;

    float axisScroll() const { return _vertical ? _scrlY : _scrlX; }
    void setAxisScroll(float value);
    float cellSize() const { return _vertical ? _objectHeight : _objectWidth; }
    float contentSize() const;
    float dispSize() const { return _vertical ? _height : _width; }
    // The integer part of (content - display) along the axis.
    int scrollMax() const;
    void moveAxis(float d);
    // Places the entry at the scroll of the latest pass.
    void updateDispPosition(ScrlObject* object);
    // A placement pass at the current scroll: the entries shown, never told,
    // near the screen now or at the pass before are placed; the others owe
    // this pass's placement until they come near.
    void updateAllDispPosition();
    void placeNear();
    // Where the latest pass puts the entry.
    engine::Vec2 pendingDispPos(const ScrlObject* object) const;
    // Places the entry if it missed the latest pass.
    void catchUp(ScrlObject* object);
    void setObjVisible();
    // The cell's top-left corner on the screen at the scroll now.
    float screenLeft(const ScrlObject* object) const { return _left + object->_listX - _scrlX; }
    float screenTop(const ScrlObject* object) const { return _top + object->_listY - _scrlY; }
    // The screen test the visibility has always used.
    bool onScreen(const ScrlObject* object, float screenWidth, float screenHeight) const;
    // The entries of the order whose span along the axis meets the screen.
    std::pair<size_t, size_t> nearRange(float screenWidth, float screenHeight);
    float orderKey(const ScrlObject* object) const { return _vertical ? object->_listY : object->_listX; }
    void sortOrder();
    // Takes the entry out of the order and the visibility lists before the
    // list lets it go.
    void unlist(ScrlObject* object);
    // Its display position brought up to date without a placement, unlisted.
    void detach(ScrlObject* object);
    void rotate_ListObj(float dx);
    void rotateScanningAll(float dx);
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

    // The entries by list position along the axis (ties in entry order);
    // a looping row turns it round at its ends.
    std::deque<ScrlObject*> _order;
    bool _orderSorted = true;
    bool _orderVertical = false;
    // Entries last told to show, and entries never told (added while the
    // layer slides): both are placed on every pass.
    std::vector<ScrlObject*> _shown;
    std::vector<ScrlObject*> _untold;
    // The entries near the screen at the latest pass.
    std::vector<ScrlObject*> _near;
    std::vector<ScrlObject*> _spare;
    // An entry sized unlike the cells: a looping row scans every entry.
    bool _oddSizes = false;
    uint64_t _pass = 1;
    float _passScrlX = 0, _passScrlY = 0;
};
