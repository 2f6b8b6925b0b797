#pragma once
#include <array>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "ui/GameNodeBase.h"

namespace engine {
class Touch;
}
class GameClippingNode;
class GameSprite;
class TouchComponent;

// A clipped vertical list scrolled by the finger, gliding on after a flick,
// with a bar whose thumb can be pressed and dragged. Content grows down
// from the top of the view; the list's y runs from 0 (top in view) to list
// height - view height.
class NodeVerticalScroll : public GameNode {
public:
    static constexpr size_t TOUCH_HISTORY = 10;
    static constexpr float RELEASE_GAIN = 30.0f;
    static constexpr float GLIDE_DECAY = 0.9f;

    class ScrollBar : public GameNode {
    public:
        static constexpr const char* TRACK_TOP = "image/ui/window/scroll_bg_top.png";
        static constexpr const char* TRACK_CENTRE = "image/ui/window/scroll_bg_center.png";
        static constexpr const char* THUMB_TOP = "image/ui/window/scroll_bar_top.png";
        static constexpr const char* THUMB_CENTRE = "image/ui/window/scroll_bar_center.png";
        static constexpr const char* THUMB_BOTTOM = "image/ui/window/scroll_bar_bottom.png";

        static ScrollBar* create(NodeVerticalScroll* owner, const engine::Size& viewSize);
        // The thumb sized to the list: track² / list high, at least the
        // height of its three pieces; a shortened travel then still spans
        // the track.
        void SetupScrollBar(float listHeight);
        // The thumb follows a move of the list by dy.
        void followList(float dy);

        engine::Node* getTrack() const { return _track; }
        engine::Node* getThumb() const { return _thumb; }
        engine::Node* getTouchArea() const { return _touchArea; }
        float getListHeight() const { return _listHeight; }
        float getTrackHeight() const { return _trackHeight; }

    private:
        ScrollBar() = default;
        bool build(const engine::Size& viewSize);
        void pressed(const engine::Vec2& location);
        void dragged(const engine::Vec2& location);

        NodeVerticalScroll* _owner = nullptr;  // the owner holds the bar
        engine::Node* _track = nullptr;        // children
        engine::Node* _thumb = nullptr;
        engine::Node* _touchArea = nullptr;
        float _listHeight = 0;
        float _trackHeight = 0;
        engine::Vec2 _lastTouch;
    };

    // The clip size is the view size when either of its sides is 0.
    static NodeVerticalScroll* Create(const engine::Size& viewSize, const engine::Size& clipSize = engine::Size());

    // Appends a node below the others, gap.height above it. Null is ignored.
    void AddNode(engine::Node* node, const engine::Size& gap);
    // After the last AddNode: sizes the thumb, or hides the bar when the
    // list fits the view.
    void SetupScrollBar();

    int GetScrollListHeight() const;
    engine::Vec2 GetPosScrollList() const;
    bool IsNeedScrollBar() const;
    engine::Vec2 GetLatestTouchPoint() const { return _history.back(); }
    void SetSwallowTouchesOfScrollArea(bool swallow);

    // The change of the list position towards target that the bounds allow.
    engine::Vec2 CalcMoveScrollList(const engine::Vec2& target) const;
    void MoveScroll(const engine::Vec2& delta);
    void StoreTouchPoint(const engine::Vec2& point);
    engine::Vec2 CalcAcceleration() const;
    // Off: the first component of every descendant of the list that takes
    // touches is switched off and remembered. On: only those remembered.
    void ClickEnableOfScrollTargetChildren(bool enabled);

    void onTouchPress(const engine::Vec2& point);
    void onTouchMove(engine::Touch* touch);
    void onTouchMoveRelease(engine::Touch* touch);
    void update(float dt) override;

    const engine::Vec2& getVelocity() const { return _velocity; }
    bool isDragging() const { return _dragging; }
    engine::Node* getList() const { return _list; }
    GameSprite* getView() const { return _view; }
    TouchComponent* getTouchComponent() const { return _touch; }
    ScrollBar* getScrollBar() const { return _bar; }
    const std::array<engine::Vec2, TOUCH_HISTORY>& getTouchHistory() const { return _history; }
    const engine::Size& getViewSize() const { return _viewSize; }

protected:
    NodeVerticalScroll() = default;

private:
    bool build(const engine::Size& viewSize, const engine::Size& clipSize);

    engine::Size _viewSize;
    engine::Node* _list = nullptr;  // child of the clip, made by the first AddNode
    GameSprite* _view = nullptr;
    TouchComponent* _touch = nullptr;  // a component of the view
    ScrollBar* _bar = nullptr;
    GameClippingNode* _clip = nullptr;
    std::array<engine::Vec2, TOUCH_HISTORY> _history;  // oldest first
    size_t _storedThisTouch = 0;
    engine::Vec2 _velocity;
    bool _dragging = false;
    // What the drag switched off, given back on the release.
    std::vector<engine::RefPtr<TouchComponent>> _disabled;
};
