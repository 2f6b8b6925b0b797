// Thumbnails, item frames and the icons a screen keeps in its sprite cache.
// The unit and summoner forms need the game rules and are defined with them
// (rules/GraphicUtilsUnitThumbnails.cpp).
#include <cmath>
#include <string>

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "lib/cri/FileManager.h"
#include "master/ArmsMst.h"
#include "master/BookMst.h"
#include "master/ItemMst.h"
#include "master/SwitchMst.h"
#include "master/SystemMst.h"
#include "nodes/SpriteBatchNode.h"
#include "player/UserItemInfo.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/NodeUtils.h"
#include "ui/StringLabelList.h"
#include "ui/UICacheList.h"
#include "ui/UICacheOwner.h"

using namespace engine;

namespace {

// Composes thumbnails and icons for a screen from sprites held in that screen's cache under a key
// and a role. A thumbnail call looks its sprites up first, makes and adds the missing ones, then
// places and shows them again, so the same call builds a cell and refreshes it. The item forms
// reduce a record to an icon id and a frame name and meet in one drawing function; arms, books,
// secrets and types have their own layouts. The key stands for one cell on the screen, and what a
// role name contains decides whether new content under that key gets a new sprite. The returned
// lists hold the sprites that were shown, back to front.
const char* const kTag = "GraphicUtils";
// Width of one star's slot and also the height of a star row in setRareIcon.
constexpr float kStarSpacing = 14;

// Drops the fraction towards zero, so 9.5 becomes 9 and -2.5 becomes -2. Used to keep positions on
// whole units.
float whole(float v) { return std::trunc(v); }

Texture2D* archiveTexture(const std::string& path) { return CommonUtils::getTextureForCpk(path); }

// An empty path counts as missing without asking the file manager.
bool archiveHas(const std::string& path) { return !path.empty() && FileManager::shared()->existsInCpk(path); }

// The cached sprite of (key, role), or the made one added to the layer at z
// and cached; created tells which.
GameSprite* cached(UICacheOwner* scene, const std::string& key, const std::string& role, int layer, int z,
                   const std::function<GameSprite*()>& make, bool* created = nullptr) {
    // Reset on entry, so a caller can pass the same flag to several calls in a row, as
    // drawArmsThumbnail does.
    if (created) *created = false;
    // On a hit, layer, z and make are ignored: the sprite stays where it was first added and keeps
    // its picture. Content that can change under one key therefore has to be part of the role.
    if (GameSprite* s = scene->getCacheSprite(key, role)) return s;
    GameSprite* s = make();
    // A failed make caches nothing, so the next call tries again.
    if (!s) return nullptr;
    LayerManager::getInstance()->addChild(layer, z, s);
    scene->setCacheSprite(key, role, s);
    if (created) *created = true;
    return s;
}

GameSprite* frameSprite(const std::string& name) { return GameSprite::createWithSpriteFrameName(name); }

// Applies the width and then the height, skipping a negative one. With both negative the sprite
// keeps its present scale; zero counts as a given size.
void fit(GameSprite* s, float w, float h) {
    if (w >= 0) s->setScaleWithWidth(w);
    if (h >= 0) s->setScaleWithHeight(h);
}

void scaleWhenGiven(GameSprite* s, float w, float h) {
    // Needs both sides: if either is -1 the sprite keeps its own scale. This differs from fit,
    // which handles the two sides separately.
    if (w != -1 && h != -1) s->setScaleWithSize(w, h);
}

// The thumbnail's background under "base_sprite": the cell the picture and
// frame are measured against.
GameSprite* thumbnailBase(UICacheOwner* scene, int layer, int z, float x, float y, float w, float h,
                          const std::string& key) {
    bool created = false;
    GameSprite* base =
        cached(scene, key, "base_sprite", layer, z, [] { return frameSprite(GraphicUtils::THUMBNAIL_BACKGROUND); },
               &created);
    if (!base) return nullptr;
    // Anchor (0, 1) is the top left corner, so the UI position below is the corner of the cell.
    base->setAnchorPoint(Vec2(0, 1));
    // The size is applied once, when the sprite is made. Later calls under the key move the cell
    // but keep its first size, and callers read the scale back from the sprite.
    if (created) scaleWhenGiven(base, w, h);
    base->setPositionUI(x, y);
    base->setVisible(true);
    return base;
}

// The master row of a held item by its kind (item, sphere, element or key
// item); null for another kind or an id missing from its table.
const ItemBaseMst* itemRowOf(const UserItemInfo* item) {
    if (!item) return nullptr;
    const int id = item->getItemId();
    switch (item->getItemKind()) {
        case ItemBaseMst::ITEM_TYPE_ITEM: return ItemMstList::shared()->getObject(id);
        case ItemBaseMst::ITEM_TYPE_SPHERE: return SphereItemMstList::shared()->getObject(id);
        case ItemBaseMst::ITEM_TYPE_ELEMENT: return ElementItemMstList::shared()->getObject(id);
        case ItemBaseMst::ITEM_TYPE_IMPORTANT: return ImportantItemMstList::shared()->getObject(id);
        default: return nullptr;
    }
}

// A range test, so it relies on the order of the kind constants. A kind inside the range without a
// case in itemRowOf passes here and ends up with the background only.
bool isItemKind(int kind) { return kind >= ItemBaseMst::ITEM_TYPE_ITEM && kind <= ItemBaseMst::ITEM_TYPE_IMPORTANT; }

}  // namespace

