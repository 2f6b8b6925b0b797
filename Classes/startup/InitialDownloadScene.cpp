#include "startup/InitialDownloadScene.h"

#include <cmath>

#include "base/Log.h"
#include "lib/cri/CriFileInstaller.h"
#include "master/DownloadMstFile.h"
#include "scene/CommonUtils.h"
#include "scene/FileLoader.h"
#include "scene/LayerManager.h"

namespace {
const char* kTag = "InitialDownloadScene";
}

// Scenes autorelease themselves when built.
InitialDownloadScene* InitialDownloadScene::create() { return new InitialDownloadScene(); }

InitialDownloadScene::InitialDownloadScene() : GameScene(71) {
    setName("InitialDownloadScene");
    setMySceneID(SCENE_ID);
}

InitialDownloadScene::~InitialDownloadScene() { DownloadMstFileList::shared()->saveVersion(); }

void InitialDownloadScene::onInitializeParams(InitializeParams& params) const {
    params.headerMode = 0;
    params.footerMode = 0;
}

void InitialDownloadScene::initialize() {
    FileLoader::shared()->setConnectStartFlg(true);
    LayerManager::getInstance()->clear(LAYER, false);
    _showProgress = true;
}

void InitialDownloadScene::onSceneVisible() {
    GameScene::onSceneVisible();
    LayerManager::getInstance()->setVisible(LAYER, true);
}

void InitialDownloadScene::onSceneInvisible() {
    LayerManager::getInstance()->clear(LAYER, false);
    FileLoader::shared()->clear();
}

void InitialDownloadScene::openConnectErrorNotice() {
    ENGINE_LOGW(kTag, "notice %d: CONNECT_ERROR", NOTICE_CONNECT_ERROR);
}

void InitialDownloadScene::checkRetry(float dt) {
    CriFileInstaller* installer = CriFileInstaller::shared();
    if (_retryWait >= 0) {
        // A retry is due: the wait runs on the frame time, so no frame blocks.
        _retryWait -= dt;
        if (_retryWait < 0) {
            installer->retry();
            ++_retryCount;
        }
        return;
    }
    const bool error = installer->isError();
    if (installer->checkInstall()) {
        _stallTime = 0;
        _retryCount = 0;
    } else {
        _stallTime += dt;
        bool retry = error;
        if (_stallTime >= STALL_LIMIT) {
            _stallTime = 0;
            retry = true;
        }
        if (retry) {
            if (_retryCount < RETRY_MAX) {
                _retryWait = RETRY_DELAY;
            } else {
                LayerManager::getInstance()->setVisible(LAYER, false);
                LayerManager::getInstance()->removeMask();
                openConnectErrorNotice();
                _retryCount = 0;
            }
            return;
        }
    }
    if (installer->isFinished()) {
        _retryCount = 0;
        if (!_finishedOnce) {
            _finishedOnce = true;
            _closing = true;
            _closeCountdown = CLOSE_FRAMES;
        }
    }
}

void InitialDownloadScene::updateEvent() {
    if (_closing) {
        if (_closeCountdown > 0) --_closeCountdown;
        if (_closeCountdown == 0 && !_popped) {
            _popped = true;
            popScene();
        }
        return;
    }
    checkRetry(getDeltaTime());
    if (_showProgress) {
        CriFileInstaller* installer = CriFileInstaller::shared();
        const float percent = CommonUtils::getPercent(static_cast<float>(installer->count()),
                                                      static_cast<float>(installer->finishCount()));
        _percentText = std::to_string(static_cast<int>(std::floor(percent))) + "%";
    }
}
