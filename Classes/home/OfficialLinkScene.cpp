/*
 * Supplies the shared banner list with the official kind, layout and style, and decides how a
 * tapped banner's link is opened. The constructor makes sure banner data is loaded before the list
 * gets its kind, and openBanner builds the final URL before choosing between app, web view and
 * browser.
 */
#include "home/OfficialLinkScene.h"

#include "common/CommonUtils.h"
#include "master/BannerMst.h"
#include "master/DataMstManager.h"
#include "player/BannerLinkInfo.h"
#include "rules/GameUtils.h"

namespace {

constexpr BannerLinkListScene::Style kStyle = {OfficialLinkScene::BANNER_LAYER, OfficialLinkScene::SCROLL_BAR_LAYER,
                                               OfficialLinkScene::BANNER_TAG_BASE, OfficialLinkScene::BANNER_Z, -5.0f,
                                               true};

// The official kind, with the banner master loaded first when no list was
// built yet.
const char* officialKind() {
    // Runs while the base constructor's arguments are evaluated, so the table is loaded before the
    // base class is built. A count still at 0 means loading again the next time the scene is
    // created.
    if (BannerLinkInfoList::shared()->getCount() == 0) DataMstManager::shared()->loadTable(*BannerMstList::shared());
    return "1";
}

}  // namespace

OfficialLinkScene::OfficialLinkScene()
    : BannerLinkListScene(SCENE_ID, LAYOUT_PATH, officialKind(), kStyle, TOP_WORK_LAYER) {
    setName("OfficialLinkScene");
    setBackSceneID(BACK_SCENE_ID);
}

void OfficialLinkScene::loadFiles() { bindInfoSheet(); }

void OfficialLinkScene::initSubHeader() {
    clearLayer(TOP_WORK_LAYER);
    setSubHeader(getText("MENU_OFFICIAL_LINK_TITLE"));
}

void OfficialLinkScene::initialize() { enterSlidingList(); }

void OfficialLinkScene::openBanner(const BannerLinkInfo& link) {
    // An empty parameter text names no parameter.
    std::vector<std::string> names;
    // Names "a", "" and "b" are passed on as "a" and "b", in their order.
    for (const std::string& name : link.getParamList())
        if (!name.empty()) names.push_back(name);
    const std::string url = CommonUtils::getUrlStringWithAddParams(link.getUrl(), names, link.getEncodeType(), nullptr);
    if (url.empty()) return;
    // App links are tested first, so an app link with display type "1" goes to openAppOrBrowser
    // and not to the web view.
    if (isAppLinkUrl(url)) {
        openAppOrBrowser(link, url);
    } else if (link.getDispType() == "1") {
        pushWebViewScene(url, link.getBannerName());
    } else {
        CommonUtils::openUrl(url);
    }
}
