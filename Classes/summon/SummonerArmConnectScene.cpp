/*
 * Runs one server request per visit and moves on when it has passed. The base class drives the
 * steps: initConnect sends what createRequest builds, and updateEvent polls until the scene is
 * initialized, then calls changeNextScene. The two subclasses supply the request and the
 * destination; the fusion one also holds a black cover over the screen during the wait.
 */
#include "summon/SummonerArmConnectScene.h"

#include "player/MessageState.h"
#include "protocol/request/ArmsRequests.h"
#include "summon/SommonerArmEvoPlayScene.h"
#include "ui/GraphicUtils.h"

using namespace engine;

// Scenes autorelease themselves when built.
SummonerArmConnectScene::SummonerArmConnectScene(int sceneId, int backSceneId)
    : GameScene(TOP_LAYER), _backSceneId(backSceneId) {
    setMySceneID(sceneId);
    setDownloadFilesFlg(false);
    setLoadingFilesFlg(false);
}

SummonerArmConnectScene::~SummonerArmConnectScene() { refreshHeader(); }

void SummonerArmConnectScene::initConnect() {
    setUseConnectScene(true);
    accessPhp(createRequest());
}

// Once the reply passed; a pending change stops the calls, so this runs once.
void SummonerArmConnectScene::updateEvent() {
    if (isInitialized() && !isChangePending()) changeNextScene();
}

void SummonerArmConnectScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // Skipped when the scene is shown again after the reply has passed.
    if (!isInitialized()) clearWorkLayer();
}

void SummonerArmConnectScene::noticeOK(int id) {
    GameScene::noticeOK(id);
    // Notices closed with another id leave the scene where it is.
    if (id == MessageState::NOTICE_BACK) changeScene(_backSceneId);
}

// ---------------------------------------------------------------- evolution

SummonerArmEvoConnectScene::SummonerArmEvoConnectScene() : SummonerArmConnectScene(SCENE_ID, LIST_SCENE_ID) {
    setName("SummonerArmEvoConnectScene");
}

BaseRequest* SummonerArmEvoConnectScene::createRequest() { return new ArmsEvoRequest(); }

void SummonerArmEvoConnectScene::changeNextScene() { changeScene(SommonerArmEvoPlayScene::create()); }

// ---------------------------------------------------------------- fusion

SummonerArmMixConnectScene::SummonerArmMixConnectScene() : SummonerArmConnectScene(SCENE_ID, BASE_SCENE_ID) {
    setName("SummonerArmMixConnectScene");
}

BaseRequest* SummonerArmMixConnectScene::createRequest() { return new ArmsMixRequest(); }

void SummonerArmMixConnectScene::changeNextScene() { changeScene(PLAY_SCENE_ID); }

void SummonerArmMixConnectScene::onSceneVisible() {
    // Read before the base call, so it reflects the state on entry.
    const bool first = !isInitialized();
    SummonerArmConnectScene::onSceneVisible();
    // The fade to black carries on over the whole screen while the request runs.
    if (first)
        GraphicUtils::fillRect(COVER_LAYER, static_cast<float>(getScreenStartX()), 0,
                               static_cast<float>(getScreenWidth()), static_cast<float>(getScreenHeight()),
                               Color3B(0, 0, 0), 0, 255);
}

void SummonerArmMixConnectScene::onSceneInvisible() {
    SummonerArmConnectScene::onSceneInvisible();
    // The cover has a layer of its own above TOP_LAYER, so it is cleared by hand here.
    clearLayer(COVER_LAYER);
}
