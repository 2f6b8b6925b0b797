/*
 * Scrolls a row or column of entries while placing only those near the screen. Each update()
 * settles visibility, damps the speed, moves the content, and then lets the end handling or the
 * page snap take over; touches only feed in a speed. A move starts a new placement pass and stores
 * its scroll, so an entry whose own pass number differs can be placed later from those stored
 * values. The order by list position serves the binary searches and the looping, and has to be
 * sorted again when positions change behind its back.
 */
#include "ui/ScrlObjectList.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/Touch.h"
#include "common/CommonUtils.h"
#include "ui/LayerManager.h"

using namespace engine;

// ---------------------------------------------------------------- creation

ScrlObjectList* ScrlObjectList::create(int layer, float left, float top, float width, float height,
                                       float objectWidth, float objectHeight, float margin) {
    auto* list = new ScrlObjectList();
    list->initialize(layer, left, top, width, height, objectWidth, objectHeight, margin);
    return list;
}

void ScrlObjectList::initialize(int layer, float left, float top, float width, float height, float objectWidth,
                                float objectHeight, float margin) {
    // Placements owed so far belong to the old geometry.
    for (ScrlObject* object : _objects) catchUp(object);
    // Entries already listed keep their old width and height, so they may no longer match the
    // cell, and looping has to take the scanning path.
    if (!_objects.empty() && (objectWidth != _objectWidth || objectHeight != _objectHeight)) _oddSizes = true;
    _layer = layer;
    _left = left;
    _top = top;
    _width = width;
    _height = height;
    _objectWidth = objectWidth;
    _objectHeight = objectHeight;
    _margin = margin;
}

ScrlObjectList::~ScrlObjectList() {
    // An entry a screen still holds reads its display position without the list.
    for (ScrlObject* object : _objects) detach(object);
}

// ---------------------------------------------------------------- entries

void ScrlObjectList::addObject(ScrlObject* object, int layer) {
    if (!object) return;
    object->autorelease();
    _objects.pushBack(object);
    const int index = getCount() - 1;
    object->setParentList(this);
    object->setObjectIndex(index);
    // The new cell goes behind the earlier ones: in a vertical list with cells 50 high, the fourth
    // entry has index 3 and stands at 150.
    if (_vertical) {
        object->_listX = 0;
        object->_listY = index * _objectHeight;
    } else {
        object->_listX = index * _objectWidth;
        object->_listY = 0;
    }
    object->setPosition(object->getListPosX(), object->getListPosY());
    object->_width = _objectWidth;
    object->_height = _objectHeight;
    // Drops any pass number left from an earlier listing, so that catchUp() below sees a placement
    // still owed.
    object->_placedPass = 0;
    // Appending keeps the order sorted while positions do not fall, which spares a sort per added
    // entry. The negated comparison also counts a NaN key as unsorted.
    if (_order.empty()) {
        _orderSorted = true;
        _orderVertical = _vertical;
    } else if (_orderVertical != _vertical || !(orderKey(_order.back()) <= orderKey(object))) {
        _orderSorted = false;
    }
    _order.push_back(object);
    object->addObject(layer, object->getListPosX(), object->getListPosY());
    updateAllDispPosition();
    // Placed once even far away: its sprites leave where they were built.
    catchUp(object);
    // Until it is told, setObjVisible() checks this entry even off the screen; otherwise one added
    // far away would never be hidden. While the layer slides, it stays untold.
    object->_seen = ScrlObject::Seen::Untold;
    _untold.push_back(object);
    setObjVisible();
}

// The entries that remain keep their index and list position, so a gap stays. The scroll returns
// to 0 without a new pass, so display positions follow only with the next one.
void ScrlObjectList::removeObject(int index) {
    if (index < 0 || index >= getCount()) return;
    // Comes before the erase, which may let the entry go: the other lists hold bare pointers to
    // it, and detach() still writes into it.
    unlist(_objects.at(size_t(index)));
    _objects.erase(size_t(index));
    _scrlX = _scrlY = 0;
}

void ScrlObjectList::removeObject(ScrlObject* object) {
    const auto found = std::find(_objects.begin(), _objects.end(), object);
    if (found != _objects.end()) removeObject(int(found - _objects.begin()));
}

