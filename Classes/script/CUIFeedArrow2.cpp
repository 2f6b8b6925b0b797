#include "script/CUIFeedArrow2.h"

#include <cmath>

#include "base/CreateHelpers.h"
#include "nodes/Sprite.h"
#include "texture/SpriteFrameCache.h"

namespace {

template <class T>
T* createArrow(T* made) {
    T* arrow = engine::autoreleasedIf(made, made->init());
    if (!arrow) return nullptr;
    arrow->setup();
    return arrow;
}

}  // namespace

CUIFeedArrow* CUIFeedArrow::create() { return createArrow(new CUIFeedArrow()); }

CUIFeedArrow2* CUIFeedArrow2::create() { return createArrow(new CUIFeedArrow2()); }

CUIFeedArrow::~CUIFeedArrow() {
    // Ours go with us; taken off, each would wait for a pool drain, and the
    // drain that frees us may already be the last one.
    for (auto& sprite : _sprites) {
        if (sprite->getParent() == this)
            sprite->cleanup();
        else if (sprite->getParent())
            sprite->removeFromParentAndCleanup(true);
    }
    _sprites.clear();
}

void CUIFeedArrow::setup() {
    // Without the script sheet there is no arrow to show; the node still
    // stands in so the interpreter can show and hide it.
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("feed_arrow.png")) {
        if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frame)) {
            sprite->setAnchorPoint(engine::Vec2(0, 0));
            _sprites.emplace_back(sprite);
            addChild(sprite);
        }
    }
    scheduleUpdate();
    setParam(0.75f, 8.0f);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void CUIFeedArrow::setParam(float period, float amplitude) {
    _period = period;
    _amplitude = amplitude;
    _phase = 0.0f;
}

void CUIFeedArrow::update(float dt) {
    if (_sprites.empty()) return;
    _phase += dt;
    if (_phase > _period) _phase -= _period;
    const float height = std::sin(_phase / _period * static_cast<float>(M_PI)) * _amplitude;
    _sprites.front()->setPosition(engine::Vec2(0.0f, height));
}