// ---------------------------------------------------------------- item frames

std::string GraphicUtils::getItemFrameName(const ElementItemMst* item) {
    // The empty name for a null item is a signal: drawItemThumbnail takes it as a missing record
    // and draws the background alone.
    if (!item) return std::string();
    return item->isMixReinforceElement() ? "item_frame_9.png" : "item_frame_3.png";
}

std::string GraphicUtils::getItemFrameName(const SphereItemMst* item) {
    return item ? "item_frame_2.png" : std::string();
}

std::string GraphicUtils::getItemFrameName(const ImportantItemMst* item) {
    return item ? "item_frame_8.png" : std::string();
}

std::string GraphicUtils::getItemFrameName(const BookMst* book) { return book ? "item_frame_12.png" : std::string(); }

std::string GraphicUtils::getItemFrameName(const ItemBaseMst* item) {
    // The casts pick the overload for the concrete type; passing the base pointer on would call
    // this same function again. A null item fails the casts and gives an empty name.
    if (auto* i = dynamic_cast<const ItemMst*>(item)) return getItemFrameName(i);
    if (auto* i = dynamic_cast<const ElementItemMst*>(item)) return getItemFrameName(i);
    if (auto* i = dynamic_cast<const SphereItemMst*>(item)) return getItemFrameName(i);
    if (auto* i = dynamic_cast<const ImportantItemMst*>(item)) return getItemFrameName(i);
    // Arms have frames of their own (ArmsMst::getSpriteFrameName), not item frames.
    return std::string();
}

// Goes from held item to master row and then to the overload for the row's type. A null item or
// missing row comes out as an empty name.
std::string GraphicUtils::getItemFrameName(const UserItemInfo* item) { return getItemFrameName(itemRowOf(item)); }

// ---------------------------------------------------------------- arms and items

GraphicUtils::SpriteList GraphicUtils::drawArmsThumbnail(UICacheOwner* scene, int layer, int z, float x, float y,
                                                         float w, float h, int tag, const std::string& key,
                                                         const ArmsMst* arms) {
    if (!scene) return {};
    SpriteList sprites;
    GameSprite* base = thumbnailBase(scene, layer, z, x, y, w, h, key);
    if (!base) return {};
    sprites.push_back(base);
    if (!arms) {
        ENGINE_LOGW(kTag, "drawArmsThumbnail: no arms row; the background only");
        return sprites;
    }
    // The scale of the base is the unit for what lies on it. The picture is 98 units wide, 2 in
    // from the corner; at a scale of 0.5 that is 49 wide and 1 in.
    const float sx = base->getScaleX(), sy = base->getScaleY();
    // The arms id numbers its thumbnail picture.
    const std::string picture = "weapon_thum_" + std::to_string(arms->getArmsID()) + ".png";
    bool created = false;
    // The role does not contain the arms id, so a key should stay with one arms record: a second
    // record under it would be shown with the first one's picture.
    GameSprite* thumb =
        cached(scene, key, "thum_sprite", layer, z + 1, [&] { return GameSprite::init(archiveTexture(picture)); },
               &created);
    if (thumb) {
        // Sized on creation like the base, so the two keep their proportion.
        if (created) thumb->setScaleWithSize(98 * sx, 98 * sy);
        thumb->setAnchorPoint(Vec2(0, 1));
        thumb->setPositionUI(x + 2 * sx, y + 2 * sy);
        // The tag goes on the picture here, whereas drawItemThumbnail puts it on the background.
        thumb->setTag(tag);
        thumb->setVisible(true);
        sprites.push_back(thumb);
    }
    // Background, picture and frame take z, z + 1 and z + 2, so the frame covers the picture's
    // edges.
    GameSprite* frame = cached(scene, key, "frame_sprite", layer, z + 2,
                               [&] { return frameSprite(arms->getSpriteFrameName()); }, &created);
    if (frame) {
        frame->setAnchorPoint(Vec2(0, 1));
        if (created) scaleWhenGiven(frame, w, h);
        frame->setPositionUI(x, y);
        frame->setVisible(true);
        sprites.push_back(frame);
    }
    return sprites;
}

