/*
 * Holds the per-unit action state as plain stored values: the accessors read or assign one field
 * each, with no range check and no effect on a related field. Keeping related values in step, such
 * as this turn's action and the last turn's, is therefore up to the code that calls the setters or
 * derives from the class. Fields without a public setter can be changed from outside only through
 * what the derived class offers.
 */
#pragma once
#include <vector>

#include "battle/BattleUnitConstants.h"

// The numbers and flags of a battle unit's action flow: what it does this
// turn and did the last, its order, waits and action counts, the queued
// actions, the random seed of its action, the guard, and the marks of its
// erase, escape, destruction and revival. The unit's state machine writes
// them; BattleUnit derives from it.
class BattleUnitActionFlow {
public:
    int getActionType() const { return _actionType; }
    // Replaces the current type only. The old value is not carried into _beforeTurnActionType,
    // which has no public setter, so the derived class has to save it before it is overwritten.
    void setActionType(int v) { _actionType = v; }
    int getBeforeTurnActionType() const { return _beforeTurnActionType; }
    int getActionOrder() const { return _actionOrder; }
    void setActionOrder(int v) { _actionOrder = v; }
    int getActionWait() const { return _actionWait; }
    void setActionWait(int v) { _actionWait = v; }
    int getMaxActionCount() const { return _maxActionCount; }
    // Does not touch _actionCount: raising the maximum from 1 to 2 leaves a count of 0 at 0, so a
    // caller that wants both changed must set both.
    void setMaxActionCount(int v) { _maxActionCount = v; }
    int getActionCount() const { return _actionCount; }
    void setActionCount(int v) { _actionCount = v; }
    // Hands out the queue itself, not a copy, so pushes and erases by the caller change the unit's
    // state at once. The reference must not outlive the unit, and iterators into it can be
    // invalidated when the vector grows. Being non-const, it cannot be called on a const unit.
    std::vector<int>& getActionQueue() { return _actionQueue; }
    int getActionBeforeWait() const { return _actionBeforeWait; }
    void setActionBeforeWait(int v) { _actionBeforeWait = v; }
    void setActionBeforeEffectWait(int v) { _actionBeforeEffectWait = v; }
    void setActionAfterWait(int v) { _actionAfterWait = v; }
    int getRandmSeed() const { return _randmSeed; }
    void setRandmSeed(int v) { _randmSeed = v; }
    bool isGuard() const { return _guardFlg; }
    void setGuardFlg(bool v) { _guardFlg = v; }
    // A unique skill was used this turn.
    bool isUniqueUseTurn() const { return _uniqueUseTurnFlg; }
    void setUniqueUseTurnFlg(bool v) { _uniqueUseTurnFlg = v; }
    bool getDeathAnimeOff() const { return _deathAnimeOff; }
    void setDeathAnimeOff(bool v) { _deathAnimeOff = v; }
    bool getDestructFlg() const { return _destructFlg; }
    void setDestructFlg(bool v) { _destructFlg = v; }
    bool getEscapeFlg() const { return _escapeFlg; }
    void setEscapeFlg(bool v) { _escapeFlg = v; }
    bool getReviveAnimRun() const { return _reviveAnimRun; }
    void setReviveAnimRun(bool v) { _reviveAnimRun = v; }
    bool isBehaviorFlg() const { return _behaviorFlg; }
    void setBehaviorFlg(bool v) { _behaviorFlg = v; }
    bool isInsensitive() const { return _insensitiveFlg; }
    void setInsensitiveFlg(bool v) { _insensitiveFlg = v; }
    int getSameSkillChainCount() const { return _sameSkillChainCount; }
    int getAttackHitFrame() const { return _attackHitFrame; }
    int getEraseCount() const { return _eraseCount; }
    int getAutoInputCount() const { return _autoInputCount; }
    void setIsNotBattle(bool v) { _isNotBattle = v; }
    bool getIsNotBattle() const { return _isNotBattle; }
    void setNotBattleFunction(int f) { _notBattleFunction = f; }
    int getNotBattleFunction() const { return _notBattleFunction; }
    // The last erase's fade length in seconds (0 before any).
    float getEraseFadeTime() const { return _eraseFadeTime; }

protected:
    BattleUnitActionFlow() = default;
    // Protected and non-virtual: the class serves only as a base, and outside code cannot delete a
    // unit through a pointer to this type.
    ~BattleUnitActionFlow() = default;

    bool _insensitiveFlg = false;
    int _actionType = BattleUnitConstants::ACTION_NONE;
    // Starts equal to _actionType, so before any turn has been recorded the previous action reads
    // as ACTION_NONE.
    int _beforeTurnActionType = BattleUnitConstants::ACTION_NONE;
    int _attackHitWait = 0;
    bool _attackHitReserve = false;
    int _attackHitFrame = 0;
    bool _eraseFlg = false;
    int _eraseCount = 0;
    int _actionOrder = 0;
    int _moveWait = 0;
    bool _skillUsed = false;
    int _actionFrameCount = 0;
    int _actionBeforeWait = 0;
    int _actionAfterWait = 0;
    // Starts true, unlike the other flags here, so code that wants it off must clear it
    // explicitly.
    bool _countActionFlg = true;
    int _actionBeforeEffectWait = 0;
    std::vector<int> _actionQueue;
    bool _guardFlg = false;
    bool _uniqueUseTurnFlg = false;
    bool _behaviorFlg = false;
    int _autoInputCount = 0;
    int _actionWait = 0;
    int _sameSkillChainCount = 0;
    int _randmSeed = 0;
    int _maxActionCount = 1;
    int _actionCount = 0;
    bool _destructFlg = false;
    bool _deathAnimeOff = false;
    bool _reviveAnimRun = false;
    bool _escapeFlg = false;
    bool _isNotBattle = false;
    int _notBattleFunction = 1;
    float _eraseFadeTime = 0;
};
