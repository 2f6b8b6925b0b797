#include "player/PlayerStores.h"

#include "master/MstConditions.h"
#include "player/UserSwitchInfo.h"
#include "protocol/BaseRequest.h"

void registerPlayerStores() {
    BaseRequest::setTutorialEndCheck([] { return UserSwitchInfoList::shared()->isTutorialAllEnd(); });
    MstSwitchConditions::set(
        [](const std::string& need) { return UserSwitchInfoList::shared()->isSwitchValid(need); },
        [](const std::string& hide) { return UserSwitchInfoList::shared()->isHideSwitchValid(hide); });
}
