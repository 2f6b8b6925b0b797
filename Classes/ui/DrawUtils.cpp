/*
 * Builds labels, fills, images, timers and buttons for a numbered layer or a sprite batch and
 * returns the new object, so the caller can adjust it further. Short overloads fill in defaults
 * and end in one full form that does the work. Images from files go through imageSprite and batch
 * images through batchSprite; a null from either ends the call with nothing attached. The layout
 * forms first turn an entry's rectangle into coordinates. Nothing is kept between calls, but
 * setLabel changes the shared font setting while it draws.
 */
#include "ui/DrawUtils.h"

#include "common/Coord.h"
#include "core/ActionInterval.h"
#include "core/Director.h"
#include "lib/cri/FilePath.h"
#include "nodes/ProgressTimer.h"
#include "nodes/SpriteBatchNode.h"
#include "player/UserFontSetting.h"
#include "ui/GameMoveTo.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using engine::Color3B;
using engine::Rect;
using engine::Vec2;

const Color3B DrawUtils::LINE_COLOR(181, 140, 57);

namespace {

const Color3B kWhite(255, 255, 255);

int fontSizeOr24(int size) { return size == 0 ? DrawUtils::DEFAULT_FONT_SIZE : size; }

// A sprite of the file, or null when there is no such file.
GameSprite* imageSprite(const std::string& path, bool local, const Rect& rect) {
    if (path.empty()) return nullptr;
    // A local image is looked up as Storage, any other as Auto. The existence test below turns a
    // missing file into a null result, which the callers pass on.
    const FilePath file(path, local ? FilePath::Storage : FilePath::Auto);
    if (!file.exists()) return nullptr;
    return GameSprite::create(file, rect);
}

// The sprite is cut from the batch's own texture and is already a child of the batch when it is
// returned, so callers only anchor, place and scale it. A null rect takes the whole texture.
GameSprite* batchSprite(engine::SpriteBatchNode* batch, const Rect* rect) {
    if (!batch || !batch->getTexture()) return nullptr;
    GameSprite* sprite = rect ? GameSprite::init(batch->getTexture(), *rect) : GameSprite::init(batch->getTexture());
    if (sprite) batch->addChild(sprite);
    return sprite;
}

}  // namespace

// ---------------------------------------------------------------- labels

StringLabelList* DrawUtils::setLabel(int layer, const std::string& text, float x, float y, float w, float h,
                                     int align, bool headlineFont, const Color3B& colour, int fontSize, int z,
                                     bool shadow) {
    UserFontSetting* fonts = UserFontSetting::shared();
    // A copy, not a reference: it has to outlive the setFontName call below to restore the name
    // afterwards.
    const std::string previous = fonts->getFontName();
    if (headlineFont) fonts->setFontName(HEADLINE_FONT);
    StringLabelList* label = GraphicUtils::drawString(layer, text, x, y, w, h, colour, align, fontSizeOr24(fontSize),
                                                      0, true, shadow, 0);
    if (label) label->setShadowFlg(shadow);
    // The font name is shared by all users of the setting, so it is put back even when no label
    // was made. An early return between the two setFontName calls would leave the headline font on
    // for later text.
    if (headlineFont) fonts->setFontName(previous);
    if (label) label->setZOrder(z);
    return label;
}

StringLabelList* DrawUtils::setLabel(int layer, const std::string& text, float x, float y, float w, float h,
                                     int align, int z) {
    return setLabel(layer, text, x, y, w, h, align, false, kWhite, DEFAULT_FONT_SIZE, z, false);
}

StringLabelList* DrawUtils::setLabelLayout(const LayoutCache* layout, int layer, const std::string& text, int align,
                                           bool headlineFont, float dx, float dy, const Color3B& colour,
                                           int fontSize) {
    if (!layout) return nullptr;
    const Rect& r = layout->rect;
    // The size is settled in three steps: the caller's, else the entry's id, else 24 in setLabel.
    // With fontSize 0 and id 18 the text is 18; with both 0 it is 24.
    return setLabel(layer, text, r.origin.x + dx, r.origin.y + dy, r.size.width, r.size.height, align, headlineFont,
                    colour, fontSize != 0 ? fontSize : layout->id, 0, false);
}

StringLabelList* DrawUtils::setLabelLayout(const LayoutCache* layout, int layer, const std::string& text, int align,
                                           bool headlineFont, float dx, float dy, const Color3B& colour) {
    return setLabelLayout(layout, layer, text, align, headlineFont, dx, dy, colour, 0);
}

