/*
 * Keeps a base copy and a current copy of the window's size and of its clip and scroll areas, and
 * derives the current ones from the base by how far the window has moved or grown. Setters store
 * the new numbers and raise dirty flags. update() then steps a running animation, shifts the areas
 * and items, resizes the frame and refits the scroll layer, in that order, because each step reads
 * what the one before it wrote.
 */
#include "ui/WindowController.h"

#include <algorithm>
#include <cmath>

#include "base/CreateHelpers.h"
#include "common/Coord.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "ui/ProgressBar.h"
#include "ui/ScaleGameSprite.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/WindowScroll.h"

using engine::Rect;
using engine::Size;
using engine::Vec2;

CWindowController* CWindowController::create() {
    auto* controller = new CWindowController();
    return engine::autoreleasedIf(controller, controller->init());
}

CWindowController::~CWindowController() = default;

// ---------------------------------------------------------------- set-up

namespace {

// A layout entry's rectangle handed to a setter of (x, y, width, height).
template <class Set>
void withRect(const LayoutCache* entry, Set set) {
    // Without an entry the setter is not called, so the rectangle set earlier stays in force.
    if (!entry) return;
    const Rect& r = entry->rect;
    set(r.origin.x, r.origin.y, r.size.width, r.size.height);
}

}  // namespace

// Records the layout's place and size but does not move the node; the base position is only the
// origin getChangePoint() measures from.
void CWindowController::setWindow(float x, float y, float width, float height) {
    _basePosition = Vec2(x, y);
    _baseSize = _size = Size(width, height);
}

void CWindowController::setClip(float x, float y, float width, float height) {
    _clipBasePosition = _clipPosition = Vec2(x, y);
    _clipBaseSize = _clipSize = Size(width, height);
}

void CWindowController::setScroll(float x, float y, float width, float height) {
    _scrollBasePosition = _scrollPosition = Vec2(x, y);
    _scrollBaseSize = _scrollSize = Size(width, height);
}

void CWindowController::setWindow(const LayoutCache* entry) {
    withRect(entry, [this](float x, float y, float w, float h) { setWindow(x, y, w, h); });
}

void CWindowController::setClip(const LayoutCache* entry) {
    withRect(entry, [this](float x, float y, float w, float h) { setClip(x, y, w, h); });
}

void CWindowController::setScroll(const LayoutCache* entry) {
    withRect(entry, [this](float x, float y, float w, float h) { setScroll(x, y, w, h); });
}

void CWindowController::createWindow(const LayoutCache* window, const LayoutCache* clip,
                                     const LayoutCache* scroll) {
    setWindow(window);
    if (clip) {
        setClip(clip);
        // Reads the base size, so the window entry has to be set first. A window 400 high with a
        // clip 300 high gets a minimum height of 100, at which the clip shrinks to exactly 0. The
        // minimum width is the full base width, so such a window grows sideways but never narrows.
        _minimumSize = Size(_baseSize.width, _baseSize.height - clip->rect.size.height);
    }
    setScroll(scroll ? scroll : clip);
    _windowDirty = true;
}

void CWindowController::setScrollBar(int scrollLayer, int barLayer, LayoutCache* barLayout) {
    _barLayout = barLayout;
    _scrollLayer = scrollLayer;
    _barLayer = barLayer;
    // With a content height of 0 nothing overflows, so the bar stays away until updateScrollBar()
    // is given a real height.
    _scrollHeight = 0;
}

void CWindowController::setWindowSprite(const std::string& baseName, bool dirty) {
    if (_frame) {
        _frame->removeFromParent();
        _frame = nullptr;
    }
    _frame = CScale3GameSprite::create(baseName, CScale3GameSprite::VERTICAL);
    if (_frame) {
        _frame->setPosition(Vec2::ZERO);
        // Base size even if the window has grown since; raising the dirty flag makes the next
        // update() apply the current size.
        _frame->setSize(_baseSize);
        addChild(_frame);
    }
    if (dirty) _windowDirty = true;
}

// ---------------------------------------------------------------- items

void CWindowController::addSprite(GameSprite* sprite) {
    // The sprite's present UI place is taken as its place in the base layout, and the window's
    // present change is added at once: a sprite at (15, 40) added after a change of (20, 30) lands
    // at (35, 70). The other add methods do the same.
    if (sprite) _elements.add(sprite, Coord::CCStoUI(sprite->getPosition()), getChangePoint());
}

void CWindowController::addString(StringLabelList* text) {
    if (text) _elements.add(text, Vec2(text->getBaseX(), text->getBaseY()), getChangePoint());
}

void CWindowController::addSpriteButton(SpriteButton* button) {
    if (button) _elements.add(button, Vec2(button->getPositionX(), button->getPositionY()), getChangePoint());
}

void CWindowController::addBitmap(BitmapLabelEx* label) {
    if (label) _elements.add(label, label->getPositionUI(), getChangePoint());
}

