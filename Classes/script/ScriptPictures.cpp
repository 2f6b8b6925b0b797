// The picture, mask, screen-fade, sepia and clearing commands of the
// interpreter. Every object they make is registered by name first and goes
// on the stage only when the name was free, so nothing is left on the stage
// out of reach of the deleting commands.
#include <cmath>

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "core/ActionInterval.h"
#include "lib/cri/FilePath.h"
#include "nodes/Sprite.h"
#include "script/BgViewPos.h"
#include "script/GmNodes.h"
#include "script/Script.h"
#include "script/ScriptParams.h"
#include "script/ScriptActions.h"
#include "script/ScriptShaders.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"

namespace {

const char* const kTag = "CScript";
// Stands in for a missing name both when a stage mask is laid and when one is removed, so the two
// commands meet without naming it.
const char* const kScreenMask = "screen_mask";
const engine::Color3B kMaskGrey(64, 64, 64);

using script_params::Params;

float windowWidth() { return static_cast<float>(CommonUtils::getScreenWidth()); }
float windowHeight() { return static_cast<float>(CommonUtils::getScreenHeight()); }
// Half of what the window has beyond the 640 by 1136 canvas. A window 768 wide gives 64; a
// narrower one gives a negative margin.
float marginX() { return (windowWidth() - 640.0f) / 2.0f; }
float marginY() { return (windowHeight() - 1136.0f) / 2.0f; }

// "Z$order" as a drawing order, or false when the field is no order field.
bool readOrder(const std::string& field, int& order) {
    const std::vector<std::string> parts = string_split(field, "$");
    // On false, order is left untouched, so callers set their default first and may ignore the
    // answer.
    if (parts.size() < 2 || (parts[0] != "Z" && parts[0] != "z")) return false;
    // Read as a float and clamped before it becomes an int, so a huge number in a script cannot
    // overflow the conversion.
    order = scriptLayerOrder(engine::clampToInt(scriptFloat(parts[1])));
    return true;
}

// "T$seconds", or 0 when the field is no time field.
float readTime(const std::string& field) {
    const std::vector<std::string> parts = string_split(field, "$");
    // "T$0.5" gives 0.5. A field of another form gives 0, which the mask commands take as no fade
    // at all.
    if (parts.size() < 2 || (parts[0] != "T" && parts[0] != "t")) return 0.0f;
    return scriptFloat(parts[1]);
}

uint8_t opacityOf(float value) {
    // The negated test also sends not-a-number to 0. Together with the upper bound it keeps the
    // cast in range, as converting an unfit float would be undefined. Fractions are cut off: 127.9
    // becomes 127.
    if (!(value > 0.0f)) return 0;
    return value >= 255.0f ? 255 : static_cast<uint8_t>(value);
}

// Centring of a background picture on the 640-wide canvas.
int bgCentring(float width) { return engine::clampToInt((640.0f - width) * 0.5f); }

void setUIPosition(engine::Node* node, float x, float y) { node->setPosition(Coord::UItoCCS(engine::Vec2(x, y))); }

// Fades the fill in from clear to its alpha over the seconds.
void fadeFillIn(GameSprite* fill, int alpha, float seconds) {
    if (!fill) return;
    // Cleared before the first step of the action, so the fill does not flash up at full strength.
    fill->setOpacity(0);
    // With alpha 140 the fill has 70 at half time. The action runs on the fill itself, so the
    // plain pointer in the lambda lasts as long as the action.
    if (ZeroToOne* fade = ZeroToOne::create(seconds, [fill, alpha](float p) { fill->setOpacity(opacityOf(alpha * p)); }))
        fill->runAction(fade);
}

// The sprite registered under the name and whether it is a background picture.
engine::Node* pictureOf(CScriptResMng& registry, const std::string& name, bool* background) {
    COpeNodeIf* entry = registry.getCOpeNodeIf(name);
    engine::Node* sprite = entry ? entry->getNode(COpeNodeIf::kNodeSprite) : nullptr;
    // Set to false when the name is unknown or its entry has no sprite, so the caller can read it
    // in every case.
    if (background) *background = sprite && (entry->getKind() & COpeNodeIf::kTagBackground) != 0;
    return sprite;
}

}  // namespace

