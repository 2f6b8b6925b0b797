#include "startup/TitleBannerListScene.h"

#include <algorithm>

#include "base/Log.h"
#include "core/Layer.h"
#include "core/Touch.h"
#include "player/LocalSaveData.h"
#include "player/ScheduleInfo.h"
#include "rules/GameUtils.h"
#include "common/CommonUtils.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrollBar.h"

using namespace engine;

namespace {

const char* const kTag = "TitleBannerListScene";
// The first showing clears the layers from the fill layer up to this one.
constexpr int kLastClearedLayer = LayerManager::LAYER_WORK_FIRST + 18;

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

// ---------------------------------------------------------------- life cycle

TitleBannerListScene::TitleBannerListScene(int sceneId, const char* layoutPath, const char* bannerKind,
                                           bool scrollsLongList)
    : _layoutPath(layoutPath), _scrollsLongList(scrollsLongList) {
    setMySceneID(sceneId);
    GameUtils::createBannerLinkInfoList(bannerKind);
    for (BannerLinkInfo* link : *BannerLinkInfoList::shared()) _links.pushBack(link);
}

TitleBannerListScene::~TitleBannerListScene() {
    LayerManager* layers = LayerManager::getInstance();
    for (int layer : {BACK_LAYER, SCROLL_BAR_LAYER, BANNER_LAYER}) layers->clear(layer, false);
}

void TitleBannerListScene::initialize() {
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    loadLayout(_layoutPath);
    LayerManager* layers = LayerManager::getInstance();
    auto* fill = LayerColor::create(Color4B(0, 0, 0, 0), CommonUtils::getScreenWidth(), CommonUtils::getScreenHeight());
    fill->setPosition(Vec2(CommonUtils::getScreenStartX(), CommonUtils::getScreenStartY()));
    layers->addChild(FILL_LAYER, 150, fill);
    if (const LayoutCache* back = getCacheLayout("back_btn")) {
        GraphicUtils::drawBackBtn(BACK_LAYER, back->rect.origin.x, back->rect.origin.y, BACK_TAG);
    }
    layoutBanners();
}

void TitleBannerListScene::setLayoutControl(LayoutControl* control) { setCacheLayout(control); }

bool TitleBannerListScene::isListedBanner(const BannerLinkInfo& link) {
    const std::string& param = link.getParam();
    if (contains(param, "tieup") || contains(param, "invite") || contains(param, "serial_code")) return false;
    return !link.getUrl().empty() && ScheduleInfoList::shared()->isOpenEnable(link.getScheduleID());
}

void TitleBannerListScene::layoutBanners() {
    LayerManager* layers = LayerManager::getInstance();
    GameLayer* layer = layers->get(BANNER_LAYER);
    if (!layer) return;
    const LayoutCache* base = getCacheLayout("base_frame");
    const Vec2 origin = base ? base->rect.origin : Vec2();
    if (!base) ENGINE_LOGW(kTag, "no \"base_frame\" in %s: the banners start at the top left", _layoutPath.c_str());
    _shownCount = 0;
    for (size_t i = 0; i < _links.size(); ++i) {
        const BannerLinkInfo& link = *_links.at(i);
        if (!isListedBanner(link)) continue;
        // The picture's name comes with the server's data: only a plain
        // relative name of the writable directory is read.
        const std::string& image = link.getBannerImg();
        Texture2D* texture = CommonUtils::isSafePath(image) ? CommonUtils::getTextureForLocal(image, false) : nullptr;
        GameSprite* picture = texture ? GameSprite::init(texture) : nullptr;
        if (!picture) {
            ENGINE_LOGW(kTag, "banner %d: its picture is missing or its name refused; not listed", int(i));
            continue;
        }
        picture->setTag(BANNER_TAG_BASE + static_cast<int>(i));
        layers->addSprite(BANNER_LAYER, picture, origin.x, origin.y + BANNER_STEP * static_cast<float>(_shownCount),
                          BANNER_Z);
        ++_shownCount;
    }
    layer->clearClip();
    if (!_scrollsLongList || _shownCount < SCROLL_FROM) return;
    const LayoutCache* area = getCacheLayout("scroll_area");
    const LayoutCache* barRect = getCacheLayout("scroll_bar");
    if (!area || !barRect) {
        ENGINE_LOGW(kTag, "no \"scroll_area\" or \"scroll_bar\" in %s: the list does not scroll", _layoutPath.c_str());
        return;
    }
    // The layout may leave more room than the pictures need: no range then.
    const float range = std::max(0.0f, BANNER_STEP * static_cast<float>(_shownCount) - area->rect.size.height + 8.0f);
    if (ScrollBar* bar = ScrollBar::create(layer, layers->get(SCROLL_BAR_LAYER), &barRect->rect, range, true)) {
        bar->setTag(SCROLL_BAR_LAYER);
    }
    layer->setClip(area);
    layer->setScrollArea(area);
}

void TitleBannerListScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (isInitialized()) return;
    LayerManager* layers = LayerManager::getInstance();
    for (int layer = FILL_LAYER; layer <= kLastClearedLayer; ++layer) layers->clear(layer, false);
}

