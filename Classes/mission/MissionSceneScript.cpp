// The script's events in the mission battle: the handshake that pauses the
// battle while an event runs, the scripted moments, and the turn hooks.
#include "mission/MissionScene.h"

#include "battle/BattleItemList.h"
#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/DamageList.h"
#include "battle/EnemyPartyList.h"
#include "battle/MissionBattleManager.h"
#include "battle/MonsterUnit.h"
#include "battle/SuspendRecords.h"
#include "battle/overlay/BattleBuffListScene.h"
#include "battle/view/BattleCutinData.h"
#include "battle/view/BattlePlusDraw.h"
#include "battle/view/BattleScorePanelDraw.h"
#include "battle/view/BattleUtils.h"
#include "battle/view/BattleXqbScriptEngineList.h"
#include "battle/overlay/BattleItemTargetSelectScene.h"
#include "battle/view/MonsterPanelManager.h"
#include "mission/MissionBattleMenuScene.h"
#include "player/UserState.h"
#include "ui/LayerManager.h"

namespace {

// Also bounds the scan of the enemy party, so firstEnemyUnits() looks at positions 0 to 5.
constexpr int kPlayerPositions = 6;

}  // namespace

// --- the script's events

int MissionScene::scriptWave() const { return BattleState::shared()->getBattleOrder(); }

// The result is in position order and holds no null, since empty positions are skipped. Units at 0
// HP are included, so callers test HP themselves. A missing manager, list or party gives an empty
// vector.
std::vector<BattleUnit*> MissionScene::firstEnemyUnits() const {
    std::vector<BattleUnit*> units;
    EnemyPartyList* enemies = _manager ? _manager->getEnemyPartyList() : nullptr;
    BattleParty* party = enemies ? enemies->getBattleParty(0) : nullptr;
    if (!party) return units;
    for (int position = 0; position < kPlayerPositions; ++position)
        if (BattleUnit* unit = party->getBattleUnitWithPosition(position)) units.push_back(unit);
    return units;
}

// returnPhase must not be negative: a value of 0 or more in _scriptReturnPhase is what marks an
// event as in progress.
void MissionScene::CScript_SetStateBattleScript(int returnPhase, int startDelay) {
    _scriptReturnPhase = returnPhase;
    _scriptStartDelay = startDelay;
    setPhase(53);
}

// True means the phase has already moved to 53, so the caller must stop its own work. An
// EnemyDeath answer, for example, waits at most 120 frames and later returns to phase 6.
bool MissionScene::startScriptMoment(CMissionScript::Moment moment, const CMissionScript::MomentArgs& args) {
    // A second event would overwrite the pending trigger and the return phase of the one in
    // progress.
    if (_scriptReturnPhase >= 0) return false;
    const int position = _script.ask(moment, args);
    if (position < 0) return false;
    CBtlScript& script = _script.getScript();
    script.setPendingTrigger(position);
    if (args.unit) script.setEventUnit(args.unit);
    const CMissionScript::MomentRow& row = CMissionScript::momentRow(moment);
    CScript_SetStateBattleScript(row.returnPhase, row.startDelay);
    return true;
}

void MissionScene::setScriptSuppression(bool on) {
    BattleState* state = BattleState::shared();
    state->setPetChaseActInvalid(on);
    state->setAutoBattleActInvalid(on);
    state->setHeadIconInvalid(on);
    if (MonsterPanelManager* panels = _manager->getMonsterPanelManager()) panels->updateStateIcon();
}

void MissionScene::CScript_INIT() {
    _manager->updateAutoBattleBtnValid(false);
    // Both conditions must hold to wait. A delay of 120 holds the start back for 120 calls at
    // most, even if numbers remain; a delay of 0 starts at once.
    if (DamageList::shared()->getCount() > 0 && _scriptStartDelay > 0) {
        --_scriptStartDelay;
        return;
    }
    _scriptStartDelay = 0;
    setPhase(54);
    setScriptSuppression(true);
    // Recorded before beginEvent(), which resets the pending trigger to -1.
    _scriptEventRoad.push_back({_script.getScript().getPendingTrigger(), _scriptReturnPhase, _frames});
    _script.beginEvent();
}

