// GameScene: requests to the game server, their results, the notice and
// confirm dialogs with the reserved notice ids, and the loading-stage hooks
// that queue and load master and resource files.
#include "base/Log.h"
#include "lib/cri/CriFileInstaller.h"
#include "master/DataMstManager.h"
#include "master/DownloadMstFile.h"
#include "master/ResourceMst.h"
#include "master/ResourceVersionMstList.h"
#include "master/VersionInfo.h"
#include "player/LocalSaveData.h"
#include "player/MessageState.h"
#include "protocol/BaseRequest.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/GameResponseParser.h"
#include "protocol/HttpConnector.h"
#include "scene/AppVersionupScene.h"
#include "scene/ConfirmScene.h"
#include "lib/cri/FileLoader.h"
#include "scene/GameScene.h"
#include "scene/ConnectEffectManager.h"
#include "ui/LayerManager.h"
#include "scene/NoticeScene.h"
#include "ui/HFControll.h"

namespace {

// Sends requests to the game server and turns the answers into dialogs, scene changes and file
// downloads. The accessPhp overloads end in one that resets the shared message state and starts
// the connector. Afterwards checkResponseMessage reads that state and opens a notice whose id
// comes from the server's command, and noticeOK carries out the action for that id. Downloads are
// queued first and started together; the load methods then take over the results and lower the
// flags that mark pending work.
constexpr const char* kTag = "GameScene";
constexpr int kTitleSceneId = 30;
constexpr int kInitializeSceneId = 15;
constexpr int kInstallerBufferMiB = 6;
constexpr int kInstallerParallel = 3;

// Only names the file layer accepts are queued: a refused one would be
// written outside the storage directory or not at all.
bool queueInstall(const std::string& name, const std::string& url, const std::string& md5, int size, int id) {
    if (!CommonUtils::isSafePath(name)) {
        ENGINE_LOGW(kTag, "a download with a refused file name is not queued");
        return false;
    }
    CriFileInstaller::shared()->addLoadFile(CommonUtils::getLocalPath(name), url, md5, size, id);
    // True means queued, not downloaded: the transfer begins only when the installer is started.
    return true;
}

bool queueMstFile(const DownloadMstFile* file) {
    // The server's own name is checked, not the composed one: "Ver1_../x.dat"
    // would pass as a whole and then fail on every retry.
    if (!CommonUtils::isSafePath(file->getFileName())) {
        ENGINE_LOGE(kTag, "a master file name of the version list was refused; not downloaded");
        return false;
    }
    // The composed name serves both as the last part of the address and as the local file name.
    const std::string name = file->getDownloadFilename();
    // Master files are queued with an empty checksum, size 0 and id 0, unlike resource files,
    // which pass on what their version entry holds.
    return queueInstall(name, CommonUtils::getResourceUrl(0, "mst", name), std::string(), 0, 0);
}

// Just these two schemes pass; an address without a scheme is refused like any other.
bool isWebAddress(const std::string& url) {
    const std::string scheme = CommonUtils::getUrlScheme(url);
    return scheme == "http" || scheme == "https";
}

}  // namespace

// ---------------------------------------------------------------- requests

void GameScene::accessPhp(BaseRequest* request) { accessPhp(request, false); }

// The lock is stored before anything is sent, and the shorter overload always sets it to false, so
// a lock lasts only until the next request made through either of them.
void GameScene::accessPhp(BaseRequest* request, bool lock) {
    _headerFooterLock = lock;
    accessPhp(CommonUtils::getPhpUrl(), request);
}

void GameScene::accessPhp(const std::string& url, BaseRequest* request) {
    // Needed here although the next overload checks too, because the request is asked for its
    // address stem first.
    if (!request) {
        ENGINE_LOGW(kTag, "accessPhp without a request: nothing is sent");
        return;
    }
    accessPhp(url, request->getUrl(), request);
}

