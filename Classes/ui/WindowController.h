#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "ui/GameNodeBase.h"
#include "ui/WindowElements.h"
#include "ui/WindowNodeHolder.h"

class BitmapLabelEx;
class CProgressBar;
class CScale3GameSprite;
class GameSprite;
class LayoutCache;
class SpriteButton;
class StringLabelList;

// A framed window that can move, grow and animate between two frames, with
// the sprites, texts, buttons, bitmap labels and bars drawn in it: each item
// keeps the place it had relative to the window when it was added. The clip
// and scroll areas grow and move with the window, and the scroll layer and
// its bar follow them. The owner calls update() once a frame. The skill
// panel drawers hand it their nodes as to any WindowNodeHolder.
class CWindowController : public GameNode, public WindowNodeHolder {
public:
    static CWindowController* create();
    ~CWindowController() override;

    // --- set-up (UI space)
    void setWindow(float x, float y, float width, float height);
    void setWindow(const LayoutCache* entry);
    void setClip(float x, float y, float width, float height);
    void setClip(const LayoutCache* entry);
    void setScroll(float x, float y, float width, float height);
    void setScroll(const LayoutCache* entry);
    void setMinimumSize(const engine::Size& size) { _minimumSize = size; }
    // The clip entry, when there is one, also sets the minimum (the window's
    // height less the clip's); without a scroll entry the clip entry is used.
    void createWindow(const LayoutCache* window, const LayoutCache* clip, const LayoutCache* scroll);
    void setScrollBar(int scrollLayer, int barLayer, LayoutCache* barLayout);
    // Whether updateScrollBar shows the layer's bar; on at first.
    void setScrollBarShown(bool shown) { _scrollBarShown = shown; }
    bool isScrollBarShown() const { return _scrollBarShown; }
    // A vertical three-slice frame (baseName "_top.png", "_center.png",
    // "_bottom.png") at the controller's origin in the base size.
    void setWindowSprite(const std::string& baseName, bool dirty);

    // --- items; one entry each, the place relative to the window kept
    void addSprite(GameSprite* sprite) override;
    void addString(StringLabelList* text) override;
    void addSpriteButton(SpriteButton* button) override;
    void addBitmap(BitmapLabelEx* label) override;
    void addCProgress(CProgressBar* bar) override;
    void removeSprite(GameSprite* sprite) override;
    void removeString(StringLabelList* text) override;
    void setWindowVisible(bool visible);
    bool isWindowVisible() const { return _visible; }

    // --- size and position
    // Each side at least the minimum; the clip and scroll areas grow alike.
    void setSize(const engine::Size& size);
    void setSize(float width, float height) { setSize(engine::Size(width, height)); }
    engine::Size getSize() const { return _size; }
    void setPositionUI(const engine::Vec2& point) override;
    using GameNode::setPositionUI;
    // The window's UI position less its base position.
    engine::Vec2 getChangePoint() const;
    int getScrollHeight() const { return _scrollHeight; }
    float getAjastScrollHeight(const engine::Size& size) const;
    bool isAnim() const { return _animating; }
    // Frames of 0 or less reach the target in one update.
    void startAnimToFrame(float x, float y, float width, float height, int frames);
    void update();
    // -1 keeps the stored content height.
    void updateScrollBar(float height);

    engine::Rect getClipRect() const { return engine::Rect(_clipPosition.x, _clipPosition.y, _clipSize.width, _clipSize.height); }
    engine::Rect getScrollRect() const { return engine::Rect(_scrollPosition.x, _scrollPosition.y, _scrollSize.width, _scrollSize.height); }
    CScale3GameSprite* getWindowSprite() const { return _frame; }
    size_t getItemCount() const;

    // areaBase + (windowNow - windowBase), per component.
    static engine::Size calcAreaSize(const engine::Size& areaBase, const engine::Size& windowBase,
                                     const engine::Size& windowNow);

protected:
    CWindowController() = default;

private:
    engine::Vec2 _basePosition;
    engine::Size _baseSize;
    engine::Size _minimumSize;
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
    CScale3GameSprite* _frame = nullptr;  // a child
    bool _animating = false;
    bool _visible = true;
    int32_t _animCount = 0;
    int32_t _animFrames = 0;
    engine::Vec2 _animStart;
    engine::Vec2 _animTarget;
    int32_t _stepX = 0;
    int32_t _stepY = 0;
    engine::Size _animStartSize;
    engine::Size _animTargetSize;
    engine::Size _sizeStep;
    bool _windowDirty = false;
    bool _positionDirty = false;
    engine::RefPtr<LayoutCache> _barLayout;
    bool _scrollBarShown = true;
    int32_t _scrollLayer = 0;
    int32_t _barLayer = 0;
    int32_t _scrollHeight = 0;
};
