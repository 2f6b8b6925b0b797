#include "startup/InitializeScene.h"

#include "base/Log.h"
#include "lib/cri/CriFileInstaller.h"
#include "master/DownloadMstFile.h"
#include "master/MstFiles.h"
#include "master/VersionInfo.h"
#include "protocol/request/AccountRequests.h"
#include "scene/CommonUtils.h"
#include "scene/LayerManager.h"
#include "scene/SceneUtils.h"
#include "startup/InitialDownloadScene.h"
#include "startup/StartupRoute.h"

// Scenes autorelease themselves when built.
InitializeScene* InitializeScene::create() { return new InitializeScene(); }

InitializeScene::InitializeScene() : StartupSceneBase(71) {
    setName("InitializeScene");
    setMySceneID(SCENE_ID);
    setProcessingScene(true);
}

void InitializeScene::initConnect() {
    setUseConnectScene(true);
    startup_route::accessPhp(this, new InitializeRequest());
}

int InitializeScene::queueMissingMasters() {
    VersionInfoList* versions = VersionInfoList::shared();
    DownloadMstFileList* queue = DownloadMstFileList::shared();
    int queued = 0;
    for (int i = 0; i < versions->getCount(); ++i) {
        const std::string target = versions->getTarget(i);
        VersionInfo* info = versions->getObject(i);
        if (!info || info->getVersion() == 0 || queue->containsTarget(target)) continue;
        const std::string name = mst_files::makeVersionedMstFileName(info->getFileName(), info->getVersion());
        // A name from the server's version list is checked before it is queued.
        if (!CommonUtils::isSafePath(name)) {
            ENGINE_LOGE("InitializeScene", "a master file name of the version list was refused");
            continue;
        }
        if (CommonUtils::existsLocalFile(name)) continue;
        queue->addDownLoadMst(target, info->getFileName(), info->getVersion(), 0);
        ++queued;
    }
    queue->setDownloadSuccessFlg(true);
    return queued;
}

void InitializeScene::downloadFiles() {
    queueMissingMasters();
    if (DownloadMstFileList::shared()->getCount() == 0) {
        _nothingToDownload = true;
        startup_route::requestMstFiles();
        return;
    }
    _nothingToDownload = false;
    startup_route::requestMstFiles();
    InitialDownloadScene* screen = InitialDownloadScene::create();
    screen->setParam(2);
    pushScene(screen, false);
}

void InitializeScene::initialize() { LayerManager::getInstance()->removeAllGameLayer(); }

void InitializeScene::updateEvent() {
    if (_moved) return;
    if (_nothingToDownload && !CriFileInstaller::shared()->isFinished()) return;
    GameScene* next = SceneUtils::getGameScene(NEXT_SCENE_ID);
    // Once: a missing login screen is logged, not retried every update.
    _moved = true;
    if (next) startup_route::changeScene(next);
}

void InitializeScene::onSceneVisible() {
    GameScene::onSceneVisible();
    LayerManager::getInstance()->removeAllGameLayer();
}

void InitializeScene::onSceneInvisible() {
    // With a download screen, that screen saves the versions as it goes.
    if (_nothingToDownload) DownloadMstFileList::shared()->saveVersion();
}

void InitializeScene::noticeOK(int id) {
    if (id != -9998) return;
    // A new initialisation.
    if (GameScene* again = SceneUtils::getGameScene(SCENE_ID)) startup_route::changeScene(again);
}
