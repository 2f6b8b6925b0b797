#pragma once
#include "base/RefVector.h"

#include "player/UnitOpeResults.h"
class SummonPageDetailMst;
class SummonPageMst;

// The summon top's page: the open page that wins and the entries it shows.
class SummonsUtils {
public:
    SummonsUtils() = delete;
    static constexpr int SCENE_TYPE_GACHA = 3;

    // The open page that wins, or null.
    static SummonPageMst* getActivePageMst();
    // The active page's entries to show, in table order: an entry naming a
    // unit shop whose schedule is closed is left out. Empty without a page.
    static engine::RefVector<SummonPageDetailMst> createPageDetailMstList();
    // The entries of that page filtered the same way (empty for no such page).
    static engine::RefVector<SummonPageDetailMst> createPageDetailMstList(int pageId);
    // The gacha the last gacha entry of the page names; 0 without one.
    static int getFriendSummonId();
    // The units a summon produced, in NewUserUnitlList's order; ids the unit
    // list does not hold are skipped. The gacha's list is the same.
    static engine::RefVector<GetUnitInfo> getSelectResultList();
    static engine::RefVector<GetUnitInfo> getGachaResultList() { return getSelectResultList(); }
};
