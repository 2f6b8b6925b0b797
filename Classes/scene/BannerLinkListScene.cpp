/*
 * Turns a list of links into tagged pictures and a tap back into a link. The constructor copies
 * the shared list into _links; layoutBanners then places a picture for each link that may be
 * listed, tagged with tagBase plus its index. When an unmoved touch ends, tappedBanner finds the
 * index through those tags and openBanner receives the link. The layout must be loaded before
 * layoutBanners runs, since the positions and the scroll areas are read from it.
 */
#include "scene/BannerLinkListScene.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Settings.h"
#include "common/CommonUtils.h"
#include "core/Touch.h"
#include "player/ScheduleInfo.h"
#include "rules/GameUtils.h"
#include "scene/WebviewBaseScene.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrollBar.h"

using namespace engine;

namespace {

const char* const kTag = "BannerLinkListScene";

}  // namespace

// ---------------------------------------------------------------- life cycle

BannerLinkListScene::BannerLinkListScene(int sceneId, const char* layoutPath, const char* bannerKind,
                                         const Style& style, int subHeaderLayer)
    : GameScene(subHeaderLayer), _layoutPath(layoutPath), _style(style) {
    setMySceneID(sceneId);
    // The shared list has to be filled for this banner kind before the loop below copies it.
    GameUtils::createBannerLinkInfoList(bannerKind);
    for (BannerLinkInfo* link : *BannerLinkInfoList::shared()) _links.pushBack(link);
}

BannerLinkListScene::~BannerLinkListScene() {
    LayerManager* layers = LayerManager::getInstance();
    for (int layer : {_style.scrollBarLayer, _style.bannerLayer}) layers->clear(layer, false);
}

void BannerLinkListScene::setLayoutControl(LayoutControl* control) { setCacheLayout(control); }

bool BannerLinkListScene::isListed(const BannerLinkInfo& link) const {
    return !link.getUrl().empty() && ScheduleInfoList::shared()->isOpenEnable(link.getScheduleID());
}

Texture2D* BannerLinkListScene::bannerTexture(const BannerLinkInfo& link) const {
    // The picture's name comes with the server's data: only a plain relative
    // name is read.
    const std::string& image = link.getBannerImg();
    if (!CommonUtils::isSafePath(image)) return nullptr;
    return _style.fromLocalArchive ? CommonUtils::getTextureForLocalCpk(image)
                                   : CommonUtils::getTextureForLocal(image, false);
}

void BannerLinkListScene::bindInfoSheet() {
    // The bind is started asynchronously but waited for at once, so the caller can go on to load
    // the layout.
    GameUtils::groupBindCpkAsync("info", false);
    GameUtils::groupBindWait();
}

void BannerLinkListScene::enterSlidingList() {
    bindInfoSheet();
    clearWorkLayer();
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    loadLayout(getLayoutPath());
    layoutBanners();
}

void BannerLinkListScene::layoutBanners() {
    LayerManager* layers = LayerManager::getInstance();
    GameLayer* layer = layers->get(_style.bannerLayer);
    if (!layer) return;
    const LayoutCache* base = getCacheLayout("base_frame");
    const Vec2 origin = base ? base->rect.origin : Vec2();
    if (!base) ENGINE_LOGW(kTag, "no \"base_frame\" in %s: the banners start at the top left", _layoutPath.c_str());
    // Only x is cut to a whole number, 12.7 becoming 12; y keeps its fraction.
    const float left = static_cast<float>(static_cast<int>(origin.x));
    const float top = origin.y + _style.topOffset;
    _shownCount = 0;
    for (size_t i = 0; i < _links.size(); ++i) {
        const BannerLinkInfo& link = *_links.at(i);
        if (!isListed(link)) continue;
        Texture2D* texture = bannerTexture(link);
        GameSprite* picture = texture ? GameSprite::init(texture) : nullptr;
        if (!picture) {
            ENGINE_LOGW(kTag, "banner %d: its picture \"%s\" is missing or its name refused; not listed", int(i),
                        link.getBannerImg().c_str());
            continue;
        }
        // The tag follows the list index while the position follows the number shown. If the
        // second of three links is skipped, the third gets tagBase + 2 but stands in the second
        // slot, at top + 128.
        picture->setTag(_style.tagBase + static_cast<int>(i));
        layers->addSprite(_style.bannerLayer, picture, left, top + BANNER_STEP * static_cast<float>(_shownCount),
                          _style.bannerZ);
        ++_shownCount;
    }
    // A clip left by an earlier layout is dropped first, since a list that does not scroll returns
    // below without setting one.
    layer->clearClip();
    const LayoutCache* area = getCacheLayout("scroll_area");
    const LayoutCache* barRect = getCacheLayout("scroll_bar");
    // Five pictures in an area 500 high overflow by 640 - 500 + 8 = 148. Without an area the
    // overflow is 0, which the default scrollsFor turns down.
    const float overflow =
        area ? BANNER_STEP * static_cast<float>(_shownCount) - area->rect.size.height + 8.0f : 0.0f;
    // Asked before the layout parts are tested, so a list that need not scroll gives no warning
    // about them.
    if (!scrollsFor(_shownCount, overflow)) return;
    if (!area || !barRect) {
        ENGINE_LOGW(kTag, "no \"scroll_area\" or \"scroll_bar\" in %s: the list does not scroll", _layoutPath.c_str());
        return;
    }
    // The layout may leave more room than the pictures need: no range then.
    if (ScrollBar* bar = ScrollBar::create(layer, layers->get(_style.scrollBarLayer), &barRect->rect,
                                           std::max(0.0f, overflow), true)) {
        bar->setTag(_style.scrollBarLayer);
    }
    const LayoutCache* clip = getCacheLayout("clip_area");
    // Without a "clip_area" the scroll area itself serves as the clip.
    layer->setClip(clip ? clip : area);
    layer->setScrollArea(area);
}

