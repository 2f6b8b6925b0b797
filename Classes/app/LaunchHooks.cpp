/*
 * Installs callbacks into scenes, views and requests so they can reach stores, makers and helpers
 * that live in classes they do not include. The lambdas capture nothing and look up their
 * singletons when they are called, so a hook sees the player, text or battle state of that moment,
 * not of the launch. Battle records and the price rules go through registration functions of their
 * own. The objects the makers build are handed back to the caller or attached to a layer inside
 * the hook.
 */
#include "app/LaunchHooks.h"

#include "app/AdjustUtils.h"
#include "arena/ArenaTopScene.h"

#include "battle/BattleRecordSource.h"
#include "battle/BattleState.h"
#include "battle/view/BattleUtils.h"
#include "item/ItemEditScroll.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"

#include "master/MstFixedTexts.h"
#include "player/UserSwitchInfo.h"
#include "player/UserTeamInfo.h"
#include "protocol/BaseRequest.h"
#include "quest/MissionCheckScene.h"
#include "rules/ExplainWithIconView.h"
#include "rules/GameUtils.h"
#include "protocol/response/ScenarioResponses.h"
#include "rules/TutorialManager.h"
#include "rules/UnitPriceRules.h"
#include "script/MissionExitEventScene.h"
#include "script/PlayScenarioInfo.h"
#include "script/ScriptWindows.h"
#include "ui/BgView.h"
#include "ui/HomeHeader.h"
#include "ui/LayerManager.h"
#include "ui/TextManager.h"
#include "unit/ArenaUnitEqpSphereScene.h"

void registerLaunchHooks() {
    ArenaTopScene::setSphereListMaker([]() -> GameScene* { return ArenaUnitEqpSphereScene::create(); });
    // The mission check draws its item decks lowered, under the party strip.
    MissionCheckScene::setItemPageMaker([](GameScene* scene, int functionType, int deckNo, int tagBase) -> ScrlObject* {
        ItemEditScroll* page = ItemEditScroll::create();
        // The page gets its scene, function type, deck number and tag base before initialize()
        // runs. It is returned without being added to a layer here.
        page->setParam(scene, functionType, deckNo, tagBase, true);
        page->initialize();
        return page;
    });
    registerBattleRecordSource();
    registerUnitPriceRules();
    registerArmsPriceRules();
    MstFixedTexts::setSource([](const std::string& key) { return TextManager::shared()->getText(key); });
    BaseRequest::setTutorialEndCheck([] { return UserSwitchInfoList::shared()->isTutorialAllEnd(); });
    PlayScenarioSink::install([](int scenarioID) { PlayScenarioInfo::shared()->setScenarioID(scenarioID); });
    MissionExitEventScene::setBattleRelease([] { BattleState::shared()->releaseBattleManager(); });
    TutorialManager::setHomeArrivalHook([] { AdjustUtils::sendAdjustTrackEventTutorialHome(); });
    HomeHeader::setTitleSource([] {
        // Team info is read at each call, so a title changed during play shows the next time the
        // header asks. The pair holds the text first, then its colour.
        const UserTeamInfo* team = UserTeamInfo::shared();
        return std::make_pair(GameUtils::createTitleString(team->getTitleInfo()),
                              GameUtils::getTitleColor3B(team->getTitleColorID()));
    });
    GameUtils::setCommentBalloonMaker([](int layer, int z, const engine::Vec2& corner, const engine::Size& size) {
        // The balloon is created at 0, 0 and then moved to the caller's corner. The hook attaches
        // it to the layer itself and returns nothing.
        CTex9Window* balloon = createFukidasi(size, 0, 0, 250, 1, true);
        balloon->setPositionUI(corner.x, corner.y);
        LayerManager::getInstance()->addChild(layer, z, balloon);
    });
    HomeHeader::setEffectStarter([](const std::string& ssbp, const std::string& anime, float x, float y, int layer,
                                    int z) -> engine::Node* {
        return GameUtils::createEffectSpriteStudio(ssbp, anime, x, y, layer, z, 1);
    });
    ExplainWithIconView::setSkillIconMaker([](int iconId) { return BattleUtils::createSkillIcon(iconId); });
    // The hooks are matched by position: effect sound, player start, update, player removal. The
    // third one steps the whole shared animation list, not a single player.
    BgView::setEffectHooks({
        [](const EffectMst* effect) { GameUtils::effectMstPlaySound(effect, 0); },
        [](const std::string& fileText, float x, float y, int layer, int z) -> ss::Player* {
            // What this returns must be an SSAnime, because the removal hook below casts back to
            // that type without a runtime check.
            return GameUtils::createEffectSpriteStudio(fileText, x, y, layer, z, 0, 0);
        },
        [] { SSAnimeList::shared()->update(1.0f); },
        // Every player the view holds came from the start hook above.
        [](ss::Player* player) { SSAnimeList::shared()->removeAnime(static_cast<SSAnime*>(player)); },
    });
}