void ScrlObjectList::removeAllObjects() {
    // Entries are settled while the list still holds them; clearing _objects comes last.
    for (ScrlObject* object : _objects) detach(object);
    _order.clear();
    _orderSorted = true;
    _shown.clear();
    _untold.clear();
    _near.clear();
    _objects.clear();
    _scrlX = _scrlY = 0;
}

ScrlObject* ScrlObjectList::getObject(int index) const {
    return index >= 0 && index < getCount() ? _objects.at(size_t(index)) : nullptr;
}

namespace {

template <class Vector>
void eraseFirst(Vector& v, const ScrlObject* object) {
    const auto found = std::find(v.begin(), v.end(), object);
    if (found != v.end()) v.erase(found);
}

}  // namespace

void ScrlObjectList::unlist(ScrlObject* object) {
    eraseFirst(_order, object);
    eraseFirst(_shown, object);
    eraseFirst(_untold, object);
    eraseFirst(_near, object);
    detach(object);
}

// Writes an owed position into the entry, because once it is NotListed its getters no longer ask
// the list. updatePosition() is not called, so its sprites are not moved.
void ScrlObjectList::detach(ScrlObject* object) {
    if (object->_placedPass != _pass) {
        const Vec2 disp = pendingDispPos(object);
        object->_dispX = disp.x;
        object->_dispY = disp.y;
    }
    object->_seen = ScrlObject::Seen::NotListed;
}

// ---------------------------------------------------------------- geometry

Size ScrlObjectList::getListAreaSize() const {
    if (_vertical) return Size(_objectWidth, getCount() * _objectHeight);
    return Size(getCount() * _objectWidth, _objectHeight);
}

float ScrlObjectList::contentSize() const { return getCount() * cellSize(); }

// Cut to a whole number, and negative when the content is shorter than the display: three cells of
// 50 in 200 give -50.
int ScrlObjectList::scrollMax() const { return int(contentSize() - dispSize()); }

void ScrlObjectList::setAxisScroll(float value) {
    if (_vertical) _scrlY = value;
    else _scrlX = value;
}

// ---------------------------------------------------------------- placing and culling

Vec2 ScrlObjectList::pendingDispPos(const ScrlObject* object) const {
    // Uses the scroll stored with the last pass, so a late placement gives what an immediate one
    // would have given. With left 10, list x 100, stored scroll 30 and cells 50 wide, the centre
    // is at 10 + 70 + 25 = 105.
    return Vec2(_left + (object->_listX - _passScrlX) + _objectWidth / 2,
                _top + (object->_listY - _passScrlY) + _objectHeight / 2);
}

void ScrlObjectList::updateDispPosition(ScrlObject* object) {
    const Vec2 disp = pendingDispPos(object);
    object->_dispX = disp.x;
    object->_dispY = disp.y;
    // Marked before the callback, so an updatePosition() that reads or sets the display position
    // does not start another placement.
    object->_placedPass = _pass;
    object->updatePosition(disp.x, disp.y);
}

void ScrlObjectList::catchUp(ScrlObject* object) {
    if (object->_placedPass != _pass) updateDispPosition(object);
}

// Raising the pass number makes every entry owe a placement at once, without touching any. The
// scroll must be stored before placeNear(), which computes from it.
void ScrlObjectList::updateAllDispPosition() {
    ++_pass;
    _passScrlX = _scrlX;
    _passScrlY = _scrlY;
    placeNear();
}

// An entry may be in several of these lists; catchUp() does nothing the second time within a pass,
// so it is placed once.
void ScrlObjectList::placeNear() {
    // Indexes, not iterators: an entry's updatePosition may ask the list things.
    for (size_t i = 0; i < _shown.size(); ++i) catchUp(_shown[i]);
    for (size_t i = 0; i < _untold.size(); ++i) catchUp(_untold[i]);
    // Those near before get one more placement, so an entry that has just
    // left rests off the screen even if its setVisible hides nothing.
    for (size_t i = 0; i < _near.size(); ++i) catchUp(_near[i]);
    const std::pair<size_t, size_t> range = nearRange(float(CommonUtils::getScreenWidth()),
                                                      float(CommonUtils::getScreenHeight()));
    _near.clear();
    for (size_t i = range.first; i < range.second; ++i) _near.push_back(_order[i]);
    for (size_t i = 0; i < _near.size(); ++i) catchUp(_near[i]);
}

