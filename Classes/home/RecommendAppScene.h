#pragma once
#include "scene/BannerLinkListScene.h"

// The recommended apps (scene id 7800): the recommended banner links of
// this platform as pictures from the local archives, 128 units apart from
// the layout's "base_frame", the banner layer never clipped. A tap inside
// "scroll_area" opens the first touched link with a URL: a link of the app
// hosts (game.app_link_hosts) starts the app its parameter names when it is
// installed, else opens in the browser, as any other link does. A link
// without a URL takes no touch. Back returns to the main menu.
class RecommendAppScene : public BannerLinkListScene {
public:
    static constexpr int SCENE_ID = 7800;
    static constexpr int BACK_SCENE_ID = 7000;
    static constexpr int TOP_WORK_LAYER = 71;
    static constexpr int BANNER_LAYER = 2;
    static constexpr int SCROLL_BAR_LAYER = 3;
    static constexpr int BANNER_TAG_BASE = 100;
    static constexpr int BANNER_Z = 10;
    static constexpr const char* LAYOUT_PATH = "layout/menu/layout_recommendApp.csv";
    static constexpr const char* BANNER_KIND = "2";

    static RecommendAppScene* create() { return new RecommendAppScene(); }
    RecommendAppScene();

    void initConnect() override { setUseConnectScene(false); }
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override;
    void initSubHeader() override;
    void initialize() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

protected:
    // Every link of an open schedule; one without a URL shows but takes no tap.
    bool isListed(const BannerLinkInfo& link) const override;
    bool scrollsFor(int, float) const override { return false; }
    void openBanner(const BannerLinkInfo& link) override;
};
