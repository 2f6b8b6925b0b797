#pragma once
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "player/BannerLinkInfo.h"
#include "scene/GameScene.h"

class LayoutControl;
namespace engine {
class Texture2D;
}

// A list of banner links laid out one picture under the other, 128 units
// apart from the layout's "base_frame": the title menu's two lists and the
// main menu's official links. A link is listed when the screen's rule says so
// (by default: its URL is not empty and its schedule is open) and its
// picture loads; others take no place. When the pictures overflow the
// layout's "scroll_area" (and the screen scrolls at all) a scroll bar is
// made at "scroll_bar" and the banner layer clips. A touch that moves is no
// tap; a tap that ends on a listed picture opens its link the way the
// screen's openBanner says.
class BannerLinkListScene : public GameScene {
public:
    static constexpr float BANNER_STEP = 128.0f;

    // Where the pictures go and where they come from.
    struct Style {
        int bannerLayer;
        int scrollBarLayer;
        int tagBase;          // the tag of the link of list index 0
        int bannerZ;
        float topOffset;      // added to "base_frame"'s y
        bool fromLocalArchive;  // the bound archives, else the writable directory
    };

    // Fills the shared link list (GameUtils::createBannerLinkInfoList) and
    // keeps the links it lists, so the tags stay valid if another screen
    // rebuilds the shared list meanwhile.
    BannerLinkListScene(int sceneId, const char* layoutPath, const char* bannerKind, const Style& style,
                        int subHeaderLayer = LayerManager::LAYER_SUB_HEADER);
    ~BannerLinkListScene() override;

    bool isCheckConnectResult() const override { return false; }
    void setLayoutControl(LayoutControl* control) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    const std::string& getLayoutPath() const { return _layoutPath; }
    const Style& getStyle() const { return _style; }
    bool isTapCandidate() const { return _tapCandidate; }
    // The pictures placed on the banner layer.
    int getShownCount() const { return _shownCount; }
    const engine::RefVector<BannerLinkInfo>& getLinks() const { return _links; }

    // A link that may open an installed app: an http or https address whose
    // host is, or ends in "." and, a host of the setting game.app_link_hosts.
    static bool isAppLinkUrl(const std::string& url);

protected:
    // Listed: a link with an open schedule.
    virtual bool isListed(const BannerLinkInfo& link) const;
    // Whether the list scrolls for so many pictures overflowing so much.
    virtual bool scrollsFor(int shown, float overflow) const { return shown > 0 && overflow >= 1.0f; }
    // The tapped banner's action (the OK sound has played).
    virtual void openBanner(const BannerLinkInfo& link) = 0;
    // Whether the touch may pick a banner now.
    virtual bool isTapEnabled() const { return true; }
    // Places the pictures (and the scroll bar) on the banner layer.
    void layoutBanners();
    // The menu's link pages: the info sheet bound before the page draws.
    static void bindInfoSheet();
    // Such a page's entry: the info sheet, a cleared work layer sliding in with
    // the sub-header, the layout and the banners.
    void enterSlidingList();
    // An app link offered to the app its parameter names, else url in the
    // device browser; any other link in the browser.
    static void openAppOrBrowser(const BannerLinkInfo& link, const std::string& url);
    // The list index of the listed picture under the touch, -1 for none.
    int tappedBanner(engine::Touch* touch);

private:
    engine::Texture2D* bannerTexture(const BannerLinkInfo& link) const;

    std::string _layoutPath;
    Style _style;
    engine::RefVector<BannerLinkInfo> _links;  // the shared list at construction
    int _shownCount = 0;
    bool _tapCandidate = false;
};
