#pragma once
#include <string>

#include "scene/GameScene.h"

// A web page in the native web view over the screen that pushed it.
// Least form: keeps its address, size, caption, slide mode and back scene
// id, and pops on the back action; not yet the native view or its commands.
class WebViewScene : public GameScene {
public:
    WebViewScene() { setName("WebViewScene"); }

    void setUrl(const std::string& url, int urlType) {
        _url = url;
        _urlType = urlType;
    }
    const std::string& getUrl() const { return _url; }
    int getUrlType() const { return _urlType; }
    void setWinWidth(int width) { _winWidth = width; }
    int getWinWidth() const { return _winWidth; }
    void setWinHeight(int height) { _winHeight = height; }
    int getWinHeight() const { return _winHeight; }
    void setCaptionString(const std::string& caption) { _caption = caption; }
    const std::string& getCaptionString() const { return _caption; }
    void setSlideMode(bool on) { _slideMode = on; }
    bool getSlideMode() const { return _slideMode; }
    void setParam(int backSceneId) { setBackSceneID(backSceneId); }

    void initialize() override {}
    bool isCheckConnectResult() const override { return false; }
    bool touchBackPressed() override {
        playCancelSe();
        popScene();
        return true;
    }

private:
    std::string _url;
    int _urlType = 1;
    int _winWidth = 640;
    int _winHeight = 1120;
    std::string _caption;
    bool _slideMode = false;
};
