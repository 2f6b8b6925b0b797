#pragma once
#include <string>

#include "base/Ref.h"
#include "battle/minigame/XQBActionBaseScene.h"
#include "lib/anime/SSAnime.h"
#include "ui/GameSprite.h"

// The flick prototype of a fourth party-combo game, in plain rectangles:
// a bar slides to and fro and a flick up and to the right stops it; the
// nearer the decision bar, the better the grade. Only the developer tools
// push it (setParame(2, true, 0)); it writes no value into any unit.
class XQBActionFlicScene : public XQBActionBaseScene {
public:
    static constexpr const char* LAYOUT = "layout/xqbaction/XQBActionFlic.csv";
    static constexpr float LEG_SECONDS = 2.25f;
    static constexpr float FLICK_RIGHT = 30;
    static constexpr float FLICK_UP = 100;
    static constexpr int TOUCH_AREA_TAG = 1;

    // The grade of a stop at that distance from the target; 0 leaves it unset.
    static int gradeOfStop(float distance);
    // A flick that stops the bar: at least 30 right and more than 100 up (UI).
    static bool isStopFlick(const engine::Vec2& start, const engine::Vec2& end);

    void initialize() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;

    float getTargetX() const { return _targetX; }
    float getStopX() const { return _stopX; }
    float getBarX() const;
    bool isPlayStopped() const { return _playStopped; }
    bool isTouchAllowed() const { return _touchAllowed; }
    GameSprite* getMovingBar() const { return _bar.get(); }
    GameSprite* getBarHighlight() const { return _barHighlight.get(); }
    GameSprite* getTouchArea() const { return _area.get(); }

protected:
    void stateSetUpInit() override;
    void stateMiniGameInit() override;
    void stateMiniGameUpdate() override;
    void stateMiniGameEndWait() override;
    void stateBackInit() override;
    void stateBackUpdate() override;
    void stateBackEndWait() override;

    std::string getGuideTextName() const override { return ""; }
    void gameMain() override {}
    std::string getMiddleEnergyName() const override { return ""; }
    std::string getMaxEnergyName() const override { return ""; }

private:
    GameSprite* rectangle(const std::string& control, const engine::Color3B& color, int opacity);
    void forgetTouch();

    engine::RefPtr<GameSprite> _decision, _decisionHighlight, _bar, _barHighlight, _area, _caption;
    engine::RefPtr<SSAnime> _words;
    engine::Vec2 _touchStart;
    float _targetX = 0;
    float _startX = 0;
    float _stopX = 0;
    bool _touchOnArea = false;
    bool _moved = false;
    bool _touchAllowed = false;
    bool _playStopped = false;
    bool _gameStarted = false;
};
