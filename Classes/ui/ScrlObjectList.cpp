#include "ui/ScrlObjectList.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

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
    _layer = layer;
    _left = left;
    _top = top;
    _width = width;
    _height = height;
    _objectWidth = objectWidth;
    _objectHeight = objectHeight;
    _margin = margin;
}

// ---------------------------------------------------------------- entries

void ScrlObjectList::addObject(ScrlObject* object, int layer) {
    if (!object) return;
    object->autorelease();
    _objects.pushBack(object);
    const int index = getCount() - 1;
    object->setParentList(this);
    object->setObjectIndex(index);
    if (_vertical) object->setListPos(0, index * _objectHeight);
    else object->setListPos(index * _objectWidth, 0);
    object->setPosition(object->getListPosX(), object->getListPosY());
    object->setSize(_objectWidth, _objectHeight);
    object->addObject(layer, object->getListPosX(), object->getListPosY());
    updateAllDispPosition();
    setObjVisible();
}

void ScrlObjectList::removeObject(int index) {
    if (index < 0 || index >= getCount()) return;
    _objects.erase(size_t(index));
    _scrlX = _scrlY = 0;
}

void ScrlObjectList::removeObject(ScrlObject* object) {
    if (_objects.eraseObject(object)) _scrlX = _scrlY = 0;
}

void ScrlObjectList::removeAllObjects() {
    _objects.clear();
    _scrlX = _scrlY = 0;
}

ScrlObject* ScrlObjectList::getObject(int index) const {
    return index >= 0 && index < getCount() ? _objects.at(size_t(index)) : nullptr;
}

// ---------------------------------------------------------------- geometry

Size ScrlObjectList::getListAreaSize() const {
    if (_vertical) return Size(_objectWidth, getCount() * _objectHeight);
    return Size(getCount() * _objectWidth, _objectHeight);
}

float ScrlObjectList::contentSize() const { return getCount() * cellSize(); }

int ScrlObjectList::scrollMax() const { return int(contentSize() - dispSize()); }

void ScrlObjectList::setAxisScroll(float value) {
    if (_vertical) _scrlY = value;
    else _scrlX = value;
}

void ScrlObjectList::updateDispPosition(ScrlObject* object) {
    const float x = _left + (object->getListPosX() - _scrlX) + _objectWidth / 2;
    const float y = _top + (object->getListPosY() - _scrlY) + _objectHeight / 2;
    object->setDispPos(x, y);
    object->updatePosition(x, y);
}

void ScrlObjectList::updateAllDispPosition() {
    for (ScrlObject* object : _objects) updateDispPosition(object);
}

void ScrlObjectList::setObjVisible() {
    if (LayerManager::getInstance()->isSlide(_layer)) return;
    const float screenWidth = float(CommonUtils::getScreenWidth());
    const float screenHeight = float(CommonUtils::getScreenHeight());
    for (ScrlObject* object : _objects) {
        const float left = _left + object->getListPosX() - _scrlX;
        const float top = _top + object->getListPosY() - _scrlY;
        object->setVisible(left + _objectWidth > 0 && left < screenWidth && top + _objectHeight > 0 &&
                           top < screenHeight);
    }
}

// ---------------------------------------------------------------- moving

void ScrlObjectList::setScrl(float x, float y) {
    _scrlX = x;
    _scrlY = y;
    updateAllDispPosition();
    setObjVisible();
}

bool ScrlObjectList::moveScrlX(float dx) {
    if (!isScrlEnable()) return false;
    _scrlX += dx;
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
    const int index = int(_scrlX / _objectWidth) % count;
    return index < 0 ? index + count : index;
}

