#pragma once

// The mission being played. Least form: holds the mission result kind and
// the function type of its parties now, not yet the mission, deck and end
// state records.
class UserMissionInfo {
public:
    static UserMissionInfo* shared() { static UserMissionInfo info; return &info; }
    int getMissionResultKind() const { return _resultKind; }
    void setMissionResultKind(int kind) { _resultKind = kind; }
    int getFunctionType() const { return _functionType; }
    void setFunctionType(int type) { _functionType = type; }
private:
    int _resultKind = 0;
    int _functionType = 0;
};
