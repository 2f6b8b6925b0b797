// The arms list sorting of SummonerUnitUtils, and the crafting recipes
// sorted by the arms they make.
#include <algorithm>

#include "master/ArmsMst.h"
#include "player/ArmsSortInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserUnitInfo.h"
#include "rules/GameUtils.h"
#include "rules/SummonerUnitUtils.h"

// std::sort needs a strict order, so two rows equal in value and both ids compare false either
// way. It does not keep the input order on ties; the two ids settle them, so the same arms come
// out in the same order each time.
bool SummonerUnitUtils::ArmsSortStruct::asc(const ArmsSortStruct& a, const ArmsSortStruct& b) {
    if (a.value != b.value) return a.value < b.value;
    if (a.armsId != b.armsId) return a.armsId < b.armsId;
    return a.userArmsId < b.userArmsId;
}

// Only the value comparison is turned round, so this is not asc read backwards: of two arms with
// value 5 and arms ids 101 and 102, 101 comes first in both orders.
bool SummonerUnitUtils::ArmsSortStruct::desc(const ArmsSortStruct& a, const ArmsSortStruct& b) {
    if (a.value != b.value) return a.value > b.value;
    if (a.armsId != b.armsId) return a.armsId < b.armsId;
    return a.userArmsId < b.userArmsId;
}

int SummonerUnitUtils::getSortArmsValue(int sortState, UserArmsInfo* arms) {
    // A null arms and a missing row both end in the 0 below, so the switch can use arms and row
    // unchecked.
    const ArmsMst* row = arms ? ArmsMstList::shared()->getObject(arms->getArmsId()) : nullptr;
    if (!row) return 0;
    // The four totals are those the unit screens show for the arms.
    auto total = [arms](int (UserUnitInfo::*stat)()) {
        UserUnitInfo* unit = GameUtils::copyUnitInfo(arms);
        return unit ? (unit->*stat)() : 0;
    };
    switch (sortState) {
        case 0: return row->getElement();  // unlike a unit's, element 0 stays 0
        case 1: return arms->getLv();
        case 2: return row->getRare();
        case 3: return row->getCost();
        case 4: return total(&UserUnitInfo::getTotalHp);
        case 5: return total(&UserUnitInfo::getTotalAtk);
        case 6: return total(&UserUnitInfo::getTotalDef);
        case 7: return total(&UserUnitInfo::getTotalMDef);
        case 8: return arms->getReceiveDate();
        case 12: return arms->getFavorite();
        // With the same 0 for every row, the list falls back to the id tie-breaks, ascending
        // whatever the order flag of 0 or 1.
        default: return 0;
    }
}

SummonerUnitUtils::ArmsList SummonerUnitUtils::sortArmsList(const ArmsList& list, int sortState, int orderFlag) {
    std::vector<ArmsSortStruct> rows;
    rows.reserve(list.size());
    for (UserArmsInfo* arms : list) {
        // The value is taken once per entry before sorting, so states 4 to 7 do not build a unit
        // at each comparison. Entries must not be null, since their ids are read here.
        rows.push_back({getSortArmsValue(sortState, arms), arms->getArmsId(), arms->getUserArmsId(), arms});
    }
    if (orderFlag == 0) std::sort(rows.begin(), rows.end(), ArmsSortStruct::asc);
    if (orderFlag == 1) std::sort(rows.begin(), rows.end(), ArmsSortStruct::desc);
    ArmsList out;
    for (const ArmsSortStruct& row : rows) out.pushBack(row.arms);
    return out;
}

SummonerUnitUtils::ArmsList SummonerUnitUtils::sortArmsList(const ArmsList& list) {
    const ArmsSortInfo* settings = ArmsSortInfo::shared();
    return sortArmsList(list, settings->getSortState(), settings->getOrderFlg());
}

std::vector<RecipeMst*> SummonerUnitUtils::sortArmsRecipeList(const RecipeList& recipes) {
    // The result holds recipes looked up again from the sorted arms ids, not the input pointers,
    // so it need not match the input one to one.
    return userArms2RecipeList(sortArmsList(recipe2UserArmsList(recipes)));
}
