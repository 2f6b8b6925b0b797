// The GraphicUtils thumbnails of units and summoners, and the common
// thumbnail that chooses among every kind: they read the game rules' image
// names and summoner ids, so they sit with them.
#include <string>

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "lib/cri/FileManager.h"
#include "master/ArmsMst.h"
#include "master/BookMst.h"
#include "master/ItemMst.h"
#include "master/SwitchMst.h"
#include "master/UnitMst.h"
#include "player/UserArmsInfo.h"
#include "player/UserUnitInfo.h"
#include "rules/GameUtils.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/UICacheOwner.h"

using namespace engine;

namespace {

// Marks the log lines of this code. The draw functions log a missing table row or picture and
// carry on with what can still be drawn.
const char* const kTag = "GraphicUtils";
// The hero's arms, whose picture stands in for a summoner image without one.
constexpr int kHeroArmsId = 100102;

// The background, cached under "base_sprite", scaled when created.
GameSprite* cellBase(UICacheOwner* scene, int layer, int z, float x, float y, float w, float h,
                     const std::string& key) {
    // The lookup comes first, so a redraw under the same key moves and shows the sprite already
    // there instead of adding a second one. Size, layer and z are set at creation only: a later
    // call with another w keeps the old scale.
    GameSprite* base = scene->getCacheSprite(key, "base_sprite");
    if (!base) {
        base = GameSprite::createWithSpriteFrameName(GraphicUtils::THUMBNAIL_BACKGROUND);
        if (!base) return nullptr;
        // A -1 in either w or h leaves the background at its natural size, so both are needed for
        // a resize.
        if (w != -1 && h != -1) base->setScaleWithSize(w, h);
        LayerManager::getInstance()->addChild(layer, z, base);
        scene->setCacheSprite(key, "base_sprite", base);
    }
    base->setAnchorPoint(Vec2(0, 1));
    base->setPositionUI(x, y);
    base->setVisible(true);
    return base;
}

// The 88 x 88 picture 6 in from the cell's corner, scaled when created.
GameSprite* cellPicture(UICacheOwner* scene, int layer, int z, float x, float y, float sx, float sy, int tag,
                        const std::string& key, const std::string& role, const std::string& file) {
    GameSprite* picture = scene->getCacheSprite(key, role);
    if (!picture) {
        // The picture is made from file only when the cache has none for this key and role. When
        // no sprite comes of it, nothing is added or cached, and the next draw tries again.
        picture = GameSprite::init(CommonUtils::getTextureForCpk(file));
        if (!picture) return nullptr;
        picture->setScaleWithSize(88 * sx, 88 * sy);
        LayerManager::getInstance()->addChild(layer, z, picture);
        scene->setCacheSprite(key, role, picture);
    }
    picture->setAnchorPoint(Vec2(0, 1));
    // The inset shrinks with the cell: at a scale of 0.5 the picture is 44 wide and sits 3 in from
    // the corner.
    picture->setPositionUI(x + 6 * sx, y + 6 * sy);
    // The tag goes on the picture alone; the background and the frame get none here. It is set
    // again at each draw, so a reused cell carries the tag of the latest call.
    picture->setTag(tag);
    picture->setVisible(true);
    return picture;
}

// The frame gets no size here, so scaling it is left to the caller. It is cached under one role
// whatever its name, so frameName counts only when the sprite is created.
GameSprite* cellFrame(UICacheOwner* scene, int layer, int z, float x, float y, const std::string& key,
                      const std::string& frameName) {
    GameSprite* frame = scene->getCacheSprite(key, "frame_sprite");
    if (!frame) {
        frame = GameSprite::createWithSpriteFrameName(frameName);
        if (!frame) return nullptr;
        LayerManager::getInstance()->addChild(layer, z, frame);
        scene->setCacheSprite(key, "frame_sprite", frame);
    }
    frame->setAnchorPoint(Vec2(0, 1));
    frame->setPositionUI(x, y);
    frame->setVisible(true);
    return frame;
}

}  // namespace