GraphicUtils::SpriteList GraphicUtils::drawItemThumbnail(UICacheOwner* scene, int layer, int z, float x, float y,
                                                         float w, float h, int tag, const std::string& key,
                                                         int iconId, const std::string& frameName) {
    if (!scene) return {};
    SpriteList sprites;
    GameSprite* base =
        cached(scene, key, "thum_base_sprite", layer, z, [] { return frameSprite(THUMBNAIL_BACKGROUND); });
    if (!base) return {};
    // Runs on cached sprites too, so unlike an arms cell an item cell can change size between
    // calls.
    fit(base, w, h);
    base->setPositionUI(x, y);
    base->setVisible(true);
    base->setTag(tag);
    sprites.push_back(base);

    // No frame name: the record was missing from its table.
    if (frameName.empty()) {
        ENGINE_LOGW(kTag, "drawItemThumbnail: no item row (icon %d); the background only", iconId);
        return sprites;
    }
    // The frame name is part of the role, so another type of item under the same key gets its own
    // frame sprite. The frame is at z + 2, leaving z + 1 for the picture made below.
    GameSprite* frame =
        cached(scene, key, "thum_frame_sprite_" + frameName, layer, z + 2, [&] { return frameSprite(frameName); });
    if (frame) {
        fit(frame, w, h);
        frame->setPositionUI(x, y);
        frame->setVisible(true);
        sprites.push_back(frame);
    }

    const IconMst* icon = IconMstList::shared()->getObject(iconId);
    if (!icon) {
        ENGINE_LOGW(kTag, "drawItemThumbnail: icon %d is not in the icon table; no picture", iconId);
        return sprites;
    }
    const std::string path = icon->getImageName();
    const std::string role = "thum_img_sprite_" + path;
    GameSprite* picture = nullptr;
    // The cache is asked first, which saves the archive lookup on later calls. It also catches the
    // red box: that is cached under the same role, so from the second call on it comes back
    // through this branch like a normal picture.
    if (scene->getCacheSprite(key, role) || archiveHas(path)) {
        // The batch is keyed by the image path rather than by the cell, so cells showing the same
        // picture share one batch and its texture.
        picture = getSpriteFromCache(scene, key, role, layer, archiveTexture, path, z + 1, "thum_img_batch_" + path, "");
    } else {
        // A red box naming the file, so a missing picture is seen on screen.
        const Size cell(base->getScaledWidth(), base->getScaledHeight());
        picture = GraphicUtils::getFillSprite(x, y, cell.width, cell.height, Color3B(255, 0, 0), 255);
        if (picture) {
            // The box and its text go one layer up, so they are not covered by this cell's frame.
            LayerManager::getInstance()->addChild(layer + 1, 0, picture);
            scene->setCacheSprite(key, role, picture);
            StringLabelList* label = drawString(layer + 1, path, x, y, cell.width, cell.height, Color3B(255, 255, 255),
                                                4, 18, 0, true, true, 0);
            // The text is kept under the key and role of the box, which is how the lookup below
            // finds it again.
            if (label) scene->getUICacheList()->setStringLabelList(key, role, label);
        }
    }
    // Finds a label only where the box stands in for a picture. It has to be moved separately
    // because it is not a child of the box.
    if (StringLabelList* label = scene->getUICacheList()->getStringLabelList(key, role)) {
        label->setBasePosition(x, y);
    }
    if (picture) {
        fit(picture, w, h);
        // Centres the picture across the frame, or across the background if there is no frame, and
        // leaves it at the top. A frame 100 wide and a picture 81 wide give an offset of 9.5, cut
        // to 9.
        const float frameWidth = frame ? frame->getScaledWidth() : base->getScaledWidth();
        picture->setPositionUI(x + whole((frameWidth - picture->getScaledWidth()) / 2), y);
        picture->setVisible(true);
        sprites.push_back(picture);
    }
    return sprites;
}

GraphicUtils::SpriteList GraphicUtils::drawItemThumbnail(UICacheOwner* scene, int layer, int z, float x, float y,
                                                         float w, float h, int tag, const std::string& key,
                                                         const ItemMst* item) {
    return drawItemThumbnail(scene, layer, z, x, y, w, h, tag, key, item ? item->getIconID() : 0,
                             getItemFrameName(item));
}

GraphicUtils::SpriteList GraphicUtils::drawItemThumbnail(UICacheOwner* scene, int layer, int z, float x, float y,
                                                         float w, float h, int tag, const std::string& key,
                                                         const ElementItemMst* item) {
    // A null item becomes icon 0 with an empty frame name. The drawing function returns on the
    // empty name before it looks up the icon, so the 0 is not searched for.
    return drawItemThumbnail(scene, layer, z, x, y, w, h, tag, key, item ? item->getIconID() : 0,
                             getItemFrameName(item));
}

GraphicUtils::SpriteList GraphicUtils::drawItemThumbnail(UICacheOwner* scene, int layer, int z, float x, float y,
                                                         float w, float h, int tag, const std::string& key,
                                                         const SphereItemMst* item) {
    return drawItemThumbnail(scene, layer, z, x, y, w, h, tag, key, item ? item->getIconID() : 0,
                             getItemFrameName(item));
}

GraphicUtils::SpriteList GraphicUtils::drawItemThumbnail(UICacheOwner* scene, int layer, int z, float x, float y,
                                                         float w, float h, int tag, const std::string& key,
                                                         const ImportantItemMst* item) {
    return drawItemThumbnail(scene, layer, z, x, y, w, h, tag, key, item ? item->getIconID() : 0,
                             getItemFrameName(item));
}

