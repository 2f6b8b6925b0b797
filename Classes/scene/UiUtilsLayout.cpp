// The UiUtils builders that read the screen's layout cache or the game
// rules (ui/UiUtils.h).
#include <cmath>
#include <cstdio>

#include "base/Log.h"
#include "common/Coord.h"
#include "common/CommonUtils.h"
#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "nodes/DrawNode.h"
#include "player/UserUnitInfo.h"
#include "rules/GameUtils.h"
#include "scene/GameScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/EndTimer.h"
#include "ui/GameClippingNode.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/SystemWindow.h"
#include "ui/UiUtils.h"

using namespace engine;

namespace {

const char* const kTag = "UiUtils";
const Color3B kWhite(255, 255, 255);

// The entry, or null (logged) without a screen or for a key it lacks.
const LayoutCache* entryOf(const GameScene* scene, const std::string& key, const char* builder) {
    if (!scene) {
        ENGINE_LOGW(kTag, "%s: no screen; nothing made", builder);
        return nullptr;
    }
    const LayoutCache* entry = scene->getCacheLayout(key);
    if (!entry) ENGINE_LOGW(kTag, "%s: no layout entry '%s'; nothing made", builder, key.c_str());
    return entry;
}

// The stencil polygon through the corners of the named entries; false when one is missing.
bool polygonOf(const GameScene* scene, const std::vector<std::string>& keys, std::vector<Vec2>* points) {
    // The order of the keys is the order of the polygon's corners. On a missing key the points
    // gathered so far stay in the vector, so a caller must drop them when the result is false.
    for (const std::string& key : keys) {
        const LayoutCache* corner = entryOf(scene, key, "createClipSprite");
        if (!corner) return false;
        // A corner is the entry's origin; its size plays no part.
        points->push_back(corner->rect.origin);
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------- sprites and windows

GameSprite* UiUtils::createSprite(GameScene* scene, int layer, const std::string& key, const std::string& frameName,
                                  const Vec2& offset, int z) {
    // The last argument is there for the log, so that a missing entry names the builder that asked
    // for it. The other builders do the same.
    const LayoutCache* entry = entryOf(scene, key, "createSprite");
    return entry ? GraphicUtils::drawGameSprite(layer, frameName, entry, offset, z) : nullptr;
}

GameSprite* UiUtils::createSpriteCpk(GameScene* scene, int layer, const std::string& key,
                                     const std::string& imagePath, const Vec2& offset, int z) {
    const LayoutCache* entry = entryOf(scene, key, "createSpriteCpk");
    if (!entry) return nullptr;
    // Differs from createSprite in the picture's source: a texture looked up by its path instead
    // of a sprite frame's name.
    return GraphicUtils::drawGameSprite(layer, CommonUtils::getTextureForCpk(imagePath), entry, offset, z);
}

GameSprite* UiUtils::createSpriteUnit(GameScene* scene, int layer, const std::string& key,
                                      const std::string& imagePath, const Vec2& offset, int z) {
    const LayoutCache* entry = entryOf(scene, key, "createSpriteUnit");
    if (!entry) return nullptr;
    // The entry gives the place but not the size: the picture is always 88 by 88 and sits 6 in
    // from the origin on both axes. An entry at (10, 20) with no offset puts it at (16, 26).
    // createSummonerThumbnail uses the same two numbers, but scales them.
    return GraphicUtils::drawGameSprite(layer, CommonUtils::getTextureForCpk(imagePath),
                                        entry->rect.origin.x + offset.x + 6, entry->rect.origin.y + offset.y + 6, 88,
                                        88, z);
}

GameSprite* UiUtils::createFillSprite(GameScene* scene, int layer, const std::string& key, const Color3B& colour,
                                      int opacity, const Vec2& offset) {
    const LayoutCache* entry = entryOf(scene, key, "createFillSprite");
    if (!entry) return nullptr;
    GameSprite* fill = GraphicUtils::getFillSprite(entry, colour, opacity);
    if (!fill) return nullptr;
    // Anchor (0, 1) is the sprite's top left corner, so the position set next is where that corner
    // goes.
    fill->setAnchorPoint(Vec2(0, 1));
    fill->setPositionUI(entry->rect.origin + offset);
    // The sprite joins the layer last, after the checks, so a failure leaves nothing on the layer.
    LayerManager::getInstance()->addChild(layer, 0, fill);
    return fill;
}

SystemWindow2* UiUtils::createSystemWindow(GameScene* scene, int layer, const std::string& key, const Vec2& offset,
                                           bool title) {
    const LayoutCache* entry = entryOf(scene, key, "createSystemWindow");
    if (!entry) return nullptr;
    // The offset moves the window only; its width and height are the entry's own.
    return GraphicUtils::drawSystemWindow(layer, entry->rect.origin.x + offset.x, entry->rect.origin.y + offset.y,
                                          entry->rect.size.width, entry->rect.size.height, title);
}

GameClippingNode* UiUtils::createClipSprite(GameScene* scene, int layer, int unitId, const std::string& key,
                                            const std::vector<std::string>& polygonKeys, float scale, bool flip) {
    const LayoutCache* entry = entryOf(scene, key, "createClipSprite");
    if (!entry) return nullptr;
    // The unit's row is needed for the base point further down, so an unknown unit stops here,
    // before any texture is loaded.
    const UnitMst* unit = UnitMstList::shared()->getObject(unitId);
    if (!unit) {
        ENGINE_LOGW(kTag, "createClipSprite: unit %d has no row; nothing made", unitId);
        return nullptr;
    }
    std::vector<Vec2> points;
    // The corners are gathered before the picture is loaded, so a missing corner costs no texture.
    if (!polygonOf(scene, polygonKeys, &points)) return nullptr;
    Texture2D* texture = CommonUtils::getTextureForLocalCpk(GameUtils::getUnitIllsImage(unitId, "full"));
    GameSprite* sprite = GameSprite::init(texture);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(Vec2(0, 1));
    const Vec2 base = unit->getBaseImgPos();
    // Flipping mirrors the picture inside its own width, so the base point must be measured from
    // the other edge. With width 400 and base.x 150, the flipped value is 250.
    const float ox = flip ? sprite->getContentSize().width - base.x : base.x;
    const float oy = base.y;
    // Shifts the top left corner so that the base point lands on the entry's origin at any scale.
    // With origin x 300, ox 250 and scale 0.5, the left edge goes to 175, and 175 + 125 is 300
    // again.
    sprite->setPositionUI(entry->rect.origin.x - ox * scale, entry->rect.origin.y - oy * scale);
    sprite->setScale(scale);
    sprite->setFlippedX(flip);
    // What comes back is the clipping node around the sprite, not the sprite; moving or removing
    // the whole picture goes through that node.
    return GraphicUtils::createClipSpriteWithPolygon(layer, 1, sprite, GraphicUtils::getPolygonNode(points));
}

GameClippingNode* UiUtils::createClipSprite(GameScene* scene, int layer, Texture2D* texture, const std::string& key,
                                            const std::vector<std::string>& polygonKeys) {
    const LayoutCache* entry = entryOf(scene, key, "createClipSprite");
    if (!entry) return nullptr;
    std::vector<Vec2> points;
    if (!polygonOf(scene, polygonKeys, &points)) return nullptr;
    GameSprite* sprite = GameSprite::init(texture);
    if (!sprite) return nullptr;
    // This form centres the caller's texture on the entry's origin, without a base point, scale or
    // flip. The entry's size is not used.
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    sprite->setPositionUI(entry->rect.origin);
    return GraphicUtils::createClipSpriteWithPolygon(layer, 1, sprite, GraphicUtils::getPolygonNode(points));
}

// ---------------------------------------------------------------- thumbnails

void UiUtils::createThumbnail(GameScene* scene, int layer, const std::string& key, int z, const std::string& name,
                              int commonType, int id, const Vec2& offset) {
    const LayoutCache* entry = entryOf(scene, key, "createThumbnail");
    if (!entry) return;
    // Draws at the entry's place and size. There is no result to test, so a missing entry shows
    // only in the log.
    GraphicUtils::drawCommonThumbnail(scene, layer, z, entry->rect.origin.x + offset.x,
                                      entry->rect.origin.y + offset.y, entry->rect.size.width,
                                      entry->rect.size.height, 0, name, commonType, id);
}

UiUtils::SpriteList UiUtils::createSummonerThumbnail(GameScene* scene, int layer, const std::string& key,
                                                     int summonerType, int summonerId) {
    const LayoutCache* entry = entryOf(scene, key, "createSummonerThumbnail");
    if (!entry) return {};
    UserUnitInfo* status = GameUtils::copyUnitInfo(summonerType, summonerId);
    if (!status) {
        ENGINE_LOGW(kTag, "createSummonerThumbnail: no summoner %d for type %d", summonerId, summonerType);
        return {};
    }
    // The arms tables use another id than the unit copy does, so it is converted first. The way to
    // the frame is then: converted id and type to the image row, its arms id to the arms row, and
    // that row to the frame's name.
    const int id = GameUtils::convertUserUnitIDToSummonerID(status->getUserUnitID());
    const ArmsImageMst* image = ArmsImageMstList::shared()->getObject(id, summonerType);
    // A missing image row leaves arms null as well, so the one test below covers both lookups.
    const ArmsMst* arms = image ? ArmsMstList::shared()->getObject(image->getArmsID()) : nullptr;
    if (!arms) {
        ENGINE_LOGW(kTag, "createSummonerThumbnail: summoner %d has no arms image or arms row", id);
        return {};
    }
    const Rect& r = entry->rect;
    GameSprite* filter = GameSprite::createWithSpriteFrameName(GraphicUtils::THUMBNAIL_BACKGROUND);
    GameSprite* picture = GameSprite::init(CommonUtils::getTextureForCpk(image->getImgThum()));
    GameSprite* frame = GameSprite::createWithSpriteFrameName(arms->getSpriteFrameName());
    // All three sprites are made before the first is added, so a missing picture cannot leave half
    // a thumbnail on the layer.
    if (!filter || !picture || !frame) return {};
    LayerManager* layers = LayerManager::getInstance();
    filter->setAnchorPoint(Vec2(0, 1));
    filter->setScaleWithSize(r.size.width, r.size.height);
    filter->setPositionUI(r.origin);
    layers->addChild(layer, 0, filter);
    // Fitting the background to the entry fixes the scale for the other two, so it must be sized
    // first. At a scale of 0.5 the picture becomes 44 by 44 and sits 3 in from the origin, and the
    // frame is drawn at half its size.
    const float sx = filter->getScaleX(), sy = filter->getScaleY();
    picture->setAnchorPoint(Vec2(0, 1));
    picture->setScaleWithSize(sx * 88, sy * 88);
    picture->setPositionUI(r.origin.x + sx * 6, r.origin.y + sy * 6);
    layers->addChild(layer, 1, picture);
    frame->setAnchorPoint(Vec2(0, 1));
    frame->setScaleX(sx);
    frame->setScaleY(sy);
    frame->setPositionUI(r.origin);
    // Depths 0, 1 and 2 put the picture over the background and the frame over both. The returned
    // list has the same order.
    layers->addChild(layer, 2, frame);
    return {filter, picture, frame};
}

// Gives six corners in steps of 60 degrees, starting to the right of the centre. The factors bend
// the regular shape a little: corners 0 and 3 are pulled in to 0.97 of the radius, while the other
// four are widened by 1.02 and flattened by 0.99. With radius 100 around (0, 0), corner 0 is (97,
// 0) and corner 1 about (51, 85.7).
std::vector<Vec2> UiUtils::getHexagonPoints(const Vec2& centre, float radius) {
    std::vector<Vec2> points;
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i * M_PI / 3.0);
        // Corners 0 and 3 lie on the horizontal axis, where the sine is zero or as good as zero,
        // so their 1.01 has next to no effect.
        const bool side = i == 0 || i == 3;
        const float kx = side ? 0.97f : 1.02f;
        const float ky = side ? 1.01f : 0.99f;
        points.emplace_back(centre.x + std::cos(a) * radius * kx, centre.y + std::sin(a) * radius * ky);
    }
    return points;
}

UiUtils::SpriteList UiUtils::createBattleUnitThumbnail(GameScene* scene, int layer, const std::string& key,
                                                       int unitId, float scale) {
    const LayoutCache* entry = entryOf(scene, key, "createBattleUnitThumbnail");
    if (!entry) return {};
    const Rect& r = entry->rect;
    LayerManager* layers = LayerManager::getInstance();
    GameSprite* background = GameSprite::createWithSpriteFrameName("battle_attribute_bg.png");
    if (!background) return {};
    background->setPositionUI(r.origin);
    background->setScaleWithSize(r.size.width, r.size.height);
    layers->addChild(layer, 0, background);
    // From here on a failure returns what has been made so far instead of an empty list. The
    // result holds no sprite without an entry or background, one without a unit or badge, two
    // without a face, and otherwise three. Check the size before using an index.
    SpriteList sprites{background};
    const UnitMst* unit = UnitMstList::shared()->getObject(unitId);
    if (!unit) return sprites;

    char badgeName[64];
    // The element's number is part of the frame's name: element 3 asks for battle_attribute_3.png.
    // An element without such a frame ends the thumbnail at the background.
    std::snprintf(badgeName, sizeof(badgeName), "battle_attribute_%d.png", unit->getElement());
    GameSprite* badge = GameSprite::createWithSpriteFrameName(badgeName);
    if (!badge) return sprites;
    badge->setPositionUI(r.origin);
    badge->setScaleWithSize(r.size.width, r.size.height);
    // Depth 2 leaves room for the clipped face at depth 1, between background and badge.
    layers->addChild(layer, 2, badge);
    sprites.push_back(badge);

    GameSprite* face = GameSprite::init(CommonUtils::getTextureForCpk(GameUtils::getUnitThumImage(unitId)));
    if (!face) return sprites;
    const Size badgeSize = badge->getContentSize();
    // Half the badge's height as drawn, so it must be read after the badge was scaled. A content
    // height of 120 at a scale of 0.5 gives a radius of 30 and a face of 60 by 60.
    const float radius = badgeSize.height * badge->getScaleY() * 0.5f;
    face->setScaleWithSize(2 * radius, 2 * radius);
    face->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Goes from the badge's position, turned back into UI coordinates, to its middle by adding
    // half its content size. That half is multiplied by the scale passed in, not by the badge's
    // own: 120 by 120 with scale 0.5 adds 30 on each axis. The face and its hexagon share this
    // centre.
    const Vec2 centre = Coord::CCStoUI(badge->getPosition()) +
                        Vec2(badgeSize.width * 0.5f * scale, badgeSize.height * 0.5f * scale);
    face->setPositionUI(centre);
    // The list gets the face sprite itself, while the clipping node made next is not returned.
    sprites.push_back(face);
    GraphicUtils::createClipSpriteWithPolygon(layer, 1, face,
                                              GraphicUtils::getPolygonNode(getHexagonPoints(centre, radius)));
    return sprites;
}

// ---------------------------------------------------------------- text

StringLabelList* UiUtils::createTextLabel(GameScene* scene, int layer, const std::string& key,
                                          const std::string& text, const Vec2& offset, int align) {
    const LayoutCache* entry = entryOf(scene, key, "createTextLabel");
    if (!entry) return nullptr;
    StringLabelList* label =
        createTextLabel(scene, layer, text, entry->rect.origin + offset, entry->id, align);
    // Labels made from a layout entry have no shadow. The check is needed because the builder it
    // calls may return null.
    if (label) label->setShadowFlg(false);
    return label;
}

StringLabelList* UiUtils::createIndentTextLabel(GameScene* scene, int layer, const std::string& key,
                                                const std::string& text, const Vec2& offset, int align) {
    const LayoutCache* entry = entryOf(scene, key, "createIndentTextLabel");
    if (!entry) return nullptr;
    // Takes the entry's width and height as the text's frame, and its id too. createTextLabel
    // passes on only the origin and the id.
    return GraphicUtils::drawString(layer, text, entry->rect.origin.x + offset.x, entry->rect.origin.y + offset.y,
                                    entry->rect.size.width, entry->rect.size.height, kWhite, align, entry->id, 0,
                                    true, true, 0);
}

BitmapLabelEx* UiUtils::createBitMapLabel(GameScene* scene, int layer, const std::string& key,
                                          const std::string& text, int fontType, const Vec2& offset,
                                          const Vec2& anchor, bool usePack) {
    // The font is checked before the layout, so an unknown type is logged even when the entry is
    // missing too. An empty stem is the sign for a type outside the table.
    const std::string stem = fontStem(fontType);
    if (stem.empty()) {
        ENGINE_LOGW(kTag, "createBitMapLabel: font type %d is not in the font table", fontType);
        return nullptr;
    }
    const LayoutCache* entry = entryOf(scene, key, "createBitMapLabel");
    if (!entry) return nullptr;
    BitmapLabelEx* label = BitmapLabelEx::create();
    // One stem names both files, the picture (.png) and the description (.fnt), so the two must be
    // stored under the same name.
    Texture2D* image = CommonUtils::getTextureForResourceCpk(stem + ".png");
    label->setOpacity(255);
    label->setFontFile(stem + ".fnt");
    label->setAnchorPoint(anchor);
    label->setPositionUI(entry->rect.origin + offset);
    label->setString(text);
    label->setUseCpk(usePack);
    label->setFontTexture(image);
    // Comes after the font, text, pack flag and texture have been set, so the label is updated
    // with all of them. It joins the layer after that.
    label->updateStringV3();
    LayerManager::getInstance()->addChild(layer, 0, label);
    return label;
}

BitmapLabelEx* UiUtils::createBitMapLabel(GameScene* scene, int layer, const std::string& key,
                                          const std::string& text, int fontType, bool usePack) {
    // The short form: no offset, and the entry's origin is the label's top left corner.
    return createBitMapLabel(scene, layer, key, text, fontType, Vec2(0, 0), Vec2(0, 1), usePack);
}

// ---------------------------------------------------------------- controls

SpriteButton* UiUtils::createButton(GameScene* scene, int layer, const std::string& key,
                                    const std::string& normalFrame, const std::string& pressedFrame,
                                    const Vec2& offset, Callback callback) {
    const LayoutCache* entry = entryOf(scene, key, "createButton");
    if (!entry) return nullptr;
    // The callback is moved into the button, so it cannot be used here afterwards. The entry gives
    // the place only.
    return SpriteButton::create(layer, entry->rect.origin.x + offset.x, entry->rect.origin.y + offset.y,
                                GameSprite::createWithSpriteFrameName(normalFrame),
                                GameSprite::createWithSpriteFrameName(pressedFrame), std::move(callback));
}

SpriteButton* UiUtils::createButton(GameScene* scene, int layer, const std::string& key,
                                    const std::string& normalFrame, const std::string& pressedFrame,
                                    const std::string& labelFrame, const std::string& pressedLabelFrame,
                                    const Vec2& offset, Callback callback) {
    const LayoutCache* entry = entryOf(scene, key, "createButton");
    if (!entry) return nullptr;
    // The button takes (normal, label, pressed, pressed label).
    return SpriteButton::createWithSpriteFrameName(layer, entry->rect.origin.x + offset.x,
                                                   entry->rect.origin.y + offset.y, normalFrame, labelFrame,
                                                   pressedFrame, pressedLabelFrame, 0, std::move(callback));
}

GameSprite* UiUtils::createButton(GameScene* scene, int layer, const std::string& key, const Color3B& colour,
                                  int opacity, float dy, Callback callback) {
    const LayoutCache* entry = entryOf(scene, key, "createButton");
    if (!entry) return nullptr;
    GameSprite* fill = GraphicUtils::getFillSprite(entry, colour, opacity);
    if (!fill) return nullptr;
    fill->setAnchorPoint(Vec2(0, 1));
    // Uses the same origin and dy as the button below, so the coloured area and the touch area
    // stay together. A change to one position must be made to the other.
    setSpritePositon(fill, entry->rect.origin, dy);
    LayerManager::getInstance()->addChild(layer, 0, fill);
    // One sprite serves as both the normal and the pressed picture, so the button looks the same
    // while held. The caller gets the fill sprite back, not the button.
    SpriteButton::create(layer, entry->rect.origin.x, entry->rect.origin.y + dy, fill, fill, std::move(callback));
    return fill;
}

bool UiUtils::placeTimer(GameScene* scene, CEndTimerLabel* timer, const std::string& key) {
    // The timer is made by the caller and only placed here. A false result means it was left
    // untouched, since both checks come before the first change.
    if (!timer) return false;
    const LayoutCache* entry = entryOf(scene, key, "createTimer");
    if (!entry) return false;
    // The origin goes to the timer's own setPosition, not to setPositionUI as with the sprites
    // above.
    timer->setPosition(entry->rect.origin);
    timer->SetTextFrameSize(entry->rect.size);
    // For text, the entry's id holds the font size.
    timer->SetTextFontSize(entry->id);
    return true;
}
