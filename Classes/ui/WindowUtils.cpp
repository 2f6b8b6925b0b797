/*
 * Draws window frames from image pieces: the end or corner pieces keep their size and the pieces
 * between them are stretched to fill the rest. Places are in UI space with y growing downwards and
 * pieces anchored at their top, so each piece starts where the one above it ends. The window
 * functions add their pieces straight to a numbered layer and return the width of one piece, while
 * drawSkillNameWindow() builds a small node tree and returns its root. drawWindowXqb() can also
 * leave a sprite in the scene's cache, which windowRemoveCache() clears.
 */
#include "ui/WindowUtils.h"

#include <algorithm>

#include "core/ActionInterval.h"
#include "common/CommonUtils.h"
#include "ui/UICacheOwner.h"
#include "ui/LayerManager.h"
#include "ui/SystemWindow.h"

using engine::Vec2;
using window_detail::piece;

namespace {

const Vec2 kTopLeft(0, 1), kTopCentre(0.5f, 1);

// Fractions are cut off, so a width of 10.8 counts as 10; a null node counts as 0.
int contentWidth(const engine::Node* n) { return n ? static_cast<int>(n->getContentSize().width) : 0; }
int contentHeight(const engine::Node* n) { return n ? static_cast<int>(n->getContentSize().height) : 0; }

void add(int layer, int z, engine::Node* node) { LayerManager::getInstance()->addChild(layer, z, node); }

float canvasCentreX() { return static_cast<float>(CommonUtils::getGameCanvasWidth() / 2); }

GameSprite* frameSprite(const std::string& name, float width, float height, float x, float y) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(name);
    sprite->setAnchorPoint(kTopLeft);
    sprite->setContentSize(engine::Size(width, height));
    sprite->setPositionUI(x, y);
    return sprite;
}

}  // namespace

float WindowUtils::getWindowCenterWidth(float width, engine::Node* a, engine::Node* b) {
    // A width of 300 with side pieces of 40 and 50 leaves 210. When the sides alone are wider than
    // the window the result is 0, so no piece is stretched to a negative size.
    return std::max(0.0f, width - contentWidth(a) - contentWidth(b));
}

float WindowUtils::getWindowMidHeight(float height, engine::Node* a, engine::Node* b) {
    return std::max(0.0f, height - contentHeight(a) - contentHeight(b));
}

float WindowUtils::drawVertical(int layer, float y, float height, const char* topName, const char* centerName,
                                const char* bottomName) {
    GameSprite* top = piece(topName, kTopCentre);
    GameSprite* center = piece(centerName, kTopCentre);
    GameSprite* bottom = piece(bottomName, kTopCentre);
    const float cx = canvasCentreX();
    const int t = contentHeight(top);
    // For y 100, height 500, a top of 60 and a bottom of 40, the middle is 400 high: the centre
    // starts at 160, the bottom at 560, and the window ends at 600. A height below 100 gives a
    // middle of 0, and the window is then as high as its two ends together.
    const float m = getWindowMidHeight(height, top, bottom);
    top->setPositionUI(cx, y);
    center->setScaleWithHeight(m);
    center->setPositionUI(cx, y + t);
    bottom->setPositionUI(cx, y + t + m);
    for (GameSprite* s : {top, center, bottom}) add(layer, 0, s);
    return top->getContentSize().width;
}

float WindowUtils::drawWindow(UICacheOwner*, int layer, float y, float height) {
    return drawVertical(layer, y, height, "image/ui/window/window_top.png", "image/ui/window/window_center.png",
                        "image/ui/window/window_bottom.png");
}

float WindowUtils::drawWindowCommon(UICacheOwner*, int layer, float y, float height) {
    return drawVertical(layer, y, height, "image/ui/window/common_window_top.png",
                        "image/ui/window/common_window_center.png", "image/ui/window/common_window_bottom.png");
}

float WindowUtils::drawWindowAlt(UICacheOwner*, int layer, float y, float height) {
    return drawVertical(layer, y, height, "image/ui/window/partner_window_alt_top.png",
                        "image/ui/window/partner_window_alt_center.png", "image/ui/window/partner_window_alt_bottom.png");
}

