#pragma once
#include <string>

// The mission being played. Least form: holds the mission result kind, the
// function type and deck kind of its parties and the chosen helper's user id
// now, not yet the mission, deck numbers and end state records.
class UserMissionInfo {
public:
    static UserMissionInfo* shared() { static UserMissionInfo info; return &info; }
    int getMissionResultKind() const { return _resultKind; }
    void setMissionResultKind(int kind) { _resultKind = kind; }
    int getFunctionType() const { return _functionType; }
    void setFunctionType(int type) { _functionType = type; }
    // The deck kind of the mission's parties; its active item deck is the
    // one the battle carries in.
    int getDeckKind() const { return _deckKind; }
    void setDeckKind(int kind) { _deckKind = kind; }
    // The helper chosen for the next mission; the footer buttons drop it.
    const std::string& getReinUserID() const { return _reinUserId; }
    void setReinUserID(const std::string& id) { _reinUserId = id; }
    void ClearReinUserInfo() { _reinUserId.clear(); }
private:
    int _resultKind = 0;
    int _functionType = 0;
    int _deckKind = 0;
    std::string _reinUserId;
};
