#pragma once
#include "core/Node.h"

namespace engine {
class Touch;
}
class GameLayer;
class GameSprite;

// The vertical scroll indicator of a scrolling layer: a background strip
// (top, stretched centre, and the top piece turned over as its bottom) and
// a bar (top, stretched centre, bottom) whose place follows the layer's
// scroll value between the minimum and the maximum; dragging the bar
// scrolls the layer. The pieces are archive images; a missing one is drawn
// as a plain fill of its usual size so the bar still works.
class ScrollBar : public engine::Node {
public:
    static constexpr const char* BG_CENTER = "image/ui/window/scroll_bg_center.png";
    static constexpr const char* BG_TOP = "image/ui/window/scroll_bg_top.png";
    static constexpr const char* BAR_CENTER = "image/ui/window/scroll_bar_center.png";
    static constexpr const char* BAR_TOP = "image/ui/window/scroll_bar_top.png";
    static constexpr const char* BAR_BOTTOM = "image/ui/window/scroll_bar_bottom.png";
    // The base height less the background's top and bottom pieces.
    static constexpr float BG_ENDS = 20.0f;
    // The bar's length less its top and bottom pieces.
    static constexpr float BAR_ENDS = 46.0f;
    static constexpr float HIGHLIGHT_SHIFT = 4.0f;

    // Sets the scroll layer's content height (vertical) or width to total;
    // builds the bar on barLayer when the layer has none yet, its pieces at
    // UI (x + width - (bg centre width / 2 - 6), y - 6) with height as base
    // height; then shows it with the new maximum.
    static ScrollBar* create(GameLayer* scrollLayer, GameLayer* barLayer, float x, float y, float width,
                             float height, float total, bool vertical);
    // The same with the layers by number; null when either is missing.
    static ScrollBar* create(int scrollLayerId, int barLayerId, float x, float y, float width, float height,
                             float total, bool vertical);
    // Over a rectangle, always vertical; null without one.
    static ScrollBar* create(GameLayer* scrollLayer, GameLayer* barLayer, const engine::Rect* rect, float total,
                             bool vertical);

    // Current value, clamped to [minimum, maximum].
    void setNowValue(float value);
    float getNowValue() const { return _now; }
    float getMinValue() const { return _min; }
    float getMaxValue() const { return _max; }
    void setMaxValue(float value) { _max = value; }
    float getBaseHeight() const { return _baseHeight; }
    // The background centre stretches to height - 20.
    void setBaseHeight(float height);
    // A range under four fifths of the base height leaves a bar of base
    // height - range; a longer one a fifth of it.
    float getBarLength() const;
    using engine::Node::update;
    // Stretches and places the bar for the current value; a range of 0
    // keeps it at the top.
    void update();

    // UI places on the bar's layer of the strip's and the bar's tops.
    void setBasePosition(float x, float y);
    void setBarPosition(float x, float y);
    void setScrollbarPositionUI(float x, float y);
    void setPositionForHighlight(float x, float y);
    engine::Vec2 getBasePosition() const { return _basePos; }
    engine::Vec2 getBarPosition() const { return _barPos; }

    // On: the bar 4 units further left, every piece of the strip and the bar
    // widened by half and tinted; off: back in place and white. The value
    // drops its fraction.
    void setHighlight(bool on);
    bool isHighlight() const { return _highlight; }
    void setTouchEnabled(bool enabled) { _touchEnabled = enabled; }
    bool isTouchEnabled() const { return _touchEnabled; }
    // The touch is enabled and lands on the strip's centre piece.
    bool isTouchObject(engine::Touch* touch) const;
    // The value a touch at view y stands for, clamped; the minimum when the
    // bar has no room to move.
    float getValueByPosition(float y) const;
    void setVisible(bool visible) override { engine::Node::setVisible(visible); }
    // A list drawn a few rows a frame marks here when its last row is up.
    void setListFinished(bool finished) { _listFinished = finished; }
    bool isListFinished() const { return _listFinished; }

    GameSprite* getBackgroundCenter() const { return _bgCenter; }
    GameSprite* getBarCenter() const { return _barCenter; }
    GameSprite* getBarTop() const { return _barTop; }

protected:
    ScrollBar() = default;

private:
    void build(GameLayer* barLayer);
    GameSprite* addPiece(const char* path, float fallbackWidth, float fallbackHeight, int layerId);

    GameSprite* _bgCenter = nullptr;  // children
    GameSprite* _bgTop = nullptr;
    GameSprite* _bgBottom = nullptr;
    GameSprite* _barCenter = nullptr;
    GameSprite* _barTop = nullptr;
    GameSprite* _barBottom = nullptr;
    float _min = 0, _max = 0, _now = 0;
    float _baseHeight = 0, _barLength = 0;
    engine::Vec2 _barPos;
    engine::Vec2 _basePos;
    bool _touchEnabled = true;
    engine::Vec2 _savedPos;
    bool _highlight = false;
    bool _listFinished = false;
};
