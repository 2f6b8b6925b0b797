/*
 * Shows the version message as a notice and, once it is confirmed, opens the server's address and
 * then quits.
 */
#include "scene/AppVersionupScene.h"

#include "master/VersionInfo.h"
#include "common/CommonUtils.h"

AppVersionupScene::AppVersionupScene() {
    setName("AppVersionupScene");
    setMySceneID(SCENE_ID);
    setUseConnectScene(false);
    setDownloadFilesFlg(false);
    setLoadingFilesFlg(false);
}

void AppVersionupScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // Becoming visible can happen more than once; the flag keeps the work layer from being cleared
    // again.
    if (_shown) return;
    _shown = true;
    clearWorkLayer();
}

void AppVersionupScene::initialize() {
    changeNoticeScene(0, AppVersionInfo::shared()->getMessage(), true, std::string());
}

void AppVersionupScene::noticeOK(int id) {
    GameScene::noticeOK(id);
    CommonUtils::openUrl(AppVersionInfo::shared()->getUrl());
    CommonUtils::appExit();
}
