/*
 * Holds the gate's choices for the session in one shared object.
 */
#include "player/DimentionInfo.h"

#include <algorithm>

DimentionInfo* DimentionInfo::shared() {
    static DimentionInfo* instance = new DimentionInfo();
    return instance;
}

// An area already listed keeps its place: after 3, 5, choosing 3 again leaves 5 the latest.
void DimentionInfo::PushBackSelectAreaID(int areaId) {
    if (std::find(_areas.begin(), _areas.end(), areaId) == _areas.end()) _areas.push_back(areaId);
}

void DimentionInfo::Init() {
    _areas.clear();
    _lastType = 0;
    _missionArea = 0;
}
