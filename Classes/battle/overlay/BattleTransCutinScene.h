#pragma once
#include "base/Ref.h"
#include "battle/overlay/BattleCutinStage.h"

class BattleUnit;
class GameSprite;

// A player unit's transformation, or its end, over the paused battle: the
// field darkens behind the lifted figure, the effect plays, the figure
// changes part-way through it, and the field comes back.
class BattleTransCutinScene : public BattleCutinStage {
public:
    static constexpr int SCENE_ID = 10030;
    static constexpr int MODE_TRANS = 1;
    static constexpr int MODE_CLEAR = 2;
    static constexpr int EFFECT_FRAMES = 30;
    // The counter's value in the frame the figure changes.
    static constexpr int CHANGE_FRAME = 21;
    static constexpr int TRANS_EFFECT_GROUP = 3000;
    static constexpr int CLEAR_EFFECT_GROUP = 3002;
    static constexpr float TRANS_TURNS = 3.0f;
    // The z-order of the lifted figure, and of the figure put back.
    static constexpr int LIFTED_Z = 1;
    static constexpr int REST_Z = 1000;

    explicit BattleTransCutinScene(BattleManager* manager = nullptr);
    ~BattleTransCutinScene() override;

    void initParamTrans(BattleUnit* unit, int transId);
    void initParamTransClear(BattleUnit* unit);
    void initialize() override;
    void updateEvent() override;
    void cutinExit();

    // Where the effect plays for the figure: its width centred on its home
    // x, standing on its home y, as tall as the figure times the factor.
    static engine::Rect effectRect(BattleUnit* unit, float heightFactor);

    BattleUnit* getTransUnit() const { return _unit.get(); }
    void setTransUnit(BattleUnit* unit);
    int getTransUnitID() const { return _transId; }
    void setTransUnitID(int id) { _transId = id; }
    int getMode() const { return _mode; }
    int getState() const { return _state; }
    int getFrameCounter() const { return _frame; }
    GameSprite* getFill() const { return _fill.get(); }
    bool isExited() const { return _exited; }

private:
    struct Step {
        int mode;
        int state;
        void (BattleTransCutinScene::*run)();
    };
    static const Step kSteps[];
    void lift();
    void fadeOutFill();
    void waitFillOut();
    void playEffect();
    void countDown();
    void fadeInFill();
    void waitFillIn();
    void jumpToEffect() { _state = 3; }

    int _mode = MODE_TRANS;
    int _state = 0;
    int _frame = 0;
    engine::RefPtr<BattleUnit> _unit;
    int _transId = 0;
    engine::RefPtr<GameSprite> _fill;
    bool _exited = false;
};
