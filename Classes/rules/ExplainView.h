#pragma once
#include <string>

#include "base/Types.h"
#include "rules/SkillUtils.h"
#include "ui/BaseView.h"

class StringLabelList;

// A box of skill explanation on a layer. The text is reduced to the words of
// its entries ("title:words" gives "words"), and the font made smaller until
// the text fits the box's lines, never below 1.
class ExplainView : public BaseView {
public:
    static constexpr const char* CACHE_KEY = "explain";
    static constexpr const char* LABEL_NAME = "label";
    static constexpr float LINE_SPACE = 8;

    static ExplainView* create(int layer, const engine::Rect& rect, const std::string& text, int align, int fontSize);
    static ExplainView* create(int layer, float x, float y, float w, float h, const std::string& text, int align,
                               int fontSize);
    // The lines' description texts joined with ",", not reduced.
    static ExplainView* create(int layer, const engine::Rect& rect, const SkillUtils::DescList& descriptions,
                               int align, int fontSize);
    static ExplainView* create(int layer, float x, float y, float w, float h,
                               const SkillUtils::DescList& descriptions, int align, int fontSize);

    // "<br>" as ",", the "," pieces' words (after a ":" when there is one)
    // joined with " "; an empty piece gives nothing.
    static std::string reduceText(const std::string& text);
    // The largest size from fontSize down whose one-line width fits
    // floor(w / size) by floor(h / size) cells of that size; at least 1.
    static int fitFontSize(const std::string& text, float w, float h, int fontSize);

    std::string getCacheKey() override { return CACHE_KEY; }
    int getLayerID() override { return _layer; }
    void createView();
    void updateView(float x, float y);

    const std::string& getExplainText() const { return _text; }
    int getFontSize() const { return _usedFontSize; }
    StringLabelList* getLabel() const { return _label; }

private:
    ExplainView() = default;
    bool init(int layer, const engine::Rect& rect, const std::string& text, int align, int fontSize);

    int _layer = 0;
    engine::Rect _rect;
    std::string _text;
    int _align = 0;
    int _fontSize = 0;
    int _usedFontSize = 0;
    StringLabelList* _label = nullptr;
};
