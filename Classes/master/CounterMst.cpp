#include "master/CounterMst.h"

long long CounterMst::addWithinCap(long long count, long long n) const {
    const long long sum = count + n;
    if (_maxCount < 1 || sum < _maxCount) return sum;
    return _maxCount;
}

const MstKeyTable<CounterMst>& CounterMstList::keyTable() {
    static const MstKeyTable<CounterMst> table{
        "F_COUNTER_MST",
        "k9WwNS3X",
        {
            {"No17E6pS", &CounterMst::setCounterID},
            {"s35idar9", &CounterMst::setCounterName},
            {"hIWFDi72", &CounterMst::setCounterValue1},
            {"BgR6ine9", &CounterMst::setCounterValue2},
            {"hns35kNL", &CounterMst::setMaxCount},
        },
    };
    return table;
}
