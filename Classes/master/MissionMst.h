#pragma once
#include "base/Ref.h"
#include "master/GenericCCVector.h"
#include "master/MstRecord.h"

// Filled by code, not yet by a loader: no keys.
#define TV2_MISSION_FIELDS(X)           \
    X(KEEP, int, MissionID, "")         \
    X(KEEP, int, AreaID, "")            \
    X(KEEP, int, MissionKind, "")       \
    X(KEEP, int, MissionType, "")       \
    X(KEEP, int, NormalBgmID, "")       \
    X(KEEP, int, BossBgmID, "")

// One mission: where it is, what kind it is and its music.
// Least form: the fields the mission-kind rules read now, not yet the rest
// of the row, the loader and the challenge tables.
class MissionMst : public engine::Ref {
public:
    int getMissionID() const { return _missionID; }
    void setMissionID(int v) { _missionID = v; }
    int getAreaID() const { return _areaID; }
    void setAreaID(int v) { _areaID = v; }
    int getMissionKind() const { return _missionKind; }
    void setMissionKind(int v) { _missionKind = v; }
    int getMissionType() const { return _missionType; }
    void setMissionType(int v) { _missionType = v; }
    int getNormalBgmID() const { return _normalBgmID; }
    void setNormalBgmID(int v) { _normalBgmID = v; }
    int getBossBgmID() const { return _bossBgmID; }
    void setBossBgmID(int v) { _bossBgmID = v; }

private:
    int _missionID = 0;
    int _areaID = 0;
    int _missionKind = 0;
    int _missionType = 0;
    int _normalBgmID = 0;
    int _bossBgmID = 0;
};

// "F_MISSION_MST": missions in file order.
class MissionMstList : public GenericCCVector<MissionMst> {
public:
    static MissionMstList* shared();
    // The first mission with the id, or null.
    MissionMst* getObjectWithMissionID(int missionID) const;
};
