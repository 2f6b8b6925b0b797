/*
 * Holds the address, page text, history and loading flag of a page and runs the host's callbacks
 * when they change. Loads of an address meet in navigate; HTML given as text skips it and sets the
 * same fields directly. A load stays open until endLoading or stopLoading clears the flag.
 */
#include "ui/WebView.h"

#include <algorithm>
#include <cctype>

#include "base/CreateHelpers.h"
#include "core/Director.h"
#include "platform/FileUtils.h"

namespace engine::ui {

WebView* WebView::create() {
    auto* view = new WebView();
    return autoreleasedIf(view, view->init());
}

bool WebView::init() { return Node::init(); }

bool WebView::isInterfaceURL(const std::string& url) const {
    if (_scheme.empty()) return false;
    size_t colon = url.find(':');
    // With the scheme "app", "APP:run" has its colon at 3 and goes on to the comparison, while
    // "apple:x" has it at 5 and fails. The check also ensures that url is long enough for
    // std::equal, which reads as many characters as the scheme has.
    if (colon == std::string::npos || colon != _scheme.size()) return false;
    return std::equal(_scheme.begin(), _scheme.end(), url.begin(), [](char a, char b) {
        // The casts matter: tolower is undefined for negative values, which a plain char can hold.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

bool WebView::navigate(const std::string& url, bool ask, bool addToHistory) {
    RefPtr<WebView> keep(this);  // callbacks may remove the view
    if (isInterfaceURL(url)) {
        LoadCallback callback = _onJSCallback;
        if (callback) callback(this, url);
        return false;
    }
    if (ask && _onShouldStartLoading) {
        ShouldStartLoading callback = _onShouldStartLoading;
        if (!callback(this, url)) return false;
    }
    _url = url;
    // Must be emptied, or a later reload() would take this page for one given as text.
    _html.clear();
    _loading = true;
    if (addToHistory) _history.push_back(url);
    return true;
}

void WebView::loadURL(const std::string& url) { navigate(url, true, true); }

void WebView::loadFile(const std::string& path) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) full = path;
    navigate("file://" + full, true, true);
}

void WebView::loadHTMLString(const std::string& html, const std::string& baseURL) {
    _url = baseURL.empty() ? "about:blank" : baseURL;
    _html = html;
    _loading = true;
    _history.push_back(_url);
}

void WebView::reload() {
    if (_url.empty()) return;
    // A page given as text only starts loading again; no callback is asked, and _html and _url
    // stay.
    if (!_html.empty()) {
        _loading = true;
        return;
    }
    navigate(_url, true, false);
}

void WebView::stopLoading() { _loading = false; }

void WebView::goBack() {
    if (!canGoBack()) return;
    // From the history A, B the pop leaves A, which is then loaded with addToHistory false so that
    // it isn't entered twice.
    _history.pop_back();
    navigate(_history.back(), true, false);
}

bool WebView::testNavigate(const std::string& url) { return navigate(url, true, true); }

void WebView::testFinishLoading() { endLoading(_onDidFinishLoading); }

void WebView::testFailLoading() { endLoading(_onDidFailLoading); }

void WebView::endLoading(LoadCallback callback) {
    if (!_loading) return;
    // Cleared before the callback, so a load started inside it keeps its own flag.
    _loading = false;
    // The callback may release the view or replace its own callbacks.
    RefPtr<WebView> keep(this);
    if (callback) callback(this, _url);
}

Rect WebView::getFrameInWorld() const {
    Vec2 a = convertToWorldSpace(Vec2(0, 0));
    Vec2 b = convertToWorldSpace(Vec2(_contentSize.width, _contentSize.height));
    // Mirroring can swap the corners: (10, 5) and (4, 9) give the origin (4, 5) and the size 6 by
    // 4.
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return Rect(x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0);
}

Rect WebView::getFrameInUI() const {
    Rect world = getFrameInWorld();
    // The top-left corner in GL space is the origin of the UI rectangle.
    Vec2 topLeft = Director::getInstance()->convertToUI(Vec2(world.origin.x, world.origin.y + world.size.height));
    return Rect(topLeft.x, topLeft.y, world.size.width, world.size.height);
}

}  // namespace engine::ui
