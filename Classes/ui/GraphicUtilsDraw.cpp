// Images, windows, buttons, arrows, clipping and fades of GraphicUtils.
#include <cmath>

#include "core/ActionEase.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "nodes/DrawNode.h"
#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "master/ItemMst.h"
#include "ui/GameClippingNode.h"
#include "ui/LayerManager.h"
#include "texture/SpriteFrameCache.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/SystemWindow.h"
#include "ui/UICacheList.h"
#include "ui/UICacheOwner.h"

using namespace engine;

namespace {

// Icon sheets are read as a grid of square cells, ten to a row; getIconCellRect turns an id into a
// cell with these two numbers, so both must match the sheet's artwork.
constexpr int kIconCell = 32;
constexpr int kIconColumns = 10;
// Distance and time of one leg of an arrow's swing. A full cycle is two legs, so the arrow is back
// where it started after 1.4 seconds.
constexpr float kArrowSwing = 10.0f;
constexpr float kArrowSeconds = 0.7f;
constexpr float kArrowEaseRate = 1.2f;
// Added on every side of the arrow, so the touch frame is 20 wider and 20 taller than the arrow
// itself.
constexpr float kTouchFrameMargin = 10.0f;
// Anchors count from the bottom-left with y pointing up, so y = 1 is the top edge.
const Vec2 kTopLeft(0, 1);
const Color3B kWhite(255, 255, 255);
const Color3B kBlack(0, 0, 0);

void addToLayer(int layer, int z, Node* node) { LayerManager::getInstance()->addChild(layer, z, node); }

// A sprite of an archive image, anchored top-left; an empty one when missing.
GameSprite* archiveSprite(const std::string& path) { return window_detail::piece(path, kTopLeft); }

// Scales the sprite so its box is w x h.
void fitTo(GameSprite* sprite, float w, float h) {
    // The scale is worked out from the content size and replaces any earlier scale, so calling
    // this twice gives the same result as once. A sprite 64 wide fitted to 96 gets a scale of 1.5.
    // An axis with no size keeps its scale, which avoids a division by zero when the image is
    // empty.
    const Size size = sprite->getContentSize();
    if (size.width > 0) sprite->setScaleX(w / size.width);
    if (size.height > 0) sprite->setScaleY(h / size.height);
}

// Shared by the skill and sphere icons. A caller's texture wins; the stock sheet is loaded just
// when none is given. If that also yields nothing the result is nullptr, so callers must check.
// The icon is not put on a layer here.
GameSprite* iconOf(int id, Texture2D* texture, const std::string& stockPath) {
    if (!texture) texture = CommonUtils::getTextureForResourceCpk(stockPath);
    if (!texture) return nullptr;
    GameSprite* icon = GameSprite::init(texture, GraphicUtils::getIconCellRect(id));
    if (icon) icon->setAnchorPoint(kTopLeft);
    return icon;
}

// Only the width is scaled; the line keeps the thickness of its image. There is no null check
// because archiveSprite hands back an empty sprite for a missing image.
GameSprite* windowLine(int layer, const std::string& path, float x, float y, int z, float scaleX) {
    GameSprite* line = archiveSprite(path);
    line->setScaleX(scaleX);
    line->setPositionUI(x, y);
    addToLayer(layer, z, line);
    return line;
}

// Builds either arrow; the swing function pointer sets which way it moves first. With a tag of 0
// the arrow itself goes on the layer and is returned. With any other tag the arrow becomes a child
// of a touch frame, and that frame is what the caller gets back.
GameSprite* arrow(int layer, float x, float y, int touchTag, int z, bool moving, const std::string& frameName,
                  void (*swing)(Node*)) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frameName);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(kTopLeft);
    sprite->setPositionUI(x, y);
    if (moving) swing(sprite);
    // z is not passed on here: the touch frame is filled at z 0, so z matters only for arrows
    // without a tag.
    if (touchTag != 0) return GraphicUtils::arrowAddTouchFrame(layer, sprite, x, y, touchTag);
    addToLayer(layer, z, sprite);
    return sprite;
}

