#pragma once
#include <vector>

#include "scene/GameScene.h"

class UrlMst;

// The main menu (scene id 7000): eight square buttons, one table row each,
// to the player info (7100), the official links (7200), the settings (7500),
// the help and credit pages, the account screen (7510), back to the title
// (30, after a confirmation) and the contact page. Back always goes home.
class MenuTopScene : public GameScene {
public:
    static constexpr int SCENE_ID = 7000;
    static constexpr int TOP_WORK_LAYER = 71;
    static constexpr int BUTTON_LAYER = 2;
    static constexpr int TITLE_SCENE_ID = 30;
    static constexpr int CONFIRM_BACK_TO_TITLE = 0;
    static constexpr const char* LAYOUT_PATH = "layout/menu/MenuTop.csv";

    // What a button does: change to a scene, open a URL record, or ask.
    enum class Action { SCENE, URL, TITLE_CONFIRM };
    struct Button {
        const char* control;
        const char* label;
        const char* normalPlate;
        Action action;
        int sceneId;                        // SCENE
        UrlMst* (*urlRecord)();             // URL
    };
    static const std::vector<Button>& buttons();

    static MenuTopScene* create() { return new MenuTopScene(); }
    MenuTopScene();

    void initConnect() override { setUseConnectScene(false); }
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override { setLoadingFilesFlg(false); }
    bool isCheckConnectResult() const override { return false; }
    void initSubHeader() override;
    void initialize() override;
    void onSceneVisible() override;
    void setLayoutControl(LayoutControl* control) override;
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int) override {}
    bool touchBackPressed() override;

    // A button's action (as its tap does, the OK sound first).
    void press(const Button& button);
    int getButtonCount() const { return _buttonCount; }

private:
    int _buttonCount = 0;
    bool _leaving = false;
};
