/*
 * Plays the chosen effect or effect group at the canvas centre. Both scenes check that the master
 * list holds the item's key, stop what is playing, start the effect on EFFECT_LAYER and log the
 * node count.
 */
#include "devtools/EditorEffectPlayScene.h"

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "lib/anime/MWNodeManager.h"
#include "master/EffectMst.h"
#include "rules/GameUtils.h"

namespace {

constexpr char kTag[] = "EditorPlay";

}  // namespace

void EditorEffectPlayScene::playEffect() {
    const int key = getItemKey();
    // This check comes before stopAnime, so an item without a record leaves the current animation
    // running.
    if (key < 0 || !EffectMstList::shared()->getObject(key)) {
        ENGINE_LOGI(kTag, "effect %s: no record to play", getItemId().c_str());
        return;
    }
    stopAnime();
    GameUtils::playEffect(EFFECT_LAYER, key, CommonUtils::getGameCanvasWidth() / 2.0f,
                          CommonUtils::getGameCanvasHeight() / 2.0f, 0, 0, 0, 1.0f);
    ENGINE_LOGI(kTag, "effect %d plays: %zu effect node(s)", key, MWNodeManager::shared()->getCount());
}

void EditorEffectGroupPlayScene::playEffect() {
    const int key = getItemKey();
    if (key < 0 || !EffectGroupMstList::shared()->getObject(key)) {
        ENGINE_LOGI(kTag, "effect group %s: no record to play", getItemId().c_str());
        return;
    }
    stopAnime();
    // The group takes a rectangle, not a point: a 640 x 960 canvas gives origin (288, 448) and
    // size 64 x 64.
    const engine::Rect rect(CommonUtils::getGameCanvasWidth() / 2.0f - HALF_SIZE,
                            CommonUtils::getGameCanvasHeight() / 2.0f - HALF_SIZE, HALF_SIZE * 2, HALF_SIZE * 2);
    GameUtils::playEffectWithGroupID(EFFECT_LAYER, key, rect, 0, 0);
    ENGINE_LOGI(kTag, "effect group %d plays: %zu effect node(s)", key, MWNodeManager::shared()->getCount());
}
