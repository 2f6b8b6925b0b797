// The CommonUtils answers that come from the session state.
#include "common/CommonUtils.h"

#include "player/UserState.h"

bool CommonUtils::isDrawStatusBar() { return UserState::shared()->getDeviceAspectType() % 2 != 0; }

std::string CommonUtils::getUniqID() { return UserState::shared()->getPushDeviceToken(); }