// There is no bottom piece, so the centre runs down to the window's lower edge. It gets the plain
// difference of heights, so the height passed in has to be at least that of the top piece.
float WindowUtils::drawWindowBattleSkillCommon(UICacheOwner*, int layer, float y, float height) {
    GameSprite* top = piece("image/ui/window/common_window_top.png", kTopCentre);
    GameSprite* center = piece("image/ui/window/common_window_center.png", kTopCentre);
    const float cx = canvasCentreX();
    const int t = contentHeight(top);
    top->setPositionUI(cx, y);
    center->setScaleWithHeight(height - t);
    center->setPositionUI(cx, y + t);
    add(layer, 0, top);
    add(layer, 0, center);
    return top->getContentSize().width;
}

float WindowUtils::drawWindowDialog(int layer, float x, float y, float width, float height) {
    GameSprite* lt = piece("image/ui/window/sys_window_title_lt.png", kTopLeft);
    GameSprite* top = piece("image/ui/window/sys_window_title_top.png", kTopLeft);
    GameSprite* rt = piece("image/ui/window/sys_window_title_rt.png", kTopLeft);
    GameSprite* ll = piece("image/ui/window/sys_window_ll.png", kTopLeft);
    GameSprite* base = piece("image/ui/window/sys_window_base.png", kTopLeft);
    GameSprite* lr = piece("image/ui/window/sys_window_lr.png", kTopLeft);
    GameSprite* lb = piece("image/ui/window/sys_window_lb.png", kTopLeft);
    GameSprite* bottom = piece("image/ui/window/sys_window_bottom.png", kTopLeft);
    GameSprite* rb = piece("image/ui/window/sys_window_rb.png", kTopLeft);
    // The corner lt sets the width of the left column and the height of the top row for all
    // pieces, so the seams meet only if ll and lb are as wide as lt, and top and rt as high.
    const int lw = contentWidth(lt), lh = contentHeight(lt);
    const float cw = getWindowCenterWidth(width, lt, top);
    // With a height of 300, lt 50 high and lb 30 high, the middle row is 220 high and the rows
    // start at y, y + 50 and y + 270.
    const float mh = getWindowMidHeight(height, lt, lb);
    for (GameSprite* s : {top, base, bottom}) s->setScaleWithWidth(cw);
    // The base is in both loops because it stretches both ways; the edges stretch along one side
    // only and the four corners not at all.
    for (GameSprite* s : {ll, base, lr}) s->setScaleWithHeight(mh);
    // Laid out as on screen, so row r and column c pick both the piece and its coordinates.
    GameSprite* rows[3][3] = {{lt, top, rt}, {ll, base, lr}, {lb, bottom, rb}};
    const float columns[3] = {x, x + lw, x + lw + cw};
    const float ys[3] = {y, y + lh, y + lh + mh};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            rows[r][c]->setPositionUI(columns[c], ys[r]);
            add(layer, 0, rows[r][c]);
        }
    }
    return lt->getContentSize().width;
}

