/*
 * Searches trophy groups, trophies and grades by scanning each table in file order. The ids link
 * them: a group's id selects its trophies, and a trophy's id its grades.
 */
#include "master/TrophyMst.h"

TrophyGroupMst* TrophyGroupMstList::getObjectAtTrophyGroupID(int trophyGroupID) const {
    for (TrophyGroupMst* group : *this) {
        if (group->getTrophyGroupID() == trophyGroupID) return group;
    }
    return nullptr;
}

engine::RefVector<TrophyMst> TrophyMstList::getList(int trophyGroupID) const {
    engine::RefVector<TrophyMst> list;
    for (TrophyMst* trophy : *this) {
        // An unknown group id simply leaves the list empty.
        if (trophy->getTrophyGroupID() == trophyGroupID) list.pushBack(trophy);
    }
    return list;
}

engine::RefVector<TrophyGradeMst> TrophyGradeMstList::getList(int trophyID) const {
    engine::RefVector<TrophyGradeMst> list;
    for (TrophyGradeMst* grade : *this) {
        if (grade->getTrophyID() == trophyID) list.pushBack(grade);
    }
    return list;
}

bool TrophyGradeMstList::isAllZero(const std::string&) const {
    for (const TrophyGradeMst* grade : *this) {
        // Any non-zero value settles the answer, a negative one included.
        if (grade->getExtraInt1() != 0) return false;
    }
    return true;
}