// ---------------------------------------------------------------- touches

bool BannerLinkListScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    _tapCandidate = true;
    return true;
}

void BannerLinkListScene::onTouchMoved(Touch* touch, Event* event) {
    GameScene::onTouchMoved(touch, event);
    // One reported move spoils the tap for the rest of this touch, even if the finger comes back
    // to where it began.
    _tapCandidate = false;
}

void BannerLinkListScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (!_tapCandidate) return;
    _tapCandidate = false;
    if (!isTapEnabled()) return;
    const int index = tappedBanner(touch);
    // The -1 for no banner must be caught before the index is cast to size_t below.
    if (index < 0) return;
    playOkSe();
    openBanner(*_links.at(static_cast<size_t>(index)));
}

int BannerLinkListScene::tappedBanner(Touch* touch) {
    GameLayer* layer = LayerManager::getInstance()->get(_style.bannerLayer);
    // A picture scrolled out of the clip is not there to be tapped.
    if (!touch || !layer || !layer->containsClipWithViewPoint(touch->getLocation())) return -1;
    for (size_t i = 0; i < _links.size(); ++i) {
        const int tag = _style.tagBase + static_cast<int>(i);
        // A link that was not placed has no object with its tag, so this skips it without asking
        // isListed again; a schedule that closed since the layout does not change the answer.
        if (!getObjectByTag(_style.bannerLayer, tag)) continue;
        // The URL is tested here too, because a screen's own isListed may show a link without one.
        // Such a picture cannot be tapped.
        if (!_links.at(i)->getUrl().empty() && isTouchTag(touch, _style.bannerLayer, tag)) return static_cast<int>(i);
    }
    return -1;
}

// ---------------------------------------------------------------- opening

bool BannerLinkListScene::isAppLinkUrl(const std::string& url) {
    const std::string scheme = CommonUtils::getUrlScheme(url);
    if (scheme != "http" && scheme != "https") return false;
    const std::string host = CommonUtils::getUrlHost(url);
    if (host.empty()) return false;
    for (const std::string& allowed : WebviewBaseScene::getHostsSetting("game.app_link_hosts", {})) {
        if (host == allowed) return true;
        // The dot is part of the comparison, so a mere common ending is not enough. For the
        // allowed host "example.com", "shop.example.com" ends in ".example.com" and passes, while
        // "myexample.com" ends in "yexample.com" and fails. The size test also demands at least
        // one character before the dot.
        if (host.size() > allowed.size() + 1 &&
            host.compare(host.size() - allowed.size() - 1, std::string::npos, "." + allowed) == 0)
            return true;
    }
    return false;
}

void BannerLinkListScene::openAppOrBrowser(const BannerLinkInfo& link, const std::string& url) {
    // The package name comes with downloaded banner data: only links of the
    // listed hosts may start an app.
    if (isAppLinkUrl(url) && CommonUtils::sharedApplication(link.getParam())) return;
    // Reached both by links that may not start an app and by those for which sharedApplication
    // returned false.
    CommonUtils::openUrl(url);
}