GraphicUtils::SpriteList GraphicUtils::drawItemThumbnail(UICacheOwner* scene, int layer, int z, float x, float y,
                                                         float w, float h, int tag, const std::string& key,
                                                         const UserItemInfo* item) {
    // No item, or a kind outside the item range, draws nothing at all. That is different from a
    // held item without a row, which still gets its background.
    if (!item || !isItemKind(item->getItemKind())) return {};
    if (const ItemBaseMst* row = itemRowOf(item)) return drawItemThumbnail(scene, layer, z, x, y, w, h, tag, key, row);
    // Held but missing from its table: the background only.
    return drawItemThumbnail(scene, layer, z, x, y, w, h, tag, key, 0, std::string());
}

GraphicUtils::SpriteList GraphicUtils::drawItemThumbnail(UICacheOwner* scene, int layer, int z, float x, float y,
                                                         float w, float h, int tag, const std::string& key,
                                                         const ItemBaseMst* item) {
    // Sends the row to the form for its concrete type. A null row or an unlisted type fails the
    // casts and returns an empty list without drawing even a background.
    if (auto* i = dynamic_cast<const ItemMst*>(item)) return drawItemThumbnail(scene, layer, z, x, y, w, h, tag, key, i);
    if (auto* i = dynamic_cast<const ElementItemMst*>(item)) {
        return drawItemThumbnail(scene, layer, z, x, y, w, h, tag, key, i);
    }
    if (auto* i = dynamic_cast<const SphereItemMst*>(item)) {
        return drawItemThumbnail(scene, layer, z, x, y, w, h, tag, key, i);
    }
    if (auto* i = dynamic_cast<const ImportantItemMst*>(item)) {
        return drawItemThumbnail(scene, layer, z, x, y, w, h, tag, key, i);
    }
    // Arms have their own layout, so they leave the item path here.
    if (auto* a = dynamic_cast<const ArmsMst*>(item)) return drawArmsThumbnail(scene, layer, z, x, y, w, h, tag, key, a);
    return {};
}

// ---------------------------------------------------------------- types, switches, secrets, books

std::string GraphicUtils::getCommonTypeIconFileName(int commonType) {
    // The result may name an archive picture or a sprite frame; iconThumbnail checks the archive
    // first and falls back to the frame. A type not listed shows the secret picture.
    switch (commonType) {
        case 30: return "zod_icon.png";
        case 31: return "friend_icon.png";
        case 32: return "item_thum_400050.png";
        case 33: return "item_thum_400100.png";
        case 40: return "item_thum_400070.png";
        case 41: return "item_thum_400060.png";
        case 42: return "item_thum_400090.png";
        case 70: return "item_thum_400040.png";
        case 90: return "diamond_large.png";
        default: return "secret.png";
    }
}

std::string GraphicUtils::getSwitchTypeIconFileName(long long switchValue) {
    return switchValue == 710 ? "item_thum_400020.png" : "item_thum_400000.png";
}

namespace {

// Background, frame and a centred icon: the type and switch thumbnails.
GraphicUtils::SpriteList iconThumbnail(UICacheOwner* scene, int layer, int z, float x, float y, float w, float h,
                                       const std::string& key, const std::string& iconName) {
    if (!scene) return {};
    GraphicUtils::SpriteList sprites;
    // The three sprites share one z, so the order in which they are first added decides the
    // stacking: background, frame, then icon on top.
    GameSprite* base =
        cached(scene, key, "thum_background", layer, z, [] { return frameSprite(GraphicUtils::THUMBNAIL_BACKGROUND); });
    // One short side is enough for the small frame: 34 x 80 takes it, 35 x 80 does not. A negative
    // side counts as short too. The choice is made when the frame is created and stays with the
    // key.
    const bool small = w <= 34 || h <= 34;
    GameSprite* frame = cached(scene, key, "thum_frame", layer, z,
                               [small] { return frameSprite(small ? "common_frame_small.png" : "common_frame.png"); });
    // The icon name is the role, so a different type under the same key gets a sprite of its own.
    GameSprite* icon = cached(scene, key, iconName, layer, z, [&iconName] {
        return archiveHas(iconName) ? GameSprite::init(archiveTexture(iconName)) : frameSprite(iconName);
    });
    // Either sprite may be null if its frame could not be made; the rest of the cell is still
    // drawn.
    for (GameSprite* s : {base, frame}) {
        if (!s) continue;
        s->setPositionUI(x, y);
        fit(s, w, h);
        s->setVisible(true);
        sprites.push_back(s);
    }
    if (icon) {
        icon->setAnchorPoint(Vec2(0.5f, 0.5f));
        // The icon is centred at 70 percent of the cell. A 100 x 80 cell at (10, 20) puts the
        // centre at (60, 60) and fits it to 70 and then 56. This needs real sizes: a w of -1 would
        // shift the centre by half a unit.
        icon->setPositionUI(x + w / 2, y + h / 2);
        fit(icon, 0.7f * w, 0.7f * h);
        icon->setVisible(true);
        sprites.push_back(icon);
    }
    return sprites;
}

}  // namespace

