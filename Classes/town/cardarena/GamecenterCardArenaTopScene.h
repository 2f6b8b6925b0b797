#pragma once

#include <string>

#include "town/cardarena/GamecenterCardArenaBaseScene.h"

class LayoutControl;

// The card arena's top (32001): five labelled buttons over the background of
// its own navigator, or else the game center's. Versus the computer
// clears the header and footer and starts the battle half a second later;
// the other four open an empty notice.
class GamecenterCardArenaTopScene : public GamecenterCardArenaBaseScene<GamecenterCardArenaTopScene> {
public:
    static constexpr int SCENE_ID = 32001;
    static constexpr int BACK_SCENE_ID = 32000;
    static constexpr int BATTLE_SCENE_ID = 32002;
    static constexpr int UI_LAYER = 2;
    // A button with touch tag 0 has no touch object, so versus the computer
    // takes the first tag after the other four.
    static constexpr int VS_CPU_TAG = 5;
    static constexpr float START_DELAY = 0.5f;
    static constexpr const char* LAYOUT = "layout/common/CommonSixBtn.csv";

    GamecenterCardArenaTopScene();
    ~GamecenterCardArenaTopScene() override;

    void initialize() override;
    void setLayoutControl(LayoutControl* control) override;
    void initSubHeader() override;
    void onSceneVisible() override;
    void onSceneInvisible() override {}
    bool isCheckConnectResult() const override { return false; }
    void SetEntryState() override;

    void setupCmnBtn(LayoutControl* control, const std::string& text, int tag);

    void onEnterStateIdle();
    void onUpdateEventStateIdle(const float& dt);
    void onExitStateIdle();
    void onTouchEndedStateIdle(engine::Touch* touch, engine::Event* event);

    // --- state, also for tests
    float getStartCountdown() const { return _startCountdown; }
    int getButtonCount() const { return _buttons; }
    bool hasBackground() const { return _background; }

private:
    float _startCountdown = 0;
    int _buttons = 0;
    bool _background = false;
};

GCA_TOUCH_STATE(GamecenterCardArenaTopSceneStateIdle, GamecenterCardArenaTopScene, Idle)