// ---------------------------------------------------------------- touches

bool TitleBannerListScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    _tapCandidate = true;
    if (!_leaving && isTouchTag(touch, BACK_LAYER, BACK_TAG)) {
        _leaving = true;
        playCancelSe();
        changeScene(BACK_SCENE_ID);
    }
    return true;
}

void TitleBannerListScene::onTouchMoved(Touch* touch, Event* event) {
    GameScene::onTouchMoved(touch, event);
    _tapCandidate = false;
}

void TitleBannerListScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (!_tapCandidate) return;
    _tapCandidate = false;
    if (_leaving) return;
    const int index = tappedBanner(touch);
    if (index < 0) return;
    playOkSe();
    openBanner(*_links.at(static_cast<size_t>(index)));
}

int TitleBannerListScene::tappedBanner(Touch* touch) {
    GameLayer* layer = LayerManager::getInstance()->get(BANNER_LAYER);
    // A picture scrolled out of the clip is not there to be tapped.
    if (!touch || !layer || !layer->containsClipWithViewPoint(touch->getLocation())) return -1;
    for (size_t i = 0; i < _links.size(); ++i) {
        const int tag = BANNER_TAG_BASE + static_cast<int>(i);
        if (!getObjectByTag(BANNER_LAYER, tag)) continue;
        if (!_links.at(i)->getUrl().empty() && isTouchTag(touch, BANNER_LAYER, tag)) return static_cast<int>(i);
    }
    return -1;
}

void TitleBannerListScene::openAppOrBrowser(const BannerLinkInfo& link, const std::string& url) {
    if (!CommonUtils::sharedApplication(link.getParam())) CommonUtils::openUrl(url);
}

// ---------------------------------------------------------------- the two lists

std::string TitleOfficialScene::linkToOpen(const BannerLinkInfo& link) {
    std::string url = link.getUrl();
    const std::string friendId = LocalSaveData::shared()->loadFriendID();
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
    if (url.empty()) return;
    if (contains(link.getUrl(), "facebook")) {
        openAppOrBrowser(link, url);
    } else {
        CommonUtils::openUrl(url);
    }
}

void TitleRecommendAppScenne::openBanner(const BannerLinkInfo& link) {
    const std::string& url = link.getUrl();
    if (url.empty()) return;
    if (contains(url, "lobi")) {
        if (CommonUtils::sharedApplication(link.getParam())) return;
        GameUtils::copyClipBoardForLobi();
        CommonUtils::openUrl(url);
    } else if (contains(url, "facebook")) {
        openAppOrBrowser(link, url);
    } else {
        CommonUtils::openUrl(url);
    }
}
