#pragma once
#include "scene/WebviewBaseScene.h"

// The standard page scene (id 45): a window with a caption and a close
// button over the screen that pushed it, the native view inside it.
class WebViewScene : public WebviewBaseScene {
public:
    static constexpr int SCENE_ID = 45;
    static constexpr const char* WINDOW_IMAGE = "image/ui/webview/web_window.png";

    WebViewScene();
    ~WebViewScene() override;

    void initConnect() override {}
    void downloadFiles() override;
    void loadFiles() override;
    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    // The framework's handling only: the window's close button closes.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
};
