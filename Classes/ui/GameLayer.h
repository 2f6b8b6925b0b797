#pragma once
#include <array>
#include <functional>

#include "base/Types.h"
#include "render/RenderCommand.h"
#include "ui/BaseLayer.h"

class LayoutCache;
class ScrollBar;

// One of the numbered layers every screen attaches. It clips its drawing to
// a rectangle (a scissor set by a custom render command before its children
// and cleared by one after them, both at the layer's global z-order), can
// scroll its content by touch over a vertical and/or horizontal range with
// a flick's inertia, an optional scroll bar and a programmed move to a
// destination, and can slide between two UI positions over a timed, eased
// move with a completion callback.
//
// Positions: UI space has its origin at the top left with y down; the engine
// position is the UI position, y negated, plus the base offset that centres
// the 640-wide canvas (zero for the status bar's layer). Scroll positions and
// ranges are in engine orientation (y up); touch deltas and the inertia
// velocity in view orientation (y down).
class GameLayer : public BaseLayer {
public:
    static constexpr int HISTORY = 10;
    // A flick longer than this (two samples apart) starts the inertia.
    static constexpr float FLICK_MIN = 8.0f;
    static constexpr float INERTIA_DECAY = 0.9f;
    static constexpr float INERTIA_STOP = 0.5f;
    // A scroll step beyond this on an axis cancels pending taps.
    static constexpr float TAP_CANCEL_STEP = 10.0f;
    static constexpr const char* MOVE_SCROLL_KEY = "GameLayer::moveScroll";

    // Made with new like every BaseLayer: the pool holds the creator's reference.
    explicit GameLayer(int layerId);

    // --- life cycle
    // Everything back to its start: reset().
    virtual void initialize();
    // Removes every child, resets the settings, drops the scroll bar.
    void reset();
    void resetSettings();

    int getLayerId() const { return _layerId; }
    void setBaseOffset(const engine::Vec2& offset) { _baseOffset = offset; }
    const engine::Vec2& getBaseOffset() const { return _baseOffset; }
    bool isActive() const { return _active; }
    void setActive(bool active) { _active = active; }

    // --- positions
    void setPositionUI(const engine::Vec2& point);
    engine::Vec2 getPositionUI() const;
    // A scroll position (engine orientation) plus the base offset.
    void setLayerPosition(const engine::Vec2& position);
    const engine::Vec2& getRealPosition() const { return _scrollPosition; }

    // --- clipping, in UI space; kept in screen points
    void setClip(int x, int y, int width, int height);
    // A layout item's rectangle (setClipArea).
    void setClip(const LayoutCache* item);
    // A UI rectangle of layout values, truncated to whole points; refused
    // (false, logged, the clip left as it was) when a value is NaN, infinite
    // or past the int range.
    bool setClipArea(const engine::Rect& area);
    // The whole window.
    void clearClip();
    const engine::Rect& getClipRect() const { return _clipRect; }
    bool containsClipWithViewPoint(const engine::Vec2& point) const;

    // --- scrolling
    void setVerticalScroll(bool on) { _verticalScroll = on; }
    void setHorizontalScroll(bool on) { _horizontalScroll = on; }
    bool isVerticalScroll() const { return _verticalScroll; }
    bool isHorizontalScroll() const { return _horizontalScroll; }
    // The y range; turns vertical scrolling on.
    void setScrollHeight(float minimum, float maximum);
    // The x range [-width, maximum]; turns horizontal scrolling on.
    void setScrollWidth(float maximum, float width);
    float getMinX() const { return _minX; }
    float getMinY() const { return _minY; }
    float getMaxX() const { return _maxX; }
    float getMaxY() const { return _maxY; }
    void setScrollArea(const LayoutCache* item);
    void setScrollArea(const engine::Rect& rect) { _scrollArea = rect; }
    const engine::Rect& getScrollArea() const { return _scrollArea; }
    bool isScrlArea(engine::Touch* touch) const;
    bool containsScrlAreaWithViewPoint(const engine::Vec2& point) const;
    // Clamped to the ranges; the scroll bar follows.
    void setScrollPosition(const engine::Vec2& position);
    // One step by a delta in view orientation.
    void scrlLayer(const engine::Vec2& delta);
    // The per-frame inertia step.
    void moveScroll(float dt);
    void setScheduleMoveScroll();
    void stopScroll() { _movingToDestination = false; }
    bool isScrl() const { return _velocity.x != 0 || _velocity.y != 0; }
    bool isInScrollStateSlideBar() const { return _touchState == 2; }
    // Carries the content to the destination at the given per-frame velocity.
    void setDestPosition(float x, float y, const engine::Vec2& velocity);
    bool isMovingToDestination() const { return _movingToDestination; }
    const engine::Vec2& getDestination() const { return _destination; }
    bool isInertia() const { return _inertia; }
    bool isTouchInScrollArea() const { return _touchInScrollArea; }

