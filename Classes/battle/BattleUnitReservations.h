#pragma once
#include <string>

// The trance and the break of a unit, each a half-turn countdown (-1:
// endless), with the cut-in reservations the battle's frame road serves and
// the break a battle script reserves (BattleRequests.cpp). BattleUnit derives
// from it; its turn code counts the countdowns down and clears them.
class BattleUnitTranceBreak {
public:
    bool getIsTrance() const { return _isTrance; }
    void setIsTrance(bool v) { _isTrance = v; }
    void setTranceTurn(float v) { _tranceTurn = v; }
    void setTrance(bool on, float turns);
    float getTranceTurn() const { return _tranceTurn; }
    bool getReserveClearTransFlg() const { return _reserveClearTransFlg; }
    // The trance cut-in's reservations, served by the battle's frame road.
    bool isReserveTrans() const { return _reserveTransFlg; }
    void setReserveTrans(bool v) { _reserveTransFlg = v; }
    bool isReserveClearTrans() const { return _reserveClearTransFlg; }
    void setReserveClearTrans(bool v) { _reserveClearTransFlg = v; }
    // The break for some turns; endScript is the script its end runs (0: none).
    void setBreak(float turns, int endScript);
    float getBreakTurn() const { return _breakTurn; }
    void setBreakTurn(float turns) { _breakTurn = turns; }
    int getBreakEndScript() const { return _breakEndScript; }
    void setBreakEndScript(int script) { _breakEndScript = script; }
    bool getIsBreak() const { return _isBreak; }
    void setIsBreak(bool v) { _isBreak = v; }
    int getReserveBreak() const { return _reserveBreak; }
    void setReserveBreak(int v) { _reserveBreak = v; }
    int getReserveClearBreak() const { return _reserveClearBreak; }
    void setReserveClearBreak(int v) { _reserveClearBreak = v; }

protected:
    BattleUnitTranceBreak() = default;
    ~BattleUnitTranceBreak() = default;

    bool _isTrance = false;
    float _tranceTurn = 0;
    float _breakTurn = 0;
    int _breakEndScript = 0;
    bool _reserveClearTransFlg = false;
    bool _reserveTransFlg = false;
    bool _isBreak = false;
    int _reserveBreak = 0;
    int _reserveClearBreak = 0;
};

// The defence game a battle script reserves for a unit: its kind, its
// parameters, what its end reports and the score it ended with.
class BattleUnitDefAction {
public:
    int getReserveDefAction() const { return _reserveDefAction; }
    void setReserveDefAction(int kind) { _reserveDefAction = kind; }
    const std::string& getDefActionParams() const { return _defActionParams; }
    void setDefActionParams(const std::string& v) { _defActionParams = v; }
    const std::string& getDefActionEndInfo() const { return _defActionEndInfo; }
    void setDefActionEndInfo(const std::string& v) { _defActionEndInfo = v; }
    // The score the unit's last defence game ended with.
    int getDefActionResult() const { return _defActionResult; }
    void setDefActionResult(int v) { _defActionResult = v; }

protected:
    BattleUnitDefAction() = default;
    ~BattleUnitDefAction() = default;

    int _reserveDefAction = 0;
    std::string _defActionParams;
    std::string _defActionEndInfo;
    int _defActionResult = 0;
};
