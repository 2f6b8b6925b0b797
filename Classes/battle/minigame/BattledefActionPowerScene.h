#pragma once
#include <vector>

#include "base/Ref.h"
#include "battle/minigame/BattledefActionBaseScene.h"

class GameSprite;
class SSAnime;

// Defence game "POWER": a tug-of-war gauge. The power starts at half and
// drains steadily; every tap pushes it up; the power left at the end is the
// score in percent. Parameter 0 raises the drain by that many percent.
class BattledefActionPowerScene : public BattledefActionBaseScene {
public:
    static constexpr int SCENE_ID = 10202;
    static constexpr int EFFECT_GUIDE = 40030000;
    static constexpr int EFFECT_BACKGROUND = 40030800;
    static constexpr int EFFECT_UPPER = 40030200;
    static constexpr int EFFECT_LOWER = 40030100;
    static constexpr int EFFECT_LEFT = 40030300;
    static constexpr int EFFECT_RIGHT = 40030400;
    static constexpr int EFFECT_INDICATOR = 40030500;
    static constexpr int EFFECT_PROMPT = 40030700;
    static constexpr int EFFECT_TAP = 40030600;
    static constexpr float POWER_MAX = 10000, POWER_START = 5000;
    static constexpr int DRAIN_AMOUNT = 30, DRAIN_INTERVAL = 5, TAP_POWER = 45, TAPS_PER_EVENT = 2;
    static constexpr int GAUGE_WIDTH = 610, PART_Y = 556, INDICATOR_Y = 595;

    BattledefActionPowerScene();
    ~BattledefActionPowerScene() override;

    void initialize() override;
    void updateEvent() override;
    int getGuideEffect() const override { return EFFECT_GUIDE; }
    void onBackDrawn() override { updatePower(); }
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

    void backDraw() override;
    void updatePower();
    void powerInc(float n);
    void powerPlay();
    void gameMain() override;
    bool isGameEndCheck() const override { return true; }
    bool perfectCheck() const override { return _power >= POWER_MAX; }
    int eventResult() const;
    void eventExit() override;

    // Taps at UI points of the screen, as one event of the multi-touch handler.
    void tapsAt(const std::vector<engine::Vec2>& points);

    float getPower() const { return _power; }
    void setPower(float power) { _power = power; }
    int getDrainAmount() const { return _drainAmount; }
    SSAnime* getLeftPart() const { return _left.get(); }
    SSAnime* getRightPart() const { return _right.get(); }
    SSAnime* getIndicator() const { return _indicator.get(); }
    GameSprite* getGaugeFrame() const { return _frame.get(); }

private:

    int _w = 0, _h = 0;
    float _power = POWER_START;
    int _drainAmount = DRAIN_AMOUNT;
    int _drainInterval = DRAIN_INTERVAL;
    int _drainCounter = 0;
    engine::RefPtr<SSAnime> _background, _upper, _indicator, _left, _right, _lower, _prompt;
    engine::RefPtr<GameSprite> _frame;
};
