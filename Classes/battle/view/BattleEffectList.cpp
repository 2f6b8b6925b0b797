#include "battle/view/BattleEffectList.h"

#include <vector>

#include "battle/view/BattleShakeEffect.h"
#include "lib/cri/SoundRequestList.h"
#include "rules/GameUtils.h"

namespace {

template <class T>
T* autoreleased(T* effect) {
    effect->autorelease();
    return effect;
}

}  // namespace

void BattleBaseEffect::update() {
    if (!_enable) return;
    if (++_played >= PLAY_FRAMES) _enable = false;
}

BattleCriticalEffect* BattleCriticalEffect::create(int layer, float x, float y, int z, int waitCount) {
    return autoreleased(new BattleCriticalEffect(layer, x, y, z, waitCount));
}

BattleMissEffect* BattleMissEffect::create(int layer, float x, float y, int z, int missType) {
    return autoreleased(new BattleMissEffect(layer, x, y, z, missType));
}

void BattleMissEffect::initialize() {
    BattleBaseEffect::initialize();
    if (_missType == 2) SoundRequestList::shared()->playSeAllocNowBattle(SE_PARRY, false, false);
}

BattleSparkEffect* BattleSparkEffect::create(int layer, float x, float y, int z, int sparkType) {
    return autoreleased(new BattleSparkEffect(layer, x, y, z, sparkType));
}

void BattleSparkEffect::initialize() {
    BattleBaseEffect::initialize();
    if (_sparkType != 1) _enable = false;
}

void BattleEffectList::addObject(BattleBaseEffect* effect) {
    if (!effect) return;
    _effects.pushBack(effect);
    if (dynamic_cast<BattleCriticalEffect*>(effect)) ++_criticals;
    else if (dynamic_cast<BattleMissEffect*>(effect)) ++_misses;
    else if (dynamic_cast<BattleSparkEffect*>(effect)) ++_sparks;
}

void BattleEffectList::removeAllObjects() {
    for (BattleBaseEffect* effect : _effects) effect->setIsEnable(false);
    _effects.clear();
}

BattleBaseEffect* BattleEffectList::getObject(int i) const {
    if (i < 0 || i >= getCount()) return nullptr;
    return _effects.at(static_cast<size_t>(i));
}

void BattleEffectList::update() {
    if (_pause) return;
    std::vector<BattleBaseEffect*> ended;
    // Copied: an effect's step may add another.
    const engine::RefVector<BattleBaseEffect> effects = _effects;
    for (BattleBaseEffect* effect : effects) {
        if (effect->getWaitCount() > 0) {
            effect->decWaitCount();
            continue;
        }
        if (!effect->isInit()) effect->initialize();
        effect->update();
        if (!effect->getIsEnable()) ended.push_back(effect);
    }
    for (BattleBaseEffect* effect : ended) _effects.eraseObject(effect);
}

BattleShakeEffect* BattleShakeEffect::create(float width, float height, int count, float seconds, int waitFrames,
                                             bool reverse) {
    auto* effect = new BattleShakeEffect(waitFrames);
    effect->_width = width;
    effect->_height = height;
    effect->_count = count;
    effect->_seconds = seconds;
    effect->_reverse = reverse;
    return autoreleased(effect);
}

BattleShakeEffect* BattleShakeEffect::createEasing(float width, float height, float seconds, float seconds2,
                                                   int waitFrames, bool reverse) {
    BattleShakeEffect* effect = create(width, height, 0, seconds, waitFrames, reverse);
    effect->_easing = true;
    effect->_seconds2 = seconds2;
    return effect;
}

void registerBattleEffects() {
    GameUtils::setShakeMaker([](const GameUtils::ShakeRequest& r) {
        BattleEffectList::shared()->addObject(
            r.eased ? BattleShakeEffect::createEasing(r.width, r.height, r.seconds, r.seconds2, r.waitFrames, false)
                    : BattleShakeEffect::create(r.width, r.height, r.count, r.seconds, r.waitFrames, false));
    });
}
