/*
 * Puts unit thumbnails and name plates on layers and animates sprites that are already there.
 * UnitThumView draws through the view's sprite cache under one fixed key, so a redraw addresses
 * the same named entries. GetThumAnimeView holds sprites drawn by others, changes their opacity
 * and visibility and adds a flash; UnitGetThumAnimeView has the scene draw a thumbnail first and
 * then collects its sprites for that animation. Layer and position are stored before drawing or
 * playing, because those methods read them from the fields.
 */
#include "rules/UnitThumView.h"

#include <string>

#include "common/CommonUtils.h"
#include "constants/ViewMessages.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "master/UnitMst.h"
#include "player/UnitStatusInfo.h"
#include "player/UserUnitInfo.h"
#include "rules/GameUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/CenterPlacementNode.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/UICacheOwner.h"

using namespace engine;

namespace {

constexpr const char* kBaseFrame = "common_chara_frame_filter.png";
constexpr const char* kStarFrame = "raritystar_on.png";
constexpr const char* kNumberTable = "font/common_num32_font.fnt";
constexpr const char* kNumberTexture = "font/common_num32_font.png";
// With an inset of 6 and a size of 88 the picture spans the offsets 6 to 94; its middle, 50, is
// where drawNumber centres its label.
constexpr float kPictureInset = 6;
constexpr float kPictureSize = 88;
constexpr float kStarStep = 14;
constexpr float kStarRow = 82;
constexpr float kNumberScale = 0.7f;
constexpr float kFadeSeconds = 0.3f;
constexpr int kFlashOpacity = 200;
constexpr int kFlashZ = 100;
// Anchors count y upwards, so (0, 1) is the top left corner.
const Vec2 kTopLeft(0, 1);

// The status number of a display mode: its cache name and value.
struct NumberMode {
    int mode;
    const char* name;
    int (UnitStatusInfo::*value)() const;
};
// A mode without a row here draws no number. The name identifies the label in the cache, so a new
// row needs a name of its own.
const NumberMode kNumberModes[] = {
    {2, "hp", &UnitStatusInfo::getMaxHp},
    {3, "atk", &UnitStatusInfo::getAtk},
    {4, "def", &UnitStatusInfo::getDef},
    {5, "mdef", &UnitStatusInfo::getMdef},
};

}  // namespace

// ---------------------------------------------------------------- the card

UnitThumView* UnitThumView::create(int layer, float x, float y, const UnitMst* unit, int dispParam,
                                   const std::string& longEventName) {
    auto* view = new UnitThumView();
    if (!view->BaseView::init()) return autoreleasedIf(view, false);
    view->_layer = layer;
    view->_x = x;
    view->_y = y;
    // adoptRef takes over the reference that new created, so no release belongs here. The status
    // must exist before createView, which reads the unit id from it.
    view->_status = adoptRef(new UnitStatusInfo(unit, 1));
    view->_dispParam = dispParam;
    view->_longEventName = longEventName;
    view->createView();
    return autoreleasedIf(view, true);
}

bool UnitThumView::isEnable() {
    GameSprite* picture = getCacheSprite(CACHE_KEY, "thum");
    // The parent test is more than a shortcut: a detached picture and an absent layer would both
    // be null and compare as equal.
    return picture && picture->getParent() && picture->getParent() == LayerManager::getInstance()->get(_layer);
}

void UnitThumView::updateView(float x, float y, int dispParam) {
    // createView touches only the entries of the new mode. Without hiding first, a change from
    // mode 1 to mode 2 would leave the stars standing beside the HP number.
    setCacheVisible(CACHE_KEY, false);
    _x = x;
    _y = y;
    _dispParam = dispParam;
    createView();
}

