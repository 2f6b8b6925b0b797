/*
 * Builds framed windows out of stretched sprites and hangs those sprites on a numbered layer. Each
 * init stores the box and calls createSprite, which fills the window's piece list; nothing shows
 * until drawWindow or drawFrame passes that list to putOnLayer. The windows are not nodes
 * themselves, so visibility and z-order changes go through the list to the sprites. A new box set
 * later moves nothing until the pieces are laid out again. CGameNode takes another path: it
 * gathers a frame's pieces under one node, which the caller places as a whole.
 */
#include "ui/SystemWindow.h"

#include <algorithm>

#include "base/CreateHelpers.h"
#include "common/CommonUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCheck.h"
#include "common/Screen.h"

using engine::Vec2;

namespace window_detail {

// Callers use the result without a null check, so a missing texture falls back to a plain sprite
// rather than to nullptr.
GameSprite* piece(const std::string& name, const Vec2& anchor) {
    engine::Texture2D* texture = CommonUtils::getTextureForCpk(name);
    GameSprite* sprite = texture ? GameSprite::init(texture) : GameSprite::create();
    sprite->setAnchorPoint(anchor);
    sprite->addLayoutMarks(layout_marks::PIECE);
    return sprite;
}

}  // namespace window_detail

using window_detail::piece;

namespace {

// Anchor points count y upwards, so 1 is the top edge, although the UI positions used with them
// count y downwards.
const Vec2 kTopLeft(0, 1), kTopRight(1, 1), kBottomLeft(0, 0), kBottomRight(1, 0);

GameSprite* placed(engine::RefVector<GameSprite>& pieces, const std::string& name, const Vec2& anchor, float x,
                   float y) {
    GameSprite* sprite = piece(name, anchor);
    sprite->setPositionUI(x, y);
    pieces.pushBack(sprite);
    return sprite;
}

// Safe to call again: a piece already on the target is skipped and keeps its present z-order, even
// when z is given. A null z keeps the order set on each sprite. Without a layer nothing is moved.
void putOnLayer(const engine::RefVector<GameSprite>& pieces, int layer, const int* z) {
    GameLayer* target = LayerManager::getInstance()->get(layer);
    if (!target) return;
    for (GameSprite* sprite : pieces) {
        if (sprite->getParent() == target) continue;
        // A node can have only one parent, so the piece leaves its old one first; false keeps its
        // running actions.
        if (sprite->getParent()) sprite->removeFromParentAndCleanup(false);
        target->addChild(sprite, z ? *z : sprite->getLocalZOrder());
    }
}

}  // namespace

// --- SystemWindow -----------------------------------------------------------------

SystemWindow::SystemWindow() { autorelease(); }

SystemWindow* SystemWindow::init(int layer, float x, float y, float width, float height, int z) {
    return init(layer, x, y, width, height, z, TOP, CENTER, BOTTOM);
}

SystemWindow* SystemWindow::init(int layer, float x, float y, float width, float height, int z,
                                 const std::string& top, const std::string& center, const std::string& bottom) {
    // The constructor has already called autorelease, so init must not do so again; a caller that
    // keeps the window has to retain it.
    auto* window = new SystemWindow();
    window->_layer = layer;
    window->_x = x;
    window->_y = y;
    window->_width = width;
    window->_height = height;
    window->_z = z;
    window->setTextureName(top, center, bottom);
    // Has to come after the box and the texture names are set, since it reads them all.
    window->createSprite();
    return window;
}

void SystemWindow::setTextureName(const std::string& top, const std::string& center, const std::string& bottom) {
    _top = top;
    _center = center;
    _bottom = bottom;
}

