/*
 * Runs a native web view inside a scene and carries out the commands its pages send as links.
 * setUrl and setViewRect must come before createWebView, which builds the view or, if there is
 * one, just reloads it. Links arrive at handleLink, which first checks the page they came from and
 * then dispatches on the command's prefix. Closing the view and closing the scene are separate
 * steps: closeWebview leaves the scene standing, while closeWebviewScene also goes back.
 */
#include "scene/WebviewBaseScene.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Settings.h"
#include "common/TextLists.h"
#include "common/TextNumbers.h"
#include "constants/WebKeys.h"
#include "master/SystemMst.h"
#include "player/UserDravoAccountInfo.h"
#include "player/UserInfo.h"
#include "scene/SceneUtils.h"
#include "ui/LayerManager.h"

using namespace engine;

namespace {

constexpr const char* kTag = "WebView";
constexpr const char* kOpenBrowser = WEBVIEW_COMMAND_OPEN_BROWSER;
constexpr const char* kMoveScene = WEBVIEW_COMMAND_MOVE_SCENE;
constexpr const char* kStartSibling = WEBVIEW_COMMAND_START_VQ1;
constexpr const char* kCloseView = WEBVIEW_COMMAND_CLOSE;

// Searching backwards from position 0 can match only at the very start, so a long text isn't
// scanned.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    text = CommonUtils::strReplace(text, from, to);
}

}  // namespace

WebviewBaseScene::WebviewBaseScene(int viewLayer) : _viewLayer(viewLayer) {}

WebviewBaseScene::~WebviewBaseScene() {
    // The view holds callbacks into this scene.
    if (_webView) {
        _webView->setOnJSCallback(nullptr);
        _webView->removeFromParent();
    }
}

void WebviewBaseScene::setUrl(const std::string& url, int urlType) {
    _url = url;
    _urlType = urlType;
    CommonUtils::addFriendIdString(_url, UserInfo::shared()->getFriendID());
}

// A null record leaves the earlier address and type as they were, and an empty open type counts as
// a web address.
void WebviewBaseScene::setUrl(const UrlMst* record) {
    if (!record) return;
    _url = CommonUtils::getUrlStringWithAddParams(record->getUrl(), record->getParamList(), record->getEncodeType());
    _urlType = record->getOpenType().empty() ? URL_TYPE_ADDRESS : text_numbers::readInt(record->getOpenType());
}

void WebviewBaseScene::setViewRect(float x, float y, float width, float height) {
    _viewX = x;
    _viewY = y;
    _viewWidth = width;
    _viewHeight = height;
}

// ---------------------------------------------------------------- the view

void WebviewBaseScene::loadUrl() {
    if (!_webView) return;
    if (_urlType == URL_TYPE_FILE) {
        _webView->loadFile(_url);
        // The address as the view itself reports it is kept, because isCommandPage compares it
        // with what the view reports when a link arrives.
        _ownFileUrl = _webView->getURL();
    } else if (_urlType == URL_TYPE_ADDRESS) {
        _webView->loadURL(_url);
    }
}

void WebviewBaseScene::createWebView() {
    // An existing view only loads the current address again; its size, position and callbacks
    // aren't set anew.
    if (_webView) {
        loadUrl();
        return;
    }
    _webView = ui::WebView::create();
    if (!_webView) return;
    _webView->setAnchorPoint(Vec2(0, 1));
    _webView->setContentSize(Size(_viewWidth, _viewHeight + 1));
    _webView->setPosition(CommonUtils::convertPosition(_viewX, _viewY));
    _webView->setJavascriptInterfaceScheme(SCHEME);
    // The page's address is read when the link arrives, not when the view is made, since the
    // player may have moved to another page by then.
    _webView->setOnJSCallback([this](ui::WebView* view, const std::string& link) { handleLink(view->getURL(), link); });
    if (_onShouldStartLoading) _webView->setOnShouldStartLoading(_onShouldStartLoading);
    if (_onDidFinishLoading) _webView->setOnDidFinishLoading(_onDidFinishLoading);
    if (_onDidFailLoading) _webView->setOnDidFailLoading(_onDidFailLoading);
    loadUrl();
    LayerManager::getInstance()->addChild(_viewLayer, _webView.get());
}