void UnitThumView::createView() {
    const int unitId = _status->getUnitID();
    // Background, picture and rarity frame are drawn from back to front, then the stars or the
    // number.
    createCacheSprite(CACHE_KEY, "base", _layer, _x, _y, kBaseFrame, kTopLeft);

    const std::string path = GraphicUtils::getUnitThumbnailFilePath(unitId, _status->getUnitImgType());
    // A picture that is already cached spares a redraw the file check. With neither picture nor
    // file the card is drawn without one, and isEnable() then answers false.
    if (getCacheSprite(CACHE_KEY, "thum") || CommonUtils::existsFile(path)) {
        GameSprite* picture = createCacheSpriteFromCpk(CACHE_KEY, "thum", _layer, _x + kPictureInset,
                                                       _y + kPictureInset, path, kTopLeft);
        if (picture) {
            picture->setScaleWithSize(kPictureSize, kPictureSize);
            addTouchEndedEvent(picture, VIEW_MSG_UNIT_THUM_TOUCH, unitId);
            addTouchLongEvent(picture, _longEventName, unitId);
        }
    }

    // A unit without a master row keeps its card but gets no rarity frame.
    if (const UnitMst* unit = UnitMstList::shared()->getObject(unitId)) {
        createCacheSprite(CACHE_KEY, "frame", _layer, _x, _y, unit->getSpriteFrameName(), kTopLeft);
    }
    if (_dispParam == 1) drawStars();
    drawNumber();
}

void UnitThumView::drawStars() {
    const int rare = _status->getRare();
    // Centres the row of stars on the picture. Five stars are 70 wide, which leaves (88 - 70) / 2
    // = 9, plus the inset 6: the first star starts at 15 and the last ends at 85, around the
    // middle 50.
    const float first = _x + (kPictureSize - kStarStep * static_cast<float>(rare)) / 2 + kPictureInset;
    for (int i = 0; i < rare; ++i) {
        // Numbered names, "rare0", "rare1" and so on, give every star a cache entry of its own;
        // one shared name would address a single sprite.
        createCacheSprite(CACHE_KEY, "rare" + std::to_string(i), _layer, first + kStarStep * static_cast<float>(i),
                          _y + kStarRow, kStarFrame, kTopLeft);
    }
}

void UnitThumView::drawNumber() {
    for (const NumberMode& m : kNumberModes) {
        if (m.mode != _dispParam) continue;
        // The anchor is the middle of the lower edge, so numbers of different length stay centred.
        // The value is read through the row's member pointer.
        createCacheBitmapLabelEx(CACHE_KEY, m.name, _layer, 0, _x + 50, _y + 98,
                                 std::to_string((_status.get()->*m.value)()), kNumberScale, kNumberTable,
                                 kNumberTexture, Vec2(0.5f, 0));
    }
}

// ---------------------------------------------------------------- appearing sprites

GetThumAnimeView* GetThumAnimeView::create(int layer, float x, float y, const RefVector<GameSprite>& sprites) {
    auto* view = new GetThumAnimeView();
    return autoreleasedIf(view, view->initWith(layer, x, y, sprites));
}

bool GetThumAnimeView::initWith(int layer, float x, float y, const RefVector<GameSprite>& sprites) {
    if (!BaseView::init()) return false;
    _layer = layer;
    _x = x;
    _y = y;
    _sprites = sprites;
    return true;
}

void GetThumAnimeView::setVisible(bool visible) {
    for (GameSprite* sprite : _sprites) sprite->setVisible(visible);
}

void GetThumAnimeView::playAnime(bool immediate) {
    RefPtr<GameSprite> flash;
    // Stays null for an immediate showing, an empty list or a failed creation; the first sprite
    // then simply fades in like the others.
    if (!immediate && !_sprites.empty()) flash = GameSprite::createWithSpriteFrameName(FLASH_FRAME);
    _flash = flash;
    // The callback below captures this copy and the flash reference instead of the view, so it
    // does not depend on the view still being alive when the fade ends.
    const int layer = _layer;
    for (size_t i = 0; i < _sprites.size(); ++i) {
        GameSprite* sprite = _sprites.at(i);
        // Made transparent before it becomes visible, so a hidden sprite does not show at full
        // strength before its fade.
        sprite->setOpacity(0);
        sprite->setVisible(true);
        if (immediate) {
            sprite->setOpacity(255);
            continue;
        }
        FiniteTimeAction* fade = FadeTo::create(kFadeSeconds, 255);
        // Only the first sprite carries the flash; the rest just fade.
        if (i > 0 || !flash) {
            sprite->runAction(fade);
            continue;
        }
        // The flash belongs to the end of the fade-in; the first sprite's own
        // action adds it there, where that sprite stands by then.
        sprite->runAction(Sequence::create(fade, CallFuncN::create([flash, layer](Node* node) {
            // Anchor, position and scale are read when the fade has ended, so a sprite moved in
            // the meantime still gets the flash in the right place.
            flash->setAnchorPoint(node->getAnchorPoint());
            flash->setPosition(node->getPosition());
            flash->setScaleX(node->getScaleX());
            flash->setScaleY(node->getScaleY());
            // The flash starts at opacity 200 after the 0.3 second fade-in and is transparent
            // about 0.3 seconds later.
            flash->setOpacity(kFlashOpacity);
            flash->runAction(FadeTo::create(kFadeSeconds, 0));
            LayerManager::getInstance()->addChild(layer, kFlashZ, flash.get());
        })));
    }
}

