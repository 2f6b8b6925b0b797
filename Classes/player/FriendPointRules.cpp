// The friend point rule that applies now: a master table read with the
// player's schedules, so defined on the player's floor (declared in
// master/FriendPointMst.h).
#include "master/FriendPointMst.h"
#include "player/ScheduleInfo.h"

FriendPointMst* FriendPointMstList::getBestPriorityObject(int friendType) const {
    const ScheduleInfoList* schedules = ScheduleInfoList::shared();
    FriendPointMst* best = nullptr;
    for (FriendPointMst* rule : *this) {
        if (rule->getFriendType() != friendType) continue;
        if (rule->getScheduleID() != 0 && !schedules->isOpenEnable(rule->getScheduleID())) continue;
        // Strictly greater replaces, so the first of equal priorities stays.
        if (!best || rule->getPriority() > best->getPriority()) best = rule;
    }
    return best;
}