GraphicUtils::SpriteList GraphicUtils::drawTypeThumbnail(UICacheOwner* scene, int layer, int z, float x, float y,
                                                         float w, float h, int /*tag*/, const std::string& key,
                                                         int commonType) {
    // The tag parameter is accepted to match the other thumbnail functions but is not set on a
    // sprite; the same holds for the switch forms below.
    return iconThumbnail(scene, layer, z, x, y, w, h, key, getCommonTypeIconFileName(commonType));
}

GraphicUtils::SpriteList GraphicUtils::drawSwitchTypeThumbnail(UICacheOwner* scene, int layer, int z, float x,
                                                               float y, float w, float h, int /*tag*/,
                                                               const std::string& key, long long switchValue) {
    return iconThumbnail(scene, layer, z, x, y, w, h, key, getSwitchTypeIconFileName(switchValue));
}

GraphicUtils::SpriteList GraphicUtils::drawSwitchRewardThumnail(UICacheOwner* scene, int layer, int z, float x,
                                                                float y, float w, float h, int /*tag*/,
                                                                const std::string& key, int iconId, bool small) {
    if (!scene) return {};
    SpriteList sprites;
    // A failed sprite is pushed as null and filtered out in the loop below. As the three share one
    // z, creating them in the order base, icon, frame is what stacks them.
    sprites.push_back(cached(scene, key, "switch_base_sprite", layer, z, [] { return frameSprite("frame_grayout.png"); }));
    const IconMst* icon = IconMstList::shared()->getObject(iconId);
    if (icon) {
        const std::string image = icon->getImageName();
        // Image and id are both in the role, so a changed reward under the same key gets a new
        // icon instead of the cached one.
        sprites.push_back(cached(scene, key, "switch_icon_sprite_" + image + std::to_string(iconId), layer, z,
                                 [&image] { return GameSprite::init(archiveTexture(image)); }));
    } else {
        // An icon id without a row shows the secret picture, under a role built from the key and
        // the id.
        sprites.push_back(cached(scene, key, "switch_icon_sprite_" + key + std::to_string(iconId), layer, z,
                                 [] { return frameSprite("secret.png"); }));
    }
    sprites.push_back(cached(scene, key, "switch_frame_sprite", layer, z, [small] {
        return frameSprite(small ? "common_frame_small.png" : "common_frame.png");
    }));
    SpriteList shown;
    // The icon is fitted to the full cell like the base and frame, without the inset or the 70
    // percent used by the other thumbnails.
    for (GameSprite* s : sprites) {
        if (!s) continue;
        s->setAnchorPoint(Vec2(0, 1));
        s->setPositionUI(x, y);
        fit(s, w, h);
        s->setVisible(true);
        shown.push_back(s);
    }
    return shown;
}

GraphicUtils::SpriteList GraphicUtils::drawSecretThumbnail(UICacheOwner* scene, int layer, float x, float y, float w,
                                                           float h, int tag, const std::string& key, int z) {
    if (!scene) return {};
    GameSprite* base = thumbnailBase(scene, layer, z, x, y, w, h, key);
    if (!base) return {};
    // The picture is 88 units wide, 6 in from the corner, which leaves 6 on the far side of a 100
    // unit cell. At a scale of 0.5 it is 44 wide and 3 in.
    const float sx = base->getScaleX(), sy = base->getScaleY();
    SpriteList sprites{base};
    bool created = false;
    if (GameSprite* secret =
            cached(scene, key, "secret_sprite", layer, z + 1, [] { return frameSprite("secret.png"); }, &created)) {
        if (created) secret->setScaleWithSize(88 * sx, 88 * sy);
        secret->setAnchorPoint(Vec2(0, 1));
        secret->setPositionUI(x + 6 * sx, y + 6 * sy);
        secret->setTag(tag);
        secret->setVisible(true);
        sprites.push_back(secret);
    }
    // Uses the same "base_sprite" and "frame_sprite" roles as the arms thumbnail. A key shared
    // between the two would keep whichever frame was made first.
    if (GameSprite* frame =
            cached(scene, key, "frame_sprite", layer, z + 2, [] { return frameSprite("item_frame_8.png"); })) {
        frame->setAnchorPoint(Vec2(0, 1));
        // Copies the scale of the base instead of using w and h, so the frame matches the
        // background even when the size was given as -1.
        frame->setScaleX(sx);
        frame->setScaleY(sy);
        frame->setPositionUI(x, y);
        frame->setVisible(true);
        sprites.push_back(frame);
    }
    return sprites;
}