// --- containers and screen masks -------------------------------------------------

engine::Node* CScript::getContainer(const std::string& name) const {
    auto it = _containers.find(name);
    return it == _containers.end() ? nullptr : it->second.get();
}

void CScript::clearContainers() {
    // The stage layer holds the containers as children too, so each is detached before the map
    // lets go of it.
    for (auto& container : _containers)
        if (container.second->getParent()) container.second->removeFromParentAndCleanup(true);
    _containers.clear();
}

GameSprite* CScript::makeScreenMask(engine::Node* parent, int z, const engine::Color3B& colour) {
    const float w = windowWidth(), h = windowHeight();
    // Larger than the window on every side. At 640 by 1136 it is 960 by 1420, and centred it
    // reaches 160 past the left and right edges and 142 past top and bottom.
    GameSprite* mask = GraphicUtils::getFillSprite(0, 0, w * 1.5f, h * 1.25f, colour, 255);
    if (!mask) return nullptr;
    setScheduler(mask, false);
    // A null parent still gives a mask, which then stands on no node until the caller adds it.
    if (parent) parent->addChild(mask, z);
    mask->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setUIPosition(mask, 320.0f, h / 2.0f);
    return mask;
}

GameSprite* CScript::makeMaskIn(engine::Node* parent, int z, const engine::Color3B& colour, float seconds,
                                std::function<void()> callback) {
    GameSprite* mask = makeScreenMask(parent, z, colour);
    fadeIn(mask, seconds, std::move(callback));
    return mask;
}

GameSprite* CScript::makeMaskOut(engine::Node* parent, int z, const engine::Color3B& colour, float seconds,
                                 std::function<void()> callback) {
    GameSprite* mask = makeScreenMask(parent, z, colour);
    // The fade out is to start from full cover, so the opacity is set outright first.
    if (mask) mask->setOpacity(255);
    fadeOut(mask, seconds, std::move(callback));
    return mask;
}

// --- pictures ------------------------------------------------------------------------