void GameScene::accessPhp(const std::string& url, const std::string& stem, BaseRequest* request) {
    if (!request) {
        ENGINE_LOGW(kTag, "accessPhp without a request: nothing is sent");
        return;
    }
    // The state is shared, so a message left from an earlier answer would be taken for the answer
    // to this request.
    MessageState::shared()->clear();
    // Lowered first and raised again only for an asynchronous request, so the flag never carries
    // over from the one before.
    setAsyncRequest(false);
    setConnecting(true);
    if (request->isAsync()) setAsyncRequest(true);
    HttpConnector::shared()->start(url, stem, request, GameResponseParser::shared());
}

// False when no connection is needed, or when the connector has an error and hasn't finished. An
// error on a finished connector still gives true.
bool GameScene::isConnect() const {
    if (!isNeedConnect()) return false;
    HttpConnector* connector = HttpConnector::shared();
    return !(connector->isError() && !connector->isFinished());
}

// ---------------------------------------------------------------- results

bool GameScene::checkResponseMessage() {
    // An app update goes before any message: its scene is opened, and the message state is left
    // untouched for this call.
    if (checkAppVersionup()) return true;
    MessageState* message = MessageState::shared();
    if (!message->exist()) return false;
    const int cmd = message->getCmd();
    // Comes before the retry check, so sleep is allowed again for those commands too.
    CommonUtils::setSleepEnable(true);
    if (MessageState::commandRetries(cmd)) return false;  // 1 and 11: nothing shown, the message stays
    const int id = MessageState::noticeIdForCommand(cmd);
    // Noted now because the account data is deleted only when the user closes the notice; noticeOK
    // reads the flag then.
    if (MessageState::commandDeletesUserData(cmd)) message->setUserDataDeleteFlg(true);
    std::string text = message->getMessage();
    const std::string title = message->getTitle();
    // A message may carry a command without text, and the notice should still say something.
    if (text.empty()) text = getText("CONNECT_ERROR");
    changeNoticeScene(id, text, true, title);
    if (!message->getUrl().empty()) {
        // The URL and command serve noticeOK when the notice closes.
        message->setMessage(std::string());
        message->setTitle(std::string());
    } else {
        message->clear();
    }
    return true;
}

// Returns true once the scene change has been requested, which makes checkResponseMessage stop
// there.
bool GameScene::checkAppVersionup() {
    AppVersionInfo* info = AppVersionInfo::shared();
    if (!info->isVersionup()) return false;
    changeScene(new AppVersionupScene());
    info->clear();
    return true;
}

void GameScene::moveTitleScene() {
    // Nothing sent for the old session may go out after the title.
    ConnectRequestList::shared()->removeAllObjects();
    HttpConnector::shared()->clear();
    // A finish flag left from an earlier download would look like the end of the next one.
    CriFileInstaller::shared()->setFinishFlg(false);
    showHeader(HFControllBase::NONE, false);
    showFooter(HFControllBase::NONE, false);
    changeScene(kTitleSceneId);
}

// ---------------------------------------------------------------- dialogs

void GameScene::changeNoticeScene(int id, const std::string& text, bool maskFlag, const std::string& title) {
    // This scene stays beneath the notice. Its slides and fade are switched off before the push,
    // and initializeHeaderFooter reads the push flag to decide on animating the header.
    setPushFlg(true);
    _workLayerSlide = false;
    _subHeaderSlide = false;
    _fadeOutLayers = false;
    auto* notice = new NoticeScene();
    notice->setParam(this, id, text, title);
    notice->setMaskFlg(maskFlag);
    // Nothing here deletes the notice after it is handed over with the push.
    pushScene(notice, false);
}

void GameScene::changeNoticeScene(const std::string& text) { changeNoticeScene(0, text, true, std::string()); }

