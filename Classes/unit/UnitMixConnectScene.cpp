#include "unit/UnitMixConnectScene.h"

#include "player/MessageState.h"
#include "protocol/request/UnitRequests.h"
#include "ui/GraphicUtils.h"

using namespace engine;

namespace {
const Color3B kFill(0, 0, 0);
}  // namespace

// Scenes autorelease themselves when built.
UnitMixConnectScene::UnitMixConnectScene() : GameScene(TOP_WORK_LAYER) {
    setName("UnitMixConnectScene");
    setMySceneID(SCENE_ID);
}

UnitMixConnectScene::~UnitMixConnectScene() { refreshHeader(); }

void UnitMixConnectScene::initConnect() {
    // Waits behind the connect screen: entering before the reply would drop
    // the request and show a result the server never sent.
    setUseConnectScene(true);
    clearLayer(TOP_WORK_LAYER);
    accessPhp(new UnitMixRequest());
}

// Reached only once the reply passed without a server message.
void UnitMixConnectScene::initialize() { _replied = true; }

void UnitMixConnectScene::updateEvent() {
    if (!_replied || _left) return;
    _left = true;
    changeScene(RESULT_SCENE_ID);
}

void UnitMixConnectScene::onSceneVisible() {
    const bool again = isInitialized();
    GameScene::onSceneVisible();
    if (again) return;
    clearWorkLayer();
    GraphicUtils::fillRect(FILL_LAYER, static_cast<float>(getScreenStartX()), 0, static_cast<float>(getScreenWidth()),
                           static_cast<float>(getScreenHeight()), kFill, 0, 255);
}

void UnitMixConnectScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    clearLayer(FILL_LAYER);
}

void UnitMixConnectScene::noticeOK(int id) {
    if (id == MessageState::NOTICE_BACK) {
        changeScene(BASE_SCENE_ID);
        return;
    }
    GameScene::noticeOK(id);
}