// Common setup for the clipping helpers. The clip is not inverted, so content shows only where the
// stencil draws. A threshold of 1 turns the alpha test off, so the stencil's whole drawn shape
// counts, even its transparent parts.
GameClippingNode* clipNode(Node* stencil) {
    GameClippingNode* clip = GameClippingNode::create();
    if (!clip) return nullptr;
    clip->setStencil(stencil);
    clip->setInverted(false);
    clip->setAlphaThreshold(1);
    return clip;
}

// The same z orders the clip within the parent and the content within the clip. With a null parent
// the clip comes back unattached and the caller has to add it. Opacity cascades here, so fading
// the clip fades its content too; the layer-based clip functions don't switch that on.
GameClippingNode* clipFromParent(Node* parent, int z, Node* content, Node* stencil) {
    GameClippingNode* clip = clipNode(stencil);
    if (!clip) return nullptr;
    clip->setCascadeOpacityEnabled(true);
    if (parent) parent->addChild(clip, z);
    if (content) clip->addChild(content, z);
    return clip;
}

}  // namespace

// ---------------------------------------------------------------- images

GameSprite* GraphicUtils::drawGameSprite(int layer, GameSprite* sprite, float x, float y, float w, float h, int z) {
    // The other drawGameSprite overloads end up here, so a null sprite from any of them is stopped
    // at this point and nothing reaches the layer. The anchor is left as it was, so x and y place
    // whichever point the caller or the sprite's creator chose.
    if (!sprite) return nullptr;
    sprite->setPositionUI(x, y);
    // -1 means keep the natural size, and it takes only one of the two to be -1 for both to be
    // ignored: w = 100 with h = -1 does not scale the width.
    if (w != -1 && h != -1) fitTo(sprite, w, h);
    addToLayer(layer, z, sprite);
    return sprite;
}

GameSprite* GraphicUtils::drawGameSprite(int layer, Texture2D* texture, float x, float y, float w, float h, int z) {
    if (!texture) return nullptr;
    return drawGameSprite(layer, GameSprite::init(texture), x, y, w, h, z);
}

GameSprite* GraphicUtils::drawGameSprite(int layer, Texture2D* texture, float x, float y, int z) {
    return drawGameSprite(layer, texture, x, y, -1, -1, z);
}

GameSprite* GraphicUtils::drawGameSprite(int layer, Texture2D* texture, const LayoutCache* rect, const Vec2& offset,
                                         int z) {
    // A missing layout entry draws nothing. The offset shifts the layout's origin but leaves its
    // size alone.
    if (!rect) return nullptr;
    return drawGameSprite(layer, texture, rect->rect.origin.x + offset.x, rect->rect.origin.y + offset.y,
                          rect->rect.size.width, rect->rect.size.height, z);
}

GameSprite* GraphicUtils::drawGameSprite(int layer, Texture2D* texture, const LayoutCache* rect, int z) {
    return drawGameSprite(layer, texture, rect, Vec2(), z);
}

GameSprite* GraphicUtils::drawGameSprite(int layer, const std::string& frameName, const LayoutCache* rect,
                                         const Vec2& offset, int z) {
    if (!rect) return nullptr;
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frameName);
    if (!sprite) return nullptr;
    // The anchor is set before the shared overload positions the sprite, because layout origins
    // are treated as top-left corners here.
    sprite->setAnchorPoint(kTopLeft);
    return drawGameSprite(layer, sprite, rect->rect.origin.x + offset.x, rect->rect.origin.y + offset.y,
                          rect->rect.size.width, rect->rect.size.height, z);
}

GameSprite* GraphicUtils::drawGameImage(const std::string& frameName, int layer, bool centre, float x, float y,
                                        int z) {
    // An unknown frame name ends here, before any sprite is created.
    if (!SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName)) return nullptr;
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frameName);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(centre ? Vec2(0.5f, 0.5f) : kTopLeft);
    sprite->setPositionUI(x, y);
    addToLayer(layer, z, sprite);
    return sprite;
}

// The sprite is already on the layer when it is resized, and it scales about its anchor: a centred
// image grows to both sides, a top-left one to the right and down. Unlike in drawGameSprite, -1
// has no special meaning for w or h.
GameSprite* GraphicUtils::drawGameImage(const std::string& frameName, int layer, bool centre, float x, float y,
                                        float w, float h, int z) {
    GameSprite* sprite = drawGameImage(frameName, layer, centre, x, y, z);
    if (sprite) fitTo(sprite, w, h);
    return sprite;
}