// A button's label changes only if both of its frame names are given; with one of them empty the
// button keeps its default. The scene is already pushed when it is returned.
ConfirmScene* GameScene::changeConfirmScene(int id, const std::string& title, const std::string& text, bool flag,
                                            const std::string& leftLabel1, const std::string& leftLabel2,
                                            const std::string& rightLabel1, const std::string& rightLabel2) {
    auto* confirm = new ConfirmScene();
    confirm->setParam(this, id, title, text, flag);
    if (!leftLabel1.empty() && !leftLabel2.empty()) confirm->setBtnLLabel(leftLabel1, leftLabel2);
    if (!rightLabel1.empty() && !rightLabel2.empty()) confirm->setBtnRLabel(rightLabel1, rightLabel2);
    pushScene(confirm, false);
    return confirm;
}

ConfirmScene* GameScene::changeConfirmScene(int id, const std::string& title, const std::string& text, bool flag) {
    return changeConfirmScene(id, title, text, flag, std::string(), std::string(), std::string(), std::string());
}

ConfirmScene* GameScene::changeConfirmScene(int id, const std::string& text) {
    return changeConfirmScene(id, std::string(), text, true);
}

ConfirmScene* GameScene::changeConnectErrorScene(int id) {
    // As the connect scene's own notice: the connecting animation stops first,
    // so nothing is pushed over the dialog to wait for its end.
    ConnectEffectManager::shared()->stopAnime();
    // Retry counts of 0 to 2 show the first text, and from 3 on the second.
    const bool retriedOften = HttpConnector::shared()->getRetryCnt() > 2;
    return changeConfirmScene(id, std::string(), getText(retriedOften ? "CONNECT_ERROR2" : "CONNECT_ERROR"), true,
                              "btn_middle_label_ok.png", "btn_middle_label_ok.png", "btn_middle_label_return.png",
                              "btn_middle_label_return.png");
}

// Runs when a notice or dialog is confirmed. Ids that aren't handled here do nothing, so a screen
// can use its own ids and deal with them in its override.
void GameScene::noticeOK(int id) {
    MessageState* message = MessageState::shared();
    switch (id) {
    case MessageState::NOTICE_RETRY: {
        message->clear();
        // Three services can fail independently, and each is restarted only if it reports an
        // error. One confirmation may therefore restart several of them, or none.
        if (HttpConnector::shared()->isError()) HttpConnector::shared()->retry();
        if (FileLoader::shared()->isError()) FileLoader::shared()->retry();
        if (CriFileInstaller::shared()->isError()) CriFileInstaller::shared()->retry();
        break;
    }
    case MessageState::NOTICE_TITLE:
        moveTitleScene();
        // Set after the title scene has been requested, as in the initialize case below.
        setExitScene(true);
        break;
    case MessageState::NOTICE_QUIT:
        CommonUtils::appExit();
        break;
    case MessageState::NOTICE_WEB_VIEW:
        if (!message->getUrl().empty()) {
            // A server-given address opens in the web view only when it is a web page.
            if (isWebAddress(message->getUrl())) {
                pushWebViewScene(message->getUrl(), 640, 1120, std::string());
            } else {
                ENGINE_LOGW(kTag, "a server message address that is not http(s) is not opened");
            }
            // Cleared even when the address was refused, or the same message would still be there
            // at the next check.
            message->clear();
        }
        break;
    case MessageState::NOTICE_BROWSER:
        if (!message->getUrl().empty()) {
            CommonUtils::openUrl(message->getUrl());
            message->clear();
        }
        break;
    case MessageState::NOTICE_INITIALIZE: {
        // The old screen is taken apart before the fade to the initialize scene: the bars leave
        // animated, then work layers, background and sub-header are emptied.
        showFooter(HFControllBase::NONE, true);
        showHeader(HFControllBase::NONE, true);
        clearWorkLayer();
        clearLayer(LayerManager::LAYER_BACKGROUND);
        clearSubHeaderLayer();
        changeSceneWithFadeBlack(kInitializeSceneId);
        setExitScene(true);
        break;
    }
    case MessageState::NOTICE_DELETE_ACCOUNT_QUIT:
    case MessageState::NOTICE_DELETE_ACCOUNT_QUIT2:
        // The stored account key goes only if the server's command asked for deletion. The flag is
        // lowered after that, and the app ends in either case.
        if (message->getUserDataDeleteFlg()) {
            LocalSaveData::shared()->deleteAccountKeyChain();
            message->setUserDataDeleteFlg(false);
        }
        CommonUtils::appExit();
        break;
    case MessageState::NOTICE_HTTP_RETRY:
        // Restarts the connector without asking for an error first, and leaves the message state
        // as it is.
        HttpConnector::shared()->retry();
        break;
    default:  // -9999, -9998, -9990 and the screens' own ids
        break;
    }
}

