/*
 * Draws the small labels and badges laid over unit and arms thumbnails: level, status figure,
 * stars, party, leader, follow, guest and similar marks. Pieces live in the scene's caches under a
 * thumbnail key plus an element name, so the first call makes a piece and later calls find it
 * again. The setParamIcon overloads turn a sort state into the piece to show and pass the rest on
 * as hidden. Level labels go through cachedFrame, cachedNumber and fitPair in that order, because
 * the fit needs both parts and their text. The arms overload also switches number batches shared
 * by the whole scene.
 */
#include "rules/UnitUtils.h"

#include <initializer_list>
#include <string>

#include "base/Log.h"
#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "nodes/SpriteBatchNode.h"
#include "player/UnitStatusInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserUnitInfo.h"
#include "rules/GameUtils.h"
#include "rules/SummonerUnitUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCheck.h"
#include "ui/StringLabelList.h"
#include "ui/UICacheList.h"
#include "ui/UICacheOwner.h"

using namespace engine;

namespace {

constexpr const char* kTag = "UnitUtils";
constexpr const char* kLvFont = "font/common_num20_font.fnt";
constexpr const char* kLvTexture = "font/common_num20_font.png";
// Used with the kLvFont table as well, so both level textures must keep their glyphs in the same
// places.
constexpr const char* kLvMaxTexture = "font/common_num20_font_orange.png";
constexpr const char* kStatusFont = "font/common_num22_font.fnt";
constexpr const char* kStatusTexture = "font/common_num22_font.png";
constexpr const char* kArmsLvFont = "font/common_num32_font.fnt";
constexpr const char* kArmsLvTexture = "font/common_num32_font.png";
constexpr int kLabelZ = 100;
constexpr int kBadgeZ = 100;
// Lower than the labels and badges at 100, so those draw over the diamond and the not-owned text
// within a layer.
constexpr int kPlateZ = 10;
// The starting scale handed to fitPair for arms levels; a wide pair shrinks further from here.
constexpr float kArmsLvScale = 0.75f;

// The frame, layer and z count only when the sprite is first made; a cached sprite comes back as
// it is, whatever frame is asked for. Returns null when the frame can't be made, and nothing is
// cached then, so the next call tries again.
GameSprite* cachedFrame(UICacheOwner* scene, const std::string& key, const char* element, const char* frame,
                        int layer, int z) {
    GameSprite* sprite = scene->getCacheSprite(key, element);
    if (sprite) return sprite;
    sprite = GameSprite::createWithSpriteFrameName(frame);
    if (!sprite) {
        ENGINE_LOGW(kTag, "no sprite frame %s", frame);
        return nullptr;
    }
    // Added at (0, 0) because the callers set anchor, scale and position themselves afterwards.
    LayerManager::getInstance()->addSprite(layer, sprite, 0, 0, z);
    scene->setCacheSprite(key, element, sprite);
    return sprite;
}

// The cached number under (key, element) showing text, else a new one made
// with that font at (x, y), scale 1. A cached one keeps the texture it was
// made with.
BitmapLabelEx* cachedNumber(UICacheOwner* scene, const std::string& key, const char* element, int layer,
                            const std::string& text, float x, float y, const char* table, const char* texture,
                            const Vec2& anchor) {
    UICacheList* cache = scene->getUICacheList();
    BitmapLabelEx* label = cache->getBitmapLabelEx(key, element);
    if (!label) {
        label = BitmapLabelEx::createV3(layer, kLabelZ, x, y, text, 1.0f, table, texture, anchor, true);
        if (!label) return nullptr;
        cache->setBitmapLabelEx(key, element, label);
    } else if (label->getString() != text) {
        // Reached only when the text differs, so redrawing an unchanged number doesn't rebuild its
        // glyphs.
        label->updateStringV3(text);
    }
    // A reused label may still be in the middle of an animation or a fade, so it is brought back
    // to rest and full opacity.
    label->stopAllAnime();
    label->setOpacity(255);
    // A thumbnail's level or figure stands on the thumbnail's lower edge.
    label->addLayoutMarks(layout_marks::ON_PURPOSE);
    return label;
}

// Width as drawn, with each part's own scale applied: a 60 wide sprite and a 40 wide label, both
// at 0.75, give 45 + 30 = 75.
float shownWidth(const GameSprite* sprite, const BitmapLabelEx* label) {
    return sprite->getContentSize().width * sprite->getScaleX() + label->getWidth() * label->getScaleX();
}

// Both parts at the base scale, shrunk together when they are wider than
// the thumbnail; returns the left edge that centres them on it. The scale
// starts again from the base on every call, so a shorter number grows back.
float fitPair(GameSprite* sprite, BitmapLabelEx* label, float x, float w, float baseScale) {
    sprite->setScale(baseScale);
    label->setScale(baseScale);
    float total = shownWidth(sprite, label);
    // With x 10, w 100 and parts of 60 and 65 at base scale 1, the total is 125, the factor 0.8
    // and the left edge 10. Parts totalling 80 keep their scale and start at 20. The test for a
    // total above 0 keeps the division valid.
    if (w < total && total > 0) {
        const float factor = w / total;
        sprite->setScale(baseScale * factor);
        label->setScale(baseScale * factor);
        // Measured again because the centring below needs the width after shrinking.
        total = shownWidth(sprite, label);
    }
    return x + (w - total) * 0.5f;
}

// A badge made once with its scale and moved to (x, y) on every call.
GameSprite* badgeAt(UICacheOwner* scene, const std::string& key, const char* element, const char* frame, int layer,
                    float scale, float x, float y) {
    if (!scene) return nullptr;
    GameSprite* sprite = scene->getCacheSprite(key, element);
    if (!sprite) {
        sprite = cachedFrame(scene, key, element, frame, layer, kBadgeZ);
        if (!sprite) return nullptr;
        sprite->setScale(scale);
    }
    // Outside the creation branch, so a badge follows its thumbnail when the list scrolls or is
    // laid out again.
    sprite->setPositionUI(x, y);
    return sprite;
}

// The id is looked up in the arms table or the unit table depending on isArms, so a wrong flag
// compares against an unrelated row. A missing row counts as not at maximum. The match is exact:
// with a maximum of 80, only level 80 gives true.
bool isAtMaxLevel(int id, int level, bool isArms) {
    if (isArms) {
        const ArmsMst* row = ArmsMstList::shared()->getObject(id);
        return row && level == row->getMaxLv();
    }
    const UnitMst* row = UnitMstList::shared()->getObject(id);
    return row && level == row->getMaxLv();
}

// The sort's number at the middle of the foot under the element of its
// sort state; every other number of the row hidden. A state without a
// number hides them all.
void drawStatusNumber(UICacheOwner* scene, const std::string& key, int layer, int sortState, int value, float x,
                      float y, float w, float h, bool visible) {
    UICacheList* cache = scene->getUICacheList();
    static const char* const kHidden[] = {"hp_num", "atk_num", "def_num",   "mdef_num",   "Cost_num",
                                          "QB_num", "SQB_num", "dot",       "sphere_num", "cost_frame"};
    // Hiding comes first so that a number left from an earlier sort can't stay under the new one.
    // An element chosen in the switch below must therefore also be in this list. Numbers not made
    // yet are skipped.
    for (const char* name : kHidden) {
        if (BitmapLabelEx* label = cache->getBitmapLabelEx(key, name)) label->setVisible(false);
    }
    const char* element = nullptr;
    switch (sortState) {
    case 4: element = "hp_num"; break;
    case 5: element = "atk_num"; break;
    case 6: element = "def_num"; break;
    case 7: element = "mdef_num"; break;
    case 9: element = "cost_frame"; break;
    default: break;
    }
    // States without a number stop here, after the hiding is done.
    if (!element) return;
    // Cut to whole units so the glyphs don't land between pixels: x 10 and w 75 give 47.5, which
    // becomes 47.
    const float px = static_cast<float>(static_cast<int>(x + w * 0.5f));
    const float py = static_cast<float>(static_cast<int>(y + h));
    BitmapLabelEx* label = cachedNumber(scene, key, element, layer, std::to_string(value), px, py, kStatusFont,
                                        kStatusTexture, Vec2(0.5f, 0));
    if (!label) return;
    label->setAnchorPoint(Vec2(0.5f, 0));
    // Placed again even when just made, since a cached label still has the position of its last
    // call.
    label->setPositionUI(Vec2(px, py));
    label->setVisible(visible);
}

}  // namespace