// Starting from entry order with a stable sort keeps entries at equal positions in entry order,
// which looping relies on when it picks among equals.
void ScrlObjectList::sortOrder() {
    _order.assign(_objects.begin(), _objects.end());
    std::stable_sort(_order.begin(), _order.end(),
                     [this](const ScrlObject* a, const ScrlObject* b) { return orderKey(a) < orderKey(b); });
    _orderSorted = true;
    _orderVertical = _vertical;
}

// Both halves of the screen test along the axis change once as the list
// position grows, so the entries that pass it stand together in the order.
std::pair<size_t, size_t> ScrlObjectList::nearRange(float screenWidth, float screenHeight) {
    // The binary searches below are only valid on an order sorted along the present axis.
    if (!_orderSorted || _orderVertical != _vertical) sortOrder();
    const auto first = _order.begin();
    const auto last = _order.end();
    const auto before = [&](const ScrlObject* o) {
        return _vertical ? !(screenTop(o) + _objectHeight > 0) : !(screenLeft(o) + _objectWidth > 0);
    };
    const auto upTo = [&](const ScrlObject* o) {
        return _vertical ? screenTop(o) < screenHeight : screenLeft(o) < screenWidth;
    };
    // Returns a half-open range of indexes. With cells 50 wide on a screen 320 wide, standing at
    // -50, 0, 50 and so on to 350, the one at -50 ends exactly at 0 and is skipped, and the one at
    // 350 is past the edge, so the range covers 0 to 300.
    const auto from = std::partition_point(first, last, before);
    const auto to = std::partition_point(from, last, upTo);
    return {size_t(from - first), size_t(to - first)};
}

// Tests both axes, whereas nearRange() narrows only the scrolling one. A cell that merely touches
// a screen edge counts as off.
bool ScrlObjectList::onScreen(const ScrlObject* object, float screenWidth, float screenHeight) const {
    const float left = screenLeft(object);
    const float top = screenTop(object);
    return left + _objectWidth > 0 && left < screenWidth && top + _objectHeight > 0 && top < screenHeight;
}

void ScrlObjectList::setObjVisible() {
    // During a slide nobody is told anything; entries keep their state, and untold ones wait for a
    // later call.
    if (LayerManager::getInstance()->isSlide(_layer)) return;
    const float screenWidth = float(CommonUtils::getScreenWidth());
    const float screenHeight = float(CommonUtils::getScreenHeight());
    // Only what was shown or never told can need hiding: every other entry
    // off the screen was hidden when it left.
    for (size_t i = 0; i < _shown.size(); ++i) {
        ScrlObject* object = _shown[i];
        if (onScreen(object, screenWidth, screenHeight)) continue;
        object->_seen = ScrlObject::Seen::Hidden;
        object->setVisible(false);
    }
    for (size_t i = 0; i < _untold.size(); ++i) {
        ScrlObject* object = _untold[i];
        if (onScreen(object, screenWidth, screenHeight)) continue;
        object->_seen = ScrlObject::Seen::Hidden;
        object->setVisible(false);
    }
    // Untold entries that are on the screen get their first setVisible(true) from the loop below.
    _untold.clear();
    const std::pair<size_t, size_t> range = nearRange(screenWidth, screenHeight);
    _spare.clear();
    for (size_t i = range.first; i < range.second; ++i) {
        ScrlObject* object = _order[i];
        if (!onScreen(object, screenWidth, screenHeight)) continue;
        // A placement it missed first: shown, it stands where every entry stood.
        catchUp(object);
        object->_seen = ScrlObject::Seen::Shown;
        object->setVisible(true);
        _spare.push_back(object);
    }
    // The shown list is replaced whole, so entries hidden above drop out without being erased one
    // by one.
    _shown.swap(_spare);
}

// ---------------------------------------------------------------- moving

void ScrlObjectList::setScrl(float x, float y) {
    // No clamping here: a scroll past an end is left to updateEnds().
    _scrlX = x;
    _scrlY = y;
    updateAllDispPosition();
    setObjVisible();
}

bool ScrlObjectList::moveScrlX(float dx) {
    if (!isScrlEnable()) return false;
    _scrlX += dx;
    // The new pass must come before the rotation, whose test reads display positions. Visibility
    // waits for the next update().
    updateAllDispPosition();
    if (_loop) rotate_ListObj(dx);
    return true;
}