// ---------------------------------------------------------------- master and resource files

void GameScene::downloadMstFiles() {
    // The flag is not lowered here; loadMstFiles does that once the files have been dealt with.
    if (_mstDownloadNeeded) requestMstFiles();
}

// Queues every file of the version list. A refused name is skipped and the others still go ahead,
// so the count holds only what was really queued.
void GameScene::requestMstFiles(bool showDownloadScene) {
    DownloadMstFileList* list = DownloadMstFileList::shared();
    int queued = 0;
    for (int i = 0; i < list->getCount(); ++i) {
        if (queueMstFile(list->getObject(i))) ++queued;
    }
    if (queued == 0) {
        // With an empty queue the installer is never started, so the end is reported by hand;
        // otherwise anything waiting for it would wait forever.
        CriFileInstaller::shared()->setFinishFlg(true);
        return;
    }
    CriFileInstaller::shared()->start(kInstallerBufferMiB, kInstallerParallel);
    setDownloadMstFlg(showDownloadScene);
}

// Like requestMstFiles, but limited to the files the master manager reports as needed for the
// given names. Null entries are skipped, and the download flag is always raised once a transfer
// starts.
void GameScene::downloadMstFilesOnlyNewVersion(const std::vector<std::string>& names) {
    int queued = 0;
    for (const auto& file : DataMstManager::shared()->getNeedDownloadFiles(names)) {
        if (file && queueMstFile(file.get())) ++queued;
    }
    if (queued == 0) {
        CriFileInstaller::shared()->setFinishFlg(true);
        return;
    }
    CriFileInstaller::shared()->start(kInstallerBufferMiB, kInstallerParallel);
    setDownloadMstFlg(true);
}

void GameScene::loadMstFiles() {
    if (!_mstDownloadNeeded) return;
    DownloadMstFileList* list = DownloadMstFileList::shared();
    if (list->needLoadMsts()) {
        list->loadMsts();
        // Saved after loading, so a new version is not recorded before its files have been read.
        list->saveVersion();
        setLoadingMstFlg(true);
    }
    // Lowered even when nothing had to be loaded, so both this method and downloadMstFiles do
    // nothing until it is raised again.
    _mstDownloadNeeded = false;
}

void GameScene::requestResourceFile(const ResourceMst* resource) {
    if (!resource) return;
    const std::string url = CommonUtils::getResourceUrl(0, "resource/" + resource->getPath(), resource->getFileName());
    std::string md5;
    int size = 0;
    // A resource without a version entry is still queued, with an empty checksum and size 0.
    if (const ResourceVersionMst* version =
            ResourceVersionMstList::shared()->getObjectAtResourceID(resource->getResourceId())) {
        md5 = version->getMD5();
        size = version->getFileSize();
    }
    // A refused name is only logged; the result is not passed on to the caller. Starting the
    // installer is left to the caller too.
    queueInstall(resource->getFileName(), url, md5, size, resource->getResourceId());
}

// Runs once for each time the pending flag is raised. Versions are saved and the list emptied only
// if something was downloaded; with a count of 0 just the flag is lowered.
void GameScene::loadResFiles() {
    if (!_resLoadPending) return;
    if (_resDownloadCount > 0) {
        LocalSaveData::shared()->saveParentResourceVersion();
        DownloadResourceList::shared()->removeAllObjects();
        _resDownloadCount = 0;
    }
    _resLoadPending = false;
}
