/*
 * Builds the windows and balloons a script's text stands in, from nine pieces, three bands, one
 * image or a doubled image. A factory loads the images, adds the tails, sets the margins and in
 * most cases sizes the window; sizing then lays out the parts and works out the text area and the
 * point the window opens from. SetOpenAnm grows the window out of that point. Parts are placed in
 * node coordinates with y upwards, so they hang at negative y below the origin, while open points
 * handed to growFrom are in UI coordinates with y downwards. That is why y changes sign between
 * the two.
 */
#include "script/ScriptWindows.h"

#include <algorithm>

#include "common/Coord.h"
#include "core/ActionInterval.h"
#include "core/EventDispatcher.h"
#include "core/EventListener.h"
#include "lib/cri/FilePath.h"
#include "nodes/ClippingNode.h"
#include "nodes/Sprite.h"
#include "script/ScriptResMng.h"
#include "texture/Texture2D.h"
#include "ui/LayoutCheck.h"

namespace {

const char* const kScriptFolder = "image/ui/script/window/";
const std::vector<std::string>& scriptPieces() {
    // The place in the list decides the cell, in the same order as kNineAnchors. Entry 4 must be
    // the base, because the layout reads the window's size from that index.
    static const std::vector<std::string> names = {
        "script_comer_lt.png", "script_line_top.png",  "script_comer_rt.png",
        "script_line_left.png", "script_base.png",     "script_line_right.png",
        "script_comer_lb.png", "script_line_bottom.png", "script_comer_rb.png"};
    return names;
}
const std::vector<std::string>& scriptTails() {
    static const std::vector<std::string> names = {"script_word_1.png", "script_word_2.png", "script_word_s.png"};
    return names;
}

// Piece order: corners, edges and base row by row from the top left.
const engine::Vec2 kNineAnchors[9] = {{1, 0}, {0, 0}, {0, 0}, {1, 1}, {0, 1}, {0, 1}, {1, 1}, {0, 1}, {0, 1}};

engine::Texture2D* archiveTexture(const std::string& path) {
    return GetTexture2D(FilePath(path, FilePath::ArchiveCpk));
}

// A move back to where the node stands and a scale to 1, from `from` (UI) at scale 0.
void growFrom(engine::Node* node, const engine::Vec2& fromUI, const engine::Vec2& backUI, float seconds) {
    // An opening still running would go on moving and scaling the node against the new one.
    node->stopAllActions();
    node->setPosition(Coord::UItoCCS(fromUI));
    node->setScale(0);
    node->runAction(engine::Spawn::create(engine::MoveTo::create(seconds, Coord::UItoCCS(backUI)),
                                          engine::ScaleTo::create(seconds, 1.0f)));
}

void detach(engine::Node* node) {
    if (node && node->getParent()) node->removeFromParentAndCleanup(true);
}

// A window's own parts as it dies: their actions stop, and they stay on it to
// go with it. Taken off, each would wait for a pool drain, and the drain that
// frees the window may already be the last one.
void stopPart(engine::Node* node) {
    if (node) node->cleanup();
}

float notBelowZero(float value) { return std::max(0.0f, value); }

}  // namespace

// --- the image windows' common part ------------------------------------------------

// The pieces are laid out from the window's origin downwards and the UI
// point is that origin. A top-left anchor on a node sized by its base would
// move all of it (frame, tails, text) one base height below the point, so
// the image windows keep the plain node's anchor whatever size they report.
CTexWindow::CTexWindow() { setAnchorPoint(engine::Vec2(0, 0)); }

CTexWindow::~CTexWindow() {
    for (auto& piece : _pieces) stopPart(piece.get());
    for (auto& tail : _tailSprites) stopPart(tail.get());
}

void CTexWindow::removePieces() {
    for (auto& piece : _pieces) {
        // The children go first, so nothing hung on a piece stays with it if someone else still
        // holds the piece.
        piece->removeAllChildrenWithCleanup(true);
        detach(piece.get());
    }
    _pieces.clear();
}

void CTexWindow::removeTails() {
    for (auto& tail : _tailSprites) {
        tail->removeAllChildrenWithCleanup(true);
        detach(tail.get());
    }
    _tailSprites.clear();
    // Records and sprites are emptied together because placeTails pairs them by index.
    _tails.clear();
}

engine::Rect CTexWindow::getTextRect() {
    // The margins are the origin and ReSize has already taken them off the size: a base of 200x100
    // with margins 10 and 8 gives a rect at (10, 8) of 180x84.
    return engine::Rect(static_cast<float>(_mx), static_cast<float>(_my), _textSize.width, _textSize.height);
}

