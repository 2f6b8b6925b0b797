/*
 * Adds to a count; with cap 99, 95 + 10 gives 99.
 */
#include "master/CounterMst.h"

long long CounterMst::addWithinCap(long long count, long long n) const {
    const long long sum = count + n;
    if (m_MaxCount < 1 || sum < m_MaxCount) return sum;
    return m_MaxCount;
}
