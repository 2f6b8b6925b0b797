/*
 * Derives a facility's type from its id: 106 gives 6, but 206 gives 0.
 */
#include "master/TownMst.h"

int TownFacilityMst::getFacilityType() const {
    const int series = m_FacilityId / 100;
    const int kind = m_FacilityId % 100;
    const int last = series == 1 ? 6 : 5;
    if (m_FacilityId < 0 || series < 1 || series > 3 || kind < 1 || kind > last) return 0;
    return kind;
}