// Ids start at 0 and run left to right, then down. Id 23 is column 3, row 2, giving a cell at (96,
// 64). The sums are done in integers and cast last, because the division has to drop its remainder
// before it is multiplied by the cell size.
Rect GraphicUtils::getIconCellRect(int id) {
    return Rect(static_cast<float>(id % kIconColumns * kIconCell), static_cast<float>(id / kIconColumns * kIconCell),
                kIconCell, kIconCell);
}

GameSprite* GraphicUtils::getSkillIcon(int id, Texture2D* texture) {
    return iconOf(id, texture, getSkillTexturePath());
}

GameSprite* GraphicUtils::getSphereIcon(int id, Texture2D* texture) {
    GameSprite* icon = iconOf(id, texture, getSphereTexturePath());
    // Replaces the top-left anchor set by iconOf, so a sphere icon is positioned by its centre
    // while a skill icon is positioned by its corner.
    if (icon) icon->setAnchorPoint(Vec2(0.5f, 0.5f));
    return icon;
}

// A null item gives an empty name rather than a crash.
std::string GraphicUtils::getItemFrameName(const ItemMst* item) { return item ? item->getFrameImage() : std::string(); }

// Builds a stretchable frame from two end caps and a middle piece. The caps keep their width and
// stretch only in height; the middle takes what is left. With x = 10, w = 200 and caps 20 wide,
// the left cap sits at 10, the middle runs from 30 for 160, and the right cap starts at 190. The
// node is not attached to anything, so the caller must add it.
Node* GraphicUtils::drawIDFrame(float x, float y, float w, float h) {
    Node* frame = Node::create();
    GameSprite* left = archiveSprite("image/ui/window/summon_index_l.png");
    GameSprite* right = archiveSprite("image/ui/window/summon_index_r.png");
    GameSprite* centre = archiveSprite("image/ui/window/summon_index_c.png");
    // Both widths are read before fitTo runs, and passing them back as the target width keeps the
    // horizontal scale at 1.
    const float leftWidth = left->getContentSize().width;
    const float rightWidth = right->getContentSize().width;
    left->setPositionUI(x, y);
    fitTo(left, leftWidth, h);
    right->setPositionUI(x + w - rightWidth, y);
    fitTo(right, rightWidth, h);
    centre->setPositionUI(x + leftWidth, y);
    // When w is smaller than the two caps together the remainder would be negative and mirror the
    // middle piece; clamping to 0 hides it instead, and the caps overlap.
    fitTo(centre, std::max(0.0f, w - leftWidth - rightWidth), h);
    frame->addChild(left);
    frame->addChild(right);
    frame->addChild(centre);
    return frame;
}

// ---------------------------------------------------------------- windows and lines

SystemWindow2* GraphicUtils::drawSystemWindow(int layer, float x, float y, float w, float h, bool title) {
    SystemWindow2* window = SystemWindow2::init(layer, x, y, w, h, title);
    // The frame is drawn before the window is returned, so callers need not do it themselves.
    window->drawFrame();
    return window;
}

SystemWindow2* GraphicUtils::drawSystemWindow(int layer, const LayoutCache* rect, const Vec2& offset, bool title) {
    if (!rect) return nullptr;
    return drawSystemWindow(layer, rect->rect.origin.x + offset.x, rect->rect.origin.y + offset.y,
                            rect->rect.size.width, rect->rect.size.height, title);
}

SystemWindow* GraphicUtils::drawSystemWindow2(int layer, float x, float y, float w, float h) {
    // The -1 sits in the z position that drawTabWindow fills from its own argument.
    SystemWindow* window = SystemWindow::init(layer, x, y, w, h, -1);
    window->drawWindow();
    return window;
}

// Uses the same SystemWindow class as drawSystemWindow2, but with its own top, centre and bottom
// images and a z chosen by the caller.
SystemWindow* GraphicUtils::drawTabWindow(int layer, float x, float y, float w, float h, int z) {
    SystemWindow* window =
        SystemWindow::init(layer, x, y, w, h, z, "image/ui/window/common_window_top.png",
                           "image/ui/window/common_window_center.png", "image/ui/window/common_window_bottom.png");
    window->drawWindow();
    return window;
}

GameSprite* GraphicUtils::drawWindowLine(int layer, float x, float y, int z, float scaleX) {
    return windowLine(layer, "image/ui/window/common_window_line.png", x, y, z, scaleX);
}

