#include "home/InformationDetailScene.h"

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "home/InformationListScene.h"
#include "master/NoticeMst.h"
#include "rules/InfoCommon.h"

namespace {

const char* const kTag = "InformationDetailScene";

bool isWebAddress(const std::string& url) {
    const std::string scheme = CommonUtils::getUrlScheme(url);
    return scheme == "http" || scheme == "https";
}

}  // namespace

InformationDetailScene::InformationDetailScene() {
    setName("InformationDetailScene");
    setMySceneID(SCENE_ID);
}

std::string InformationDetailScene::titleForType(int noticeType) {
    switch (noticeType) {
    case 2: return getText("INFO_DETAIL_TITLE_EVENT");
    case 1: return getText("INFO_DETAIL_TITLE_INFO");
    case 3:
    case 4:
    case 5: return getText("INFO_DETAIL_TITLE_IMPORTANT");
    default: return std::string();
    }
}

void InformationDetailScene::initialize() { markReadOnce(); }

void InformationDetailScene::leave() {
    // Pushed by the list it pops back to it; built on its own (by its id) it
    // has no list below and changes to one.
    if (getPushSceneChangedFlg()) {
        popScene();
    } else {
        changeScene(InformationListScene::SCENE_ID);
    }
}

void InformationDetailScene::markReadOnce() {
    if (_readMarked) return;
    _readMarked = true;
    // Past notices (kind 2) can be read again but are not reported as read.
    if (_listKind == 1 || _listKind == 3 || _listKind == 4) InfoCommon::markRead(_notice.get());
}

void InformationDetailScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (_webViewShown) {
        leave();
        return;
    }
    _webViewShown = true;
    // The entry's set-up waits behind the pushed view: the notice is read now.
    markReadOnce();
    const std::string url = _notice ? _notice->getUrl() : std::string();
    // The address comes with the downloaded notice: only a web page opens in
    // the view, whose own host rule governs the page's commands.
    if (!isWebAddress(url)) {
        ENGINE_LOGW(kTag, "notice %d: its page is not an http or https address; not opened",
                    _notice ? _notice->getNoticeId() : 0);
        leave();
        return;
    }
    pushWebViewScene(url, getGameCanvasWidth(), getGameCanvasHeight(), titleForType(_notice->getNoticeType()));
}
