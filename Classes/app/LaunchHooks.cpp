#include "app/LaunchHooks.h"

#include "app/AdjustUtils.h"

#include "battle/BattleState.h"

#include "master/MstFixedTexts.h"
#include "player/UserSwitchInfo.h"
#include "protocol/BaseRequest.h"
#include "protocol/response/ScenarioResponses.h"
#include "rules/TutorialManager.h"
#include "script/MissionExitEventScene.h"
#include "script/PlayScenarioInfo.h"
#include "ui/TextManager.h"

void registerLaunchHooks() {
    MstFixedTexts::setSource([](const std::string& key) { return TextManager::shared()->getText(key); });
    BaseRequest::setTutorialEndCheck([] { return UserSwitchInfoList::shared()->isTutorialAllEnd(); });
    PlayScenarioSink::install([](int scenarioID) { PlayScenarioInfo::shared()->setScenarioID(scenarioID); });
    MissionExitEventScene::setBattleRelease([] { BattleState::shared()->releaseBattleManager(); });
    TutorialManager::setHomeArrivalHook([] { AdjustUtils::sendAdjustTrackEventTutorialHome(); });
}
