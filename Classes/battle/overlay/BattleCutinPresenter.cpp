/*
 * Turns an overlay request into a scene on the battle's host, chosen by the request's scene name.
 * Each scene gets its parameters before it is pushed, and the result tells whether the request was
 * handled.
 */
#include "battle/overlay/BattleCutinPresenter.h"

#include "battle/overlay/BattleBreakCutinScene.h"
#include "battle/overlay/BattleSkillCutinScene.h"
#include "battle/overlay/BattleTransCutinScene.h"
#include "scene/SceneUtils.h"

namespace {

// A request without parameters counts as 0.
int firstParam(const BattleManager::OverlayRequest& request) {
    return request.params.empty() ? 0 : request.params.front();
}

}  // namespace

bool presentBattleCutin(BattleManager& manager, const BattleManager::OverlayRequest& request) {
    GameScene* host = manager.getBattleScene();
    if (request.scene == "BattleSkillCutinScene") {
        if (!host) return false;
        // The showing one walks the manager's queue, new units included.
        if (!BattleSkillCutinScene::getShowing()) host->pushScene(new BattleSkillCutinScene(&manager));
        // Also true when nothing was pushed, because the scene already showing takes the request
        // over.
        return true;
    }
    if (request.scene == "BattleTransCutinScene") {
        if (!host || !request.unit) return false;
        auto* scene = new BattleTransCutinScene(&manager);
        // The text "off" selects the clearing variant, which needs no parameter; other texts start
        // the transformation.
        if (request.text == "off") scene->initParamTransClear(request.unit);
        else scene->initParamTrans(request.unit, firstParam(request));
        host->pushScene(scene);
        return true;
    }
    if (request.scene == "BattleBreakCutinScene") {
        if (!host || !request.unit) return false;
        auto* scene = new BattleBreakCutinScene(&manager);
        if (request.text == "off") scene->initParamOff(firstParam(request), request.unit);
        else scene->initParamOn(firstParam(request), request.unit);
        host->pushScene(scene);
        return true;
    }
    return false;
}

void registerBattleCutinScenes() {
    SceneUtils::registerGameScene(BattleSkillCutinScene::SCENE_ID,
                                  [](int) -> GameScene* { return new BattleSkillCutinScene(); });
}
