#pragma once
#include <string>
#include <vector>

#include "battle/BattleNumber.h"

// The score attack's rules: rate, limit and subtraction per rule.
class BattleScoreSetting {
public:
    static BattleScoreSetting* shared() {
        static BattleScoreSetting instance;
        return &instance;
    }
    static constexpr int RULES = 23;
    // What each rule scores.
    enum Rule {
        SCORE_CRYSTAL,
        SPARK,
        OVER_KILL,
        MULTI_KILL,
        QB_KILL,
        WEAK_ATK,
        TOTAL_DMG,
        TOTAL_PH_DMG,
        TOTAL_MA_DMG,
        MAX_DMG,
        TURN_WIN,
        BATTLE_CRYSTAL,
        HEART_CRYSTAL,
        ITEM_BONUS,
        RARE_UNIT = 16,
    };
    float getScoreRate(int rule) const { return valid(rule) ? _rates[rule] : 0.0f; }
    void setScoreRate(int rule, float v) {
        if (valid(rule)) _rates[rule] = v;
    }
    int getScoreLimit(int rule) const { return valid(rule) ? _limits[rule] : 0; }
    void setScoreLimit(int rule, int v) {
        if (valid(rule)) _limits[rule] = v;
    }
    int getScoreSub(int rule) const { return valid(rule) ? _subs[rule] : 0; }
    void setScoreSub(int rule, int v) {
        if (valid(rule)) _subs[rule] = v;
    }
    void clear();
    // "rate:limit[:sub]" per rule in rule order, joined by ","; an entry of
    // one part leaves its rule at 0.
    void setScoreParam(const std::string& text);
    // The built-in rules.
    void dummySet();

private:
    static bool valid(int rule) { return rule >= 0 && rule < RULES; }
    float _rates[RULES] = {};
    int _limits[RULES] = {};
    int _subs[RULES] = {};
};

// A wave's counts: name, field, cap. Each has get, set (clamped to 0 and
// the cap) and inc.
#define TV2_SCORE_COUNTS(X)                                          \
    X(ScoreCrystalCnt, _scoreCrystalCnt, BattleScoreInfo::kCountCap) \
    X(SparkCnt, _sparkCnt, BattleScoreInfo::kCountCap)               \
    X(OverKillDmg, _overKillDmg, BattleScoreInfo::kCountCap)         \
    X(MultiKillCnt, _multiKillCnt, BattleScoreInfo::kCountCap)       \
    X(QbKillCnt, _qbKillCnt, BattleScoreInfo::kCountCap)             \
    X(WeakAtkDmg, _weakAtkDmg, BattleScoreInfo::kCountCap)           \
    X(TotalDmg, _totalDmg, BattleScoreInfo::kDamageCap)              \
    X(TotalPhDmg, _totalPhDmg, BattleScoreInfo::kDamageCap)          \
    X(TotalMaDmg, _totalMaDmg, BattleScoreInfo::kDamageCap)          \
    X(BattleCrystalCnt, _battleCrystalCnt, BattleScoreInfo::kCountCap) \
    X(HeartCrystalCnt, _heartCrystalCnt, BattleScoreInfo::kCountCap) \
    X(ItemUseCnt, _itemUseCnt, BattleScoreInfo::kCountCap)           \
    X(DeadCnt, _deadCnt, BattleScoreInfo::kCountCap)

// The scores of the rules a wave's counts feed: name, rule.
#define TV2_SCORE_RULES(X)                             \
    X(ScoreCrystal, BattleScoreSetting::SCORE_CRYSTAL) \
    X(Spark, BattleScoreSetting::SPARK)                \
    X(OverKill, BattleScoreSetting::OVER_KILL)         \
    X(MultiKill, BattleScoreSetting::MULTI_KILL)       \
    X(QbKill, BattleScoreSetting::QB_KILL)             \
    X(WeakAtk, BattleScoreSetting::WEAK_ATK)           \
    X(TotalDmg, BattleScoreSetting::TOTAL_DMG)         \
    X(TotalPhDmg, BattleScoreSetting::TOTAL_PH_DMG)    \
    X(TotalMaDmg, BattleScoreSetting::TOTAL_MA_DMG)    \
    X(MaxDmg, BattleScoreSetting::MAX_DMG)             \
    X(TurnWin, BattleScoreSetting::TURN_WIN)           \
    X(BattleCrystal, BattleScoreSetting::BATTLE_CRYSTAL) \
    X(HeartCrystal, BattleScoreSetting::HEART_CRYSTAL) \
    X(ItemBonus, BattleScoreSetting::ITEM_BONUS)

// One wave's record of the score attack.
class BattleScoreInfo {
public:
    static constexpr int kCountCap = 999999;
    static constexpr int kDamageCap = 99999999;
    static constexpr int FLAGS = BattleScoreSetting::RULES;

    // A negative value is 0; a negative limit caps nothing.
    static int checkLimit(int value, int limit) {
        if (value < 0) return 0;
        return limit >= 0 && value > limit ? limit : value;
    }
    void clear() { *this = BattleScoreInfo(); }

