#pragma once
#include "scene/GameSceneGen.h"
#include "scene/LogoState.h"

namespace engine {
class Sprite;
}

// The middleware logos (scene id 7): fade in, wait, hold 20 updates, fade
// out, then the title (scene 30); a tap, or skip mode, goes to the title at
// once.
class ProductLogoScene : public GameSceneGen {
public:
    static constexpr int SCENE_ID = 7;
    static constexpr const char* LOGO_PATH = "image/ui/title/middleware.jpg";

    static ProductLogoScene* create();
    ProductLogoScene();

    // The screen goes straight on to the title.
    void setSkipMode() { _skipMode = true; }
    bool isSkipMode() const { return _skipMode; }

    bool isCheckConnectResult() const override { return false; }
    void onInitializeParams(InitializeParams& params) const override;
    void onResume() override;
    void updateEvent() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    int getState() const { return static_cast<int>(_state); }
    engine::Sprite* getLogo() const { return _logo; }

private:
    void onInitialize() override;
    void checkState();

    int _holdUpdates = 20;
    float _fadeTime = 0.3f;
    float _afterFadeInDelay = 1.0f;
    float _afterFadeOutDelay = 0.4f;
    engine::Sprite* _logo = nullptr;  // a child of this scene
    int _holdCounter = 0;
    LogoState _state = LogoState::Create;
    bool _skipMode = false;
    bool _moved = false;
};
