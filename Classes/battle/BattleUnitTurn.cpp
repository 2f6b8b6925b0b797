// The unit's life through a battle and its side's turns: battle, wave, turn
// and action start and end, damage and heals, death, revival and the queued
// battle events.
#include <algorithm>

#include "lib/anime/BattleAnime.h"
#include "battle/BattleItemList.h"
#include "battle/BattleManager.h"
#include "battle/BattleNumber.h"
#include "battle/BattleParty.h"
#include "battle/BattlePartyList.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/BattleUnitSkill.h"
#include "battle/DamageList.h"
#include "master/DefineMst.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "player/UserState.h"
#include "rules/GameUtils.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"

using battlenum::percent;
using battlenum::truncate;

namespace {

// Carries a unit through a battle: initBattle sets it up, initTurn and exitTurn bracket a turn,
// exitAction settles one action, and exitBattle or nextBattleReady drops what must not carry on.
// Hits land through decHp, while recoveries are queued in the shared DamageList after a
// correction. The passive hooks stop at 0 HP before their buff checks and gauge gains.
// updateBattleEvent counts down the revive timer and the queued events, which lead back into the
// same damage, gauge and revive paths. The order of calls matters in several places, because HP,
// the target list and the damage logs are shared between steps.
constexpr float kHitHopFrames = 3.0f;
constexpr float kPartsHopLimit = 4.0f;
// These constants are array indices, while the flag numbers beside them count from 1, so flag 81
// sits at index 80. exitAction likewise adds 1 to an index before it calls setAIFlgNumber.
constexpr int kAIFlgFirstReset = 80;  // flags 81 to 100 start unset (-1)
// The End values are inclusive, since the loops in initTurn run with <=.
constexpr int kAIFlgTurnResetA = 20;  // flags 21 to 40
constexpr int kAIFlgTurnResetAEnd = 39;
constexpr int kAIFlgTurnResetB = 60;  // flags 61 to 70
constexpr int kAIFlgTurnResetBEnd = 69;
constexpr int kAIFlgTurnGrow = 40;  // flags 41 to 50 count turns once set
constexpr int kAIFlgTurnGrowEnd = 49;
constexpr int kEventGauge = 1;
constexpr int kEventHp = 2;
constexpr float kReviveDelay = 0.5f;
constexpr float kReviveFade = 0.5f;
constexpr int kSparkRecoverFrame = 20;
constexpr int kTurnHealDelay = 20;
constexpr int kReraiseBuff = 12;
constexpr int kReviveEffectGroup = 10610000;
constexpr int kReviveEffectLayer = 10;
constexpr int kReviveEffectZ = 2000;
constexpr int kOnDeadDropKind = 2;
constexpr float kTreasureDropRise = 16;

// The arena's first two turns apply the turn-start recoveries at turn end.
bool isArenaOpeningTurn(BattleManager* manager) {
    // Without a manager the answer is false, so initTurn and exitTurn keep the ordinary recovery
    // timing. In the arena a turn count of 2 still qualifies and 3 does not.
    return manager && BattleState::shared()->isPlayAreana() && manager->getTurnCnt() <= 2;
}

}  // namespace

// --- the skills used this turn

void BattleUnit::turnSkillUsedListClear() {
    _turnSkillUsedList.clear();
    _turnSkillDeadList.clear();
}

// Zero and negative ids are dropped. Repeats are kept, so an id used twice stands twice until
// turnSkillUsedListClear empties both lists.
void BattleUnit::turnSkillUsedListAdd(int id) {
    if (id > 0) _turnSkillUsedList.push_back(id);
}

void BattleUnit::turnSkillDeadListAdd(int id) {
    if (id > 0) _turnSkillDeadList.push_back(id);
}

// --- damage

void BattleUnit::incReserveDamage(int n) {
    // The sum is taken in double because two large ints could overflow in int arithmetic, which is
    // undefined; truncate brings the result back to an int.
    _reserveDamage = battlenum::truncate(static_cast<double>(_reserveDamage) + n);
}

