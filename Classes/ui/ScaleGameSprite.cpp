/*
 * Lays out sliced frames by scaling the stretching pieces first and then placing pieces from their
 * scaled sizes, with y negated because the rows run down from the node's origin. The factories
 * pass sprites to create(), which makes them children of the frame; the minimum is taken there and
 * every later setSize() is clamped against it. The nine-slice frame can also change its height by
 * actions on its pieces, which bypass the layout in place(). It therefore keeps two sizes, the
 * current one and the last one set without animation.
 */
#include "ui/ScaleGameSprite.h"

#include <algorithm>
#include <cmath>

#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "common/CommonUtils.h"
#include "core/Actions.h"
#include "ui/GameSprite.h"

using namespace engine;

namespace {

const char* const kTag = "ScaleGameSprite";

GameSprite* pieceFromArchive(const std::string& path) { return GameSprite::init(CommonUtils::getTextureForCpk(path)); }

// A missing piece measures 0 by 0, so sums over the slices need no null checks.
Size scaledSize(const GameSprite* sprite) {
    return sprite ? Size(sprite->getScaledWidth(), sprite->getScaledHeight()) : Size(0, 0);
}

// Whole units, as the frames are measured.
float whole(float v) { return static_cast<float>(clampToInt(v)); }

}  // namespace

// ---------------------------------------------------------------- three slices

CScale3GameSprite* CScale3GameSprite::create(GameSprite* first, GameSprite* centre, GameSprite* last,
                                             int orientation) {
    // Checked before the node exists, so a refusal leaves the given pieces without a new parent.
    if (!first || !centre || !last) {
        ENGINE_LOGW(kTag, "a three-slice frame without all of its pieces: none made");
        return nullptr;
    }
    auto* node = new CScale3GameSprite();
    if (!autoreleasedIf(node, node->init())) return nullptr;
    node->_orientation = orientation;
    node->_pieces = {first, centre, last};
    for (GameSprite* piece : node->_pieces) {
        // With the anchor at the top-left corner, a piece's position is that corner, and place()
        // can line the pieces up by adding sizes.
        piece->setAnchorPoint(Vec2(0, 1));
        node->addChild(piece);
    }
    // The centre's unscaled size is the floor that setSize() keeps.
    node->_minCentre = centre->getContentSize();
    // Lines the pieces up at the scale they came with; _size keeps its default until setSize() is
    // called.
    node->place();
    return node;
}

CScale3GameSprite* CScale3GameSprite::create(const std::string& baseName, int horizontal) {
    if (horizontal != 0) {
        return create(pieceFromArchive(baseName + "_left.png"), pieceFromArchive(baseName + "_center.png"),
                      pieceFromArchive(baseName + "_right.png"), horizontal);
    }
    return create(pieceFromArchive(baseName + "_top.png"), pieceFromArchive(baseName + "_center.png"),
                  pieceFromArchive(baseName + "_bottom.png"), VERTICAL);
}

// Gives the centre what the two end pieces leave over, along the orientation axis only; across it
// the request is ignored and _size takes the first piece's measure. Vertical, with unscaled ends
// 10 high and a centre 20 high: a height of 100 leaves 80, so the centre is scaled by 4 and the
// frame is 100 high. A height of 30 leaves 10, which is raised to 20, so the frame ends up 40
// high.
void CScale3GameSprite::setSize(const Size& size) {
    GameSprite* first = _pieces[0];
    GameSprite* centre = _pieces[1];
    GameSprite* last = _pieces[2];
    const Size rest(size.width - first->getContentSize().width - last->getContentSize().width,
                    size.height - first->getContentSize().height - last->getContentSize().height);
    if (_orientation == VERTICAL) {
        const float h = std::max(rest.height, _minCentre.height);
        // A centre without height would divide by zero; its scale is left alone.
        if (centre->getContentSize().height != 0) centre->setScaleY(h / centre->getContentSize().height);
        _size = Size(first->getScaledWidth(),
                     first->getScaledHeight() + centre->getScaledHeight() + last->getScaledHeight());
    } else {
        const float w = std::max(rest.width, _minCentre.width);
        if (centre->getContentSize().width != 0) centre->setScaleX(w / centre->getContentSize().width);
        _size = Size(first->getScaledWidth() + centre->getScaledWidth() + last->getScaledWidth(),
                     first->getScaledHeight());
    }
    place();
}

// Each piece starts where the one before it ends. Horizontal pieces 10, 80 and 10 wide stand at x
// 0, 10 and 90; in a column the running sum is negated. Any other orientation value leaves the
// pieces where they are.
void CScale3GameSprite::place() {
    if (_orientation != VERTICAL && _orientation != HORIZONTAL) return;
    float along = 0;
    for (GameSprite* piece : _pieces) {
        if (_orientation == VERTICAL) {
            piece->setPosition(Vec2(0, -along));
            along += piece->getScaledHeight();
        } else {
            piece->setPosition(Vec2(along, 0));
            along += piece->getScaledWidth();
        }
    }
}

