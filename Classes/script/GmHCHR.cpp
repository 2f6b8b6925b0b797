#include "script/GmHCHR.h"

#include <cmath>

#include "script/ScriptActions.h"

namespace {
// A timed scale replaces the one still running.
const int kScaleActionTag = 0x4843;
}  // namespace

void CGmHCHR::CFukidasiInfo::setWindow(CFukiDashiIf* window) {
    clear();
    _window = window;
}

void CGmHCHR::CFukidasiInfo::clear() {
    if (_window && _window->getParent()) _window->removeFromParentAndCleanup(true);
    _window = nullptr;
}

CGmHCHR::~CGmHCHR() {
    // The shakes put the inner node home before it goes with the children.
    _shakes.End();
    _talk.clear();
    removeAllChildrenWithCleanup(true);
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
