#pragma once
#include <map>

// When the home screen refreshes the player's state (type 0) and notices
// (type 1). Times are Unix seconds.
class UpdateInfo {
public:
    enum Type { HOME_STATE = 0, HOME_NOTICE = 1 };

    static UpdateInfo* shared();

    // Seconds between refreshes: the named constants for types 0 and 1, 300 otherwise.
    static long long getUpdateIntervalFromDefineMst(int type);
    // The refresh of the type counts as done now.
    void setUpdatetime(int type);
    // The next check asks for a refresh of the type.
    void setUpdateNow(int type);
    void setUpdateServerTime(int type, long long serverTime);
    long long getUpdateServerTime(int type) const;
    // Seconds since the last refresh; 0 for a type never refreshed.
    long long getPastTime(int type) const;
    bool isNeedUpdate(int type) const;

    void clear();

private:
    UpdateInfo();
    std::map<int, long long> _serverTime;
    std::map<int, long long> _lastUpdate;
};
