/*
 * Draws up to two icons with a number under each, leaving out zero values and closing the gap. The
 * parts are made through the cache under keys built from the value's index, which the getters use
 * to find them again. Whether the layer exists is settled once in init, and keep then either
 * leaves a part where it is or moves it under this view.
 */
#include "ui/SkillPerIconView.h"

#include <string>

#include "base/CreateHelpers.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCheck.h"
#include "ui/UICacheList.h"

using engine::Vec2;

namespace {
// The order matches the indices of the values list, and kIconCount has to match the number of
// entries.
constexpr const char* kIcons[] = {"unit_attackicon.png", "unit_magicaicon.png"};
constexpr int kIconCount = 2;
constexpr const char* kFontTable = "font/num32_n_font.fnt";
constexpr const char* kFontTexture = "font/num32_n_font.png";
constexpr float kNumberScale = 0.5f;
}  // namespace

SkillPerIconView* SkillPerIconView::create(int layer, float x, float y, const std::vector<int>& values) {
    auto* view = new SkillPerIconView();
    return engine::autoreleasedIf(view, view->init(layer, x, y, values));
}

bool SkillPerIconView::init(int layer, float x, float y, const std::vector<int>& values) {
    if (!BaseView::init()) return false;
    _layer = layer;
    _x = x;
    _y = y;
    _values = values;
    // Set before createView, because keep reads it for every part.
    _onLayer = LayerManager::getInstance()->get(layer) != nullptr;
    createView();
    return true;
}

GameSprite* SkillPerIconView::getIcon(int index) {
    return getCache()->getSprite(CACHE_KEY, "per_icon" + std::to_string(index));
}

BitmapLabelEx* SkillPerIconView::getNumber(int index) {
    return getCache()->getBitmapLabelEx(CACHE_KEY, "per_num" + std::to_string(index));
}

// Does nothing when the layer exists. Otherwise the part is detached from any parent before being
// added here, without cleanup so its actions survive. UI y runs down and node y up, so a y of 32
// becomes -32.
void SkillPerIconView::keep(engine::Node* node, float x, float y) {
    if (_onLayer || !node) return;
    if (node->getParent()) node->removeFromParentAndCleanup(false);
    addChild(node);
    node->setPosition(Vec2(x, -y));
}

void SkillPerIconView::createView() {
    float x = _x;
    // Values past the second are ignored.
    const int count = static_cast<int>(_values.size()) < kIconCount ? static_cast<int>(_values.size()) : kIconCount;
    for (int i = 0; i < count; ++i) {
        // Skipping leaves x alone: for {0, 35} the second icon stands at the first place, yet its
        // keys still end in 1.
        if (_values[i] == 0) continue;
        const std::string index = std::to_string(i);
        GameSprite* icon = createCacheSprite(CACHE_KEY, "per_icon" + index, _layer, x, _y, kIcons[i], Vec2(0, 1));
        const engine::Size size = icon ? icon->getContentSize() : engine::Size();
        keep(icon, x, _y);
        // With a 32 by 32 icon at (0, 0) the number is centred at (16, 32); without an icon the
        // size is zero and it lands on the icon's corner.
        const float nx = x + size.width / 2, ny = _y + size.height;
        BitmapLabelEx* number = createCacheBitmapLabelEx(CACHE_KEY, "per_num" + index, _layer, 0, nx, ny,
                                                         std::to_string(_values[i]), kNumberScale, kFontTable,
                                                         kFontTexture, Vec2(0.5f, 0.5f));
        // The value is centred on its icon's lower edge, half over the icon.
        if (number) number->addLayoutMarks(layout_marks::ON_PURPOSE);
        keep(number, nx, ny);
        x += ICON_STEP;
    }
}
