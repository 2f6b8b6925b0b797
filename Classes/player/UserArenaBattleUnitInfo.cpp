/*
 * Selects units of the shared list by battle number in a linear scan, either the whole deck or its
 * first unit with role 0. Both hand out the list's own objects, so a change made through them
 * shows everywhere.
 */
#include "player/UserArenaBattleUnitInfo.h"

UserArenaBattleUnitInfoList* UserArenaBattleUnitInfoList::shared() {
    static UserArenaBattleUnitInfoList list;
    return &list;
}

std::vector<UserArenaBattleUnitInfo*> UserArenaBattleUnitInfoList::findByBattleCnt(int battleCnt) const {
    std::vector<UserArenaBattleUnitInfo*> units;
    for (UserArenaBattleUnitInfo* unit : *this) {
        // A battle without units gives an empty vector, not null.
        if (unit->battleCnt == battleCnt) units.push_back(unit);
    }
    return units;
}

UserArenaBattleUnitInfo* UserArenaBattleUnitInfoList::findLeaderUnitByBattleCnt(int battleCnt) const {
    for (UserArenaBattleUnitInfo* unit : *this) {
        if (unit->battleCnt == battleCnt && unit->role == 0) return unit;
    }
    return nullptr;
}