// Settles the new HP completely before storing it, then refreshes the enemy status and the HP
// display from the stored value. With 30 HP, an amount of 50 gives -20 and so 0, or 1 for an
// insensitive enemy; an amount of -50 gives 80. The maximum is not applied in this method.
void BattleUnit::decHp(int kind, int amount) {
    // A negative amount (a heal through the damage path) may pass INT_MAX.
    int hp = battlenum::truncate(static_cast<double>(_hp) - amount);
    if (hp < 1) hp = isInsensitiveEnemy() ? 1 : 0;
    BattleManager* manager = getBattleManager();
    if (_unitState == STATE_WAIT || _unitState == STATE_RESET) {
        setVibe(1, 2, 4);
        if (manager) manager->setPanelThumVibe(this);
    }
    // Raised before setHp, so this method never stores 0 for a player unit in a tutorial mission.
    if (manager && manager->isTutoMission() && isPlayerUnit()) hp = std::max(hp, 1);
    setHp(hp);
    if (manager && getType() == TYPE_ENEMY) manager->updateEnemyStatus();
    updateHp();
    // An ordinary unit gains 3 hop frames with each hit and has no cap here. A parts enemy gains
    // 1, and only while both its height and its frames are under 4, so from 0 frames four quick
    // hits bring it to 4 and a fifth adds nothing.
    if (!isPartsEnemy()) {
        _hopFrames += kHitHopFrames;
    } else if (_hopHeight < kPartsHopLimit && _hopFrames < kPartsHopLimit) {
        _hopFrames += 1;
    }
    // For these kinds the amount comes back off the reserve that incReserveDamage builds up. The
    // full amount is subtracted even when HP stopped at its floor.
    if (kind == 1 || kind == 2 || kind == 11 || kind == 12) {
        _reserveDamage = battlenum::truncate(static_cast<double>(_reserveDamage) - amount);
    }
}

// Places the number at the middle of the figure: _y is its lower edge, so half the height is taken
// off.
void BattleUnit::applyRecoverEntry(int amount) { showRecoverEntry(amount, _x, _y - getAnimeHeight() / 2, 0); }

// Queues a heal with this unit as both giver and receiver instead of changing HP here. Amounts of
// 0 or less queue nothing, so callers may pass a passive's sum unchecked; the correction is
// applied after that test.
void BattleUnit::showRecoverEntry(int amount, float x, float y, int frame) {
    if (amount <= 0) return;
    DamageList::shared()->setRecover(13, this, this, x, y, DamageParam::create(calcRecoverCorrection(amount)), frame,
                                     isRecoverInvalid() ? 4 : 0);
}

// The buff and passive shares are added into one entry, so 30 and 20 show as a single 50 before
// correction. The entry is requested before the HP check, while the buff check and the gauge gain
// need a living unit.
void BattleUnit::onSpark() {
    // The offset is drawn from the battle stream only when the seed is fixed,
    // so a replayed fight draws alike.
    const bool fixed = UserState::shared()->getFixRandomSeed() != 0;
    const int offset = fixed ? GameUtils::getBattleRandom(-8, 8) : CommonUtils::getRandom(-8, 8);
    showRecoverEntry(_buffList.getSparkRecoverHp() + _passive.getSparkRecoverHp(), _x + static_cast<float>(offset),
                     _y - getAnimeHeight() / 2, kSparkRecoverFrame);
    if (_hp <= 0) return;
    checkPassiveSparkBuff();
    gainAccumulationGauge(51);
}

// --- passive hooks (nothing at 0 HP)

void BattleUnit::gainAccumulationGauge(int process) {
    // The process number tells the passives which occasion is asking: 43 for a hit taken, 45 for a
    // hit given, 47 and 49 for the two crystals, 51 for a spark. The limit records go in as well,
    // and a gain of 0 skips the gauge call.
    const int gain = _passive.getAccumulationRecoverSkillGage(process, _passiveLimitList);
    if (gain != 0) incSkillGage(gain);
}

// The argument plays no part, so the checks run alike whatever value the caller passes.
void BattleUnit::onGiveDamge(int) {
    if (_hp <= 0) return;
    checkPassiveAtkDamageBuff();
    gainAccumulationGauge(45);
}

void BattleUnit::onReceiveDamge(int) {
    if (_hp <= 0) return;
    checkPassiveDefDamageBuff();
    gainAccumulationGauge(43);
    // Entries that answer a hit (hp under a mark, a damage log) look again.
    setAiRegularlyFlg(true, false);
}

