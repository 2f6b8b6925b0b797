#include "app/LaunchHooks.h"

#include "app/AdjustUtils.h"

#include "battle/BattleState.h"
#include "lib/anime/SSAnime.h"

#include "master/MstFixedTexts.h"
#include "player/UserSwitchInfo.h"
#include "player/UserTeamInfo.h"
#include "protocol/BaseRequest.h"
#include "rules/GameUtils.h"
#include "protocol/response/ScenarioResponses.h"
#include "rules/TutorialManager.h"
#include "script/MissionExitEventScene.h"
#include "script/PlayScenarioInfo.h"
#include "script/ScriptWindows.h"
#include "ui/LayerManager.h"
#include "ui/HomeHeader.h"
#include "ui/TextManager.h"

void registerLaunchHooks() {
    MstFixedTexts::setSource([](const std::string& key) { return TextManager::shared()->getText(key); });
    BaseRequest::setTutorialEndCheck([] { return UserSwitchInfoList::shared()->isTutorialAllEnd(); });
    PlayScenarioSink::install([](int scenarioID) { PlayScenarioInfo::shared()->setScenarioID(scenarioID); });
    MissionExitEventScene::setBattleRelease([] { BattleState::shared()->releaseBattleManager(); });
    TutorialManager::setHomeArrivalHook([] { AdjustUtils::sendAdjustTrackEventTutorialHome(); });
    HomeHeader::setTitleSource([] {
        const UserTeamInfo* team = UserTeamInfo::shared();
        return std::make_pair(GameUtils::createTitleString(team->getTitleInfo()),
                              GameUtils::getTitleColor3B(team->getTitleColorID()));
    });
    GameUtils::setCommentBalloonMaker([](int layer, int z, const engine::Vec2& corner, const engine::Size& size) {
        CTex9Window* balloon = createFukidasi(size, 0, 0, 250, 1, true);
        balloon->setPositionUI(corner.x, corner.y);
        LayerManager::getInstance()->addChild(layer, z, balloon);
    });
    HomeHeader::setEffectStarter([](const std::string& ssbp, const std::string& anime, float x, float y, int layer,
                                    int z) -> engine::Node* {
        return GameUtils::createEffectSpriteStudio(ssbp, anime, x, y, layer, z, 1);
    });
}
