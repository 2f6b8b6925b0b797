/*
 * Builds a summoner's picture from an image row: creation stores the inputs, then createView looks
 * up the placement row, works out scale and offset, loads one or two sprites and hangs them on the
 * parent. Scale and offset are recomputed from the stored fields on request, so later moves start
 * from the same base position. The user and helper variants just choose the image row and pass it
 * to the shared creation path. A missing image or picture still gives a view, but one without
 * sprites.
 */
#include "rules/SummonerIllustView.h"

#include "common/CommonUtils.h"
#include "lib/cri/FileManager.h"
#include "player/UserSummonerInfo.h"
#include "master/ArmsMst.h"
#include "player/UnitStatusInfo.h"
#include "rules/GameUtils.h"
#include "rules/SummonerUnitUtils.h"
#include "ui/LayerManager.h"

using namespace engine;

SummonerIllustView* SummonerIllustView::create(int layer, const ArmsImageMst* image, const Vec2& position,
                                               UnitIllustSettings* settings, int option) {
    return create(LayerManager::getInstance()->get(layer), image, position, settings, option);
}

SummonerIllustView* SummonerIllustView::create(Node* parent, const ArmsImageMst* image, const Vec2& position,
                                               UnitIllustSettings* settings, int option) {
    auto* view = new SummonerIllustView();
    view->init();
    // The caller gets an autoreleased view and must retain it to keep it beyond the current pool.
    view->autorelease();
    view->_parent = parent;
    view->_image = image;
    view->_position = position;
    view->_option = option;
    if (settings) view->_settings = settings;
    // The fields have to be filled before this call, since createView reads them all from the
    // object.
    view->createView();
    return view;
}

// The factors multiply: settings scale 0.5, face scale 1.2 and placement scale 2 give 1.2. Without
// face data the detail scale stands alone, and neither the settings nor the placement row changes
// it.
float SummonerIllustView::getDispScale() const {
    if (!_image) return 1.0f;
    if (!_image->isLoadFaceDispStatus()) return _image->getDetailImgScale();
    const bool foot = _settings && _settings->getDispAnchor() == 1;
    float scale = (_settings ? _settings->getScale() : 1.0f) *
                  (foot ? _image->getFootDispScale() : _image->getFaceDispScale());
    if (_dispPos) scale *= _dispPos->getDispScale();
    return scale;
}

// This is the point inside the picture that should land on the base position, so callers subtract
// it after scaling. Taking the placement row's position away from it therefore moves the picture
// by that amount in the positive direction.
Vec2 SummonerIllustView::getDispOffset() const {
    if (!_image) return Vec2(0, 0);
    if (!_image->isLoadFaceDispStatus()) return _image->getBaseImgPos() + _image->getDetailImgPos();
    const bool foot = _settings && _settings->getDispAnchor() == 1;
    Vec2 offset = foot ? _image->getFootDispPos() : _image->getFaceDispPos();
    if (_dispPos) offset = offset - _dispPos->getDispPos();
    return offset;
}

namespace {

// Gives null for an empty path, a missing file or a failed load, so callers need one test. The
// anchor at the top left makes a sprite's position its upper left corner, which the stacking and
// getImageRect rely on.
GameSprite* pictureSprite(const std::string& path, float scale) {
    if (path.empty() || !CommonUtils::existsFile(path)) return nullptr;
    GameSprite* sprite = FileManager::shared()->createSpriteFromCpk(path);
    if (!sprite) return nullptr;
    sprite->setScale(scale);
    sprite->setAnchorPoint(Vec2(0, 1));
    return sprite;
}

}  // namespace

void SummonerIllustView::createView() {
    // Defaults are made even when there is no image, so getSettings has an object to return after
    // creation.
    if (!_settings) _settings = UnitIllustSettings::create();
    // A look without an image set draws nothing.
    if (!_image) return;
    GameUtils::groupBindCpk("unit");
    // Must come before getDispScale and getDispOffset, which both read _dispPos. A null row leaves
    // the image's own values unchanged.
    _dispPos = ArmsImgDispPosMstList::shared()->getObject(_image->getArmsImgID(), _settings->getDispMode());

    const float scale = getDispScale();
    Vec2 offset = getDispOffset() * scale;
    GameSprite* sprite = pictureSprite(_image->getFullImg1(), scale);
    if (!sprite) return;
    _sprite.reset(sprite);
    const std::string& lowerPath = _image->getFullImg2();
    if (!lowerPath.empty()) {
        // A lower picture that fails to load is left out and the main one is still shown.
        if (GameSprite* lower = pictureSprite(lowerPath, scale)) _lowerSprite.reset(lower);
    }

    const float width = (_lowerSprite ? _lowerSprite : _sprite)->getBoundingBox().size.width;
    const float height = _sprite->getBoundingBox().size.height;
    float x = _position.x;
    const bool flip = _settings->getFlipX();
    // The mirror turns around the base position. With base x 100, scaled offset 20 and width 60,
    // the plain picture spans 80 to 140. Flipped, x becomes 40 and the offset -20, so it spans 60
    // to 120 and the face point, now 20 from the right edge, is still at 100.
    if (flip) {
        x = _position.x - width;
        offset.x = -offset.x;
    }
    _sprite->setPositionUI(x - offset.x, _position.y - offset.y);
    // UI y grows downwards: with base y 200, offset 50 and main height 300, the main picture
    // starts at 150 and the lower one at 450.
    if (_lowerSprite) _lowerSprite->setPositionUI(x - offset.x, _position.y - offset.y + height);
    for (GameSprite* s : {_sprite.get(), _lowerSprite.get()}) {
        if (!s) continue;
        if (_parent) _parent->addChild(s);
        if (flip) s->setFlippedX(true);
    }
}

