/*
 * Holds the screen while a server request runs, then pops itself. The first appearance records
 * which layers were active and switches them off, and leaving puts them back. In between,
 * updateEvent polls the shared connector and sorts the outcome into failed, nothing to do, still
 * running, rejected or done. Retries keep the scene in place; other endings go through
 * popConnectScene, which acts once.
 */
#include "scene/ConnectScene.h"

#include "lib/cri/CriLibraryContextManager.h"
#include "player/MessageState.h"
#include "player/MissionRepeatConfigInfo.h"
#include "protocol/HttpConnector.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "scene/ConnectEffectManager.h"

namespace {

// The layers whose activity is saved and put back: the work layers (the top
// one is switched off but not restored), the upper work layers and the
// window layers.
const int kSavedRanges[][2] = {{LayerManager::LAYER_WORK_FIRST, LayerManager::LAYER_WORK_LAST - 1},
                               {LayerManager::LAYER_UPPER_WORK_FIRST, LayerManager::LAYER_UPPER_WORK_LAST},
                               {LayerManager::LAYER_WINDOW_FIRST, LayerManager::LAYER_WINDOW_LAST}};
// Switched off while the scene shows, the sub-header too.
const int kOffRanges[][2] = {{LayerManager::LAYER_WORK_FIRST, LayerManager::LAYER_WORK_LAST},
                             {LayerManager::LAYER_UPPER_WORK_FIRST, LayerManager::LAYER_UPPER_WORK_LAST},
                             {LayerManager::LAYER_WINDOW_FIRST, LayerManager::LAYER_WINDOW_LAST},
                             {LayerManager::LAYER_SUB_HEADER, LayerManager::LAYER_SUB_HEADER}};

void setActive(int id, bool on) {
    if (GameLayer* layer = LayerManager::getInstance()->get(id)) layer->setActive(on);
}

}  // namespace

ConnectScene::ConnectScene() {
    setName("ConnectScene");
    setMySceneID(SCENE_ID);
    setDownloadFilesFlg(false);
    setLoadingFilesFlg(false);
}

void ConnectScene::setParentScene(BaseScene* parent, bool skipAnimationWait) {
    _parentScene = parent;
    _skipAnimationWait = skipAnimationWait;
}

void ConnectScene::createConnectAnime() { ConnectEffectManager::shared()->playAnime(); }
void ConnectScene::stopConnectAnime() { ConnectEffectManager::shared()->stopAnime(); }

void ConnectScene::popConnectScene() {
    if (_popped) return;
    _popped = true;
    popScene();
}

void ConnectScene::initialize() { createConnectAnime(); }

void ConnectScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // A return from a notice must not save again: the layers are already off, and their saved
    // states would be overwritten with false.
    if (isInitialized()) return;  // saved on the first appearance only
    LayerManager* layers = LayerManager::getInstance();
    for (const auto& range : kSavedRanges) {
        // Both ends of a range are included. Layers that do not exist get no entry and so are not
        // touched on restoring.
        for (int id = range[0]; id <= range[1]; ++id) {
            if (GameLayer* layer = layers->get(id)) _savedLayerStates[id] = layer->isActive();
        }
    }
    for (const auto& range : kOffRanges) {
        for (int id = range[0]; id <= range[1]; ++id) setActive(id, false);
    }
    setActive(LayerManager::LAYER_HEADER_WINDOW, false);
    setActive(LayerManager::LAYER_FOOTER, false);
}

void ConnectScene::onSceneInvisible() {
    for (const auto& [id, active] : _savedLayerStates) setActive(id, active);
    // Not part of the saved ranges, so it is switched on whatever its state was before; header and
    // footer likewise, unless locked.
    setActive(LayerManager::LAYER_SUB_HEADER, true);
    if (!_headerFooterLock) {
        setActive(LayerManager::LAYER_HEADER_WINDOW, true);
        setActive(LayerManager::LAYER_FOOTER, true);
    }
}

void ConnectScene::updateEvent() {
    if (_popped) return;
    HttpConnector* connector = HttpConnector::shared();
    // An error on an unfinished request means the request itself failed. A finished one with an
    // error is a rejected reply, handled further down, so this test has to look at both.
    if (connector->isError() && !connector->isFinished()) {
        onRequestFailed();
        return;
    }
    CriLibraryContextManager::shared()->setConnectErrorFlg(false);
    if (connector->count() == 0) {
        // Nothing was sent, or the request is gone: nothing to wait for.
        popConnectScene();
        return;
    }
    if (!connector->isFinished()) return;
    if (connector->isError()) {
        // The reply was rejected; its server message may still be on its way.
        MessageState* message = MessageState::shared();
        // Gives the message a limited number of updates to arrive: a limit of 3 would return twice
        // and go on at the third. A message already present ends the wait at once.
        if (!message->exist() && ++_messageWaitFrames < MESSAGE_WAIT_FRAMES) return;
        _messageWaitFrames = 0;
        if (MessageState::commandRetries(message->getCmd())) {
            // Cleared before the retry so that the old message is not taken for the answer to the
            // new request.
            message->clear();
            connector->retry();
            return;
        }
        popConnectScene();
        return;
    }
    // The request is done, but the emblem may finish its run first unless the opener asked to skip
    // that.
    if (!_skipAnimationWait && ConnectEffectManager::shared()->isPlay()) return;
    popConnectScene();
}

void ConnectScene::onRequestFailed() {
    HttpConnector* connector = HttpConnector::shared();
    CriLibraryContextManager::shared()->setConnectErrorFlg(true);
    if (BaseScene* parent = _parentScene.get(); parent && parent->isConnectErrorHandling()) {
        // The parent takes over the error, so this scene pops first and shows no notice. The local
        // pointer is used for the call after the pop.
        popConnectScene();
        parent->onConnectError();
        return;
    }
    // Counts 0 to 2 give the first text and 3 or more the second. Auto-repeat also stops retrying
    // silently at 3, so a lasting failure reaches the player.
    const bool retriedOften = connector->getRetryCnt() > 2;
    const std::string message = getText(retriedOften ? "CONNECT_ERROR2" : "CONNECT_ERROR");
    if (MissionRepeatConfigInfo::shared()->getAutoRepeatFlg() && !retriedOften) {
        noticeOK(RETRY_NOTICE_ID);  // a silent retry
        return;
    }
    // The overlay is taken down before the notice opens; noticeOK brings it back for the next
    // attempt.
    stopConnectAnime();
    changeNoticeScene(RETRY_NOTICE_ID, message, false, std::string());
}

void ConnectScene::noticeOK(int id) {
    GameScene::noticeOK(id);
    // After a silent retry the overlay was never stopped, and playAnime then leaves the running
    // animations as they are.
    if (id == RETRY_NOTICE_ID) createConnectAnime();
}
