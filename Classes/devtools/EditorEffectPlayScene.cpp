#include "devtools/EditorEffectPlayScene.h"

#include "common/CommonUtils.h"
#include "master/EffectMst.h"
#include "rules/GameUtils.h"

void EditorEffectPlayScene::playEffect() {
    const int key = getItemKey();
    if (key < 0 || !EffectMstList::shared()->getObject(key)) return;
    stopAnime();
    GameUtils::playEffect(EFFECT_LAYER, key, CommonUtils::getGameCanvasWidth() / 2.0f,
                          CommonUtils::getGameCanvasHeight() / 2.0f, 0, 0, 0, 1.0f);
}

void EditorEffectGroupPlayScene::playEffect() {
    const int key = getItemKey();
    if (key < 0 || !EffectGroupMstList::shared()->getObject(key)) return;
    stopAnime();
    const engine::Rect rect(CommonUtils::getGameCanvasWidth() / 2.0f - HALF_SIZE,
                            CommonUtils::getGameCanvasHeight() / 2.0f - HALF_SIZE, HALF_SIZE * 2, HALF_SIZE * 2);
    GameUtils::playEffectWithGroupID(EFFECT_LAYER, key, rect, 0, 0);
}
