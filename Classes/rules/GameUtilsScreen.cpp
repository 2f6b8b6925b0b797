// The screen helpers of GameUtils: count badges, touch rectangles and the
// helper list map.
#include <string>
#include <vector>

#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "core/Touch.h"
#include "player/UserTeamInfo.h"
#include "rules/GameUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/UICacheList.h"
#include "ui/UICacheOwner.h"

using namespace engine;

namespace {
constexpr const char* kBadgeFrame = "countbadge.png";
constexpr const char* kBadgeFont = "font/badge_num18_font.fnt";
constexpr const char* kBadgeFontImage = "font/badge_num18_font.png";
constexpr const char* kBadgeSortFont = "font/badge_num18_font_sort.fnt";
constexpr const char* kBadgeSortFontImage = "font/badge_num18_font_sort.png";
}  // namespace

// ---------------------------------------------------------------- badges

void GameUtils::drawCountBadge(UICacheOwner* scene, const std::string& name, int layer, int z, float x, float y,
                               int count) {
    if (!scene) return;
    const bool capped = count > 99;
    const std::string key = std::to_string(capped ? 99 : count) + (capped ? "+" : "");
    UICacheList* cache = scene->getUICacheList();
    GameSprite* sprite = cache->getSprite(name, key);
    if (!sprite) {
        sprite = GameSprite::createWithSpriteFrameName(kBadgeFrame);
        if (!sprite) sprite = GameSprite::createFill(30, 30, Color3B(220, 40, 40));
        sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
        cache->setSprite(name, key, sprite);
    }
    sprite->setVisible(true);
    GameLayer* target = LayerManager::getInstance()->get(layer);
    if (sprite->getParent() != target) {
        if (sprite->getParent()) sprite->removeFromParentAndCleanup(false);
        LayerManager::getInstance()->addChild(layer, z, sprite);
    }
    sprite->setPosition(CommonUtils::convertPosition(layer, x, y));
    BitmapLabelEx* label = cache->getBitmapLabelEx(name, key);
    if (!label) {
        label = BitmapLabelEx::createV3(layer, z + 1, x, y, key, 1.0f, capped ? kBadgeSortFont : kBadgeFont,
                                        capped ? kBadgeSortFontImage : kBadgeFontImage, Vec2(0.5f, 0.5f), true);
        if (!label) return;
        cache->setBitmapLabelEx(name, key, label);
    }
    label->setVisible(true);
    label->setPosition(CommonUtils::convertPosition(layer, x, y));
}

void GameUtils::clearCountBadge(UICacheOwner* scene, const std::string& name, int n) {
    if (!scene) return;
    UICacheList* cache = scene->getUICacheList();
    for (int i = 1; i <= n; ++i) {
        const std::string key = std::to_string(i);
        if (GameSprite* sprite = cache->getSprite(name, key)) sprite->setVisible(false);
        if (BitmapLabelEx* label = cache->getBitmapLabelEx(name, key)) label->setVisible(false);
    }
}

// ---------------------------------------------------------------- touches

Vec2 GameUtils::getTouchPoint(Touch* touch) { return touch ? touch->getLocationInView() : Vec2(); }

bool GameUtils::isTouchRect(const Vec2& point, float x, float y, float width, float height) {
    const Vec2 shifted(point.x + float(CommonUtils::getScreenStartX()), point.y + float(CommonUtils::getScreenStartY()));
    return Rect(x, y, width, height).containsPoint(shifted);
}

bool GameUtils::isTouchRect(const Vec2& point, const LayoutCache* slot) {
    if (!slot) return false;
    const Rect& r = slot->rect;
    return isTouchRect(point, r.origin.x, r.origin.y, r.size.width, r.size.height);
}

bool GameUtils::isTouchRect(Touch* touch, const LayoutCache* slot) { return isTouchRect(getTouchPoint(touch), slot); }

// ---------------------------------------------------------------- helper lists

void GameUtils::castReinInfoAtMapData(std::map<int, std::string>& map, const std::string& text) {
    map = UserTeamInfo::reinSlotMap(text);
}
