/*
 * Shows a character as one part per region and runs its fades. addParts stores part sprites
 * without attaching them; chgParts attaches the chosen one and starts its cross-fade, and update
 * steps the opacity fade, the brightness fade and each region's own fade. Tint and brightness are
 * stored apart and multiplied in applyColour. A duration of 0 marks a fade as idle, so an instant
 * change has to write its value directly.
 */
#include "script/CombSprite.h"

#include "common/CommonUtils.h"
#include "script/ScriptShaders.h"
#include "script/SpriteCol4.h"
#include "texture/Texture2D.h"

namespace {

uint8_t opacityByte(float unit) {
    const float v = unit * 255.0f;
    // The negated test also sends NaN to 0, since converting NaN or an out-of-range float to a
    // byte is undefined. Fractions are cut off: 0.5 gives 127.5 and so 127.
    if (!(v > 0.0f)) return 0;
    return v >= 255.0f ? 255 : static_cast<uint8_t>(v);
}

void shade(engine::Node* node, bool sepia, const engine::Vec3& tone) {
    if (sepia) CSepiaShader::set(node, tone);
    else CBaseShader::set(node);
}

}  // namespace

// --- fades -----------------------------------------------------------------------

float CombSprite::CLinerFade::update(float dt) {
    if (_duration == 0) return _to;
    _elapsed += dt;
    const float p = _elapsed / _duration;
    if (p >= 1.0f) {
        // Goes idle in the same call that returns the exact end value, so an overshooting dt never
        // yields a value past it.
        _duration = 0;
        return _to;
    }
    return _from + (_to - _from) * p;
}

// --- regions ---------------------------------------------------------------------

bool CombSprite::CRegion::chgParts(engine::Node* parent, const std::string& part, float to, float duration) {
    currentName = part;
    auto it = parts.find(part);
    if (it == parts.end()) return false;
    SpriteCol4* sprite = it->second.get();
    // Here the new opacity and duration are ignored, and a fade already bringing this part in runs
    // on.
    if (sprite == currentPart.get()) return true;
    // A swap still fading leaves its old part behind for good otherwise.
    clrOld();
    engine::RefPtr<SpriteCol4> hold(sprite);
    // No cleanup here, because the part is shown again at once. Going from A to B and back to A
    // during the fade, clrOld has already detached A; A then restarts at opacity 0 and B becomes
    // the old part.
    if (sprite->getParent()) sprite->removeFromParentAndCleanup(false);
    if (parent) parent->addChild(sprite);
    oldPart = currentPart;
    oldParent = currentParent;
    currentPart = sprite;
    currentParent = parent;
    sprite->setVisible(true);
    sprite->setOpacity(0);
    fadeFrom = 0;
    fadeTo = to;
    fadeElapsed = 0;
    fadeDuration = duration;
    // updateFade does nothing at duration 0, so the final opacity and the removal of the old part
    // must happen here.
    if (duration == 0) {
        sprite->setOpacity(opacityByte(to));
        clrOld();
    }
    return true;
}

void CombSprite::CRegion::clrOld() {
    if (oldPart && oldPart->getParent()) oldPart->removeFromParentAndCleanup(true);
    oldPart = nullptr;
    oldParent = nullptr;
}

bool CombSprite::CRegion::updateFade(float dt) {
    if (fadeDuration == 0) return false;
    fadeElapsed += dt;
    float p = fadeElapsed / fadeDuration;
    if (p >= 1.0f) {
        fadeDuration = 0;
        clrOld();
        // Clamped so the part lands exactly on its target: with a duration of 0.3 and steps of
        // 0.2, p would go 0.67, then 1.33.
        p = 1.0f;
    }
    if (currentPart) currentPart->setOpacity(opacityByte(fadeFrom + (fadeTo - fadeFrom) * p));
    return true;
}

// --- the composed sprite -----------------------------------------------------------

CombSprite::CombSprite() { init(); }

CombSprite::~CombSprite() = default;