// ---------------------------------------------------------------- nine slices

CScale9GameSprite* CScale9GameSprite::create(const Size& size, const std::vector<GameSprite*>& pieces) {
    if (pieces.size() != PART_COUNT) {
        ENGINE_LOGW(kTag, "a nine-slice frame of %zu pieces: none made", pieces.size());
        return nullptr;
    }
    auto* node = new CScale9GameSprite();
    node->setAnchorPoint(Vec2(0, 1));
    node->setPositionUI(0, 0);
    if (!autoreleasedIf(node, node->init())) return nullptr;
    node->Init(size, pieces);
    return node;
}

// Can run again on a frame that already has pieces: the old ones leave the node before the new
// ones are added. The index in the vector becomes the PartType.
bool CScale9GameSprite::Init(const Size& size, const std::vector<GameSprite*>& pieces) {
    for (auto& entry : _pieces) entry.second->removeFromParent();
    _pieces.clear();
    for (size_t i = 0; i < pieces.size() && i < PART_COUNT; ++i) {
        if (!pieces[i]) {
            ENGINE_LOGW(kTag, "nine-slice piece %zu is missing: left out", i);
            // Skipping keeps the later indexes as they are, so a gap does not shift the other
            // pieces to wrong places.
            continue;
        }
        pieces[i]->setAnchorPoint(Vec2(0, 1));
        addChild(pieces[i]);
        _pieces[static_cast<PartType>(i)] = pieces[i];
    }
    const Size tl = GetPartsScaledSize(TOP_LEFT);
    // Must be known before setSize() below, which clamps to it. Corners of 16 by 16 around a
    // centre 32 wide and a left edge 32 high give a minimum of 64 by 64.
    _minimum = Size(whole(tl.width + scaledSize(GetPartsSprite(CENTER)).width +
                          scaledSize(GetPartsSprite(TOP_RIGHT)).width),
                    whole(tl.height + scaledSize(GetPartsSprite(LEFT)).height +
                          scaledSize(GetPartsSprite(BOTTOM_LEFT)).height));
    setSize(size);
    return true;
}

// Each axis is clamped on its own: 50 by 200 asked of a 64 by 64 minimum gives 64 by 200.
// _storedSize is written only here, so it survives an animated change as the reference for
// GetDiffHeightOfCenterPartsFromOrigin().
void CScale9GameSprite::setSize(const Size& size) {
    _size = _storedSize = Size(std::max(size.width, _minimum.width), std::max(size.height, _minimum.height));
    place();
}

// The space between the corners comes from their unscaled sizes, while the row and column offsets
// use the scaled ones. A frame 200 wide with unscaled corners 16 wide leaves 168 for the middle,
// and its columns start at 0, 16 and 184.
void CScale9GameSprite::place() {
    const float a = _size.width - GetSizeUIParts(TOP_LEFT).width - GetSizeUIParts(TOP_RIGHT).width;
    const float d = _size.height - GetSizeUIParts(TOP_LEFT).height - GetSizeUIParts(BOTTOM_LEFT).height;
    // The centre is in both loops because it stretches both ways.
    for (PartType part : {TOP, CENTER, BOTTOM}) {
        if (GameSprite* s = GetPartsSprite(part)) s->setScaleWithWidth(a);
    }
    for (PartType part : {LEFT, CENTER, RIGHT}) {
        if (GameSprite* s = GetPartsSprite(part)) s->setScaleWithHeight(d);
    }
    const Size tl = GetPartsScaledSize(TOP_LEFT);
    const float columns[3] = {0, tl.width, tl.width + a};
    const float rows[3] = {0, tl.height, tl.height + d};
    for (const auto& entry : _pieces) {
        const int part = entry.first;
        // The part number encodes the cell: BOTTOM_LEFT is 6, so 6 % 3 gives column 0 and 6 / 3
        // gives row 2.
        entry.second->setPosition(Vec2(columns[part % 3], -rows[part / 3]));
    }
}

Size CScale9GameSprite::GetSizeUIParts(PartType part) const {
    const GameSprite* s = GetPartsSprite(part);
    return s ? s->getContentSize() : Size(0, 0);
}

Size CScale9GameSprite::GetPartsScaledSize(PartType part) const {
    const Size scaled = scaledSize(GetPartsSprite(part));
    return Size(whole(scaled.width), whole(scaled.height));
}

GameSprite* CScale9GameSprite::GetPartsSprite(PartType part) const {
    auto it = _pieces.find(part);
    return it == _pieces.end() ? nullptr : it->second;
}

// Compares the left edge's present height with the one the stored size leaves between the corners.
// With a stored height of 100, corners 16 high and an edge now 108 high, it returns 108 - 68 = 40.
float CScale9GameSprite::GetDiffHeightOfCenterPartsFromOrigin() const {
    return scaledSize(GetPartsSprite(LEFT)).height -
           (_storedSize.height - scaledSize(GetPartsSprite(TOP_LEFT)).height -
            scaledSize(GetPartsSprite(BOTTOM_LEFT)).height);
}

