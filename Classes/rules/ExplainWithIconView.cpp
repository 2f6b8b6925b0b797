/*
 * Lays out skill lines as a column on a layer and can redraw the column with other lines.
 * createView walks the lines with a running y and places an icon, a text and a separator for each,
 * and the distance covered becomes the view's height. The elements are entered in the cache by
 * name and also kept in two pointer lists, which removeElements uses to find them again.
 * updateView therefore takes the old elements down before it draws, while position and width stay
 * as init set them.
 */
#include "rules/ExplainWithIconView.h"

#include <algorithm>
#include <string>

#include "base/CreateHelpers.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/StringLabelList.h"

namespace {

const engine::Color3B kWhite(255, 255, 255);
constexpr float kIconDy = 4;
constexpr float kTextDx = 36, kTextDy = 10, kTextBoxCut = 40, kTextHeight = 20;
constexpr float kSeparatorCut = 8;

// The maker lives in a function's static, so it exists from the first call on, even when that call
// comes during static initialisation. Until one is set the std::function is empty and tests false,
// which createView uses to skip the icons.
ExplainWithIconView::SkillIconMaker& iconMaker() {
    static ExplainWithIconView::SkillIconMaker maker;
    return maker;
}

}  // namespace

void ExplainWithIconView::setSkillIconMaker(SkillIconMaker maker) { iconMaker() = std::move(maker); }

ExplainWithIconView* ExplainWithIconView::create(int layer, float x, float y, float width,
                                                 const SkillUtils::DescList& descriptions) {
    auto* view = new ExplainWithIconView();
    return engine::autoreleasedIf(view, view->init(layer, x, y, width, descriptions));
}

bool ExplainWithIconView::init(int layer, float x, float y, float width, const SkillUtils::DescList& descriptions) {
    if (!BaseView::init()) return false;
    _layer = layer;
    _x = x;
    _y = y;
    _width = width;
    _descriptions = descriptions;
    createView();
    return true;
}

void ExplainWithIconView::createView() {
    float y = _y;
    const size_t count = _descriptions.size();
    for (size_t n = 0; n < count; ++n) {
        const SkillUtils::SkillDescInfo* line = _descriptions.at(n);
        const std::string index = std::to_string(n);
        if (line->iconId != 0 && iconMaker()) {
            if (GameSprite* icon = iconMaker()(line->iconId)) {
                icon->setAnchorPoint(engine::Vec2(0, 1));
                LayerManager::getInstance()->addSprite(_layer, icon, _x, y + kIconDy, 0);
                setCacheSprite(CACHE_KEY, "skill_icon" + index, icon);
                _sprites.push_back(icon);
            }
        }
        // The text keeps its x offset when no icon was drawn, so the texts of all lines stay
        // aligned.
        StringLabelList* label = createCacheStringLabelList(CACHE_KEY, "skill_desc" + index, _layer, line->text,
                                                            _x + kTextDx, y + kTextDy, _width - kTextBoxCut,
                                                            kTextHeight, kWhite, 1, FONT_SIZE, 0, true, true);
        float extra = 0;
        if (label) {
            _labels.push_back(label);
            // With a line height of 24, a text of three lines gives extra = 48, so the next entry
            // starts 88 below this one instead of 40.
            const float lineHeight = float(label->getBaseFontSize()) + label->getLineSpace();
            // An empty text has no line: it does not pull the next entry up.
            extra = lineHeight * float(std::max(label->getCountLines(), 1) - 1);
        }
        if (n + 1 < count) {
            if (GameSprite* separator =
                    GraphicUtils::drawWindowSmallLine(_layer, _x, y + ENTRY_HEIGHT + extra, 0, 1.0f)) {
                const float w = separator->getContentSize().width;
                if (w > 0) separator->setScaleX((_width - kSeparatorCut) / w);
                setCacheSprite(CACHE_KEY, "skill_separator" + index, separator);
                _sprites.push_back(separator);
            }
        }
        y += extra + ENTRY_HEIGHT;
    }
    // The last entry's full height is counted although no separator follows it; an empty list
    // gives 0.
    _height = y - _y;
}

void ExplainWithIconView::removeElements() {
    for (GameSprite* sprite : _sprites)
        if (sprite->getParent()) sprite->removeFromParentAndCleanup(true);
    for (StringLabelList* label : _labels)
        if (label->getParent()) label->removeFromParentAndCleanup(true);
    // createView appends to these lists, so without the clearing they would still hold the removed
    // elements.
    _sprites.clear();
    _labels.clear();
}

void ExplainWithIconView::updateView(const SkillUtils::DescList& descriptions) {
    removeElements();
    _descriptions = descriptions;
    clearCache();
    createView();
}