void CTexWindow::SetOpenAnm(int, int, int, float seconds) {
    const engine::Vec2 p = getPositionUI();
    // The open point is relative to the window, so it is added to the present position and stays
    // right when the window is moved before it opens.
    growFrom(this, p + _openPoint, p, seconds);
}

engine::Sprite* CTexWindow::makeSprite(const std::string& name, bool cachesFirst) const {
    // The cache is asked by the bare name, the archive by folder and name. A null result means
    // neither had the image, and callers must handle it.
    if (cachesFirst)
        if (engine::Sprite* cached = Extern_CScript::MakeSpriteFromCache(name)) return cached;
    if (engine::Texture2D* texture = archiveTexture(_folder + name)) return engine::Sprite::createWithTexture(texture);
    return nullptr;
}

engine::Sprite* CTexWindow::makeTail(int index, int side, int flip) {
    // The index comes from layout data and picks a name given by setTails, so setTails has to run
    // before any tail is made. An index outside the list gives no tail.
    if (index < 0 || static_cast<size_t>(index) >= _tailNames.size()) return nullptr;
    engine::Sprite* tail = makeSprite(_tailNames[static_cast<size_t>(index)], true);
    if (!tail) return nullptr;
    tail->setAnchorPoint(engine::Vec2(0.5f, 0));
    tail->setFlippedY(true);
    // Sides count 0 top, 1 right, 2 bottom, 3 left, so one tail image serves all four by quarter
    // turns; side 2 is turned by 180 degrees.
    tail->setRotation(static_cast<float>(side * 90));
    tail->setFlippedX(flip == 1);
    // The tail is the window's own point, part of the one window.
    tail->addLayoutMarks(layout_marks::PIECE);
    return tail;
}

// --- nine pieces ---------------------------------------------------------------------

CTex9Window::CTex9Window() { setCascadeColorEnabled(true); }

void CTex9Window::setWindow(const std::vector<std::string>& names, const std::string& folder) {
    // Tails are dropped here as well, so a window given new images needs its tails added again
    // afterwards.
    removeTails();
    removePieces();
    if (_clipper) detach(_clipper.get());
    _names = names;
    _folder = folder;

    engine::Node* container = engine::Node::create();
    container->setCascadeColorEnabled(true);
    // Nine pieces are made however many names there are, since placeTails and ReSize index them by
    // fixed numbers.
    for (size_t i = 0; i < 9; ++i) {
        engine::Sprite* piece = i < names.size() ? makeSprite(names[i], false) : nullptr;
        if (!piece) piece = engine::Sprite::create();  // the layout still works without the image
        piece->setVisible(true);
        piece->setAnchorPoint(kNineAnchors[i]);
        // The nine cells are one window: its text lies across them.
        piece->addLayoutMarks(layout_marks::PIECE);
        container->addChild(piece);
        _pieces.emplace_back(piece);
    }

    engine::Node* stencil = engine::Node::create();
    stencil->setCascadeColorEnabled(true);
    for (auto& sprite : _stencils) {
        sprite = engine::Sprite::create();
        sprite->setContentSize(engine::Size(24, 24));
        sprite->setAnchorPoint(engine::Vec2(0, 1));
        sprite->setColor(engine::Color3B(10, 255, 128));
        sprite->setOpacity(128);
        // The shapes stay hidden, and so cut nothing, until ReSize gives them the form of a tail.
        sprite->setVisible(false);
        stencil->addChild(sprite.get());
    }

    _clipper = engine::ClippingNode::create(stencil);
    _clipper->setCascadeColorEnabled(true);
    // Inverted, the clipper draws the frame only outside the shapes. The frame is left open where
    // a tail joins it, and the tail, a child of the window and not of the clipper, is drawn whole.
    _clipper->setInverted(true);
    _clipper->setAlphaThreshold(1.0f);  // the whole quad of a tail's shape clips
    _clipper->addChild(container);
    addChild(_clipper.get());

    // This holds only until ReSize, which replaces it with the base less the margins.
    _textSize = _pieces[4]->getContentSize();
}

void CTex9Window::_setNode(int index, int side, int flip, int offset) {
    Tail record;
    record.index = index;
    record.side = side;
    record.flip = flip;
    record.offset = offset;
    engine::Sprite* tail = makeTail(index, side, flip);
    if (!tail) {
        // A tail without an image is still recorded, with index -1 and no sprite. From there on
        // records and sprites no longer line up, which is why placeTails stops at such a record.
        record.index = -1;
        _tails.push_back(record);
        return;
    }
    record.size = tail->getContentSize();
    _tails.push_back(record);
    addChild(tail);
    _tailSprites.emplace_back(tail);
}