// The left edge stands for the whole middle row: its running actions mean the frame is busy, and
// its height gives the ratio for all three pieces. From 100 to 140 high with corners 16 high, the
// edge goes from 68 to 108, a ratio of about 1.59, and the bottom row moves by -40. The target is
// not clamped to the minimum, and its width is recorded but not applied to the pieces.
bool CScale9GameSprite::StartActionPopDownUp(const Size& targetSize, std::function<void()> callFunc,
                                             float duration) {
    GameSprite* left = GetPartsSprite(LEFT);
    if (!left || left->getNumberOfRunningActions() > 0) return false;
    const float leftHeight = left->getScaledHeight();
    // The ratio divides by this height, so a flat edge cannot be animated.
    if (leftHeight == 0) return false;
    const float ratio = (targetSize.height - scaledSize(GetPartsSprite(TOP_LEFT)).height -
                         scaledSize(GetPartsSprite(BOTTOM_LEFT)).height) /
                        leftHeight;
    // The bottom-right piece carries the finish; without it the left edge
    // does, or the caller would wait for a finish that never comes.
    const bool finishOnLeft = callFunc && !GetPartsSprite(BOTTOM_RIGHT);
    for (PartType part : {LEFT, CENTER, RIGHT}) {
        GameSprite* s = GetPartsSprite(part);
        if (!s) continue;
        if (part == LEFT && finishOnLeft) {
            s->runAction(Sequence::create(ScaleBy::create(duration, 1, ratio), CallFunc::create(callFunc)));
        } else {
            // The factor multiplies the present scale, so 1 keeps the width the piece was
            // stretched to.
            s->runAction(ScaleBy::create(duration, 1, ratio));
        }
    }
    // Engine y runs upwards: a taller frame moves its bottom row down.
    const Vec2 delta(0, -(targetSize.height - _size.height));
    for (PartType part : {BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT}) {
        GameSprite* s = GetPartsSprite(part);
        if (!s) continue;
        if (part == BOTTOM_RIGHT && callFunc) {
            s->runAction(Sequence::create(MoveBy::create(duration, delta), CallFunc::create(callFunc)));
        } else {
            s->runAction(MoveBy::create(duration, delta));
        }
    }
    // Set at once, while the pieces still move: getSize() reports the target from here on, and the
    // next call measures its delta from it.
    _size = targetSize;
    return true;
}

// ---------------------------------------------------------------- standard frames

CScale9GameSprite* CScale9GameSprite::createFromFiles(const Size& size, const char* const* files) {
    std::vector<GameSprite*> pieces;
    // The array must hold PART_COUNT paths in PartType order, since the position in it decides the
    // part.
    for (int i = 0; i < PART_COUNT; ++i) pieces.push_back(pieceFromArchive(files[i]));
    return create(size, pieces);
}

CScale9GameSprite* CScale9GameSprite::createCommonSquare(const Size& size) {
    static const char* const files[PART_COUNT] = {
        "image/ui/window/common_square_frame_top_l.png",    "image/ui/window/common_square_frame_top_c.png",
        "image/ui/window/common_square_frame_top_r.png",    "image/ui/window/common_square_frame_left.png",
        "image/ui/window/common_square_frame_center.png",   "image/ui/window/common_square_frame_right.png",
        "image/ui/window/common_square_frame_bottom_l.png", "image/ui/window/common_square_frame_bottom_c.png",
        "image/ui/window/common_square_frame_bottom_r.png"};
    return createFromFiles(size, files);
}

CScale9GameSprite* CScale9GameSprite::createSystemWindow(const Size& size) {
    static const char* const files[PART_COUNT] = {
        "image/ui/window/sys_window_lt.png", "image/ui/window/sys_window_top.png",
        "image/ui/window/sys_window_rt.png", "image/ui/window/sys_window_ll.png",
        "image/ui/window/sys_window_base.png", "image/ui/window/sys_window_lr.png",
        "image/ui/window/sys_window_lb.png", "image/ui/window/sys_window_bottom.png",
        "image/ui/window/sys_window_rb.png"};
    return createFromFiles(size, files);
}

CScale9GameSprite* CScale9GameSprite::createSystemTitleWindow(const Size& size) {
    // Only the top row differs from the plain system window; the other six paths are the same.
    static const char* const files[PART_COUNT] = {
        "image/ui/window/sys_window_title_lt.png", "image/ui/window/sys_window_title_top.png",
        "image/ui/window/sys_window_title_rt.png", "image/ui/window/sys_window_ll.png",
        "image/ui/window/sys_window_base.png",     "image/ui/window/sys_window_lr.png",
        "image/ui/window/sys_window_lb.png",       "image/ui/window/sys_window_bottom.png",
        "image/ui/window/sys_window_rb.png"};
    return createFromFiles(size, files);
}
