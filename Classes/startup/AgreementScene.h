#pragma once
#include "scene/WebviewBaseScene.h"
#include "ui/LayerManager.h"

class GameSprite;
class SpriteButton;

// The terms of service of a new player (scene id 21): the terms in a web
// view, a check box and a start button that takes touches only while the
// box is ticked; start goes on to the name entry (10), the back key to the
// title (30).
class AgreementScene : public WebviewBaseScene {
public:
    static constexpr int SCENE_ID = 21;
    static constexpr int NAME_SCENE_ID = 10;
    static constexpr int TITLE_SCENE_ID = 30;
    static constexpr int LAYER = LayerManager::LAYER_WEB_VIEW;
    static constexpr int CHECK_TAG = 100;
    static constexpr int START_TAG = 200;
    static constexpr const char* LAYOUT_PATH = "layout/title/layout_agreement.csv";

    static AgreementScene* create() { return new AgreementScene(); }
    AgreementScene();
    ~AgreementScene() override;

    void initialize() override;
    void setLayoutControl(LayoutControl* control) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    void onSceneInvisible() override;

    // The check box's tap: ticks or unticks, and the start button follows.
    void toggleAgreed();
    void start();

    bool isAgreed() const { return _agreed; }
    SpriteButton* getStartButton() const { return _start; }
    GameSprite* getTick() const { return _tick; }

private:
    bool _agreed = false;
    GameSprite* _tick = nullptr;      // kept by its layer
    SpriteButton* _start = nullptr;   // kept by its layer
    float _windowWidth = 0, _windowHeight = 0;
};
