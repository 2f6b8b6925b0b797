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

    // Regenerates up to now with the recovery interval of the type: a point
    // each time the rest timer crosses a multiple of the interval (the last
    // one as it reaches 0), never above the maximum. Worked out in one go,
    // not second by second, so a long pause costs no more than a frame.
    void decActionRestTimer(int type);
    // The rule over a span of seconds with an interval; false when it does
    // nothing (a full timer, no time gone by).
    bool regenerate(long long elapsed, int interval);
    // The recovery interval of a type from the define constants; 0 for none.
    static int recoverInterval(int type);

private:
    int _commonType = 0;
    int _point = 0;
    int _pointTimer = 0;
    int _maxPoint = 0;
    int _restTimer = 0;
    long long _lastUpdateTime = 0;
};

// The regenerating resources by common type; a reply's record replaces the
// record of its type. A type without a record reads 0 and its setters and
// count-downs do nothing.
class UserActionPointInfoList : public GenericCCMap<int, UserActionPointInfo> {
public:
    static constexpr int ACTION_POINT = 40;
    static constexpr int ARENA_TICKET = 41;
    static constexpr int QUELHUN_ORB = 42;

    static UserActionPointInfoList* shared();

    // 0 when the type has no record.
    int getPoint(int type) const;
    void setPoint(int type, int value);
    int getMaxPoint(int type) const;
    int getPointTimer(int type) const;
    int getPointRecoverTimer(int type) const;
    // The header calls it every frame for action points, the arena, side-mode
    // and result screens for theirs.
    void decActionRestTimer(int type);

    int getActionPoint() const { return getPoint(ACTION_POINT); }
    void setActionPoint(int v) { setPoint(ACTION_POINT, v); }
    int getMaxActionPoint() const { return getMaxPoint(ACTION_POINT); }
    int getActionPointTimer() const { return getPointTimer(ACTION_POINT); }
    void decActionPointRestTimer() { decActionRestTimer(ACTION_POINT); }

    int getArenaTicket() const { return getPoint(ARENA_TICKET); }
    void setArenaTicket(int v) { setPoint(ARENA_TICKET, v); }
    int getMaxArenaTicket() const { return getMaxPoint(ARENA_TICKET); }
    int getArenaTicketTimer() const { return getPointTimer(ARENA_TICKET); }
    int getArenaTicketRestTimer() const { return getPointRecoverTimer(ARENA_TICKET); }
    void decArenaTicketRestTimer() { decActionRestTimer(ARENA_TICKET); }

    int getQuelhunOrbNum() const { return getPoint(QUELHUN_ORB); }
    void setQuelhunOrbNum(int v) { setPoint(QUELHUN_ORB, v); }
    int getMaxQuelhunOrbNum() const { return getMaxPoint(QUELHUN_ORB); }
    int getQuelhunOrbTimer() const { return getPointTimer(QUELHUN_ORB); }
    int getQuelhunOrbRestTimer() const { return getPointRecoverTimer(QUELHUN_ORB); }
    void decQuelhunOrbRestTimer() { decActionRestTimer(QUELHUN_ORB); }

private:
    UserActionPointInfoList() = default;
};
