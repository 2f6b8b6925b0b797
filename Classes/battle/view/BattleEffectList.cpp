/*
 * Runs the short-lived effects of a battle: critical, miss and spark animations and layer shakes.
 * The list's update counts down an effect's wait, initializes it once, steps it and drops it when
 * its enable flag is off. Animated effects clear that flag from their player's end callback, while
 * BattleShakeEffect clears it as soon as it has started the layers' shake. Barrier effects bypass
 * the list and go straight to GameUtils, and registerBattleEffects leads GameUtils' shake requests
 * into the list.
 */
#include "battle/view/BattleEffectList.h"

#include <algorithm>
#include <vector>

#include "battle/BattleUnit.h"
#include "battle/view/BattleShakeEffect.h"
#include "core/ActionManager.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/SoundRequestList.h"
#include "player/UserState.h"
#include "rules/GameUtils.h"
#include "ui/LayerManager.h"

namespace {

template <class T>
T* autoreleased(T* effect) {
    // Gives the creator's reference to the pool, so the effect lasts only if something such as the
    // list keeps it.
    effect->autorelease();
    return effect;
}

void takeOffLayer(engine::Node* node) {
    // The node may have been taken off before, for example by the end callback, so one without a
    // parent is left alone.
    if (node->getParent()) LayerManager::getInstance()->removeChild(node, true);
}

template <class Each>
void forEachLayer(int first, int last, Each each) {
    for (int id = first; id <= last; ++id) {
        // Layer IDs in the range that have no layer are skipped.
        if (GameLayer* layer = LayerManager::getInstance()->get(id)) each(layer);
    }
}

void pauseRunning(int first, int last) {
    forEachLayer(first, last, [](GameLayer* layer) {
        if (layer->getNumberOfRunningActions() > 0) layer->getActionManager()->pauseTarget(layer);
    });
}

void resumeRunning(int first, int last) {
    forEachLayer(first, last, [](GameLayer* layer) {
        // Uses the same test as pauseRunning, so a paused action must still count as running, or
        // its layer would stay paused.
        if (layer->getNumberOfRunningActions() > 0) layer->getActionManager()->resumeTarget(layer);
    });
}

}  // namespace

// --- animated effects

BattleAnimeEffect::~BattleAnimeEffect() { dropAnime(); }

void BattleAnimeEffect::dropAnime() {
    if (!_anime) return;
    // Released before its animation ended (the list is emptied at each turn
    // change): the player must not call back into this effect later.
    _anime->setPlayEndCallback(nullptr);
    SSAnimeList::shared()->removeAnime(_anime.get());
    takeOffLayer(_anime.get());
    _anime.reset();
}

// Starts the animation and ties the effect's end to it. With removeOnEnd false the player stays on
// its layer after the end, until the effect itself is destroyed and dropAnime takes it off.
void BattleAnimeEffect::play(const char* package, const char* animation, float x, float y, bool removeOnEnd) {
    SSAnime* player = GameUtils::createEffectSpriteStudio(package, animation, x, y, _layerID, _zorder, 1);
    if (!player) {
        // No end callback will ever come, so the effect is switched off here and the list drops it
        // in the same update.
        _enable = false;
        return;
    }
    _anime = player;
    // The callback holds a bare this. That holds up because the destructor goes through dropAnime,
    // which clears the callback.
    player->setPlayEndCallback([this, removeOnEnd](ss::Player*) {
        if (removeOnEnd) {
            SSAnimeList::shared()->removeAnime(_anime.get());
            takeOffLayer(_anime.get());
        }
        _enable = false;
    });
}

BattleCriticalEffect* BattleCriticalEffect::create(int layer, float x, float y, int z, int waitCount) {
    return autoreleased(new BattleCriticalEffect(layer, x, y, z, waitCount));
}

void BattleCriticalEffect::initialize() {
    BattleBaseEffect::initialize();
    // Keeps the picture inside the screen area: x 40 becomes 100 and 600 becomes 540. It stands 60
    // above the given y but not above 12, so y 50 gives 12 and y 200 gives 140.
    play(PACKAGE, ANIMATION, std::clamp(_effectX, 100.0f, 540.0f), std::max(_effectY - 60.0f, 12.0f), true);
}

