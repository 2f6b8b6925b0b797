/*
 * Reads and changes counters in the shared map, where a missing id is looked up but never created.
 * Only incCnt consults the counter's table row; setCnt stores the value as given.
 */
#include "player/UserCounterInfo.h"

#include <algorithm>
#include <climits>

#include "master/CounterMst.h"

namespace {

int held(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

}  // namespace

UserCounterInfoList* UserCounterInfoList::shared() {
    static UserCounterInfoList* instance = new UserCounterInfoList();
    return instance;
}

int UserCounterInfoList::getCnt(int counterID) const {
    const UserCounterInfo* info = getObject(counterID);
    return info ? info->getCount() : 0;
}

void UserCounterInfoList::setCnt(int counterID, int value) {
    if (UserCounterInfo* info = getObject(counterID)) info->setCount(value);
}

void UserCounterInfoList::decCnt(int counterID, int n) {
    UserCounterInfo* info = getObject(counterID);
    if (!info) return;
    // Widened before subtracting, so the difference cannot overflow int: 3 less 5 gives -2, which
    // becomes 0.
    info->setCount(held(std::max(0LL, static_cast<long long>(info->getCount()) - n)));
}

void UserCounterInfoList::incCnt(int counterID, int n) {
    UserCounterInfo* info = getObject(counterID);
    if (!info) return;
    const CounterMst* row = CounterMstList::shared()->getObject(counterID);
    const long long count = info->getCount();
    info->setCount(held(row ? row->addWithinCap(count, n) : count + n));
}