int CScript::cmdPicture(CScriptCmd* cmd) {
    // Parameters: 1 name, 2 picture, 3 order, 4 kind, 5 colour, 6 scale, 7 parent. A "0" in places
    // 5 to 7 counts as not given.
    const Params p(cmd->text);
    const std::vector<std::string> kind = string_split(p(4), "$");
    // A kind with a "$" asks for a background view with effects instead of a plain picture, and
    // the number behind the sign is the view's kind.
    if (kind.size() >= 2) {
        makeBgView(p.values, scriptInt(kind[1]));
        return stepOver(cmd);
    }
    engine::Node* base = _stage.getLayer();
    engine::Texture2D* texture = GetTexture2D(FilePath(p(2), FilePath::ArchiveCpk));
    GameSprite* sprite = texture ? GameSprite::createWithTexture(texture) : nullptr;
    if (!sprite || !base) return stepOver(cmd);
    // An ordinary picture stays hidden until PICT_0001 shows it; only a "bg" picture is made
    // visible below.
    sprite->setVisible(false);
    setScheduler(sprite, false);
    if (_sepia) CSepiaShader::set(sprite, _sepiaColor);
    if (Params::given(p(5))) sprite->setColor(CScriptResMng::getColor(p(5)));
    if (Params::given(p(6))) sprite->setScale(scriptFloat(p(6)));
    const bool background = p(4) == "bg";
    // The tag is what pictureOf later reads to tell the show and move commands to centre the
    // picture.
    const uint32_t tag = background ? COpeNodeIf::kTagBackground : 0u;
    if (!_resMng.setGSprite(p(1), sprite, COpeNodeIf::kKindPicture, tag)) {
        ENGINE_LOGW(kTag, "PICT_0000: %s is taken; the picture is not made", p(1).c_str());
        return stepOver(cmd);
    }
    if (background) {
        sprite->setVisible(true);
        sprite->setOpacity(255);
        // A picture 800 wide is placed at (640 - 800) / 2 = -80, so it sticks out equally on both
        // sides.
        setUIPosition(sprite, static_cast<float>(bgCentring(sprite->getContentSize().width)), 0.0f);
    }
    const int order = scriptLayerOrder(scriptInt(p(3)));
    if (!Params::given(p(7))) {
        base->addChild(sprite, order);
        return stepOver(cmd);
    }
    // The field is "name$order". The order counts among the parent's children and is 0 when left
    // out.
    const std::vector<std::string> parent = string_split(p(7), "$");
    const std::string parentName = parent.empty() ? std::string() : parent[0];
    const int z = parent.size() >= 2 ? scriptInt(parent[1]) : 0;
    if (parentName == "FIX") {
        CExLayer* fixed = _exLayer ? _stage.getExLayers().get(1) : nullptr;
        // On the extra layer the order from the parent field is used. If that layer is missing,
        // the picture goes on the stage with the order of parameter 3.
        if (fixed) fixed->addChild(sprite, scriptLayerOrder(z));
        else base->addChild(sprite, order);
        return stepOver(cmd);
    }
    engine::Node* container = getContainer(parentName);
    // The first picture that names an unknown parent makes the container, and the container takes
    // that picture's order on the stage. For later pictures in it parameter 3 has no effect.
    if (!container) {
        WNode* made = TAutoRelease<WNode, WNode>::create();
        made->setContentSize(engine::Size(640, 1136));
        made->setPositionUI(0, 0);
        setScheduler(made, true);
        base->addChild(made, order);
        _containers[parentName] = made;
        container = made;
    }
    // Passed as it stands, without scriptLayerOrder, since it only sorts the pictures inside this
    // container.
    container->addChild(sprite, z);
    return stepOver(cmd);
}

void CScript::makeBgView(const std::vector<std::string>& values, int kind) {
    engine::Node* base = _stage.getLayer();
    if (!base) return;
    // Counted from 0 here, unlike Params: index 7 is parameter 8 of the command.
    const std::string viewOrder = paramAt(values, 7);
    const int first = Params::given(viewOrder) ? scriptLayerOrder(scriptInt(viewOrder)) : scriptLayerOrder(50);
    // A given order serves both placements; without one they are kept apart, from 50 and 100.
    const int second = Params::given(viewOrder) ? first : scriptLayerOrder(100);
    const int layer = getLayerID(0);
    BgViewPos* view = BgViewPos::create();
    view->setDefaultLayer(layer);
    view->setPlacement(0, layer, 0);
    view->setPlacement(1, layer, 0);
    view->setPlacement(2, layer, first);
    view->setPlacement(3, layer, second);
    view->setUseCustomEffectLayers(true);
    view->setBgEffectOffTimer(-1);
    view->setImage(nullptr);
    view->init(layer, kind);
    if (engine::Sprite* image = view->getImage()) {
        view->addExtraNode(image);
        // The image is moved by 150 in UI points and the effects go to its middle. An image at UI
        // (0, 0) of 640 by 800 ends at (0, 150), its effects at (320, 550).
        const engine::Vec2 at = Coord::CCStoUI(image->getPosition()) + engine::Vec2(0, 150);
        image->setPosition(Coord::UItoCCS(at));
        const engine::Size size = image->getContentSize();
        for (auto& player : view->getEffectPlayers())
            player->setPosition(Coord::UItoCCS(at + engine::Vec2(size.width / 2, size.height / 2)));
    }
    base->addChild(view, 0);
    _resMng.initBgView();
    _resMng.addBgView(view);
    // Recorded so that cmdPictureDelete, given this name, resets the background view as well.
    _resMng.setBgName(paramAt(values, 0));
}