StringLabelList* DrawUtils::setLabelLayout(const LayoutCache* layout, int layer, const std::string& text, int align,
                                           bool headlineFont, float dx, float dy) {
    return setLabelLayout(layout, layer, text, align, headlineFont, dx, dy, kWhite, 0);
}

// ---------------------------------------------------------------- fills

GameSprite* DrawUtils::setRect(int layer, float x, float y, float w, float h, const Color3B& colour, int opacity,
                               int tag) {
    GameSprite* fill = GraphicUtils::fillRect(layer, x, y, w, h, colour, 0, opacity);
    if (!fill) return nullptr;
    // Clamped before the cast because a uint8_t would wrap: 300 would become 44 and -5 would
    // become 251, where the clamp gives 255 and 0.
    fill->setOpacity(static_cast<uint8_t>(std::max(0, std::min(255, opacity))));
    if (tag != -1) fill->setTag(tag);
    return fill;
}

GameSprite* DrawUtils::setLineLayout(const LayoutCache* layout, int layer, float dy, float thickness,
                                     const Color3B& colour) {
    if (!layout) return nullptr;
    const Rect& r = layout->rect;
    // The rectangle's width picks the direction, and the second test reads the height just chosen,
    // not the rectangle's. With thickness 2, a 200x40 rectangle gives height 2 and keeps width
    // 200; a 4x120 one keeps height 120 and gets width 2. A 6x6 one keeps both sides, so the
    // thickness goes unused.
    const float height = r.size.width >= 10 ? thickness : r.size.height;
    const float width = height >= 10 ? thickness : r.size.width;
    return GraphicUtils::fillRect(layer, r.origin.x, r.origin.y + dy, width, height, colour, 0, 255);
}

GameSprite* DrawUtils::setLineLayout(const LayoutCache* layout, int layer, float dy, float thickness) {
    return setLineLayout(layout, layer, dy, thickness, LINE_COLOR);
}

// ---------------------------------------------------------------- actions

engine::Sequence* DrawUtils::getMoveAction(const Vec2& point, float seconds) {
    // The point goes through the Director's GL conversion first and is back in Coord's UI form
    // when createWithPositionUI receives it.
    const Vec2 gl = engine::Director::getInstance()->convertToGL(point);
    const Vec2 at = Coord::UItoCCS(gl);
    return engine::Sequence::create(GameMoveTo::createWithPositionUI(seconds, Coord::CCStoUI(at)));
}

// ---------------------------------------------------------------- buttons

SpriteButton* DrawUtils::btnSet(int layer, float x, float y, const std::string& prefix, int tag) {
    return SpriteButton::create(layer, x, y, tag, prefix + "1.png", prefix + "2.png");
}

SpriteButton* DrawUtils::btnSet(int layer, float x, float y, const std::string& prefix,
                                const std::string& labelPrefix, int tag) {
    // Both "1" images come before both "2" images, each followed by its label: prefix "a" and
    // labelPrefix "b" give a1, b1, a2, b2. Swapping the middle two would pair the wrong pictures.
    return SpriteButton::create(layer, x, y, tag, prefix + "1.png", labelPrefix + "1.png", prefix + "2.png",
                                labelPrefix + "2.png");
}

// ---------------------------------------------------------------- images

GameSprite* DrawUtils::setImageRect(const std::string& path, int layer, bool centre, bool local, float x, float y,
                                    int z, const Rect& rect) {
    GameSprite* sprite = imageSprite(path, local, rect);
    if (!sprite) return nullptr;
    // The anchor decides what (x, y) means: the middle of the image, or with (0, 1) its top left
    // corner, since anchors count upwards from the bottom.
    sprite->setAnchorPoint(centre ? Vec2(0.5f, 0.5f) : Vec2(0, 1));
    LayerManager::getInstance()->addChild(layer, z, sprite);
    sprite->setPositionUI(Vec2(x, y));
    return sprite;
}

GameSprite* DrawUtils::setImage(const std::string& path, int layer, bool centre, bool local, float x, float y,
                                int z) {
    return setImageRect(path, layer, centre, local, x, y, z, Rect());
}

engine::ProgressTimer* DrawUtils::setYen(int layer, const std::string& path, bool local, float x, float y,
                                         bool reverse, float percent) {
    GameSprite* sprite = imageSprite(path, local, Rect());
    if (!sprite) return nullptr;
    // Only the timer joins the layer; the sprite serves as its picture. The timer is not a
    // GameSprite, so its UI point is converted by the Director instead of going through
    // setPositionUI.
    engine::ProgressTimer* timer = engine::ProgressTimer::create(sprite);
    if (!timer) return nullptr;
    timer->setType(engine::ProgressTimer::Type::RADIAL);
    timer->setReverseDirection(reverse);
    timer->setPercentage(percent);
    timer->setAnchorPoint(Vec2(0, 1));
    timer->setPosition(engine::Director::getInstance()->convertToGL(Vec2(x, y)));
    LayerManager::getInstance()->addChild(layer, 0, timer);
    return timer;
}