void CTex9Window::placeTails() {
    const engine::Size base = _pieces[4]->getContentSize();
    // Without tails the window opens from the middle of its base.
    if (_tailSprites.empty()) {
        _openPoint = engine::Vec2(base.width / 2, base.height / 2);
        return;
    }
    const float T = _pieces[1]->getContentSize().height;
    const float R = _pieces[2]->getContentSize().width;
    // ReSize took the margins off the text size, so adding them back gives the width of the base
    // again; _textSize must therefore be current when this runs.
    const float W = _textSize.width + 2.0f * static_cast<float>(_mx);
    const float H = _textSize.height + 2.0f * static_cast<float>(_my);
    const float bw = base.width, bh = base.height;
    float sumX = 0, sumY = 0;
    const size_t count = std::min(_tails.size(), _tailSprites.size());
    for (size_t n = 0; n < count; ++n) {
        const Tail& tail = _tails[n];
        if (tail.index == -1) {
            _openPoint = engine::Vec2(sumX, sumY);  // undivided: the placement ends here
            return;
        }
        const float f = static_cast<float>(tail.offset);
        engine::Vec2 outside, at;
        // The offset runs clockwise round the frame: rightwards on top, down the right side,
        // leftwards along the bottom, up the left side. On a 200x100 base an offset of 60 on side
        // 2 is x = 140, and 30 on side 3 is y = -70. Here `outside` lies on the frame's outer edge
        // and feeds the open point, while `at` lies on the base's edge and places the sprite.
        switch (tail.side) {
            case 1: outside = {R + W, -f}; at = {bw, -f}; break;
            case 2: outside = {W - f, -T - H}; at = {bw - f, -bh}; break;
            case 3: outside = {-R, H - f}; at = {0, f - bh}; break;
            default: outside = {f, T}; at = {f, 0}; break;
        }
        sumX += outside.x;
        sumY -= outside.y;
        // The tail is kept off the corners: 40 wide on a base of 200, it stays between x = 20 and
        // x = 180. If the base is narrower than the tail, the lower bound wins. The open point
        // keeps the offset as given.
        if (tail.side == 0 || tail.side == 2)
            at.x = std::max(tail.size.width / 2, std::min(at.x, bw - tail.size.width / 2));
        else
            at.y = std::max(-(bh - tail.size.height / 2), std::min(at.y, -(tail.size.height / 2)));
        _tailSprites[n]->setPosition(at);
    }
    const float n = static_cast<float>(_tailSprites.size());
    // Several tails open from the mean of their points. With T = 16 and an equally high bottom
    // edge on a 200x100 base, tails on top and bottom at offset 60 give (60, -16) and (140, 116),
    // so the window opens from (100, 50).
    _openPoint = engine::Vec2(sumX / n, sumY / n);
}

void CTex9Window::Slide(float dx, float dy) {
    // The shift is given in UI terms, so a positive dy moves down and is negated for the nodes.
    // The shapes have to move with the tails or the opening in the frame would miss them. Call
    // this after ReSize, which places everything anew; the content size and text area do not move.
    const engine::Vec2 by(dx, -dy);
    for (auto& piece : _pieces) piece->setPosition(piece->getPosition() + by);
    for (auto& tail : _tailSprites) tail->setPosition(tail->getPosition() + by);
    for (auto& sprite : _stencils)
        if (sprite) sprite->setPosition(sprite->getPosition() + by);
}

void CTex9Window2::ReSize(int width, int height) {
    // The size asked for is that of the base cell, and the frame lies outside it: ReSize(200, 100)
    // with 16 pixel edges draws 232x132. Fewer than nine pieces means setWindow has not run.
    if (_pieces.size() < 9) return;
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    struct Place {
        float x, y;
        bool stretchW, stretchH;
    };
    // Corners keep their own size, the top and bottom edges stretch in width, the side edges in
    // height and the base in both. A cell's anchor decides which way it extends from its point, so
    // the top left corner at (0, 0) reaches up and to the left.
    const Place places[9] = {{0, 0, false, false}, {0, 0, true, false},  {W, 0, false, false},
                             {0, 0, false, true},  {0, 0, true, true},   {W, 0, false, true},
                             {0, -H, false, false}, {0, -H, true, false}, {W, -H, false, false}};
    for (size_t i = 0; i < 9; ++i) {
        engine::Sprite* piece = _pieces[i].get();
        const engine::Size own = piece->getContentSize();
        piece->setPosition(engine::Vec2(places[i].x, places[i].y));
        piece->setContentSize(engine::Size(notBelowZero(places[i].stretchW ? W : own.width),
                                           notBelowZero(places[i].stretchH ? H : own.height)));
    }
    // The size is read back from the piece, so a negative request counts as the 0 it was raised
    // to.
    const engine::Size base = _pieces[4]->getContentSize();
    setContentSize(base);
    _openPoint = engine::Vec2(base.width / 2, base.height / 2);
    _textSize = engine::Size(base.width - 2.0f * static_cast<float>(_mx), base.height - 2.0f * static_cast<float>(_my));
    // This needs the base and text size set just above, and must come before the loop below, which
    // copies each tail's final position to its shape.
    placeTails();
    // Only the first two tails have a shape to cut with; a further one is drawn over the unbroken
    // frame.
    for (size_t n = 0; n < std::min<size_t>(2, _tailSprites.size()); ++n) {
        engine::Sprite* tail = _tailSprites[n].get();
        engine::Sprite* shape = _stencils[n].get();
        shape->setContentSize(tail->getContentSize());
        shape->setAnchorPoint(tail->getAnchorPoint());
        shape->setRotation(tail->getRotation());
        shape->setFlippedX(tail->isFlippedX());
        shape->setFlippedY(tail->isFlippedY());
        shape->setPosition(tail->getPosition());
        shape->setVisible(true);
    }
}

