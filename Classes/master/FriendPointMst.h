#pragma once
#include "base/Ref.h"
#include "master/MstRecord.h"

// One friend point rule: the points earned for taking a reinforcement unit
// of a friend type, while its schedule is open (0: always).
#define TV2_FRIEND_POINT_FIELDS(X)              \
    X(VAL, int, FriendPointID, "EyS6u9kp")      \
    X(VAL, int, ExtraValue1, "31YmCVJS")        \
    X(VAL, int, FriendType, "96Nxs2WQ")         \
    X(VAL, int, Point, "J3stQ7jd")              \
    X(VAL, int, Priority, "yu18xScw")           \
    X(VAL, int, ScheduleID, "UYJk1GR4")

class FriendPointMst : public engine::Ref {
    TV2_MST_FIELDS(FriendPointMst, TV2_FRIEND_POINT_FIELDS)
};

// "F_FRIEND_POINT_MST": the rules in file order; a rule of id 0 is never held.
class FriendPointMstList : public MstVectorTable<FriendPointMstList, FriendPointMst> {
    TV2_MST_TABLE(FriendPointMstList, "F_FRIEND_POINT_MST", "vxH5tn1i")

    // Takes over the reference; a rule of id 0 is released instead.
    void addObject(FriendPointMst* record);
    bool acceptRecord(const FriendPointMst& record) const { return record.getFriendPointID() != 0; }
    // The first rule of that id (a lookup by id, not by position), or null.
    FriendPointMst* getObjectAtIndex(int friendPointID) const;
    // Of the rules for the friend type whose schedule is open now, the one of
    // greatest priority (the first of equal ones); null when none applies.
    // Defined in player/FriendPointRules.cpp (it reads the schedules).
    FriendPointMst* getBestPriorityObject(int friendType) const;
};
using FriendPointMstResponse = FriendPointMstList::Reader;
