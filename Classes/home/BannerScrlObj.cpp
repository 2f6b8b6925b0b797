/*
 * Builds the home screen's banners and the two arrows beside them. A banner keeps its notice from
 * create but has no sprite until addObject gives it a layer; before that, setVisible and
 * updatePosition do nothing. The list sets up its base class with the page size and then places
 * both arrows fully transparent, and the touch methods switch them between flashing and hidden.
 */
#include "home/BannerScrlObj.h"

#include "common/CommonUtils.h"
#include "lib/cri/FileManager.h"
#include "master/NoticeMst.h"
#include "rules/GameUtils.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"

using namespace engine;

namespace {
constexpr const char* kLeftArrow = "arrow_l.png";
constexpr const char* kRightArrow = "arrow_r.png";
const Color3B kBlank(255, 255, 255);

GameSprite* arrowSprite(const char* frame, int layer, float x, float y, const Vec2& anchor) {
    GameSprite* arrow = GameSprite::createWithSpriteFrameName(frame);
    // A plain 24 x 48 fill takes the place of a frame that is not loaded.
    if (!arrow) arrow = GameSprite::createFill(24, 48, kBlank);
    arrow->setAnchorPoint(anchor);
    arrow->setOpacity(0);
    LayerManager::getInstance()->addChild(layer, arrow);
    arrow->setPosition(CommonUtils::convertPosition(layer, x, y));
    return arrow;
}

}  // namespace

// ---------------------------------------------------------------- BannerScrlObj

BannerScrlObj* BannerScrlObj::create(NoticeMst* notice) {
    auto* banner = new BannerScrlObj();
    banner->_notice = notice;
    return banner;
}

void BannerScrlObj::setVisible(bool visible) {
    if (_sprite) _sprite->setVisible(visible);
}

void BannerScrlObj::addObject(int layer, float x, float y) {
    const std::string path = _notice ? _notice->getBannerImg() : std::string();
    GameSprite* sprite = !path.empty() && CommonUtils::existsFile(path) ? FileManager::shared()->createSpriteFromCpk(path)
                                                                        : nullptr;
    // A missing picture still leaves a banner to tap.
    if (!sprite) sprite = GameSprite::createFill(getWidth(), getHeight(), kBlank);
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    LayerManager::getInstance()->addChild(layer, sprite);
    sprite->setPosition(CommonUtils::convertPosition(layer, x, y));
    _sprite = sprite;
}

void BannerScrlObj::updatePosition(float x, float y) {
    // The layer number is not stored, so the position is converted through the sprite's parent.
    if (_sprite) _sprite->setPosition(CommonUtils::convertPosition(_sprite->getParent(), x, y));
}

// ---------------------------------------------------------------- BannerScrlObjectList

BannerScrlObjectList* BannerScrlObjectList::create(int layer, int arrowLayer, float x, float y, float width,
                                                   float height, float pageWidth, float pageHeight) {
    auto* list = new BannerScrlObjectList();
    list->initialize(layer, x, y, width, height, pageWidth, pageHeight, 0);
    list->setAutoScrollInterval(AUTO_SCROLL_SECONDS);
    // Must be set before createArrows, which reads it.
    list->_arrowLayer = arrowLayer;
    list->createArrows(x, y, width, height);
    return list;
}

void BannerScrlObjectList::createArrows(float x, float y, float width, float height) {
    // The anchors keep both arrows inside the list's width: with x = 20 and width = 600 the left
    // one starts at 20 and the right one ends at 620, both at half the height.
    _left = arrowSprite(kLeftArrow, _arrowLayer, x, y + height * 0.5f, Vec2(0, 0.5f));
    _right = arrowSprite(kRightArrow, _arrowLayer, x + width, y + height * 0.5f, Vec2(1, 0.5f));
}

void BannerScrlObjectList::touchBegan() {
    // With fewer than two banners there is no page to turn to, so the arrows stay hidden.
    if (getCount() < 2) return;
    for (GameSprite* arrow : {_left.get(), _right.get()}) {
        arrow->setOpacity(255);
        GameUtils::setAnimeFlashing(arrow, nullptr, nullptr, false);
    }
}

void BannerScrlObjectList::touchEnded() {
    ScrlObjectList::touchEnded();
    for (GameSprite* arrow : {_left.get(), _right.get()}) {
        arrow->stopAllActions();
        // The flashing can stop at any opacity, so it is set back to 0 explicitly.
        arrow->setOpacity(0);
    }
}
