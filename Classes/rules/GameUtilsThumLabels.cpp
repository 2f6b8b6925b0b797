/*
 * Puts signs, sphere icons and number labels on unit and item thumbnails. The signs and sphere
 * icons are kept in the scene's cache under a name and an element key, so drawing a row again
 * finds its sprite and only moves or recuts it. Sphere icons are children of a batch node, itself
 * cached under a group name, which has to exist before the first icon can be made. Number labels,
 * slot images and profile labels are built anew on each call and are not cached here, so the
 * caller has to keep track of them.
 */
#include "rules/GameUtils.h"

#include <string>

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "master/ItemMst.h"
#include "nodes/SpriteBatchNode.h"
#include "player/UserUnitInfo.h"
#include "rules/SphereUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCheck.h"
#include "ui/LayoutCacheList.h"
#include "ui/NodeUtils.h"
#include "ui/UICacheList.h"
#include "ui/UICacheOwner.h"

using namespace engine;

namespace {

constexpr const char* kTag = "GameUtils";
constexpr const char* kFavFrame = "check_mark.png";
constexpr const char* kFavKey = "favIcon";
constexpr const char* kFavStarBatch = "unitFavIconNode";
constexpr const char* kFavStarTexture = "image/ui/common/star_favorite.png";
// One star per thumbnail a list page shows at most.
constexpr size_t kFavStarCapacity = 29;
constexpr const char* kSphereBatch = "sphereIcon";
constexpr const char* kSphereTexture = "sphere_icon.png";
constexpr float kSphereCell = 32;
constexpr int kSphereSheetColumns = 10;
constexpr const char* kEquipSphereA = "equipSphereA";
constexpr const char* kEquipSphereB = "equipSphereB";
// Added to a sprite's key to form the key of the cached text that holds its icon number, for
// example "equipSphereA_type".
constexpr const char* kTypeSuffix = "_type";
constexpr const char* kCountFont = "font/common_num24_font.fnt";
constexpr const char* kCountFontImage = "font/common_num24_font.png";
constexpr const char* kStatusFont = "font/num32_n_font.fnt";
constexpr const char* kStatusFontImage = "font/num32_n_font.png";
constexpr int kCountShownMax = 999;
constexpr float kBitNumScale = 0.8f;

// A cached sign that flashes from the moment it is made, moved to the layer
// and centred over the thumbnail's top edge.
GameSprite* topSign(UICacheOwner* scene, const std::string& name, const char* element, const char* frame, int layer,
                    int z, float x, float y, float width) {
    if (!scene) return nullptr;
    GameSprite* sprite = scene->getCacheSprite(name, element);
    if (!sprite) {
        sprite = GameSprite::createWithSpriteFrameName(frame);
        if (!sprite) {
            ENGINE_LOGW(kTag, "no sprite frame %s", frame);
            return nullptr;
        }
        // With the anchor in the middle, the position set below is the centre of the sign whatever
        // the size of its frame.
        sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
        scene->setCacheSprite(name, element, sprite);
        // Flashing is started only when the sprite is made. Moved out of this branch, it would be
        // started again on the same sprite at every redraw.
        GameUtils::setAnimeFlashing(sprite, scene->getAnimeStopList(), scene->getAnimeFlashList(), false);
    }
    // If the layer does not exist the sprite stays cached without being attached, and the next
    // call tries again.
    if (GameLayer* target = LayerManager::getInstance()->get(layer)) {
        // The z order is applied only when the sprite changes its parent. A later call with
        // another z but the same layer leaves the old order in place.
        if (sprite->getParent() != target) ccsutil::node::addOtherChild(target, sprite, z);
    }
    // With x 100 and width 80 the centre lies at 140, the middle of the thumbnail.
    sprite->setPositionUI(x + width * 0.5f, y + 7);
    return sprite;
}

}  // namespace

// The element key differs from that of the evolution sign, so one name can hold both. They share
// one position, so if both are visible they lie on top of each other.
GameSprite* GameUtils::setNewIcon(UICacheOwner* scene, const std::string& name, int layer, int z, float x, float y,
                                  float width) {
    return topSign(scene, name, "newIcon", "txt_new.png", layer, z, x, y, width);
}

GameSprite* GameUtils::setReadyEvoIcon(UICacheOwner* scene, const std::string& name, int layer, int z, float x,
                                       float y, float width) {
    return topSign(scene, name, "readyEvoIcon", "c_label_green22_evo_possible.png", layer, z, x, y, width);
}

