#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "battle/BattleNumber.h"

// The battle log's plain counters: name, field. Each has get<Name>() and
// inc<Name>(n); clear() sets them all to 0.
#define TV2_BATTLE_LOG_COUNTERS(X)                     \
    X(SumDamage, _sumDamage)                           \
    X(SumPhDamage, _sumPhDamage)                       \
    X(SumMaDamage, _sumMaDamage)                       \
    X(SumHeal, _sumHeal)                               \
    X(StrongElemDamage, _strongElemDamage)             \
    X(WeakElemDamage, _weakElemDamage)                 \
    X(TurnSparkUpDamage, _turnSparkUpDamage)           \
    X(TurnStrongElemDamage, _turnStrongElemDamage)     \
    X(OverKillAttackCnt, _overKillAttackCnt)           \
    X(SparkCnt, _sparkCnt)

// The battle log's turn maxima: name, field. Each has getMax<Name>() and
// setMax<Name>(n), which keeps the larger; clear() sets them all to 0.
#define TV2_BATTLE_LOG_TURN_MAXIMA(X)                  \
    X(TurnSparkCnt, _maxTurnSparkCnt)                  \
    X(TurnBattleCrystalNum, _maxTurnBattleCrystalNum)  \
    X(TurnHeartCrystalNum, _maxTurnHeartCrystalNum)    \
    X(TurnOverKill, _maxTurnOverKill)                  \
    X(TurnCriticalCnt, _maxTurnCriticalCnt)

// Every counter of a battle, read by the end requests.
// Least form: the counters the core's turn end reports (multi-kills), the
// player side's criticals, and the sums and records the landing hits feed
// (damage, heals, element damage, spark extra damage, overkills, the
// defeated enemies); no turn maxima or end-request texts yet.
class BattleLog {
public:
    // One defeated enemy: its key, the attacker's user unit id, the kind
    // (1 attack, 2 QB, 3 SQB, 4 XQB) and the skill id.
    struct KoMonsterData {
        int key = 0;
        std::string userUnitID;
        int kind = 0;
        int skillID = 0;
    };

