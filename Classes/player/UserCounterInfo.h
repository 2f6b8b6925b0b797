#pragma once
#include "base/Ref.h"
#include "master/GenericCCMap.h"

// One of the player's named counters as the server reported it.
class UserCounterInfo : public engine::Ref {
public:
    int getCounterID() const { return _counterID; }
    void setCounterID(int v) { _counterID = v; }
    int getCount() const { return _count; }
    void setCount(int v) { _count = v; }
    // Reported with the record; value 2 holds the seconds left until a
    // resetting counter resets.
    int getCounterValue1() const { return _counterValue1; }
    void setCounterValue1(int v) { _counterValue1 = v; }
    int getCounterValue2() const { return _counterValue2; }
    void setCounterValue2(int v) { _counterValue2 = v; }

private:
    int _counterID = 0;
    int _count = 0;
    int _counterValue1 = 0;
    int _counterValue2 = 0;
};

// The counters by id, each capped by its counter table row. A counter the
// store does not hold reads 0 and changes nothing.
class UserCounterInfoList : public GenericCCMap<int, UserCounterInfo> {
public:
    static UserCounterInfoList* shared();

    int getCnt(int counterID) const;
    void setCnt(int counterID, int value);
    // count - n, never below 0.
    void decCnt(int counterID, int n);
    // count + n, held at the row's maxCount when it is 1 or more; a counter
    // without a row has no cap. Added in 64 bits and held to int's range.
    void incCnt(int counterID, int n);

private:
    UserCounterInfoList() = default;
};
