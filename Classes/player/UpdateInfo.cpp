/*
 * Tracks, per type, the server's time stamp and the moment of the last refresh, and compares the
 * seconds gone by with that type's interval. The setters restart the count, and the check reads it
 * without changing anything.
 */
#include "player/UpdateInfo.h"

#include "master/DefineMst.h"
#include "common/CommonUtils.h"

UpdateInfo* UpdateInfo::shared() {
    static UpdateInfo* instance = new UpdateInfo();
    return instance;
}

UpdateInfo::UpdateInfo() { clear(); }

void UpdateInfo::clear() {
    // A last refresh of 0 makes the past time the full Unix time, so both home types come due
    // after a clear.
    _serverTime = {{HOME_STATE, 0}, {HOME_NOTICE, 0}};
    _lastUpdate = {{HOME_STATE, 0}, {HOME_NOTICE, 0}};
}

long long UpdateInfo::getUpdateIntervalFromDefineMst(int type) {
    switch (type) {
        case HOME_STATE: return DefineMstList::shared()->getHomeUpdateIntervalSecond();
        case HOME_NOTICE: return DefineMstList::shared()->getHomeNoticeIntervalSecond();
        default: return 300;
    }
}

void UpdateInfo::setUpdatetime(int type) { _lastUpdate[type] = CommonUtils::getNowUnixTime(); }

void UpdateInfo::setUpdateNow(int type) {
    _lastUpdate[type] = CommonUtils::getNowUnixTime() - getUpdateIntervalFromDefineMst(type);
}

void UpdateInfo::setUpdateServerTime(int type, long long serverTime) {
    _serverTime[type] = serverTime;
    _lastUpdate[type] = CommonUtils::getNowUnixTime();
}

long long UpdateInfo::getUpdateServerTime(int type) const {
    auto it = _serverTime.find(type);
    return it == _serverTime.end() ? 0 : it->second;
}

long long UpdateInfo::getPastTime(int type) const {
    auto it = _lastUpdate.find(type);
    // A type with no entry counts as 0 seconds old; against the default interval of 300 it is not
    // due.
    return it == _lastUpdate.end() ? 0 : CommonUtils::getNowUnixTime() - it->second;
}

bool UpdateInfo::isNeedUpdate(int type) const { return getUpdateIntervalFromDefineMst(type) < getPastTime(type); }
