#include "master/MissionMst.h"

MissionMstList* MissionMstList::shared() {
    static MissionMstList* instance = new MissionMstList();
    return instance;
}

MissionMst* MissionMstList::getObjectWithMissionID(int missionID) const {
    for (MissionMst* m : *this) {
        if (m->getMissionID() == missionID) return m;
    }
    return nullptr;
}