GameSprite* GraphicUtils::drawWindowSmallLine(int layer, float x, float y, int z, float scaleX) {
    return windowLine(layer, "image/ui/window/common_window_line_small.png", x, y, z, scaleX);
}

GameSprite* GraphicUtils::drawWindowLargeLine(int layer, float x, float y, int z, float scaleX) {
    return windowLine(layer, "image/ui/window/common_window_line_large.png", x, y, z, scaleX);
}

// ---------------------------------------------------------------- buttons and arrows

SpriteButton* GraphicUtils::drawBackBtn(int layer, float x, float y, int tag) {
    // The label image is the same in both states; only the button image behind it changes.
    return SpriteButton::createWithSpriteFrameName(layer, x, y, tag, "btn_back1.png", "btn_back_label.png",
                                                   "btn_back2.png", "btn_back_label.png");
}

namespace {
constexpr const char* kFilterNormal = "btn_square_sub1.png";
constexpr const char* kFilterLabel = "btn_square_sub_label_filterrelease.png";
constexpr const char* kFilterPressed = "btn_square_sub2.png";

// Looks up a button made by an earlier call. On a hit only its position is refreshed: the layer,
// tag or callback passed this time is not applied, and the button keeps those it was created with.
// Without a scene there is no cache, so each call creates a new button.
SpriteButton* cachedButton(UICacheOwner* scene, const std::string& key, const std::string& name, float x, float y) {
    if (!scene) return nullptr;
    SpriteButton* button = scene->getUICacheList()->getSpriteButton(key, name);
    if (button) button->updatePosition(x, y);
    return button;
}

// Hands the button back unchanged so it can close a return statement. A null button is not stored,
// so the next call tries to create it again.
SpriteButton* cacheButton(UICacheOwner* scene, const std::string& key, const std::string& name, SpriteButton* button) {
    if (scene && button) scene->getUICacheList()->setSpriteButton(key, name, button);
    return button;
}
}  // namespace

SpriteButton* GraphicUtils::drawFilterRemoveSpBtn(UICacheOwner* scene, int layer, int tag, float x, float y,
                                                  const std::string& key, const std::string& name) {
    if (SpriteButton* button = cachedButton(scene, key, name, x, y)) return button;
    return cacheButton(scene, key, name,
                       SpriteButton::createWithSpriteFrameName(layer, x, y, tag, kFilterNormal, kFilterLabel,
                                                               kFilterPressed, ""));
}

// Looks in the same cache as the tag version, so the two must not share a key and name: whichever
// ran first would supply the button for both. The callback is moved only when a button is really
// created.
SpriteButton* GraphicUtils::drawFilterRemoveSpBtn(UICacheOwner* scene, int layer, std::function<void()> callback,
                                                  float x, float y, const std::string& key, const std::string& name) {
    if (SpriteButton* button = cachedButton(scene, key, name, x, y)) return button;
    return cacheButton(scene, key, name,
                       SpriteButton::createWithSpriteFrameName(layer, x, y, kFilterNormal, kFilterLabel,
                                                               kFilterPressed, "", std::move(callback)));
}

GameSprite* GraphicUtils::drawFilterRemoveBtn(UICacheOwner* scene, int layer, int tag, float x, float y,
                                              const std::string& key, const std::string& name) {
    GameSprite* sprite = scene ? scene->getUICacheList()->getSprite(key, name) : nullptr;
    if (!sprite) {
        // Runs only on a miss, so the sprite is added to a layer once and later calls reuse it
        // there, whatever layer they name.
        sprite = archiveSprite("image/ui/common/remove_filter_1.png");
        addToLayer(layer, 0, sprite);
        if (scene) scene->getUICacheList()->setSprite(key, name, sprite);
    }
    // Done for new and cached sprites alike, so here, unlike with the cached buttons, a changed
    // tag does take effect.
    sprite->setPositionUI(x, y);
    sprite->setTag(tag);
    return sprite;
}

GameSprite* GraphicUtils::drawArrowLeftIcon(int layer, float x, float y, int touchTag, int z, bool moving,
                                            const std::string& frameName) {
    return arrow(layer, x, y, touchTag, z, moving, frameName, &GraphicUtils::moveArrowLeftAction);
}

