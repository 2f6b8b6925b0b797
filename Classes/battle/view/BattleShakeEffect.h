#pragma once
#include "battle/view/BattleEffectList.h"

// A shake of the battle layers: plain (count shakes in seconds) or eased
// (out in seconds, back in seconds2), starting waitFrames on.
// Least form: it keeps what it was made with and is stepped like the other
// hit effects; it does not move the layers yet.
class BattleShakeEffect : public BattleBaseEffect {
public:
    // Both handed to the deferred release.
    static BattleShakeEffect* create(float width, float height, int count, float seconds, int waitFrames,
                                     bool reverse);
    static BattleShakeEffect* createEasing(float width, float height, float seconds, float seconds2, int waitFrames,
                                           bool reverse);

    bool isEasing() const { return _easing; }
    float getWidth() const { return _width; }
    float getHeight() const { return _height; }
    int getCount() const { return _count; }
    float getSeconds() const { return _seconds; }
    float getSeconds2() const { return _seconds2; }
    int getWaitFrames() const { return _waitFrames; }
    bool isReverse() const { return _reverse; }

private:
    explicit BattleShakeEffect(int waitFrames) : BattleBaseEffect(0, 0, 0, 0, waitFrames), _waitFrames(waitFrames) {}

    bool _easing = false;
    float _width = 0, _height = 0;
    int _count = 0;
    float _seconds = 0, _seconds2 = 0;
    int _waitFrames = 0;
    bool _reverse = false;
};