// --- three pieces --------------------------------------------------------------------

void CTexV3Window::setWindow(const std::vector<std::string>& names, const std::string& folder) {
    removeTails();
    removePieces();
    _names = names;
    _folder = folder;
    // The top band stands on the origin, the middle one hangs from it, and ReSize moves the bottom
    // band under the middle.
    const engine::Vec2 anchors[3] = {{0, 0}, {0, 1}, {0, 1}};
    for (size_t i = 0; i < 3; ++i) {
        engine::Sprite* piece = i < names.size() ? makeSprite(names[i], false) : nullptr;
        if (!piece) piece = engine::Sprite::create();
        piece->setVisible(true);
        piece->setAnchorPoint(anchors[i]);
        // The three bands are one window: its text lies across them.
        piece->addLayoutMarks(layout_marks::PIECE);
        addChild(piece);
        _pieces.emplace_back(piece);
    }
    _textSize = _pieces[1]->getContentSize();
}

void CTexV3Window::setTail(int index, int side, int flip, int offset) {
    engine::Sprite* tail = makeTail(index, side, flip);
    // The new tail is made before the old one is removed, so a tail that cannot be made leaves the
    // old one in place. This window keeps a single tail: called for several, the last one that
    // could be made stays.
    if (!tail) return;
    removeTails();
    Tail record;
    record.index = index;
    record.side = side;
    record.flip = flip;
    record.offset = offset;
    record.size = tail->getContentSize();
    _tails.push_back(record);
    addChild(tail);
    _tailSprites.emplace_back(tail);
}

// The first argument is the height, unlike the other windows, where it is the width. The width
// stays that of the middle image, and the second argument is not used.
void CTexV3Window::ReSize(int height, int) {
    if (_pieces.size() < 3) return;
    const float h = notBelowZero(static_cast<float>(height));
    _pieces[0]->setPosition(engine::Vec2(0, 0));
    _pieces[1]->setPosition(engine::Vec2(0, 0));
    _pieces[1]->setContentSize(engine::Size(_pieces[1]->getContentSize().width, h));
    _pieces[2]->setPosition(engine::Vec2(0, -h));
    const engine::Size middle = _pieces[1]->getContentSize();
    setContentSize(middle);
    _openPoint = engine::Vec2(middle.width / 2, 0);
    _textSize = engine::Size(middle.width - 2.0f * static_cast<float>(_mx), middle.height - 2.0f * static_cast<float>(_my));
    // The tail is placed last because it reads the middle band's new height.
    placeTail();
}

void CTexV3Window::placeTail() {
    // With no usable tail the open point stays where ReSize put it, at the middle of the top edge.
    if (_tails.empty() || _tailSprites.empty() || _tails.front().index == -1) return;
    const Tail& tail = _tails.front();
    const float T = _pieces[0]->getContentSize().height;
    const float B = _pieces[2]->getContentSize().height;
    const engine::Size middle = _pieces[1]->getContentSize();
    const float f = static_cast<float>(tail.offset), u = static_cast<float>(_tailInset);
    engine::Vec2 point, at;
    switch (tail.side) {
        // `point` lies on the outer edge and `at` is moved from it by the tail inset. With T = 20,
        // an inset of 6 and an offset of 50, a top tail stands at (50, 14) and the window opens
        // from (50, -20). Offsets run clockwise as in the nine pieces, but are not held off the
        // corners.
        case 1: point = {middle.width, -f}; at = {point.x + u, point.y}; break;  // outwards, as drawn
        case 2: point = {middle.width - f, -B - middle.height}; at = {point.x, point.y + u}; break;
        case 3: point = {0, f - middle.height}; at = {point.x + u, point.y}; break;
        default: point = {f, T}; at = {point.x, point.y - u}; break;
    }
    _openPoint = engine::Vec2(point.x, -point.y);
    _tailSprites.front()->setPosition(at);
}

