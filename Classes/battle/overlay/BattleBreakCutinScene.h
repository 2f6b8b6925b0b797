#pragma once
#include <vector>

#include "base/Ref.h"
#include "battle/overlay/BattleCutinStage.h"

class BattleUnit;
class GameSprite;
class SSAnime;

// An enemy's break, or its recovery from one, over the paused battle: the
// break flash, then the enemy (every part of a multi-part enemy) lifted and
// shaken; the recovery shakes it gently behind a darkened field.
class BattleBreakCutinScene : public BattleCutinStage {
public:
    static constexpr int MODE_BREAK = 1;
    static constexpr int MODE_RECOVERY = 2;
    static constexpr int BREAK_EFFECT = 10640000;
    static constexpr int BREAK_EFFECT_Z = 10000;
    static constexpr int BREAK_ANIME = 6;
    static constexpr int RECOVERY_ANIME = 0;
    // breakVibeSet's length, speed and period.
    struct Vibe {
        int length;
        int speed;
        int period;
    };
    static constexpr Vibe BREAK_VIBE{120, 10, 60};
    static constexpr Vibe RECOVERY_VIBE{60, 6, 60};
    static constexpr int STATE_EXIT = 8;

    explicit BattleBreakCutinScene(BattleManager* manager = nullptr);
    ~BattleBreakCutinScene() override;

    // The kind names the broken part; the presentation does not use it.
    void initParamOn(int kind, BattleUnit* unit);
    void initParamOff(int kind, BattleUnit* unit);
    void initialize() override;
    void updateEvent() override;
    void breakExit();

    // The enemy itself, or every multi-part unit of the enemy side.
    std::vector<BattleUnit*> getFigures() const;
    int getMode() const { return _mode; }
    int getState() const { return _state; }
    BattleUnit* getUnit() const { return _unit.get(); }
    SSAnime* getEffect() const { return _effect.get(); }
    GameSprite* getFill() const { return _fill.get(); }
    bool isExited() const { return _exited; }

private:
    void updateBreak();
    void updateRecovery();
    void liftFigures();
    void dropFigures();
    void vibrate(const Vibe& vibe);
    // Steps every monster's shake; true while a figure still shakes.
    bool advanceVibration();
    void forgetEffect();

    int _mode = MODE_BREAK;
    int _state = 0;
    engine::RefPtr<BattleUnit> _unit;
    engine::RefPtr<GameSprite> _fill;
    engine::RefPtr<SSAnime> _effect;
    bool _exited = false;
};
