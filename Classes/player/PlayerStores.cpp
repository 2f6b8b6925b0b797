#include "player/PlayerStores.h"

#include "master/ArmsMst.h"
#include "master/ItemMst.h"
#include "master/MstConditions.h"
#include "player/UserSwitchInfo.h"
#include "player/UserTeamInfo.h"

void registerPlayerStores() {
    MstSwitchConditions::set(
        [](const std::string& need) { return UserSwitchInfoList::shared()->isSwitchValid(need); },
        [](const std::string& hide) { return UserSwitchInfoList::shared()->isHideSwitchValid(hide); });
    ItemMst::setTeamLevelSource([] { return UserTeamInfo::shared()->getLv(); });
    ArmsImageMstList::setAppearanceSource([] {
        const UserTeamInfo* team = UserTeamInfo::shared();
        return ArmsImageMstList::Appearance{team->getSummonerSex(), team->getSummonerHair()};
    });
}
