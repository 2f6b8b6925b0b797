/*
 * Builds picture file names from ids and turns table rows into ready sprites for icons, thumbnails
 * and full images. The name functions mostly just join text, and some look up a unit or monster
 * row first, where a missing row gives an empty name. The sprite functions go from a row to a
 * texture to a sprite, then crop, scale or frame it, handing null along when a row or picture is
 * missing, so callers need to test the result.
 */
#include <string>

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "master/ArmsMst.h"
#include "master/ItemMst.h"
#include "master/MonsterMst.h"
#include "master/SystemMst.h"
#include "master/UnitMst.h"
#include "rules/GameUtils.h"
#include "texture/SpriteFrameCache.h"
#include "ui/GameSprite.h"

using engine::Rect;
using engine::SpriteFrameCache;
using engine::Vec2;

namespace {

// Kind 0 is the plain picture and gets no suffix: unit 12 gives "unit_ills_thum_12.png" for kind 0
// and "unit_ills_thum_12_3.png" for kind 3.
std::string withKind(std::string name, int kind) {
    if (kind != 0) name += "_" + std::to_string(kind);
    return name + ".png";
}

// The unit row whose look a monster borrows, or null.
const UnitMst* borrowedLook(const MonsterMst* monster) {
    // Accepts null, so the callers can pass a failed lookup straight in. Null also comes back for
    // a monster whose unit id has no row, and the monster's own pictures are used then.
    return monster ? UnitMstList::shared()->getObject(monster->getUnitID()) : nullptr;
}

const MonsterMst* monsterRow(int monsterId) { return MonsterMstList::shared()->getObject(monsterId); }

GameSprite* elementSprite(const std::string& prefix, int element, float width, float height) {
    // Element 0, no element, shares the picture numbered 7, so the prefix "attribute_mark_" gives
    // "attribute_mark_7.png".
    GameSprite* icon = GameSprite::createWithSpriteFrameName(prefix + std::to_string(element != 0 ? element : 7) + ".png");
    if (!icon) return nullptr;
    // A negative size means "leave as it is"; 0 counts as a given size and is applied.
    if (width >= 0) icon->setScaleWithWidth(width);
    if (height >= 0) icon->setScaleWithHeight(height);
    return icon;
}

// The list icon inside its element frame, 4 in from the frame's corner.
// Without the frame's picture the icon stands alone: an empty frame has no
// size, and the rows that stack by it would run into each other.
GameSprite* framedListIcon(int element, GameSprite* icon) {
    if (!icon) return nullptr;
    const std::string name = "battle_xqb_icon_" + std::to_string(element) + ".png";
    // Asked before the frame is made, so a missing picture falls back to the bare icon instead of
    // a frame without size.
    if (!SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
        ENGINE_LOGW("GameUtils", "no element frame '%s': the list icon is drawn without it", name.c_str());
        return icon;
    }
    GameSprite* frame = GameSprite::createWithSpriteFrameName(name);
    if (!frame) return nullptr;
    const Vec2 at = frame->getPositionUI();
    // The y runs from the frame's position down by its height: a frame at (100, 200) that is 50
    // high puts the icon at (104, 154).
    icon->setPositionUI(at.x + 4, at.y - frame->getContentSize().height + 4);
    frame->addChild(icon);
    return frame;
}

// Shared by the three item tables, whose rows all carry an icon id. The item row leads to an icon
// row and that one to the picture, and a gap at any step gives null.
GameSprite* itemIcon(const ItemBaseMst* item) {
    if (!item) return nullptr;
    const IconMst* icon = IconMstList::shared()->getObject(item->getIconID());
    if (!icon) return nullptr;
    GameSprite* sprite = GameSprite::init(CommonUtils::getTextureForLocalCpk(icon->getImageName()));
    if (!sprite) return nullptr;
    // Shows just the 98 by 98 region from the texture's origin, whatever the size of the picture.
    sprite->setTextureRect(Rect(0, 0, 98, 98));
    sprite->setAnchorPoint(Vec2(0, 1));
    return sprite;
}

}  // namespace

// ---------------------------------------------------------------- names

std::string GameUtils::getUnitThumImage(int unitId, int kind) {
    return withKind("unit_ills_thum_" + std::to_string(unitId), kind);
}

std::string GameUtils::getUnitIllsImage(int unitId, const std::string& prefix, int kind) {
    return withKind("unit_ills_" + prefix + "_" + std::to_string(unitId), kind);
}

// The same name as getUnitIllsImage with its default kind, placed under the resource directory.
std::string GameUtils::getUnitIllsImageFromResource(int unitId, const std::string& prefix) {
    return "image/ui/unit/" + getUnitIllsImage(unitId, prefix);
}

std::string GameUtils::getUnitAnmImageName(int unitId) { return "unit_anime_" + std::to_string(unitId) + ".png"; }

// An unknown unit gives an empty name rather than the name of a picture that may not exist.
std::string GameUtils::getUnitCutinImage(int unitId, int kind) {
    if (!UnitMstList::shared()->getObject(unitId)) return "";
    return getUnitIllsImage(unitId, "full", kind);
}

// Monsters have no cut-in picture, so the answer is empty for every id.
std::string GameUtils::getMonsterCutinImage(int) { return ""; }

std::string GameUtils::getPetAnmImageName(int petId) { return "partner_anime_" + std::to_string(petId) + ".png"; }

