/*
 * Sends the two server requests that frame an arena battle, both from initConnect. The start scene
 * sends its request and fades to the battle from initialize, keeping the screen's layers switched
 * off while it is visible. The end scene first marks the last battle record as settled, then
 * reports the win or loss, and moves to the judgement from updateEvent once it is initialized.
 */
#include "arena/ArenaBattleConnectScenes.h"

#include "lib/anime/EdgeAnime.h"
#include "lib/cri/CriLibraryContextManager.h"
#include "player/UserArenaBattleInfo.h"
#include "ui/LayerManager.h"

namespace {

// The screen's layers under the header that a connect scene keeps still.
constexpr int kFirstScreenLayer = 2;
constexpr int kLastScreenLayer = 70;

// Going invisible must switch on the same layers that becoming visible switched off, so both go
// through here; a layer missing from one of the two calls would stay off for the next scene.
void setScreenLayersActive(GameScene* scene, bool active) {
    scene->setLayerActive(kFirstScreenLayer, kLastScreenLayer, active);
    scene->setLayerActive(ArenaBattleStartConnectScene::SUB_HEADER_LAYER, active);
    scene->setLayerActive(LayerManager::LAYER_HEADER, active);
}

}  // namespace

// ---------------------------------------------------------------- start

ArenaBattleStartConnectScene::ArenaBattleStartConnectScene() : GameScene(SUB_HEADER_LAYER) {
    setName("ArenaBattleStartConnectScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(HOME_SCENE_ID);
}

void ArenaBattleStartConnectScene::onInitializeParams(InitializeParams& params) const {
    params.headerMode = 0;
    params.footerMode = 0;
}

void ArenaBattleStartConnectScene::initConnect() {
    setUseConnectScene(true);
    accessPhp(new ArenaBattleStartRequest());
}

void ArenaBattleStartConnectScene::initialize() {
    slideOutSubHeader();
    changeSceneWithFadeBlack(BATTLE_SCENE_ID);
}

void ArenaBattleStartConnectScene::onSceneVisible() {
    GameScene::onSceneVisible();
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    setScreenLayersActive(this, false);
}

void ArenaBattleStartConnectScene::onSceneInvisible() {
    clearLayer(1);
    clearWorkLayer();
    setScreenLayersActive(this, true);
}

// ---------------------------------------------------------------- end

ArenaBattleEndConnectScene::ArenaBattleEndConnectScene(ArenaBattleEndRequest::eType type)
    : GameScene(SUB_HEADER_LAYER), _type(type) {
    setName("ArenaBattleEndConnectScene");
    // Any type other than WIN takes the lose scene's ID.
    setMySceneID(type == ArenaBattleEndRequest::WIN ? WIN_SCENE_ID : LOSE_SCENE_ID);
}

void ArenaBattleEndConnectScene::initConnect() {
    EdgeAnimeList::shared()->removeAllAnime();
    setUseConnectScene(true);
    // Settled before the request leaves: a restart while it runs goes to the
    // judgement instead of replaying the battle.
    if (UserArenaBattleInfo* last = UserArenaBattleInfoList::shared()->getBack()) {
        last->battleState = SETTLED_STATUS;
        last->arenaText4.clear();
    }
    accessPhp(new ArenaBattleEndRequest(_type));
}

void ArenaBattleEndConnectScene::initialize() {
    // Leaving the app now no longer abandons a battle.
    CriLibraryContextManager::shared()->setArenaStartFlg(false);
}

void ArenaBattleEndConnectScene::updateEvent() {
    // initialize only clears the flag, so the scene change waits here for isInitialized. _left
    // lets it be requested once, however many frames still follow.
    if (_left || !isInitialized()) return;
    _left = true;
    changeScene(JUDGE_SCENE_ID);
}
