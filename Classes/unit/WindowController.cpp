/*
 * Moves, resizes and lays out one window by recording changes first and applying them once a
 * frame. Set-up calls store base rectangles; setPosition, setSize and the animation alter the
 * current ones and raise flags, and update() acts on those flags. A move shifts the clip area, the
 * scroll area and the held elements by the change point, after which the frame sprites are fitted
 * and the scroll bar gets its new rectangle.
 */
#include "unit/WindowController.h"

#include <algorithm>
#include <cmath>

#include "common/Coord.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "ui/ProgressBar.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/WindowScroll.h"

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

// Each kind keeps its own idea of a UI position (a label list its base, a
// button its stored corner), so each is read and moved through its own call.
Vec2 placeOf(GameSprite* sprite) { return Coord::CCStoUI(sprite->getPosition()); }
Vec2 placeOf(StringLabelList* label) { return Vec2(label->getBaseX(), label->getBaseY()); }
Vec2 placeOf(SpriteButton* button) { return Vec2(button->getPositionX(), button->getPositionY()); }
Vec2 placeOf(BitmapLabelEx* label) { return Coord::CCStoUI(label->getPosition()); }
Vec2 placeOf(CProgressBar* bar) { return Coord::CCStoUI(bar->getPosition()); }

// A null entry leaves the former rectangle as it was, which lets createWindow pass on absent
// entries unchecked.
template <class Set>
void withRect(const LayoutCache* entry, Set set) {
    if (!entry) return;
    const Rect& r = entry->rect;
    set(r.origin.x, r.origin.y, r.size.width, r.size.height);
}

float frameHeight(const GameSprite* sprite) { return sprite ? sprite->getContentSize().height : 0.0f; }

}  // namespace

// Defined here, where the held kinds are complete.
WindowController::WindowController() = default;
WindowController::~WindowController() = default;

// ---------------------------------------------------------------- set-up

void WindowController::setWindow(float x, float y, float width, float height) {
    // Base and current become equal, so the change point drops to (0, 0). Neither flag is raised
    // here; createWindow asks for the layout itself.
    _basePosition = _position = Vec2(x, y);
    _baseSize = _size = Size(width, height);
}

void WindowController::setClip(float x, float y, float width, float height) {
    _clipBasePosition = _clipPosition = Vec2(x, y);
    _clipBaseSize = _clipSize = Size(width, height);
}

void WindowController::setScroll(float x, float y, float width, float height) {
    _scrollBasePosition = _scrollPosition = Vec2(x, y);
    _scrollBaseSize = _scrollSize = Size(width, height);
}

void WindowController::setWindow(const LayoutCache* entry) {
    withRect(entry, [this](float x, float y, float w, float h) { setWindow(x, y, w, h); });
}

void WindowController::setClip(const LayoutCache* entry) {
    withRect(entry, [this](float x, float y, float w, float h) { setClip(x, y, w, h); });
}

void WindowController::setScroll(const LayoutCache* entry) {
    withRect(entry, [this](float x, float y, float w, float h) { setScroll(x, y, w, h); });
}

void WindowController::createWindow(const LayoutCache* window, const LayoutCache* clip, const LayoutCache* scroll) {
    // The old frames are let go, so setWindowSprite has to come after this call.
    _frameTop = _frameMiddle = _frameBottom = nullptr;
    setWindow(window);
    if (clip) {
        setClip(clip);
        // This is the height at which the clip vanishes. A 400 high window with a 300 high clip
        // gets a minimum of 100, and at 100 calcAreaSize gives the clip 100 - 400 + 300 = 0. The
        // width cannot go below the base width.
        _minimumSize = Size(_baseSize.width, _baseSize.height - clip->rect.size.height);
    }
    setScroll(scroll ? scroll : clip);
    _layoutChanged = true;
}

void WindowController::setScrollBar(int scrollLayer, int barLayer, LayoutCache* barLayout) {
    _scrollLayer = scrollLayer;
    _barLayer = barLayer;
    _barLayout = barLayout;
    _contentHeight = 0;
}

void WindowController::setWindowSprite(GameSprite* top, GameSprite* middle, GameSprite* bottom, bool refit) {
    _frameTop = top;
    _frameMiddle = middle;
    _frameBottom = bottom;
    if (refit) _layoutChanged = true;
}

// ---------------------------------------------------------------- elements

void WindowController::addSprite(GameSprite* sprite) {
    // The drawn place and the change point go in together, so an element may join a window that
    // has already moved: drawn at (20, 150) in a window moved by (0, 50), its offset is (20, 100).
    if (sprite) _elements.add(sprite, placeOf(sprite), getChangePoint());
}

void WindowController::addString(StringLabelList* label) {
    if (label) _elements.add(label, placeOf(label), getChangePoint());
}

void WindowController::addSpriteButton(SpriteButton* button) {
    if (button) _elements.add(button, placeOf(button), getChangePoint());
}

void WindowController::addBitmap(BitmapLabelEx* label) {
    if (label) _elements.add(label, placeOf(label), getChangePoint());
}

void WindowController::addCProgress(CProgressBar* bar) {
    if (bar) _elements.add(bar, placeOf(bar), getChangePoint());
}

void WindowController::removeSprite(GameSprite* sprite) { _elements.remove(sprite); }

void WindowController::removeString(StringLabelList* label) { _elements.remove(label); }

void WindowController::setWindowVisible(bool visible) {
    _visible = visible;
    _elements.setVisible(visible);
    for (GameSprite* frame : {_frameTop, _frameMiddle, _frameBottom})
        if (frame) frame->setVisible(visible);
}

size_t WindowController::getCount() const { return _elements.count(); }

