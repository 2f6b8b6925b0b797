#pragma once
#include <string>

#include "base/Ref.h"
#include "master/MstTable.h"

#define TV2_COUNTER_FIELDS(X)                    \
    X(VAL, int, CounterID, "No17E6pS")           \
    X(VAL, std::string, CounterName, "s35idar9") \
    X(VAL, int, CounterValue1, "hIWFDi72")       \
    X(VAL, int, CounterValue2, "BgR6ine9")       \
    X(VAL, int, MaxCount, "hns35kNL")

// One counter and its cap.
class CounterMst : public engine::Ref {
public:
    int getCounterID() const { return _counterID; }
    void setCounterID(int v) { _counterID = v; }
    const std::string& getCounterName() const { return _counterName; }
    void setCounterName(const std::string& v) { _counterName = v; }
    int getCounterValue1() const { return _counterValue1; }
    void setCounterValue1(int v) { _counterValue1 = v; }
    int getCounterValue2() const { return _counterValue2; }
    void setCounterValue2(int v) { _counterValue2 = v; }
    // Below 1: the counter has no cap.
    int getMaxCount() const { return _maxCount; }
    void setMaxCount(int v) { _maxCount = v; }

    // count + n, held at the cap when there is one.
    long long addWithinCap(long long count, long long n) const;

private:
    int _counterID = 0;
    std::string _counterName;
    int _counterValue1 = 0;
    int _counterValue2 = 0;
    int _maxCount = 0;
};

// "F_COUNTER_MST": counters by id.
class CounterMstList : public MstMapTable<CounterMstList, int, CounterMst> {
public:
    static const MstKeyTable<CounterMst>& keyTable();
    static int recordKey(const CounterMst& record) { return record.getCounterID(); }

private:
    friend TableBase;
    CounterMstList() = default;
};

using CounterMstResponse = CounterMstList::Reader;
