#pragma once
#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "ui/ScrlObjectRound.h"

// A carousel: entries spaced evenly round an ellipse (index 0 at its
// bottom), turned by drags with a brake, sped up by a long flick, and
// brought to rest on the nearest entry. Not a node: the screen calls
// update() once per frame and feeds it its touches. Angles in radians.
class ScrlObjectListRound : public engine::Ref {
public:
    static constexpr float ONE_DEGREE = 0.0174533f;
    static constexpr float TWO_PI = 6.2831853f;

    // The creator holds the one reference.
    static ScrlObjectListRound* create(int layer, float centreX, float centreY, float objectWidth,
                                       float objectHeight, float radiusX, float radiusY);
    void initialize(int layer, float centreX, float centreY, float objectWidth, float objectHeight, float radiusX,
                    float radiusY);
    virtual ~ScrlObjectListRound() = default;

    void addObject(ScrlObjectRound* object, int layer);
    void addObject(ScrlObjectRound* object) { addObject(object, _layer); }
    void removeAllObjects() { _objects.clear(); }
    int getCount() const { return int(_objects.size()); }
    ScrlObjectRound* getObject(int index) const;

    void addAngle(float d);
    // The entry angle (0 to 2 pi, both ends) nearest the current one; with
    // any false only those ahead in the direction of the speed.
    float getAdjustDestAngle(bool any) const;
    static float getDifferenceBetweenTwoAngle(float a, float b);
    // Halved while the finger is down.
    virtual void setAccel(float speed);
    void touchBegan(const engine::Vec2& point) { _began = point; }
    // A horizontal travel over two fifths of the canvas is a flick: five
    // times the speed, up to the maximum flick speed.
    void touchEnded(const engine::Vec2& point);
    void update();

    void setBrake(float factor) { _brake = factor; }
    float getBrake() const { return _brake; }
    // The largest speed a flick gives (1 by default).
    void setMaxFlickSpeed(float speed) { _maxFlickSpeed = speed; }
    float getMaxFlickSpeed() const { return _maxFlickSpeed; }
    void setPageScrlFlg(bool) {}
    engine::Vec2 getCenterPos() const { return _centre; }
    float getRadiusX() const { return _radiusX; }
    float getRadiusY() const { return _radiusY; }
    float getAccel() const { return _speed; }
    float getAngle() const { return _angle; }
    bool isAdjusting() const { return _adjusting; }
    bool isFlick() const { return _flick; }
    bool isReleased() const { return _released; }
    float getListDispAreaLeft() const { return _centre.x - _radiusX; }
    float getListDispAreaRight() const { return _centre.x + _radiusX; }
    float getListDispAreaTop() const { return _centre.y - _radiusY; }
    float getListDispAreaBottom() const { return _centre.y + _radiusY; }

protected:
    ScrlObjectListRound() = default;

private:
    void updateAllDispPosition();

    engine::RefVector<ScrlObjectRound> _objects;
    int _layer = 0;
    engine::Vec2 _centre;
    float _radiusX = 0, _radiusY = 0;
    float _angle = 0;
    float _destAngle = 0;
    float _speed = 0;
    float _maxFlickSpeed = 1.0f;
    float _brake = 0.92f;
    bool _released = false;
    bool _adjusting = false;
    engine::Size _objectSize;
    engine::Vec2 _began;
    bool _flick = false;
};
