#pragma once
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "ui/GameNodeBase.h"

class GameSprite;
class TouchComponent;
namespace engine {
class DrawNode;
}

// A paged horizontal strip dragged sideways: the settling types land a
// released drag on a whole page, the looping types wrap the pages round as
// a carousel. It keeps the index of the page in view, can be jumped or
// pushed a page by code, and draws a row of page indicators.
class NodeHorizontalScroll : public GameNode {
public:
    enum ScrollType { NORMAL = 0, AUTO_ADJUST = 1, NORMAL_LOOP = 2, AUTO_ADJUST_LOOP = 3 };
    enum ScrollDst { DST_NONE = 0, DST_NEXT = 1, DST_PREVIOUS = 2 };
    enum State { IDLE = 0, DRAGGING = 1, SETTLING = 2 };

    static constexpr float FLICK_THRESHOLD = 15.0f;
    static constexpr float PAGE_CHANGE_DRAG = 30.0f;
    static constexpr float FORCE_DRAG = 80.0f;
    static constexpr float SETTLE_DURATION = 0.1f;
    static constexpr size_t TOUCH_HISTORY = 5;
    static constexpr const char* POTCH_ON = "positionmark_on.png";
    static constexpr const char* POTCH_OFF = "positionmark_off.png";

    // Null when the touch component cannot be made.
    static NodeHorizontalScroll* Create(ScrollType type);
    static NodeHorizontalScroll* CreateNormalScroll() { return Create(NORMAL); }
    static NodeHorizontalScroll* CreateAutoAdjustScrolll() { return Create(AUTO_ADJUST); }
    static NodeHorizontalScroll* CreateNormalScrollLoop() { return Create(NORMAL_LOOP); }
    static NodeHorizontalScroll* CreateAutoAdjustScrollLoop() { return Create(AUTO_ADJUST_LOOP); }
    ~NodeHorizontalScroll() override;

    // Appends a page: offset width is the space before it, offset height its
    // drop from the top, margin width the space after it. Null is ignored.
    void AddNode(engine::Node* node, const engine::Size& offset, const engine::Size& margin);

    int GetDispMainIndex() const { return _mainIndex; }
    bool IsInStateScrolling() const { return _state != IDLE; }
    bool IsInStateAutoAdjustScrolling() const { return _state == SETTLING; }
    void SetupDisplayMainIndex(int index);
    // One page along, as an 80-unit drag to the left (x < 0) or right and
    // its release.
    void MoveForceScroll(const engine::Vec2& direction);

    void SetupScrollPotch(const engine::Vec2& position, const engine::Size& areaSize);
    void UpdateScrollPotches();
    void setSwallowTouches(bool swallow);
    void onEnter() override;

    void ClearStoredTouchPoint() { _history.clear(); }
    void AddTouchPoint(const engine::Vec2& location);
    // The x travelled over the newest stored touches; a flick from 15 units.
    bool IsOccurFlick(float* amount) const;
    void MoveScroll(ScrollDst direction, const engine::Vec2& move, float duration);
    // Index below 0 or past the last: wraps for the settling loop, clamps
    // for the others.
    void UpdateDispMainIndex(int index);
    void onTouchMoved(const engine::Vec2& delta, const engine::Vec2& totalDelta, bool flag);
    void onTouchMoveRelease();

    // Owners set it while something above the strip takes the touches.
    void setLock(bool lock) { _lock = lock; }
    bool isLock() const { return _lock; }

    ScrollType getType() const { return _type; }
    int getState() const { return _state; }
    ScrollDst getScrollDst() const { return _dst; }
    TouchComponent* getTouchComponent() const { return _touch; }
    // In the current order (rotated as the loop types wrap).
    const std::vector<engine::Node*>& getPages() const { return _pages; }
    const std::vector<engine::Size>& getSlotSizes() const { return _slots; }
    const std::vector<GameSprite*>& getPotches() const { return _potches; }
    float getDragTotal() const { return _dragTotal; }
    float getHomeX() const { return _homeX; }
    float getLeftBound() const { return _leftBound; }
    bool isFlickDisabled() const { return _flickDisabled; }

protected:
    NodeHorizontalScroll() = default;

private:
    bool settles() const;
    bool loops() const;
    int lastIndex() const { return static_cast<int>(_pages.size()) - 1; }
    void touchBegan();
    void touchMoved(const engine::Vec2& start, const engine::Vec2& location);
    void touchEnded();
    void wrapOnce();
    // The stencil covers the screen, in this node's space as it stands.
    void fitStencil(engine::DrawNode* stencil) const;

    bool _lock = false;
    int _state = IDLE;
    int _mainIndex = 0;
    TouchComponent* _touch = nullptr;  // a component of this node
    ScrollType _type = NORMAL;
    ScrollDst _dst = DST_NONE;
    std::vector<engine::Node*> _pages;  // children of the clipping children
    std::vector<engine::Size> _slots;
    bool _flickDisabled = false;
    std::vector<engine::Vec2> _history;  // oldest first
    bool _hasHome = false;
    float _homeX = 0;
    float _leftBound = 0;
    engine::Vec2 _previous;
    engine::Vec2 _first;
    bool _awaitingStart = false;
    float _dragTotal = 0;
    std::vector<GameSprite*> _potches;  // children
    engine::RefPtr<GameSprite> _potchOn;  // the mark sources, kept off the tree
    engine::RefPtr<GameSprite> _potchOff;
    engine::Vec2 _potchPosition;
    engine::Size _potchArea;
};
