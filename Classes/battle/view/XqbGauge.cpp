/*
 * Draws the two combo gauges by cutting sprite frames to the current value. The bar gauge is a
 * plain object that puts its parts on a numbered layer and has to take them off again itself,
 * while the sword gauge is a node that holds its parts beneath it. In both, the setter only stores
 * a value, and nothing on screen changes until updateSprite turns it into row counts for showRows.
 * Each init measures the uncut image before its first updateSprite, because cutting a sprite also
 * changes its content size.
 */
#include "battle/view/XqbGauge.h"

#include <algorithm>

#include "base/CreateHelpers.h"
#include "common/Coord.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/FileManager.h"
#include "nodes/ClippingNode.h"
#include "rules/GameUtils.h"
#include "script/SpriteCol4.h"
#include "texture/SpriteFrameCache.h"
#include "ui/GameClippingNode.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"

using engine::Color4B;
using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

const Color4B kWhite(255, 255, 255, 255);
const Color4B kBlack(0, 0, 0, 255);
const Color4B kClear(255, 255, 255, 0);

// The frame's rectangle in its texture, or an empty one for a missing frame.
Rect frameRect(const std::string& name) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    return frame ? frame->getRect() : Rect();
}

// A missing frame still gives a sprite, only without an image; null means that the sprite itself
// could not be created.
SpriteCol4* cornerSprite(const std::string& frameName) {
    SpriteCol4* sprite = SpriteCol4::create();
    if (!sprite) return nullptr;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName))
        sprite->setSpriteFrame(frame);
    return sprite;
}

// Shows the part of the frame rectangle from `top` rows down, `height` rows high.
void showRows(SpriteCol4* sprite, const Rect& frame, float top, float width, float height) {
    if (!sprite) return;
    height = std::max(0.0f, height);
    sprite->setTextureRect(Rect(frame.origin.x, frame.origin.y + top, width, height), false, Size(width, height));
}

GameSprite* placedSprite(const std::string& frameName, const Vec2& anchor, const Vec2& ui, float scale, int layer,
                         int z) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frameName);
    sprite->setAnchorPoint(anchor);
    sprite->setPositionUI(ui);
    sprite->setScale(scale);
    LayerManager::getInstance()->addChild(layer, z, sprite);
    return sprite;
}

GameSprite* childSprite(engine::Node* parent, const std::string& frameName, float scale, int z) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frameName);
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    sprite->setScale(scale);
    parent->addChild(sprite, z);
    return sprite;
}

// The engine position of a UI point.
Vec2 enginePoint(float x, float y) { return Coord::UItoCCS(Vec2(x, y)); }

void leave(engine::Node* node) {
    if (node) node->removeFromParent();
}

void leaveAnimeList(SSAnime* player) {
    if (player) SSAnimeList::shared()->removeAnime(player);
}

}  // namespace

// ================================================================ XqbGauge

XqbGauge* XqbGauge::create(float x, float y, int layer, int tag, int z, float scale, const std::string& key) {
    auto* gauge = new XqbGauge();
    if (!gauge->init(x, y, layer, tag, z, scale, key)) {
        // The gauge is not in the autorelease pool yet, so a failed one is deleted directly. The
        // destructor then meets parts that were never made, which is why its helpers accept null.
        delete gauge;
        return nullptr;
    }
    gauge->autorelease();
    return gauge;
}

XqbGauge::~XqbGauge() {
    // The layer holds these parts independently of the gauge, so they would stay on screen if they
    // were not removed here. The two bar pieces are not listed because they leave with _root,
    // their parent.
    for (engine::Node* part : std::initializer_list<engine::Node*>{
             _root.get(), _frame.get(), _back.get(), _cover.get(), _core.get(), _shell.get(), _full.get(),
             _burst.get()})
        leave(part);
    leaveAnimeList(_full.get());
    leaveAnimeList(_burst.get());
}