Vec2 WindowController::getOffset(const Node* node) const { return _elements.offsetOf(node); }

// ---------------------------------------------------------------- position and size

void WindowController::setPosition(const Vec2& point) {
    // The window's own position changes now; elements, clip and scroll positions wait for
    // update().
    _position = point;
    _moved = true;
    _layoutChanged = true;
}

// The area keeps its margins by growing as much as the window does. A window going from 600 x 400
// to 600 x 500 takes a 560 x 300 area to 560 x 400.
Size WindowController::calcAreaSize(const Size& areaBase, const Size& windowBase, const Size& windowNow) {
    return Size(windowNow.width - windowBase.width + areaBase.width,
                windowNow.height - windowBase.height + areaBase.height);
}

void WindowController::setSize(const Size& size) {
    _size = Size(std::max(size.width, _minimumSize.width), std::max(size.height, _minimumSize.height));
    // Reckoned from the clamped size, not the requested one, and ready at once without waiting for
    // update().
    _clipSize = calcAreaSize(_clipBaseSize, _baseSize, _size);
    _scrollSize = calcAreaSize(_scrollBaseSize, _baseSize, _size);
    _layoutChanged = true;
}

// After setPosition this still tells the old place until update() has run, while a new size shows
// at once.
Rect WindowController::getClipRect() const {
    return Rect(_clipPosition.x, _clipPosition.y, _clipSize.width, _clipSize.height);
}

Rect WindowController::getScrollRect() const {
    return Rect(_scrollPosition.x, _scrollPosition.y, _scrollSize.width, _scrollSize.height);
}

// Asks without changing the window. The minimum size is not applied, so a height below it gives a
// smaller area than setSize would.
float WindowController::getAjastScrollHeight(const Size& windowSize) const {
    return calcAreaSize(_scrollBaseSize, _baseSize, windowSize).height;
}

// ---------------------------------------------------------------- animation and the frame

void WindowController::startAnimToFrame(float x, float y, float width, float height, int32_t frames) {
    _animStart = _position;
    _animStartSize = _size;
    _animTarget = Vec2(x, y);
    _animTargetSize = Size(width, height);
    // No frames to share the way over: the whole way in one step.
    const float n = frames > 0 ? float(frames) : 1.0f;
    // With the ceiling the end can miss the target: 0 to 100 in 3 frames steps by 34 and ends at
    // 102, while 100 to 0 steps by -33 and ends at 1.
    _animStep = Vec2(std::ceil((x - _animStart.x) / n), std::ceil((y - _animStart.y) / n));
    _animSizeStep = Size(std::ceil((width - _animStartSize.width) / n), std::ceil((height - _animStartSize.height) / n));
    _animFrames = std::max(frames, 1);
    _animCount = 0;
    _animating = true;
}

void WindowController::animUpdate() {
    if (!_animating) return;
    // Going through the setters raises the flags and keeps the minimum size during the animation
    // too.
    setPosition(_position + _animStep);
    setSize(Size(_size.width + _animSizeStep.width, _size.height + _animSizeStep.height));
    if (++_animCount >= _animFrames) _animating = false;
}

void WindowController::update() {
    animUpdate();
    // The areas move before the layout part below, because the scroll bar reads the clip and
    // scroll rectangles.
    if (_moved) {
        const Vec2 change = getChangePoint();
        _clipPosition = _clipBasePosition + change;
        _scrollPosition = _scrollBasePosition + change;
        _elements.placeAll(getChangePoint());
        _moved = false;
    }
    if (_layoutChanged) {
        adjustWindowSprite();
        _layoutChanged = false;
        // -1 keeps the content height, but the overflow is worked out anew, since the scroll area
        // may have changed.
        updateScrollBar(-1);
    }
}

void WindowController::adjustWindowSprite() {
    const float topHeight = frameHeight(_frameTop);
    if (_frameTop) _frameTop->setPositionUI(_position);
    if (_frameMiddle) {
        _frameMiddle->setPositionUI(Vec2(_position.x, _position.y + topHeight));
        const float content = frameHeight(_frameMiddle);
        // The middle reaches from under the top to the window's lower edge, and the bottom frame
        // is placed over its end. A window 400 high with a top of 40 and a middle of 20 gives (400
        // - 40) / 20 = 18.
        const float scale = content > 0 ? (_size.height - topHeight) / content : 1.0f;
        if (_frameMiddle->getScaleY() != scale) _frameMiddle->setScaleY(scale);
    }
    if (_frameBottom) _frameBottom->setPositionUI(Vec2(_position.x, _position.y + _size.height - frameHeight(_frameBottom)));
}

void WindowController::updateScrollBar(float contentHeight) {
    if (!_barLayout) return;
    const Vec2 change = getChangePoint();
    const Rect& layout = _barLayout->rect;
    // The bar moves with the window but takes its height from the scroll area. The overflow passed
    // below is content less area: 900 in 300 gives 600, and content that fits gives 0 or less.
    const Rect bar(layout.origin.x + change.x, layout.origin.y + change.y, layout.size.width, _scrollSize.height);
    if (contentHeight != -1) _contentHeight = engine::clampToInt(contentHeight);
    updateScrollBar(_scrollLayer, _barLayer, getClipRect(), getScrollRect(), bar,
                    float(_contentHeight) - _scrollSize.height);
}

void WindowController::updateScrollBar(int scrollLayer, int barLayer, const Rect& clip, const Rect& scroll,
                                       const Rect& bar, float overflow) {
    fitWindowScrollLayer(scrollLayer, barLayer, clip, scroll, bar, overflow, _scrollBarShown);
}
