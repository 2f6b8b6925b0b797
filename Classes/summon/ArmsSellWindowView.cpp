/*
 * Draws the sale window, a plate with a sell button and two counters, on a given layer. create
 * stores the position and then builds the view, which leaves the button off and both counters at
 * 0. The update methods and setSellButtonEnable change it afterwards; a press only sends an event
 * and sells nothing here.
 */
#include "summon/ArmsSellWindowView.h"

#include "base/CreateHelpers.h"
#include "constants/ViewMessages.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {
constexpr const char* kFrameKey = "SubWindowView";
constexpr float kFrameWidening = 8;
constexpr float kFrameShift = 5;
}  // namespace

// ---------------------------------------------------------------- the plate

bool SubWindowView::init(int layer) {
    if (!BaseView::init()) return false;
    _layer = layer;
    return true;
}

void SubWindowView::drawFrame(const Vec2& position) {
    _frame = createCacheSprite(kFrameKey, "frame", _layer, position.x, position.y, "function_plate.png", Vec2(0, 1));
    if (!_frame) return;
    const float width = _frame->getContentSize().width;
    // A width of 400 gives 408 / 400 = 1.02. The check avoids dividing by zero for a sprite
    // without a size.
    if (width > 0) _frame->setScaleX((width + kFrameWidening) / width);
    // The anchor is the left edge, so widening grows to the right and the plate moves back by 5 +
    // 4 = 9: at x 100 a plate of 400 spans 91 to 499.
    _frame->setPositionUI(position.x - kFrameShift - kFrameWidening / 2, position.y);
}

// ---------------------------------------------------------------- the sale window

ArmsSellWindowView* ArmsSellWindowView::create(int layer, float x, float y) {
    auto* view = new ArmsSellWindowView();
    if (!view->init(layer)) return autoreleasedIf(view, false);
    // createView reads _at, so the position goes in first.
    view->_at = Vec2(x, y);
    view->createView();
    return autoreleasedIf(view, true);
}

void ArmsSellWindowView::createView() {
    const float x = _at.x, y = _at.y;
    drawFrame(_at);
    _sellButton = SpriteButton::createWithSpriteFrameName(_layer, x + 222, y + 21, "btn_middle1.png",
                                                          "btn_middle_label_sale.png", "btn_middle2.png",
                                                          "btn_middle_label_sale.png", [this] { pressSellButton(); });
    if (_sellButton) setCacheSpriteButton(CACHE_KEY, "sell", _sellButton);
    // Called once the button exists, so that the flag and the button are both off.
    setSellButtonEnable(false);
    createCacheSprite(CACHE_KEY, "count_label", _layer, x + 432, y + 40, "c_label_orange17_weaponsale.png",
                      Vec2(0, 0.5f));
    // Anchored at its right edge, so longer numbers grow to the left.
    _count = createCacheBitmapLabelEx(CACHE_KEY, "count", _layer, 1, x + 628, y + 44, "0", 1.0f, FONT, FONT_IMAGE,
                                      Vec2(1, 0.5f));
    createCacheSprite(CACHE_KEY, "zod_label", _layer, x + 432, y + 66, "unit_label_getzod.png", Vec2(0, 0.5f));
    _zod = createCacheBitmapLabelEx(CACHE_KEY, "zod", _layer, 1, x + 628, y + 70, "0", 1.0f, FONT, FONT_IMAGE,
                                    Vec2(1, 0.5f));
}

void ArmsSellWindowView::updateSellNum(int count) {
    if (_count) _count->updateStringV3(std::to_string(count));
}

void ArmsSellWindowView::updateGetZod(int zod) {
    if (_zod) _zod->updateStringV3(std::to_string(zod));
}

void ArmsSellWindowView::setSellButtonEnable(bool on) {
    _sellEnabled = on;
    if (_sellButton) _sellButton->setIsEnable(on);
}

void ArmsSellWindowView::pressSellButton() {
    // The flag is asked again here, so a press while selling is off sends nothing.
    if (_sellEnabled) dispatchEvent(VIEW_MSG_ARM_SELL, std::string());
}
