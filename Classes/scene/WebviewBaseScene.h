#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "constants/WebKeys.h"
#include "scene/GameScene.h"
#include "ui/WebView.h"

class UrlMst;

// A game scene holding one native web view: its address, its rectangle and
// callbacks, and the app's own link scheme ("tv2call://<command>"), through
// which a page asks to open the device browser, change screens, start the
// sibling app or close the view.
//
// A command counts only while the page shown is on a host of the setting
// game.web_command_hosts (empty: the hosts of the game and resource
// servers), or is the local file the scene itself loaded: a link may lead
// the view to any site, and such a page must not drive the game.
class WebviewBaseScene : public GameScene {
public:
    enum URL_TYPE { URL_TYPE_FILE = 0, URL_TYPE_ADDRESS = 1 };
    using ShouldStartLoading = engine::ui::WebView::ShouldStartLoading;
    using LoadCallback = engine::ui::WebView::LoadCallback;

    static constexpr const char* SCHEME = WEBVIEW_SCHEME;
    static constexpr const char* SIBLING_APP_URL = "talvessa://";
    static constexpr int SCENE_SUMMON_LINK = 4230;
    static constexpr int SCENE_SUMMON_TOP = 4000;
    static constexpr int SCENE_ACCOUNT_INPUT = 140;
    static constexpr int SCENE_OFFICIAL_LINK = 7200;
    static constexpr int SCENE_MAIL = 9000;
    static constexpr int CLOSE_TAG = 4;

    ~WebviewBaseScene() override;

    // The player's friend id is added to an address that asks for it.
    void setUrl(const std::string& url, int urlType);
    // The record's address with its parameters; its open type, 1 when empty.
    void setUrl(const UrlMst* record);
    const std::string& getUrl() const { return _url; }
    int getUrlType() const { return _urlType; }
    void setParam(int backSceneId) { setBackSceneID(backSceneId); }
    void setOS(const std::string& first, const std::string& second) {
        _osText1 = first;
        _osText2 = second;
    }
    void setCaptionString(const std::string& caption) { _caption = caption; }
    const std::string& getCaptionString() const { return _caption; }
    void setWinWidth(float width) { _winWidth = width; }
    float getWinWidth() const { return _winWidth; }
    void setWinHeight(float height) { _winHeight = height; }
    float getWinHeight() const { return _winHeight; }
    void setBackgroundClear(bool on) { _backgroundClear = on; }
    void setSlideMode(bool on) { _slideMode = on; }
    bool getSlideMode() const { return _slideMode; }
    // Taken when the view is next created.
    void setOnShouldStartLoading(ShouldStartLoading callback) { _onShouldStartLoading = std::move(callback); }
    void setOnDidFinishLoading(LoadCallback callback) { _onDidFinishLoading = std::move(callback); }
    void setOnDidFailLoading(LoadCallback callback) { _onDidFailLoading = std::move(callback); }
    void setViewRect(float x, float y, float width, float height);
    int getViewLayer() const { return _viewLayer; }

    // --- the view
    void createWebView();
    void closeWebview();
    void changeWebViewVisible(bool visible);
    // Cancel sound, the view closed, then a pop (back scene id -1) or a
    // change to the back scene.
    void closeWebviewScene();
    void loadUrl();
    engine::ui::WebView* getWebView() const { return _webView.get(); }

    // --- the link commands
    // "openbrowser=http//", "=https//" and their forms with a colon become
    // "http://" and "https://".
    static void replaceHttp(std::string& command);
    void openOsBrowser(std::string& command);
    void moveScene(const std::string& command);
    void moveSummonScene(const std::string& command);
    // What the view hands over for a "tv2call://" link on the page pageUrl.
    void handleLink(const std::string& pageUrl, const std::string& link);
    // The page may send commands (see the class comment).
    bool isCommandPage(const std::string& pageUrl) const;
    // The hosts of the setting, or of the two servers when it is empty.
    static std::vector<std::string> getCommandHosts();
    // The hosts a setting lists ("," joined, trimmed, lower case); when it is
    // empty, the hosts of the addresses in the fallback settings.
    static std::vector<std::string> getHostsSetting(const std::string& listSetting,
                                                    const std::vector<std::string>& fallbackUrlSettings);
    // An https address on one of the game's own page hosts (game.web_page_hosts,
    // or the hosts of the game's servers when it is empty): the pages the
    // screens open from a master address.
    static bool isOwnWebPage(const std::string& url);

    void startWebViewIndicatorAnime() {}
    void stopWebViewIndicatorAnime() {}

    // --- scene
    bool isCheckConnectResult() const override { return false; }
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    explicit WebviewBaseScene(int viewLayer);
    void setViewLayer(int layer) { _viewLayer = layer; }

private:
    void startSiblingApp();

    std::string _url;
    int _urlType = 2;
    int _viewLayer;
    std::string _osText1;
    std::string _osText2;
    std::string _caption;
    engine::RefPtr<engine::ui::WebView> _webView;
    bool _backgroundClear = false;
    bool _slideMode = false;
    float _winWidth = 640;
    float _winHeight = 1120;
    float _viewX = 0, _viewY = 0, _viewWidth = 0, _viewHeight = 0;
    ShouldStartLoading _onShouldStartLoading;
    LoadCallback _onDidFinishLoading;
    LoadCallback _onDidFailLoading;
    // The file URL a type-0 view was given: the app's own page.
    std::string _ownFileUrl;
};
