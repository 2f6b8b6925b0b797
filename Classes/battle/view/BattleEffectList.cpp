#include "battle/view/BattleEffectList.h"

#include "rules/GameUtils.h"

BattleShakeEffect* BattleShakeEffect::create(float width, float height, int count, float seconds, int waitFrames,
                                             bool reverse) {
    auto* effect = new BattleShakeEffect();
    effect->_width = width;
    effect->_height = height;
    effect->_count = count;
    effect->_seconds = seconds;
    effect->_waitFrames = waitFrames;
    effect->_reverse = reverse;
    effect->autorelease();
    return effect;
}

BattleShakeEffect* BattleShakeEffect::createEasing(float width, float height, float seconds, float seconds2,
                                                   int waitFrames, bool reverse) {
    BattleShakeEffect* effect = create(width, height, 0, seconds, waitFrames, reverse);
    effect->_easing = true;
    effect->_seconds2 = seconds2;
    return effect;
}

BattleEffectList* BattleEffectList::shared() {
    static BattleEffectList* instance = new BattleEffectList();
    return instance;
}

void BattleEffectList::addObject(BattleShakeEffect* effect) {
    if (effect) _effects.pushBack(effect);
}

void registerBattleEffects() {
    GameUtils::setShakeMaker([](const GameUtils::ShakeRequest& r) {
        BattleEffectList::shared()->addObject(
            r.eased ? BattleShakeEffect::createEasing(r.width, r.height, r.seconds, r.seconds2, r.waitFrames, false)
                    : BattleShakeEffect::create(r.width, r.height, r.count, r.seconds, r.waitFrames, false));
    });
}