    static BattleLog* shared() {
        static BattleLog instance;
        return &instance;
    }
    void clear() {
#define TV2_X(name, field) field = 0;
        TV2_BATTLE_LOG_COUNTERS(TV2_X)
#undef TV2_X
        _multiKillCnt = _multiKillReports = _criticalCnt = 0;
        _koMonsterData.clear();
        for (int& n : _badStateCnt) n = 0;
#define TV2_X(name, field) field = 0;
        TV2_BATTLE_LOG_TURN_MAXIMA(TV2_X)
#undef TV2_X
        _turnSparkCnt = _maxTurnPhDamage = _maxTurnMaDamage = 0;
        _unitData.clear();
    }
#define TV2_X(name, field)                                \
    int getMax##name() const { return field; }             \
    void setMax##name(int n) { field = std::max(field, n); }
    TV2_BATTLE_LOG_TURN_MAXIMA(TV2_X)
#undef TV2_X
    void setTurnSparkCnt(int n) { _turnSparkCnt = n; }
    // The per-turn counters start again with each player turn.
    void setTurnSparkUpDamage(int n) { _turnSparkUpDamage = n; }
    void setTurnStrongElemDamage(int n) { _turnStrongElemDamage = n; }
    int getTurnSparkCnt() const { return _turnSparkCnt; }
    // The turn of the largest damage: its physical and magic parts.
    void setMaxTurnDamage(int physical, int magic) {
        if (battlenum::sum(physical, magic) <= battlenum::sum(_maxTurnPhDamage, _maxTurnMaDamage)) return;
        _maxTurnPhDamage = physical;
        _maxTurnMaDamage = magic;
    }
    int getMaxTurnPhDamage() const { return _maxTurnPhDamage; }
    int getMaxTurnMaDamage() const { return _maxTurnMaDamage; }
    // One record of a unit, by its user unit id: what ("dead", "skill",
    // "damage", "spark", "turnMaxDamage") and up to two values.
    // Least form: each record is kept as given; the end requests' texts come
    // with them.
    struct UnitData {
        std::string what;
        std::string userUnitID;
        int a = 0;
        int b = 0;
        int c = 0;
    };
    void setDeadData(const std::string& id) { _unitData.push_back({"dead", id, 0, 0, 0}); }
    // kind 1 attack, 2 QB, 3 SQB, 4 XQB.
    void setUseSkillCntData(const std::string& id, int kind, int skillID) {
        _unitData.push_back({"skill", id, kind, skillID, 0});
    }
    void setIncDamageData(const std::string& id, int physical, int magic) {
        _unitData.push_back({"damage", id, physical, magic, 0});
    }
    void setSparkData(const std::string& id, int n) { _unitData.push_back({"spark", id, n, 0, 0}); }
    void incGuardCntData(const std::string& id) { _unitData.push_back({"guard", id, 1, 0, 0}); }
    void setTurnMaxUnitDamageData(const std::string& id, int physical, int magic) {
        _unitData.push_back({"turnMaxDamage", id, physical, magic, 0});
    }
    const std::vector<UnitData>& getUnitData() const { return _unitData; }
#define TV2_X(name, field)                   \
    int get##name() const { return field; } \
    void inc##name(int n) { field = battlenum::sum(field, n); }
    TV2_BATTLE_LOG_COUNTERS(TV2_X)
#undef TV2_X
    void incCriticalCnt() { ++_criticalCnt; }
    int getCriticalCnt() const { return _criticalCnt; }
    void incMultiKillCnt(int n) {
        _multiKillCnt += n;
        ++_multiKillReports;
    }
    int getMultiKillCnt() const { return _multiKillCnt; }
    int getMultiKillReports() const { return _multiKillReports; }
    void setKoMonsterData(int key, const std::string& userUnitID, int kind, int skillID) {
        _koMonsterData.push_back(KoMonsterData{key, userUnitID, kind, skillID});
    }
    const std::vector<KoMonsterData>& getKoMonsterData() const { return _koMonsterData; }
    // Bad states laid on enemies, by id 1 to 19; other ids are not counted.
    void incBadStateCntData(int id) {
        if (id >= 1 && id < BAD_STATE_SLOTS) _badStateCnt[id] = battlenum::sum(_badStateCnt[id], 1);
    }
    int getBadStateCntData(int id) const { return id >= 1 && id < BAD_STATE_SLOTS ? _badStateCnt[id] : 0; }
    // Least form: the suspend text is empty and a text read back is counted
    // only; the counters start again in a resumed battle.
    std::string createSuspendData() const { return std::string(); }
    void loadSuspendData(const std::string&) { ++_suspendTextsRead; }
    int getSuspendTextsRead() const { return _suspendTextsRead; }

private:
#define TV2_X(name, field) int field = 0;
    TV2_BATTLE_LOG_COUNTERS(TV2_X)
#undef TV2_X
    int _multiKillCnt = 0;
    int _multiKillReports = 0;
    int _criticalCnt = 0;
    int _suspendTextsRead = 0;
    std::vector<KoMonsterData> _koMonsterData;
    static constexpr int BAD_STATE_SLOTS = 20;
    int _badStateCnt[BAD_STATE_SLOTS] = {};
#define TV2_X(name, field) int field = 0;
    TV2_BATTLE_LOG_TURN_MAXIMA(TV2_X)
#undef TV2_X
    int _turnSparkCnt = 0;
    int _maxTurnPhDamage = 0;
    int _maxTurnMaDamage = 0;
    std::vector<UnitData> _unitData;
};

// The arena's own counters of a battle.
// Least form: the weakness kills only.
class ArenaBattleLog {
public:
    static ArenaBattleLog* shared() {
        static ArenaBattleLog instance;
        return &instance;
    }
    void clear() { _weakElemKillCnt = 0; }
    int getWeakElemKillCnt() const { return _weakElemKillCnt; }
    void setWeakElemKillCnt(int v) { _weakElemKillCnt = v; }
    void incWeakElemKillCnt(int n) { _weakElemKillCnt += n; }

private:
    int _weakElemKillCnt = 0;
};

// The score list's counters: name, field; each inc<Name>(battleOrder, n).
#define TV2_SCORE_COUNTERS(X)        \
    X(TurnCnt, _turnCnt)             \
    X(MultiKillCnt, _multiKillCnt)   \
    X(TotalPhDmg, _totalPhDmg)       \
    X(TotalMaDmg, _totalMaDmg)       \
    X(TotalDmg, _totalDmg)           \
    X(WeakAttackDmg, _weakAttackDmg) \
    X(QbKillCnt, _qbKillCnt)         \
    X(OverKillDmg, _overKillDmg)     \
    X(DeadCnt, _deadCnt)             \
    X(SparkCnt, _sparkCnt)