void CWindowController::addCProgress(CProgressBar* bar) {
    if (bar) _elements.add(bar, Coord::CCStoUI(bar->getPosition()), getChangePoint());
}

void CWindowController::removeSprite(GameSprite* sprite) { _elements.remove(sprite); }

void CWindowController::removeString(StringLabelList* text) { _elements.remove(text); }

void CWindowController::setWindowVisible(bool visible) {
    // Reaches the items held now; one added later keeps its own visibility.
    _visible = visible;
    _elements.setVisible(visible);
}

size_t CWindowController::getItemCount() const { return _elements.count(); }

// ---------------------------------------------------------------- size and position

Size CWindowController::calcAreaSize(const Size& areaBase, const Size& windowBase, const Size& windowNow) {
    return Size(areaBase.width + (windowNow.width - windowBase.width),
                areaBase.height + (windowNow.height - windowBase.height));
}

// With a base of (10, 20) and the node at (30, 50) the change is (20, 30).
Vec2 CWindowController::getChangePoint() const { return getPositionUI() - _basePosition; }

void CWindowController::setSize(const Size& size) {
    // The clamp comes first so that both areas follow the size really taken. They are worked out
    // from the base values, not the current ones, so repeated calls do not add up: base height
    // 400, clip 300 and a new height of 500 always give a clip of 400.
    _size = Size(std::max(size.width, _minimumSize.width), std::max(size.height, _minimumSize.height));
    _clipSize = calcAreaSize(_clipBaseSize, _baseSize, _size);
    _scrollSize = calcAreaSize(_scrollBaseSize, _baseSize, _size);
    _windowDirty = true;
}

void CWindowController::setPositionUI(const Vec2& point) {
    GameNode::setPositionUI(point);
    _positionDirty = true;
    // The size has not changed, but the clip area and the bar move with the window, and only the
    // window-dirty branch of update() refits the layer.
    _windowDirty = true;
}

float CWindowController::getAjastScrollHeight(const Size& size) const {
    // A trial calculation: nothing is stored and the minimum size is not applied.
    return calcAreaSize(_scrollBaseSize, _baseSize, size).height;
}

void CWindowController::startAnimToFrame(float x, float y, float width, float height, int frames) {
    _animating = true;
    _animStart = getPositionUI();
    _animStartSize = _size;
    _animTarget = Vec2(x, y);
    _animTargetSize = Size(width, height);
    // Without frames there is nothing to divide by: one update lands on the target.
    const float n = frames > 0 ? float(frames) : 1.0f;
    _stepX = engine::clampToInt(std::ceil((_animTarget.x - _animStart.x) / n));
    _stepY = engine::clampToInt(std::ceil((_animTarget.y - _animStart.y) / n));
    _sizeStep = Size(std::ceil((width - _animStartSize.width) / n), std::ceil((height - _animStartSize.height) / n));
    _animFrames = frames;
    _animCount = 0;
}

void CWindowController::update() {
    if (_animating) {
        if (_animFrames <= 0) {
            setPositionUI(_animTarget);
            setSize(_animTargetSize);
            _animating = false;
        } else {
            setPositionUI(getPositionUI() + Vec2(float(_stepX), float(_stepY)));
            // Going through setSize() keeps the minimum in force during the animation. Both
            // setters raise the dirty flags, so the blocks below show this step in the same
            // update.
            setSize(Size(_size.width + _sizeStep.width, _size.height + _sizeStep.height));
            if (++_animCount >= _animFrames) _animating = false;
        }
    }
    // Must run before the window-dirty block, whose updateScrollBar() reads the clip and scroll
    // positions set here.
    if (_positionDirty) {
        const Vec2 change = getChangePoint();
        _clipPosition = _clipBasePosition + change;
        _scrollPosition = _scrollBasePosition + change;
        _elements.placeAll(change);
        _positionDirty = false;
    }
    if (_windowDirty) {
        if (_frame) _frame->setSize(_size);
        _windowDirty = false;
        updateScrollBar(-1);
    }
}

void CWindowController::updateScrollBar(float height) {
    // Without a bar layout the window drives no scroll layer, so not even its clip area is passed
    // on.
    if (!_barLayout) return;
    const Vec2 change = getChangePoint();
    const Rect& layout = _barLayout->rect;
    // Only the bar's place and width come from the layout; its height is that of the scroll area,
    // so it grows with the window.
    const Rect barRect(change.x + layout.origin.x, change.y + layout.origin.y, layout.size.width,
                       _scrollSize.height);
    if (height != -1) _scrollHeight = engine::clampToInt(height);
    // Content 900 high in a scroll area of 600 leaves 300 to scroll. If the window then grows by
    // 350, the stored height gives -50 and the bar is no longer needed.
    const float excess = float(_scrollHeight) - _scrollSize.height;

    fitWindowScrollLayer(_scrollLayer, _barLayer, getClipRect(), getScrollRect(), barRect, excess, _scrollBarShown);
}