void MissionScene::CScript_LOOP() {
    // The wait may run out with numbers still in the list, so this phase steps them itself while
    // the battle is paused.
    DamageList::shared()->update();
    if (_script.isEventBlockFinished()) setPhase(55);
}

void MissionScene::CScript_EXIT() {
    _manager->resume();
    _manager->updateAutoBattleBtnValid(true);
    _script.endEvent();
    setScriptSuppression(false);
    // Cleared before the defence check below, because monsterBattleEvent() refuses to start
    // anything while a return phase is set.
    const int returnPhase = _scriptReturnPhase;
    _scriptReturnPhase = -1;
    // Set before the check too: an event found there replaces this phase with 53, which the
    // opposite order would undo.
    setPhase(returnPhase);
    if (scriptEventEndCheck()) _frameEnded = true;
}

// The HP moment goes first and the AI moment is asked only if it starts nothing. A null unit skips
// the HP query but still reaches the AI one.
bool MissionScene::CScript_SetScript(int wave, MonsterUnit* unit) {
    if (unit && startScriptMoment(CMissionScript::Moment::EnemyHp, {wave, unit})) return true;
    return startScriptMoment(CMissionScript::Moment::EnemyAI, {wave, unit});
}

bool MissionScene::monsterBattleEvent(int regularEvent, BattleUnit* unit, bool allowDead) {
    if (_scriptReturnPhase >= 0) return false;
    const int position = _script.regularEventFor(regularEvent, unit, allowDead);
    if (position < 0) return false;
    _script.getScript().setPendingTrigger(position);
    _script.getScript().setEventUnit(unit);
    // The Regularly row has a delay of 0, so CScript_INIT() starts this block without waiting for
    // damage numbers.
    const CMissionScript::MomentRow& row = CMissionScript::momentRow(CMissionScript::Moment::Regularly);
    CScript_SetStateBattleScript(row.returnPhase, row.startDelay);
    return true;
}

bool MissionScene::loopBattleEvent() {
    for (BattleUnit* unit : firstEnemyUnits())
        if (unit->getHp() <= 0 && startScriptMoment(CMissionScript::Moment::EnemyDeath, {scriptWave(), unit}))
            return true;
    // Fetched only when no death event started in this call, so a death goes ahead of a regular
    // event.
    BattleManager::RegularEvent event;
    if (!_manager->takeRegularEvent(&event)) return false;
    return monsterBattleEvent(event.number, event.unit.get(), event.allowDead);
}

bool MissionScene::scriptEventEndCheck() {
    return _script.forEachDefenceEnd(
        [this](int number, BattleUnit* unit) { return monsterBattleEvent(number, unit, false); });
}

// The manager saves by itself; the host only asks the script.
void MissionScene::changeTurn() {
    if (!_manager) return;
    if (BattleState::shared()->getTutorialMode() == 1 && _manager->getTurnCnt() == 1) _manager->tutoLabelDraw();
    const int wave = scriptWave();
    // The turn's own event takes precedence. Only without one are the living enemies asked, in
    // position order, until the first starts an event.
    if (startScriptMoment(CMissionScript::Moment::ChangeTurn,
                          {wave, nullptr, _manager->getPlayerTurnCnt(), _manager->getNowTurn()}))
        return;
    for (BattleUnit* unit : firstEnemyUnits())
        if (unit->getHp() > 0 && CScript_SetScript(wave, dynamic_cast<MonsterUnit*>(unit))) return;
}

void MissionScene::checkBattleScript(BattleUnit* unit) {
    if (!unit || unit->isPlayerUnit() || !_manager) return;
    // The result is dropped: a started event shows through the phase change alone.
    CScript_SetScript(scriptWave(), dynamic_cast<MonsterUnit*>(unit));
}
