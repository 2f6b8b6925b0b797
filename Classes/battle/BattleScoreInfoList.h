#pragma once
#include <string>

#include "battle/BattleNumber.h"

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

