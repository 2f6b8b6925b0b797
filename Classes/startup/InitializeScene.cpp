/*
 * Sends one server request, compares the version list with the files on disk and moves on to the
 * next scene. downloadFiles fills the shared download queue through queueMissingMasters and
 * records in _nothingToDownload whether a download screen is needed. updateEvent and
 * onSceneInvisible both read that flag, the first to decide whether to wait for the installer, the
 * second to decide whether the versions are saved here. _moved keeps updateEvent from changing the
 * scene twice.
 */
#include "startup/InitializeScene.h"

#include "base/Log.h"
#include "constants/TextConstants.h"
#include "lib/cri/CriFileInstaller.h"
#include "master/DownloadMstFile.h"
#include "master/MstFiles.h"
#include "master/VersionInfo.h"
#include "player/MessageState.h"
#include "protocol/request/AccountRequests.h"
#include "common/CommonUtils.h"
#include "ui/LayerManager.h"
#include "scene/SceneUtils.h"
#include "startup/InitialDownloadScene.h"
#include "scene/ConnectEffectManager.h"

// Scenes autorelease themselves when built.
InitializeScene* InitializeScene::create() { return new InitializeScene(); }

InitializeScene::InitializeScene() : StartupSceneBase(LayerManager::LAYER_SUB_HEADER) {
    setName("InitializeScene");
    setMySceneID(SCENE_ID);
    setProcessingScene(true);
}

void InitializeScene::initConnect() {
    setUseConnectScene(true);
    accessPhp(new InitializeRequest());
}

int InitializeScene::queueMissingMasters() {
    VersionInfoList* versions = VersionInfoList::shared();
    DownloadMstFileList* queue = DownloadMstFileList::shared();
    int queued = 0;
    for (int i = 0; i < versions->getCount(); ++i) {
        const std::string target = versions->getTarget(i);
        VersionInfo* info = versions->getObject(i);
        // Entries without a record or with version 0 are passed over, and a target already in the
        // queue is not added again.
        if (!info || info->getVersion() == 0 || queue->containsTarget(target)) continue;
        const std::string name = mst_files::makeVersionedMstFileName(info->getFileName(), info->getVersion());
        // The name from the server's version list is checked as the server gave
        // it (and as composed) before it is queued.
        if (!CommonUtils::isSafePath(info->getFileName()) || !CommonUtils::isSafePath(name)) {
            ENGINE_LOGE("InitializeScene", "a master file name of the version list was refused");
            continue;
        }
        // The version goes into the name looked up on disk, so a local copy of an older version
        // does not count and the entry is queued all the same.
        if (CommonUtils::existsLocalFile(name)) continue;
        queue->addDownLoadMst(target, info->getFileName(), info->getVersion(), 0);
        ++queued;
    }
    queue->setDownloadSuccessFlg(true);
    return queued;
}

void InitializeScene::downloadFiles() {
    queueMissingMasters();
    // The queue itself is asked, not the count queueMissingMasters returns: targets queued earlier
    // are skipped there and not counted, yet they still need the download screen.
    if (DownloadMstFileList::shared()->getCount() == 0) {
        _nothingToDownload = true;
        requestMstFiles(false);
        return;
    }
    _nothingToDownload = false;
    requestMstFiles(false);
    InitialDownloadScene* screen = InitialDownloadScene::create();
    screen->setParam(2);
    pushScene(screen, false);
}

void InitializeScene::initialize() {
    showHeader(-1, true);
    showFooter(-1, true);
    // The game layers only: the connecting overlay above them stays.
    LayerManager::getInstance()->removeAllGameLayer();
    ConnectEffectManager* overlay = ConnectEffectManager::shared();
    overlay->setVisible(true);
    overlay->playAnime();
    playBgm(BGM_INITIALIZE, false);
}

void InitializeScene::updateEvent() {
    if (_moved) return;
    // Only the case without a download screen waits for the installer here.
    if (_nothingToDownload && !CriFileInstaller::shared()->isFinished()) return;
    GameScene* next = SceneUtils::getGameScene(NEXT_SCENE_ID);
    // Once: a missing login screen is logged, not retried every update.
    _moved = true;
    changeScene(next);
}

void InitializeScene::onSceneVisible() {
    GameScene::onSceneVisible();
    clearWorkLayer();
    showFooter(-1, false);
    showHeader(-1, false);
}

void InitializeScene::onSceneInvisible() {
    // With a download screen, that screen saves the versions as it goes.
    if (_nothingToDownload) DownloadMstFileList::shared()->saveVersion();
}

void InitializeScene::noticeOK(int id) {
    if (id != MessageState::NOTICE_BACK) {
        GameScene::noticeOK(id);
        return;
    }
    // A new initialisation.
    changeScene(SCENE_ID);
}
