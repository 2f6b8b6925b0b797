#include "scene/FriendListBaseScene.h"

#include <algorithm>

#include "player/UserFontSetting.h"
#include "rules/GameUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabel.h"
#include "ui/UICacheList.h"

using namespace engine;

namespace {
constexpr int kZ = 10;
constexpr int kMaxRank = 999;
const Color3B kWhite(255, 255, 255);
}  // namespace

GameSprite* FriendListBaseScene::placeSprite(int layer, const std::string& key, const std::string& name,
                                             const std::string& frame, const LayoutCache* area, float x, float y,
                                             int z, bool sized) {
    if (!area) return nullptr;
    GameSprite* sprite = getCacheSprite(key, name);
    if (!sprite) {
        sprite = GameSprite::createWithSpriteFrameName(frame);
        if (!sprite) return nullptr;
        sprite->setAnchorPoint(Vec2(0, 1));
        if (sized) sprite->setScaleWithSize(area->rect.size.width, area->rect.size.height);
        LayerManager::getInstance()->addChild(layer, z, sprite);
        setCacheSprite(key, name, sprite);
    } else if (!sprite->getParent()) {
        LayerManager::getInstance()->addChild(layer, z, sprite);
    }
    sprite->setPositionUI(x + area->rect.origin.x, y + area->rect.origin.y);
    return sprite;
}

StringLabel* FriendListBaseScene::placeLabel(int layer, const std::string& key, const std::string& name,
                                             const std::string& text, const Color3B& colour, const LayoutCache* area,
                                             float x, float y) {
    if (!area) return nullptr;
    UserFontSetting::CSetting font(NAME_FONT);
    StringLabel* label = getCacheStringLabel(layer, key, name, text, colour, 4, area->id);
    if (!label) return nullptr;
    if (!label->getParent()) LayerManager::getInstance()->addChild(layer, label);
    label->setLocalZOrder(kZ);
    label->setUIPosition(layer, x + area->rect.origin.x, y + area->rect.origin.y + area->rect.size.height / 2);
    return label;
}

GameSprite* FriendListBaseScene::drawFrame(int layer, const std::string& key, const LayoutCache* area, float x,
                                           float y, int tag) {
    GameSprite* frame = placeSprite(layer, key, "frame", "list_plate1.png", area, x, y, 0, true);
    if (frame) frame->setTag(tag);
    return frame;
}

GameSprite* FriendListBaseScene::drawFriendMark(int layer, const std::string& key, const LayoutCache* area, float x,
                                                float y) {
    return placeSprite(layer, key, "friend_mark", "txt_friend.png", area, x, y, kZ, false);
}

GameSprite* FriendListBaseScene::drawFollowMark(int layer, const std::string& key, const LayoutCache* area, float x,
                                                float y) {
    return placeSprite(layer, key, "friend_mark", "c_label_blue20_follow.png", area, x, y, kZ, false);
}

GameSprite* FriendListBaseScene::drawRankIcon(int layer, const std::string& key, const LayoutCache* area, float x,
                                              float y) {
    return placeSprite(layer, key, "rank_icon", "txt_rank.png", area, x, y, kZ, false);
}

BitmapLabelEx* FriendListBaseScene::drawRank(int layer, const std::string& key, const LayoutCache* area, float x,
                                             float y, int level) {
    if (!area) return nullptr;
    const Vec2 at(x + area->rect.origin.x + area->rect.size.width, y + area->rect.origin.y);
    BitmapLabelEx* rank = getCacheBitmapLabelEx(key, "rank");
    if (!rank) {
        rank = BitmapLabelEx::createV3(layer, kZ, at.x, at.y, std::to_string(std::min(level, kMaxRank)), 0.8f,
                                       "font/common_num32_font.fnt", "font/common_num32_font.png", Vec2(1, 1), true);
        if (rank) setCacheBitmapLabelEx(key, "rank", rank);
        return rank;
    }
    if (!rank->getParent()) LayerManager::getInstance()->addChild(layer, kZ, rank);
    rank->setPositionUI(at);
    return rank;
}

GameSprite* FriendListBaseScene::drawFavorite(int layer, const std::string& key, const LayoutCache* area, float x,
                                              float y) {
    GameSprite* star = placeSprite(layer, key, "favorite", "star_favorite.png", area, x, y, kZ, false);
    if (star) getUICacheList()->setIsVisible(key, true);
    return star;
}

StringLabel* FriendListBaseScene::drawName(int layer, const std::string& key, const LayoutCache* area, float x,
                                           float y, const std::string& name, bool favourite) {
    return placeLabel(layer, key, "name", name, kWhite, area, x + (favourite ? FAVOURITE_SHIFT : 0), y);
}

GameSprite* FriendListBaseScene::drawTitleIcon(int layer, const std::string& key, const LayoutCache* area, float x,
                                               float y) {
    return placeSprite(layer, key, "title_icon", "title_icon.png", area, x, y, kZ, false);
}

StringLabel* FriendListBaseScene::drawTitle(int layer, const std::string& key, const LayoutCache* area, float x,
                                            float y, const std::string& title, int colourId) {
    return placeLabel(layer, key, "title", GameUtils::createTitleString(title), GameUtils::getTitleColor3B(colourId),
                      area, x, y);
}

GameSprite* FriendListBaseScene::drawLine(int layer, const std::string& key, const LayoutCache* area, float x,
                                          float y) {
    return placeSprite(layer, key, "line", "list_plate_line.png", area, x, y, kZ, true);
}
