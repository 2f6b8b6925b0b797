#pragma once
#include <string>

#include "base/Ref.h"
#include "battle/minigame/XQBActionBaseScene.h"
#include "battle/view/XqbGauge.h"
#include "lib/anime/SSAnime.h"
#include "ui/GameSprite.h"

// Party-combo game 1: a sword gauge fills and empties by itself, faster in
// its upper part; one touch stops it, and the higher the fill, the better
// the grade the combo's units carry.
class XQBActionSwordScene : public XQBActionBaseScene {
public:
    static constexpr float FILL_BOTTOM = 42.83708f;
    static constexpr float FILL_TOP = 94.10113f;
    static constexpr float FILL_PERCENT = 0.5126405f;  // one percent of the range
    static constexpr int SOUND_START = 119;
    static constexpr int SOUND_STOP = 120;
    static constexpr int SOUND_BACK = 122;
    static constexpr const char* LAYOUT = "layout/xqbaction/XQBActionSword.csv";
    static constexpr const char* TOUCH_RECT = "sword_touch_rect";

    // "b,N:a": base speed, the threshold in percent of the range and the
    // acceleration above it. Too few items leave the values 0.
    struct Motion {
        float baseSpeed = 0;
        int threshold = 0;
        float acceleration = 0;
    };
    static Motion readMotion(const std::string& text);
    // One frame of the gauge: the speed for the fill, the turn at either
    // end, the move.
    static void stepMotion(const Motion& motion, float& fill, float& speed);
    static int gradeOfFill(float fill);

    void initialize() override;
    MiniGameXQBGauge* getGauge() const { return _gauge.get(); }
    float getFill() const;
    float getSpeed() const { return _speed; }
    const Motion& getMotion() const { return _motion; }
    bool isStopped() const { return _stopped; }
    GameSprite* getArrow(int n) const { return n == 0 ? _arrowLeft.get() : _arrowRight.get(); }

protected:
    void stateSetUpInit() override;
    void stateSetUpUpdate() override;
    void stateSetUpEndWait() override;
    void stateMiniGameInit() override;
    void stateMiniGameEndWait() override;
    void stateBackUpdate() override;

    SSAnime* getGuideAnime() const override { return _guide.get(); }
    std::string getGuideTextName() const override { return "x_sword_guide_text/anime"; }
    void gameMain() override;
    bool touchGame(engine::Touch* touch, engine::Event* event) override;
    float getGradeOffsetY() const override { return 70; }
    std::string getMiddleEnergyName() const override { return "x_sword_middle_energy/anime"; }
    std::string getMaxEnergyName() const override { return "x_sword_max_energy/anime"; }
    float getEnergyOffsetY() const override { return -11; }
    engine::Node* getFrameNode() const override;

private:
    void placeArrows();

    engine::RefPtr<MiniGameXQBGauge> _gauge;
    engine::RefPtr<GameSprite> _pictures[6];
    engine::RefPtr<GameSprite> _arrowLeft;
    engine::RefPtr<GameSprite> _arrowRight;
    engine::RefPtr<SSAnime> _transformation;
    engine::RefPtr<SSAnime> _guide;
    engine::RefPtr<SSAnime> _particle;
    engine::RefPtr<SSAnime> _scrolls[2];
    Motion _motion;
    float _speed = 0;
    int _endFrames = 0;
    bool _touchAllowed = false;
    bool _stopped = false;
    [[maybe_unused]] bool _gaugeShown = false;
    bool _backStarted = false;
};