GraphicUtils::SpriteList GraphicUtils::drawBookThumbnail(UICacheOwner* scene, int layer, int z, float x, float y,
                                                         float w, float h, int tag, const std::string& key,
                                                         const BookMst* book) {
    if (!scene) return {};
    SpriteList sprites;
    GameSprite* base = cached(scene, key, "thum_base_sprite", layer, z, [] { return frameSprite(THUMBNAIL_BACKGROUND); });
    if (!base) return {};
    base->setPositionUI(x, y);
    fit(base, w, h);
    base->setVisible(true);
    base->setTag(tag);
    sprites.push_back(base);
    // The background is already placed and in the list at this point, so a missing row still
    // leaves a visible cell.
    if (!book) {
        ENGINE_LOGW(kTag, "drawBookThumbnail: no book row; the background only");
        return sprites;
    }
    // The two book pictures differ just in role, file and z, so one loop draws both. They lie
    // between the background at z and the frame at z + 3.
    const struct {
        const char* role;
        std::string file;
        int z;
    } layers[] = {{"thum_img_book", book->getThumbImg1(), z + 1}, {"frame_img_frame", book->getThumbImg2(), z + 2}};
    for (const auto& l : layers) {
        if (!scene->getCacheSprite(key, l.role) && !archiveHas(l.file)) continue;
        GameSprite* s = cached(scene, key, l.role, layer, l.z, [&l] { return GameSprite::init(archiveTexture(l.file)); });
        if (!s) continue;
        // An anchor outside 0 to 1 pushes the picture inwards from the cell's corner: right by
        // 0.29 of its width and down by 0.14 of its height. A picture shown at 64 x 80 moves about
        // 18.6 right and 11.2 down.
        s->setAnchorPoint(Vec2(-0.29f, 1.14f));
        fit(s, 0.64f * w, 0.8f * h);
        s->setPositionUI(x, y);
        s->setVisible(true);
        sprites.push_back(s);
    }
    const std::string frameName = getItemFrameName(book);
    if (GameSprite* frame =
            cached(scene, key, "thum_frame_sprite_" + frameName, layer, z + 3, [&] { return frameSprite(frameName); })) {
        frame->setPositionUI(x, y);
        fit(frame, w, h);
        frame->setVisible(true);
        sprites.push_back(frame);
    }
    return sprites;
}

// ---------------------------------------------------------------- stars and icons

void GraphicUtils::setRareIcon(UICacheOwner* scene, const std::string& key, int layer, int z, int count, float x,
                               float y, float w, float h, bool visible) {
    if (!scene) return;
    // Up to 6 stars stand in one row; from 7 on they split into two, the upper row taking the odd
    // one. 6 gives 0 and 6, 7 gives 4 and 3, 8 gives 4 and 4.
    const int upper = count < 7 ? 0 : (count + 1) / 2;
    const int lower = count < 7 ? count : count / 2;
    for (int i = 0; i < count; ++i) {
        GameSprite* star = cached(scene, key, "rare" + std::to_string(i), layer, z,
                                  [] { return frameSprite("raritystar_on.png"); });
        if (!star) continue;
        // Anchored at the bottom centre, so starX is the middle of a slot and starY the foot of
        // the star.
        star->setAnchorPoint(Vec2(0.5f, 0));
        const bool inUpper = i < upper;
        // Centres the row in the cell. For 7 stars in a 100 x 100 cell at (0, 0), the upper row is
        // 56 wide and starts at 22, with stars at x 29 to 71 and y 86. The lower row is 42 wide
        // and starts at 29, with stars at x 36 to 64 and y 100.
        const float rowWidth = (inUpper ? upper : lower) * kStarSpacing;
        const float left = whole(x + w / 2 - whole(rowWidth / 2));
        const float starX = (inUpper ? i : i - upper) * kStarSpacing + left + kStarSpacing / 2;
        const float starY = whole(y + h) - (inUpper ? kStarSpacing : 0);
        star->setPositionUI(starX, starY);
        star->setVisible(true);
        star->setOpacity(255);
        // A cached star may still be running an action such as a fade. Stopping it and restoring
        // full opacity brings the star back to a plain state before its visibility is set.
        star->stopAllActions();
        star->setVisible(visible);
    }
    // Stars of an earlier, larger count under the key stay hidden.
    for (int i = count; GameSprite* extra = scene->getCacheSprite(key, "rare" + std::to_string(i)); ++i) {
        // The loop ends at the first index not in the cache, which works because stars are cached
        // from 0 upwards. A count of 0 hides the whole set.
        extra->setVisible(false);
    }
}

void GraphicUtils::setRareIcon(UICacheOwner* scene, const std::string& key, int layer, int z, const UserItemInfo* item,
                               float x, float y, float w, float h, bool visible) {
    // Without an item the stars under the key stay as they are. An item whose row is missing
    // counts as 0 stars, which hides them.
    if (!item) return;
    const ItemBaseMst* row = itemRowOf(item);
    setRareIcon(scene, key, layer, z, row ? row->getRare() : 0, x, y, w, h, visible);
}

GameSprite* GraphicUtils::setFavoIcon(UICacheOwner* scene, const std::string& key, int layer, int z, bool visible,
                                      float x, float y, float /*w*/, float /*h*/) {
    if (!scene) return nullptr;
    // Does not go through cached, because this icon has to be able to change layers: cached would
    // leave it on the layer it was first added to.
    GameSprite* star = scene->getCacheSprite(key, "favorite");
    if (!star) {
        star = frameSprite("star_favorite.png");
        if (!star) return nullptr;
        star->setLocalZOrder(z);
        star->setScale(1);
        scene->setCacheSprite(key, "favorite", star);
    }
    if (GameLayer* target = LayerManager::getInstance()->get(layer)) {
        // Compares parents so that a star already on the right layer is not added again. If the
        // layer does not exist, the star is still positioned but keeps its present parent.
        if (star->getParent() != target) ccsutil::node::addOtherChild(target, star, z);
    }
    // A fixed offset from the cell's corner; the width and height parameters are not used, so the
    // offset does not scale with the cell.
    star->setPositionUI(x + 75, y + 62);
    star->setVisible(visible);
    return star;
}

