/*
 * Adapts the party member choice to the arena. The constructor fills in the arena's scene ids,
 * deck kind and gauge, and Create may then replace the back and next scenes from its params. The
 * push and visibility hooks switch the function type in the shared user state, which outlives this
 * scene.
 */
#include "unit/ArenaPartyEditSelectScene.h"

#include "player/UserState.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/MissionRequests.h"

ArenaPartyEditSelectScene* ArenaPartyEditSelectScene::Create(const std::vector<int>& params) {
    auto* select = new ArenaPartyEditSelectScene();
    // Params are positional: a single entry replaces only the back scene, and an empty list keeps
    // both constructor defaults.
    if (params.size() > 0) select->setBackSceneID(params[0]);
    if (params.size() > 1) select->setNextSceneID(params[1]);
    return select;
}

// Scenes autorelease themselves when built.
ArenaPartyEditSelectScene::ArenaPartyEditSelectScene() {
    setName("ArenaPartyEditSelectScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(ARENA_PARTY_EDIT_SCENE_ID);
    setNextSceneID(ARENA_PARTY_EDIT_SCENE_ID);
    setReturnBackSceneID(ARENA_TOP_SCENE_ID);
    setDeckKind(ARENA_DECK_KIND);
    setHeaderActionPointType(ORB_GAUGE);
}

void ArenaPartyEditSelectScene::requestConnect() {
    if (DeckEditRequest* request = DeckEditRequest::create(ARENA_DECK_KIND, 0))
        ConnectRequestList::shared()->addObject(request);
}

void ArenaPartyEditSelectScene::changeNextScene() { changeScene(getNextSceneID()); }

void ArenaPartyEditSelectScene::pushScene(GameScene* scene, bool fade) {
    GameScene::pushScene(scene, fade);
    UserState::shared()->setFunctionType(NORMAL_FUNCTION_TYPE);
}

void ArenaPartyEditSelectScene::onSceneVisible() {
    PartyEditSelectScene::onSceneVisible();
    // Set again on each showing, because pushScene left the normal type behind.
    UserState::shared()->setFunctionType(ARENA_FUNCTION_TYPE);
}

void ArenaPartyEditSelectScene::onSceneInvisible() {
    PartyEditSelectScene::onSceneInvisible();
    // Without a footer touch this hook leaves the function type as it stands.
    if (isFooterTouched()) UserState::shared()->setFunctionType(NORMAL_FUNCTION_TYPE);
}
