#include "player/UserArmsInfo.h"

#include "master/ArmsMst.h"
#include "player/UserSwitchInfo.h"

UserArmsInfoList* UserArmsInfoList::shared() {
    // Lives for the process; its one reference is never given up.
    static UserArmsInfoList* instance = new UserArmsInfoList();
    return instance;
}

std::vector<UserArmsInfo*> UserArmsInfoList::getObjectListAtArmsID(int armsId) const {
    std::vector<UserArmsInfo*> out;
    for (UserArmsInfo* a : *this) {
        if (a->getArmsId() == armsId) out.push_back(a);
    }
    return out;
}

int UserArmsInfoList::getCountFromSummonerID(int summonerId) const {
    if (UserSwitchInfoList::shared()->isOpenHeroMeetHeroine()) return getCount();
    int n = 0;
    for (const UserArmsInfo* a : *this) {
        const ArmsMst* mst = ArmsMstList::shared()->getObject(a->getArmsId());
        if (mst && mst->getSummonerID() == summonerId) ++n;
    }
    return n;
}

int UserArmsInfoList::getCountAtArmsIDWithFunctionType(int armsId, int functionType) const {
    int n = 0;
    for (const UserArmsInfo* a : *this) {
        if (a->getArmsId() != armsId) continue;
        const ArmsMst* mst = ArmsMstList::shared()->getObject(armsId);
        if (mst && (functionType != 2 || mst->getSummonerID() == 2)) ++n;
    }
    return n;
}
