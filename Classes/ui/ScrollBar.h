#pragma once
#include "core/Node.h"

namespace engine {
class Touch;
}
class GameLayer;
class GameSprite;

// The vertical scroll indicator of a scrolling layer: a background strip and
// a bar whose place follows the layer's scroll value between the minimum and
// the maximum; dragging the bar scrolls the layer.
// Least form: the strip and the bar are plain fills; the archive images of
// the pieces and their highlighted tint come with the scroll lists.
class ScrollBar : public engine::Node {
public:
    static constexpr float WIDTH = 8.0f;

    // Sets the scroll layer's vertical range to [0, total]; builds the bar on
    // barLayer at UI (x + width - WIDTH, y) with height as its base height
    // when the layer has none yet; then shows it with the new maximum.
    static ScrollBar* create(GameLayer* scrollLayer, GameLayer* barLayer, float x, float y, float width,
                             float height, float total, bool vertical);
    // The same with the layers by number; null when either is missing.
    static ScrollBar* create(int scrollLayerId, int barLayerId, float x, float y, float width, float height,
                             float total, bool vertical);

    // Current value, clamped to [minimum, maximum].
    void setNowValue(float value);
    float getNowValue() const { return _now; }
    float getMinValue() const { return _min; }
    float getMaxValue() const { return _max; }
    void setMaxValue(float value) { _max = value; }
    float getBaseHeight() const { return _baseHeight; }
    void setBaseHeight(float height);
    // A short range leaves a long bar (height - range); a long one a fifth.
    float getBarLength() const;
    using engine::Node::update;
    // Places the bar for the current value.
    void update();
    // On: the bar 4 units further left and marked; off: back in place.
    void setHighlight(bool on);
    bool isHighlight() const { return _highlight; }
    void setTouchEnabled(bool enabled) { _touchEnabled = enabled; }
    // The touch is enabled and lands on the strip.
    bool isTouchObject(engine::Touch* touch) const;
    // The value a touch at view y stands for, clamped to the range.
    float getValueByPosition(float y) const;

protected:
    ScrollBar() = default;

private:
    GameSprite* _background = nullptr;  // children
    GameSprite* _bar = nullptr;
    float _min = 0, _max = 0, _now = 0;
    float _baseHeight = 0;
    engine::Vec2 _basePosition;  // UI top-left of the strip on its layer
    bool _touchEnabled = true;
    bool _highlight = false;
};