namespace {

// A batch of an archive texture cached under (group, ""), made on the layer
// at first use.
SpriteBatchNode* cachedBatch(UICacheOwner* scene, const char* group, const char* texturePath, size_t capacity,
                             int layer, int z) {
    if (!scene) return nullptr;
    // A cached batch is returned as it is: texture, capacity, layer and z count only in the call
    // that creates it.
    if (SpriteBatchNode* batch = scene->getCacheBatchNode(group, "")) return batch;
    Texture2D* texture = CommonUtils::getTextureForCpk(texturePath);
    // Nothing is cached on failure, so the next call tries to load the texture again.
    if (!texture) {
        ENGINE_LOGW(kTag, "no texture %s", texturePath);
        return nullptr;
    }
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(texture, capacity);
    if (!batch) return nullptr;
    scene->setCacheBatchNode(group, "", batch);
    LayerManager::getInstance()->addChild(layer, z, batch);
    return batch;
}

// Gives 0 both for an id that is not positive and for a sphere without a master row.
// setEquipSphereIcon reads 0 as no sphere.
int sphereIconOf(int sphereId) {
    if (sphereId <= 0) return 0;
    const SphereItemMst* row = SphereItemMstList::shared()->getObject(sphereId);
    return row ? row->getIconID() : 0;
}

// Only the upper end is limited. A count of 999 gives "X999", and 1000 gives "X999+" with plus set
// or "X999" without it.
std::string countText(int count, bool plus) {
    std::string text = "X" + std::to_string(count < kCountShownMax ? count : kCountShownMax);
    if (plus && count > kCountShownMax) text += "+";
    return text;
}

}  // namespace

// The two unnamed numbers are ignored. The sprite is made even when visible is false, so that a
// later call can simply switch it on.
void GameUtils::setFavIcon(UICacheOwner* scene, const std::string& name, int, int, bool visible, float x, float y) {
    if (!scene) return;
    GameSprite* sprite = scene->getCacheSprite(name, kFavKey);
    if (!sprite) {
        sprite = GameSprite::createWithSpriteFrameName(kFavFrame);
        if (!sprite) return;
        scene->setCacheSprite(name, kFavKey, sprite);
    }
    sprite->setPositionUI(x, y);
    sprite->setVisible(visible);
}

// Without a unit the icon is left exactly as the last call set it; it is not hidden. Only a
// favourite value of exactly 1 shows the mark.
void GameUtils::setFavIcon(UICacheOwner* scene, const std::string& name, int spare, int spare2, UserUnitInfo* unit,
                           float x, float y) {
    if (!unit) return;
    setFavIcon(scene, name, spare, spare2, unit->getFavorite() == 1, x, y);
}

SpriteBatchNode* GameUtils::getFavUnitIconNode(UICacheOwner* scene, int layer, int z) {
    return cachedBatch(scene, kFavStarBatch, kFavStarTexture, kFavStarCapacity, layer, z);
}

// Icons are numbered row by row, ten to a row. Icon 23 is column 3 of row 2, so its cell starts at
// (96, 64). The number is not checked against the size of the sheet.
Rect GameUtils::getSphereIconRect(int icon) {
    return Rect(float(icon % kSphereSheetColumns) * kSphereCell, float(icon / kSphereSheetColumns) * kSphereCell,
                kSphereCell, kSphereCell);
}

// Makes a new sprite on each call and stores it under the given key, so callers look in the cache
// first, as drawEquipSphereIcon does. The layer and z go to the shared batch and matter only when
// that batch is first made.
GameSprite* GameUtils::getSphereIconImage(UICacheOwner* scene, const std::string& name, const std::string& key,
                                          int layer, int icon, int z) {
    SpriteBatchNode* batch = cachedBatch(scene, kSphereBatch, kSphereTexture, 1, layer, z);
    if (!batch) return nullptr;
    // The sprite takes the batch's own texture, because a batch draws all its children from one
    // texture.
    GameSprite* sprite = GameSprite::init(batch->getTexture(), getSphereIconRect(icon));
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(Vec2(0, 1));
    batch->addChild(sprite);
    scene->setCacheSprite(name, key, sprite);
    return sprite;
}

GameSprite* GameUtils::drawEquipSphereIcon(UICacheOwner* scene, const std::string& name, const std::string& key,
                                           int layer, int icon, float x, float y, float width, float height, int z,
                                           int slot) {
    if (!scene) return nullptr;
    GameSprite* sprite = scene->getCacheSprite(name, key);
    if (!sprite) sprite = getSphereIconImage(scene, name, key, layer, icon, z);
    if (!sprite) return nullptr;
    // The cached text names the cell shown, so a redrawn row only cuts a new
    // cell when its sphere changed.
    UICacheList* cache = scene->getUICacheList();
    const std::string shown = std::to_string(icon);
    // The text is written together with the cut, so the two keep in step. Code that changes the
    // cell elsewhere must update the text too, or the next redraw may skip a cut it needs.
    if (cache->getString(name, key + kTypeSuffix) != shown) {
        sprite->setTextureRect(getSphereIconRect(icon));
        cache->setString(name, key + kTypeSuffix, shown);
    }
    sprite->setVisible(true);
    // Any slot number other than 1 is placed as the second icon.
    if (slot == 1) {
        setEquipSphere1IconPos(sprite, x, y, width, height);
    } else {
        setEquipSphere2IconPos(sprite, x, y, width, height);
    }
    return sprite;
}