bool ScrlObjectList::moveScrlY(float dy) {
    if (!isScrlEnable()) return false;
    _scrlY += dy;
    updateAllDispPosition();
    // Vertical lists never rotate their entries (screens turn loop off).
    return true;
}

void ScrlObjectList::moveAxis(float d) {
    if (_vertical) moveScrlY(d);
    else moveScrlX(d);
}

bool ScrlObjectList::isScrlEnable() const { return contentSize() > dispSize(); }

bool ScrlObjectList::isScrlEnableLeft() const { return !_vertical && isScrlEnable() && _scrlX > 0; }

bool ScrlObjectList::isScrlEnableRight() const {
    return !_vertical && isScrlEnable() && _scrlX < float(int(getCount() * _objectWidth - _width));
}

int ScrlObjectList::getActiveIndex() const {
    const int count = getCount();
    if (count == 0 || _objectWidth == 0) return 0;
    // Looping lets the scroll grow without end in either direction, so the cell is wrapped. With
    // five cells 100 wide, 720 gives 7 % 5 = 2, and -250 gives -2, which becomes 3.
    const int index = int(_scrlX / _objectWidth) % count;
    return index < 0 ? index + count : index;
}

// An entry that has left the area on the trailing side moves to the other
// end, so a looping row re-uses a fixed set of entries. The row's ends are
// the order's ends: the entry furthest back is the first in the order (the
// first in entry order among equals), the one furthest ahead the first of
// the last equals.
void ScrlObjectList::rotate_ListObj(float dx) {
    if (_vertical || dx == 0 || _objects.empty()) return;
    if (_oddSizes) {
        rotateScanningAll(dx);
        return;
    }
    if (!_orderSorted || _orderVertical != _vertical) sortOrder();
    const bool forward = dx > 0;
    const auto beyond = [&](const ScrlObject* o) {
        return forward ? o->getDispPosX() + o->getWidth() / 2 <= _left - _margin
                       : o->getDispPosX() - o->getWidth() / 2 >= _left + _width + _margin;
    };
    const size_t n = _order.size();
    // Counted from the trailing end before anything moves; the count caps the loop below however
    // far the scroll jumped.
    size_t count = 0;
    while (count < n && beyond(_order[forward ? count : n - 1 - count])) ++count;
    for (size_t i = 0; i < count; ++i) {
        size_t at = 0;
        if (!forward) {
            at = n - 1;
            while (at > 0 && _order[at - 1]->_listX == _order[n - 1]->_listX) --at;
        }
        ScrlObject* pick = _order[at];
        if (!beyond(pick)) break;
        if (forward) {
            // One cell past the present last entry, so the order stays sorted without a sort: with
            // cells 50 wide at 0, 50, 100 and 150, the first goes to 200. setListPos() would mark
            // the order unsorted.
            pick->_listX = _order.back()->_listX + _objectWidth;
            _order.pop_front();
            _order.push_back(pick);
        } else {
            pick->_listX = _order.front()->_listX - _objectWidth;
            _order.erase(_order.begin() + long(at));
            _order.push_front(pick);
        }
        // Placed below if it is near the screen or was.
        pick->_placedPass = 0;
    }
    if (count > 0) placeNear();
}

// Entries sized by hand leave the trailing ones anywhere in the order.
void ScrlObjectList::rotateScanningAll(float dx) {
    const bool forward = dx > 0;
    const auto beyond = [&](const ScrlObject* o) {
        return forward ? o->getDispPosX() + o->getWidth() / 2 <= _left - _margin
                       : o->getDispPosX() - o->getWidth() / 2 >= _left + _width + _margin;
    };
    int count = 0;
    for (const ScrlObject* object : _objects) count += beyond(object) ? 1 : 0;
    // Each round scans again because the last pick has changed both the ends of the row and which
    // entry trails.
    for (int i = 0; i < count; ++i) {
        ScrlObject* pick = nullptr;
        float least = 0, greatest = 0;
        for (ScrlObject* object : _objects) {
            if (!pick) {
                least = greatest = object->getListPosX();
            }
            least = std::min(least, object->getListPosX());
            greatest = std::max(greatest, object->getListPosX());
            // The strict comparison keeps the first in entry order among equals, the same choice
            // the sorted path makes.
            if (!pick || (forward ? object->getDispPosX() < pick->getDispPosX()
                                  : object->getDispPosX() > pick->getDispPosX())) {
                pick = object;
            }
        }
        if (!beyond(pick)) break;
        pick->_listX = forward ? greatest + _objectWidth : least - _objectWidth;
        _orderSorted = false;
        // Needed before the next round: an entry already placed in this pass would otherwise still
        // report its old display position.
        updateDispPosition(pick);
    }
    if (count > 0) placeNear();
}

