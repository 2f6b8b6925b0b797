#pragma once
#include <string>

#include "base/Ref.h"
#include "scene/GameScene.h"

class SpriteButton;
class StringLabelList;

// A small pop-up with the name and explanation of one evolution material
// over the dimmed screens below it, closed by its OK button.
class EvoElemDetailScene : public GameScene {
public:
    static constexpr int SUB_HEADER_LAYER = 71;
    static constexpr float LABEL_WIDTH = 368;
    static constexpr int FONT_SIZE = 26;
    static constexpr float WINDOW_X = 50;
    static constexpr float WINDOW_WIDTH = 540;
    static constexpr float CANVAS_HEIGHT = 1136;
    static constexpr const char* FONT_NAME = "HiraKakuProN-W6";

    struct Texts {
        std::string name;
        std::string text;
    };
    // By kind: 10 a unit, 11 an arms, 20, 22 and 23 items; empty otherwise.
    static Texts textsOf(int kind, int id);
    // The window's height and top for the two labels' heights.
    static float windowHeight(float nameHeight, float textHeight) { return nameHeight + textHeight + 156; }
    static float windowTop(float height) { return (CANVAS_HEIGHT - height) / 2; }

    static EvoElemDetailScene* create() { return new EvoElemDetailScene(); }
    EvoElemDetailScene();

    // The screens below end at layer base + 1; the pop-up draws on base + 2.
    void setParam(int layerBase, int kind, int id);

    float getWindowHeight() const { return _height; }
    float getWindowTop() const { return _top; }
    SpriteButton* getOkButton() const { return _ok.get(); }
    void touchOk();

    // --- GameScene
    void initialize() override;
    void initSubHeader() override {}
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool isCheckConnectResult() const override { return false; }

private:
    int layer() const { return _layerBase + 2; }

    int _layerBase = 3;
    int _kind = 0;
    int _id = 0;
    float _height = 0;
    float _top = 0;
    bool _closed = false;
    engine::RefPtr<SpriteButton> _ok;
};