// ---------------------------------------------------------------- unit labels

void UnitUtils::setParamIcon(UICacheOwner* scene, const std::string& key, int layer, UserUnitInfo* unit,
                             int sortState, float x, float y, float w, float h) {
    // The three groups of sort states don't overlap, so at most one of level, number and stars
    // shows. The level and star calls are made even when their flag is false, because that is how
    // a piece from the previous sort gets hidden. A state in no group, such as 10, hides all
    // three.
    if (!scene || !unit) return;
    const bool level = sortState == 0 || sortState == 1 || sortState == 3 || sortState == 8;
    const bool number = (sortState >= 4 && sortState <= 7) || sortState == 9;
    const bool stars = sortState == 2;
    // A summoner's unit id is looked up as an arms id, which is why isSummoner is passed as the
    // isArms flag.
    setLvIconNoneBatch(scene, key, layer, unit->getUnitID(), unit->getUnitLv(), x, y, w, h, unit->isSummoner(),
                       level);
    setStatusIconNoneBatch(scene, key, layer, unit, x, y, w, h, sortState, number);
    GraphicUtils::setRareIcon(scene, key, layer, kLabelZ, unit, x, y, w, h, stars);
}

// Places the level plate and its number side by side, centred on the thumbnail's lower edge. With
// visible false both parts are still made, fitted and placed, then hidden. It is also used for
// arms, with isArms true.
void UnitUtils::setLvIconNoneBatch(UICacheOwner* scene, const std::string& key, int layer, int id, int level,
                                   float x, float y, float w, float h, bool isArms, bool visible) {
    if (!scene) return;
    const bool atMax = isAtMaxLevel(id, level, isArms);
    GameSprite* sprite =
        cachedFrame(scene, key, "lv_label", atMax ? "txt_lv_orange.png" : "txt_lv.png", layer, kLabelZ);
    if (!sprite) return;
    sprite->stopAllActions();
    sprite->setOpacity(255);
    BitmapLabelEx* label = cachedNumber(scene, key, "lv_num", layer, std::to_string(level), x, y + h, kLvFont,
                                        atMax ? kLvMaxTexture : kLvTexture, Vec2(0, 0));
    if (!label) return;
    // Must come after the number has its new text, as the fit measures it. It also sets both
    // scales, which the label position below depends on.
    const float left = fitPair(sprite, label, x, w, 1.0f);
    sprite->setAnchorPoint(Vec2(0, 0));
    label->setAnchorPoint(Vec2(0, 0));
    sprite->setPositionUI(left, y + h);
    // The number starts where the scaled plate ends: with left 10 and a 60 wide plate at scale
    // 0.8, that is 58.
    label->setPositionUI(Vec2(left + sprite->getContentSize().width * sprite->getScaleX(), y + h));
    sprite->setVisible(visible);
    label->setVisible(visible);
}

