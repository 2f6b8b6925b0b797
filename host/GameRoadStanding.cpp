// When a screen of the road stands: it waits for the player.
#include "GameRoad.h"

#include "DefencePlayers.h"
#include "GameRoadParts.h"

#include "base/Log.h"
#include "core/Scene.h"
#include "arena/ArenaBattleScene.h"
#include "mission/MissionResultDropScene.h"
#include "mission/MissionResultExpScene.h"
#include "mission/MissionResultRequirementScene.h"
#include "mission/MissionScene.h"
#include "battle/overlay/BattleXQBCutinScene.h"
#include "protocol/HttpConnector.h"
#include "scene/GameScene.h"
#include "script/BaseEventScene.h"
#include "scene/ConnectEffectWaitScene.h"
#include "scene/ScreenFader.h"
#include "item/UnitDescriptionScene.h"

namespace host {

namespace {
const char* kTag = "road";

// A library page's entry playing its action or its cut-in, which go on by themselves.
bool pagePlaysItsEntry(GameScene* game) {
    auto* page = dynamic_cast<DescriptionBaseScene*>(game);
    if (!page || page->getMode() != DescriptionBaseScene::MODE_EFFECT) return false;
    const int state = page->getState();
    return page->isCutIn() || (state >= DescriptionBaseScene::STATE_MOVE && state < DescriptionBaseScene::STATE_IDLE);
}
}  // namespace

// The screen stands and waits for the player: set up, not connecting or
// changing, no fade, slide-in or request under way. A battle waits only for
// the player's order; the timing games, the cut-ins, the arena's battle and
// a story the road reads go on by themselves.
bool waitsForPlayer(GameScene* game) {
    if (!game || game->isStepScene() || game->isConnectScene() || !game->isInitialized() || game->isConnecting() ||
        game->isChangePending() || game->isSlideInRunning() || ScreenFader::getInstance()->isFading())
        return false;
    HttpConnector* connector = HttpConnector::shared();
    if (connector->count() > 0 && !connector->isFinished() && !connector->isError()) return false;
    if (dynamic_cast<MissionScene*>(game)) return battleFooter(game) == "footer";
    // A result step slides its rows out once touched to go on: it is leaving.
    if (auto* exp = dynamic_cast<MissionResultExpScene*>(game))
        if (exp->getState() == 0 || exp->getState() >= MissionResultExpScene::SLIDE_OUT_INIT) return false;
    if (auto* challenges = dynamic_cast<MissionResultRequirementScene*>(game)) {
        const int state = challenges->getState();
        if (state >= MissionResultRequirementScene::SLIDE_OUT_INIT && state <= MissionResultRequirementScene::SLIDE_OUT_END)
            return false;
    }
    if (auto* drops = dynamic_cast<MissionResultDropScene*>(game)) {
        const int state = drops->getState();
        if (state == MissionResultDropScene::SLIDE_OUT_INIT || state == MissionResultDropScene::SLIDE_OUT_UPDATE)
            return false;
    }
    return !pagePlaysItsEntry(game) && !dynamic_cast<XQBActionBaseScene*>(game) &&
           !dynamic_cast<BattledefActionBaseScene*>(game) &&
           !dynamic_cast<BattleXQBCutinScene*>(game) && !dynamic_cast<ArenaBattleScene*>(game) &&
           !dynamic_cast<BaseEventScene*>(game);
}

// The screens that pass by on their own while a request or a switch runs.
bool passesBy(GameScene* game) {
    return game && (game->isConnectScene() || game->isStepScene() || dynamic_cast<ConnectEffectWaitScene*>(game));
}

void GameRoad::watchStanding(int frame, engine::Scene* running, GameScene* game, int id) {
    if (!_untilDone || _stood || !_targetAsked || _targetFrames == 0) return;
    const bool waiting = _taps.allPlayed() && _held.empty() && !_taps.dueLater(id, _idFrames, _targetFrames) &&
                         waitsForPlayer(game);
    if (!waiting || !_standScene.is(running)) _standFrames = 0;
    _standScene.mark(running);
    if (!waiting || ++_standFrames < STAND_FRAMES) return;
    _stood = true;
    ENGINE_LOGI(kTag, "frame %d: every touch has played and scene id %d stands", frame, id);
}

}  // namespace host