// Stacks background, picture and frame at z, z + 1 and z + 2, and returns those that could be
// drawn, in that order. The list can be shorter than three: without a picture the frame comes
// second, so callers can't rely on an index without checking the size. A null unit gives the
// background alone.
GraphicUtils::SpriteList GraphicUtils::drawUnitThumbnail(UICacheOwner* scene, int layer, int z, float x, float y,
                                                         float w, float h, int tag, const std::string& key,
                                                         const UnitMst* unit, int kind) {
    if (!scene) return {};
    GameSprite* base = cellBase(scene, layer, z, x, y, w, h, key);
    if (!base) return {};
    SpriteList sprites{base};
    if (!unit) return sprites;
    // The scale is read back from the background because w and h may be -1, and because a cached
    // background keeps the scale it was created with.
    const float sx = base->getScaleX(), sy = base->getScaleY();
    const std::string path = getUnitThumbnailFilePath(unit->getUnitID(), kind);
    // The path serves as cache role and as file name, so another unit drawn under the same key
    // gets its own picture and not the one cached before.
    if (GameSprite* picture = cellPicture(scene, layer, z + 1, x, y, sx, sy, tag, key, path, path)) {
        sprites.push_back(picture);
    }
    if (GameSprite* frame = cellFrame(scene, layer, z + 2, x, y, key, unit->getSpriteFrameName())) {
        frame->setScaleX(sx);
        frame->setScaleY(sy);
        sprites.push_back(frame);
    }
    return sprites;
}

// Draws the cell in the same three steps as drawUnitThumbnail but returns nothing. Picture and
// frame don't depend on each other: failing to get one still leaves the other to be drawn.
void GraphicUtils::drawSummonerUnitThumbnail(UICacheOwner* scene, int layer, float x, float y, float w, float h,
                                             int tag, const std::string& key, const ArmsImageMst* image, int z) {
    if (!scene || !image) return;
    GameSprite* base = cellBase(scene, layer, z, x, y, w, h, key);
    if (!base) return;
    std::string file = image->getImgThum();
    if (!FileManager::shared()->existsInCpk(file)) {
        const ArmsImageMstList::Appearance look = ArmsImageMstList::playerAppearance();
        // The hero's picture depends on the pair from playerAppearance, so the fallback is looked
        // up at each draw and not kept.
        const ArmsImageMst* hero = ArmsImageMstList::shared()->getObject(kHeroArmsId, look.first, look.second);
        file = hero ? hero->getImgThum() : std::string();
    }
    // The role is fixed here, unlike the path used for units: once a picture is cached under this
    // key, it is reused whatever file says.
    if (!cellPicture(scene, layer, z + 1, x, y, base->getScaleX(), base->getScaleY(), tag, key, "thum_sprite", file))
        ENGINE_LOGW(kTag, "drawSummonerUnitThumbnail: arms %d: no thumbnail picture \"%s\"", image->getArmsID(),
                    file.c_str());
    const ArmsMst* arms = ArmsMstList::shared()->getObject(image->getArmsID());
    if (!arms) {
        ENGINE_LOGW(kTag, "drawSummonerUnitThumbnail: arms %d has no row; no frame", image->getArmsID());
        return;
    }
    // This has to be asked before cellFrame runs, since cellFrame caches the frame it makes and
    // the answer would then be no even for a new one. A frame found in the cache keeps its size.
    bool created = !scene->getCacheSprite(key, "frame_sprite");
    GameSprite* frame = cellFrame(scene, layer, z + 2, x, y, key, arms->getSpriteFrameName());
    if (frame && created && w != -1 && h != -1) frame->setScaleWithSize(w, h);
}

// Turns the player's unit into a summoner id, finds the arms image for that id and function type,
// and hands it to the overload above. A unit that is no summoner is passed over without a log
// line.
void GraphicUtils::drawSummonerUnitThumbnail(UICacheOwner* scene, int layer, float x, float y, float w, float h,
                                             int tag, const std::string& key, const UserUnitInfo* unit,
                                             int functionType, int z) {
    if (!unit || !unit->isSummoner()) return;
    const int summonerId = GameUtils::convertUserUnitIDToSummonerID(unit->getUserUnitID());
    const ArmsImageMst* image = ArmsImageMstList::shared()->getObject(summonerId, functionType);
    if (!image) {
        ENGINE_LOGW(kTag, "drawSummonerUnitThumbnail: summoner %d wears no arms with an image for function type %d",
                    summonerId, functionType);
        return;
    }
    drawSummonerUnitThumbnail(scene, layer, x, y, w, h, tag, key, image, z);
}