void SystemWindow::createSprite() {
    _pieces.clear();
    GameSprite* top = piece(_top, kTopLeft);
    GameSprite* center = piece(_center, kTopLeft);
    GameSprite* bottom = piece(_bottom, kTopLeft);
    // Heights are cut to whole units and the centre takes what is left. With a height of 300 and
    // ends of 40 each, the centre is 220 high and the bottom starts at _y + 260. With a height of
    // 60 the centre is 0 and the frame still takes 80.
    const int t = static_cast<int>(top->getContentSize().height);
    const int b = static_cast<int>(bottom->getContentSize().height);
    const int c = std::max(0, static_cast<int>(_height - t - b));
    for (GameSprite* s : {top, center, bottom}) s->setScaleWithWidth(_width);
    top->setScaleWithHeight(static_cast<float>(t));
    top->setPositionUI(_x, _y);
    center->setScaleWithHeight(static_cast<float>(c));
    center->setPositionUI(_x, _y + t);
    bottom->setScaleWithHeight(static_cast<float>(b));
    bottom->setPositionUI(_x, _y + t + c);
    for (GameSprite* s : {top, center, bottom}) _pieces.pushBack(s);
}

void SystemWindow::drawWindow() { putOnLayer(_pieces, _layer, &_z); }

void SystemWindow::setIsVisible(bool visible) {
    for (GameSprite* s : _pieces) s->setVisible(visible);
}

// --- SystemWindow2 ----------------------------------------------------------------

SystemWindow2* SystemWindow2::init(int layer, float x, float y, float width, float height, bool title) {
    auto* window = new SystemWindow2();
    window->autorelease();
    window->_layer = layer;
    window->_x = x;
    window->_y = y;
    window->_width = width;
    window->_height = height;
    window->_title = title;
    window->createSprite();
    return window;
}

void SystemWindow2::createSprite() {
    _pieces.clear();
    placePieces();
}

// Only a full set of nine can be reused by index; any other count builds the frame anew.
void SystemWindow2::updateFrame() {
    if (_pieces.size() != 9) {
        createSprite();
        return;
    }
    placePieces();
}

void SystemWindow2::placePieces() {
    // The borders take 20 on each side, hence the minimum of 40. A titled frame 200 high has a =
    // 48 and m = 112: the base starts at y + 68 and the bottom row at y + 180, ending at y + 200.
    // At a height of 60, m is 0 and the bottom row starts at y + 68.
    const float w = std::max(40.0f, _width), h = std::max(40.0f, _height);
    const float a = _title ? 48.0f : 0.0f;
    // A titled frame under 88 high would get a negative base, drawn flipped.
    const float m = std::max(0.0f, h - 40 - a);
    const float x = _x, y = _y;
    // Made once in piece order, then only moved and stretched.
    const bool make = _pieces.empty();
    size_t next = 0;
    auto at = [&](const char* name, const Vec2& anchor, float px, float py) {
        // On an update the sprite is found by call order alone, and name and anchor are ignored.
        // The calls below must therefore keep their order, which is also that of the Piece enum.
        GameSprite* sprite = make ? placed(_pieces, name, anchor, px, py) : _pieces.at(next);
        ++next;
        sprite->setPositionUI(px, py);
        return sprite;
    };
    at("image/ui/window/sys_window_base.png", kTopLeft, x + 20, y + 20 + a)->setScaleWithSize(w - 40, m);
    at("image/ui/window/sys_window_ll.png", kTopLeft, x, y + 20 + a)->setScaleWithHeight(m);
    // Anchored on the right, so x + w is the piece's outer edge whatever the image's width.
    at("image/ui/window/sys_window_lr.png", kTopRight, x + w, y + 20 + a)->setScaleWithHeight(m);
    at(_title ? "image/ui/window/sys_window_title_top.png" : "image/ui/window/sys_window_top.png", kTopLeft, x + 20, y)
        ->setScaleWithWidth(w - 40);
    at("image/ui/window/sys_window_bottom.png", kTopLeft, x + 20, y + 20 + m + a)->setScaleWithWidth(w - 40);
    at(_title ? "image/ui/window/sys_window_title_lt.png" : "image/ui/window/sys_window_lt.png", kTopLeft, x, y);
    at("image/ui/window/sys_window_lb.png", kTopLeft, x, y + 20 + m + a);
    at(_title ? "image/ui/window/sys_window_title_rt.png" : "image/ui/window/sys_window_rt.png", kTopRight, x + w, y);
    at("image/ui/window/sys_window_rb.png", kTopRight, x + w, y + 20 + m + a);
}

