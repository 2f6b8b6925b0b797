#pragma once
#include <cstdint>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "ui/WindowElements.h"
#include "ui/WindowNodeHolder.h"

namespace engine {
class Node;
}
class LayoutCache;

// One movable, resizable, clipped and scrolling window made of elements the
// screen drew on its own layers (UI space). Each element keeps its offset in
// the window's base layout and is shown at offset + change point (current
// position less base position). A plain object: its screen news and deletes
// it, and calls update() once a frame.
class WindowController : public WindowNodeHolder {
public:
    WindowController();
    ~WindowController() override;
    WindowController(const WindowController&) = delete;
    WindowController& operator=(const WindowController&) = delete;

    // --- set-up: base and current rectangles alike
    void setWindow(float x, float y, float width, float height);
    void setWindow(const LayoutCache* entry);
    void setClip(float x, float y, float width, float height);
    void setClip(const LayoutCache* entry);
    void setScroll(float x, float y, float width, float height);
    void setScroll(const LayoutCache* entry);
    void setMinimumSize(const engine::Size& size) { _minimumSize = size; }
    // With a clip the minimum is the window less the clip's height; without
    // a scroll entry the clip is the scroll area.
    void createWindow(const LayoutCache* window, const LayoutCache* clip, const LayoutCache* scroll);
    // The bar stays hidden until the owner says it may show.
    void setScrollBar(int scrollLayer, int barLayer, LayoutCache* barLayout);
    void setScrollBarShown(bool shown) { _scrollBarShown = shown; }
    // Not retained: the owner's layers hold them. Any may be null.
    void setWindowSprite(GameSprite* top, GameSprite* middle, GameSprite* bottom, bool refit);

    // --- elements: an element already held is passed over
    void addSprite(GameSprite* sprite) override;
    void addString(StringLabelList* label) override;
    void addSpriteButton(SpriteButton* button) override;
    void addBitmap(BitmapLabelEx* label) override;
    void addCProgress(CProgressBar* bar) override;
    void removeSprite(GameSprite* sprite) override;
    void removeString(StringLabelList* label) override;
    void setWindowVisible(bool visible);
    bool isWindowVisible() const { return _visible; }
    size_t getCount() const;
    // The element's offset in the base layout; (0, 0) for a stranger.
    engine::Vec2 getOffset(const engine::Node* node) const;

    // --- position and size: elements and areas follow at the next update
    void setPosition(const engine::Vec2& point);
    void setPosition(float x, float y) { setPosition(engine::Vec2(x, y)); }
    const engine::Vec2& getPosition() const { return _position; }
    void setSize(const engine::Size& size);
    void setSize(float width, float height) { setSize(engine::Size(width, height)); }
    const engine::Size& getSize() const { return _size; }
    engine::Vec2 getChangePoint() const { return _position - _basePosition; }
    engine::Rect getClipRect() const;
    engine::Rect getScrollRect() const;
    int32_t getScrollHeight() const { return _contentHeight; }
    // The scroll area height a window of that size would have.
    float getAjastScrollHeight(const engine::Size& windowSize) const;
    static engine::Size calcAreaSize(const engine::Size& areaBase, const engine::Size& windowBase,
                                     const engine::Size& windowNow);

    // --- animation and the frame
    bool isAnim() const { return _animating; }
    // Steps are whole (ceiling) and the end is where they lead, not snapped.
    void startAnimToFrame(float x, float y, float width, float height, int32_t frames);
    void animUpdate();
    void update();
    void adjustWindowSprite();
    // -1 reuses the last content height.
    void updateScrollBar(float contentHeight);
    void updateScrollBar(int scrollLayer, int barLayer, const engine::Rect& clip, const engine::Rect& scroll,
                         const engine::Rect& bar, float overflow);

private:

    engine::Vec2 _basePosition;
    engine::Size _baseSize;
    engine::Size _minimumSize;
    engine::Vec2 _position;
    engine::Size _size;
    engine::Vec2 _clipBasePosition;
    engine::Size _clipBaseSize;
    engine::Vec2 _clipPosition;
    engine::Size _clipSize;
    engine::Vec2 _scrollBasePosition;
    engine::Size _scrollBaseSize;
    engine::Vec2 _scrollPosition;
    engine::Size _scrollSize;
    WindowElements _elements;
    GameSprite* _frameTop = nullptr;
    GameSprite* _frameMiddle = nullptr;
    GameSprite* _frameBottom = nullptr;
    bool _animating = false;
    bool _visible = true;
    int32_t _animCount = 0;
    int32_t _animFrames = 0;
    engine::Vec2 _animStart;
    engine::Vec2 _animTarget;
    engine::Vec2 _animStep;
    engine::Size _animStartSize;
    engine::Size _animTargetSize;
    engine::Size _animSizeStep;
    bool _layoutChanged = false;
    bool _moved = false;
    engine::RefPtr<LayoutCache> _barLayout;
    bool _scrollBarShown = false;
    int32_t _scrollLayer = 0;
    int32_t _barLayer = 0;
    int32_t _contentHeight = 0;
};