void BattleUnit::onGetBattleCrystal() {
    if (_hp <= 0) return;
    checkPassiveBCBuff();
    gainAccumulationGauge(47);
}

void BattleUnit::onGetHeartCrystal() {
    if (_hp <= 0) return;
    checkPassiveHCBuff();
    gainAccumulationGauge(49);
}

// Unlike the other hooks, a guard runs its buff check without any gauge gain.
void BattleUnit::onGuard() {
    if (_hp <= 0) return;
    checkPassiveGuardBuff();
}

// --- battle

void BattleUnit::initBattle() {
    // HP first: the parameter reset derives the unit's state from it.
    if (!_hpInitialized) {
        // Filled once only: the flag stays set, so a later initBattle keeps the HP the unit brings
        // along. restartMission sets the same flag to keep restored HP from being overwritten by
        // the maximum.
        setHp(getTotalMaxHp());
        _hpInitialized = true;
    }
    initParam();
    setPassiveList();
    _passive.startBattle(this);
    checkPassiveStartBuff();
    initAiSetting();
    initAiRegularly();
    _stateIconCount = 0;
    _stateIconIndex = 0;
    // The zeros go in first and the -1 values over them; swapped, this loop would wipe the unset
    // marks from index 80 on.
    for (int& flag : _aiFlg) flag = 0;
    for (int i = kAIFlgFirstReset; i < AI_FLAG_COUNT; ++i) _aiFlg[i] = -1;
    _xqbSkillLevel = 1;
    _actionStatus->clear(true);
    _guardFlg = false;
    _turnStartHp = _hp;
    updateTargetTouchRect();
}

// Trance is ended first, while the unit's buffs and bad states are still in place.
void BattleUnit::nextBattleReady() {
    if (getIsTrance()) initializeTranceClear();
    _badStateList.clear();
    _buffList.removeAllObjects();
}

// Passing true leaves the passive limit records for the next battle. A unit at 0 HP gets neither
// the HP nor the gauge recovery.
void BattleUnit::exitBattle(bool keepPassiveLimits) {
    initParam();
    if (!keepPassiveLimits) _passiveLimitList.clear();
    if (_hp > 0) {
        applyRecoverEntry(_passive.getBattleEndRecoverHp());
        const int gauge = _passive.getBattleEndRecoverSkillGage();
        if (gauge != 0) incSkillGage(gauge);
    }
    _aiExecuteList.clear();
    _battleEventList.clear();
    _damageLog = DamageLog();
    _crystalLog = CrystalLog();
    _sparkLog = SparkLog();
    updateBuffTargetMark(false);
    releaseStateIcon();
    // initDead rewards the unit held here, so a pointer left over from this battle could pay out
    // in the next one.
    setDefeatUnit(nullptr);
}

void BattleUnit::restartMission() {
    // A unit restored without HP is put straight into the state of a death already dealt with,
    // using the same flag initDead sets, and its figure is hidden.
    if (_hp < 1) {
        _unitState = STATE_DEAD;
        _deadProcessed = true;
        if (_anime) _anime->setIsVisible(false);
    }
    if (_anime) _anime->setOpacity(255);
    setDefaultPosition();
    updateHp();
    actionWaitInit();
    _hpInitialized = true;
}

// --- turn