// PICT_0001 shows the picture at (x, y) and fades it in; PICT_0002 moves it,
// its y counting up from the window's bottom edge. A background picture's
// x is centred on the 640-wide canvas (the show scales its width, the move
// takes the absolute centring unscaled).
int CScript::cmdPictureShowOrMove(CScriptCmd* cmd, bool move) {
    const Params p(cmd->text);
    bool background = false;
    engine::Node* sprite = pictureOf(_resMng, p(1), &background);
    if (!sprite) return stepOver(cmd);
    float x = scriptFloat(p(2));
    const float y = scriptFloat(p(3));
    const float seconds = scriptFloat(p(4));
    const float width = sprite->getContentSize().width;
    if (move) {
        // An unscaled picture 800 wide has a centring of -80. Moved to x 0 it goes to -80, the
        // same place the show command gives it.
        if (background) x -= static_cast<float>(std::abs(bgCentring(width)));
        // With a window 1136 high, a y of 100 becomes 1036 counted from the top.
        sprite->runAction(engine::MoveTo::create(seconds, Coord::UItoCCS(engine::Vec2(x, windowHeight() - y))));
    } else {
        if (background) x += static_cast<float>(bgCentring(sprite->getScaleX() * width));
        // Only a hidden picture is cleared first. One already on show is not blanked when the
        // command comes again with a new place.
        if (!sprite->isVisible()) {
            sprite->setVisible(true);
            sprite->setOpacity(0);
        }
        setUIPosition(sprite, x, y);
        fadeIn(sprite, seconds, nullptr);
    }
    raiseMinWait(seconds);
    return stepOver(cmd);
}

int CScript::cmdPictureFade(CScriptCmd* cmd) {
    const Params p(cmd->text);
    engine::Node* sprite = pictureOf(_resMng, p(1), nullptr);
    // A picture that is missing or hidden is passed over and adds no wait to the script.
    if (sprite && sprite->isVisible()) {
        const float seconds = scriptFloat(p(2));
        fadeOut(sprite, seconds, nullptr);
        raiseMinWait(seconds);
    }
    return stepOver(cmd);
}

int CScript::cmdPictureDelete(CScriptCmd* cmd) {
    const Params p(cmd->text);
    _resMng.delGSprite(p(1));
    // The test for an empty background name comes first, so an empty parameter cannot match while
    // no view is recorded.
    if (!_resMng.getBgName().empty() && p(1) == _resMng.getBgName()) _resMng.initBgView();
    return stepOver(cmd);
}

// --- masks ---------------------------------------------------------------------------

void CScript::placeMask(CGmFocusMask* mask, engine::Node* parent, int order, int alpha, float seconds) {
    // The callers register the mask before this call, so a mask on the stage can be found by its
    // name.
    parent->addChild(mask, order);
    GameSprite* fill = mask->getRect();
    if (!fill) return;
    setScheduler(fill, false);
    // Without a time the fill keeps the alpha it was made with, and the script does not wait.
    if (seconds == 0.0f) return;
    raiseMinWait(seconds);
    fadeFillIn(fill, alpha, seconds);
}

int CScript::cmdStageMask(CScriptCmd* cmd) {
    const Params p(cmd->text);
    const engine::Color3B colour = Params::given(p(2)) ? CScriptResMng::getColor(p(2)) : kMaskGrey;
    int alpha = scriptInt(p(3));
    // A missing alpha reads as 0 as well, so both mean fully opaque here.
    if (alpha == 0) alpha = 255;
    // One below the 600 of the outlines and screen fades, so those lie above the masks on the same
    // parent.
    int order = 599;
    readOrder(p(4), order);
    const float seconds = readTime(p(5));
    const std::string name = Params::given(p(1)) ? p(1) : kScreenMask;
    engine::Node* base = _stage.getLayer();
    if (!base) return stepOver(cmd);
    CGmFocusMask* mask = CGmFocusMask::create();
    const float w = windowWidth(), h = windowHeight();
    // Reaches 250 past the window at the sides and 100 at top and bottom. A window of 640 by 1136
    // gives a mask at (-250, -100) of 1140 by 1336.
    mask->setMask(engine::Rect(-(250.0f + marginX()), -(100.0f + marginY()), w + 500.0f, h + 200.0f), colour, alpha);
    if (!_resMng.setWNode(name, mask, COpeNodeIf::kKindMask)) {
        ENGINE_LOGW(kTag, "MSKS_0000: %s is taken; the mask is not made", name.c_str());
        return stepOver(cmd);
    }
    // Both the word FIX and an existing extra layer are needed; otherwise the mask goes on the
    // stage layer.
    CExLayer* fixed = p(6) == "FIX" && _exLayer ? _stage.getExLayers().get(1) : nullptr;
    placeMask(mask, fixed ? fixed : base, order, alpha, seconds);
    return stepOver(cmd);
}