Rect SummonerIllustView::getImageRect() const {
    if (!_sprite) return Rect(0, 0, 0, 0);
    const Vec2 at = _sprite->getPositionUI();
    const Size size = _sprite->getBoundingBox().size;
    float height = size.height;
    // Stacked heights add up, so 300 and 120 give 420, while the width is the main sprite's alone.
    if (_lowerSprite) height += _lowerSprite->getBoundingBox().size.height;
    return Rect(at.x, at.y, size.width, height);
}

void SummonerIllustView::updateDispOffset(const Vec2& extra) {
    if (!_sprite) return;
    const float scale = getDispScale();
    const Vec2 offset = getDispOffset();
    // Worked out from the base position and not from where the sprite is now, so repeated calls
    // replace each other instead of adding up. A positive extra moves the picture left and up:
    // base 100, offset 40, extra 10 and scale 0.5 give x 75.
    const Vec2 at(_position.x - (offset.x + extra.x) * scale, _position.y - (offset.y + extra.y) * scale);
    _sprite->setPositionUI(at.x, at.y);
    if (_lowerSprite) _lowerSprite->setPositionUI(at.x, at.y + _sprite->getBoundingBox().size.height);
}

RefVector<GameSprite> SummonerIllustView::getSpriteList() const {
    RefVector<GameSprite> list;
    if (_sprite) list.pushBack(_sprite.get());
    if (_lowerSprite) list.pushBack(_lowerSprite.get());
    return list;
}

SummonerIllustView::~SummonerIllustView() = default;

SummonerIllustView* UserSummonerIllustView::create(Node* parent, const Vec2& position, UserSummonerInfo* summoner,
                                                   UserArmsInfo* arms, UnitIllustSettings* settings) {
    return SummonerIllustView::create(parent, SummonerUnitUtils::getArmsImageMst(summoner, arms), position, settings,
                                      1);
}

SummonerIllustView* UserSummonerIllustView::create(int layer, const Vec2& position, UserSummonerInfo* summoner,
                                                   UserArmsInfo* arms, UnitIllustSettings* settings) {
    return create(LayerManager::getInstance()->get(layer), position, summoner, arms, settings);
}

SummonerIllustView* UserSummonerIllustView::create(Node* parent, const Vec2& position, UserSummonerInfo* summoner,
                                                   UnitIllustSettings* settings) {
    return create(parent, position, summoner, nullptr, settings);
}

SummonerIllustView* UserSummonerIllustView::create(Node* parent, const Vec2& position, UnitIllustSettings* settings) {
    // The lookup happens at creation, so a view already on screen keeps its image row if the home
    // entry changes later.
    return create(parent, position, UserSummonerInfoList::shared()->getObject(1, 1), nullptr, settings);
}

SummonerIllustView* UserSummonerIllustView::create(int layer, const Vec2& position, UserSummonerInfo* summoner,
                                                   UnitIllustSettings* settings) {
    return create(LayerManager::getInstance()->get(layer), position, summoner, nullptr, settings);
}

SummonerIllustView* UserSummonerIllustView::create(int layer, const Vec2& position, UnitIllustSettings* settings) {
    // The layer is resolved to a node first, which selects the overload taking a parent.
    return create(LayerManager::getInstance()->get(layer), position, settings);
}

SummonerIllustView* ReinforcementSummonerIllustView::create(int layer, const Vec2& position, UnitStatusInfo* status,
                                                            UnitIllustSettings* settings) {
    // A null status leads to a null image, and so to a view that draws nothing.
    const ArmsImageMst* image =
        status ? ArmsImageMstList::shared()->getObject(status->getUnitID(), status->getSummonerSex(),
                                                       status->getSummonerHair())
               : nullptr;
    return SummonerIllustView::create(layer, image, position, settings, 1);
}