void BattleUnit::initTurn() {
    _guardFlg = false;
    _maxActionCount = 1;
    _actionCount = 0;
    _xqbSkillLevel = 1;
    _actionQueue.clear();
    _autoInputCount = 0;
    _useItem = false;
    if (_reraiseExeFlg) {
        // A reraise leaves the unit at 1 HP, so that point is taken off: a recover point of 300
        // queues 299, and a recover point of 1 needs no entry.
        if (_reraiseRecoverPoint > 1) applyRecoverEntry(_reraiseRecoverPoint - 1);
        // The reraise buff is spent with the reraise.
        _buffList.removeObject(kReraiseBuff, 0);
        _reraiseExeFlg = false;
    }
    _reraiseJudgeFlg = false;
    BattleManager* manager = getBattleManager();
    const bool restarted = manager && BattleState::shared()->getRestartTurnCnt() == manager->getTurnCnt();
    // The turn at which the battle was restarted is left out, so resuming it does not grant the
    // turn-start recoveries again.
    if (!isArenaOpeningTurn(manager) && !restarted) {
        if (isTurnRecoverHpOnStart()) turnRecoverHp(kTurnHealDelay);
        if (isTurnRecoverSkillGageOnStart()) turnRecoverSkillGage();
    }
    actionWaitInit();
    initTurnChild();
    _badStateList.update();
    setPassiveStateIcon();
    _buffList.startTurn();
    _passive.startTurn();
    for (int i = kAIFlgTurnResetA; i <= kAIFlgTurnResetAEnd; ++i) _aiFlg[i] = 0;
    for (int i = kAIFlgTurnResetB; i <= kAIFlgTurnResetBEnd; ++i) _aiFlg[i] = 0;
    // A flag at 0 stays there until something sets it. Set to 1 during a turn, it reads 2 after
    // the next initTurn and 3 after the one that follows.
    for (int i = kAIFlgTurnGrow; i <= kAIFlgTurnGrowEnd; ++i)
        if (_aiFlg[i] > 0) ++_aiFlg[i];
    resetAIExecuteTurnCount();
    setAiRegularlyFlg(true, false);
    _countActionFlg = true;
    _actionBeforeWait = _actionAfterWait = _actionBeforeEffectWait = 0;
    _turnStartHp = _hp;
}

void BattleUnit::exitTurn() {
    // Criticals are counted over the turn and answered once here; the count is cleared even when a
    // dead unit misses the check.
    if (_criCnt > 0 && _hp > 0) checkPassiveCriticalBuff();
    _criCnt = 0;
    // The arena's opening turns skip the turn-start recoveries: they come here.
    const bool opening = isArenaOpeningTurn(getBattleManager());
    // Outside the arena's opening turns, a recovery meant for the turn start is skipped here, as
    // it belongs to initTurn and would otherwise run twice in one turn.
    if (opening || !isTurnRecoverHpOnStart()) turnRecoverHp(kTurnHealDelay);
    if (opening || !isTurnRecoverSkillGageOnStart()) turnRecoverSkillGage();
    if (_allianceFlg) turnRecoverSkillGageAlliance();
    // The loss comes after both gauge recoveries, so it is taken from the refilled gauge.
    turnDownSkillGage();
    if (_allianceFlg) turnRecoverHpAlliance(kTurnHealDelay);
    _skillUsed = false;
    _badStateList.exitTurn();
    _buffList.exitTurn();
    _actionStatus->clear(true);
    exitTurnChild();
}