BattleMissEffect* BattleMissEffect::create(int layer, float x, float y, int z, int missType) {
    return autoreleased(new BattleMissEffect(layer, x, y, z, missType));
}

void BattleMissEffect::initialize() {
    BattleBaseEffect::initialize();
    // Type 2 is the parry, with its own animation and sound; any other type shows the plain miss
    // without a sound from here.
    if (_missType == 2) {
        play(PARRY_PACKAGE, PARRY_ANIMATION, _effectX, _effectY, false);
        SoundRequestList::shared()->playSeAllocNowBattle(SE_PARRY, false, false);
    } else {
        play(PACKAGE, ANIMATION, _effectX, _effectY, false);
    }
}

BattleSparkEffect* BattleSparkEffect::create(int layer, float x, float y, int z, int sparkType) {
    return autoreleased(new BattleSparkEffect(layer, x, y, z, sparkType));
}

void BattleSparkEffect::initialize() {
    BattleBaseEffect::initialize();
    // Other types show nothing and leave the list in the update that initializes them, though
    // addObject has already counted them.
    if (_sparkType != 1) {
        _enable = false;
        return;
    }
    play(PACKAGE, ANIMATION, std::clamp(_effectX, 60.0f, 540.0f), std::max(_effectY, 12.0f), true);
}

// --- shakes

BattleShakeEffect::BattleShakeEffect(int waitCount) : BattleBaseEffect(0, 0, 0, 0, waitCount), _waitFrames(waitCount) {
    // The offset is read when the effect is made: an offset of 10 gives layers 12 to 19, and a
    // later change does not move a waiting shake to other layers.
    const int offset = UserState::shared()->getLayerOffset();
    _layerMin = offset + 2;
    _layerMax = offset + 9;
}

BattleShakeEffect* BattleShakeEffect::create(float width, float height, int count, float time, int waitCount,
                                             bool reverse) {
    auto* effect = new BattleShakeEffect(waitCount);
    effect->_width = width;
    effect->_height = height;
    effect->_count = count;
    effect->_time = time;
    effect->_reverse = reverse;
    return autoreleased(effect);
}

BattleShakeEffect* BattleShakeEffect::createEasing(float width, float height, float time, float time2, int waitCount,
                                                   bool reverse) {
    // The count of 0 is only a filler, as the eased shake goes by its two times.
    BattleShakeEffect* effect = create(width, height, 0, time, waitCount, reverse);
    effect->_type = TYPE_EASING;
    effect->_time2 = time2;
    return effect;
}

void BattleShakeEffect::initialize() {
    BattleBaseEffect::initialize();
    if (_type == TYPE_EASING)
        GameUtils::shakeLayer2(_layerMin, _layerMax, _width, _height, _time, _time2, _reverse);
    else
        GameUtils::shakeLayer(_layerMin, _layerMax, int(_width), int(_height), _count, _time, _reverse);
    // The shake now runs as the layers' own actions, so the effect has nothing left to do and
    // leaves the list in this same update.
    _enable = false;
}

void BattleShakeEffect::pause() { pauseRunning(_layerMin, _layerMax); }
void BattleShakeEffect::resume() { resumeRunning(_layerMin, _layerMax); }

BattleShakeEffect2* BattleShakeEffect2::create(float width, float height, int frames) {
    return autoreleased(new BattleShakeEffect2(width, height, frames));
}

// Ends the shake with the effect. A shake cut short can leave a layer off its place, so each one
// goes back to 0, 0 after its actions are stopped.
BattleShakeEffect2::~BattleShakeEffect2() {
    forEachLayer(FIRST_LAYER, LAST_LAYER, [](GameLayer* layer) {
        layer->stopAllActions();
        layer->setPosition(0, 0);
    });
}

void BattleShakeEffect2::initialize() {
    BattleBaseEffect::initialize();
    // Guards the division: a duration of 0 leaves the steps untouched.
    if (_duration > 0) {
        _stepX = _width / float(_duration);
        _stepY = _height / float(_duration);
    }
}

