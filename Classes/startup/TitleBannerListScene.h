#pragma once
#include <string>

#include "base/RefVector.h"
#include "player/BannerLinkInfo.h"
#include "scene/GameScene.h"
#include "ui/LayerManager.h"

class LayoutControl;

// The two banner-link lists of the title menu: an invisible full-screen fill
// on the fill layer, the back button (the back layer, tag 100) that returns
// to the menu (scene 31), and one picture per listed banner on the banner
// layer, 128 units apart from the layout's "base_frame", tagged 101 + the
// banner's list index. A banner is listed when its link is not empty, its
// schedule is open and its parameter names no tie-up, invitation or serial
// code; its picture is a downloaded file (a banner whose picture cannot be
// loaded takes no place). A touch that moves is no tap; a tap that ends on a
// picture opens its link the way the screen's openBanner says.
class TitleBannerListScene : public GameScene {
public:
    static constexpr int BACK_SCENE_ID = 31;
    static constexpr int FILL_LAYER = LayerManager::LAYER_WORK_FIRST + 1;
    static constexpr int BACK_LAYER = LayerManager::LAYER_WORK_FIRST + 3;
    static constexpr int BACK_TAG = 100;
    static constexpr int SCROLL_BAR_LAYER = LayerManager::LAYER_WORK_FIRST + 4;
    static constexpr int BANNER_LAYER = LayerManager::LAYER_WORK_FIRST + 5;
    static constexpr int BANNER_TAG_BASE = 101;
    static constexpr int BANNER_Z = 10;
    static constexpr float BANNER_STEP = 128.0f;
    // From this many pictures on, the official list clips and scrolls.
    static constexpr int SCROLL_FROM = 5;

    // Fills the shared link list (GameUtils::createBannerLinkInfoList) and
    // keeps the links it lists, so the tags stay valid if another screen
    // rebuilds the shared list meanwhile.
    TitleBannerListScene(int sceneId, const char* layoutPath, const char* bannerKind, bool scrollsLongList);
    ~TitleBannerListScene() override;

    void initialize() override;
    bool isCheckConnectResult() const override { return false; }
    void onSceneVisible() override;
    void setLayoutControl(LayoutControl* control) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    const std::string& getLayoutPath() const { return _layoutPath; }
    bool isTapCandidate() const { return _tapCandidate; }
    bool isLeaving() const { return _leaving; }
    // The pictures placed on the banner layer.
    int getShownCount() const { return _shownCount; }
    // Listed on these screens: a link, an open schedule, and a parameter
    // without "tieup", "invite" or "serial_code".
    static bool isListedBanner(const BannerLinkInfo& link);

protected:
    // The tapped banner's action (the OK sound has played).
    virtual void openBanner(const BannerLinkInfo& link) = 0;
    // The app named by the banner's parameter, else url in the device browser.
    static void openAppOrBrowser(const BannerLinkInfo& link, const std::string& url);
    // The list index of the listed picture under the touch, -1 for none.
    int tappedBanner(engine::Touch* touch);

private:
    void layoutBanners();

    std::string _layoutPath;
    bool _scrollsLongList;
    engine::RefVector<BannerLinkInfo> _links;  // the shared list at construction
    int _shownCount = 0;
    bool _tapCandidate = false;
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