// The meaning of id depends on commonType: it is a key into that kind's own table, a switch id for
// ITEM_TYPE_OTHER, and not used at all where drawTypeThumbnail does the drawing.
GraphicUtils::SpriteList GraphicUtils::drawCommonThumbnail(UICacheOwner* scene, int layer, int z, float x, float y,
                                                           float w, float h, int tag, const std::string& key,
                                                           int commonType, int id) {
    if (!scene) return {};
    // A row missing from its table draws the background only: the draw
    // functions take null for it and say so.
    const auto fitLast = [w, h](SpriteList sprites) {
        // Fits the last sprite of a list of three or more; a shorter list goes back as it came.
        // Each side is tested by itself, so w = -1 with h = 60 makes only the height call.
        if (sprites.size() >= 3) {
            if (w >= 0) sprites.back()->setScaleWithWidth(w);
            if (h >= 0) sprites.back()->setScaleWithHeight(h);
        }
        return sprites;
    };
    switch (commonType) {
        case ItemBaseMst::ITEM_TYPE_UNIT: {
            const UnitMst* unit = UnitMstList::shared()->getObject(id);
            if (!unit) ENGINE_LOGW(kTag, "drawCommonThumbnail: unit %d has no row", id);
            // The unit may be null here; drawUnitThumbnail then stops after the background.
            return drawUnitThumbnail(scene, layer, z, x, y, w, h, tag, key, unit, 0);
        }
        case ItemBaseMst::ITEM_TYPE_ARMS:
            return drawArmsThumbnail(scene, layer, z, x, y, w, h, tag, key, ArmsMstList::shared()->getObject(id));
        case ItemBaseMst::ITEM_TYPE_ITEM:
        case ItemBaseMst::ITEM_TYPE_DUNGEON_KEY: {
            const ItemMst* item = ItemMstList::shared()->getObject(id);
            if (!item) ENGINE_LOGW(kTag, "drawCommonThumbnail: item %d has no row", id);
            return drawItemThumbnail(scene, layer, z, x, y, w, h, tag, key, item);
        }
        case ItemBaseMst::ITEM_TYPE_SPHERE:
            return drawItemThumbnail(scene, layer, z, x, y, w, h, tag, key, SphereItemMstList::shared()->getObject(id));
        case ItemBaseMst::ITEM_TYPE_ELEMENT:
            return drawItemThumbnail(scene, layer, z, x, y, w, h, tag, key,
                                     ElementItemMstList::shared()->getObject(id));
        case ItemBaseMst::ITEM_TYPE_IMPORTANT:
            return drawItemThumbnail(scene, layer, z, x, y, w, h, tag, key,
                                     ImportantItemMstList::shared()->getObject(id));
        case ItemBaseMst::ITEM_TYPE_ACHIEVEMENT_POINT:
        case ItemBaseMst::ITEM_TYPE_EXP:
            return fitLast(drawTypeThumbnail(scene, layer, z, x, y, w, h, tag, key, commonType));
        case ItemBaseMst::ITEM_TYPE_OTHER: {
            const SwitchMst* row = SwitchMstList::shared()->getObject(id);
            if (!row) {
                ENGINE_LOGW(kTag, "drawCommonThumbnail: switch %d has no row; nothing drawn", id);
                return {};
            }
            // Books are found through the switch they need, so id stays a switch id and is not a
            // book id.
            if (row->getSwitchType() == 43) {
                return drawBookThumbnail(scene, layer, z, x, y, w, h, tag, key,
                                         BookMstList::shared()->getMstWithNeedSwitchInfo(id));
            }
            SpriteList sprites = drawSwitchTypeThumbnail(scene, layer, z, x, y, w, h, tag, key, row->getSwitchType());
            // Of the switch types drawn here, only 710 has its last sprite fitted to w and h.
            return row->getSwitchType() == 710 ? fitLast(sprites) : sprites;
        }
        // These kinds draw nothing, not even a background. Without their own cases they would fall
        // to the default and reach drawTypeThumbnail.
        case 12:
        case 71:
        case 72:
        case 73:
        case 74:
            return {};
        default:
            return drawTypeThumbnail(scene, layer, z, x, y, w, h, tag, key, commonType);
    }
}

// For a summoner the unit id is looked up in the arms table, for other units in the unit table. A
// missing row counts as rarity 0, which is still passed on to the overload that takes the number.
void GraphicUtils::setRareIcon(UICacheOwner* scene, const std::string& key, int layer, int z, const UserUnitInfo* unit,
                               float x, float y, float w, float h, bool visible) {
    if (!unit) return;
    int rare = 0;
    if (unit->isSummoner()) {
        const ArmsMst* arms = ArmsMstList::shared()->getObject(unit->getUnitID());
        rare = arms ? arms->getRare() : 0;
    } else {
        const UnitMst* row = UnitMstList::shared()->getObject(unit->getUnitID());
        rare = row ? row->getRare() : 0;
    }
    setRareIcon(scene, key, layer, z, rare, x, y, w, h, visible);
}

// Null arms leave the icon untouched, while arms without a row go on with rarity 0.
void GraphicUtils::setRareIcon(UICacheOwner* scene, const std::string& key, int layer, int z, const UserArmsInfo* arms,
                               float x, float y, float w, float h, bool visible) {
    if (!arms) return;
    const ArmsMst* row = ArmsMstList::shared()->getObject(arms->getArmsId());
    setRareIcon(scene, key, layer, z, row ? row->getRare() : 0, x, y, w, h, visible);
}