// Picks the figure for the sort state from the unit and leaves the drawing to drawStatusNumber. A
// state with no figure still goes through, so that old numbers are hidden.
void UnitUtils::setStatusIconNoneBatch(UICacheOwner* scene, const std::string& key, int layer, UserUnitInfo* unit,
                                       float x, float y, float w, float h, int sortState, bool visible) {
    if (!scene || !unit) return;
    int value = 0;
    switch (sortState) {
    case 4: value = unit->getTotalHp(); break;
    case 5: value = unit->getTotalAtk(); break;
    case 6: value = unit->getTotalDef(); break;
    case 7: value = unit->getTotalMDef(); break;
    case 9: {
        // Only a summoner has an arms cost to show.
        const ArmsMst* arms = unit->isSummoner() ? ArmsMstList::shared()->getObject(unit->getUnitID()) : nullptr;
        // -1 matches no case in drawStatusNumber, so the thumbnail shows no number instead of a
        // cost of 0.
        if (!arms) sortState = -1;
        else value = arms->getCost();
        break;
    }
    default: break;
    }
    drawStatusNumber(scene, key, layer, sortState, value, x, y, w, h, visible);
}

// Same split of sort states as the unit overload, but the figures come straight from the status
// record. The cost is read for any record here, without the summoner check or the arms lookup.
void UnitUtils::setParamIcon(UICacheOwner* scene, const std::string& key, int layer, const UnitStatusInfo* status,
                             int sortState, float x, float y, float w, float h) {
    if (!scene || !status) return;
    const bool level = sortState == 0 || sortState == 1 || sortState == 3 || sortState == 8;
    const bool number = (sortState >= 4 && sortState <= 7) || sortState == 9;
    const bool stars = sortState == 2;
    setLvIconNoneBatch(scene, key, layer, status->getUnitID(), status->getLv(), x, y, w, h, status->isSummoner(),
                       level);
    int value = 0;
    switch (sortState) {
    case 4: value = status->getMaxHp(); break;
    case 5: value = status->getAtk(); break;
    case 6: value = status->getDef(); break;
    case 7: value = status->getMdef(); break;
    case 9: value = status->getCost(); break;
    default: break;
    }
    drawStatusNumber(scene, key, layer, sortState, value, x, y, w, h, number);
    GraphicUtils::setRareIcon(scene, key, layer, kLabelZ, status->getRare(), x, y, w, h, stars);
}

