#pragma once
#include "unit/UnitListBaseScene.h"

// The unit box (scene id 2100): every unit of the player with both
// summoners, party and ready-to-evolve badges.
// Least form: the list base with its title; not yet the sell button.
class UnitBoxScene : public UnitListBaseScene {
public:
    static constexpr int SCENE_ID = 2100;
    static constexpr int LIST_KIND = 1;

    static UnitBoxScene* create() { return new UnitBoxScene(); }
    UnitBoxScene();

    // The unit menu's header and footer, also when entered straight from home.
    void onInitializeParams(InitializeParams& params) const override;
    void initialize() override;
    bool IsAddSummoner() const override { return true; }
};
