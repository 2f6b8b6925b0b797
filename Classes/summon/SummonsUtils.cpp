/*
 * Answers questions about the summon page from the shared master lists, keeping no state of its
 * own. The active page and its entries come ready from getActivePageView, while the overload with
 * a page id does the schedule filtering here.
 */
#include "summon/SummonsUtils.h"

#include "master/GachaMst.h"
#include "master/UnitShopMst.h"
#include "player/ScheduleInfo.h"
#include "player/UnitOpeResults.h"

SummonPageMst* SummonsUtils::getActivePageMst() { return SummonPageMstList::shared()->getActivePageView().page.get(); }

engine::RefVector<SummonPageDetailMst> SummonsUtils::createPageDetailMstList() {
    return SummonPageMstList::shared()->getActivePageView().entries;
}

// Runs through all entries without stopping, so a later gacha overrides an earlier one: parameters
// 5 and then 9 give 9.
int SummonsUtils::getFriendSummonId() {
    int id = 0;
    for (SummonPageDetailMst* entry : createPageDetailMstList()) {
        if (entry->getSceneType() == SCENE_TYPE_GACHA) id = entry->getParamID();
    }
    return id;
}

engine::RefVector<GetUnitInfo> SummonsUtils::getSelectResultList() {
    return NewUserUnitlList::shared()->createGetUnitInfoList();
}

engine::RefVector<SummonPageDetailMst> SummonsUtils::createPageDetailMstList(int pageId) {
    engine::RefVector<SummonPageDetailMst> shown;
    const ScheduleInfoList* schedules = ScheduleInfoList::shared();
    for (SummonPageDetailMst* entry : SummonPageDetailMstList::shared()->getObjectAtSummonPageID(pageId)) {
        const UnitShopMst* shop = UnitShopMstList::shared()->getObject(entry->getParamID());
        // An entry whose parameter matches no unit shop has no schedule to check here and is kept.
        if (shop && !schedules->isOpenEnable(shop->getScheduleID())) continue;
        shown.pushBack(entry);
    }
    return shown;
}