// --- one image -------------------------------------------------------------------------

void CTex1Window::setWindow(const std::vector<std::string>& names, const std::string& folder) {
    removePieces();
    _names = names;
    _folder = folder;
    engine::Sprite* image = names.empty() ? nullptr : makeSprite(names.front(), true);
    // A missing image leaves an empty sprite, so there is still a piece to measure.
    if (!image) image = engine::Sprite::create();
    image->setVisible(true);
    image->setAnchorPoint(engine::Vec2(0, 1));
    addChild(image);
    _pieces.emplace_back(image);
    _textSize = image->getContentSize();
    _openPoint = engine::Vec2(_textSize.width / 2, _textSize.height / 2);
}

// --- the balloon of nine cells ------------------------------------------------------------

CFukiDashi9n::~CFukiDashi9n() {
    for (auto& cell : _cells) stopPart(cell.get());
    stopPart(_tail.get());
}

void CFukiDashi9n::init(const std::string& image, const std::string& tailImage) {
    setAnchorPoint(engine::Vec2(0, 1));
    // The balloon is left hidden; showing it is up to the caller.
    setVisible(false);
    for (auto& cell : _cells) detach(cell.get());
    _cells.clear();
    detach(_tail.get());
    _tail = nullptr;
    if (engine::Texture2D* texture = archiveTexture(image)) {
        const engine::Size size = texture->getContentSize();
        // The height's quarter gives the cell width and the width's the height.
        _cw = static_cast<int>(size.height * 0.25f);
        _ch = static_cast<int>(size.width * 0.25f);
        // The image is cut in the ratio 1:2:1. A 64x64 one gives a cell size of 16, with columns
        // at 0, 16 and 48 that are 16, 32 and 16 wide.
        const int xs[3] = {0, _cw, 3 * _cw}, ws[3] = {_cw, 2 * _cw, _cw};
        const int ys[3] = {0, _ch, 3 * _ch}, hs[3] = {_ch, 2 * _ch, _ch};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                engine::Sprite* cell = engine::Sprite::createWithTexture(
                    texture, engine::Rect(static_cast<float>(xs[column]), static_cast<float>(ys[row]),
                                          static_cast<float>(ws[column]), static_cast<float>(hs[row])));
                cell->setAnchorPoint(engine::Vec2(0, 1));
                cell->setVisible(true);
                // The nine cells are one balloon: its text lies across them.
                cell->addLayoutMarks(layout_marks::PIECE);
                addChild(cell);
                _cells.emplace_back(cell);
            }
    }
    if (engine::Texture2D* texture = archiveTexture(tailImage)) {
        _tail = engine::Sprite::createWithTexture(texture);
        _tail->setAnchorPoint(engine::Vec2(0, 0));
        _tail->addLayoutMarks(layout_marks::PIECE);
        _tailSize = _tail->getContentSize();
        addChild(_tail.get());
    }
    // The first sizing places cells and tail, so it has to follow both being made.
    ReSize(64, 64);
}

engine::Rect CFukiDashi9n::getCellRect(size_t i) const {
    // Each cell starts where the one before ends, so no gap can open between them. For a text
    // width of 100, a margin of 8 and cells of 16, a is 100 - 12 = 88: the columns start at -8, 8
    // and 96 and end at 112. The halving is whole-number division, so an odd sum rounds down.
    const int a = static_cast<int>(_textRect.size.width) - (_mx + _cw) / 2;
    const int b = static_cast<int>(_textRect.size.height) - (_my + _ch) / 2;
    const int xs[3] = {-_mx, _cw - _mx, _cw + a - _mx}, ws[3] = {_cw, a, _cw};
    const int ys[3] = {-_my, _ch - _my, _ch + b - _my}, hs[3] = {_ch, b, _ch};
    const size_t row = (i / 3) % 3, column = i % 3;
    return engine::Rect(static_cast<float>(xs[column]), static_cast<float>(ys[row]), static_cast<float>(ws[column]),
                        static_cast<float>(hs[row]));
}

