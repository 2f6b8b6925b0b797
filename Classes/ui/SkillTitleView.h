#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/BaseView.h"

class BitmapLabelEx;
class CProgressBar;
class GameSprite;

// The title bar of a skill: a 640 by 45 plate with the kind's title image,
// the level plate and number and the exp bar, as children of the view, the
// view's origin at the bar's top-left corner. The offsets below are the
// view's own (y up from that corner, so -12 is 12 below the top).
//
// Least form: it draws the background, the title image, the level plate
// and number, the exp bar and the underline once and keeps its data; the
// title text, the attack-type icons and the redraw of new data are not
// drawn yet.
class SkillTitleView : public BaseView {
public:
    static constexpr float WIDTH = 640;
    static constexpr float HEIGHT = 45;

    struct SkillTitleData {
        std::string backgroundFrame;
        std::string iconFrame;
        std::string title;
        int32_t level = 0;
        float expPercent = -1;  // negative: no exp bar
        std::vector<int32_t> attackValues;
        bool underline = false;
    };

    // The view at UI (x, y) on the layer; null when the layer is missing.
    static SkillTitleView* create(int layer, float x, float y, const SkillTitleData& data);

    const SkillTitleData& getData() const { return _data; }
    GameSprite* getBackground() const { return _background; }
    GameSprite* getIcon() const { return _icon; }
    GameSprite* getLevelPlate() const { return _levelPlate; }
    BitmapLabelEx* getLevelLabel() const { return _levelLabel; }
    CProgressBar* getExpBar() const { return _expBar; }
    GameSprite* getUnderline() const { return _underline; }
    // Where the title text starts, right of the icon when there is one.
    float getTitleX() const { return _titleX; }

private:
    explicit SkillTitleView(const SkillTitleData& data) : _data(data) {}
    void build();

    SkillTitleData _data;
    // children of the view
    GameSprite* _background = nullptr;
    GameSprite* _icon = nullptr;
    GameSprite* _levelPlate = nullptr;
    BitmapLabelEx* _levelLabel = nullptr;
    CProgressBar* _expBar = nullptr;
    GameSprite* _underline = nullptr;
    float _titleX = 0;
};
