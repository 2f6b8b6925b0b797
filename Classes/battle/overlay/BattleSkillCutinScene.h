#pragma once
#include "battle/overlay/BattleCutinStage.h"

class BattleParty;

// The skill cut-ins of the units the battle queued, started 16 frames
// apart over the paused battle; the player may still command units, and
// those commanded during the cut-ins act 15 frames after one another.
class BattleSkillCutinScene : public BattleCutinStage {
public:
    static constexpr int SCENE_ID = 10040;
    static constexpr const char* LAYOUT = "layout/battle/BattleCutin.csv";
    // Frames between the start of one cut-in and the next, less one.
    static constexpr int CUTIN_INTERVAL = 15;
    // The extra wait between units commanded during the cut-ins.
    static constexpr int ACTION_WAIT_STEP = 15;

    explicit BattleSkillCutinScene(BattleManager* manager = nullptr);

    void initialize() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    void updateEvent() override;
    void onSceneInvisible() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;

    // Every player unit commanded after the first cut-in unit that has no
    // wait yet gets the accumulated wait plus one step.
    void setActionBeforeWait();

    int getCutinWait() const { return _cutinWait; }
    int getFirstTouchIndex() const { return _firstTouchIndex; }
    BattleParty* getCutinParty() const { return _party; }
    int getActionWait() const { return _actionWait; }
    bool isLeaving() const { return _leaving; }
    // The cut-in scene showing now, or none.
    static BattleSkillCutinScene* getShowing();

    ~BattleSkillCutinScene() override;

private:
    void updateUnitFrames();
    int _cutinWait = 0;
    int _firstTouchIndex = 0;
    BattleParty* _party = nullptr;  // not owned
    int _actionWait = 0;
    bool _leaving = false;
};
