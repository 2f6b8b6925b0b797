#include "master/InitialMst.h"

#include "master/ArmsMst.h"

const MstKeyTable<InitialMst>& InitialMstList::keyTable() {
    static const MstKeyTable<InitialMst> table{
        "F_INITIAL_MST",
        "9hps1S4e",
        {
            {"N1b6SUW4", &InitialMst::setId},
            {"chi8BwY9", &InitialMst::setItemType},
            {"TdDHf59J", &InitialMst::setItemId},
            {"EF16dQxK", &InitialMst::setValue},
            {"D9wXQI2V", &InitialMst::setLv},
        },
    };
    return table;
}

int InitialMstList::initialArmsIDOf(int summonerID) const {
    for (const InitialMst* grant : *this) {
        if (grant->getItemType() != ItemBaseMst::ITEM_TYPE_ARMS) continue;
        const ArmsMst* arms = ArmsMstList::shared()->getObject(grant->getItemId());
        if (arms && arms->getSummonerID() == summonerID) return grant->getItemId();
    }
    return 0;
}
