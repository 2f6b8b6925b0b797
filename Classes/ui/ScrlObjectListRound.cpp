/*
 * Turns a ring of entries through one shared angle and works out each entry's place on the ellipse
 * from it. setAccel() gives the speed, touchEnded() marks the release, and update() brakes, turns,
 * settles on an entry angle and places the entries. The settling phase starts only after a release
 * and runs until the angle meets _destAngle.
 */
#include "ui/ScrlObjectListRound.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/CommonUtils.h"

using namespace engine;

ScrlObjectListRound* ScrlObjectListRound::create(int layer, float centreX, float centreY, float objectWidth,
                                                 float objectHeight, float radiusX, float radiusY) {
    auto* list = new ScrlObjectListRound();
    list->initialize(layer, centreX, centreY, objectWidth, objectHeight, radiusX, radiusY);
    return list;
}

void ScrlObjectListRound::initialize(int layer, float centreX, float centreY, float objectWidth,
                                     float objectHeight, float radiusX, float radiusY) {
    _layer = layer;
    _centre = Vec2(centreX, centreY);
    _objectSize = Size(objectWidth, objectHeight);
    _radiusX = radiusX;
    _radiusY = radiusY;
}

void ScrlObjectListRound::addObject(ScrlObjectRound* object, int layer) {
    if (!object) return;
    object->autorelease();
    _objects.pushBack(object);
    // The entry must already be in the list, as its index is the count less one. addLayer() builds
    // its sprites before the placement pass, which moves the older entries too: a fourth entry
    // narrows the gaps from 120 to 90 degrees.
    object->setParentList(this);
    object->setObjectIndex(getCount() - 1);
    object->addLayer(layer);
    updateAllDispPosition();
}

ScrlObjectRound* ScrlObjectListRound::getObject(int index) const {
    return index >= 0 && index < getCount() ? _objects.at(size_t(index)) : nullptr;
}

void ScrlObjectListRound::addAngle(float d) {
    _angle += d;
    // A step taken while settling stops at the destination instead of passing it.
    if (_adjusting && ((d > 0 && _angle > _destAngle) || (d < 0 && _angle < _destAngle))) _angle = _destAngle;
    // One turn at most is taken off or added, so a step has to be smaller than a full turn.
    if (_angle >= TWO_PI) {
        _angle -= TWO_PI;
        if (_angle < ONE_DEGREE) _angle = 0;
    } else if (_angle < 0) {
        _angle += TWO_PI;
    }
}

float ScrlObjectListRound::getAdjustDestAngle(bool any) const {
    const int count = getCount();
    if (count == 0) return _angle;
    bool found = false;
    float best = _angle;
    // The difference is a plain subtraction that doesn't wrap, so the full turn is tried as well
    // as 0. With 4 entries at angle 6.0, 6.283 wins at 0.283 away, while 0 counts as 6.0 away.
    for (int i = 0; i <= count; ++i) {
        const float candidate = float(i) / float(count) * TWO_PI;
        if (!any && ((_speed > 0 && candidate < _angle) || (_speed < 0 && candidate > _angle))) continue;
        if (!found || getDifferenceBetweenTwoAngle(_angle, candidate) < getDifferenceBetweenTwoAngle(_angle, best)) {
            best = candidate;
            found = true;
        }
    }
    return best;
}

float ScrlObjectListRound::getDifferenceBetweenTwoAngle(float a, float b) { return std::fabs(b - a); }

void ScrlObjectListRound::setAccel(float speed) {
    // The first call after a release takes the full speed, then clears the release, so settling
    // waits for another touchEnded().
    _speed = _released ? speed : speed / 2;
    _released = false;
    _adjusting = false;
}

void ScrlObjectListRound::touchEnded(const Vec2& point) {
    _released = true;
    const int travel = int(point.x - _began.x);
    if (std::abs(travel) > CommonUtils::getGameCanvasWidth() / 5 * 2) {
        _flick = true;
        // At the default limit of 1, a speed of 0.3 becomes 1.5 and is cut to 1.
        _speed = std::max(-_maxFlickSpeed, std::min(_maxFlickSpeed, _speed * 5));
    } else {
        _flick = false;
    }
}

void ScrlObjectListRound::update() {
    _speed *= _brake;
    if (std::fabs(_speed) < ONE_DEGREE) _speed = 0;
    if (_speed != 0 && !_adjusting) addAngle(_speed);
    // The flick limit lies below one degree, so a flicked ring settles only once the brake has
    // zeroed its speed: from 1 at 0.92, on the 49th update.
    const float settle = _flick ? 0.001f : _objectSize.width / 8;
    if (_released && !_adjusting && std::fabs(_speed) < settle) {
        _adjusting = true;
        _destAngle = getAdjustDestAngle(true);
    }
    if (_adjusting) {
        // Each update halves the gap: 0.4 ends on the fifth, at 0.0125. The fmod then turns a
        // destination of a full turn into 0.
        addAngle((_destAngle - _angle) / 2);
        if (std::fabs(_angle - _destAngle) < ONE_DEGREE) {
            _angle = std::fmod(_destAngle, TWO_PI);
            _speed = _destAngle = 0;
            _adjusting = _released = false;
        }
    }
    updateAllDispPosition();
}

void ScrlObjectListRound::updateAllDispPosition() {
    const int count = getCount();
    for (ScrlObjectRound* object : _objects) {
        // With 4 entries at angle 0, index 1 has a sine of 1 and sits at the right end. An empty
        // list never reaches the division.
        const float theta = _angle + float(object->getObjectIndex()) / float(count) * TWO_PI;
        const float x = _centre.x + std::sin(theta) * _radiusX;
        const float y = _centre.y + std::cos(theta) * _radiusY;
        object->setDispPos(x, y);
        object->updatePosition(x, y);
    }
}
