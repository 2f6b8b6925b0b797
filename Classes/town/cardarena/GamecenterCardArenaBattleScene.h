/*
 * Declares the battle scene together with the state classes that drive it. The base scene passes
 * frames and touches to the current state, and that state calls the scene operation named after
 * it. The scene's own data is small: sub-steps within Start and RoundBattle, the result timer's id
 * and the leaving flag.
 */
#pragma once

#include "town/cardarena/GamecenterCardArenaBaseScene.h"

// One card battle against the computer (32002): entry, title and card entry,
// discard, preparation, then the choice and the round for each round, and
// the result. The battle's objects are the manager's.
class GamecenterCardArenaBattleScene : public GamecenterCardArenaBaseScene<GamecenterCardArenaBattleScene> {
public:
    static constexpr int SCENE_ID = 32002;
    static constexpr int TOP_SCENE_ID = 32001;
    // Replaces the base constructor's default sub header layer.
    static constexpr int TOP_LAYER = 71;
    static constexpr int ARENA_LAYER = 2;
    static constexpr float RESULT_SECONDS = 1.0f;
    static constexpr const char* LAYOUT = "layout/battle/BattleCutin.csv";

    // Sub-steps of the RoundBattle state. NONE holds outside that state: entering sets CUTIN and
    // exiting sets NONE again.
    enum STATE_ROUND_BATTLE_STEP {
        ROUND_STEP_NONE = 0,
        ROUND_STEP_CUTIN = 1,
        ROUND_STEP_RESULT = 2,
        ROUND_STEP_WAIT_RESULT = 3,
        ROUND_STEP_RETURN = 4,
        ROUND_STEP_NEXT = 5,
    };

    GamecenterCardArenaBattleScene();
    ~GamecenterCardArenaBattleScene() override;

    void initialize() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    bool isCheckConnectResult() const override { return false; }
    void onSceneVisible() override;
    // Empty, so GameScene's own handling does not run for this scene.
    void onSceneInvisible() override {}
    void updateEvent() override;
    void SetEntryState() override;

    int GetStateRoundBattleStep() const { return _roundStep; }
    // Takes any int unchecked and changes only the sub-step; the machine stays in its state.
    void ChangeRoundBattleStateStep(int step) { _roundStep = step; }
    int GetStartSubStep() const { return _startStep; }
    int GetResultTimer() const { return _resultTimer; }
    // The battle could not be built and the scene is leaving for the top.
    bool IsLeaving() const { return _leaving; }

    // The state macros build these names by joining OnEnterState, OnUpdateEventState, OnExitState
    // or OnTouchEndedState to the state's name, so a rename must be made in both places. They are
    // public because the state classes are no friends of the scene.
    void OnEnterStateEntry();
    void OnUpdateEventStateEntry(const float& dt);
    void OnExitStateEntry();
    void OnEnterStateStart();
    void OnUpdateEventStateStart(const float& dt);
    void OnExitStateStart() {}
    void OnEnterStateWaitSelectingDiscardCard();
    void OnUpdateEventStateWaitSelectingDiscardCard(const float& dt);
    void OnExitStateWaitSelectingDiscardCard();
    void OnTouchEndedStateWaitSelectingDiscardCard(engine::Touch* touch, engine::Event* event);
    void OnEnterStatePrepareBattle();
    void OnUpdateEventStatePrepareBattle(const float& dt);
    void OnExitStatePrepareBattle() {}
    void OnEnterStateWaitSelectingBattleCard();
    void OnUpdateEventStateWaitSelectingBattleCard(const float& dt);
    void OnExitStateWaitSelectingBattleCard() {}
    void OnTouchEndedStateWaitSelectingBattleCard(engine::Touch* touch, engine::Event* event);
    void OnEnterStateRoundBattle();
    void OnUpdateEventStateRoundBattle(const float& dt);
    void OnExitStateRoundBattle() { _roundStep = ROUND_STEP_NONE; }
    void OnEnterStateBattleResult();
    void OnUpdateEventStateBattleResult(const float&) {}
    void OnExitStateBattleResult();
    void OnTouchEndedStateBattleResult(engine::Touch* touch, engine::Event* event);

private:
    // 0 before Start, 1 while the title plays, 2 from the card entry on; it is not reset on
    // leaving Start.
    int _startStep = 0;
    int _roundStep = ROUND_STEP_NONE;
    // Names a running timer only while the BattleResult state is current; its exit erases the
    // timer but keeps the number.
    int _resultTimer = 0;
    // Never goes back to false: a new battle needs a new scene.
    bool _leaving = false;
};

// These stand after the class because their inline bodies call its members. Only the TOUCH
// variants forward the end of a touch; in the other states it falls to the empty default.
GCA_STATE_UPPER(GamecenterCardArenaBattleSceneStateEntry, GamecenterCardArenaBattleScene, Entry)
GCA_STATE_UPPER(GamecenterCardArenaBattleSceneStateStart, GamecenterCardArenaBattleScene, Start)
GCA_TOUCH_STATE_UPPER(GamecenterCardArenaBattleSceneStateWaitSelectingDiscardCard, GamecenterCardArenaBattleScene,
                      WaitSelectingDiscardCard)
GCA_STATE_UPPER(GamecenterCardArenaBattleSceneStatePrepareBattle, GamecenterCardArenaBattleScene, PrepareBattle)
GCA_TOUCH_STATE_UPPER(GamecenterCardArenaBattleSceneStateWaitSelectingBattleCard, GamecenterCardArenaBattleScene,
                      WaitSelectingBattleCard)
GCA_STATE_UPPER(GamecenterCardArenaBattleSceneStateRoundBattle, GamecenterCardArenaBattleScene, RoundBattle)
GCA_TOUCH_STATE_UPPER(GamecenterCardArenaBattleSceneStateBattleResult, GamecenterCardArenaBattleScene, BattleResult)