void CFukiDashi9n::ReSize(int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    _textRect = engine::Rect(0, 0, w, h);
    setContentSize(engine::Size(w, h));
    for (size_t i = 0; i < _cells.size(); ++i) {
        const engine::Rect rect = getCellRect(i);
        engine::Sprite* cell = _cells[i].get();
        // This is the cell's size before scaling, so repeated calls do not build on one another.
        // An empty cut keeps scale 1 instead of dividing by zero.
        const engine::Size cut = cell->getContentSize();
        cell->setPosition(engine::Vec2(rect.origin.x, -rect.origin.y));
        cell->setScale(cut.width > 0 ? rect.size.width / cut.width : 1.0f,
                       cut.height > 0 ? rect.size.height / cut.height : 1.0f);
    }
    // Cell 8 is the bottom right one, so its far corner plus the margin gives the outer size. With
    // the numbers in getCellRect that is 112 + 8 = 120 wide.
    const engine::Rect last = getCellRect(8);
    _outer = engine::Size(last.origin.x + last.size.width + static_cast<float>(_mx),
                          last.origin.y + last.size.height + static_cast<float>(_my));
    // The tail's point depends on the outer size, so the last side, flip and offset are applied
    // again after each resize.
    SetFpos(_side, _flip, _offset);
}

void CFukiDashi9n::SetFpos(int side, int flip, int offset) {
    _side = side;
    _flip = flip;
    _offset = offset;
    // Offsets here count from the left on sides 0 and 2 and from the top on sides 1 and 3, not
    // clockwise as in the piece windows. The point is in node coordinates: an outer height of 80
    // and a bottom inset of 10 give y = -70. SetOpenAnm turns the sign for the UI.
    switch (side) {
        case 1: _open = engine::Vec2(static_cast<float>(static_cast<int>(_outer.width) - _insetRight), static_cast<float>(-offset)); break;
        case 2: _open = engine::Vec2(static_cast<float>(offset), static_cast<float>(_insetBottom - static_cast<int>(_outer.height))); break;
        case 3: _open = engine::Vec2(static_cast<float>(_insetLeft - _mx), static_cast<float>(-offset)); break;
        default: _open = engine::Vec2(static_cast<float>(offset), static_cast<float>(_my - _insetTop)); break;
    }
    if (!_tail) return;
    // The scale goes back to 1 first, or the mirroring of an earlier call would remain when flip
    // is no longer 1.
    _tail->setScale(1, 1);
    _tail->setRotation(0);
    if (flip == 1) _tail->setScaleX(-1);
    _tail->setRotation(static_cast<float>(side * 90));
    _tail->setPosition(_open);
}

engine::Rect CFukiDashi9n::getTextRect() {
    // The shift is made on a copy, so repeated calls do not add up. After ReSize(100, 60) the
    // result starts at y = 60.
    engine::Rect rect = _textRect;
    rect.origin.y += getContentSize().height;
    return rect;
}

void CFukiDashi9n::SetOpenAnm(int, int, int, float seconds) {
    const engine::Vec2 p = getPositionUI();
    growFrom(this, p + engine::Vec2(_open.x, -_open.y), p, seconds);
}

// --- the double balloon -------------------------------------------------------------------

CFukiDashiDouble::~CFukiDashiDouble() {
    stopPart(_back.get());
    stopPart(_front.get());
}

void CFukiDashiDouble::init(const std::string& image, const std::string&) {
    setAnchorPoint(engine::Vec2(0, 1));
    setVisible(false);
    detach(_back.get());
    detach(_front.get());
    engine::Texture2D* texture = archiveTexture(image);
    _back = texture ? engine::Sprite::createWithTexture(texture) : engine::Sprite::create();
    _front = texture ? engine::Sprite::createWithTexture(texture) : engine::Sprite::create();
    // The back sprite is added first and so lies under the front one. Both come from the same
    // image, told apart by their colours; the second image name is not used.
    for (engine::Sprite* sprite : {_back.get(), _front.get()}) {
        sprite->setAnchorPoint(engine::Vec2(0, 1));
        sprite->setVisible(true);
        addChild(sprite);
    }
    _back->setColor(engine::Color3B(0, 0, 0));
    _back->setPosition(engine::Vec2(0, 0));
    _front->setColor(engine::Color3B(0, 160, 80));
    _front->setPosition(engine::Vec2(2, -2));
}

void CFukiDashiDouble::ReSize(int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    _textRect = engine::Rect(0, 0, w, h);
    setContentSize(engine::Size(w, h));
    // The text area and content size are already set here, so both are right even before init has
    // made the sprites.
    if (!_front || !_back) return;
    // A design size of 0 would divide by zero: that axis is drawn as it is.
    auto scaleOf = [](float size, float design) { return design != 0 ? size / design : 1.0f; };
    const float sx = scaleOf(w, _design.width), sy = scaleOf(h, _design.height);
    _front->setScale(sx, sy);
    // The origin is the place of the text area inside the image, scaled along with it. A design of
    // 100x50 with origin (10, 8), resized to 200x100, scales by 2 and puts the front at (-20, 16).
    // A border of 4 scales the back by 2.08 and 2.16 and puts it at (-24, 20), so it shows round
    // the front.
    _front->setPosition(engine::Vec2(-_origin.x * sx, _origin.y * sy));
    _back->setScale(scaleOf(w + 2 * _border, _design.width), scaleOf(h + 2 * _border, _design.height));
    _back->setPosition(engine::Vec2(-(_border + _origin.x * sx), _border + _origin.y * sy));
}