GameSprite* GraphicUtils::drawArrowRightIcon(int layer, float x, float y, int touchTag, int z, bool moving,
                                             const std::string& frameName) {
    return arrow(layer, x, y, touchTag, z, moving, frameName, &GraphicUtils::moveArrowRightAction);
}

// Both arrows get the same tag, z and movement, and the two sprites are not returned. A caller
// that needs either one afterwards should use the single-arrow functions.
void GraphicUtils::drawArrowIcon(int layer, float leftX, float leftY, float rightX, float rightY, int touchTag, int z,
                                 bool moving, const std::string& leftFrame, const std::string& rightFrame) {
    drawArrowLeftIcon(layer, leftX, leftY, touchTag, z, moving, leftFrame);
    drawArrowRightIcon(layer, rightX, rightY, touchTag, z, moving, rightFrame);
}

// Wraps the arrow in a larger invisible rectangle that carries the tag, so touches near the arrow
// count too. The caller gets the frame, and moving the frame moves the arrow. A 40 x 40 arrow at
// (100, 50) gets a 60 x 60 frame at (90, 40).
GameSprite* GraphicUtils::arrowAddTouchFrame(int layer, GameSprite* sprite, float x, float y, int tag) {
    if (!sprite) return nullptr;
    const float w = sprite->getScaledWidth() + 2 * kTouchFrameMargin;
    const float h = sprite->getScaledHeight() + 2 * kTouchFrameMargin;
    GameSprite* frame = fillRect(layer, x - kTouchFrameMargin, y - kTouchFrameMargin, w, h, kWhite, 0, 0);
    if (!frame) return nullptr;
    frame->setTag(tag);
    // Centring the arrow in the frame puts it back where it was drawn, since the margin is equal
    // on all sides. The position is in the frame's own unscaled space, hence the content size and
    // not w and h.
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    const Size inner = frame->getContentSize();
    sprite->setPosition(inner.width / 2, inner.height / 2);
    // A child inherits its parent's scale, so the arrow is divided by it to keep its size on
    // screen: under a frame scaled by 6, an arrow at scale 1 becomes 1/6. A zero scale is skipped
    // to avoid dividing by it.
    if (frame->getScaleX() != 0) sprite->setScaleX(sprite->getScaleX() / frame->getScaleX());
    if (frame->getScaleY() != 0) sprite->setScaleY(sprite->getScaleY() / frame->getScaleY());
    // The frame is invisible through its opacity alone; the arrow keeps its own.
    sprite->setCascadeOpacityEnabled(false);
    frame->setCascadeOpacityEnabled(false);
    frame->addChild(sprite);
    return frame;
}

namespace {
// Runs one leg of the swing and then calls next, which starts the opposite leg. The left and right
// functions name each other as next, so the movement repeats until the sprite's actions are
// stopped. Each leg is relative, +10 then -10, so the arrow does not drift. Starting a second
// swing on a moving sprite would run both at once.
void swing(Node* sprite, float dx, void (*next)(Node*)) {
    if (!sprite) return;
    auto* move = EaseInOut::create(MoveBy::create(kArrowSeconds, Vec2(dx, 0)), kArrowEaseRate);
    sprite->runAction(Sequence::create(move, DelayTime::create(0), CallFunc::create([sprite, next] { next(sprite); })));
}
}  // namespace

// The left arrow's first leg goes to the right, and the right arrow's goes to the left; after that
// the two functions alternate on the same sprite.
void GraphicUtils::moveArrowLeftAction(Node* sprite) { swing(sprite, kArrowSwing, &moveArrowRightAction); }

void GraphicUtils::moveArrowRightAction(Node* sprite) { swing(sprite, -kArrowSwing, &moveArrowLeftAction); }

// ---------------------------------------------------------------- clipping

DrawNode* GraphicUtils::getPolygonNode(const std::vector<Vec2>& points) {
    DrawNode* node = DrawNode::create();
    node->setLineWidth(2);
    std::vector<Vec2> engineSpace;
    engineSpace.reserve(points.size());
    for (const Vec2& p : points) engineSpace.push_back(Coord::UItoCCS(p));
    if (engineSpace.size() >= 3) {
        node->drawPolygon(engineSpace.data(), engineSpace.size(), Color4F(1, 1, 1, 1), 1, Color4F(0, 0, 1, 1));
    }
    return node;
}

