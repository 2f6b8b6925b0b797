/*
 * Sets the base party editor up with the arena's ids in its constructor and overrides its
 * navigation. The overrides also write the function type in the shared UserState, so how the scene
 * is left decides which value stays behind.
 */
#include "quest/ArenaPartyEditMainScene.h"

#include "base/Log.h"
#include "player/UserState.h"
#include "scene/SceneUtils.h"

// Scenes autorelease themselves when built.
ArenaPartyEditMainScene::ArenaPartyEditMainScene() {
    setName("ArenaPartyEditMainScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(ARENA_TOP_SCENE_ID);
    setDeckKind(ARENA_DECK_KIND);
    setSummonerFunctionTypeValue(NORMAL_FUNCTION_TYPE);
    setHeaderActionPointType(ORB_GAUGE);
}

void ArenaPartyEditMainScene::changeBackScene() { changeStepScene(ARENA_TOP_SCENE_ID, true, 0); }

void ArenaPartyEditMainScene::changeEditSelectScene() {
    GameScene* select = SceneUtils::getGameScene(ARENA_SELECT_SCENE_ID,
                                                 {SCENE_ID, SCENE_ID, ARENA_TOP_SCENE_ID, ORB_GAUGE});
    if (!select) {
        ENGINE_LOGW("ArenaPartyEditMainScene", "no arena member choice %d registered", ARENA_SELECT_SCENE_ID);
        return;
    }
    // Back from the member choice leads to this editor, whatever the registered factory set.
    select->setBackSceneID(SCENE_ID);
    changeScene(select);
}

void ArenaPartyEditMainScene::pushScene(GameScene* scene, bool fade) {
    GameScene::pushScene(scene, fade);
    UserState::shared()->setFunctionType(NORMAL_FUNCTION_TYPE);
}

void ArenaPartyEditMainScene::onSceneVisible() {
    PartyEditMainScene::onSceneVisible();
    UserState::shared()->setFunctionType(ARENA_FUNCTION_TYPE);
}

void ArenaPartyEditMainScene::onSceneInvisible() {
    PartyEditMainScene::onSceneInvisible();
    // An exit without the footer, such as to the member choice, keeps the arena value.
    if (isFooterTouched()) UserState::shared()->setFunctionType(NORMAL_FUNCTION_TYPE);
}
