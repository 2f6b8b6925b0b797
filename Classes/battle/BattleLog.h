#pragma once

// Every counter of a battle, read by the end requests.
// Least form: the counters the core's turn end reports (multi-kills) and
// the player side's criticals.
class BattleLog {
public:
    static BattleLog* shared() {
        static BattleLog instance;
        return &instance;
    }
    void clear() { _multiKillCnt = _multiKillReports = _criticalCnt = 0; }
    void incCriticalCnt() { ++_criticalCnt; }
    int getCriticalCnt() const { return _criticalCnt; }
    void incMultiKillCnt(int n) {
        _multiKillCnt += n;
        ++_multiKillReports;
    }
    int getMultiKillCnt() const { return _multiKillCnt; }
    int getMultiKillReports() const { return _multiKillReports; }

private:
    int _multiKillCnt = 0;
    int _multiKillReports = 0;
    int _criticalCnt = 0;
};

// The score records of a battle, one per wave.
// Least form: counts the turns and multi-kills reported; no score rules.
class BattleScoreInfoList {
public:
    static BattleScoreInfoList* shared() {
        static BattleScoreInfoList instance;
        return &instance;
    }
    void removeAllObjects() { _turnCnt = _multiKillCnt = 0; }
    void setIsEnable(bool v) { _enable = v; }
    bool isEnable() const { return _enable; }
    void incTurnCnt(int, int n) { _turnCnt += n; }
    void incMultiKillCnt(int, int n) { _multiKillCnt += n; }
    int getTurnCnt() const { return _turnCnt; }
    int getMultiKillCnt() const { return _multiKillCnt; }

private:
    bool _enable = false;
    int _turnCnt = 0;
    int _multiKillCnt = 0;
};

// The battle's winnings and used items.
// Least form: nothing is won or used yet; emptying is all there is.
class BattleRewardList {
public:
    static BattleRewardList* shared() {
        static BattleRewardList instance;
        return &instance;
    }
    void removeAllObjects() {}
};
