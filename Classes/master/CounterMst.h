#pragma once
#include <string>

#include "base/Ref.h"
#include "master/MstRecord.h"

// One counter and its cap; a cap below 1 is no cap.
#define TV2_COUNTER_FIELDS(X)                    \
    X(VAL, int, CounterID, "No17E6pS")           \
    X(VAL, std::string, CounterName, "s35idar9") \
    X(VAL, int, CounterValue1, "hIWFDi72")       \
    X(VAL, int, CounterValue2, "BgR6ine9")       \
    X(VAL, int, MaxCount, "hns35kNL")

class CounterMst : public engine::Ref {
    TV2_MST_FIELDS(CounterMst, TV2_COUNTER_FIELDS)
    // count + n, held at the cap when there is one.
    long long addWithinCap(long long count, long long n) const;
};

// "F_COUNTER_MST": counters by id.
TV2_MST_MAP_LIST(CounterMstList, int, CounterMst, getCounterID, "F_COUNTER_MST", "k9WwNS3X");
