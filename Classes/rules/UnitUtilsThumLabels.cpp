#include "rules/UnitUtils.h"

#include <string>

#include "base/Log.h"
#include "player/UserUnitInfo.h"
#include "rules/GameUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/NodeUtils.h"
#include "ui/UICacheList.h"
#include "ui/UICacheOwner.h"

using namespace engine;

namespace {

constexpr const char* kTag = "UnitUtils";
constexpr const char* kNumFont = "font/common_num20_font.fnt";
constexpr const char* kNumTexture = "font/common_num20_font.png";
constexpr int kLabelZ = 100;

GameSprite* cachedFrame(UICacheOwner* scene, const std::string& key, const char* element, const char* frame,
                        int layer, int z) {
    GameSprite* sprite = scene->getCacheSprite(key, element);
    if (sprite) return sprite;
    sprite = GameSprite::createWithSpriteFrameName(frame);
    if (!sprite) {
        ENGINE_LOGW(kTag, "no sprite frame %s", frame);
        return nullptr;
    }
    LayerManager::getInstance()->addSprite(layer, sprite, 0, 0, z);
    scene->setCacheSprite(key, element, sprite);
    return sprite;
}

// A number of the thumbnail's foot, made once per key and element.
BitmapLabelEx* cachedNumber(UICacheOwner* scene, const std::string& key, const char* element, int layer,
                            const std::string& text, float x, float y, const Vec2& anchor) {
    UICacheList* cache = scene->getUICacheList();
    BitmapLabelEx* label = cache->getBitmapLabelEx(key, element);
    if (!label) {
        label = BitmapLabelEx::createV3(layer, kLabelZ, x, y, text, 1.0f, kNumFont, kNumTexture, anchor, true);
        if (!label) return nullptr;
        cache->setBitmapLabelEx(key, element, label);
    } else if (label->getString() != text) {
        label->updateStringV3(text);
    }
    label->setPositionUI(Vec2(x, y));
    return label;
}

void hideNumber(UICacheOwner* scene, const std::string& key, const char* element) {
    if (BitmapLabelEx* label = scene->getUICacheList()->getBitmapLabelEx(key, element)) label->setVisible(false);
}

}  // namespace

void UnitUtils::setParamIcon(UICacheOwner* scene, const std::string& key, int layer, UserUnitInfo* unit,
                             int sortState, float x, float y, float w, float h) {
    if (!scene || !unit) return;
    const bool level = sortState == 0 || sortState == 1 || sortState == 3 || sortState == 8;
    const bool stars = sortState == 2;
    // The level label sits left of its number along the thumbnail's foot.
    if (GameSprite* label = cachedFrame(scene, key, "lv_label", "txt_lv.png", layer, kLabelZ)) {
        label->setAnchorPoint(Vec2(0, 0));
        label->setPositionUI(x + 6, y + h);
        label->setVisible(level);
        const float labelWidth = label->getContentSize().width;
        if (BitmapLabelEx* number = cachedNumber(scene, key, "lv_num", layer, std::to_string(unit->getUnitLv()),
                                                 x + 6 + labelWidth, y + h, Vec2(0, 0)))
            number->setVisible(level);
    }
    static const char* const kStatusNames[] = {"hp_num", "atk_num", "def_num", "mdef_num"};
    for (const char* name : kStatusNames) hideNumber(scene, key, name);
    if (sortState >= 4 && sortState <= 7) {
        const int values[] = {unit->getTotalHp(), unit->getTotalAtk(), unit->getTotalDef(), unit->getTotalMDef()};
        const int i = sortState - 4;
        if (BitmapLabelEx* number = cachedNumber(scene, key, kStatusNames[i], layer, std::to_string(values[i]),
                                                 static_cast<int>(x + w * 0.5f), static_cast<int>(y + h),
                                                 Vec2(0.5f, 0)))
            number->setVisible(true);
    }
    GraphicUtils::setRareIcon(scene, key, layer, kLabelZ, unit, x, y, w, h, stars);
}

GameSprite* UnitUtils::setPartyIcon(UICacheOwner* scene, const std::string& key, int layer, float x, float y, int w,
                                    bool textStyle, float scale) {
    if (!scene) return nullptr;
    GameSprite* sprite = scene->getCacheSprite(key, "party_icon");
    if (!sprite) {
        const char* frame = textStyle ? "txt_party.png" : "c_label_blue22_party.png";
        sprite = GameSprite::createWithSpriteFrameName(frame);
        if (!sprite) {
            ENGINE_LOGW(kTag, "no sprite frame %s", frame);
            return nullptr;
        }
        sprite->setScale(scale);
        sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
        GameUtils::setAnimeFlashing(sprite, scene->getAnimeStopList(), scene->getAnimeFlashList(), false);
        scene->setCacheSprite(key, "party_icon", sprite);
        LayerManager::getInstance()->addSprite(layer, sprite, 0, 0, 1000);
    }
    sprite->setPositionUI(x + static_cast<float>(w / 2), y + 7);
    return sprite;
}

GameSprite* UnitUtils::setGuestIcon(UICacheOwner* scene, const std::string& key, int layer, float x, float y,
                                    float w, float h) {
    if (!scene) return nullptr;
    if (GameSprite* cached = scene->getCacheSprite(key, "guest_icon")) return cached;
    GameSprite* sprite = GameSprite::createWithSpriteFrameName("c_label_blue_guest.png");
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(Vec2(0.5f, 1.0f));
    LayerManager::getInstance()->addSprite(layer, sprite, 0, 0, kLabelZ);
    sprite->setPositionUI(x + w * 0.5f, y + h - sprite->getContentSize().height);
    scene->setCacheSprite(key, "guest_icon", sprite);
    return sprite;
}