void WebviewBaseScene::closeWebview() {
    if (!_webView) return;
    // The local reference keeps the view alive until it is off its layer, while _webView is
    // already empty, so code running meanwhile sees the view as closed.
    RefPtr<ui::WebView> view = _webView;
    _webView.reset();
    view->stopLoading();
    view->setOnJSCallback(nullptr);
    LayerManager::getInstance()->removeChild(view.get());
}

void WebviewBaseScene::changeWebViewVisible(bool visible) {
    if (visible) {
        createWebView();
    } else {
        closeWebview();
    }
}

// The view goes before the scene changes. Without a back scene this one is popped to reveal the
// scene below; otherwise it is replaced by the back scene.
void WebviewBaseScene::closeWebviewScene() {
    playCancelSe();
    closeWebview();
    if (getBackSceneID() == SCENE_ID_NONE) {
        popScene();
    } else {
        changeScene(getBackSceneID());
    }
}

// ---------------------------------------------------------------- commands

std::vector<std::string> WebviewBaseScene::getCommandHosts() {
    return getHostsSetting("game.web_command_hosts", {"game.server_url", "game.resource_url"});
}

// Reads a comma-separated host list: " Alpha , ,beta" gives "alpha" and "beta". The fallback
// addresses count only if the setting is empty; a list holding nothing but commas and blanks gives
// no hosts at all.
std::vector<std::string> WebviewBaseScene::getHostsSetting(const std::string& listSetting,
                                                           const std::vector<std::string>& fallbackUrlSettings) {
    std::vector<std::string> hosts;
    const std::string listed = Settings::shared().get(listSetting);
    if (listed.empty()) {
        for (const std::string& setting : fallbackUrlSettings) {
            const std::string host = CommonUtils::getUrlHost(Settings::shared().get(setting));
            if (!host.empty()) hosts.push_back(host);
        }
        return hosts;
    }
    for (std::string host : CommonUtils::split(listed, ",")) {
        // For an entry of blanks only, the first search finds nothing and the erase empties the
        // string. The second then yields npos + 1, which wraps to 0 and is still valid on an empty
        // string.
        host.erase(0, host.find_first_not_of(" \t"));
        host.erase(host.find_last_not_of(" \t") + 1);
        // Hosts are later compared character by character, so the list is brought to lower case.
        // Taking unsigned char matters because tolower is undefined for negative values.
        std::transform(host.begin(), host.end(), host.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (!host.empty()) hosts.push_back(host);
    }
    return hosts;
}

bool WebviewBaseScene::isOwnWebPage(const std::string& url) {
    if (CommonUtils::getUrlScheme(url) != "https") return false;
    const std::string host = CommonUtils::getUrlHost(url);
    if (host.empty()) return false;
    const std::vector<std::string> hosts =
        getHostsSetting("game.web_page_hosts", {"game.web_url", "game.server_url", "game.resource_url"});
    // Only a whole-host match counts: an entry "alpha" doesn't cover "x.alpha".
    return std::find(hosts.begin(), hosts.end(), host) != hosts.end();
}

// The scene's own local file is recognised by its exact address. Any other file fails the scheme
// test, and web pages must come from a listed host.
bool WebviewBaseScene::isCommandPage(const std::string& pageUrl) const {
    if (!_ownFileUrl.empty() && pageUrl == _ownFileUrl) return true;
    const std::string scheme = CommonUtils::getUrlScheme(pageUrl);
    if (scheme != "http" && scheme != "https") return false;
    const std::string host = CommonUtils::getUrlHost(pageUrl);
    if (host.empty()) return false;
    const std::vector<std::string> hosts = getCommandHosts();
    return std::find(hosts.begin(), hosts.end(), host) != hosts.end();
}

void WebviewBaseScene::handleLink(const std::string& pageUrl, const std::string& link) {
    std::string command = CommonUtils::strReplace(link, std::string(SCHEME) + WEBVIEW_SCHEME_SEPARATOR, "");
    if (command.empty()) return;
    if (!isCommandPage(pageUrl)) {
        // Only the host: a page address may carry the player's ids.
        ENGINE_LOGW(kTag, "link command from a page of \"%s\" ignored: not a host of game.web_command_hosts",
                    CommonUtils::getUrlHost(pageUrl).c_str());
        return;
    }
    // The first matching prefix wins, and a command that matches none is dropped silently.
    if (startsWith(command, kOpenBrowser)) {
        openOsBrowser(command);
    } else if (startsWith(command, kMoveScene)) {
        moveScene(command);
    } else if (startsWith(command, kStartSibling)) {
        startSiblingApp();
    } else if (startsWith(command, kCloseView)) {
        closeWebview();
    }
}

// Removes the command word in place so that the plain address remains. The first two replacements
// join it to an address that lacks its colon, the last two take the form with an equals sign.
void WebviewBaseScene::replaceHttp(std::string& command) {
    const std::string head = kOpenBrowser;
    replaceAll(command, head + WEBVIEW_FIX_HTTP_NO_COLON, WEBVIEW_FIX_HTTP);
    replaceAll(command, head + WEBVIEW_FIX_HTTPS_NO_COLON, WEBVIEW_FIX_HTTPS);
    replaceAll(command, head + URL_SEPARATOR_EQUAL + WEBVIEW_FIX_HTTP, WEBVIEW_FIX_HTTP);
    replaceAll(command, head + URL_SEPARATOR_EQUAL + WEBVIEW_FIX_HTTPS, WEBVIEW_FIX_HTTPS);
}

void WebviewBaseScene::openOsBrowser(std::string& command) {
    // The command word has to go first, so that the friend id is added to an address and not to a
    // command.
    replaceHttp(command);
    CommonUtils::addFriendIdString(command, UserInfo::shared()->getFriendID());
    // openUrl opens http and https only.
    CommonUtils::openUrl(command);
}

void WebviewBaseScene::moveScene(const std::string& command) {
    const std::vector<std::string> parts = CommonUtils::split(command, ",");
    if (parts.empty()) return;
    int id = 0;
    // Only the part before the first comma carries the id; "12" followed by a param part reads as
    // 12. Text that isn't wholly a number ends the command without a scene change.
    if (!text_numbers::readWholeInt(CommonUtils::strReplace(parts[0], std::string(kMoveScene) + URL_SEPARATOR_EQUAL, ""), &id)) return;
    switch (id) {
        case SCENE_SUMMON_LINK:
            moveSummonScene(command);
            break;
        case SCENE_ACCOUNT_INPUT:
            if (GameScene* scene = SceneUtils::getGameScene(SCENE_ACCOUNT_INPUT)) {
                // Texts from an earlier visit are cleared and the back scene is set before the
                // change, so the input scene starts empty and knows where to return.
                UserDravoAccountInfo::shared()->clearAccountTexts();
                scene->setBackSceneID(SCENE_OFFICIAL_LINK);
                changeScene(scene);
            }
            break;
        case SCENE_MAIL:
            changeScene(SCENE_MAIL);
            break;
        default:
            break;
    }
}

void WebviewBaseScene::moveSummonScene(const std::string&) {
    // A "param=" part may follow the id; the summon top takes none.
    changeScene(SCENE_SUMMON_TOP);
}

void WebviewBaseScene::startSiblingApp() {
    // A true result ends the call. Otherwise the store page opens, at the record's address if
    // there is one and at the configured one if not.
    if (CommonUtils::sharedApplication(SIBLING_APP_URL)) return;
    const UrlMst* store = UrlMstList::shared()->getStoreUrlAndroid();
    CommonUtils::openUrl(store ? store->getUrl() : Settings::shared().get("game.sibling_store_url"));
}

// ---------------------------------------------------------------- scene

bool WebviewBaseScene::touchBackPressed() {
    closeWebviewScene();
    return true;
}

void WebviewBaseScene::onTouchAndroidBackKey() {
    // The back key does nothing while a connection is running, so the scene isn't left in the
    // middle of a request.
    if (isConnect()) return;
    touchBackPressed();
}

bool WebviewBaseScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    if (isTouchTag(touch, LayerManager::LAYER_WEB_VIEW, CLOSE_TAG)) closeWebviewScene();
    // Returns true whatever GameScene answered, so the touch counts as taken by this scene.
    return true;
}