void CFukiDashiDouble::SetFpos(int side, int, int offset) {
    // Unlike the other windows, this stores a full UI position, which SetOpenAnm uses as it is. It
    // must be called after the balloon is placed and sized, and again if either changes. At (100,
    // 200) with size 200x100, side 2 and offset 50 give (150, 332).
    const engine::Vec2 p = getPositionUI();
    const engine::Size size = getContentSize();
    const float f = static_cast<float>(offset);
    switch (side) {
        case 1: _openPoint = engine::Vec2(p.x + size.width + 32, p.y + f); break;
        case 2: _openPoint = engine::Vec2(p.x + f, p.y + size.height + 32); break;
        case 3: _openPoint = engine::Vec2(p.x - 32, p.y + f); break;
        default: _openPoint = engine::Vec2(p.x + f, p.y - 32); break;
    }
}

engine::Rect CFukiDashiDouble::getTextRect() {
    engine::Rect rect = _textRect;
    rect.origin.y += getContentSize().height;
    return rect;
}

void CFukiDashiDouble::SetOpenAnm(int, int, int, float seconds) { growFrom(this, _openPoint, getPositionUI(), seconds); }

// --- the touch node ---------------------------------------------------------------------

ScrTouchNode2::~ScrTouchNode2() {
    // The listener's callback holds a plain pointer to this node, so it must leave the dispatcher
    // before the node is gone.
    if (_listener && _listener->isRegistered() && getEventDispatcher())
        getEventDispatcher()->removeEventListener(_listener.get());
}

void ScrTouchNode2::setTouchBegan(Handler handler, bool swallow) {
    _handler = std::move(handler);
    // Later calls only exchange the handler, which the callback looks up at each touch. Whether
    // touches are swallowed is settled by the first call. With an empty handler the touch is not
    // claimed.
    if (_listener) return;
    _listener = engine::RefPtr<engine::EventListenerTouchOneByOne>(engine::EventListenerTouchOneByOne::create());
    _listener->setSwallowTouches(swallow);
    _listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return _handler ? _handler(touch, event) : false;
    };
    if (getEventDispatcher()) getEventDispatcher()->addEventListenerWithSceneGraphPriority(_listener.get(), this);
}

// --- factories ----------------------------------------------------------------------------

namespace {

struct NineParts {
    std::string folder;
    std::vector<std::string> pieces;
    std::vector<std::string> tails;
    int tailInset = 0;
    engine::Vec2 margins;
};

CTex9Window2* makeNine(const NineParts& parts, const CScrWindowLayout::CForm* form) {
    CTex9Window2* window = TAutoRelease<CTex9Window2, WNode>::create();
    // The order matters: setWindow removes existing tails, setTails supplies the names _setNode
    // looks up, and ReSize takes the margins off the text size and places the tails. Without a
    // form no sizing happens here, so the caller has to do it.
    window->setWindow(parts.pieces, parts.folder);
    window->setTails(parts.tails, parts.tailInset);
    if (form)
        for (const CScrWindowLayout::CTail& tail : form->tails)
            if (tail.index != -1) window->_setNode(tail.index, tail.side, tail.flip, tail.offset);
    window->setMargins(engine::clampToInt(parts.margins.x), engine::clampToInt(parts.margins.y));
    if (form) window->ReSize(engine::clampToInt(form->size.width), engine::clampToInt(form->size.height));
    return window;
}

NineParts partsOf(const CScrWindowLayout& layout) {
    return {layout.getPath(), layout.getWindowImages(), layout.getTailImages(), layout.getTailOffset(),
            layout.getTextOffset()};
}

// Stands in where there is no layout to build from, so the factories need not return null for that
// case.
CFukiDashiIf* emptyWindow() { return TAutoRelease<CFukiDashiIf, WNode>::create(); }

}  // namespace

CFukiDashiIf* createCTex9Window(const CScrWindowLayout* layout, const CScrWindowLayout::CForm* form) {
    if (!layout) return emptyWindow();
    NineParts parts = partsOf(*layout);
    // This kind ignores the layout's text offset: with no margins the text area is the whole base.
    parts.margins = engine::Vec2();
    return makeNine(parts, form);
}

CFukiDashiIf* createCTex9Window2(const CScrWindowLayout* layout, const CScrWindowLayout::CForm* form) {
    if (!layout || !form) return emptyWindow();
    return makeNine(partsOf(*layout), form);
}

