/*
 * Reads and changes point balances held in one process-wide list. Reads and changes share one
 * first-match lookup, so a change lands on the record a read would return. Increases stop at a
 * per-type cap and decreases at zero, while a plain set stores the number as given.
 */
#include "player/UserPointInfo.h"

#include <algorithm>
#include <climits>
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

namespace {

int held(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

}  // namespace

void UserPointInfoList::setValue(int type, int value, int targetID) {
    if (UserPointInfo* info = getObjectWithCommonType(type, targetID)) info->setValue(value);
}

void UserPointInfoList::incValue(int type, int n, int targetID) {
    UserPointInfo* info = getObjectWithCommonType(type, targetID);
    if (!info) return;
    long long sum = static_cast<long long>(info->getValue()) + n;
    const long long cap = getMaxPoint(type);
    // With a cap of 100, 90 + 20 stores 100; a balance already above the cap drops to it, even
    // when n is 0.
    if (cap >= 1) sum = std::min(sum, cap);
    info->setValue(held(sum));
}

void UserPointInfoList::decValue(int type, int n, int targetID) {
    UserPointInfo* info = getObjectWithCommonType(type, targetID);
    if (!info) return;
    // 5 less 8 stores 0; a negative n raises the balance, limited by int's range and not by the
    // type's cap.
    info->setValue(held(std::max(0LL, static_cast<long long>(info->getValue()) - n)));
}

long long UserPointInfoList::getMaxPoint(int type) const {
    // Holds the constants' names, not their values, so each call asks the define table afresh.
    static const std::map<int, const char*> kCaps = {
        {30, "MAX_ZOD_CNT"},          {31, "MAX_FRIEND_POINT_CNT"}, {32, "MAX_SP_CNT"},
        {33, "MAX_ACHIEVEMENT_P_CNT"}, {40, "MAX_ACTION_POINT_CNT"}, {41, "MAX_ARENA_ORB_CNT"},
        {90, "MAX_DIA_CNT"},
    };
    if (type == 70) return 2147483647LL;
    auto it = kCaps.find(type);
    return it == kCaps.end() ? 0 : DefineMstList::shared()->getDefineValue(it->second);
}
