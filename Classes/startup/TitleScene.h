#pragma once
#include <string>

#include "base/RefVector.h"
#include "scene/StartupSceneBase.h"
#include "ui/LayerManager.h"

class LayoutControl;
class SSAnime;

// The title screen (scene id 30): the title picture with its animation, the
// product logo, the app version and the title music. From 60 updates after
// initialize a tap on the picture starts the game (scene 15, behind a fade
// to black); its two buttons open the title menu (31) in the information or
// the restoration mode; the back key asks whether to quit.
class TitleScene : public StartupSceneBase {
public:
    static constexpr int SCENE_ID = 30;
    static constexpr int NEXT_SCENE_ID = 15;
    static constexpr int INFO_SCENE_ID = 31;
    static constexpr int APP_EXIT_SCENE_ID = 22;
    static constexpr int CONFIRM_EXIT = 4;
    static constexpr int START_SE = 1;
    static constexpr int TOUCH_AFTER_UPDATES = 60;
    static constexpr int PICTURE_LAYER = LayerManager::LAYER_WORK_FIRST;
    static constexpr int PICTURE_TAG = 1;
    static constexpr int LOGO_LAYER = PICTURE_LAYER + 1;
    static constexpr int BUTTON_LAYER = PICTURE_LAYER + 1;
    static constexpr int VERSION_LAYER = PICTURE_LAYER + 1;
    static constexpr float TOUCH_ANIME_DELAY = 0.7f;
    static constexpr const char* LAYOUT_PATH = "layout/title/Title.csv";
    static constexpr const char* LABEL_SHEET_PLIST = "image/ui/label/label.plist";
    static constexpr const char* LABEL_SHEET_PNG = "image/ui/label/label.png";
    static constexpr const char* PICTURE_PATH = "image/ui/title/title_logo.jpg";
    static constexpr const char* PRODUCT_LOGO_PATH = "image/ui/title/tv2_logo_fix.png";
    static constexpr const char* TITLE_ANIME_FILE = "spritestudio/title/title_animation.ssbp";
    static constexpr const char* TITLE_ANIME = "title_animation/anime";
    static constexpr const char* TOUCH_ANIME_FILE = "spritestudio/common/common.ssbp";
    static constexpr const char* TOUCH_ANIME = "touch_screen/anime";
    static constexpr const char* INFO_LABEL = "btn_middle_label_info.png";
    static constexpr const char* RESTORATION_LABEL = "btn_middle_label_restoration.png";
    static constexpr const char* EXIT_TEXT_KEY = "HOME_EXIT_GAME_TEXT";

    static TitleScene* create();
    TitleScene();
    ~TitleScene() override;

    void initialize() override;
    bool isCheckConnectResult() const override { return false; }
    void updateEvent() override;
    void onSceneVisible() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchAndroidBackKey() override;
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int id) override;
    // One control of the title layout, by name.
    void setLayoutControl(LayoutControl* control) override;

    int getFrameCounter() const { return _frameCounter; }
    bool isStarting() const { return _moved; }
    // The sprite-animation players this screen started (the touch prompt
    // only 0.7 s after the layout).
    const engine::RefVector<SSAnime>& getAnimePlayers() const { return _players; }

private:
    // Every layer but the scene transition layer.
    static void clearLayersButTransition();
    void startAnime(const std::string& file, const std::string& animation, float x, float y, int z);
    // Through the scene factory, once.
    void leaveTo(int id, bool fadeBlack);

    int _frameCounter = 0;
    bool _moved = false;
    engine::RefVector<SSAnime> _players;
};
