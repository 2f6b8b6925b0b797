#pragma once
#include <string>

#include "scene/GameScene.h"

class GameSprite;
class SpriteButton;
class StringLabel;
class StringLabelList;

// The base of a puzzle's result presentation: its sheets, layers sliding in
// and out, labels and pictures moved in from a side, and the one "next"
// button the result screens share.
class MiniGameResultBaseScene : public GameScene {
public:
    static constexpr float SLIDE_SECONDS = 0.3f;
    static constexpr float REST_SECONDS = 0.2f;
    static constexpr float EASE_RATE = 2.0f;

    MiniGameResultBaseScene();
    ~MiniGameResultBaseScene() override;

    void initConnect() override {}
    void initialize() override;
    void onSceneVisible() override;

    void slideInLayer(int layer);
    void slideOutLayer(int layer);
    // From one canvas width beside its place, after the delay, then a rest.
    void moveActionLabel(StringLabel* label, float duration, bool fromRight, float delay);
    void moveActionLabel(StringLabelList* labels, float duration, bool fromRight, float delay);
    void moveActionSprite(GameSprite* sprite, float duration, bool fromRight, float delay);
    // Drawn in the control's rectangle on the layer; null without the control.
    StringLabelList* setMoveLabel(int layer, const std::string& controlName, const std::string& text);
    StringLabelList* setMoveNum(int layer, const std::string& controlName, int number);
    // Scaled to the control's size and put at its place.
    GameSprite* setMoveSprite(int layer, const std::string& controlName, GameSprite* sprite);
    virtual float getDelayTime(float delay) { return delay; }
    static void setNextResultBg(SpriteButton* button) { s_next = button; }
    static SpriteButton* getNextResultBg() { return s_next; }
    virtual void pushNextResultButton() {}

protected:
    static void moveNode(engine::Node* node, float duration, bool fromRight, float delay);
private:
    // Not owned: the button lives on its layer, and the screen that made it
    // forgets it when it goes.
    static SpriteButton* s_next;
};