// The flag changes, the drain and the target heals read _targetList and the damage logs, so both
// must stay filled until those steps are done.
void BattleUnit::exitAction() {
    for (AIFlgChange* change : _aiFlgChangeList) {
        for (BattleUnit* target : _targetList) target->setAIFlgNumber(change->getFlgIndex() + 1, change->getEnable() ? 1 : 0);
    }
    DamageLogList* logs = DamageLogList::shared();
    // Drain: a share of what this action dealt to others comes back as HP.
    const int dealt = logs->getGiveDamage(this);
    if (dealt > 0) {
        // The percentage share is cut to a whole number before the passive's share joins it: 339
        // dealt at 10 percent gives 33.9, cut to 33, and a passive share of 20 makes 53.
        const int drain = truncate(static_cast<double>(
                                       truncate(percent(static_cast<float>(dealt),
                                                        static_cast<float>(_actionStatus->getDorainHpPer())))) +
                                   _passive.getDorainRecoverHp(static_cast<float>(dealt)));
        if (drain > 0) showRecoverEntry(drain, _x, _y, 0);
    }
    if (_actionType == ACTION_ATTACK) {
        const int gain = _passive.getAttackQBInc();
        if (gain > 0) incSkillGage(gain);
    }
    // Damage recovery: each living target heals a share of what it took.
    if (dealt > 0) {
        // The loop walks a copy, which stays valid if a call on a target changes _targetList.
        const engine::RefVector<BattleUnit> targets = _targetList;
        for (BattleUnit* target : targets) {
            if (!target->isHpActive()) continue;
            // This is what the one target took from this unit, while dealt covers the action as a
            // whole.
            const int taken = logs->getGiveDamage(this, target);
            if (taken > 0) {
                const int heal = battlenum::sum(target->getBuffList().getDamageRecoverHpPer(taken),
                                                target->getPassive().getDamageRecoverHpPer(taken));
                if (heal > 0) target->showRecoverEntry(heal, target->getX(), target->getY(), 0);
            }
            // This stands outside the check on taken, so a living target that lost nothing still
            // gains its gauge once the action has hurt someone.
            const int gauge =
                target->getBuffList().getDamageRecoverSkillGage() + target->getPassive().getDamageRecoverSkillGage();
            if (gauge > 0) target->incSkillGage(gauge);
            target->setPassiveStateIcon();
            target->updateStateIcon();
        }
    }
    // The party combo gauge grows with every attack and skill.
    const DefineMstList* define = DefineMstList::shared();
    int comboGain = _actionType == ACTION_ATTACK ? define->getXQBGaugeUpNormalAttackRate() : 0;
    if (_actionType == ACTION_SKILL) {
        // The null check matters: with no skill chosen and no extra skill, null would equal null
        // and count as the extra skill.
        const bool extra = _selectSkill && _selectSkill == getExtraSkill();
        comboGain += extra ? define->getXQBGaugeUpSqbRate() : define->getXQBGaugeUpQbRate();
    }
    if (BattleParty* party = getMyParty()) party->incXqbGauge(comboGain, true);
    _skillCutinRequested = false;
    logs->removeObjects(this);
    _targetList.clear();
    // Emptied first and refilled only for a skill action, so after an attack or a wait no used
    // skill remains.
    _useSkill.reset();
    _destructFlg = false;
    if (_actionType == ACTION_SKILL) {
        _skillUsed = true;
        _useSkill = _selectSkill;
    }
    GameUtils::initBattleRandom();
    // The action type stays until the end-wait has chosen the next wait
    // (5 frames after an action, 1 after a wait).
    setPassiveStateIcon();
    updateStateIcon();
}

// --- death and revival

void BattleUnit::initDead() {
    // Set before onDead, so whatever runs from there already finds the death marked as processed.
    _deadProcessed = true;
    onDead();
    setAiRegularlyFlg(true, true);
    if (!_scriptUnitFlg) {
        for (BattleUnitDropItem* item : _onDeadDropItemList) BattleItemList::shared()->setItem(kOnDeadDropKind, this, item);
    }
    // A mimic is the box itself; a tutorial mission has none to open.
    if (getBattleManager() && _battleTreasure && !_escapeFlg && !_scriptUnitFlg &&
        BattleState::shared()->getTutorialMode() == 0 && !isMimic())
        _battleTreasure->dropTreasureBox(_x, _y - kTreasureDropRise);
    // No unit may be held here: setDefeatUnit stores null for a copy, and then nobody collects the
    // reward.
    if (_defeatUnit) {
        const int gauge = _defeatUnit->getPassive().getDefeatRecoverSkillGage();
        if (gauge != 0) _defeatUnit->incSkillGage(gauge);
        _defeatUnit->applyRecoverEntry(_defeatUnit->getPassive().getDefeatRecoverHp());
    }
    _eventPlay = _eventMove = _eventAtkMiss = _eventDefParry = false;
    _eventMoveEndAnim.clear();
    updateStateIcon();
    initDeadChild();
    _skillUsed = false;
    _useItem = false;
    _useSkill.reset();
    _beforeTurnActionType = ACTION_NONE;
}

void BattleUnit::setDefeatUnit(BattleUnit* unit) {
    if (unit && unit->getUserUnitID() == "CopyUnit") unit = nullptr;  // a copy earns nothing
    _defeatUnit = unit;
}

// The share of the maximum is cut down and then held to at least 1. A maximum of 999 at 50 percent
// gives 499; a maximum of 50 at 1 percent gives 0.5, cut to 0, and so 1.
void BattleUnit::revive(int hpPercent, bool effect) {
    const int hp = truncate(percent(static_cast<float>(getTotalMaxHp()), static_cast<float>(hpPercent)));
    reviveWithHp(std::max(hp, 1), true);
    if (effect) {
        _effectGroupRequests.push_back(kReviveEffectGroup);
        const engine::Size size = getAnimeSize();
        const engine::Rect at(_defaultX - size.width / 2, _defaultY - size.height, size.width, size.height);
        GameUtils::playEffectWithGroupID(kReviveEffectLayer, kReviveEffectGroup, at, 0, kReviveEffectZ);
    }
}

