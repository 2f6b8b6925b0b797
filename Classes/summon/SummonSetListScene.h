#pragma once
#include "scene/GameScene.h"

// The unit set shop list (4301).
// Least form: an empty screen with back to the summon top; not yet the set
// banners, their rows and prices.
class SummonSetListScene : public GameScene {
public:
    static constexpr int SCENE_ID = 4301;
    static constexpr int TOP_LAYER = 71;

    static SummonSetListScene* create() { return new SummonSetListScene(); }
    SummonSetListScene();
};