// ---------------------------------------------------------------- touches

void ScrlObjectList::touchEnded() {
    // A released list may bounce back or snap to a cell; the auto-scroll wait starts over.
    _released = true;
    _autoCounter = 0;
}

bool ScrlObjectList::defaultTouchMoved(Touch* touch, float maxSpeed, const Vec2& previous) {
    if (!touch) return false;
    const Vec2 now = touch->getLocationInView();
    // Previous minus present makes the content follow the finger: dragging left on a horizontal
    // list gives a positive speed and a growing scroll.
    float d = (_vertical ? previous.y - now.y : previous.x - now.x) * DRAG_FACTOR;
    if (std::fabs(d) < DRAG_DEAD_BAND) return false;
    d = std::max(-maxSpeed, std::min(maxSpeed, d));
    setAccel(d);
    return d != 0;
}

// Limits the speed to one cell per update and ignores input during a bounce. Held at or past an
// end, the drag is halved: with cells of 50, a request of 80 becomes 50 and then 25. The first
// call after a release still finds _released set and is not halved. Taking hold again also cancels
// a snap.
void ScrlObjectList::setAccel(float speed) {
    if (_bouncing) return;
    const float limit = cellSize();
    _speed = std::max(-limit, std::min(limit, speed));
    const float scroll = axisScroll();
    if (!_released && (scroll < 0 || scroll >= float(scrollMax()))) _speed /= 2;
    _released = false;
    _snapping = false;
}

// Takes the shorter way round, one display size per step. With ten entries, 1 active and 8 asked
// for, the direct way is 7 and the other 3, so it goes 3 steps backwards; a tie takes the direct
// way. The speed covers the whole distance in a single move.
void ScrlObjectList::setUntil(int index) {
    const int count = getCount();
    if (count == 0) return;
    const int active = getActiveIndex();
    const int d = std::abs(active - index);
    const int e = count - d;
    _untilMode = true;
    _backwards = e < d ? index >= active : index < active;
    _steps = std::min(d, e);
    _speed = dispSize() * float(_steps) * (_backwards ? -1.0f : 1.0f);
    _startScrlX = _scrlX;
    _startScrlY = _scrlY;
}

// ---------------------------------------------------------------- the frame

float ScrlObjectList::getBoundAccel(float from, float to) {
    // A twentieth of the distance, with long distances held back: 100 gives 5, while 400 gives 20,
    // which is over its limit of 12 and becomes 12. It also switches the list to the bounce
    // friction.
    float v = 0.05f * (to - from);
    const float limit = std::fabs(v) / 10 + 10;
    if (std::fabs(v) > limit) v = v > 0 ? limit : -limit;
    _friction = BOUNCE_FRICTION;
    return v;
}

void ScrlObjectList::exitBound() {
    setAxisScroll(_target);
    _bouncing = false;
    _speed = 0;
    updateAllDispPosition();
}

