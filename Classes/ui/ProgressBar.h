#pragma once
#include <functional>
#include <string>

#include "base/Ref.h"
#include "base/Types.h"
#include "core/Node.h"

class CScale3GameSprite;
class GameSprite;
namespace engine {
class ProgressTimer;
class Texture2D;
}  // namespace engine

// The gauges: the engine's progress timer in bar mode (type bar, anchor
// (0, 1), change rate (1, 0): only the width is revealed) over a bar sprite.
// ProgressBar and ProgressBarEx place a base and a bar on a layer;
// CProgressBar carries its base and bar as children and runs its fill up to
// a target with a completion callback.
class ProgressBar : public engine::Node {
public:
    static constexpr const char* BASE_FRAME = "unit_mix_bar_base.png";
    static constexpr const char* BAR_FRAME = "unit_mix_bar_gauge.png";

    static ProgressBar* create();
    // Over the sprites named above, offsets 0, z 0, growing from the left.
    static ProgressBar* create(float x, float y, int layer, float percent);
    // Offsets 0, from the left; z 0 in the first form.
    static ProgressBar* create(float x, float y, int layer, float percent, GameSprite* base, GameSprite* bar);
    static ProgressBar* create(float x, float y, int layer, int z, float percent, GameSprite* base, GameSprite* bar);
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
    using Callback = std::function<void()>;
    static constexpr float RUN_SECONDS = 0.25f;

    static CProgressBar* create();
    // At UI (x, y) over two sprite frames, scaled, at the percentage, its
    // update running, on the layer at z; null when it cannot be made.
    static CProgressBar* createProgressBar(int layer, int z, float x, float y, const std::string& baseFrameName,
                                           const std::string& barFrameName, const engine::Vec2& barOffset,
                                           const engine::Vec2& scale, float percent);

    // The bar as a child, offset in UI units right of and below the node's
    // origin, empty, growing from the left. False without a bar sprite.
    bool SetBar(GameSprite* bar, const engine::Vec2& offset);
    // The base as a child with its top-left corner at the node's origin.
    bool SetBar(GameSprite* base, GameSprite* bar, const engine::Vec2& offset);
    bool SetBar(const std::string& baseFrameName, const std::string& barFrameName, const engine::Vec2& offset);
    bool SetBar(CScale3GameSprite* base, GameSprite* bar, const engine::Vec2& offset);
    // True grows the fill from the left, false from the right.
    void SetExtend(bool fromLeft);
    void SetPositionUI(const engine::Vec2& point);
    // At once, negative values as 0.
    void SetPercent(float percent);
    float GetPercent() const;
    // From the current fill to the target over RUN_SECONDS; a bar only grows,
    // so a target at or below the fill stops on the next frame.
    void ReBuild(float target);
    void Run(float target, Callback callback);
    void SetCallback(Callback callback) { _callback = std::move(callback); }
    void update(float dt) override;

    GameSprite* getBase() const { return _base; }
    CScale3GameSprite* getScale3Base() const { return _scale3Base; }
    engine::ProgressTimer* getBar() const { return _bar; }
    float getTarget() const { return _target; }

protected:
    CProgressBar() = default;

private:
    GameSprite* _base = nullptr;               // a child
    CScale3GameSprite* _scale3Base = nullptr;  // a child
    engine::ProgressTimer* _bar = nullptr;     // a child
    float _target = 0;
    float _start = 0;
    float _duration = RUN_SECONDS;
    float _elapsed = 0;
    Callback _callback;
};

// A base and a bar the owner places by a stored UI position: setPercent
// lays them out. The creator holds the one reference.
class ProgressBarEx : public engine::Node {
public:
    static ProgressBarEx* create();
    ~ProgressBarEx() override;

    void setBase(GameSprite* sprite);
    void setBase(engine::Texture2D* texture);
    void setBar(GameSprite* sprite);
    void setBar(engine::Texture2D* texture);
    // Stores the base's UI position only; the node does not move.
    void setPosition(float x, float y) override;
    using engine::Node::setPosition;
    void setBarOffset(float dx, float dy) { _barOffset = engine::Vec2(dx, dy); }
    void setSize(float width, float height) { _size = _sizeCopy = engine::Size(width, height); }
    void setIsExtendLeft(bool extendLeft) { _extendLeft = extendLeft; }
    engine::Vec2 getBasePosition() const { return _basePosition; }
    // Lays base and bar out, then the fill (negative as 0); nothing without a
    // base or a bar.
    void setPercent(float percent);
    void setIsVisible(bool visible);
    void setActiveColor(const engine::Color3B& colour);
    float getWidth() const;
    float getHeight() const;
    void addLayer(int layer, int z);
    void addLayer(int layer) { addLayer(layer, 0); }
    void addBar(int layer, int z);

    GameSprite* getBase() const { return _base.get(); }
    engine::ProgressTimer* getBar() const { return _bar.get(); }

protected:
    ProgressBarEx() = default;

private:
    engine::RefPtr<GameSprite> _base;
    engine::Vec2 _basePosition;
    engine::Vec2 _basePositionCopy;
    engine::Vec2 _barOffset;
    engine::Size _size;
    engine::Size _sizeCopy;
    bool _extendLeft = false;
    engine::RefPtr<engine::ProgressTimer> _bar;
};