GameSprite* GraphicUtils::setEquipIcon(UICacheOwner* scene, const std::string& key, int layer, int /*n*/, float x,
                                       float y, float w, float h) {
    if (!scene) return nullptr;
    GameSprite* label = scene->getCacheSprite(key, "equip");
    if (!label) {
        label = frameSprite("text_equipment.png");
        if (!label) return nullptr;
        // The order is fixed at 10, here and when the label is put on a layer. The unnamed integer
        // parameter has no effect on it.
        label->setLocalZOrder(10);
        scene->setCacheSprite(key, "equip", label);
    }
    if (GameLayer* target = LayerManager::getInstance()->get(layer)) {
        if (label->getParent() != target) ccsutil::node::addOtherChild(target, label, 10);
    }
    // Placed from the right edge and the vertical middle, so it follows the cell size: a 100 x 100
    // cell at (0, 0) gives (77, 32).
    label->setPositionUI(x + w - 23, y + h / 2 - 18);
    label->setVisible(true);
    return label;
}

void GraphicUtils::setEquipIconVisible(UICacheOwner* scene, const std::string& key, bool visible) {
    if (!scene) return;
    // Changes a label that setEquipIcon has already made and does nothing if there is none, so it
    // can be called for cells that were not given one.
    if (GameSprite* label = scene->getCacheSprite(key, "equip")) label->setVisible(visible);
}

GameSprite* GraphicUtils::setListFrame(UICacheOwner* scene, const std::string& key, int layer, int tag, float x,
                                       float y, const std::string& frameName) {
    if (!scene) return nullptr;
    GameLayer* target = LayerManager::getInstance()->get(layer);
    GameSprite* plate = scene->getCacheSprite(key, "base_frame_sprite");
    if (!plate) {
        // frameName matters just when the plate is first made; a later call with another name
        // under the same key returns the existing plate.
        plate = frameSprite(frameName);
        if (!plate) return nullptr;
        scene->setCacheSprite(key, "base_frame_sprite", plate);
    }
    if (target && plate->getParent() != target) LayerManager::getInstance()->addChild(layer, 0, plate);
    plate->setPositionUI(x, y);
    plate->setTag(tag);
    // The light has a key of its own derived from the plate's, so a lookup under the plate's key
    // does not return it.
    const std::string lightKey = key + "_light_frame_cache";
    GameSprite* light = scene->getCacheSprite(lightKey, "light_frame_sprite");
    if (!light) {
        light = frameSprite("list_plate2.png");
        if (light) {
            scene->setCacheSprite(lightKey, "light_frame_sprite", light);
            // Linked once, when the light is made. Both sprites stay in the cache, so later calls
            // find them already connected.
            plate->setFlashLight(light);
        }
    }
    if (light) {
        // Added after the plate at the same z, so the light lies over it.
        if (target && light->getParent() != target) LayerManager::getInstance()->addChild(layer, 0, light);
        light->setPositionUI(x, y);
        // Set back to invisible on each refresh, so a light left part way through a flash does not
        // stay on the plate.
        light->setOpacity(0);
    }
    return plate;
}

GameSprite* GraphicUtils::drawSphereIcon(UICacheOwner* scene, int layer, float x, float y, const std::string& key,
                                         const std::string& name, int iconId, int z) {
    if (!scene) return nullptr;
    // The batch key does not depend on the icon, so the sphere icons of a screen share one batch.
    // The layer and z of the first call decide where that batch sits.
    SpriteBatchNode* batch =
        getBatchNodeSetCache(scene, layer, archiveTexture, getSphereTexturePath(), z, "sphereIcon", "");
    if (!batch) return nullptr;
    GameSprite* icon = scene->getCacheSprite(key, name);
    if (!icon) {
        // The icon is made from the batch's own texture, because a batch node can hold only
        // sprites that use the same texture. iconId is read just here, so another id needs another
        // key or name.
        icon = getSphereIcon(iconId, batch->getTexture());
        if (!icon) return nullptr;
        batch->addChild(icon, z);
        scene->setCacheSprite(key, name, icon);
    }
    icon->setAnchorPoint(Vec2(0, 1));
    icon->setPositionUI(x, y);
    return icon;
}