// HP goes in before initParam, which derives the unit's state from it. Passing true lets the next
// death play its animation again, while false leaves that setting as it was.
void BattleUnit::reviveWithHp(int hp, bool showDeathAnime) {
    setHp(hp);
    if (showDeathAnime) _deathAnimeOff = false;
    _reraiseExeFlg = _reraiseJudgeFlg = false;
    _deadProcessed = false;
    initParam();
    _buffList.removeAllObjects();
    _badStateList.clear();
    releaseStateIcon();
    _stateIconIndex = -1;
    if (_anime) {
        _anime->setScale(BattleState::shared()->getUnitScale());
        if (hp > 0) {
            // The figure starts transparent and fades in after the delay; _reviveAnimRun stays
            // true until the callback has put the unit back in its place.
            _anime->setOpacity(0);
            _reviveAnimRun = true;
            BattleAnime* anime = _anime.get();
            anime->runAnimeAction(engine::Sequence::create(
                engine::DelayTime::create(kReviveDelay), engine::FadeIn::create(kReviveFade),
                engine::CallFunc::create([this] {
                    _reviveAnimRun = false;
                    setDefaultPosition();
                })));
        }
        _anime->setIsVisible(true);
    }
    changeAnime(0);
    setDefaultPosition();
    if (BattleManager* manager = getBattleManager()) manager->onRevive(this);
    // A monster gets fresh turn state and has its action ended at once.
    if (isMonsterUnit()) {
        initTurn();
        forcedEndAction();
    }
}

void BattleUnit::updateBattleEvent() {
    if (_reviveFlg && isMonsterUnit()) {
        // Holds the value from before the decrement: a timer of 2 waits through this call and
        // revives on the next, and a timer of 1 or less revives now.
        const int before = _reviveTime--;
        if (before <= 1) {
            _reviveFlg = false;
            revive(_reviveHpPer, !isPartsEnemy());
        }
    }
    // The index moves on only past a waiting event. After an erase the next event has slid into
    // the same slot, so advancing would skip it.
    for (size_t i = 0; i < _battleEventList.size();) {
        BattleEventData* e = _battleEventList.at(i);
        if (e->getWaitFrame() > 0) {
            e->setWaitFrame(e->getWaitFrame() - 1);
            ++i;
            continue;
        }
        engine::RefPtr<BattleEventData> held(e);  // out of the list, still run
        _battleEventList.erase(i);
        const std::vector<std::string> values = CommonUtils::split(e->getParams(), "@");
        // Parameters are parted by @, so 50@1 gives 50 and 1; an empty text counts as 0.
        const int first = values.empty() ? 0 : text_numbers::readInt(values[0]);
        BattleUnit* unit = e->getTargetUnit() ? e->getTargetUnit() : this;
        if (e->getEventID() == kEventGauge) {
            unit->incSkillGage(first);
        } else if (e->getEventID() == kEventHp) {
            // A second number other than 1 forbids the reraise for the turn.
            const int second = values.size() < 2 ? 0 : text_numbers::readInt(values[1]);
            if (second != 1) unit->turnReraiseInvalid();
            if (first != 0) {
                // The whole HP as a queued hit: its number shows, its landing
                // feeds the logs and judges the reraise; it drops nothing.
                DamageData* hit = DamageList::shared()->setDamageDec(
                    DamageData::KIND_EVENT, this, unit, unit->getX(), unit->getY() - unit->getAnimeHeight() / 2,
                    DamageParam::create(unit->getHp()), 0, 0);
                if (hit) hit->setDropEnable(false);
            } else {
                // A first number of 0 queues no hit: the reraise is judged here and HP goes
                // straight to 1 or 0.
                unit->calcReraise();
                unit->setHp(unit->getReraiseExeFlg() ? 1 : 0);
            }
        }
    }
}
