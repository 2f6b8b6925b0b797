#include "script/GmHCHR.h"

#include <cmath>

#include "script/ScriptActions.h"
#include "script/ScriptResMng.h"
#include "lib/cri/FilePath.h"
#include "nodes/Sprite.h"
#include "texture/Texture2D.h"

namespace {
// A timed scale replaces the one still running.
const int kScaleActionTag = 0x4843;
}  // namespace

void CGmHCHR::CFukidasiInfo::setThumbnail(const std::string& path) {
    if (path.empty() || path == thumbName) return;
    engine::Texture2D* texture = GetTexture2D(FilePath(path, FilePath::ArchiveCpk));
    if (!texture) return;
    if (engine::Sprite* sprite = getThumbnail()) {
        sprite->setTexture(texture);
        sprite->setTextureRect(engine::Rect(engine::Vec2(0, 0), texture->getContentSize()));
    } else if (engine::Sprite* made = engine::Sprite::createWithTexture(texture)) {
        thumbs.emplace_back(made);
    }
}

void CGmHCHR::CFukidasiInfo::close() {
    if (balloon) balloon->setVisible(false);
    balloon.reset();
    if (mng) mng->init();
    mng = nullptr;
    mngIndex = -1;
}

void CGmHCHR::CloseFukidasi() {
    if (!_talk.balloon) return;
    _talk.close();
}

CGmHCHR::~CGmHCHR() {
    // The shakes put the inner node home before it goes with the children.
    // They stay on us to go with us: taken off, each would wait for a pool
    // drain, and the drain that frees us may already be the last one.
    _shakes.End();
    cleanup();
}

void CGmHCHR::setup() {
    WNode::setup();
    _inner = engine::Node::create();
    if (_inner) addChild(_inner.get());
}

void CGmHCHR::setCombSprite(CombSprite* sprite) {
    if (_comb && _comb->getParent()) _comb->removeFromParentAndCleanup(true);
    _comb = sprite;
    if (sprite && _inner) _inner->addChild(sprite);
}

void CGmHCHR::setFlipX(bool flip) {
    _flip = flip ? -1.0f : 1.0f;
    engine::Node::setScaleX(std::fabs(getScaleX()) * _flip);
}

void CGmHCHR::setScale(float scale, float time) {
    stopActionByTag(kScaleActionTag);
    if (!(time > 0.0f)) {
        engine::Node::setScaleX(scale * _flip);
        engine::Node::setScaleY(scale);
        return;
    }
    const float fromX = std::fabs(getScaleX()), fromY = std::fabs(getScaleY());
    ZeroToOne* grow = ZeroToOne::create(time, [this, fromX, fromY, scale](float p) {
        engine::Node::setScaleX((fromX + (scale - fromX) * p) * _flip);
        engine::Node::setScaleY(fromY + (scale - fromY) * p);
    });
    if (!grow) return;
    grow->setTag(kScaleActionTag);
    runAction(grow);
}
