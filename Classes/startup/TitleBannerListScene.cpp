/*
 * Shows a list of banners with a back button, and opens the link of the banner that is tapped. The
 * base class lays out the banners; this class decides through its overrides which are listed, when
 * the list scrolls and whether taps count. The two subclasses differ in how a tapped link is
 * opened. _leaving is set once by the back button and from then on turns banner taps off.
 */
#include "startup/TitleBannerListScene.h"

#include "common/CommonUtils.h"
#include "core/Layer.h"
#include "core/Touch.h"
#include "player/LocalSaveData.h"
#include "player/ScheduleInfo.h"
#include "rules/GameUtils.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"

using namespace engine;

namespace {

// The first showing clears the layers from the fill layer up to this one.
constexpr int kLastClearedLayer = LayerManager::LAYER_WORK_FIRST + 18;

// A plain, case-sensitive substring search: the part may stand anywhere in the text.
bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Filled by position, so the order must follow the fields of Style.
constexpr BannerLinkListScene::Style kTitleStyle = {TitleBannerListScene::BANNER_LAYER,
                                                    TitleBannerListScene::SCROLL_BAR_LAYER,
                                                    TitleBannerListScene::BANNER_TAG_BASE,
                                                    TitleBannerListScene::BANNER_Z,
                                                    0.0f,
                                                    false};

}  // namespace

// ---------------------------------------------------------------- life cycle

TitleBannerListScene::TitleBannerListScene(int sceneId, const char* layoutPath, const char* bannerKind,
                                           bool scrollsLongList)
    : BannerLinkListScene(sceneId, layoutPath, bannerKind, kTitleStyle), _scrollsLongList(scrollsLongList) {}

// The back button was drawn on a LayerManager layer, not as a child of this scene, so it has to be
// cleared separately.
TitleBannerListScene::~TitleBannerListScene() { LayerManager::getInstance()->clear(BACK_LAYER, false); }

void TitleBannerListScene::initialize() {
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    loadLayout(getLayoutPath());
    LayerManager* layers = LayerManager::getInstance();
    auto* fill = LayerColor::create(Color4B(0, 0, 0, 0), CommonUtils::getScreenWidth(), CommonUtils::getScreenHeight());
    fill->setPosition(Vec2(CommonUtils::getScreenStartX(), CommonUtils::getScreenStartY()));
    layers->addChild(FILL_LAYER, 150, fill);
    // A layout without this control gives a screen without a back button; the tag test in
    // onTouchBegan then finds nothing to hit.
    if (const LayoutCache* back = getCacheLayout("back_btn")) {
        GraphicUtils::drawBackBtn(BACK_LAYER, back->rect.origin.x, back->rect.origin.y, BACK_TAG);
    }
    layoutBanners();
}

bool TitleBannerListScene::isListedBanner(const BannerLinkInfo& link) {
    const std::string& param = link.getParam();
    // The words are matched anywhere in the parameter, so "summer_invite_2" is left out too. Such
    // banners are dropped whatever their link or schedule.
    if (contains(param, "tieup") || contains(param, "invite") || contains(param, "serial_code")) return false;
    return !link.getUrl().empty() && ScheduleInfoList::shared()->isOpenEnable(link.getScheduleID());
}

void TitleBannerListScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // Once initialize has drawn the screen, clearing these layers would wipe the fill, the back
    // button and the banners.
    if (isInitialized()) return;
    LayerManager* layers = LayerManager::getInstance();
    for (int layer = FILL_LAYER; layer <= kLastClearedLayer; ++layer) layers->clear(layer, false);
}

bool TitleBannerListScene::onTouchBegan(Touch* touch, Event* event) {
    BannerLinkListScene::onTouchBegan(touch, event);
    if (!_leaving && isTouchTag(touch, BACK_LAYER, BACK_TAG)) {
        // Set before the change is asked for, so a second tap neither repeats the sound nor asks
        // again, and isTapEnabled already answers false.
        _leaving = true;
        playCancelSe();
        changeScene(BACK_SCENE_ID);
    }
    return true;
}

// ---------------------------------------------------------------- the two lists

std::string TitleOfficialScene::linkToOpen(const BannerLinkInfo& link) {
    std::string url = link.getUrl();
    const std::string friendId = LocalSaveData::shared()->loadFriendID();
    // The question mark is part of the match: a link with "&friend_id=" further along its query is
    // returned unchanged, as is every link while no friend id is saved.
    if (friendId.empty() || !contains(url, "?friend_id=")) return url;
    if (contains(link.getParam(), "invite")) {
        CommonUtils::addFriendIdAndUniqIdString(url, friendId, CommonUtils::getUniqID());
    } else {
        CommonUtils::addFriendIdString(url, friendId);
    }
    return url;
}

void TitleOfficialScene::openBanner(const BannerLinkInfo& link) {
    const std::string url = linkToOpen(link);
    // An empty link opens nothing, although listed banners have one already; linkToOpen can be
    // given any banner.
    if (url.empty()) return;
    openAppOrBrowser(link, url);
}

void TitleRecommendAppScenne::openBanner(const BannerLinkInfo& link) {
    const std::string& url = link.getUrl();
    if (url.empty()) return;
    // Only a link of the app hosts may start the app the banner names.
    if (isAppLinkUrl(url) && CommonUtils::getUrlHost(url).find("lobi") != std::string::npos) {
        // Tried first: a true result ends the tap here. Only after false is the clipboard written
        // and the link opened instead.
        if (CommonUtils::sharedApplication(link.getParam())) return;
        GameUtils::copyClipBoardForLobi();
        CommonUtils::openUrl(url);
    } else {
        openAppOrBrowser(link, url);
    }
}
