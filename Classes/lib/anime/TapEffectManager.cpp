/*
 * Shows an effect at each touch and clears it away when it ends. The listener set up in initialize
 * hands the touch position to play, which adds the effect both as a child node and to _effects.
 * The scheduled update walks _effects and takes finished ones out of both.
 */
#include "lib/anime/TapEffectManager.h"

#include "core/EventDispatcher.h"
#include "core/EventListener.h"
#include "core/Scene.h"
#include "core/Touch.h"
#include "lib/anime/GameAnimeMWNode.h"
#include "player/UserConfigInfo.h"
#include "common/CommonUtils.h"

using namespace engine;

TapEffectManager* TapEffectManager::create() {
    auto* manager = new TapEffectManager();
    manager->init();
    manager->initialize();
    manager->autorelease();
    return manager;
}

TapEffectManager* TapEffectManager::shared() {
    // Kept for the whole run: the holder is never destroyed, so no node is
    // torn down after the engine at exit.
    static auto* held = new RefPtr<TapEffectManager>(create());
    return held->get();
}

void TapEffectManager::initialize() {
    scheduleUpdate();
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void TapEffectManager::addToScene(Scene* scene) {
    // Without cleanup the node keeps the update schedule and the listener, which initialize sets
    // up only at creation. A null scene merely detaches the manager.
    if (getParent()) removeFromParentAndCleanup(false);
    if (scene) scene->addChild(this, Z_ORDER);
}

bool TapEffectManager::onTouchBegan(Touch* touch, Event*) {
    const Vec2 at = touch->getLocationInView();
    play(at.x, at.y);
    return true;
}

void TapEffectManager::play(float x, float y) {
    const int lowMode = UserConfigInfo::shared()->getMirnWispLowMode() ? 1 : 0;
    GameAnimeMWNode* effect = GameAnimeMWNode::create(FilePath(EFFECT_FILE, FilePath::Resource), lowMode);
    if (!effect) return;
    // From here on the child list and _effects keep the effect alive.
    effect->autorelease();
    effect->setPosition(CommonUtils::convertPosition(x, y));
    effect->Play(0);
    addChild(effect);
    _effects.pushBack(effect);
}

void TapEffectManager::update(float) {
    for (size_t i = 0; i < _effects.size();) {
        GameAnimeMWNode* effect = _effects.at(i);
        if (!effect->IsFinished()) {
            ++i;
            continue;
        }
        removeChild(effect, true);
        // The index stays put: erasing moves the next effect into this slot.
        _effects.erase(i);
    }
}