// The prefix must bring its own trailing underscore; getUnitIllsImage, in contrast, adds the
// underscores itself.
std::string GameUtils::getPetImageName(const std::string& prefix, int petId) {
    return prefix + std::to_string(petId) + ".png";
}

std::string GameUtils::getPetSelectImageName(int petId) { return getPetImageName("partner_ills_full_", petId); }

std::string GameUtils::getPetBreedImageName(int petId) { return getPetSelectImageName(petId); }

// Rarities 1 and 2 share frame 1, 3 gives frame 2, 4 gives frame 3, and 5 to 8 share frame 4.
// Anything outside 1 to 8 gets the plain secret picture.
std::string GameUtils::getUnitRaritySecretImage(int rarity) {
    if (rarity <= 0 || rarity > 8) return "secret.png";
    if (rarity <= 2) return "question_frame_1.png";
    if (rarity <= 4) return "question_frame_" + std::to_string(rarity - 1) + ".png";
    return "question_frame_4.png";
}

// The borrowed unit wins over the monster's own picture. getMonsterCgg and getMonsterCgs choose in
// the same way, and the three must agree, or a picture would be cut up with another body's frames.
std::string GameUtils::getMonsterAnmImage(int monsterId) {
    const MonsterMst* monster = monsterRow(monsterId);
    if (const UnitMst* unit = borrowedLook(monster)) return getUnitAnmImageName(unit->getUnitID());
    return monster ? monster->getImgA() : "";
}

std::string GameUtils::getMonsterCgg(int monsterId) {
    const MonsterMst* monster = monsterRow(monsterId);
    if (const UnitMst* unit = borrowedLook(monster)) return unit->getImgCgg();
    return monster ? monster->getImgCgg() : "";
}

std::string GameUtils::getMonsterCgs(int monsterId, int index) {
    const MonsterMst* monster = monsterRow(monsterId);
    if (const UnitMst* unit = borrowedLook(monster)) return unit->getImgCgsParam(index);
    return monster ? monster->getImgCgsParam(index) : "";
}

// Reads the monster's own column even when it borrows a unit's look, unlike getMonsterCgs.
std::string GameUtils::getMonsterSpriteStudioName(int monsterId, int index) {
    const MonsterMst* monster = monsterRow(monsterId);
    return monster ? monster->getImgCgsParam(index) : "";
}

// ---------------------------------------------------------------- sprites

GameSprite* GameUtils::getElementIcon(int element, float width, float height) {
    return elementSprite("attribute_mark_", element, width, height);
}

GameSprite* GameUtils::getSmallElementIcon(int element, float width, float height) {
    return elementSprite("weapon_attribute_mark", element, width, height);
}

GameSprite* GameUtils::createSummonerFullImage(const ArmsImageMst* armsImage) {
    if (!armsImage) return nullptr;
    GameSprite* body = GameSprite::init(CommonUtils::getTextureForCpk(armsImage->getFullImg1()));
    if (!body) return nullptr;
    // The second picture is an optional layer on top; without it the body is returned alone.
    if (GameSprite* overlay = GameSprite::init(CommonUtils::getTextureForCpk(armsImage->getFullImg2()))) {
        body->addChild(overlay);
    }
    return body;
}

GameSprite* GameUtils::createSummonerImgThum(const ArmsImageMst* armsImage) {
    if (!armsImage) return nullptr;
    return GameSprite::init(CommonUtils::getTextureForCpk(armsImage->getImgThum()));
}

// Changes the given sprite and returns the same one. Null passes through, which lets the callers
// nest their creation call inside. The 113 by 48 cut-out at scale 0.8 appears about 90 by 38.
GameSprite* GameUtils::processingUnitThumforXQBList(GameSprite* sprite) {
    if (!sprite) return nullptr;
    sprite->setScale(0.8f);
    sprite->setTextureRect(Rect(10, 28, 113, 48));
    return sprite;
}

GameSprite* GameUtils::createSummonerListThum(const ArmsImageMst* armsImage) {
    return processingUnitThumforXQBList(createSummonerImgThum(armsImage));
}

GameSprite* GameUtils::createUnitXQBListThum(int unitId) {
    return processingUnitThumforXQBList(GameSprite::init(CommonUtils::getTextureForCpk(getUnitThumImage(unitId))));
}

GameSprite* GameUtils::createUnitXQBListThumWithFrame(int unitId) {
    const UnitMst* unit = UnitMstList::shared()->getObject(unitId);
    if (!unit) return nullptr;
    return framedListIcon(unit->getElement(), createUnitXQBListThum(unitId));
}

// The element comes from the arms row and the picture from the image row, so both are needed; a
// missing arms row gives null, not an unframed icon.
GameSprite* GameUtils::createSummonerListThumWithFrame(const ArmsImageMst* armsImage) {
    const ArmsMst* arms = armsImage ? ArmsMstList::shared()->getObject(armsImage->getArmsID()) : nullptr;
    if (!arms) return nullptr;
    return framedListIcon(arms->getElement(), createSummonerListThum(armsImage));
}

GameSprite* GameUtils::getImportantItemThumbnail(int itemId) {
    return itemIcon(ImportantItemMstList::shared()->getObject(itemId));
}

GameSprite* GameUtils::getItemThumbnail(int itemId) { return itemIcon(ItemMstList::shared()->getObject(itemId)); }

GameSprite* GameUtils::getMaterialItemThumbnail(int itemId) {
    return itemIcon(ElementItemMstList::shared()->getObject(itemId));
}
