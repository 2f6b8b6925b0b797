/*
 * Shows a description text inside a rectangle, shrinking the font until the text is estimated to
 * fit. Plain text is first cut down to its values, while a description list is joined with commas
 * and kept whole. Both routes end in init, which stores the request and builds the label; moving
 * the view runs the same build again from the stored fields.
 */
#include "rules/ExplainView.h"

#include <cmath>

#include "base/CreateHelpers.h"
#include "common/CommonUtils.h"
#include "ui/StringLabelList.h"

namespace {
const engine::Color3B kWhite(255, 255, 255);

// Entries are dereferenced unchecked, so the list must hold no null; an empty list gives an empty
// text.
std::string joinDescriptions(const SkillUtils::DescList& descriptions) {
    std::string text;
    for (size_t i = 0; i < descriptions.size(); ++i) {
        if (i) text += ",";
        text += descriptions.at(i)->text;
    }
    return text;
}
}  // namespace

ExplainView* ExplainView::create(int layer, const engine::Rect& rect, const std::string& text, int align,
                                 int fontSize) {
    auto* view = new ExplainView();
    return engine::autoreleasedIf(view, view->init(layer, rect, reduceText(text), align, fontSize));
}

ExplainView* ExplainView::create(int layer, float x, float y, float w, float h, const std::string& text, int align,
                                 int fontSize) {
    return create(layer, engine::Rect(x, y, w, h), text, align, fontSize);
}

ExplainView* ExplainView::create(int layer, const engine::Rect& rect, const SkillUtils::DescList& descriptions,
                                 int align, int fontSize) {
    auto* view = new ExplainView();
    return engine::autoreleasedIf(view, view->init(layer, rect, joinDescriptions(descriptions), align, fontSize));
}

ExplainView* ExplainView::create(int layer, float x, float y, float w, float h,
                                 const SkillUtils::DescList& descriptions, int align, int fontSize) {
    return create(layer, engine::Rect(x, y, w, h), descriptions, align, fontSize);
}

// Keeps the part after the first colon of each piece, or the whole piece when it has none:
// "Atk:+10%<br>Def" becomes "+10% Def". Anything after a second colon is dropped.
std::string ExplainView::reduceText(const std::string& text) {
    const std::string commas = CommonUtils::strReplace(text, "<br>", ",");
    std::string reduced;
    bool first = true;
    for (const std::string& piece : CommonUtils::parseList(commas, ",")) {
        const std::vector<std::string> parts = CommonUtils::parseList(piece, ":");
        if (parts.empty()) continue;
        if (!first) reduced += " ";
        reduced += parts.size() >= 2 ? parts[1] : parts[0];
        first = false;
    }
    return reduced;
}

int ExplainView::fitFontSize(const std::string& text, float w, float h, int fontSize) {
    int size = fontSize < 1 ? 1 : fontSize;
    while (size > 1) {
        // Whole columns times whole rows, as total line width. In a 100 by 40 box, size 24 gives 4
        // columns and 1 row, so 96; size 20 gives 5 and 2, so 200.
        const double cells = static_cast<double>(size) * std::floor(w / size) * std::floor(h / size);
        if (CommonUtils::getStringWidth(text, size) <= cells) break;
        --size;
    }
    // Size 1 is returned even when the text still does not fit.
    return size;
}

bool ExplainView::init(int layer, const engine::Rect& rect, const std::string& text, int align, int fontSize) {
    if (!BaseView::init()) return false;
    _layer = layer;
    _rect = rect;
    _text = text;
    _align = align;
    _fontSize = fontSize;
    // Must come last, since it reads the fields set above.
    createView();
    return true;
}

void ExplainView::createView() {
    // The requested size stays in _fontSize, so each rebuild fits from it again.
    _usedFontSize = fitFontSize(_text, _rect.size.width, _rect.size.height, _fontSize);
    _label = createCacheStringLabelList(CACHE_KEY, LABEL_NAME, _layer, _text, _rect.origin.x, _rect.origin.y,
                                        _rect.size.width, _rect.size.height, kWhite, _align, _usedFontSize,
                                        LINE_SPACE, true, true);
}

void ExplainView::updateView(float x, float y) {
    _rect.origin.x = x;
    _rect.origin.y = y;
    createView();
}