GraphicUtils::SpriteList GraphicUtils::drawPageIcons(int layer, const LayoutCache* rect, float spacing, int count,
                                                     int current) {
    SpriteList icons;
    if (!rect) return icons;
    // These icons are not cached: each call adds a new set to the layer, and the returned list is
    // the caller's handle for removing it. A current outside 0 to count - 1 shows them all as off,
    // and a count of 0 gives an empty list.
    for (int i = 0; i < count; ++i) {
        GameSprite* icon = frameSprite(i == current ? "positionmark_on.png" : "positionmark_off.png");
        // A failed icon is skipped but its place stays empty, so an index in the list need not
        // equal the page number.
        if (!icon) continue;
        icon->setAnchorPoint(Vec2(0, 1));
        // Steps right from the layout origin: with origin x 20 and spacing 30, the third icon is
        // at 80. The size in the layout entry is not used.
        icon->setPositionUI(rect->rect.origin.x + spacing * i, rect->rect.origin.y);
        LayerManager::getInstance()->addChild(layer, 100, icon);
        icons.push_back(icon);
    }
    return icons;
}

// ---------------------------------------------------------------- cache helpers

SpriteBatchNode* GraphicUtils::getBatchNodeSetCache(UICacheOwner* scene, int layer, const TextureMaker& textures,
                                                    const std::string& image, int z, const std::string& key,
                                                    const std::string& name) {
    if (!scene) return nullptr;
    // A hit returns before the texture is asked for, so image, layer and z count only for the call
    // that creates the batch. Use a different key or name for a different image.
    if (SpriteBatchNode* batch = scene->getCacheBatchNode(key, name)) return batch;
    // An unset texture maker is treated like a missing texture: it is logged, null is returned and
    // nothing is cached, so a later call can try again.
    Texture2D* texture = textures ? textures(image) : nullptr;
    if (!texture) {
        ENGINE_LOGW(kTag, "no texture '%s' for a batch node", image.c_str());
        return nullptr;
    }
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(texture);
    if (!batch) return nullptr;
    scene->setCacheBatchNode(key, name, batch);
    LayerManager::getInstance()->addChild(layer, z, batch);
    return batch;
}

GameSprite* GraphicUtils::getSpriteFromCache(UICacheOwner* scene, const std::string& key, const std::string& name,
                                             int layer, const TextureMaker& textures, const std::string& image, int z,
                                             const std::string& batchKey, const std::string& batchName) {
    if (!scene) return nullptr;
    // Checked before the batch, so a cached sprite is returned even if its texture could not be
    // loaded now. drawItemThumbnail relies on this for its red box, which belongs to no batch.
    if (GameSprite* s = scene->getCacheSprite(key, name)) return s;
    SpriteBatchNode* batch = getBatchNodeSetCache(scene, layer, textures, image, z, batchKey, batchName);
    if (!batch) return nullptr;
    GameSprite* s = GameSprite::init(batch->getTexture());
    if (!s) return nullptr;
    // The sprite is a child of the batch and not of the layer, so layer and z place the batch and
    // the sprite is drawn with it.
    batch->addChild(s);
    scene->setCacheSprite(key, name, s);
    return s;
}

GameSprite* GraphicUtils::getSpriteFromCache(UICacheOwner* scene, const std::string& key, const std::string& name,
                                             int layer, int z, const SpriteMaker& maker, const std::string& argument) {
    if (!scene) return nullptr;
    // An unset maker yields null, which cached passes on without storing it. The argument is used
    // just when the sprite has to be made.
    return cached(scene, key, name, layer, z, [&] { return maker ? maker(argument) : nullptr; });
}

GameSprite* GraphicUtils::drawGameSpriteFrameNameCache(UICacheOwner* scene, int layer, const std::string& frameName,
                                                       const LayoutCache* rect, const Vec2& offset, int z,
                                                       const std::string& key, const std::string& name) {
    if (!scene || !rect) return nullptr;
    bool created = false;
    GameSprite* s = cached(scene, key, name, layer, z, [&] { return frameSprite(frameName); }, &created);
    // Position and size are set once, on creation. Later calls return the sprite as the screen
    // left it, so one that was moved or scaled in the meantime does not jump back, and a changed
    // rect or offset has no effect.
    if (s && created) {
        s->setPositionUI(rect->rect.origin + offset);
        s->setScaleWithSize(rect->rect.size.width, rect->rect.size.height);
    }
    return s;
}

GameSprite* GraphicUtils::drawGameSpriteFrameNameCache(UICacheOwner* scene, int layer, const std::string& frameName,
                                                       const Vec2& point, int z, const std::string& key,
                                                       const std::string& name) {
    if (!scene) return nullptr;
    bool created = false;
    GameSprite* s = cached(scene, key, name, layer, z, [&] { return frameSprite(frameName); }, &created);
    // Placed once, like the form above, but without a layout entry there is no size to apply and
    // the sprite keeps its natural one.
    if (s && created) s->setPositionUI(point);
    return s;
}

GameSprite* GraphicUtils::drawGameSpriteCache(UICacheOwner* scene, int layer, const std::string& imagePath,
                                              const LayoutCache* rect, const Vec2& offset, int z,
                                              const std::string& key, const std::string& name) {
    if (!scene || !rect) return nullptr;
    bool created = false;
    GameSprite* s =
        cached(scene, key, name, layer, z, [&] { return GameSprite::init(archiveTexture(imagePath)); }, &created);
    if (s && created) {
        s->setPositionUI(rect->rect.origin + offset);
        s->setScaleWithSize(rect->rect.size.width, rect->rect.size.height);
    }
    return s;
}
