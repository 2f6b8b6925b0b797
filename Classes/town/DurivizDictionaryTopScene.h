#pragma once
#include "base/Ref.h"
#include "scene/GameScene.h"

class SpriteButton;

// The dictionary top (30420): five large tagged buttons, acting when a touch
// begins on them, to the item, sphere, unit, arms and XQB dictionaries, over
// the library's background. Opening it resets the dictionary pages' choices.
class DurivizDictionaryTopScene : public GameScene {
public:
    static constexpr int SCENE_ID = 30420;
    static constexpr int BACK_SCENE_ID = 30400;
    static constexpr int NAVI_SCENE_ID = 30400;
    static constexpr int TOP_LAYER = 71;
    static constexpr int UI_LAYER = 2;
    static constexpr int BUTTON_COUNT = 5;
    static constexpr const char* LAYOUT = "layout/common/CommonSixBtn.csv";
    static constexpr const char* TITLE = "図鑑";

    // The scene the button of a tag opens; 0 for none.
    static int sceneIdForTag(int tag);

    DurivizDictionaryTopScene();
    ~DurivizDictionaryTopScene() override;

    void initialize() override;
    void initSubHeader() override;
    void onSceneVisible() override;
    void setLayoutControl(LayoutControl* control) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    bool isCheckConnectResult() const override { return false; }

    // --- state, also for tests
    SpriteButton* getButton(int tag) const {
        return tag >= 1 && tag <= BUTTON_COUNT ? _buttons[tag - 1].get() : nullptr;
    }
    bool hasBackground() const { return _background; }

private:
    engine::RefPtr<SpriteButton> _buttons[BUTTON_COUNT];
    bool _background = false;
};
