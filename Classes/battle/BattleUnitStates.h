#pragma once
#include <string>

#include "battle/BattleNumber.h"

// Small groups of a battle unit's plain state, each read and written through
// its accessors by the unit's flow and by the battle around it. BattleUnit
// derives from each.

// What the landing hits change on their dealer and receiver; the sums
// saturate.
class BattleUnitHitTally {
public:
    void setDamageMoveInc(int d) { _damageMove = battlenum::sum(_damageMove, d); }
    int getDamageMove() const { return _damageMove; }
    void incHitDamage(int d) { _hitDamage = battlenum::sum(_hitDamage, d); }
    int getHitDamage() const { return _hitDamage; }
    void setSparkInc() { ++_sparkCnt; }
    int getSparkCnt() const { return _sparkCnt; }
    void incActionDamage(int physical, int magic);
    int getActionPhDamage() const { return _actionPhDamage; }
    int getActionMaDamage() const { return _actionMaDamage; }

protected:
    BattleUnitHitTally() = default;
    ~BattleUnitHitTally() = default;

    int _damageMove = 0;
    int _hitDamage = 0;
    int _sparkCnt = 0;
    int _actionPhDamage = 0;
    int _actionMaDamage = 0;
};

// A revival waiting on its timer and the reraise a buff or passive arms.
class BattleUnitRevival {
public:
    bool getReraiseExeFlg() const { return _reraiseExeFlg; }
    void setReraiseExeFlg(bool v) { _reraiseExeFlg = v; }
    bool getReraiseJudgeFlg() const { return _reraiseJudgeFlg; }
    void setReraiseJudgeFlg(bool v) { _reraiseJudgeFlg = v; }
    int getReraiseRecoverPoint() const { return _reraiseRecoverPoint; }
    void setReraiseRecoverPoint(int v) { _reraiseRecoverPoint = v; }
    // The unit revives with hpPercent of its HP once the frames have run.
    void setReviveTimer(int frames, int hpPercent);
    bool getReviveFlg() const { return _reviveFlg; }

protected:
    BattleUnitRevival() = default;
    ~BattleUnitRevival() = default;

    bool _reviveFlg = false;
    int _reviveTime = 0;
    int _reviveHpPer = 0;
    bool _reraiseExeFlg = false;
    bool _reraiseJudgeFlg = false;
    int _reraiseRecoverPoint = 0;
};

// What a battle script's event has set on the unit: it plays or moves under
// the script, the animation its move ends with, its drawing depth, and the
// forced miss and parry.
class BattleUnitEventPlay {
public:
    bool isEventPlay() const { return _eventPlay; }
    void setEventPlay(bool v) { _eventPlay = v; }
    bool isEventMove() const { return _eventMove; }
    void setEventMove(bool v) { _eventMove = v; }
    bool isEventAtkMiss() const { return _eventAtkMiss; }
    void setEventAtkMiss(bool v) { _eventAtkMiss = v; }
    bool isEventDefParry() const { return _eventDefParry; }
    void setEventDefParry(bool v) { _eventDefParry = v; }
    void setEventMoveEndAnim(const std::string& v) { _eventMoveEndAnim = v; }
    int getEventZorderPosY() const { return _eventZorderPosY; }
    void setEventZorderPosY(int v) { _eventZorderPosY = v; }

protected:
    BattleUnitEventPlay() = default;
    ~BattleUnitEventPlay() = default;

    int _eventZorderPosY = 0;
    bool _eventPlay = false;
    bool _eventMove = false;
    std::string _eventMoveEndAnim;
    bool _eventAtkMiss = false;
    bool _eventDefParry = false;
};

// The unit's place in its party: leader, friend, reinforcement, alliance
// unit or summoner, and the HP-up values its suspend text keeps (the
// corrections do not read them).
class BattleUnitRoles {
public:
    int getMaxHpUp() const { return _maxHpUp; }
    void setMaxHpUp(int v) { _maxHpUp = v; }
    int getMaxMyHpUp() const { return _maxMyHpUp; }
    void setMaxMyHpUp(int v) { _maxMyHpUp = v; }
    bool isFriend() const { return _friendFlg; }
    void setFriendFlg(bool v) { _friendFlg = v; }
    bool isLeader() const { return _leaderFlg; }
    void setLeaderFlg(bool v) { _leaderFlg = v; }
    bool isReinforcement() const { return _reinforcementFlg; }
    void setReinforcementFlg(bool v) { _reinforcementFlg = v; }
    bool getAllianceFlg() const { return _allianceFlg; }
    void setAllianceFlg(bool v) { _allianceFlg = v; }
    bool isSummonerFlg() const { return _summonerFlg; }
    void setSummonerFlg(bool v) { _summonerFlg = v; }

protected:
    BattleUnitRoles() = default;
    ~BattleUnitRoles() = default;

    bool _leaderFlg = false;
    bool _friendFlg = false;
    int _maxHpUp = 0;
    int _maxMyHpUp = 0;
    bool _reinforcementFlg = false;
    bool _summonerFlg = false;
    bool _allianceFlg = false;
};
