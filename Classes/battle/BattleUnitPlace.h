#pragma once

// Where a battle unit stands (UI coordinates, y downwards) and how it moves
// there: its place and home place, the walk to a destination, the vibration
// and the hop. BattleUnit derives from it.
class BattleUnitPlace {
public:
    float getX() const { return _x; }
    void setX(float v) { _x = v; }
    float getY() const { return _y; }
    void setY(float v) { _y = v; }
    float getDefaultX() const { return _defaultX; }
    void setDefaultX(float v) { _defaultX = v; }
    float getDefaultY() const { return _defaultY; }
    void setDefaultY(float v) { _defaultY = v; }
    bool isMoveFlg() const { return _moveFlg; }
    void setMoveTime(float t) { _moveTime = t; }
    float getMoveTime() const { return _moveTime; }
    bool isVibe() const { return _vibeFlg; }

protected:
    BattleUnitPlace() = default;
    ~BattleUnitPlace() = default;

    float _moveGravity = 0;
    float _moveTime = 0;
    float _x = 0, _y = 0;
    float _defaultX = 0, _defaultY = 0;
    bool _moveFlg = false;
    // True while no entry walk runs (so from the start).
    bool _moveBattlePosition = true;
    float _destX = 0, _destY = 0;
    float _stepX = 0, _stepY = 0;
    int _moveFrames = 0;
    bool _vibeFlg = false;
    int _vibeCount = 0;
    int _vibeFrames = 0;
    float _vibeWidth = 0;
    int _vibeOffset = 0;
    float _hopFrames = 0, _hopHeight = 0, _hopSpeed = 0;
};
