#pragma once
#include <functional>
#include <string>
#include <vector>
#include "base/Types.h"
#include "core/Node.h"

namespace engine::ui {

// A page shown in a native browser view placed over the game. There is no
// browser here: the view keeps what it was asked to show and the host or a
// test plays the browser's part with testNavigate / testFinishLoading /
// testFailLoading.
//
// Every navigation, from code (loadURL, loadFile, reload) or from the page
// (testNavigate), goes the same way:
//   1. a URL whose scheme is the JavaScript-interface scheme (compared without
//      case) goes to the JS callback and is never loaded;
//   2. otherwise should-start-loading is asked; false cancels it and the
//      current page stays;
//   3. otherwise the URL becomes the current one and loading starts; it ends
//      with did-finish or did-fail when the browser reports it.
// loadHTMLString loads without asking (there is no URL to judge). Callbacks
// run synchronously, on the main thread, and may remove or release the view.
class WebView : public Node {
public:
    using ShouldStartLoading = std::function<bool(WebView*, const std::string& url)>;
    using LoadCallback = std::function<void(WebView*, const std::string& url)>;

    static WebView* create();
    bool init() override;

    void loadURL(const std::string& url);
    // A path resolved through FileUtils; loads "file://" + the full path.
    void loadFile(const std::string& path);
    void loadHTMLString(const std::string& html, const std::string& baseURL = "");
    // Loads the current URL again.
    void reload();
    // Drops the load under way; no callback follows.
    void stopLoading();
    bool canGoBack() const { return _history.size() > 1; }
    void goBack();
    void evaluateJS(const std::string& script) { _evaluatedScripts.push_back(script); }
    void setScalesPageToFit(bool fit) { _scalesPageToFit = fit; }
    bool getScalesPageToFit() const { return _scalesPageToFit; }

    void setJavascriptInterfaceScheme(const std::string& scheme) { _scheme = scheme; }
    const std::string& getJavascriptInterfaceScheme() const { return _scheme; }
    void setOnJSCallback(LoadCallback callback) { _onJSCallback = std::move(callback); }
    void setOnShouldStartLoading(ShouldStartLoading callback) { _onShouldStartLoading = std::move(callback); }
    void setOnDidFinishLoading(LoadCallback callback) { _onDidFinishLoading = std::move(callback); }
    void setOnDidFailLoading(LoadCallback callback) { _onDidFailLoading = std::move(callback); }

    // --- state
    // The page shown or loading; "" before the first load.
    const std::string& getURL() const { return _url; }
    const std::string& getHTML() const { return _html; }
    bool isLoading() const { return _loading; }
    const std::vector<std::string>& getEvaluatedScripts() const { return _evaluatedScripts; }
    // Where the native view sits: the box in world (GL) coordinates, and in
    // UI coordinates (y down from the top of the design area).
    Rect getFrameInWorld() const;
    Rect getFrameInUI() const;

    // --- test and host hooks: what the browser would do
    // The page asks to go to url (a link, a script). Returns whether it loads.
    bool testNavigate(const std::string& url);
    // The load under way ends; nothing happens when none is.
    void testFinishLoading();
    void testFailLoading();

protected:
    WebView() = default;

private:
    bool navigate(const std::string& url, bool ask, bool addToHistory);
    bool isInterfaceURL(const std::string& url) const;
    // Ends the load under way with the callback (a copy: it may replace itself).
    void endLoading(LoadCallback callback);

    std::string _scheme;
    LoadCallback _onJSCallback;
    ShouldStartLoading _onShouldStartLoading;
    LoadCallback _onDidFinishLoading;
    LoadCallback _onDidFailLoading;

    std::string _url;
    std::string _html;
    bool _loading = false;
    bool _scalesPageToFit = false;
    std::vector<std::string> _history;
    std::vector<std::string> _evaluatedScripts;
};

}  // namespace engine::ui
