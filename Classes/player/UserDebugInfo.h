#pragma once

// The server's developer switches for this account. They are stored as the
// server sends them but never take effect in this build: every flag getter
// answers false (the chapter id is only a number and is returned).
class UserDebugInfo {
public:
    static UserDebugInfo* shared();

    void setTutoDebugFlg(bool v) { _tutoDebugFlg = v; }
    void setTutoChapterID(int v) { _tutoChapterID = v; }
    void setTutoAllPlayFlg(bool v) { _tutoAllPlayFlg = v; }
    void setAgeingFlg(bool v) { _ageingFlg = v; }
    void setUnitBattleCheckFlg(bool v) { _unitBattleCheckFlg = v; }
    void setDebugMode(bool v) { _debugMode = v; }

    bool isDebugMode() const { return false; }
    bool isDebugMode(bool flag) const { return isDebugMode() && flag; }
    bool getTutoDebugFlg() const { return isDebugMode(_tutoDebugFlg); }
    int getTutoChaterID() const { return _tutoChapterID; }
    bool getTutoAllPlayFlg() const { return isDebugMode(_tutoAllPlayFlg); }
    bool getAgeingFlg() const { return isDebugMode(_ageingFlg); }
    bool getUnitBattleCheckFlg() const { return isDebugMode(_unitBattleCheckFlg); }

    void clear() { *this = UserDebugInfo(); }

private:
    UserDebugInfo() = default;

    bool _tutoDebugFlg = false;
    int _tutoChapterID = 0;
    bool _tutoAllPlayFlg = false;
    bool _ageingFlg = false;
    bool _unitBattleCheckFlg = false;
    bool _debugMode = false;
};
