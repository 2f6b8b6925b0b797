#include "player/UserActionPointInfo.h"

#include <algorithm>
#include <climits>

#include "common/CommonUtils.h"
#include "master/DefineMst.h"

namespace {

// How many multiples of interval (> 0) lie in [0, x]; none for x below 0.
long long multiplesUpTo(long long x, long long interval) { return x < 0 ? 0 : x / interval + 1; }

}  // namespace

int UserActionPointInfo::recoverInterval(int type) {
    const DefineMstList* defines = DefineMstList::shared();
    switch (type) {
        case UserActionPointInfoList::ACTION_POINT: return defines->getRecoverTimeAction();
        case UserActionPointInfoList::ARENA_TICKET: return defines->getRecoverTimeArenaOrb();
        case UserActionPointInfoList::QUELHUN_ORB: return defines->getRecoverTimeQuelhunOrb();
        default: return 0;
    }
}

bool UserActionPointInfo::regenerate(long long elapsed, int interval) {
    if (_restTimer == 0 || elapsed <= 0) return false;
    long long gained = 0;
    if (_restTimer < 0) {
        // A timer the server left below 0 still takes its one step before it stops.
        const long long to = static_cast<long long>(_restTimer) - 1;
        if (interval > 0 && to % interval == 0) gained = 1;
        _restTimer = static_cast<int>(std::max<long long>(to, INT_MIN));
    } else {
        // The timer runs down to 0 at most; a point for each multiple of the
        // interval among the values it takes, [to, from - 1].
        const long long from = _restTimer;
        const long long to = from - std::min(elapsed, from);
        if (interval > 0) gained = multiplesUpTo(from - 1, interval) - multiplesUpTo(to - 1, interval);
        _restTimer = static_cast<int>(to);
    }
    // Capped at every step, so a value above the maximum comes down to it too.
    _point = static_cast<int>(std::min<long long>(static_cast<long long>(_point) + gained, _maxPoint));
    return true;
}

void UserActionPointInfo::decActionRestTimer(int type) {
    const long long now = CommonUtils::getNowUnixTime();
    if (regenerate(now - _lastUpdateTime, recoverInterval(type))) _lastUpdateTime = now;
}

UserActionPointInfoList* UserActionPointInfoList::shared() {
    static UserActionPointInfoList* instance = new UserActionPointInfoList();
    return instance;
}

int UserActionPointInfoList::getPoint(int type) const {
    const UserActionPointInfo* info = getObject(type);
    return info ? info->getPoint() : 0;
}

void UserActionPointInfoList::setPoint(int type, int value) {
    if (UserActionPointInfo* info = getObject(type)) info->setPoint(value);
}

int UserActionPointInfoList::getMaxPoint(int type) const {
    const UserActionPointInfo* info = getObject(type);
    return info ? info->getMaxPoint() : 0;
}

int UserActionPointInfoList::getPointTimer(int type) const {
    const UserActionPointInfo* info = getObject(type);
    return info ? info->getPointTimer() : 0;
}

int UserActionPointInfoList::getPointRecoverTimer(int type) const {
    const UserActionPointInfo* info = getObject(type);
    return info ? info->getRestTimer() : 0;
}

void UserActionPointInfoList::decActionRestTimer(int type) {
    if (UserActionPointInfo* info = getObject(type)) info->decActionRestTimer(type);
}