// ---------------------------------------------------------------- badges

GameSprite* UnitUtils::setPartyIcon(UICacheOwner* scene, const std::string& key, int layer, float x, float y, int w,
                                    bool textStyle, float scale) {
    if (!scene) return nullptr;
    GameSprite* sprite = scene->getCacheSprite(key, "party_icon");
    if (!sprite) {
        // The style picks the frame only when the badge is first made; a later call with the other
        // style gets the existing badge.
        const char* frame = textStyle ? "txt_party.png" : "c_label_blue22_party.png";
        sprite = cachedFrame(scene, key, "party_icon", frame, layer, kBadgeZ);
        if (!sprite) return nullptr;
        sprite->setScale(scale);
        sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
        // Started once, at creation, so repeated calls don't stack a second flashing animation on
        // the same badge.
        GameUtils::setAnimeFlashing(sprite, scene->getAnimeStopList(), scene->getAnimeFlashList(), false);
    }
    // The halving is done on integers, so a width of 75 moves the badge 37 to the right, not 37.5.
    sprite->setPositionUI(x + static_cast<float>(w / 2), y + 7);
    return sprite;
}

// Friend and leader badges have separate cache elements, so each keeps its own frame; neither call
// hides the other's badge.
GameSprite* UnitUtils::setLeaderLabelIcon(UICacheOwner* scene, const std::string& key, int layer, float x, float y,
                                          bool isFriend, float scale) {
    return isFriend ? badgeAt(scene, key, "friend_icon", "txt_friend.png", layer, scale, x + 2.5f, y - 4)
                    : badgeAt(scene, key, "leader_icon", "txt_leader.png", layer, scale, x + 2.5f, y - 4);
}

GameSprite* UnitUtils::setFollowLabelIcon(UICacheOwner* scene, const std::string& key, int layer, float x, float y,
                                          float scale) {
    return badgeAt(scene, key, "follow_icon", "c_label_blue20_follow.png", layer, scale, x + 2.5f, y - 4);
}

GameSprite* UnitUtils::setFollowerLabelIcon(UICacheOwner* scene, const std::string& key, int layer, float x,
                                            float y, float scale) {
    return badgeAt(scene, key, "follower_icon", "c_label_yellow20_follower.png", layer, scale, x + 2.5f, y - 4);
}

GameSprite* UnitUtils::setGuestIcon(UICacheOwner* scene, const std::string& key, int layer, float x, float y,
                                    float w, float h) {
    if (!scene) return nullptr;
    // A cached guest badge is returned untouched, so it keeps the position of its first call,
    // unlike the badges made through badgeAt.
    if (GameSprite* cached = scene->getCacheSprite(key, "guest_icon")) return cached;
    GameSprite* sprite = cachedFrame(scene, key, "guest_icon", "c_label_blue_guest.png", layer, kBadgeZ);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(Vec2(0.5f, 1.0f));
    // The anchor is the top edge, so taking off the badge's height rests its bottom on the
    // thumbnail's lower edge: y 0, h 100 and a badge 20 high put its top at 80.
    sprite->setPositionUI(x + w * 0.5f, y + h - sprite->getContentSize().height);
    return sprite;
}

// Position and size count only when the text is first made. The master row is not used.
StringLabelList* UnitUtils::setNotGetIcon(UICacheOwner* scene, const std::string& key, int layer, const UnitMst*,
                                          float x, float y, float w, float h) {
    if (!scene) return nullptr;
    UICacheList* cache = scene->getUICacheList();
    StringLabelList* text = cache->getStringLabelList(key, "not_get_icon");
    if (!text) {
        text = GraphicUtils::drawString(layer, "未入手", x, y, w, h, Color3B(0, 0, 0), 8, 20, 0, true, true, kPlateZ);
        if (!text) return nullptr;
        cache->setStringLabelList(key, "not_get_icon", text);
    }
    // Shows a cached text again if it was hidden in the meantime.
    text->setVisible(true);
    return text;
}

