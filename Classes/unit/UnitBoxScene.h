#pragma once
#include "scene/UnitListBaseScene.h"

// The unit box (scene id 2100): every unit of the player with both
// summoners, party and ready-to-evolve badges, and a button that jumps to
// selling.
class UnitBoxScene : public UnitListBaseScene {
public:
    static constexpr int SCENE_ID = 2100;
    static constexpr int LIST_KIND = 1;
    static constexpr int SELL_SCENE_ID = 2200;
    static constexpr int SELL_BUTTON_TAG = 100;
    static constexpr float SELL_BUTTON_X = 464;
    static constexpr float SELL_BUTTON_Y = 170;

    static UnitBoxScene* create() { return new UnitBoxScene(); }
    UnitBoxScene();

    // The unit menu's header and footer, also when entered straight from home.
    void onInitializeParams(InitializeParams& params) const override;
    void initialize() override;
    void initSubHeader() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool IsAddSummoner() const override { return true; }
};
