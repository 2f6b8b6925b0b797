#pragma once
#include <string>

#include "scene/BannerLinkListScene.h"
#include "ui/LayerManager.h"

// The two banner-link lists of the title menu: an invisible full-screen fill
// on the fill layer, the back button (the back layer, tag 100) that returns
// to the menu (scene 31), and one picture per listed banner on the banner
// layer, tagged 101 + the banner's list index. A banner is listed when its
// link is not empty, its schedule is open and its parameter names no tie-up,
// invitation or serial code; its picture is a downloaded file.
class TitleBannerListScene : public BannerLinkListScene {
public:
    static constexpr int BACK_SCENE_ID = 31;
    static constexpr int FILL_LAYER = LayerManager::LAYER_WORK_FIRST + 1;
    static constexpr int BACK_LAYER = LayerManager::LAYER_WORK_FIRST + 3;
    static constexpr int BACK_TAG = 100;
    static constexpr int SCROLL_BAR_LAYER = LayerManager::LAYER_WORK_FIRST + 4;
    static constexpr int BANNER_LAYER = LayerManager::LAYER_WORK_FIRST + 5;
    static constexpr int BANNER_TAG_BASE = 101;
    static constexpr int BANNER_Z = 10;
    // From this many pictures on, the official list clips and scrolls.
    static constexpr int SCROLL_FROM = 5;

    TitleBannerListScene(int sceneId, const char* layoutPath, const char* bannerKind, bool scrollsLongList);
    ~TitleBannerListScene() override;

    void initialize() override;
    void onSceneVisible() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    bool isLeaving() const { return _leaving; }
    // Listed on these screens: a link, an open schedule, and a parameter
    // without "tieup", "invite" or "serial_code".
    static bool isListedBanner(const BannerLinkInfo& link);

protected:
    bool isListed(const BannerLinkInfo& link) const override { return isListedBanner(link); }
    bool scrollsFor(int shown, float) const override { return _scrollsLongList && shown >= SCROLL_FROM; }
    bool isTapEnabled() const override { return !_leaving; }

private:
    bool _scrollsLongList;
    bool _leaving = false;
};

// The official links (scene id 35). With a saved friend id, a link asking for
// one ("?friend_id=") gets the encoded friend id (and, for an invitation,
// the device's unique id) added before it opens.
class TitleOfficialScene : public TitleBannerListScene {
public:
    static constexpr int SCENE_ID = 35;
    static constexpr const char* LAYOUT_PATH = "layout/title/layout_titleOfficialScene.csv";
    static TitleOfficialScene* create() { return new TitleOfficialScene(); }
    TitleOfficialScene() : TitleBannerListScene(SCENE_ID, LAYOUT_PATH, "1", true) { setName("TitleOfficialScene"); }

    // What a tap on the banner opens: its link, with the friend id added as
    // described above.
    static std::string linkToOpen(const BannerLinkInfo& link);

protected:
    void openBanner(const BannerLinkInfo& link) override;
};

// The recommended apps (scene id 36; the name is spelled so). Its banner
// layer never clips: its pictures are laid out as on the official list.
class TitleRecommendAppScenne : public TitleBannerListScene {
public:
    static constexpr int SCENE_ID = 36;
    static constexpr const char* LAYOUT_PATH = "layout/title/layout_titleRecommendAppScene.csv";
    static TitleRecommendAppScenne* create() { return new TitleRecommendAppScenne(); }
    TitleRecommendAppScenne() : TitleBannerListScene(SCENE_ID, LAYOUT_PATH, "2", false) {
        setName("TitleRecommendAppScenne");
    }

protected:
    void openBanner(const BannerLinkInfo& link) override;
};
