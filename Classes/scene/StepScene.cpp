#include "scene/StepScene.h"

#include "base/Log.h"
#include "constants/ColorPalette.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/HttpConnector.h"
#include "common/CommonUtils.h"
#include "player/MissionRepeatConfigInfo.h"
#include "ui/LayerManager.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"

StepScene::StepScene() : GameScene(LayerManager::LAYER_SUB_HEADER) {
    setName("StepScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(0);
    setProcessingScene(true);
    setConnectErrorHandling(true);
}

void StepScene::initialize() {
    if (ConnectRequestList::shared()->getCount() == 0) return;
    _cover = GraphicUtils::fillRect(LayerManager::LAYER_BACKGROUND, static_cast<float>(getScreenStartX()),
                                    static_cast<float>(getScreenStartY()),
                                    static_cast<float>(CommonUtils::getScreenWidth()),
                                    static_cast<float>(CommonUtils::getScreenHeight()), COLOR_BLACK, COVER_Z_ORDER, 255);
}

void StepScene::updateEvent() {
    ConnectRequestList* queue = ConnectRequestList::shared();
    if (_sendState == SEND_READY) {
        if (_nextIndex < queue->getCount()) {
            _sending = queue->getObject(_nextIndex);
            accessPhp(_sending);
            _sendState = SEND_WAITING;
        } else {
            _sendState = SEND_DONE;
        }
    }
    // A reply that could not be read stored nothing that we know of; a
    // request sent without waiting fails with no connect scene to tell it.
    if (_sendState == SEND_WAITING && HttpConnector::shared()->isError()) {
        onConnectError();
        return;
    }
    if (_sendState == SEND_WAITING && HttpConnector::shared()->isFinished()) {
        // Answered: it leaves the queue, and a retry will not send it again.
        queue->removeObject(_sending);
        _sending = nullptr;
        _sendState = SEND_READY;
    }
    if (_sendState == SEND_DONE) {
        _sendState = SEND_LEFT;
        changeNextScene();
    }
}

void StepScene::changeNextScene() {
    if (_pushStep) {
        popScene();
        return;
    }
    if (_nextScene) {
        engine::RefPtr<GameScene> next = _nextScene;
        _nextScene.reset();
        if (_fadeBlack) {
            changeSceneWithFadeBlack(next.get());
        } else {
            changeScene(next.get());
        }
        return;
    }
    if (_fadeBlack) {
        changeSceneWithFadeBlack(_nextSceneId);
    } else {
        changeScene(_nextSceneId);
    }
}

void StepScene::noticeOK(int id) {
    GameScene::noticeOK(id);
    if (id == RETRY_NOTICE_ID) {
        retryScene();
    } else {
        changeBackScene();
    }
}

void StepScene::onConnectError() {
    HttpConnector* connector = HttpConnector::shared();
    if (MissionRepeatConfigInfo::shared()->getAutoRepeatFlg() && connector->getRetryCnt() <= 2) {
        // Automatic repetition tries again by itself, behind a new connect scene.
        dropFailedRequest();
        setConnecting(true);
        connector->retry();
        return;
    }
    dropFailedRequest();
    _sendState = SEND_FAILED;
    changeConnectErrorScene(RETRY_NOTICE_ID);
}

void StepScene::confirmAnswerYes(int id) {
    if (id == RETRY_NOTICE_ID && _sendState == SEND_FAILED) retryScene();
}

void StepScene::confirmAnswerNo(int id) {
    if (id == RETRY_NOTICE_ID && _sendState == SEND_FAILED) changeBackScene();
}

void StepScene::retryScene() {
    _sendState = SEND_LEFT;
    if (_nextScene) {
        engine::RefPtr<GameScene> next = _nextScene;
        _nextScene.reset();
        changeStepScene(next.get());
        return;
    }
    changeStepScene(_nextSceneId, true, 0);
}

void StepScene::changeBackScene() {
    _sendState = SEND_LEFT;
    // Going back gives up what this step was to send: the server never
    // stored it, so what the screens changed ahead of it goes back.
    ConnectRequestList::shared()->giveUpAll();
    _sending = nullptr;
    if (_pushStep) {
        popScene();
        return;
    }
    changeScene(getBackSceneID() == 0 ? HOME_SCENE_ID : getBackSceneID());
}

void StepScene::onSceneInvisible() {
    if (_cover) {
        _cover->removeFromParent();
        _cover.reset();
    }
}
