#pragma once
#include <string>

#include "startup/StartupSceneBase.h"

class LayoutControl;

// The title screen (scene id 30): the title picture over the product logo,
// the title music; from 60 updates after initialize a tap on the picture
// starts the game (scene 15).
// Least form: the layout is read straight from the archives and the move
// goes through startup_route::changeScene (no fade to black yet); not yet
// the title animations, the info and restoration buttons, the version line
// or the quit dialog of the back key.
class TitleScene : public StartupSceneBase {
public:
    static constexpr int SCENE_ID = 30;
    static constexpr int NEXT_SCENE_ID = 15;
    static constexpr int TOUCH_AFTER_UPDATES = 60;
    static constexpr int PICTURE_LAYER = 2;
    static constexpr int PICTURE_TAG = 1;
    static constexpr const char* LAYOUT_PATH = "layout/title/Title.csv";
    static constexpr const char* PICTURE_PATH = "image/ui/title/title_logo.jpg";
    static constexpr const char* PRODUCT_LOGO_PATH = "image/ui/title/tv2_logo_fix.png";
    static constexpr const char* BGM_PATH = "TV2_029_scr_korv.acb";

    static TitleScene* create();
    TitleScene();

    void initialize() override;
    bool isCheckConnectResult() const override { return false; }
    void updateEvent() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // One control of the title layout, by name.
    void setLayoutControl(const LayoutControl& control);

    int getFrameCounter() const { return _frameCounter; }
    bool isStarting() const { return _moved; }

private:
    int _frameCounter = 0;
    bool _moved = false;
};
