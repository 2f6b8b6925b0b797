#pragma once
#include "base/Ref.h"
#include "master/GenericCCMap.h"

// One regenerating resource (40 action points, 41 arena tickets, 42 side-mode
// orbs) as the server last reported it.
class UserActionPointInfo : public engine::Ref {
public:
    int getCommonType() const { return _commonType; }
    void setCommonType(int v) { _commonType = v; }
    int getPoint() const { return _point; }
    void setPoint(int v) { _point = v; }
    int getPointTimer() const { return _pointTimer; }
    void setPointTimer(int v) { _pointTimer = v; }
    int getMaxPoint() const { return _maxPoint; }
    void setMaxPoint(int v) { _maxPoint = v; }
    // Seconds until the value is full again; 0 when full.
    int getRestTimer() const { return _restTimer; }
    void setRestTimer(int v) { _restTimer = v; }
    // Unix seconds of the last count-down, or of reading the reply's timer.
    long long getLastUpdateTime() const { return _lastUpdateTime; }
    void setLastUpdateTime(long long v) { _lastUpdateTime = v; }

private:
    int _commonType = 0;
    int _point = 0;
    int _pointTimer = 0;
    int _maxPoint = 0;
    int _restTimer = 0;
    long long _lastUpdateTime = 0;
};

// The regenerating resources by common type; a reply's record replaces the
// record of its type.
//
// Least form: holds and reads the records; the regeneration between replies
// (decActionRestTimer and its per-type forms) and the setters by type come
// with the balance stores.
class UserActionPointInfoList : public GenericCCMap<int, UserActionPointInfo> {
public:
    static constexpr int ACTION_POINT = 40;
    static constexpr int ARENA_TICKET = 41;
    static constexpr int QUELHUN_ORB = 42;

    static UserActionPointInfoList* shared();

    // 0 when the type has no record.
    int getPoint(int type) const;
    int getMaxPoint(int type) const;
    int getPointTimer(int type) const;
    int getPointRecoverTimer(int type) const;

    int getActionPoint() const { return getPoint(ACTION_POINT); }
    int getMaxActionPoint() const { return getMaxPoint(ACTION_POINT); }
    int getArenaTicket() const { return getPoint(ARENA_TICKET); }
    int getMaxArenaTicket() const { return getMaxPoint(ARENA_TICKET); }
    int getQuelhunOrbNum() const { return getPoint(QUELHUN_ORB); }
    int getMaxQuelhunOrbNum() const { return getMaxPoint(QUELHUN_ORB); }

private:
    UserActionPointInfoList() = default;
};