// The constructor only initialises the node; fades do not advance until this has scheduled update.
void CombSprite::setup() {
    scheduleUpdate();
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

void CombSprite::setPosition(float x, float y) {
    _x = x;
    _y = y;
    engine::Node::setPosition(CommonUtils::convertPosition(x, y));
}

void CombSprite::applyColour() {
    // Calls the base setter, because the override would store the dimmed colour as the tint and
    // call back into this method. Multiplying before the integer division matters: 200 * 128 / 255
    // gives 100, whereas 128 / 255 alone would be 0.
    engine::Node::setColor(engine::Color3B(static_cast<uint8_t>(_tint.r * _brightness / 255),
                                           static_cast<uint8_t>(_tint.g * _brightness / 255),
                                           static_cast<uint8_t>(_tint.b * _brightness / 255)));
}

void CombSprite::setMask(int brightness) {
    _brightness = brightness < 0 ? 0 : (brightness > 255 ? 255 : brightness);
    applyColour();
}

void CombSprite::fadeMask(int to, float duration) {
    if (duration > 0) {
        _brightnessFade.start(static_cast<float>(_brightness), static_cast<float>(to), duration);
    } else {
        // A running fade would take the brightness back on the next update.
        _brightnessFade.start(static_cast<float>(to), static_cast<float>(to), 0);
        setMask(to);
    }
}

void CombSprite::setColor(const engine::Color3B& colour) {
    _tint = colour;
    applyColour();
}

void CombSprite::setFade(float from, float to, float duration) {
    if (duration > 0) {
        _fade.start(from, to, duration);
        setOpacity(opacityByte(from));
    } else {
        _fade.start(to, to, 0);
        setOpacity(opacityByte(to));
    }
}

SpriteCol4* CombSprite::createParts(float x, float y, engine::Texture2D* texture, const engine::Rect* rect) {
    SpriteCol4* part = SpriteCol4::create();
    if (!part) return nullptr;
    if (texture) {
        part->setTexture(texture);
        part->setTextureRect(rect ? *rect : engine::Rect(engine::Vec2(), texture->getContentSize()));
    }
    part->setAnchorPoint(engine::Vec2(0, 1));
    // Part offsets count downwards from the top-left corner while the node's y axis points up, so
    // (10, 20) is placed at (10, -20).
    part->engine::Node::setPosition(engine::Vec2(x, -y));
    const engine::Size size = part->getContentSize();
    // The extents only grow: a part at x 10 that is 100 wide raises the width to at least 110.
    if (x + size.width > _width) _width = x + size.width;
    if (y + size.height > _height) _height = y + size.height;
    part->setCascadeOpacityEnabled(true);
    part->setCascadeColorEnabled(true);
    return part;
}

SpriteCol4* CombSprite::addParts(const std::string& region, const std::string& part, float x, float y,
                                 engine::Texture2D* texture, const engine::Rect* rect) {
    SpriteCol4* sprite = createParts(x, y, texture, rect);
    if (!sprite) return nullptr;
    std::shared_ptr<CRegion>& slot = _regions[region];
    if (!slot) slot = std::make_shared<CRegion>();
    if (slot->parts.empty()) slot->defaultName = part;
    // A repeated name replaces the stored sprite, but the region's default name stays as it was.
    slot->parts[part] = sprite;
    // setSepia reaches only parts already stored, so one added later has to take on the current
    // look here.
    if (_sepia) shade(sprite, true, _sepiaTone);
    return sprite;
}

CombSprite::CRegion* CombSprite::getRegion(const std::string& name) const {
    auto it = _regions.find(name);
    return it == _regions.end() ? nullptr : it->second.get();
}

bool CombSprite::chgParts(const std::string& region, const std::string& part, float to, float duration) {
    // Callers pass their layout's regions; any other name changes nothing.
    CRegion* found = getRegion(region);
    return found && found->chgParts(this, part, to, duration);
}

void CombSprite::setSepia(bool on, const engine::Vec3& tone) {
    _sepia = on;
    _sepiaTone = tone;
    for (auto& region : _regions) {
        for (auto& part : region.second->parts) {
            shade(part.second.get(), on, tone);
            for (engine::Node* child : part.second->getChildren())
                if (dynamic_cast<SpriteCol4*>(child)) shade(child, on, tone);
        }
    }
}

void CombSprite::update(float dt) {
    if (_fade.isRunning()) setOpacity(opacityByte(_fade.update(dt)));
    // While this fade runs it overwrites any brightness given directly to setMask; fadeMask with
    // no duration is the way to stop it.
    if (_brightnessFade.isRunning()) setMask(static_cast<int>(_brightnessFade.update(dt)));
    for (auto& region : _regions) region.second->updateFade(dt);
}
