/*
 * Finds a unit's picture placement for one kind of screen, and gathers the explanations with a
 * comment to show during downloads.
 */
#include "master/UnitDisplayMst.h"

#include "master/UnitMst.h"

UnitDispPosMst* UnitDispPosMstList::getObject(int unitID, int sceneType) const {
    for (UnitDispPosMst* placement : *this) {
        if (placement->getUnitID() == unitID && placement->getSceneType() == sceneType) return placement;
    }
    return nullptr;
}

std::vector<UnitExplainMst*> UnitExplainMstList::getDownloadCommnetList() const {
    std::vector<UnitExplainMst*> list;
    for (const auto& entry : *this) {
        UnitExplainMst* explain = entry.second;
        if (explain->getDownloadComment().empty()) continue;
        // The unit table must be loaded before this runs; while it is empty, every explanation is
        // dropped here.
        const UnitMst* unit = UnitMstList::shared()->getObject(explain->getUnitID());
        if (unit && unit->getDictionaryFlag() != 0) list.push_back(explain);
    }
    return list;
}
