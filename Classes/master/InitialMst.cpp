/*
 * Works out a summoner's starting arms by looking up each arms grant in the arms table, whose rows
 * must already be there.
 */
#include "master/InitialMst.h"

#include "master/ArmsMst.h"

int InitialMstList::initialArmsIDOf(int summonerID) const {
    for (const InitialMst* grant : *this) {
        if (grant->getItemType() != ItemBaseMst::ITEM_TYPE_ARMS) continue;
        const ArmsMst* arms = ArmsMstList::shared()->getObject(grant->getItemId());
        if (arms && arms->getSummonerID() == summonerID) return grant->getItemId();
    }
    return 0;
}
