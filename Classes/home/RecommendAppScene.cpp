#include "home/RecommendAppScene.h"

#include "common/CommonUtils.h"
#include "master/BannerMst.h"
#include "master/DataMstManager.h"
#include "player/BannerLinkInfo.h"
#include "player/ScheduleInfo.h"
#include "rules/GameUtils.h"

namespace {

constexpr BannerLinkListScene::Style kStyle = {RecommendAppScene::BANNER_LAYER, RecommendAppScene::SCROLL_BAR_LAYER,
                                               RecommendAppScene::BANNER_TAG_BASE, RecommendAppScene::BANNER_Z, 0.0f,
                                               true};

// The recommended kind, with the banner master loaded first when no list
// was built yet.
const char* recommendKind() {
    if (BannerMstList::shared()->getCount() == 0) DataMstManager::shared()->loadTable(*BannerMstList::shared());
    return RecommendAppScene::BANNER_KIND;
}

}  // namespace

RecommendAppScene::RecommendAppScene()
    : BannerLinkListScene(SCENE_ID, LAYOUT_PATH, recommendKind(), kStyle, TOP_WORK_LAYER) {
    setName("RecommendAppScene");
    setBackSceneID(BACK_SCENE_ID);
}

void RecommendAppScene::loadFiles() { bindInfoSheet(); }

void RecommendAppScene::initSubHeader() {
    clearLayer(TOP_WORK_LAYER);
    setSubHeader(getText("MENU_RECOMMEND_APP_TITLE"));
}

void RecommendAppScene::initialize() { enterSlidingList(); }

void RecommendAppScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // Outside the list only the framework sees the touch.
    if (!GameUtils::isTouchRect(touch, getCacheLayout("scroll_area"))) {
        GameScene::onTouchEnded(touch, event);
        return;
    }
    BannerLinkListScene::onTouchEnded(touch, event);
}

bool RecommendAppScene::isListed(const BannerLinkInfo& link) const {
    return ScheduleInfoList::shared()->isOpenEnable(link.getScheduleID());
}

void RecommendAppScene::openBanner(const BannerLinkInfo& link) {
    const std::string& url = link.getUrl();
    if (url.empty()) return;
    // The package name comes with downloaded banner data: only a link whose
    // host is one of the app hosts may start an app, whatever its text says.
    if (isAppLinkUrl(url) && CommonUtils::sharedApplication(link.getParam())) return;
    if (isAppLinkUrl(url) && CommonUtils::getUrlHost(url).find("lobi") != std::string::npos)
        GameUtils::copyClipBoardForLobi();
    CommonUtils::openUrl(url);
}
