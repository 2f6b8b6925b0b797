/*
 * Builds common UI pieces in one call: gauges, buttons, sprites, three-part windows and text.
 * Images come from sprite frames or from archive textures, and positions are given in UI space,
 * where y grows downwards. Most builders put their result on the numbered layer through
 * LayerManager, but a gauge is returned for the caller to place. Nothing is kept between calls
 * except the constant font table.
 */
#include "ui/UiUtils.h"

#include <cstdio>

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/ProgressBar.h"
#include "ui/ScaleGameSprite.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

const char* const kTag = "UiUtils";

// One of baseName's pieces from the resource archive, on the layer at z 0.
GameSprite* windowPiece(int layer, const std::string& baseName, const char* format) {
    // The finished name, suffix included, must fit in 511 characters; snprintf cuts a longer one,
    // and the texture lookup then gets the shortened name.
    char name[512];
    std::snprintf(name, sizeof(name), format, baseName.c_str());
    GameSprite* piece = GameSprite::init(CommonUtils::getTextureForResourceCpk(name));
    if (piece) LayerManager::getInstance()->addChild(layer, 0, piece);
    return piece;
}

}  // namespace

// Built on the first call and kept for the process, so the returned reference stays valid.
const std::map<int, std::string>& UiUtils::fontTable() {
    static const std::map<int, std::string> table = {{FONT_NUM16, "font/num16_font"},
                                                     {FONT_NUM32, "font/num32_font"},
                                                     {FONT_NUM32_N, "font/num32_n_font"},
                                                     {FONT_NUM64, "font/num64_font"},
                                                     {FONT_ITEM_NUMBER, "font/item_number"}};
    return table;
}

std::string UiUtils::fontStem(int fontType) {
    const auto it = fontTable().find(fontType);
    return it == fontTable().end() ? std::string() : it->second;
}

CProgressBar* UiUtils::createProgressBar(float width, float height, const std::string& barImage) {
    CScale3GameSprite* frame = CScale3GameSprite::create("image/ui/window/common_gauge_1", 1);
    if (frame) frame->setSize(Size(width, height));
    const std::string image = barImage.empty() ? "image/ui/window/common_gauge_2.png" : barImage;
    // The bar's window starts one unit in, so its ends fall inside the frame's caps.
    GameSprite* bar = GameSprite::init(CommonUtils::getTextureForCpk(image), Rect(1, 0, width - 6, height));
    if (!bar) {
        ENGINE_LOGW(kTag, "createProgressBar: no bar from '%s'", image.c_str());
        return nullptr;
    }
    // Anchors the bar at its top-left corner, so the UI position and the offset given to SetBar
    // count from there.
    bar->setAnchorPoint(Vec2(0, 1));
    bar->setPositionUI(0, 0);
    CProgressBar* gauge = CProgressBar::create();
    if (!gauge) return nullptr;
    gauge->SetBar(frame, bar, Vec2(3, 0));
    gauge->SetPercent(0);
    gauge->scheduleUpdate();
    return gauge;
}

SpriteButton* UiUtils::createDebugButton(GameScene* scene, int layer, const Vec2& point, Callback callback) {
    // The scene serves only as a gate here: without one no button is made, but the button itself
    // is built from the layer number.
    if (!scene) return nullptr;
    return SpriteButton::create(layer, point.x, point.y, GameSprite::createWithSpriteFrameName("btn_square_sub1.png"),
                                GameSprite::createWithSpriteFrameName("btn_square_sub2.png"), std::move(callback));
}

// Sets the scroll range of one axis, from 0 to size, and leaves the other axis as it was.
void UiUtils::addScrollAttribute(GameLayer* layer, float size, bool vertical) {
    if (!layer) return;
    if (vertical) {
        layer->setScrollHeight(0, size);
    } else {
        layer->setScrollWidth(0, size);
    }
}

void UiUtils::addScrollAttribute(int layer, float size, bool vertical) {
    // An unknown layer number gives null here, which the pointer form ignores.
    addScrollAttribute(LayerManager::getInstance()->get(layer), size, vertical);
}

GameSprite* UiUtils::createSprite(int layer, const std::string& frameName, float x, float y, const Vec2& anchor) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frameName);
    // Returns before the layer is touched, so a missing frame adds nothing.
    if (!sprite) return nullptr;
    sprite->setPositionUI(x, y);
    sprite->setAnchorPoint(anchor);
    LayerManager::getInstance()->addChild(layer, 0, sprite);
    return sprite;
}

void UiUtils::setSpritePositon(GameSprite* sprite, const Vec2& point, float dy) {
    // A positive dy moves the sprite down: point y 100 with dy 20 gives 120.
    if (sprite) sprite->setPositionUI(point.x, point.y + dy);
}

UiUtils::SpriteList UiUtils::createVariableWindow(GameScene* /*scene*/, int layer, const std::string& baseName,
                                                  const Vec2& point, const Size& size) {
    GameSprite* top = windowPiece(layer, baseName, "%s_top.png");
    GameSprite* bottom = windowPiece(layer, baseName, "%s_bottom.png");
    GameSprite* centre = windowPiece(layer, baseName, "%s_center.png");
    if (!top || !bottom || !centre) return {};
    // The end pieces keep their own heights and the centre fills what is left, so size.height must
    // be greater than both ends together. With point y 100, height 300, a top of 40 and a bottom
    // of 50, the top starts at 100, the centre at 140 with height 210, and the bottom at 350,
    // ending at 400.
    const float topHeight = top->getContentSize().height;
    const float bottomHeight = bottom->getContentSize().height;
    for (GameSprite* piece : {top, bottom, centre}) piece->setScaleWithWidth(size.width);
    top->setPositionUI(point);
    bottom->setPositionUI(point.x, point.y + size.height - bottomHeight);
    centre->setPositionUI(point.x, point.y + topHeight);
    centre->setScaleWithHeight(size.height - bottomHeight - topHeight);
    // Callers can rely on this order, which differs from the order on screen.
    return {top, bottom, centre};
}

StringLabelList* UiUtils::createTextLabel(GameScene* scene, int layer, const std::string& text, const Vec2& point,
                                          int fontSize, int align) {
    // The scene is only checked for null; the text is drawn in white on the numbered layer.
    if (!scene) return nullptr;
    return GraphicUtils::drawString(layer, text, point.x, point.y, Color3B(255, 255, 255), align, fontSize, 0, true);
}
