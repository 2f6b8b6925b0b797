#pragma once
#include "base/Types.h"
#include "core/Node.h"

class GameSprite;
namespace engine {
class ProgressTimer;
}

// The simple progress bar (ProgressBar): a base sprite and a bar, the
// engine's progress timer in bar mode revealing the width only, both put on
// a layer; and the image progress bar (CProgressBar).
// CProgressBar is in least form: one plain node, which the UI caches store
// and show or hide; not yet its animated fill.
class ProgressBar : public engine::Node {
public:
    static constexpr const char* BASE_FRAME = "unit_mix_bar_base.png";
    static constexpr const char* BAR_FRAME = "unit_mix_bar_gauge.png";

    static ProgressBar* create();
    // Over the sprites named above, offsets 0, z 0, growing from the left.
    static ProgressBar* create(float x, float y, int layer, float percent);
    static ProgressBar* create(float x, float y, float offsetX, float offsetY, int layer, int z, float percent,
                               bool fromRight, GameSprite* base, GameSprite* bar);

    using engine::Node::init;
    // The base at UI (x, y), the bar at UI (x + offsetX, y + offsetY), both
    // on the layer at z; false without a bar sprite.
    bool init(float x, float y, float offsetX, float offsetY, int layer, int z, bool fromRight, GameSprite* base,
              GameSprite* bar);
    // Negative values are 0.
    virtual void setPercent(float percent);
    float getPercent() const;
    virtual void setIsVisible(bool visible);
    void setBaseSize(float width, float height) { _baseSize = engine::Size(width, height); }
    float getBaseWidth() const { return _baseSize.width; }
    float getBaseHeight() const { return _baseSize.height; }
    // The base's UI position.
    engine::Vec2 getUIPosition() const;
    // Scale (or only the height's) of the bar.
    void setBarScale(float scale);
    void setBarScaleY(float scale);
    GameSprite* getBase() const { return _base; }
    engine::ProgressTimer* getBar() const { return _bar; }

protected:
    ProgressBar() = default;

private:
    GameSprite* _base = nullptr;           // on the layer
    engine::ProgressTimer* _bar = nullptr;  // on the layer
    engine::Size _baseSize;
};

class CProgressBar : public engine::Node {
public:
    static CProgressBar* create();

protected:
    CProgressBar() = default;
};
