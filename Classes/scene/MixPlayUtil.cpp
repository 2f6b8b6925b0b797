/*
 * Draws the captions, numbers, arrows and images of a result screen from layout entries or plain
 * coordinates. Captions, numbers and arrows are first looked up in the scene's caches under a key
 * and name; a miss builds the element and stores it, a hit reuses it, and both end by making it
 * visible. The number overloads funnel into one that does this work, while images bypass the
 * caches. A null scene, missing layout entry or failed creation ends the step with nothing drawn.
 */
#include "scene/MixPlayUtil.h"

#include <cmath>

#include "scene/GameScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabelList.h"

namespace {

constexpr int kNumberZOrder = 5;
constexpr int kLabelAlign = 1;
constexpr const char* kNumberGlyphs = "font/common_num22_font.fnt";
constexpr const char* kNumberTexture = "font/common_num22_font.png";
constexpr const char* kArrowImage = "arrow_r.png";

}  // namespace

void MixPlayUtil::drawStatusLabel(GameScene* scene, int layer, const std::string& key, const std::string& name,
                                  const LayoutCache* layout, const std::string& label, const engine::Color3B& colour) {
    if (!scene) return;
    // On a hit, the text, colour and layout passed in are ignored, so a caption that must change
    // needs another key or name. The layout may be null once the caption is cached.
    StringLabelList* cached = scene->getCacheStringLabelList(key, name);
    if (!cached) {
        if (!layout) return;
        cached = GraphicUtils::drawString(layer, label, layout->rect.origin.x, layout->rect.origin.y, colour,
                                          kLabelAlign, layout->id, 0.0f, false);
        if (!cached) return;
        scene->setCacheStringLabelList(key, name, cached);
    }
    // Runs for cached captions too, so one that was hidden since its last use shows again.
    cached->setIsVisible(true);
}

// Builds a new label on each call and caches nothing; the scene argument is not read. Callers that
// want to update the number later must keep the result, as drawStatusNumV3 does.
BitmapLabelEx* MixPlayUtil::drawBitmapLabelV3(GameScene*, int layer, int zOrder, const std::string& label, float x,
                                              float y, const engine::Vec2& anchor, float scale,
                                              const std::string& glyphTable, const std::string& fontImage) {
    return BitmapLabelEx::createV3(layer, zOrder, x, y, label, scale, glyphTable, fontImage, anchor, true);
}

BitmapLabelEx* MixPlayUtil::drawStatusNumV3(GameScene* scene, int layer, const std::string& key,
                                            const std::string& name, float x, float y, const engine::Vec2& anchor,
                                            const std::string& number, const engine::Color3B& colour, float scale) {
    if (!scene) return nullptr;
    BitmapLabelEx* label = scene->getCacheBitmapLabelEx(key, name);
    if (label) {
        // Only the text changes here. Layer, anchor and scale stay as they were when the label was
        // made, so passing other values for the same key and name has no effect.
        label->updateStringV3(number);
    } else {
        label = drawBitmapLabelV3(scene, layer, kNumberZOrder, number, x, y, anchor, scale, kNumberGlyphs,
                                  kNumberTexture);
        if (!label) return nullptr;
        scene->setCacheBitmapLabelEx(key, name, label);
    }
    label->setColor(colour);
    label->setLocalZOrder(kNumberZOrder);
    label->setPositionUI(x, y);
    label->setVisible(true);
    return label;
}

BitmapLabelEx* MixPlayUtil::drawStatusNumV3(GameScene* scene, int layer, const std::string& key,
                                            const std::string& name, float x, float y, const engine::Vec2& anchor,
                                            const std::string& number, const engine::Color3B& colour) {
    return drawStatusNumV3(scene, layer, key, name, x, y, anchor, number, colour, 1.0f);
}

BitmapLabelEx* MixPlayUtil::drawStatusNumV3(GameScene* scene, int layer, const std::string& key,
                                            const std::string& name, const LayoutCache* layout,
                                            const std::string& number, const engine::Color3B& colour) {
    if (!layout) return nullptr;
    const engine::Rect& r = layout->rect;
    // A rectangle at (100, 200) sized 80 x 24 gives the point (180, 224). With the right edge
    // anchored there, extra digits extend to the left and the number stays right-aligned.
    return drawStatusNumV3(scene, layer, key, name, r.origin.x + r.size.width, r.origin.y + r.size.height,
                           engine::Vec2(1, 0), number, colour, 1.0f);
}

BitmapLabelEx* MixPlayUtil::drawStatusNumV3(GameScene* scene, int layer, const std::string& key,
                                            const std::string& name, const LayoutCache* layout,
                                            const std::string& number) {
    return drawStatusNumV3(scene, layer, key, name, layout, number, engine::Color3B(0, 0, 0));
}

void MixPlayUtil::drawArrow(GameScene* scene, int layer, const std::string& key, const std::string& name, float x,
                            float y, float w, float h) {
    if (!scene) return;
    // A hit skips all placement, so a new position or size for the same key and name is not
    // applied.
    GameSprite* arrow = scene->getCacheSprite(key, name);
    if (!arrow) {
        arrow = GameSprite::createWithSpriteFrameName(kArrowImage);
        if (!arrow) return;
        arrow->setAnchorPoint(engine::Vec2(0, 1));
        // Must come before the height is worked out below, which reads the resulting scale.
        arrow->setScaleWithSize(w, h);
        // The bottom edge sits on y + h, whatever the scaled height rounds to.
        const float shown = std::trunc(arrow->getContentSize().height * arrow->getScaleY());
        // With y = 100, h = 30 and a scaled height of 29.5, shown is 29 and the top goes to 101.
        arrow->setPositionUI(x, y + h - shown);
        scene->setCacheSprite(key, name, arrow);
        LayerManager::getInstance()->addChild(layer, arrow);
    }
    arrow->setVisible(true);
}

GameSprite* MixPlayUtil::drawImg(GameScene* scene, const std::string& layoutName, const std::string& image, int layer,
                                 int, int, int zOrder) {
    const LayoutCache* entry = scene ? scene->getCacheLayout(layoutName) : nullptr;
    if (!entry) return nullptr;
    // Nothing is cached, so a second call puts another sprite on the layer; the returned pointer
    // is the caller's handle to this one.
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(image);
    if (!sprite) return nullptr;
    sprite->setPositionUI(entry->rect.origin.x, entry->rect.origin.y);
    sprite->setScaleWithSize(entry->rect.size.width, entry->rect.size.height);
    LayerManager::getInstance()->addChild(layer, zOrder, sprite);
    return sprite;
}
