#pragma once
#include "scene/GameScene.h"

// The base of the start-up screens (title, initialisation, login, and the
// tutorial's own): neither header nor footer.
class StartupSceneBase : public GameScene {
public:
    explicit StartupSceneBase(int subHeaderLayer = LayerManager::LAYER_SUB_HEADER) : GameScene(subHeaderLayer) {}
    void onInitializeParams(InitializeParams& params) const override {
        params.headerMode = 0;
        params.footerMode = 0;
    }
};
