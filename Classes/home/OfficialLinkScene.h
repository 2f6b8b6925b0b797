#pragma once
#include "scene/BannerLinkListScene.h"

// The official links of the main menu (scene id 7200): the official banner
// links as pictures from the local archives, 128 units apart from the
// layout's "base_frame" less 5, clipped and scrolled when they overflow
// "scroll_area". A tap opens an app link in its app (else the browser), a
// link of display type "1" in a web view titled with the banner's name, any
// other in the browser. Back returns to the main menu.
class OfficialLinkScene : public BannerLinkListScene {
public:
    static constexpr int SCENE_ID = 7200;
    static constexpr int BACK_SCENE_ID = 7000;
    static constexpr int TOP_WORK_LAYER = 71;
    static constexpr int BANNER_LAYER = 3;
    static constexpr int SCROLL_BAR_LAYER = 4;
    static constexpr int BANNER_TAG_BASE = 100;
    static constexpr int BANNER_Z = 10;
    static constexpr const char* LAYOUT_PATH = "layout/menu/layout_official_link.csv";

    static OfficialLinkScene* create() { return new OfficialLinkScene(); }
    OfficialLinkScene();

    void initConnect() override { setUseConnectScene(false); }
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override;
    void initSubHeader() override;
    void initialize() override;

protected:
    void openBanner(const BannerLinkInfo& link) override;
};