int CScript::cmdRectMask(CScriptCmd* cmd) {
    const Params p(cmd->text);
    const engine::Color3B colour = Params::given(p(6)) ? CScriptResMng::getColor(p(6)) : kMaskGrey;
    int alpha = 140;
    // A plain "0" counts as not given and keeps 140. Another text that reads as 0 gives 255.
    if (Params::given(p(7))) {
        alpha = scriptInt(p(7));
        if (alpha == 0) alpha = 255;
    }
    int order = 599;
    readOrder(p(8), order);
    const float seconds = readTime(p(9));
    engine::Node* base = _stage.getLayer();
    if (!base) return stepOver(cmd);
    // Unlike the stage mask, a rectangle mask replaces whatever has its name, so the name is freed
    // first.
    _resMng.delGSprite(p(1));
    CGmFocusMask* mask = CGmFocusMask::create();
    mask->setMask(engine::Rect(scriptFloat(p(2)), scriptFloat(p(3)), scriptFloat(p(4)), scriptFloat(p(5))), colour, alpha);
    _resMng.setWNode(p(1), mask, COpeNodeIf::kKindMask);
    placeMask(mask, base, order, alpha, seconds);
    return stepOver(cmd);
}

int CScript::cmdMaskRemove(CScriptCmd* cmd) {
    const Params p(cmd->text);
    if (p(1) == "all" || p(1) == "ALL") {
        // Both kinds go in one call, whatever their names. The time field is not read on this
        // path, so nothing fades.
        _resMng.delGSpriteKinds(0x01000000u | 0x02000000u);
        return stepOver(cmd);
    }
    const std::string name = Params::given(p(1)) ? p(1) : kScreenMask;
    const float seconds = readTime(p(2));
    if (seconds == 0.0f) {
        _resMng.delGSprite(name);
        return stepOver(cmd);
    }
    COpeNodeIf* entry = _resMng.getCOpeNodeIf(name);
    auto* mask = entry ? dynamic_cast<CGmFocusMask*>(entry->getNode()) : nullptr;
    // An entry that is not a focus mask has no fill to fade, so it is deleted at once even though
    // a time was given.
    if (!mask) {
        _resMng.delGSprite(name);
        return stepOver(cmd);
    }
    raiseMinWait(seconds);
    GameSprite* fill = mask->getRect();
    if (!fill) return stepOver(cmd);
    // Starts from the present opacity, so a mask that is still fading in does not jump. From 140,
    // a quarter of the way leaves 105.
    const float from = static_cast<float>(fill->getOpacity());
    if (ZeroToOne* fade = ZeroToOne::create(seconds, [this, mask, fill, from, name](float progress) {
            fill->setOpacity(opacityOf((1.0f - progress) * from));
            if (progress >= 1.0f) {
                // Comes before the deletion, since the mask pointer may not be used once its entry
                // is gone.
                mask->forgetRect();
                _resMng.delGSprite(name);
            }
        }))
        fill->runAction(fade);
    return stepOver(cmd);
}

