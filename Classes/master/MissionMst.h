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
    TV2_MST_FIELDS(MissionMst, TV2_MISSION_FIELDS)
};

// "F_MISSION_MST": missions in file order.
class MissionMstList : public GenericCCVector<MissionMst> {
public:
    static MissionMstList* shared();
    // The first mission with the id, or null.
    MissionMst* getObjectWithMissionID(int missionID) const;
};