void GameUtils::setEquipSphereIcon(UICacheOwner* scene, const std::string& name, int layer, UserUnitInfo* unit,
                                   int kind, float x, float y, float width, float height, int z) {
    if (!scene || !unit) return;
    int iconA = sphereIconOf(SphereUtils::getDispSphereID(unit->getUserUnitID(), 0, kind));
    int iconB = sphereIconOf(SphereUtils::getDispSphereID(unit->getUserUnitID(), 1, kind));
    // A lone second sphere moves up to the first place: icons 0 and 7 become 7 and 0. This has to
    // happen before drawing, since the first icon is drawn in any case and the second only for a
    // sphere count of two or more.
    if (iconA == 0) {
        iconA = iconB;
        iconB = 0;
    }
    // Icon 0 is drawn as well, with the first cell of the sheet.
    drawEquipSphereIcon(scene, name, kEquipSphereA, layer, iconA, x, y, width, height, z, 1);
    if (unit->getSphereCnt() < 2) return;
    drawEquipSphereIcon(scene, name, kEquipSphereB, layer, iconB, x, y, width, height, z, 2);
}

// Both icons are measured from the thumbnail's right edge. With x 0 and width 100 the first starts
// at 66 and the second at 35, so the first is the right-hand one and the 32 wide cells overlap by
// one.
void GameUtils::setEquipSphere1IconPos(GameSprite* sprite, float x, float y, float width, float) {
    if (sprite) sprite->setPositionUI(x + width - 34, y - 3);
}

void GameUtils::setEquipSphere2IconPos(GameSprite* sprite, float x, float y, float width, float) {
    if (sprite) sprite->setPositionUI(x + width - 65, y - 3);
}

namespace {
// An item's count stands in its thumbnail's top right corner, over the picture.
BitmapLabelEx* onThumbnail(BitmapLabelEx* label) {
    // A null label passes through, so the callers can wrap the creation call directly and hand its
    // failure on.
    if (label) label->addLayoutMarks(layout_marks::ON_PURPOSE);
    return label;
}
}  // namespace

// The label is made at (0, 0), and the caller has to place it.
BitmapLabelEx* GameUtils::getItemCntLabel(int layer, int z, int count, bool plus) {
    return onThumbnail(
        BitmapLabelEx::createV3(layer, z, 0, 0, countText(count, plus), 1.0f, kCountFont, kCountFontImage, true));
}

BitmapLabelEx* GameUtils::drawItemCntLabel(int layer, int z, int count, float x, float y, float width,
                                           const std::string& font, const std::string& fontImage) {
    // The anchor is the label's top right corner, so longer numbers grow to the left. With x 10
    // and width 80 the text ends at 85, five short of the edge.
    return onThumbnail(BitmapLabelEx::createV3(layer, z, x + width - 5, y, countText(count, true), 1.0f, font,
                                               fontImage, Vec2(1, 1), true));
}

// The last number is ignored. The label is made at (0, 0) with its top left corner as anchor.
BitmapLabelEx* GameUtils::getStatusBitmapLabelEx(int layer, int z, const std::string& text, int) {
    return BitmapLabelEx::createV3(layer, z, 0, 0, text, 1.0f, kStatusFont, kStatusFontImage, Vec2(0, 1), true);
}

BitmapLabelEx* GameUtils::setBitNumV3(const LayoutCache* slot, int layer, int value, float dx, float dy, bool right) {
    if (!slot) return nullptr;
    const Rect& r = slot->rect;
    // Right-aligned numbers start from the slot's right edge, with dx and width added first and
    // then cut to a whole number. Origin 10, width 50.5 and dx -4 give 10 + 46 = 56. Left-aligned
    // ones keep the fraction of dx.
    const float x = right ? r.origin.x + float(int(dx + r.size.width)) : r.origin.x + dx;
    return BitmapLabelEx::createV3(layer, 0, x, r.origin.y + dy + 2, std::to_string(value), kBitNumScale, kStatusFont,
                                   kStatusFontImage, right ? Vec2(1, 1) : Vec2(0, 1), true);
}

// The name is given without its extension, which is added here. Each call adds another sprite to
// the layer, so a caller that redraws must remove the old one itself.
GameSprite* GameUtils::setImage(const LayoutCache* slot, int layer, const std::string& name, float dx, float dy,
                                int z) {
    if (!slot) return nullptr;
    Texture2D* texture = CommonUtils::getTextureForResourceCpk(name + ".png");
    if (!texture) {
        ENGINE_LOGW(kTag, "no texture %s.png", name.c_str());
        return nullptr;
    }
    GameSprite* sprite = GameSprite::init(texture);
    if (!sprite) return nullptr;
    LayerManager::getInstance()->addSprite(layer, sprite, slot->rect.origin.x + dx, slot->rect.origin.y + dy, z);
    return sprite;
}

// The rect is a part of the batch's texture, while the slot gives only the position. The label's
// size comes from the rect, not from the slot.
GameSprite* GameUtils::setProfileLabel(const LayoutCache* slot, SpriteBatchNode* batch, const Rect& rect, float dx,
                                       float dy) {
    if (!slot || !batch) return nullptr;
    GameSprite* sprite = GameSprite::init(batch->getTexture(), rect);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(Vec2(0, 1));
    sprite->setPositionUI(slot->rect.origin.x + dx, slot->rect.origin.y + dy);
    batch->addChild(sprite);
    return sprite;
}
