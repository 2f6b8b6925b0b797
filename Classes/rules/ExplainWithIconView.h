#pragma once
#include <functional>
#include <vector>

#include "rules/SkillUtils.h"
#include "ui/BaseView.h"

class GameSprite;
class StringLabelList;

// A column of skill description lines on a layer: each line's skill icon
// (when it names one), its text in a box that grows by its lines, and a thin
// line between two entries. Every element is under one cache key.
//
// The skill icon comes from the battle presentation, which sits above the
// rules; the launch installs its maker (setSkillIconMaker). Without one the
// lines go without icons.
class ExplainWithIconView : public BaseView {
public:
    static constexpr const char* CACHE_KEY = "SkillExplainCacheKey";
    static constexpr float ENTRY_HEIGHT = 40;
    static constexpr int FONT_SIZE = 20;

    using SkillIconMaker = std::function<GameSprite*(int iconId)>;
    static void setSkillIconMaker(SkillIconMaker maker);

    static ExplainWithIconView* create(int layer, float x, float y, float width,
                                       const SkillUtils::DescList& descriptions);

    std::string getCacheKey() override { return CACHE_KEY; }
    // Shows or hides every element of the column.
    void setCacheVisible(bool visible) { BaseView::setCacheVisible(CACHE_KEY, visible); }
    using BaseView::setCacheVisible;
    int getLayerID() override { return _layer; }
    // The old elements leave the layer, the cache is emptied, the new lines drawn.
    void updateView(const SkillUtils::DescList& descriptions);

    float getViewHeight() const { return _height; }
    // Icons and separators, in the order drawn.
    const std::vector<GameSprite*>& getSpriteList() const { return _sprites; }
    const std::vector<StringLabelList*>& getLabelList() const { return _labels; }

private:
    ExplainWithIconView() = default;
    bool init(int layer, float x, float y, float width, const SkillUtils::DescList& descriptions);
    void createView();
    void removeElements();

    int _layer = 0;
    float _x = 0, _y = 0, _width = 0, _height = 0;
    SkillUtils::DescList _descriptions;
    std::vector<GameSprite*> _sprites;  // in the cache
    std::vector<StringLabelList*> _labels;
};
