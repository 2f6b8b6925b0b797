#pragma once
#include <string>

#include "scene/GameScene.h"

class LayoutControl;

// The two banner-link lists of the title menu: an invisible full-screen fill
// on layer 3 and the back button (layer 5, tag 100) that returns to the menu
// (scene 31); a touch that moves is no tap.
// Least form: no banners yet (the banner link store and its reader come with
// the home issue), so layer 7 stays empty and unclipped and a tap that ends
// opens nothing.
class TitleBannerListScene : public GameScene {
public:
    static constexpr int BACK_SCENE_ID = 31;
    static constexpr int FILL_LAYER = 3;
    static constexpr int BACK_LAYER = 5;
    static constexpr int BACK_TAG = 100;
    static constexpr int BANNER_LAYER = 7;

    TitleBannerListScene(int sceneId, const char* layoutPath);
    ~TitleBannerListScene() override;

    void initialize() override;
    bool isCheckConnectResult() const override { return false; }
    void onSceneVisible() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    const std::string& getLayoutPath() const { return _layoutPath; }
    bool isTapCandidate() const { return _tapCandidate; }
    bool isLeaving() const { return _leaving; }

private:
    void placeControl(const LayoutControl& control);

    std::string _layoutPath;
    bool _tapCandidate = false;
    bool _leaving = false;
};

// The official links (scene id 35), banner kind "1".
class TitleOfficialScene : public TitleBannerListScene {
public:
    static constexpr int SCENE_ID = 35;
    static constexpr const char* LAYOUT_PATH = "layout/title/layout_titleOfficialScene.csv";
    static TitleOfficialScene* create() { return new TitleOfficialScene(); }
    TitleOfficialScene() : TitleBannerListScene(SCENE_ID, LAYOUT_PATH) { setName("TitleOfficialScene"); }
};

// The recommended apps (scene id 36), banner kind "2"; the name is spelled so.
class TitleRecommendAppScenne : public TitleBannerListScene {
public:
    static constexpr int SCENE_ID = 36;
    static constexpr const char* LAYOUT_PATH = "layout/title/layout_titleRecommendAppScene.csv";
    static TitleRecommendAppScenne* create() { return new TitleRecommendAppScenne(); }
    TitleRecommendAppScenne() : TitleBannerListScene(SCENE_ID, LAYOUT_PATH) { setName("TitleRecommendAppScenne"); }
};