bool XqbGauge::init(float x, float y, int layer, int tag, int z, float scale, const std::string& key) {
    // Both sheets have to be loaded before the frame lookups below, which find frames by name in
    // the shared cache.
    FileManager::shared()->loadSpriteFrames("battle.plist", "battle.png");
    FileManager::shared()->loadSpriteFrames("battle2.plist", "battle2.png");
    _value = 0;

    _root = GameNode::create();
    if (!_root) return false;
    _root->setPositionUI(Vec2(x, y));
    _root->setScale(scale);
    LayerManager::getInstance()->addChild(layer, z, _root.get());

    // Kept apart from the sprites because showRows overwrites their texture rectangles; each cut
    // has to start from the uncut frame.
    _barRect = frameRect("battle_xqb_gauge1.png");
    _upper = cornerSprite("battle_xqb_gauge1.png");
    _lower = cornerSprite("battle_xqb_gauge1.png");
    if (!_upper || !_lower) return false;
    _upper->setColor4(0, kWhite);
    _upper->setColor4(2, kWhite);
    _lower->setColor4(0, kBlack);
    _lower->setColor4(2, kBlack);
    // Both pieces hang by their top edge from the same point, so a change in height moves only the
    // bottom edge.
    for (SpriteCol4* part : {_upper.get(), _lower.get()}) {
        part->setAnchorPoint(Vec2(0.5f, 1));
        part->setPosition(Vec2(0, -16));
    }
    // The lower part is drawn over the upper one.
    _root->addChild(_upper.get(), 0);
    _root->addChild(_lower.get(), 1);
    // Has to be read before updateSprite below, which shrinks the content size to the visible
    // rows.
    _barWidth = _upper->getContentSize().width;
    _barHeight = _upper->getContentSize().height;

    const Vec2 top(0.5f, 1);
    // The frame lies one step below the root's bar, the other parts above it. These are placed on
    // the layer, not under _root, so moving or scaling _root later does not carry them along.
    _frame = placedSprite("battle_xqb_gauge2.png", top, Vec2(x, y + 16), scale, layer, z - 1);
    _back = placedSprite("battle_xqb_gauge4.png", top, Vec2(x, y), scale, layer, z + 1);
    _cover = placedSprite("battle_xqb_gauge3.png", top, Vec2(x, y + 16), scale, layer, z + 5);
    _core = placedSprite("battle_xqb_btn_off.png", Vec2(0, 1), Vec2(x, y), scale, layer, z + 1);
    _core->setTag(tag);
    _shell = placedSprite("battle_xqb_btn_shell.png", Vec2(0, 1), Vec2(x, y), scale, layer, z + 3);
    _shell->setVisible(false);

    _full = GameUtils::createEffectSpriteStudio("spritestudio/battle/gauge/gauge_full.ssbp", "gauge_full_xqb/anime",
                                                x + 2, y - 57, layer, z + 5, 0, 0, 1.0f, key + "full");
    if (_full) _full->setVisible(false);
    _burst = GameUtils::createEffectSpriteStudio("spritestudio/battle/xqb/xqb_burst_text.ssbp", "text_fx_xqb/anime",
                                                 x, y, layer, z + 5, 0, 0, 1.0f, key + "burst");
    if (_burst) {
        _burst->setAnchorPoint(top);
        _burst->setVisible(false);
    }
    updateSprite();
    return true;
}

// The upper piece shrinks steadily from the full height to nothing, while the lower one grows up
// to the half and shrinks again after it. With a height of 200, value 25 gives 150 upper and 50
// lower rows, value 75 gives 50 and 50, and value 100 gives none of either. The clamped value is
// written back, so getValue is within 0 to 100 afterwards.
void XqbGauge::updateSprite() {
    _value = std::max(0, std::min(100, _value));
    const float v = float(_value);
    const float h = _barHeight;
    const int upper = std::max(0, int((1 - v / 100) * h));
    const int beyondHalf = std::max(0, int((2 * v / 100 - 1) * h));
    const int lower = int(h - upper - beyondHalf);
    showRows(_upper.get(), _barRect, 0, _barWidth, float(upper));
    showRows(_lower.get(), _barRect, 0, _barWidth, float(lower));
    updateGaugeAnime();
}

void XqbGauge::updateGaugeAnime() {
    const bool show = isFull() && _valid;
    if (_full) _full->setVisible(show);
    if (_burst) _burst->setVisible(show);
}

// The animations need both a full gauge and permission, so they are decided again here as well as
// after a value change; the bar itself is left alone.
void XqbGauge::setXqbValid(bool valid) {
    _valid = valid;
    if (_cover) _cover->setVisible(!valid);
    updateGaugeAnime();
}

