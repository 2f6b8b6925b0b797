#include "player/UserPointInfo.h"

#include <map>

#include "master/DefineMst.h"

UserPointInfoList* UserPointInfoList::shared() {
    static UserPointInfoList* instance = new UserPointInfoList();
    return instance;
}

UserPointInfo* UserPointInfoList::getObjectWithCommonType(int type, int targetID) const {
    for (UserPointInfo* info : *this) {
        if (info->getCommonType() != type) continue;
        if (targetID <= 0 || info->getTargetID() == targetID) return info;
    }
    return nullptr;
}

int UserPointInfoList::getValue(int type, int targetID) const {
    const UserPointInfo* info = getObjectWithCommonType(type, targetID);
    return info ? info->getValue() : 0;
}

long long UserPointInfoList::getMaxPoint(int type) const {
    static const std::map<int, const char*> kCaps = {
        {30, "MAX_ZOD_CNT"},          {31, "MAX_FRIEND_POINT_CNT"}, {32, "MAX_SP_CNT"},
        {33, "MAX_ACHIEVEMENT_P_CNT"}, {40, "MAX_ACTION_POINT_CNT"}, {41, "MAX_ARENA_ORB_CNT"},
        {90, "MAX_DIA_CNT"},
    };
    if (type == 70) return 2147483647LL;
    auto it = kCaps.find(type);
    return it == kCaps.end() ? 0 : DefineMstList::shared()->getDefineValue(it->second);
}