// An entry that has left the area on the trailing side moves to the other
// end, so a looping row re-uses a fixed set of entries.
void ScrlObjectList::rotate_ListObj(float dx) {
    if (_vertical || dx == 0 || _objects.empty()) return;
    const bool forward = dx > 0;
    const auto beyond = [&](const ScrlObject* o) {
        return forward ? o->getDispPosX() + o->getWidth() / 2 <= _left - _margin
                       : o->getDispPosX() - o->getWidth() / 2 >= _left + _width + _margin;
    };
    int count = 0;
    for (const ScrlObject* object : _objects) count += beyond(object) ? 1 : 0;
    for (int i = 0; i < count; ++i) {
        ScrlObject* pick = nullptr;
        float least = 0, greatest = 0;
        for (ScrlObject* object : _objects) {
            if (!pick) {
                least = greatest = object->getListPosX();
            }
            least = std::min(least, object->getListPosX());
            greatest = std::max(greatest, object->getListPosX());
            if (!pick || (forward ? object->getDispPosX() < pick->getDispPosX()
                                  : object->getDispPosX() > pick->getDispPosX())) {
                pick = object;
            }
        }
        if (!beyond(pick)) break;
        pick->setListPos(forward ? greatest + _objectWidth : least - _objectWidth, pick->getListPosY());
        updateDispPosition(pick);
    }
}

// ---------------------------------------------------------------- touches

void ScrlObjectList::touchEnded() {
    _released = true;
    _autoCounter = 0;
}

bool ScrlObjectList::defaultTouchMoved(Touch* touch, float maxSpeed, const Vec2& previous) {
    if (!touch) return false;
    const Vec2 now = touch->getLocationInView();
    float d = (_vertical ? previous.y - now.y : previous.x - now.x) * DRAG_FACTOR;
    if (std::fabs(d) < DRAG_DEAD_BAND) return false;
    d = std::max(-maxSpeed, std::min(maxSpeed, d));
    setAccel(d);
    return d != 0;
}

void ScrlObjectList::setAccel(float speed) {
    if (_bouncing) return;
    const float limit = cellSize();
    _speed = std::max(-limit, std::min(limit, speed));
    const float scroll = axisScroll();
    if (!_released && (scroll < 0 || scroll >= float(scrollMax()))) _speed /= 2;
    _released = false;
    _snapping = false;
}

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

bool ScrlObjectList::updateEnds() {
    if (_loop || !isScrlEnable()) return false;
    const int cur = int(axisScroll());
    const int max = scrollMax();
    if (!_bound) {
        if (cur > 0 && cur < max) return false;
        setAxisScroll(cur <= 0 ? 0.0f : float(max));
        _speed = 0;
        updateAllDispPosition();
        return true;
    }
    if (!_bouncing) {
        if (!_released || (cur >= 0 && cur <= max)) return false;
        _bouncing = true;
        // The end it is past is where it rests, whichever way it was moving.
        _bounceAtEnd = cur > max;
        _target = _bounceAtEnd ? float(max) : 0.0f;
        if (_speed == 0) _speed = getBoundAccel(float(cur), _target);
        else _speed *= 0.7f;
        _bounceStartSpeed = _speed;
        return true;
    }
    // Only a list still running outwards first coasts on.
    const float s = _bounceStartSpeed;
    if (!_bounceAtEnd) {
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
    _speed = getBoundAccel(float(cur), _target);
    return true;
}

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
    if (cur % whole == 0) return;
    const float base = float(int(float(cur) / size)) * size;
    if (std::fabs(_speed) > 1) {
        if (cur > 0) _target = _speed > 0 ? base + size : base;
        else _target = _speed < 0 ? base - size : base;
    } else if (std::fabs(std::fmod(float(cur), size)) < size / 2) {
        _target = base;
    } else {
        _target = cur > 0 ? base + size : base - size;
    }
    _snapping = true;
    _speed = _target >= scroll ? size / 8 : -size / 8;
}

void ScrlObjectList::update() {
    setObjVisible();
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
            setAccel(30);
            moveScrlX(_speed);
            touchEnded();
            _autoCounter = 0;
            return;
        }
    }
    if (std::fabs(_speed) < 0.05f) _speed = 0;
    if (_speed != 0) moveAxis(_speed);
    if (updateEnds()) return;
    if (_pageScroll) updatePage();
}