// The burst text keeps a fixed offset from the button: moving the button to (100, 200) puts the
// text at (158, 250).
void XqbGauge::setCoreImagePosition(float x, float y) {
    if (_core) _core->setPositionUI(Vec2(x, y));
    if (_shell) _shell->setPositionUI(Vec2(x, y));
    if (_burst) _burst->setPositionUI(x + 58, y + 50);
}

Vec2 XqbGauge::getCoreImagePosition() const { return _burst ? _burst->getPositionUI() : Vec2(); }

// The list has ten entries in a fixed order. A part that was not created keeps its entry, with a
// null pointer and place 0, 0. The bar pieces report their engine position inside _root, the
// others listed through the helpers their UI position.
std::vector<PlayerPanel::ObjectPos> XqbGauge::getScrlObjectList(int tag) const {
    std::vector<PlayerPanel::ObjectPos> list;
    auto sprite = [&](GameSprite* s) {
        list.push_back({s, s ? s->getPositionUI().x : 0, s ? s->getPositionUI().y : 0, tag});
    };
    auto engineSprite = [&](engine::Sprite* s) {
        list.push_back({s, s ? s->getPositionX() : 0, s ? s->getPositionY() : 0, tag});
    };
    auto anime = [&](SSAnime* a) {
        list.push_back({a, a ? a->getPositionUI().x : 0, a ? a->getPositionUI().y : 0, tag});
    };
    list.push_back({_root.get(), 0, 0, tag});  // a plain node: no place of its own to report
    sprite(_frame.get());
    sprite(_back.get());
    sprite(_cover.get());
    sprite(_core.get());
    sprite(_shell.get());
    engineSprite(_upper.get());
    engineSprite(_lower.get());
    anime(_full.get());
    anime(_burst.get());
    return list;
}

// ================================================================ MiniGameXQBGauge

MiniGameXQBGauge* MiniGameXQBGauge::create(float x, float y, int layer, int z, float scale) {
    auto* gauge = new MiniGameXQBGauge();
    if (!gauge->GameNode::init()) {
        delete gauge;
        return nullptr;
    }
    gauge->autorelease();
    // The position has to be set before init, whose closing updateSprite reads it to work out the
    // glow line.
    gauge->setPositionUI(Vec2(x, y));
    gauge->setScale(scale);
    gauge->setAnchorPoint(Vec2(0.5f, 0.5f));
    LayerManager::getInstance()->addChild(layer, z, gauge);
    gauge->init(x, y, layer, z, scale);
    return gauge;
}

// The players are silenced and lose their end callback before they leave the shared list, so no
// callback runs into a destroyed gauge.
MiniGameXQBGauge::~MiniGameXQBGauge() {
    for (SSAnime* player : {_energy.get(), _glow.get()}) {
        if (!player) continue;
        player->stop();
        player->setPlayEndCallback(nullptr);
        player->setVisible(false);
        leaveAnimeList(player);
    }
}