int CScript::cmdOutline(CScriptCmd* cmd) {
    const Params p(cmd->text);
    engine::Node* base = _stage.getLayer();
    if (!base) return stepOver(cmd);
    CGmDrawRect* outline = CGmDrawRect::create();
    if (!_resMng.setWNode(p(1), outline, COpeNodeIf::kKindOutline)) {
        ENGINE_LOGW(kTag, "MSFO_0000: %s is taken; the outline is not made", p(1).c_str());
        return stepOver(cmd);
    }
    base->addChild(outline, 600);
    // Anchored at the top left, so parameters 2 and 3 give that corner in UI points.
    outline->setAnchorPoint(engine::Vec2(0, 1));
    outline->setPositionUI(scriptFloat(p(2)), scriptFloat(p(3)));
    outline->setRect(scriptFloat(p(4)), scriptFloat(p(5)));
    return stepOver(cmd);
}

int CScript::cmdHoleMask(CScriptCmd* cmd) {
    const Params p(cmd->text);
    engine::Node* base = _stage.getLayer();
    if (!base) return stepOver(cmd);
    const float mx = marginX(), my = marginY();
    CGmFocusMask* mask = CGmFocusMask::create();
    // The hole is given from the mask's own corner, so the mask's offset is added to the script's
    // position. In a window 768 wide the mask starts at -(64 + 100) = -164; a hole at x 50 becomes
    // 214, and -164 + 214 is 50 again.
    mask->setFocusMask(engine::Rect(-(mx + 100.0f), -(my + 100.0f), windowWidth() + 200.0f, windowHeight() + 200.0f),
                       kMaskGrey, 128,
                       engine::Rect(scriptFloat(p(2)) + mx + 100.0f, scriptFloat(p(3)) + my + 100.0f, scriptFloat(p(4)),
                                    scriptFloat(p(5))));
    if (!_resMng.setWNode(p(1), mask, COpeNodeIf::kKindMask)) {
        ENGINE_LOGW(kTag, "MSFM_0000: %s is taken; the mask is not made", p(1).c_str());
        return stepOver(cmd);
    }
    base->addChild(mask, 599);
    return stepOver(cmd);
}

// --- screen fades, clearing and sepia ------------------------------------------------

int CScript::cmdScreenFade(CScriptCmd* cmd, bool fadeToColour) {
    const Params p(cmd->text);
    const float seconds = scriptFloat(p(1));
    const engine::Color3B colour = CScriptResMng::getColor(p(2));
    engine::Node* parent = _stage.getExLayers().get(3);
    // Without the extra layer the fade still shows, on the stage layer at the same order.
    if (!parent) parent = _stage.getLayer();
    GameSprite* mask = fadeToColour ? makeMaskIn(parent, 600, colour, seconds, nullptr)
                                    : makeMaskOut(parent, 600, colour, seconds, nullptr);
    raiseMinWait(seconds);
    // The new mask is already on its parent when the old fade goes, so the stage is not bare in
    // between. The name has to be free before the new one can be registered.
    _resMng.delGSprite("fade");
    if (mask) _resMng.setGSprite("fade", mask, COpeNodeIf::kKindFade);
    _waitBits |= kWaitFade;
    return stepOver(cmd);
}

int CScript::cmdClearStage(CScriptCmd* cmd) {
    _resMng.clrGSpriteALL();
    _resMng.clrGSpriteGSTP(0);
    return stepOver(cmd);
}

int CScript::cmdSepia(CScriptCmd* cmd) {
    const Params p(cmd->text);
    if (p(1) == "start") {
        // Taken anew on each start, so a colour from an earlier start does not linger when none is
        // given.
        _sepiaColor = defaultSepiaColor();
        if (Params::given(p(2))) {
            const engine::Color3B c = CScriptResMng::getColor(p(2));
            // Divided by 256, so 64 gives 0.25 and 255 gives just under 1.
            _sepiaColor = engine::Vec3(c.r / 256.0f, c.g / 256.0f, c.b / 256.0f);
        }
        // This flag tints pictures that cmdPicture makes from now on; the registry is told
        // separately. A word other than "start" or "end" changes neither.
        _sepia = true;
        _resMng.setSepia(true, _sepiaColor);
    } else if (p(1) == "end") {
        _sepia = false;
        _resMng.setSepia(false, _sepiaColor);
    }
    return stepOver(cmd);
}
