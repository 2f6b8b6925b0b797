#pragma once
#include "battle/view/BattleEffectList.h"

class BattleUnit;

// A shake of the battle field's layers (the layer offset + 2 to + 9): type 1
// runs count random jolts within time each, type 2 one eased push out over
// time and back over time2. The effect itself ends in its first update; the
// layers go on by their own actions.
class BattleShakeEffect : public BattleBaseEffect {
public:
    static constexpr int TYPE_PLAIN = 1;
    static constexpr int TYPE_EASING = 2;

    // Both handed to the deferred release.
    static BattleShakeEffect* create(float width, float height, int count, float time, int waitCount, bool reverse);
    static BattleShakeEffect* createEasing(float width, float height, float time, float time2, int waitCount,
                                           bool reverse);

    void initialize() override;
    int getEffectId() const override { return 1; }
    // The running actions of the target layers that have any.
    void pause() override;
    void resume() override;

    int getType() const { return _type; }
    void setType(int v) { _type = v; }
    float getShakeW() const { return _width; }
    void setShakeW(float v) { _width = v; }
    float getShakeH() const { return _height; }
    void setShakeH(float v) { _height = v; }
    int getShakeCnt() const { return _count; }
    void setShakeCnt(int v) { _count = v; }
    float getShakeTime() const { return _time; }
    void setShakeTime(float v) { _time = v; }
    float getShakeTime2() const { return _time2; }
    void setShakeTime2(float v) { _time2 = v; }
    bool getReverseFlg() const { return _reverse; }
    void setReverseFlg(bool v) { _reverse = v; }
    int getTargetLayerMin() const { return _layerMin; }
    void setTargetLayerMin(int v) { _layerMin = v; }
    int getTargetLayerMax() const { return _layerMax; }
    void setTargetLayerMax(int v) { _layerMax = v; }

    bool isEasing() const { return _type == TYPE_EASING; }
    // The wait it was made with (the wait count runs down).
    int getWaitFrames() const { return _waitFrames; }

private:
    explicit BattleShakeEffect(int waitCount);

    int _type = TYPE_PLAIN;
    float _width = 0, _height = 0;
    int _count = 0;
    float _time = 0, _time2 = 0;
    bool _reverse = false;
    int _layerMin = 0, _layerMax = 0;
    int _waitFrames = 0;
};

// An endless shake of layers 2 to 9: whenever layer 2 runs no action a new
// single jolt starts. It never ends by itself; its destruction stops the
// layers and puts them back at (0, 0).
class BattleShakeEffect2 : public BattleBaseEffect {
public:
    static constexpr int FIRST_LAYER = 2;
    static constexpr int LAST_LAYER = 9;

    static BattleShakeEffect2* create(float width, float height, int frames);
    ~BattleShakeEffect2() override;

    void initialize() override;
    void update() override;
    int getEffectId() const override { return 2; }
    void pause() override;
    void resume() override;
    int getDuration() const { return _duration; }

private:
    BattleShakeEffect2(float width, float height, int frames)
        : BattleBaseEffect(0, 0, 0, 0, 0), _width(width), _height(height), _duration(2 * frames) {}

    float _width = 0, _height = 0;
    int _duration = 0;
    float _stepX = 0, _stepY = 0;
};

// The element barrier's guard and break signs: an effect group played at
// once in the unit's effect rectangle, never joining the list.
class BattleBarrierEffect : public BattleBaseEffect {
public:
    static constexpr int GUARD_GROUPS[] = {980, 981, 982, 983, 984, 985};
    static constexpr int BREAK_GROUPS[] = {990, 991, 992, 993, 994, 995};

    // The group of the element (1 to 6); 0 for any other element.
    static int getGuardGroup(int element);
    static int getBreakGroup(int element);
    static void createGuard(int layer, BattleUnit* unit, int delay, int zOrder);
    static void createBreak(int layer, BattleUnit* unit, int delay, int zOrder);

private:
    BattleBarrierEffect() : BattleBaseEffect(0, 0, 0, 0, 0) {}
};
