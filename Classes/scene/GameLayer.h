#pragma once
#include "base/Types.h"
#include "scene/BaseLayer.h"

// One of the numbered layers every screen attaches. In this form it knows
// its number, its base offset and the touch-scroll state that scene
// switches reset; clipping, touch scrolling and timed slides come later.
class GameLayer : public BaseLayer {
public:
    // Made with new like every BaseLayer: the pool holds the creator's reference.
    explicit GameLayer(int layerId);

    // Resets every setting to its start value.
    virtual void initialize();

    int getLayerId() const { return _layerId; }
    void setBaseOffset(const engine::Vec2& offset) { _baseOffset = offset; }
    const engine::Vec2& getBaseOffset() const { return _baseOffset; }

    // 0 idle; later forms count the phases of a touch scroll.
    int getTouchState() const { return _touchState; }
    void setTouchState(int state) { _touchState = state; }
    const engine::Vec2& getScrollVelocity() const { return _scrollVelocity; }
    void setScrollVelocity(const engine::Vec2& velocity) { _scrollVelocity = velocity; }
    // No scroll under way: touch state 0, velocity zero.
    void resetScrollState();

private:
    int _layerId;
    engine::Vec2 _baseOffset;
    int _touchState = 0;
    engine::Vec2 _scrollVelocity;
};