GameSprite* DrawUtils::setImageLayout(const LayoutCache* layout, const std::string& path, int layer, bool centre,
                                      bool local, float dx, float dy, bool fit) {
    if (!layout || path.empty()) return nullptr;
    GameSprite* sprite = imageSprite(path, local, Rect());
    if (!sprite) return nullptr;
    const Rect& r = layout->rect;
    sprite->setAnchorPoint(centre ? Vec2(0.5f, 0.5f) : Vec2(0, 1));
    LayerManager::getInstance()->addChild(layer, 0, sprite);
    // For a rectangle at (100, 50) sized 40x20 with no offset, a centred image is placed at (120,
    // 60) and any other at (100, 50).
    if (centre) sprite->setPositionUI(Vec2(r.getMidX() + dx, r.getMidY() + dy));
    else sprite->setPositionUI(Vec2(r.origin.x + dx, r.origin.y + dy));
    // Fitting sets width and height separately, so an image of other proportions is stretched.
    // Scaling works about the anchor, so the point placed above stays where it is.
    if (fit) sprite->setScaleWithSize(r.size.width, r.size.height);
    return sprite;
}

GameSprite* DrawUtils::setImageLayout(const LayoutCache* layout, const std::string& path, int layer, bool centre,
                                      bool local, float dx, float dy) {
    // Leaving out fit means the image is scaled to the rectangle; pass false to the full form to
    // keep its own size.
    return setImageLayout(layout, path, layer, centre, local, dx, dy, true);
}

GameSprite* DrawUtils::setImageLayout(const LayoutCache* layout, const std::string& path, int layer, bool centre,
                                      bool local) {
    return setImageLayout(layout, path, layer, centre, local, 0, 0, true);
}

GameSprite* DrawUtils::setImageLayout(const LayoutCache* layout, const std::string& path, int layer, bool centre) {
    // With local false the path is resolved as FilePath::Auto, not as Storage.
    return setImageLayout(layout, path, layer, centre, false);
}

// ---------------------------------------------------------------- batch nodes

GameSprite* DrawUtils::setImageNode(engine::SpriteBatchNode* batch, bool centre, float x, float y) {
    GameSprite* sprite = batchSprite(batch, nullptr);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(centre ? Vec2(0.5f, 0.5f) : Vec2(0, 1));
    sprite->setPositionUI(Vec2(x, y));
    return sprite;
}

GameSprite* DrawUtils::setImageNodeRect(engine::SpriteBatchNode* batch, const Rect& rect, float x, float y, float w,
                                        float h) {
    GameSprite* sprite = batchSprite(batch, &rect);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(Vec2(0, 1));
    sprite->setPositionUI(Vec2(x, y));
    // A single -1 switches off scaling in both directions: w 50 with h -1 leaves the sprite at the
    // size of its rect, not 50 wide.
    if (w != -1 && h != -1) sprite->setScaleWithSize(w, h);
    return sprite;
}

GameSprite* DrawUtils::setImageNodeRect(engine::SpriteBatchNode* batch, const Rect& rect, float x, float y) {
    return setImageNodeRect(batch, rect, x, y, -1, -1);
}

GameSprite* DrawUtils::setImageNodeLayout(const LayoutCache* layout, engine::SpriteBatchNode* batch, float dx,
                                          float dy, bool fit) {
    if (!layout) return nullptr;
    GameSprite* sprite = batchSprite(batch, nullptr);
    if (!sprite) return nullptr;
    // Unlike setImageLayout there is no centred form: the sprite hangs from the rectangle's top
    // left corner plus the offset.
    const Rect& r = layout->rect;
    sprite->setAnchorPoint(Vec2(0, 1));
    sprite->setPositionUI(Vec2(r.origin.x + dx, r.origin.y + dy));
    if (fit) sprite->setScaleWithSize(r.size.width, r.size.height);
    return sprite;
}

GameSprite* DrawUtils::setImageNodeLayout(const LayoutCache* layout, engine::SpriteBatchNode* batch, float dx,
                                          float dy) {
    return setImageNodeLayout(layout, batch, dx, dy, true);
}