void BattleShakeEffect2::update() {
    GameLayer* first = LayerManager::getInstance()->get(FIRST_LAYER);
    // The first layer stands for the whole range: once its action has run out, the next shake
    // starts on all of them. The duration counts 60 frames a second, so 30 gives half a second.
    if (first && first->getNumberOfRunningActions() == 0)
        GameUtils::shakeLayer(FIRST_LAYER, LAST_LAYER, int(_width), int(_height), 1, float(_duration) / 60.0f, false);
}

void BattleShakeEffect2::pause() { pauseRunning(FIRST_LAYER, LAST_LAYER); }
void BattleShakeEffect2::resume() { resumeRunning(FIRST_LAYER, LAST_LAYER); }

// --- barrier

namespace {

// Element 1 reads the first group. Anything outside 1 to 6 gives 0, which playBarrier takes as
// nothing to play.
int groupOf(const int (&groups)[6], int element) { return element >= 1 && element <= 6 ? groups[element - 1] : 0; }

void playBarrier(const int (&groups)[6], int layer, BattleUnit* unit, int delay, int zOrder) {
    if (!unit) return;
    const int group = groupOf(groups, unit->getElemBarrierElem());
    if (group != 0) GameUtils::playEffectWithGroupID(layer, group, unit->getEffectDispRect(), delay, zOrder);
}

}  // namespace

int BattleBarrierEffect::getGuardGroup(int element) { return groupOf(GUARD_GROUPS, element); }
int BattleBarrierEffect::getBreakGroup(int element) { return groupOf(BREAK_GROUPS, element); }

void BattleBarrierEffect::createGuard(int layer, BattleUnit* unit, int delay, int zOrder) {
    playBarrier(GUARD_GROUPS, layer, unit, delay, zOrder);
}

void BattleBarrierEffect::createBreak(int layer, BattleUnit* unit, int delay, int zOrder) {
    playBarrier(BREAK_GROUPS, layer, unit, delay, zOrder);
}

// --- the list

void BattleEffectList::addObject(BattleBaseEffect* effect) {
    if (!effect) return;
    _effects.pushBack(effect);
    // These count what was added, by kind; neither update nor removeAllObjects lowers them when
    // effects leave.
    if (dynamic_cast<BattleCriticalEffect*>(effect)) ++_criticals;
    else if (dynamic_cast<BattleMissEffect*>(effect)) ++_misses;
    else if (dynamic_cast<BattleSparkEffect*>(effect)) ++_sparks;
}

void BattleEffectList::removeAllObjects() {
    // Switched off before they are released, so whoever still holds one sees that it has ended.
    for (BattleBaseEffect* effect : _effects) effect->setIsEnable(false);
    _effects.clear();
}

BattleBaseEffect* BattleEffectList::getObject(int i) const {
    // An index out of range gives null instead of reaching into the list.
    if (i < 0 || i >= getCount()) return nullptr;
    return _effects.at(static_cast<size_t>(i));
}

void BattleEffectList::update() {
    if (_pause) return;
    // Bare pointers are enough, since the copy below holds the effects until the method returns.
    // Erasing waits until the loop is over.
    std::vector<BattleBaseEffect*> ended;
    // Copied: an effect's step may add another.
    const engine::RefVector<BattleBaseEffect> effects = _effects;
    for (BattleBaseEffect* effect : effects) {
        // A waiting effect is not even initialized. In the first update that finds the count at 0
        // it is initialized and stepped in one go.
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

void registerBattleEffects() {
    // Until this has run, shakes asked for through GameUtils do not reach the list. The wait
    // frames travel with the request, and such shakes are never reversed.
    GameUtils::setShakeMaker([](const GameUtils::ShakeRequest& r) {
        BattleEffectList::shared()->addObject(
            r.eased ? BattleShakeEffect::createEasing(r.width, r.height, r.seconds, r.seconds2, r.waitFrames, false)
                    : BattleShakeEffect::create(r.width, r.height, r.count, r.seconds, r.waitFrames, false));
    });
}