GameSprite* UnitUtils::setDiaIcon(UICacheOwner* scene, const std::string& key, int layer, const UnitMst*, int count,
                                  float x, float y, float w, float h) {
    (void)w;
    if (!scene) return nullptr;
    GameSprite* sprite = scene->getCacheSprite(key, "dia_icon");
    if (!sprite) {
        sprite = GameSprite::createWithSpriteFrameName("diamond_thum.png");
        if (!sprite) {
            ENGINE_LOGW(kTag, "no sprite frame diamond_thum.png");
            return nullptr;
        }
        sprite->setScale(0.3f);
        sprite->setAnchorPoint(Vec2(0, 1));
        scene->setCacheSprite(key, "dia_icon", sprite);
    }
    LayerManager::getInstance()->addSprite(layer, sprite, x, y + h, kPlateZ);
    UICacheList* cache = scene->getUICacheList();
    if (!cache->getStringLabelList(key, "dia_icon")) {
        // The count begins at the right edge of the scaled diamond; a frame 100 wide at 0.3 moves
        // it 30 from x.
        const float textX = x + sprite->getContentSize().width * sprite->getScaleX();
        if (StringLabelList* text = GraphicUtils::drawString(layer, std::to_string(count), textX, y + h,
                                                             Color3B(255, 255, 255), 1, 24, 0, true))
            cache->setStringLabelList(key, "dia_icon", text);
    }
    return sprite;
}

// ---------------------------------------------------------------- arms labels

void SummonerUnitUtils::setParamIcon(UICacheOwner* scene, const std::string& key, int layer, UserArmsInfo* arms,
                                     int sortState, float x, float y, float w, float h) {
    // Draws only the level or the stars for one arms entry, then sets which of the scene's number
    // batches show. The batches aren't tied to the key, so the latest call decides for the whole
    // list.
    if (!scene || !arms) return;
    if (sortState == 0 || sortState == 1 || sortState == 3 || sortState == 8) {
        UnitUtils::setLvIconNoneBatch(scene, key, layer, arms->getArmsId(), arms->getLv(), x, y, w, h, true, true);
    } else if (sortState == 2) {
        GraphicUtils::setRareIcon(scene, key, layer, kLabelZ, arms, x, y, w, h, true);
    }
    // The arms list draws its numbers in shared batches, one per look: only
    // the batches of the current sort show.
    struct Batch {
        const char* name;
        // The sort states in which the batch shows; an empty list keeps it hidden in every state.
        std::initializer_list<int> states;
    };
    static const Batch kBatches[] = {
        {"lv_batch", {0, 1, 8, 12}}, {"lvmax_batch", {0, 1, 8, 12}}, {"font_batch", {0, 1, 8, 12}},
        {"font_hp", {4}},           {"font_atk", {5}},              {"font_def", {6}},
        {"font_heal", {7}},         {"rare_batch", {2}},            {"cost_batch", {}},
        {"qblv_batch", {9}},        {"sphere_batch", {}},
    };
    for (const Batch& b : kBatches) {
        SpriteBatchNode* node = scene->getCacheBatchNode(b.name, "");
        // A batch the scene hasn't made is simply passed over.
        if (!node) continue;
        bool shown = false;
        // For sort state 4 only font_hp ends up visible; for state 0 the three level batches do.
        for (int s : b.states) shown = shown || s == sortState;
        node->setVisible(shown);
    }
}

// Arms version of the level label, with a larger font shrunk to 0.75 and hung by its top edge. It
// uses the same cache elements as setLvIconNoneBatch, so under one key whichever runs first
// decides font and frame. zOrder applies to the plate only; the number stays at kLabelZ.
void SummonerUnitUtils::setLvIcon(UICacheOwner* scene, const std::string& key, const std::string&, int layer,
                                  int level, float x, float y, float w, float h, int zOrder) {
    if (!scene) return;
    GameSprite* sprite = cachedFrame(scene, key, "lv_label", "txt_lv.png", layer, zOrder);
    if (!sprite) return;
    sprite->stopAllActions();
    sprite->setOpacity(255);
    BitmapLabelEx* label = cachedNumber(scene, key, "lv_num", layer, std::to_string(level), x, y + h - 10,
                                        kArmsLvFont, kArmsLvTexture, Vec2(0, 1));
    if (!label) return;
    const float left = fitPair(sprite, label, x, w, kArmsLvScale);
    sprite->setAnchorPoint(Vec2(0, 1));
    label->setAnchorPoint(Vec2(0, 1));
    sprite->setPositionUI(left, y + h - 10);
    // The number sits one unit lower than the plate.
    label->setPositionUI(Vec2(left + sprite->getContentSize().width * sprite->getScaleX(), y + h - 9));
}