DrawNode* GraphicUtils::getTriangleNode(const Vec2& a, const Vec2& b, const Vec2& c) { return getPolygonNode({a, b, c}); }

DrawNode* GraphicUtils::getQuadrangleNode(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d) {
    return getPolygonNode({a, b, c, d});
}

// The sprite is added at its own z order, while createClipSpriteWithPolygon gives it the clip's z.
// The sprite must not already have a parent. If it is null the empty clip is still placed on the
// layer, ready for content to be added later.
GameClippingNode* GraphicUtils::clipSpriteWithPolygon(int layer, int z, Node* sprite, Node* stencil) {
    GameClippingNode* clip = clipNode(stencil);
    if (!clip) return nullptr;
    addToLayer(layer, z, clip);
    if (sprite) clip->addChild(sprite);
    return clip;
}

GameClippingNode* GraphicUtils::clipSpriteWithTriangle(int layer, int z, Node* sprite, const Vec2& a, const Vec2& b,
                                                       const Vec2& c) {
    return clipSpriteWithPolygon(layer, z, sprite, getTriangleNode(a, b, c));
}

GameClippingNode* GraphicUtils::clipSpriteWithQuadrangle(int layer, int z, Node* sprite, const Vec2& a, const Vec2& b,
                                                         const Vec2& c, const Vec2& d) {
    return clipSpriteWithPolygon(layer, z, sprite, getQuadrangleNode(a, b, c, d));
}

GameClippingNode* GraphicUtils::createClipSpriteWithPolygon(int layer, int z, Node* sprite, Node* stencil) {
    GameClippingNode* clip = clipNode(stencil);
    if (!clip) return nullptr;
    addToLayer(layer, z, clip);
    if (sprite) clip->addChild(sprite, z);
    return clip;
}

// For clips that belong under an existing node instead of a layer; they also pass their opacity on
// to the content.
GameClippingNode* GraphicUtils::createClipSpriteWithPolygonFromParent(Node* parent, int z, Node* sprite,
                                                                      Node* stencil) {
    return clipFromParent(parent, z, sprite, stencil);
}

// ---------------------------------------------------------------- fades and effects

void GraphicUtils::animFadeIn(Node* sprite, std::function<void()> callFunc, float fadeSeconds, float delaySeconds) {
    if (!sprite) return;
    std::vector<FiniteTimeAction*> steps{DelayTime::create(delaySeconds), FadeOut::create(fadeSeconds)};
    // The step is added only for a real callback, because calling an empty std::function throws or
    // aborts.
    if (callFunc) steps.push_back(CallFunc::create(std::move(callFunc)));
    sprite->runAction(Sequence::create(steps));
}

// Works like the version above but stops at a chosen opacity. That value is narrowed to 8 bits and
// must lie in 0 to 255: 256 would wrap to 0.
void GraphicUtils::animFadeIn(Node* sprite, int opacity, std::function<void()> callFunc, float fadeSeconds,
                              float delaySeconds) {
    if (!sprite) return;
    std::vector<FiniteTimeAction*> steps{DelayTime::create(delaySeconds),
                                         FadeTo::create(fadeSeconds, static_cast<uint8_t>(opacity))};
    if (callFunc) steps.push_back(CallFunc::create(std::move(callFunc)));
    sprite->runAction(Sequence::create(steps));
}

// Darkens the screen with a black cover that starts at opacity 0, so nothing changes during the
// delay, and then rises to the given opacity, again 0 to 255. The cover remains when the fade
// ends; keep the returned sprite to fade or remove it later.
GameSprite* GraphicUtils::animFadeOut(int layer, int z, int opacity, float fadeSeconds, float delaySeconds) {
    GameSprite* cover =
        fillRect(layer, static_cast<float>(CommonUtils::getScreenStartX()),
                 static_cast<float>(CommonUtils::getScreenStartY()), static_cast<float>(CommonUtils::getScreenWidth()),
                 static_cast<float>(CommonUtils::getScreenHeight()), kBlack, z, 0);
    if (!cover) return nullptr;
    cover->runAction(Sequence::create(DelayTime::create(delaySeconds),
                                      FadeTo::create(fadeSeconds, static_cast<uint8_t>(opacity))));
    return cover;
}
