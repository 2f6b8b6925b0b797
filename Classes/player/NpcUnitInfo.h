#pragma once
#include <string>
#include <vector>

#include "player/UserUnitInfo.h"

class ArenaStormUnitMst;
class MissionDeckMst;
class UserArenaBattleUnitInfo;

// A unit of a mission deck or of an arena deck, which no player owns: built
// from a deck row or from the arena's unit records per use and kept in no
// store. Base status is what the fill parsed; a stat parsed as 0 takes the
// growth formula at the unit's level (the base record's rule).
class NpcUnitInfo : public UserUnitInfoBase {
public:
    NpcUnitInfo() = default;
    // Released at the end of the frame unless retained.
    static NpcUnitInfo* create();

    // Slots in this order after the base record's; the lower-case "role"
    // and "atkDropInfo" names are spelled so by their callers.
    virtual int getPosition() const { return _position; }
    virtual void setPosition(int v) { _position = v; }
    virtual int getrole() const { return _role; }
    virtual void setrole(int v) { _role = v; }
    virtual int getStormDeckNo() const { return _stormDeckNo; }
    virtual void setStormDeckNo(int v) { _stormDeckNo = v; }
    virtual int getMissionDeckNo() const { return _missionDeckNo; }
    virtual void setMissionDeckNo(int v) { _missionDeckNo = v; }
    virtual std::string getatkDropInfo() const { return _atkDropInfo; }
    virtual void setatkDropInfo(const std::string& v) { _atkDropInfo = v; }
    virtual int getLeaderSkillID() const { return _leaderSkillID; }
    virtual void setLeaderSkillID(int v) { _leaderSkillID = v; }
    virtual std::vector<int> getAltArray() const { return _altArray; }
    virtual void setAltArray(const std::vector<int>& v) { _altArray = v; }
    virtual int getAltPoint() const { return _altPoint; }
    virtual void setAltPoint(int v) { _altPoint = v; }

    // The fills set the fields their source carries; the rest keep their
    // values. Null sources change nothing.
    // A mission deck frame: its status texts read as decimal integers
    // (an empty text is 0), its skills, spheres and added points.
    void parse(const MissionDeckMst* deckRow);
    // A unit of an arena storm deck.
    void parseStormUnit(const ArenaStormUnitMst* stormUnit);
    // A unit of an arena battle deck; its last text is the attack drop text.
    void parse(const UserArenaBattleUnitInfo* arenaUnit);

protected:
    ~NpcUnitInfo() override = default;

private:
    int _position = 0;
    int _role = 1;
    int _stormDeckNo = 0;
    int _missionDeckNo = 0;
    std::string _atkDropInfo;
    int _leaderSkillID = 0;
    std::vector<int> _altArray;
    int _altPoint = 0;
};
