#pragma once
#include "scene/GameSceneGen.h"
#include "scene/LogoState.h"

namespace engine {
class Sprite;
}

// The first screen (scene id 1): applies the saved sound volumes, shows the
// maker's logo (fade in, hold, fade out; a tap shortens each step) and moves
// on to the middleware logos (scene 7), in skip mode after a tap during the
// fade-out.
class StartupScene : public GameSceneGen {
public:
    static constexpr int SCENE_ID = 1;
    // The middleware logos, asked of the scene factory; the value asks them
    // for skip mode.
    static constexpr int NEXT_SCENE_ID = 7;
    static constexpr int NEXT_SKIP_MODE = 1;
    static constexpr const char* LOGO_PATH = "image/ui/title/dravo_logo.png";

    StartupScene();

    bool isCheckConnectResult() const override { return false; }
    void onInitializeParams(InitializeParams& params) const override;
    void updateEvent() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    int getState() const { return static_cast<int>(_state); }
    engine::Sprite* getLogo() const { return _logo; }
    bool isSkipNext() const { return _skipNext; }

protected:
    void onInitialize() override;

private:
    void checkState();
    void enter(LogoState state) { _state = state; }

    float _fadeTime = 0.3f;
    float _holdTime = 1.0f;
    float _afterFadeDelay = 0.4f;
    engine::Sprite* _logo = nullptr;  // a child of this scene
    int _holdCounter = 0;
    LogoState _state = LogoState::Create;
    bool _tappedDuringHold = false;
    bool _skipNext = false;
    bool _moved = false;
};
