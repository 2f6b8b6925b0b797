#include "scene/DownloadScene.h"

DownloadScene::DownloadScene() { setName("DownloadScene"); }

void DownloadScene::updateEvent() {
    if (_parentScene) _parentScene->updateEvent();
    if (_finished) {
        if (_popCountdown > 0 && --_popCountdown == 0) popScene();
        return;
    }
    if (!isNeedDownload()) {
        _finished = true;
        _popCountdown = FINISH_FRAMES;
    }
}