    int getBattleOrder() const { return _battleOrder; }
    void setBattleOrder(int v) { _battleOrder = v; }
    int getTurnCnt() const { return _turnCnt; }
    void setTurnCnt(int v) { _turnCnt = checkLimit(v, -1); }
    void incTurnCnt(int n) { setTurnCnt(battlenum::sum(_turnCnt, n)); }
#define TV2_X(name, field, cap)                                    \
    int get##name() const { return field; }                        \
    void set##name(int v) { field = checkLimit(v, cap); }          \
    void inc##name(int n) { set##name(battlenum::sum(field, n)); }
    TV2_SCORE_COUNTS(TV2_X)
#undef TV2_X
    int getTurnWin() const { return _turnWin; }
    void setTurnWin(int v) { _turnWin = checkLimit(v, -1); }
    bool getWinBonus() const { return _winBonus; }
    void setWinBonus(bool v) { _winBonus = v; }
    int getMaxDmg() const { return _maxDmg; }
    const std::string& getMaxDmgUserUnitID() const { return _maxDmgUserUnitID; }
    // Kept when larger, or always when forced.
    void setMaxDmg(int damage, const std::string& userUnitID, bool force);
    bool getAggregateFlg(int i) const { return i >= 0 && i < FLAGS && _aggregateFlg[i]; }
    void aggregateFlgOn() {
        for (bool& f : _aggregateFlg) f = true;
    }

    // The score of one rule from this wave's counts and the settings.
    int getRuleScore(int rule) const;
#define TV2_X(name, rule) \
    int get##name##Score() const { return getRuleScore(rule); }
    TV2_SCORE_RULES(TV2_X)
#undef TV2_X

    // 26 ":"-closed fields, the flags joined by "#" in the last.
    std::string getSuspendCsv() const;
    void loadSuspendCsv(const std::string& text);
    bool operator==(const BattleScoreInfo& o) const { return getSuspendCsv() == o.getSuspendCsv(); }

private:
    int _battleOrder = 0;
    int _turnCnt = 0;
#define TV2_X(name, field, cap) int field = 0;
    TV2_SCORE_COUNTS(TV2_X)
#undef TV2_X
    int _maxDmg = 0;
    std::string _maxDmgUserUnitID;
    int _turnWin = 0;
    bool _winBonus = false;
    bool _aggregateFlg[FLAGS] = {};
};

// The score records of a battle, one per wave (battle order). A disabled
// list, or an order without a record, reads 0 and ignores writes.
class BattleScoreInfoList {
public:
    static BattleScoreInfoList* shared() {
        static BattleScoreInfoList instance;
        return &instance;
    }
    void removeAllObjects() {
        _enable = false;
        _rareUnitBonus = 0;
        _infos.clear();
    }
    void setIsEnable(bool v) { _enable = v; }
    bool isEnable() const { return _enable; }
    void setRareUnitBonus(int n) {
        if (_enable) _rareUnitBonus = n;
    }
    int getRareUnitBonus() const { return _rareUnitBonus; }
    int getRareUnitBonusScore() const;

    // A cleared record for the wave, unless it has one.
    void addObject(int order);
    BattleScoreInfo* getObject(int order);
    const BattleScoreInfo* getObject(int order) const;
    int getCount() const { return static_cast<int>(_infos.size()); }
    const std::vector<BattleScoreInfo>& getInfos() const { return _infos; }

    int getTurnCnt(int order) const { return read(order, &BattleScoreInfo::getTurnCnt); }
    void incTurnCnt(int order, int n) {
        if (BattleScoreInfo* i = writable(order)) i->incTurnCnt(n);
    }
#define TV2_X(name, field, cap)                                                    \
    int get##name(int order) const { return read(order, &BattleScoreInfo::get##name); } \
    void inc##name(int order, int n) {                                            \
        if (BattleScoreInfo* i = writable(order)) i->inc##name(n);               \
    }
    TV2_SCORE_COUNTS(TV2_X)
#undef TV2_X
#define TV2_X(name, rule) \
    int get##name##Score(int order) const { return read(order, &BattleScoreInfo::get##name##Score); }
    TV2_SCORE_RULES(TV2_X)
#undef TV2_X
    int getTurnWin(int order) const { return read(order, &BattleScoreInfo::getTurnWin); }
    void setTurnWin(int order, int turn) {
        if (BattleScoreInfo* i = writable(order)) i->setTurnWin(turn);
    }
    void setWinBonus(int order, bool v) {
        if (BattleScoreInfo* i = writable(order)) i->setWinBonus(v);
    }
    int getMaxDmg(int order) const { return read(order, &BattleScoreInfo::getMaxDmg); }
    void setMaxDmg(int order, int damage, const std::string& userUnitID) {
        if (BattleScoreInfo* i = writable(order)) i->setMaxDmg(damage, userUnitID, false);
    }

    // The wave's score: sparks to magic damage, the winning turn and the
    // unused items, and the score crystals when asked.
    int getOrderTotalScore(int order, bool withCrystals) const;
    // The totals of every wave up to the order.
    int getOrderUntilTotalScore(int order, bool withCrystals) const;
    // The record of the largest hit, the earlier on ties.
    const BattleScoreInfo* getaMaxDmgScoreInfo() const;

    // One note per wave, joined by "|", for the mission's end.
    std::string getNote() const;
    std::string getSuspendCsv() const;
    // Empties the list first.
    void loadSuspendCsv(const std::string& text);

private:
    int read(int order, int (BattleScoreInfo::*get)() const) const {
        const BattleScoreInfo* i = getObject(order);
        return i ? (i->*get)() : 0;
    }
    BattleScoreInfo* writable(int order) { return getObject(order); }

    bool _enable = false;
    int _rareUnitBonus = 0;
    std::vector<BattleScoreInfo> _infos;
};
