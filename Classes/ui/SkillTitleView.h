#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/BaseView.h"

class BitmapLabelEx;
class CProgressBar;
class GameSprite;
class SkillPerIconView;
class StringLabelList;

// The title bar of a skill: a 640 by 45 plate with the kind's title image,
// the level plate and number and the exp bar, as children of the view, the
// view's origin at the bar's top-left corner. The offsets below are the
// view's own (y up from that corner, so -12 is 12 below the top).
// Each part is made once; a redraw (updateView) changes the background's
// frame, the title's text, the level's number and place and the bar's
// percent, and shows or hides them by the new data; the attack-type icons
// and the underline keep what the first drawing made.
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

    static constexpr int TITLE_FONT_SIZE = 20;

    // Draws the new data over the parts already made.
    void updateView(const SkillTitleData& data);

    const SkillTitleData& getData() const { return _data; }
    StringLabelList* getTitleLabel() const { return _title; }
    SkillPerIconView* getPerIconView() const { return _perIcons; }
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
    void drawLevel(bool withBar);
    void drawExpBar(bool withBar);

    SkillTitleData _data;
    // children of the view
    GameSprite* _background = nullptr;
    GameSprite* _icon = nullptr;
    GameSprite* _levelPlate = nullptr;
    BitmapLabelEx* _levelLabel = nullptr;
    CProgressBar* _expBar = nullptr;
    GameSprite* _underline = nullptr;
    StringLabelList* _title = nullptr;
    SkillPerIconView* _perIcons = nullptr;
    float _titleX = 0;
};
