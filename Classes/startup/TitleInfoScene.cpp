#include "startup/TitleInfoScene.h"

#include "base/Log.h"
#include "master/DataMstManager.h"
#include "master/ResourceVersionMstList.h"
#include "master/VersionInfo.h"
#include "player/LocalSaveData.h"
#include "scene/CommonUtils.h"
#include "startup/StartupRoute.h"

namespace {
const char* kTag = "TitleInfoScene";
}

// Scenes autorelease themselves when built.
TitleInfoScene* TitleInfoScene::create() { return new TitleInfoScene(); }

TitleInfoScene::TitleInfoScene() {
    setName("TitleInfoScene");
    setMySceneID(SCENE_ID);
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
}

void TitleInfoScene::confirmAnswerYes(int id) {
    if (id == CONFIRM_REDOWNLOAD) _redownloadConfirmed = true;
}

void TitleInfoScene::confirmAnswerNo(int) {}

void TitleInfoScene::updateEvent() {
    if (_redownloadConfirmed) {
        // This update shows the wait; the work runs on the next.
        ENGINE_LOGI(kTag, "REDOWNLOAD_CONFIRM_PLAY");
        _redownloadPending = true;
        _redownloadConfirmed = false;
        return;
    }
    if (_redownloadPending) {
        redownload();
        _redownloadPending = false;
        noticeOK(NOTICE_REDOWNLOADED);
    }
}

void TitleInfoScene::redownload() {
    // Every table again at the version saved for it (the store keeps them).
    VersionInfoList::shared()->removeAllObjects();
    DataMstManager::shared()->entryMstDataLoader();
    LocalSaveData* save = LocalSaveData::shared();
    save->loadMstFileVersions();
    VersionInfoList::shared()->setParentMstVersion(0);
    ResourceVersionMstList::shared()->setParentResourceVersion(0);
    save->saveParentMstVersion();
    save->saveParentResourceVersion();
    // The notice says everything is fetched again: so it must be gone.
    CommonUtils::deleteCache();
    ENGINE_LOGI(kTag, "REDOWNLOAD_CONFIRM_OK_MESSAGE");
}

void TitleInfoScene::noticeOK(int id) {
    if (id == NOTICE_REDOWNLOADED && !_moved) _moved = startup_route::moveTitleScene();
}

void TitleInfoScene::onTouchAndroidBackKey() {
    if (!_moved) _moved = startup_route::moveTitleScene();
}