void SystemWindow2::setLocalZOrder(int z) {
    for (GameSprite* s : _pieces) s->setLocalZOrder(z);
}

SystemWindow2::CGameNode* SystemWindow2::CGameNode::create(float x, float y, float width, float height, bool title) {
    auto* node = new CGameNode();
    if (!engine::autoreleasedIf(node, node->init())) return nullptr;
    node->setAnchorPoint(kTopLeft);
    // Built hanging down from the engine origin, so the pieces' positions are
    // their places below the node's top-left corner.
    SystemWindow2* window =
        SystemWindow2::init(LayerManager::LAYER_BOTTOM, 0, Screen::UIViewHeight(), width, height, title);
    // The layer number given above is only stored, as drawFrame is never called here; the pieces
    // go straight to the node, which keeps them after the temporary window is released.
    for (GameSprite* s : window->getPieces()) {
        if (s->getParent()) s->removeFromParentAndCleanup(false);
        node->addChild(s);
    }
    // Lets opacity and colour set on the node reach its nine pieces.
    node->setCascadeOpacityEnabled(true);
    node->setCascadeColorEnabled(true);
    node->setVisible(true);
    node->setPositionUI(x, y);
    return node;
}

// --- SystemWindowBasic ------------------------------------------------------------

SystemWindowBasic::SystemWindowBasic() { autorelease(); }

SystemWindowBasic* SystemWindowBasic::init(int layer, float x, float y, float width, float height) {
    auto* window = new SystemWindowBasic();
    window->_layer = layer;
    window->_x = x;
    window->_y = y;
    window->_width = width;
    window->_height = height;
    window->createSprite();
    return window;
}

void SystemWindowBasic::createSprite() {
    _pieces.clear();
    // The margin is 18 on each side: a 200 by 100 frame gets a base of 164 by 64, and at the
    // minimum of 36 the base shrinks to 0.
    const float w = std::max(36.0f, _width), h = std::max(36.0f, _height);
    const float x = _x, y = _y;
    placed(_pieces, "image/ui/window/sys_window_basic_base.png", kTopLeft, x + 18, y + 18)
        ->setScaleWithSize(w - 36, h - 36);
    placed(_pieces, "image/ui/window/sys_window_basic_line_left.png", kTopLeft, x, y + 18)->setScaleWithHeight(h - 36);
    placed(_pieces, "image/ui/window/sys_window_basic_line_right.png", kTopRight, x + w, y + 18)
        ->setScaleWithHeight(h - 36);
    placed(_pieces, "image/ui/window/sys_window_basic_line_top.png", kTopLeft, x + 18, y)->setScaleWithWidth(w - 36);
    // The bottom pieces hang from their lower edge, so the frame ends exactly at y + h whatever
    // the images' height.
    placed(_pieces, "image/ui/window/sys_window_basic_line_bottom.png", kBottomLeft, x + 18, y + h)
        ->setScaleWithWidth(w - 36);
    placed(_pieces, "image/ui/window/sys_window_basic_comer_lt.png", kTopLeft, x, y);
    placed(_pieces, "image/ui/window/sys_window_basic_comer_lb.png", kBottomLeft, x, y + h);
    placed(_pieces, "image/ui/window/sys_window_basic_comer_rt.png", kTopRight, x + w, y);
    placed(_pieces, "image/ui/window/sys_window_basic_comer_rb.png", kBottomRight, x + w, y + h);
}

// Passing no z lets an order given earlier through setLocalZOrder hold when the pieces join the
// layer.
void NinePieceFrame::drawFrame() { putOnLayer(_pieces, _layer, nullptr); }

void NinePieceFrame::setIsVisible(bool visible) {
    for (GameSprite* s : _pieces) s->setVisible(visible);
}