// The score records of a battle, one per wave.
// Least form: counts what is reported, over every wave together; no score
// rules.
class BattleScoreInfoList {
public:
    static BattleScoreInfoList* shared() {
        static BattleScoreInfoList instance;
        return &instance;
    }
    void removeAllObjects() {
        _maxDmg = 0;
        _maxDmgUserUnitID.clear();
#define TV2_X(name, field) field = 0;
        TV2_SCORE_COUNTERS(TV2_X)
#undef TV2_X
    }
    void setIsEnable(bool v) { _enable = v; }
    bool isEnable() const { return _enable; }
    // The largest damage of one unit so far and whose it was.
    void setMaxDmg(int, int damage, const std::string& userUnitID) {
        if (damage <= _maxDmg) return;
        _maxDmg = damage;
        _maxDmgUserUnitID = userUnitID;
    }
    int getMaxDmg() const { return _maxDmg; }
    const std::string& getMaxDmgUserUnitID() const { return _maxDmgUserUnitID; }
    // Least form: empty suspend text; a text read back is counted only.
    std::string getSuspendCsv() const { return std::string(); }
    void loadSuspendCsv(const std::string&) { ++_suspendTextsRead; }
    int getSuspendTextsRead() const { return _suspendTextsRead; }
#define TV2_X(name, field)                   \
    void inc##name(int, int n) { field = battlenum::sum(field, n); } \
    int get##name() const { return field; }
    TV2_SCORE_COUNTERS(TV2_X)
#undef TV2_X

private:
    bool _enable = false;
    int _suspendTextsRead = 0;
    int _maxDmg = 0;
    std::string _maxDmgUserUnitID;
#define TV2_X(name, field) int field = 0;
    TV2_SCORE_COUNTERS(TV2_X)
#undef TV2_X
};

// The score attack's rules: rate, limit and subtraction per rule.
// Least form: the rates only, 0 until set.
class BattleScoreSetting {
public:
    static BattleScoreSetting* shared() {
        static BattleScoreSetting instance;
        return &instance;
    }
    static constexpr int RULES = 23;
    float getScoreRate(int rule) const { return rule >= 0 && rule < RULES ? _rates[rule] : 0.0f; }
    void setScoreRate(int rule, float v) {
        if (rule >= 0 && rule < RULES) _rates[rule] = v;
    }
    void clear() {
        for (float& r : _rates) r = 0;
    }

private:
    float _rates[RULES] = {};
};

// The battle's winnings and used items.
// Least form: counts the items and money won; nothing is used yet.
class BattleRewardList {
public:
    static BattleRewardList* shared() {
        static BattleRewardList instance;
        return &instance;
    }
    void removeAllObjects() { _items = _sendZod = 0; }
    void addItem(int, int) { ++_items; }
    void incSendZod(int v) { _sendZod = battlenum::sum(_sendZod, v); }
    int getItemCount() const { return _items; }
    int getSendZod() const { return _sendZod; }
    // Least form: both suspend texts are empty; texts read back are counted only.
    std::string getItemCsv() const { return std::string(); }
    void loadItemCsv(const std::string&) { ++_suspendTextsRead; }
    std::string getDispRewardCsv() const { return std::string(); }
    void loadDispRewardCsv(const std::string&) { ++_suspendTextsRead; }
    int getSuspendTextsRead() const { return _suspendTextsRead; }

private:
    int _items = 0;
    int _sendZod = 0;
    int _suspendTextsRead = 0;
};

// The battle items used in the running battle.
// Least form: the ids are kept, but the suspend text is still empty and
// texts read back are counted only.
class BattleUseItemLogList {
public:
    static BattleUseItemLogList* shared() {
        static BattleUseItemLogList instance;
        return &instance;
    }
    std::string getCsv() const { return std::string(); }
    void loadCsv(const std::string&) { ++_suspendTextsRead; }
    int getSuspendTextsRead() const { return _suspendTextsRead; }
    // The master id of each item used in this battle, in use order.
    void addItemID(int itemId) { _itemIDs.push_back(itemId); }
    const std::vector<int>& getItemIDs() const { return _itemIDs; }
    void removeAllObjects() { _itemIDs.clear(); }

private:
    int _suspendTextsRead = 0;
    std::vector<int> _itemIDs;
};
