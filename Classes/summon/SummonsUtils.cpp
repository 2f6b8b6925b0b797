#include "summon/SummonsUtils.h"

#include "master/GachaMst.h"
#include "player/UnitOpeResults.h"

SummonPageMst* SummonsUtils::getActivePageMst() { return SummonPageMstList::shared()->getActivePageView().page.get(); }

engine::RefVector<SummonPageDetailMst> SummonsUtils::createPageDetailMstList() {
    return SummonPageMstList::shared()->getActivePageView().entries;
}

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