// Returns true when it has dealt with this update, which keeps updatePage() from running. Looping
// lists and those that fit have no ends. Without _bound the scroll is clamped hard; with it the
// list may run past an end and is pulled back after the release.
bool ScrlObjectList::updateEnds() {
    if (_loop || !isScrlEnable()) return false;
    const int cur = int(axisScroll());
    const int max = scrollMax();
    if (!_bound) {
        // Whole units are compared, so a scroll of 0.6 counts as 0 and is set back to it.
        if (cur > 0 && cur < max) return false;
        setAxisScroll(cur <= 0 ? 0.0f : float(max));
        _speed = 0;
        updateAllDispPosition();
        // A snap to an end is over once clamped there: updatePage never runs here.
        if (_snapping) {
            _snapping = _released = false;
            if (_pageCallback) _pageCallback();
        }
        return true;
    }
    if (!_bouncing) {
        if (!_released || (cur >= 0 && cur <= max)) return false;
        _bouncing = true;
        // The end it is past is where it rests, whichever way it was moving.
        _bounceAtEnd = cur > max;
        _target = _bounceAtEnd ? float(max) : 0.0f;
        // A list at rest past the end starts back at once; a moving one keeps its direction at 0.7
        // of its speed, the start value for the coasting tests below.
        if (_speed == 0) _speed = getBoundAccel(float(cur), _target);
        else _speed *= 0.7f;
        _bounceStartSpeed = _speed;
        return true;
    }
    // Only a list still running outwards first coasts on.
    const float s = _bounceStartSpeed;
    if (!_bounceAtEnd) {
        // Started at -20, it coasts while the speed is below -18; once friction has brought it
        // there, the pull back takes over.
        if (s < 0 && _speed < 0.9f * s) return true;
        if ((_speed > 0 && float(cur) > _target) || _speed == 0) {
            exitBound();
            return true;
        }
    } else {
        if (s > 0 && _speed > 0.9f * s) return true;
        if ((_speed < 0 && float(cur) < _target) || _speed == 0) {
            exitBound();
            return true;
        }
    }
    // Worked out again from the distance left, so the pull weakens near the target. The bounce
    // ends on crossing the target or when update() has cut the speed to 0.
    _speed = getBoundAccel(float(cur), _target);
    return true;
}

// Works in two stages: a snap under way is watched until the scroll reaches its target, and
// otherwise a released list that has slowed below an eighth of a cell gets a target on a cell
// boundary.
void ScrlObjectList::updatePage() {
    const float size = cellSize();
    const float scroll = axisScroll();
    if (_snapping) {
        const bool reached = _speed > 0 ? scroll >= _target : scroll <= _target;
        if (!reached) return;
        setAxisScroll(_target);
        _speed = 0;
        _snapping = _released = _bouncing = false;
        updateAllDispPosition();
        if (_pageCallback) _pageCallback();
        return;
    }
    if (!_released || std::fabs(_speed) >= size / 8) return;
    const int whole = int(size);
    if (whole <= 0) return;
    const int cur = int(scroll);
    // Already on a boundary: no snap starts, so the page callback does not run either.
    if (cur % whole == 0) return;
    // Rounds towards zero: with cells of 50, 130 gives 100 and -130 gives -100.
    const float base = float(int(float(cur) / size)) * size;
    // Above a speed of 1 the direction decides: from 130 it goes to 150 forwards or 100 backwards.
    // Slower than that, the nearer boundary wins: 130 is 30 into its cell, past the half of 25, so
    // it goes to 150.
    if (std::fabs(_speed) > 1) {
        if (cur > 0) _target = _speed > 0 ? base + size : base;
        else _target = _speed < 0 ? base - size : base;
    } else if (std::fabs(std::fmod(float(cur), size)) < size / 2) {
        _target = base;
    } else {
        _target = cur > 0 ? base + size : base - size;
    }
    _snapping = true;
    // The sign must point at the target, because the test for having reached it picks its
    // comparison by that sign.
    _speed = _target >= scroll ? size / 8 : -size / 8;
}

void ScrlObjectList::update() {
    setObjVisible();
    // A jump from setUntil() runs without friction, end handling or snapping, and lands exactly:
    // three steps of 320 from 0 stop at 960.
    if (_untilMode) {
        if (_speed != 0) moveAxis(_speed);
        const float start = _vertical ? _startScrlY : _startScrlX;
        const int distance = int(float(_steps) * dispSize());
        if (std::fabs(start - float(int(axisScroll()))) >= float(distance)) {
            setAxisScroll(_backwards ? start - float(distance) : start + float(distance));
            updateAllDispPosition();
            _untilMode = false;
            _speed = 0;
        }
        return;
    }
    _speed *= _friction;
    if (_autoInterval > 0) {
        ++_autoCounter;
        if (_autoCounter / UPDATES_PER_SECOND > _autoInterval) {
            // An automatic push, held to one cell by setAccel() and released at once, so a paging
            // list can then snap as after a touch.
            setAccel(30);
            moveScrlX(_speed);
            touchEnded();
            _autoCounter = 0;
            return;
        }
    }
    // Friction alone only approaches 0; this cut yields the exact 0 that ends a bounce.
    if (std::fabs(_speed) < 0.05f) _speed = 0;
    if (_speed != 0) moveAxis(_speed);
    if (updateEnds()) return;
    if (_pageScroll) updatePage();
}
