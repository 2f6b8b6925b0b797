// The image set a summoner wears, from the player's stores: master tables
// stand below the stores, so the body lives here.
#include <cstdlib>

#include "master/ArmsMst.h"
#include "player/UserArmsInfo.h"
#include "player/UserSummonerInfo.h"

ArmsImageMst* ArmsImageMstList::getObject(int summonerID, int functionType) const {
    const int summoner = std::abs(summonerID);
    const Appearance look = summoner == 1 ? playerAppearance() : Appearance{0, 0};
    const UserSummonerInfo* worn = UserSummonerInfoList::shared()->getObject(summoner, functionType);
    if (!worn) return nullptr;
    const UserArmsInfo* arms = UserArmsInfoList::shared()->getObjectAtUserArmsID(worn->getUserArmsID());
    if (!arms) return nullptr;
    return getObject(arms->getArmsId(), look.first, look.second);
}
