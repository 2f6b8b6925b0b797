#pragma once

// The mission being played. Least form: holds the mission result kind now,
// not yet the mission, deck and end state records.
class UserMissionInfo {
public:
    static UserMissionInfo* shared() { static UserMissionInfo info; return &info; }
    int getMissionResultKind() const { return _resultKind; }
    void setMissionResultKind(int kind) { _resultKind = kind; }
private:
    int _resultKind = 0;
};
