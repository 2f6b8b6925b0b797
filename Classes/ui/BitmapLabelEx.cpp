/*
 * Turns a text into a row of glyph sprites, children of the label, and lays them out around the
 * label's origin. Creation stores the settings, attaches the label to a layer or node, then calls
 * updateStringV3, which rebuilds the sprites and their glyph records as two lists matched by
 * index. Layout reads both lists and the anchor, so it has to run again after either changes.
 * Drawing repeats the layout while the label node itself runs actions.
 */
#include "ui/BitmapLabelEx.h"

#include <algorithm>

#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "common/CommonUtils.h"
#include "ui/LayerManager.h"
#include "texture/Texture2D.h"
#include "ui/ActionUtils.h"
#include "ui/FontInfo.h"
#include "ui/GameSprite.h"
#include "common/StringComparator.h"

using namespace engine;

namespace {
constexpr float kAppearDelay = 1.5f;
}  // namespace

BitmapLabelEx::BitmapLabelEx() {
    setAnchorPoint(Vec2(0, 1));
    // Every label is already in the deferred release when the constructor ends, so code that
    // creates one must not release it again, and must attach or retain it to keep it.
    autorelease();
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

BitmapLabelEx::~BitmapLabelEx() = default;

// ---------------------------------------------------------------- creation

BitmapLabelEx* BitmapLabelEx::make(float x, float y, const std::string& text, float scale,
                                   const std::string& tableName, Texture2D* texture, const Vec2& anchor,
                                   bool usePack) {
    // Makes the label without glyphs: the text is only stored, and the caller must run
    // updateStringV3 to see anything.
    auto* label = new BitmapLabelEx();
    label->setOpacity(255);
    label->_tableName = tableName;
    label->setPositionUI(x, y);
    label->_text = text;
    label->setScale(scale);
    label->setAnchorPoint(anchor);
    label->_usePack = usePack;
    label->setFontTexture(texture);
    return label;
}

BitmapLabelEx* BitmapLabelEx::createV3(int layer, int z, float x, float y, const std::string& text, float scale,
                                       const std::string& tableName, const std::string& textureName,
                                       const Vec2& anchor, bool usePack) {
    return createV3(layer, z, x, y, text, scale, tableName, CommonUtils::getTextureForResourceCpk(textureName), anchor,
                    usePack);
}

BitmapLabelEx* BitmapLabelEx::createV3(int layer, int z, float x, float y, const std::string& text, float scale,
                                       const std::string& tableName, Texture2D* texture, const Vec2& anchor,
                                       bool usePack) {
    BitmapLabelEx* label = make(x, y, text, scale, tableName, texture, anchor, usePack);
    LayerManager::getInstance()->addChild(layer, z, label);
    label->updateStringV3();
    return label;
}

BitmapLabelEx* BitmapLabelEx::createV3(int layer, int z, float x, float y, const std::string& text, float scale,
                                       const std::string& tableName, const std::string& textureName, bool usePack) {
    return createV3(layer, z, x, y, text, scale, tableName, textureName, Vec2(0, 1), usePack);
}

BitmapLabelEx* BitmapLabelEx::createV3(int layer, const std::string& text, const std::string& tableName,
                                       const std::string& textureName) {
    return createV3(layer, 0, 0, 0, text, 1, tableName, textureName, Vec2(0, 1), true);
}

BitmapLabelEx* BitmapLabelEx::createV3(Node* scene, float x, float y, const std::string& text, float scale,
                                       const std::string& tableName, const std::string& textureName,
                                       const Vec2& anchor, bool usePack) {
    BitmapLabelEx* label =
        make(x, y, text, scale, tableName, CommonUtils::getTextureForResourceCpk(textureName), anchor, usePack);
    // With a null scene the label is still built and returned, but has no parent to keep it alive.
    if (scene) scene->addChild(label);
    label->updateStringV3();
    return label;
}

void BitmapLabelEx::reuseV3(int layer, int z, float x, float y, const std::string& text, float scale,
                            const Vec2& anchor) {
    // The settings in make()'s order, on a label without glyphs as make()'s is.
    removeSpritesV3();
    // Emptied along with the sprites, so the layout triggered by setPositionUI below has nothing
    // to place with the old anchor.
    _infos.clear();
    // Drops a final top-left layout still owed from the label's previous use.
    _relayout = false;
    setOpacity(255);
    setPositionUI(x, y);
    _text = text;
    setScale(scale);
    setAnchorPoint(anchor);
    LayerManager::getInstance()->addChild(layer, z, this);
    updateStringV3();
}

void BitmapLabelEx::setFontTexture(Texture2D* texture) {
    _texture = texture;
}

// ---------------------------------------------------------------- glyphs

void BitmapLabelEx::updateStringV3(const std::string& text) {
    _text = text;
    updateStringV3();
}

void BitmapLabelEx::updateStringV3() {
    removeSpritesV3();
    _infos.clear();
    FontInfoCache* cache = FontInfoCache::shared();
    FontInfoList* table = _usePack ? cache->getFromCpk(_tableName) : cache->get(_tableName);
    // Numbers change their text many times a second: the characters go into
    // a list kept for it.
    static std::vector<std::string> characters;
    StringComparator::comparate(_text, characters);
    for (const std::string& character : characters) {
        FontInfo* info = table->getFontInfo(character);
        // A character without a glyph record or sprite is added to neither list, which keeps the
        // indexes matched. It also takes up no width.
        if (!info) continue;
        GameSprite* sprite = GameSprite::init(_texture.get(), Rect(info->x, info->y, info->width, info->height));
        if (!sprite) continue;
        sprite->setAnchorPoint(Vec2(0, 1));
        addChild(sprite);
        _sprites.pushBack(sprite);
        _infos.pushBack(info);
    }
    layoutGlyphs(false);
}

void BitmapLabelEx::removeSpritesV3() {
    for (GameSprite* sprite : _sprites) {
        // A glyph that has been moved to another parent stays there; the label merely forgets it.
        if (sprite->getParent() == this) removeChild(sprite, true);
    }
    _sprites.clear();
}

// Only anchors of exactly 0, 0.5 and 1 are told apart; any other value acts as x 0 or y 1. Three
// glyphs advancing 10 each give a width of 30, so anchor x 0.5 starts the line at -15 and the
// glyphs step from -15 to -5 to 5, plus their own offsets. With a height of 20, anchor y 0 puts
// the top at 20, 0.5 at 10 and 1 at 0.
void BitmapLabelEx::layoutGlyphs(bool topLeft) {
    const Size size = getLabelSize();
    const Vec2 anchor = getAnchorPoint();
    const float startX = anchor.x == 0.5f ? -size.width / 2 : anchor.x == 1.0f ? -size.width : 0.0f;
    const float top = anchor.y == 0.5f ? size.height / 2 : anchor.y == 0.0f ? size.height : 0.0f;
    float x = startX;
    for (size_t i = 0; i < _sprites.size() && i < _infos.size(); ++i) {
        GameSprite* sprite = _sprites.at(i);
        const FontInfo* info = _infos.at(i);
        if (topLeft) {
            sprite->setAnchorPoint(Vec2(0, 1));
            sprite->setPosition(x + info->xoffset, top - info->yoffset);
        } else {
            // Both branches cover the same rectangle. With xoffset 2 and a width of 10 the centre
            // is at x + 7, so the left edge is at x + 2 as in the other branch. What differs is
            // the point a glyph's own scaling turns on: its centre here, its top-left corner
            // there.
            const float w = sprite->getContentSize().width * sprite->getScaleX();
            const float h = sprite->getContentSize().height * sprite->getScaleY();
            sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
            sprite->setPosition(x + info->xoffset + w / 2, top - info->yoffset - h / 2);
        }
        // The advance is not multiplied by the glyph's scale, so enlarged glyphs keep their
        // spacing and can overlap.
        x += info->xadvance;
    }
}

void BitmapLabelEx::setPositionUI(const Vec2& point) {
    GameNode::setPositionUI(point);
    layoutGlyphs(false);
}

// ---------------------------------------------------------------- sizes

Size BitmapLabelEx::getLabelSize(bool) const {
    float width = 0;
    // Taken from the glyph records rather than the sprites, so it includes the spacing the font
    // puts between characters. A label without glyphs measures 0 by 0.
    for (const FontInfo* info : _infos) width += info->xadvance;
    float height = 0;
    for (const GameSprite* sprite : _sprites) {
        height = std::max(height, sprite->getContentSize().height * sprite->getScaleY());
    }
    return Size(width, height);
}

float BitmapLabelEx::getLabelWidth() const {
    float width = 0;
    // Leaves out the font's offsets and advances, so it can differ from the width of getLabelSize.
    for (const GameSprite* sprite : _sprites) width += sprite->getContentSize().width * sprite->getScaleX();
    return width;
}

// ---------------------------------------------------------------- actions

Action* BitmapLabelEx::runAction(Action* action) {
    if (!action) return nullptr;
    // The action passed in never runs itself, so it can be given to several labels. To stop the
    // running one, use the returned action.
    return GameNode::runAction(action->clone());
}

bool BitmapLabelEx::isRunningAction() const { return getNumberOfRunningActions() > 0; }

Sequence* BitmapLabelEx::getAppearAction() {
    return Sequence::create(Hide::create(), DelayTime::create(kAppearDelay), Show::create());
}

void BitmapLabelEx::runUIAction() {
    // Each glyph needs a sequence of its own, since an action instance drives one target. These
    // actions belong to the sprites: isRunningAction does not count them, and rebuilding the text
    // discards them.
    for (GameSprite* sprite : _sprites) sprite->runAction(getAppearAction());
}

void BitmapLabelEx::setFlashingAnime(int kind) {
    for (GameSprite* sprite : _sprites) sprite->runAction(ActionUtils::createFlashingAnime(kind));
}

void BitmapLabelEx::stopAllAnime() {
    // Stops the glyphs' actions only; one started through runAction on the label goes on.
    for (GameSprite* sprite : _sprites) sprite->stopAllActions();
}

void BitmapLabelEx::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    if (isRunningAction()) {
        // Remembers that one more layout is due. The first draw after the actions end does it and
        // clears the flag, and later draws leave the glyphs alone.
        _relayout = true;
        layoutGlyphs(true);
    } else if (_relayout) {
        layoutGlyphs(true);
        _relayout = false;
    }
    GameNode::draw(renderer, transform, flags);
}