UnitGetThumAnimeView* UnitGetThumAnimeView::create(UICacheOwner* scene, int layer, float x, float y,
                                                   UserUnitInfo* unit) {
    auto* view = new UnitGetThumAnimeView();
    // Without a scene or a unit the view is still made, but with no sprites: playAnime has nothing
    // to do and getUnitID() returns 0.
    if (!scene || !unit) return autoreleasedIf(view, view->initWith(layer, x, y, {}));
    const UnitMst* row = UnitMstList::shared()->getObject(unit->getUnitID());
    const std::string key = unit->getUserUnitID();
    // Has to come before the lookups below, which find the sprites in the scene's cache by this
    // key and by the names this call gave them.
    GraphicUtils::drawUnitThumbnail(scene, layer, 0, x, y, -1, -1, 0, key, row, unit->getUnitImgType());
    RefVector<GameSprite> sprites;
    GameSprite* base = scene->getCacheSprite(key, "base_sprite");
    const std::string names[] = {"base_sprite",
                                 GraphicUtils::getUnitThumbnailFilePath(unit->getUnitID(), unit->getUnitImgType()),
                                 "frame_sprite"};
    // Missing sprites are skipped. The order counts, since playAnime flashes the first one in the
    // list, the background if it exists.
    for (const std::string& name : names) {
        if (GameSprite* sprite = scene->getCacheSprite(key, name)) sprites.pushBack(sprite);
    }
    if (!view->initWith(layer, x, y, sprites)) return autoreleasedIf(view, false);
    view->_unit = row;
    // The message carries the user unit id, which tells two units of the same kind apart, not the
    // master unit id.
    if (base) view->addTouchEndedEvent(base, VIEW_MSG_GET_UNIT_THUM, key);
    return autoreleasedIf(view, true);
}

int UnitGetThumAnimeView::getUnitID() const { return _unit ? _unit->getUnitID() : 0; }

// ---------------------------------------------------------------- the name plate

UnitNameWithPlateView* UnitNameWithPlateView::create(int layer, float x, float y, const std::string& name,
                                                     int element) {
    auto* view = new UnitNameWithPlateView();
    if (!view->BaseView::init()) return autoreleasedIf(view, false);
    view->_layer = layer;
    view->_x = x;
    view->_y = y;
    view->_name = name;
    view->_element = element;
    view->createView();
    return autoreleasedIf(view, true);
}

void UnitNameWithPlateView::createView() {
    // The plate goes on the layer before the row that lies over it. If it cannot be made, the row
    // is still drawn and getPlate() returns null.
    if (GameSprite* plate = GameSprite::createWithSpriteFrameName(PLATE_FRAME)) {
        plate->setAnchorPoint(Vec2(0.5f, 0.5f));
        plate->setPositionUI(_x, _y);
        LayerManager::getInstance()->addChild(_layer, plate);
        _plate = plate;
    }
    CenterPlacementNode* row = CenterPlacementNode::create();
    row->AddChild(GameUtils::getSmallElementIcon(_element, -1, -1), 0);
    row->AddStringList(_name, 0, 22);
    row->setPositionUI(_x, _y);
    LayerManager::getInstance()->addChild(_layer, row);
    _row = row;
}
