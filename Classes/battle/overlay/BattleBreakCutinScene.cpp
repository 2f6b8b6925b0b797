/*
 * Plays the cut-in as a state machine that updateEvent advances by at most one state per call. A
 * break runs through states 0, 1, 2, 3, 4 and 8, a recovery through 0, 6, 3, 4, 7 and 8, so the
 * numbers are labels and not an order. Both paths share the figure, vibration and exit helpers.
 * initialize pauses the battle and breakExit resumes it, so a cut-in that was initialized must
 * reach its exit.
 */
#include "battle/overlay/BattleBreakCutinScene.h"

#include "battle/BattleManager.h"
#include "battle/BattleUnit.h"
#include "battle/EnemyPartyList.h"
#include "battle/MonsterUnit.h"
#include "battle/overlay/BattleCutinFill.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "rules/GameUtils.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"

// vibrate takes these by reference, which before C++17 requires a definition outside the class;
// from C++17 on the declaration in the class is enough.
constexpr BattleBreakCutinScene::Vibe BattleBreakCutinScene::BREAK_VIBE;
constexpr BattleBreakCutinScene::Vibe BattleBreakCutinScene::RECOVERY_VIBE;

BattleBreakCutinScene::BattleBreakCutinScene(BattleManager* manager) : BattleCutinStage(manager) {
    setName("BattleBreakCutinScene");
}

// The effect's end callback captures this, so it must be detached before the object goes away.
BattleBreakCutinScene::~BattleBreakCutinScene() { forgetEffect(); }

// Sets the mode and the unit but leaves _state and _exited alone, so calling it again does not
// replay a finished cut-in.
void BattleBreakCutinScene::initParamOn(int, BattleUnit* unit) {
    _mode = MODE_BREAK;
    _unit = unit;
}

void BattleBreakCutinScene::initParamOff(int, BattleUnit* unit) {
    _mode = MODE_RECOVERY;
    _unit = unit;
}

void BattleBreakCutinScene::initialize() {
    if (_manager) _manager->pause();
}

// Worked out anew on each call from the current enemy list. An ordinary enemy gives just itself, a
// multi-part one gives the list's part units, and without a manager or list the unit stands alone.
// No unit gives no figures.
std::vector<BattleUnit*> BattleBreakCutinScene::getFigures() const {
    if (!_unit) return {};
    if (!_unit->isPartsEnemy()) return {_unit.get()};
    std::vector<BattleUnit*> parts;
    EnemyPartyList* enemies = _manager ? _manager->getEnemyPartyList() : nullptr;
    if (!enemies) return {_unit.get()};
    for (BattleUnit* unit : enemies->getBattleUnitList())
        if (unit->isPartsEnemy()) parts.push_back(unit);
    return parts;
}

void BattleBreakCutinScene::liftFigures() {
    if (!_manager) return;
    for (BattleUnit* unit : getFigures()) {
        _manager->changeUnitLayer(CUTIN_LAYER, unit);
        _manager->sort();
    }
}

// Onto the player figures' layer at rest, not the enemies' own layer 2:
// the enemy stays in front of the field until the battle next moves it.
void BattleBreakCutinScene::dropFigures() {
    if (!_manager) return;
    for (BattleUnit* unit : getFigures()) {
        _manager->changeUnitLayer(UNIT_LAYER, unit);
        _manager->sort();
    }
}

void BattleBreakCutinScene::vibrate(const Vibe& vibe) {
    for (BattleUnit* unit : getFigures())
        if (auto* monster = dynamic_cast<MonsterUnit*>(unit)) monster->breakVibeSet(vibe.length, vibe.speed, vibe.period);
}

// Steps the shake first and asks afterwards, so the call that ends the last shake already returns
// false. Monsters outside the figures are stepped too but do not hold up the cut-in, and a figure
// that is not a MonsterUnit never does.
bool BattleBreakCutinScene::advanceVibration() {
    EnemyPartyList* enemies = _manager ? _manager->getEnemyPartyList() : nullptr;
    if (enemies)
        for (BattleUnit* unit : enemies->getBattleUnitList())
            if (auto* monster = dynamic_cast<MonsterUnit*>(unit)) monster->breakVibePlay();
    for (BattleUnit* unit : getFigures()) {
        auto* monster = dynamic_cast<MonsterUnit*>(unit);
        if (monster && monster->isBreakVibeFlag()) return true;
    }
    return false;
}

void BattleBreakCutinScene::forgetEffect() {
    if (!_effect) return;
    // Cleared before the reference is dropped, because the effect may live on elsewhere and would
    // otherwise call back into this object.
    _effect->setPlayEndCallback(nullptr);
    _effect = nullptr;
}

void BattleBreakCutinScene::updateEvent() {
    if (_exited) return;
    if (_mode == MODE_BREAK) updateBreak();
    else updateRecovery();
}

void BattleBreakCutinScene::updateBreak() {
    switch (_state) {
    case 0: _state = 1; break;
    case 1: {
        SSAnime* effect = GameUtils::createEffectSpriteStudioID(BREAK_EFFECT, getGameCanvasWidth() / 2.0f,
                                                                getGameCanvasHeight() / 2.0f, CUTIN_LAYER,
                                                                BREAK_EFFECT_Z, 1, 0, 1.0f, "");
        _effect = effect;
        if (effect) {
            // Clearing _effect at the end is also the signal state 2 waits for. It comes after
            // both removals because they still use the player that this reference keeps alive.
            effect->setPlayEndCallback([this](ss::Player* ended) {
                auto* player = static_cast<SSAnime*>(ended);
                SSAnimeList::shared()->removeAnime(player);
                LayerManager::getInstance()->removeChild(player, true);
                // The list let go of it: this is the last hold.
                _effect = nullptr;
            });
        }
        _state = 2;
        break;
    }
    case 2:
        // Also passes at once when the effect could not be created, so a failed flash does not
        // stall the cut-in.
        if (!_effect) _state = 3;
        break;
    case 3:
        liftFigures();
        if (_unit) _unit->changeAnime(BREAK_ANIME);
        vibrate(BREAK_VIBE);
        _state = 4;
        break;
    case 4:
        if (!advanceVibration()) _state = STATE_EXIT;
        break;
    case STATE_EXIT: breakExit(); break;
    default: break;
    }
}

void BattleBreakCutinScene::updateRecovery() {
    switch (_state) {
    case 0:
        _fill = cutinfill::create();
        cutinfill::fadeOut(_fill.get());
        liftFigures();
        _state = 6;
        break;
    case 6:
        if (!cutinfill::isMoving(_fill.get())) _state = 3;
        break;
    case 3:
        if (_unit) _unit->changeAnime(RECOVERY_ANIME);
        vibrate(RECOVERY_VIBE);
        _state = 4;
        break;
    case 4:
        // The shake moves through this call alone, so it must run on every update in this state.
        // The state change below makes the fade-in start once.
        if (!advanceVibration()) {
            cutinfill::fadeIn(_fill.get());
            _state = 7;
        }
        break;
    case 7:
        if (!cutinfill::isMoving(_fill.get())) _state = STATE_EXIT;
        break;
    case STATE_EXIT: breakExit(); break;
    default: break;
    }
}

void BattleBreakCutinScene::breakExit() {
    // The function is public and may be called before the last state; the flag keeps the battle
    // from being resumed and the scene popped twice.
    if (_exited) return;
    _exited = true;
    cutinfill::remove(_fill.get());
    _fill = nullptr;
    if (_manager) _manager->resume();
    dropFigures();
    popToRootScene();
}