// Loads no sprite sheet itself, so the sword frames have to be in the cache already. The position
// parameters are ignored because create has set them on the node.
bool MiniGameXQBGauge::init(float, float, int layer, int z, float scale) {
    _value = 0;
    const std::string sword = "battle_xqb_sword3.png";
    _filled = cornerSprite(sword);
    _band = cornerSprite(sword);
    if (!_filled || !_band) return false;
    _band->setColor4(0, kClear);
    _band->setColor4(2, kClear);
    for (SpriteCol4* part : {_filled, _band}) {
        part->setOpacity(0);
        part->setAnchorPoint(Vec2(0.5f, 0.5f));
        part->setPosition(Vec2::ZERO);
        addChild(part, z + 2);
    }
    _swordWidth = _filled->getContentSize().width;
    _swordHeight = _filled->getContentSize().height;
    const float w = _swordWidth, h = _swordHeight;

    _outline = childSprite(this, "battle_xqb_sword1.png", scale, z);

    _energy = GameUtils::createEffectSpriteStudio("xqb_action.ssbp", "x_sword_gauge_energy/anime", 0, 136, layer,
                                                  z + 1, 0);
    // The region is centred on the sword sideways and starts at its bottom edge. Its height is 0
    // here because the value is 0.
    _clipRect = engine::ClippingRectangleNode::create(Rect(-w / 2, -h / 2, w, h / 100 * _value));
    GameClippingNode* clipping = GameClippingNode::create();
    if (!_clipRect || !clipping) return false;
    // Two clips work together: the stencil limits the effects to the sword's shape, and the
    // rectangle inside it limits them to the filled height.
    clipping->setStencil(_outline);
    clipping->setInverted(false);
    clipping->setAlphaThreshold(0.01f);
    clipping->addChild(_clipRect, z + 1);
    if (_energy) {
        // A node can have only one parent, so the player leaves its present one before it goes
        // under the clip rectangle. The RefPtr keeps it alive in between.
        _energy->removeFromParent();
        _energy->setPosition(enginePoint(0, 136));
        _clipRect->addChild(_energy.get());
    }
    addChild(clipping, z + 1);

    _glow = GameUtils::createEffectSpriteStudio("xqb_action.ssbp", "x_sword_border_glow/anime", 0,
                                                h - 93 - int(_glowLine), layer, z + 7, 0);
    if (_glow) {
        _glow->removeFromParent();
        _glow->setPosition(enginePoint(0, h - 93 - int(_glowLine)));
        _clipRect->addChild(_glow.get(), z + 2);
        _glow->setScaleY(2);
    }

    _highlight = childSprite(this, sword, scale, z + 5);
    _highlight->setOpacity(0);
    _frameRect = frameRect(sword);
    _second = childSprite(this, "battle_xqb_sword2.png", scale, z + 6);
    _second->setOpacity(102);
    _rim = childSprite(this, "battle_xqb_sword4.png", scale, z + 8);
    _bright = childSprite(this, "battle_xqb_sword5.png", scale, z + 9);
    _bright->setOpacity(0);
    _tip = childSprite(this, "battle_xqb_sword6.png", scale, z + 10);
    _tip->setPosition(Coord::UItoCCS(Coord::CCStoUI(Vec2(1, -269))));
    updateSprite();
    return true;
}

void MiniGameXQBGauge::updateSprite() {
    // The clamp applies to this drawing only; unlike the bar gauge, _value keeps what the owner
    // set.
    const float v = std::max(0.0f, std::min(100.0f, _value));
    const float w = _swordWidth, h = _swordHeight;
    if (_clipRect) {
        Rect region = _clipRect->getClippingRegion();
        // Only the height changes, so the region grows upwards from the fixed bottom edge: height
        // 400 at value 25 shows the lowest 100.
        region.size.height = h / 100 * v;
        _clipRect->setClippingRegion(region);
    }
    if (_bright) {
        // Stays at 0 until the value is about 48.7, then rises evenly to 255 at 100; value 75
        // gives 130. The clamp comes before the cast because a negative float does not fit the
        // byte.
        const float opacity = (1 - (100 - v) * 1.9506848f / 100) * 255;
        _bright->setOpacity(static_cast<uint8_t>(std::max(0.0f, std::min(255.0f, opacity))));
    }
    // At value 0 the previous opacity stays, which is the 102 from init on the first draw. The
    // largest result is 200, so the remainder never wraps.
    if (_second && v > 0) _second->setOpacity(static_cast<uint8_t>(int(v * 2) % 256));

    // f is the number of empty rows above the fill. With height 400 and value 75 it is 100,
    // leaving 300 rows; moving their centre down by 50 keeps the bottom edge at -200.
    const int f = std::max(0, int((100 - v) / 100 * h));
    showRows(_filled, _frameRect, float(f), w, h - f);
    if (_filled) _filled->setPosition(Vec2(0, -f / 2.0f));

    const int i = std::max(0, int((2 * v - 100) / 100 * h));
    // k is the band's shift, in whole rows: 0 at both ends and largest at the half. Height 400
    // gives 20 at value 50 and 10 at value 75.
    const int k = int(h - f - i) / 10;
    showRows(_band, _frameRect, float(f - k), w, h - f - k);
    if (_band) _band->setPosition(Vec2(0, -f / 2.0f + k));

    // The fill line in UI space, measured from the sword's top edge: position 300, height 400 and
    // f 100 give 200. The gauge's scale is not included.
    _glowLine = f + getPositionUI().y - h / 2;
    if (_glow) _glow->setPosition(enginePoint(0, h - 93 - int(_glowLine)));
}
