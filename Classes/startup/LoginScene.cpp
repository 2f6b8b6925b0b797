#include "startup/LoginScene.h"

#include "base/Log.h"
#include "lib/cri/CriFileInstaller.h"
#include "master/DataMstManager.h"
#include "master/ResourceMst.h"
#include "master/ResourceVersionMstList.h"
#include "player/LocalSaveData.h"
#include "player/UpdateInfo.h"
#include "player/UserInfo.h"
#include "player/UserTeamInfo.h"
#include "protocol/request/AccountRequests.h"
#include "protocol/request/MailNoticeRequests.h"
#include "scene/CommonUtils.h"
#include "scene/LayerManager.h"
#include "scene/SceneUtils.h"
#include "startup/InitialDownloadScene.h"
#include "startup/StartupRoute.h"
#include "tutorial/TutorialManager.h"

namespace {
const char* kTag = "LoginScene";
}

// Scenes autorelease themselves when built.
LoginScene* LoginScene::create() { return new LoginScene(); }

LoginScene::LoginScene() : StartupSceneBase(71) {
    setName("LoginScene");
    setMySceneID(SCENE_ID);
    CommonUtils::setSleepEnable(false);
    setProcessingScene(true);
}

LoginScene::~LoginScene() { CommonUtils::setSleepEnable(true); }

void LoginScene::enter(int state) {
    _state = state;
    _history.push_back(state);
    ENGINE_LOGI(kTag, "login state %d", state);
}

void LoginScene::initConnect() {
    setUseConnectScene(true);
    // The account saved on the device is the player's until the server says more.
    UserInfo* user = UserInfo::shared();
    if (!user->existUser() && !LocalSaveData::shared()->getUserID().empty())
        user->setUserID(LocalSaveData::shared()->getUserID());
    if (user->existUser()) {
        startup_route::accessPhp(this, new GetUserInfoRequest());
        enter(1);
    } else {
        // A new player: nothing to ask the server yet.
        setProcessingScene(false);
        enter(2);
    }
}

bool LoginScene::checkConnectResult() {
    if (_state == 1) {
        enter(2);
    } else if (_state == 4) {
        enter(5);
    }
    return true;
}

void LoginScene::initialize() {
    if (_state == 1) return;
    LocalSaveData* save = LocalSaveData::shared();
    save->setPause(false);
    // One more login attempt; the counter goes back to 0 when the login leaves.
    save->incLoginError();
    save->saveFriendID(UserInfo::shared()->getFriendID());
    UserTeamInfo::shared()->setFriendNum(0);
    UserTeamInfo::shared()->setFollowNum(0);
}

void LoginScene::onSceneVisible() {
    GameScene::onSceneVisible();
    LayerManager::getInstance()->removeAllGameLayer();
    LayerManager::getInstance()->setVisible(ANIME_LAYER, true);
}

void LoginScene::onSceneInvisible() {
    LayerManager::getInstance()->clear(ANIME_LAYER, false);
    LocalSaveData::shared()->setLoginError(0);
}

void LoginScene::checkState() {
    // Each handler sees the state the previous one left: several may run in one frame.
    if (_state == 2) stateLoginResponsed();
    if (_state == 5) enter(6);
    if (_state == 6 && CriFileInstaller::shared()->isFinished()) enter(7);
    if (_state == 7) enter(8);
    if (_state == 8) stateMstLoad();
    if (_state == 11 && !_mstFailNoticed) {
        // The notice opens once; its OK returns to the title.
        _mstFailNoticed = true;
        ENGINE_LOGE(kTag, "notice %d: MST_LOAD_FAILED", NOTICE_MST_LOAD_FAILED);
    }
    if (_state == 12) stateResourceCheckStart();
    if (_state == 14) {
        LocalSaveData::shared()->setLoginState(3);
        if (!CriFileInstaller::shared()->isFinished()) {
            InitialDownloadScene* screen = InitialDownloadScene::create();
            screen->setParam(1);
            pushScene(screen, false);
        }
        enter(15);
    }
    if (_state == 15 && CriFileInstaller::shared()->isFinished()) enter(16);
    if (_state == 16) {
        LocalSaveData::shared()->saveParentResourceVersion();
        DownloadResourceList::shared()->removeAllObjects();
        ResourceVersionMstList::shared()->removeAllObjects();
        enter(17);
    }
    if (_state == 17) enter(19);
    if (_state == 19) stateExit();
}

void LoginScene::stateLoginResponsed() {
    if (!UserInfo::shared()->existUser()) {
        enter(6);
        return;
    }
    startup_route::accessPhp(this, new NoticeUpdateRequest());
    UpdateInfo::shared()->setUpdatetime(0);
    UpdateInfo::shared()->setUpdatetime(1);
    enter(4);
}

void LoginScene::stateMstLoad() {
    // Synchronous: this frame waits for every table.
    enter(DataMstManager::shared()->loadMsts() ? 12 : 11);
}

namespace {

bool queueResourceRecord(const ResourceMst& record) {
    const std::string& name = record.getFileName();
    // A name from the resource table is checked before anything is written under it.
    if (!CommonUtils::isSafePath(name)) {
        ENGINE_LOGE(kTag, "a resource file name was refused; not downloaded");
        return false;
    }
    std::string checksum;
    int size = 0;
    if (const ResourceVersionMst* update =
            ResourceVersionMstList::shared()->getObjectAtResourceID(record.getResourceId())) {
        checksum = update->getMD5();
        size = update->getFileSize();
    }
    CriFileInstaller::shared()->addLoadFile(
        CommonUtils::getLocalPath(name),
        CommonUtils::getResourceUrl(record.getResourceType(), record.getPath(), name), checksum, size,
        record.getResourceId());
    return true;
}

}  // namespace

int LoginScene::queueResourceFiles() {
    ResourceMstList* resources = ResourceMstList::shared();
    int queued = 0;
    for (int i = 0; i < resources->getCount(); ++i) {
        const ResourceMst* record = resources->getObjectAtIndex(i);
        if (!record) continue;
        const bool newVersion = ResourceVersionMstList::shared()->getObjectAtResourceID(record->getResourceId());
        if ((newVersion || !CommonUtils::existsLocalFile(record->getFileName())) && queueResourceRecord(*record))
            ++queued;
    }
    return queued;
}

void LoginScene::stateResourceCheckStart() {
    if (queueResourceFiles() > 0) {
        CriFileInstaller::shared()->start(CriFileInstaller::kBufferMiB, CriFileInstaller::kParallel);
        enter(14);
    } else {
        enter(16);
    }
}

void LoginScene::stateExit() {
    if (_moved) return;
    LocalSaveData* save = LocalSaveData::shared();
    save->setMoviePlay(true);
    save->setLoginState(6);
    save->setDeviceTransfer(0);
    changeNextScene();
}

void LoginScene::changeNextScene() {
    int next = GameScene::HOME_SCENE_ID;
    if (!UserInfo::shared()->existUser()) {
        next = TERMS_SCENE_ID;
    } else {
        if (LocalSaveData::shared()->getUserID().empty()) LocalSaveData::shared()->saveAccountToKeyChain();
        if (!TutorialManager::shared()->isEndOpening()) next = TUTORIAL_SCENE_ID;
    }
    _nextSceneId = next;
    _moved = true;
    ENGINE_LOGI(kTag, "on to scene %d", next);
    if (GameScene* scene = SceneUtils::getGameScene(next)) startup_route::changeScene(scene);
}