CFukiDashiIf* createCTexV3Window(const CScrWindowLayout* layout, const CScrWindowLayout::CForm* form) {
    if (!layout) return emptyWindow();
    CTexV3Window* window = TAutoRelease<CTexV3Window, WNode>::create();
    window->setWindow(layout->getWindowImages(), layout->getPath());
    window->setTails(layout->getTailImages(), layout->getTailOffset());
    if (form)
        for (const CScrWindowLayout::CTail& tail : form->tails)
            if (tail.index != -1) window->setTail(tail.index, tail.side, tail.flip, tail.offset);
    window->setMargins(engine::clampToInt(layout->getTextOffset().x), engine::clampToInt(layout->getTextOffset().y));
    // The height goes first, as CTexV3Window::ReSize expects. Without a form the middle band has
    // no height and top and bottom meet.
    window->ReSize(form ? engine::clampToInt(form->size.height) : 0, 0);
    return window;
}

CFukiDashiIf* createCTex1Window(const CScrWindowLayout* layout, const CScrWindowLayout::CForm*) {
    if (!layout) return emptyWindow();
    CTex1Window* window = TAutoRelease<CTex1Window, WNode>::create();
    window->setWindow(layout->getWindowImages(), layout->getPath());
    window->setMargins(engine::clampToInt(layout->getTextOffset().x), engine::clampToInt(layout->getTextOffset().y));
    return window;
}

CFukiDashiIf* createFukiDashi(const std::string&) { return emptyWindow(); }

CTex9Window* createFukidasi(const engine::Size& size, int tailIndex, int side, int offset, int flip, bool inset) {
    const NineParts parts{kScriptFolder, scriptPieces(), scriptTails(), 0, engine::Vec2()};
    CScrWindowLayout::CForm form;
    form.tails[0].index = tailIndex;
    form.tails[0].side = side;
    form.tails[0].offset = offset;
    form.tails[0].flip = flip;
    CTex9Window2* window = makeNine(parts, &form);
    if (inset) {
        // Inset takes 20 off each side of the width but leaves the height: 300x100 becomes a base
        // of 260x100, moved 20 right and 20 down. The slide follows the sizing, which would
        // otherwise undo it.
        window->ReSize(engine::clampToInt(size.width - 40), engine::clampToInt(size.height));
        window->Slide(20, 20);
    } else {
        window->ReSize(engine::clampToInt(size.width), engine::clampToInt(size.height));
    }
    return window;
}

CTex9Window* createWindow9(const std::string& folder, const std::vector<std::string>& names,
                           const engine::Size& size, bool inset) {
    CTex9Window2* window = makeNine({folder, names, {}, 0, engine::Vec2()}, nullptr);
    if (inset) {
        // With inset, the size given covers the frame too. For 300x200 and a corner 20 wide the
        // base becomes 260x160 and moves by (20, 20), which puts the frame's corner on the origin.
        // The corner's width serves for both axes, so this fits square corners. Without inset the
        // frame lies outside the given size.
        const float c = window->getPiece(0)->getContentSize().width;
        window->ReSize(engine::clampToInt(size.width - 2 * c), engine::clampToInt(size.height - 2 * c));
        window->Slide(c, c);
    } else {
        window->ReSize(engine::clampToInt(size.width), engine::clampToInt(size.height));
    }
    return window;
}

CTex9Window* createSysWindow(const engine::Size& size, bool inset) {
    static const std::vector<std::string> names = {
        "sys_window_lt.png", "sys_window_top.png", "sys_window_rt.png", "sys_window_ll.png", "sys_window_base.png",
        "sys_window_lr.png", "sys_window_lb.png", "sys_window_bottom.png", "sys_window_rb.png"};
    return createWindow9("image/ui/window/", names, size, inset);
}

CTex9Window* createMessWindow(const engine::Size& size, bool inset) {
    return createWindow9(kScriptFolder, scriptPieces(), size, inset);
}

CFukiDashi9n* createCFukiDashi9n(const std::string& image, const std::string& tailImage) {
    CFukiDashi9n* balloon = TAutoRelease<CFukiDashi9n, WNode>::create();
    balloon->init(image, tailImage);
    return balloon;
}

CFukiDashiDouble* createCFukiDashiDouble(const std::string& image, const std::string& secondImage,
                                         const engine::Vec2& origin, const engine::Size& design, float border) {
    CFukiDashiDouble* balloon = TAutoRelease<CFukiDashiDouble, WNode>::create();
    // init does not use the shape but ReSize does, so the shape is set here before the caller
    // sizes the balloon.
    balloon->init(image, secondImage);
    balloon->setShape(origin, design, border);
    return balloon;
}