    // 0 idle, 1 dragging the content, 2 dragging the scroll bar.
    int getTouchState() const { return _touchState; }
    void setTouchState(int state) { _touchState = state; }
    const engine::Vec2& getScrollVelocity() const { return _velocity; }
    void setScrollVelocity(const engine::Vec2& velocity) { _velocity = velocity; }
    // No scroll under way: touch state 0, velocity zero.
    void resetScrollState();

    ScrollBar* getScrollBar() const { return _scrollBar; }
    void setScrollBar(ScrollBar* bar) { _scrollBar = bar; }
    void setScrollBarVisible(bool visible);

    // --- touch history, view space, oldest first
    void addTouchPosition(const engine::Vec2& point);
    // Newest minus oldest.
    engine::Vec2 getNewestAccelOfTouchPositions() const;
    // Newest minus the entry n places older.
    engine::Vec2 getNewestSubOfTouchPositionsDuring(int n) const;
    const std::array<engine::Vec2, HISTORY>& getTouchHistory() const { return _history; }

    // --- slides, UI space
    // A negative duration takes computeSlideTime; 0 jumps to the end (no
    // callback). False when slides are off for this layer.
    bool startSlide(const engine::Vec2& from, const engine::Vec2& to, float duration, float delayBefore,
                    float delayAfter, float easeRate, std::function<void()> onDone = nullptr);
    bool startSlide(const engine::Vec2& to, float duration, float delayBefore, float delayAfter, float easeRate);
    // One second per 1000 UI units: along one axis its distance; for two
    // points apart on both axes, the straight-line distance.
    static float computeSlideTime(const engine::Vec2& from, const engine::Vec2& to);
    bool IsInStateSlide() const { return _slideState == 1; }
    void setSlideEnabled(bool enabled) { _slideEnabled = enabled; }
    bool isSlideEnabled() const { return _slideEnabled; }

    // --- BaseLayer
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override;

private:
    // A touch phase is ignored: inactive, destination move, scroll lock,
    // sliding, or a scene switch under way.
    bool isTouchBlocked() const;
    bool isSliding() const { return getNumberOfRunningActions() > 0; }
    void stopInertia();

    int _layerId;
    ScrollBar* _scrollBar = nullptr;  // not owned
    bool _verticalScroll = false;
    bool _horizontalScroll = false;
    float _minX = 0, _minY = 0, _maxX = 0, _maxY = 0;
    engine::Rect _clipRect;
    engine::Vec2 _scrollPosition;
    engine::Vec2 _baseOffset;
    engine::Rect _scrollArea;
    bool _touchInScrollArea = false;
    bool _active = true;
    bool _moved = false;
    engine::Vec2 _velocity;
    bool _inertia = false;
    int _slideState = 0;
    int _touchState = 0;
    std::array<engine::Vec2, HISTORY> _history{};
    engine::Vec2 _lastTouch;
    bool _slideEnabled = true;
    bool _movingToDestination = false;
    engine::Vec2 _destination;
    engine::CustomCommand _scissorOn;
    engine::CustomCommand _scissorOff;
    engine::Renderer* _renderer = nullptr;  // of the frame being drawn
};
