#pragma once
#include "home/PlayerRecodeBaseScene.h"

// The records page (scene id 7110): the player's data brought up to date
// first, then the list over its own layout. Its back button leads home.
class PlayerRecodeScene : public PlayerRecodeBaseScene {
public:
    static constexpr int SCENE_ID = 7110;
    static constexpr int HOME_SCENE_ID = 1000;
    static constexpr const char* LAYOUT = "layout/menu/layout_player_recode.csv";

    static PlayerRecodeScene* create() { return new PlayerRecodeScene(); }
    PlayerRecodeScene();

    void initConnect() override;
    void initialize() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
};