float WindowUtils::drawWindowXqb(UICacheOwner* scene, int layer, float x, float y, float height, int cropLimit,
                                 const std::string& flashKey, int z, bool grayOut) {
    GameSprite* top = piece(grayOut ? "image/ui/window/xqb_detail_frame_top_grayout.png"
                                    : "image/ui/window/xqb_detail_frame_top.png",
                            kTopLeft);
    GameSprite* center = piece(grayOut ? "image/ui/window/xqb_detail_frame_center_grayout.png"
                                       : "image/ui/window/xqb_detail_frame_center.png",
                               kTopLeft);
    GameSprite* bottom = piece(grayOut ? "image/ui/window/xqb_detail_frame_bottom_grayout.png"
                                       : "image/ui/window/xqb_detail_frame_bottom.png",
                               kTopLeft);
    const float w = top->getContentSize().width;
    const float th = top->getContentSize().height, bh = bottom->getContentSize().height;
    float s = th, e = bh;
    // A crop limit equal to or above the height cuts both ends to half the limit, for windows too
    // low for the full pieces. With limit and height both 80, each end is 40 high, and the bottom
    // starts at y + 40, right where the top ends.
    if (!(static_cast<float>(cropLimit) < height)) {
        const int half = cropLimit / 2;
        top->setTextureRect(engine::Rect(0, 0, static_cast<float>(static_cast<int>(w)), static_cast<float>(half)));
        // Takes the lowest rows of the image, so the outer edge survives the cut: with a bottom
        // image 60 high and a half of 40, the rectangle starts at row 20.
        bottom->setTextureRect(engine::Rect(0, static_cast<float>(static_cast<int>(bh) - half),
                                            static_cast<float>(static_cast<int>(w)), static_cast<float>(half)));
        s = e = static_cast<float>(half);
    }
    const float mh = getWindowMidHeight(height, top, bottom);
    top->setPositionUI(x, y);
    center->setScaleWithHeight(mh);
    center->setPositionUI(x, y + s);
    // Placed upwards from the lower edge, so the frame ends at y + height whatever the middle came
    // to.
    bottom->setPositionUI(x, y + height - e);
    for (GameSprite* p : {top, center, bottom}) add(layer, z, p);

    const float iw = static_cast<float>(static_cast<int>(w));
    // The background goes to order 0 whatever z is; a z above 0 keeps the frame pieces over it.
    add(layer, 0, frameSprite("quest_frame_bg.png", iw, height, x, y));
    if (!flashKey.empty()) {
        GameSprite* flash = frameSprite("list_plate2.png", iw, height, x, y);
        flash->setGlobalZOrder(1);
        // Starts invisible; the cache entry under flashKey is how later code can find the sprite
        // and show it. Without a scene it is still drawn but not cached.
        flash->setOpacity(0);
        add(layer, z - 1, flash);
        if (scene) scene->setCacheSprite(CACHE_KEY_WINDOW_XQB_FLASH, flashKey, flash);
    }
    return w;
}

GameSprite* WindowUtils::drawSkillNameWindow(int layer, float x, float y, float width, bool balloon) {
    GameSprite* left = piece(balloon ? "image/ui/window/battle_balloon_l.png"
                                     : "image/ui/window/battle_deadlyname_plate_l.png",
                             kTopLeft);
    GameSprite* center = piece(balloon ? "image/ui/window/battle_balloon_c.png"
                                       : "image/ui/window/battle_deadlyname_plate_c.png",
                               kTopLeft);
    GameSprite* right = piece(balloon ? "image/ui/window/battle_balloon_r.png"
                                      : "image/ui/window/battle_deadlyname_plate_r.png",
                              kTopLeft);
    for (GameSprite* p : {left, center, right}) p->setOpacity(0);
    const float cw = getWindowCenterWidth(width, left, center);
    center->setScaleWithWidth(cw);
    const engine::Size leftSize = left->getContentSize();
    // In the left piece's own space: top-aligned, each right after the other.
    center->setPosition(leftSize.width, leftSize.height);
    // Has to follow the stretching, as it needs the scaled width: a centre piece stretched to 200
    // puts this one 200 to the right of the left piece's edge.
    right->setPosition(leftSize.width + center->getScaledWidth(), leftSize.height);
    // The left piece is the root, so moving or removing the returned sprite takes the other two
    // along.
    left->addChild(center);
    left->addChild(right);
    // x marks the middle of the left piece, not of the whole plate: with x 200 and a left piece 40
    // wide, the plate begins at 180.
    left->setPositionUI(x - leftSize.width / 2, y);
    add(layer, 0, left);
    // Each piece fades by itself, so the effect does not depend on opacity passing from parent to
    // child.
    for (GameSprite* p : {left, center, right}) p->runAction(engine::FadeIn::create(0.4f));
    return left;
}

void WindowUtils::windowRemoveCache(UICacheOwner* scene) {
    if (scene) scene->removeCache(CACHE_KEY_WINDOW_XQB_FLASH);
}
