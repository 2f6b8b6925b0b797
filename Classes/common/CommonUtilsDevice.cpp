#include "common/CommonUtils.h"

#include "Android/BridgeNames.h"
#include "Android/jni/JniCall.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "core/Application.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "nodes/RenderTexture.h"
#include "platform/Clock.h"
#include "platform/FileUtils.h"
#include "common/Talvessa2JNI.h"

#include <cctype>
#include <mutex>

using device::kBridgeClass;
namespace sig = device::sig;

namespace {

const char* const kTag = "CommonUtils";

std::mutex gExitMutex;
std::function<void()> gExitPreparation;

}  // namespace

std::string CommonUtils::getDeviceID() {
    std::string id = jni::callStaticString(kBridgeClass, "getDeviceID", sig::kString);
    if (id.empty()) return std::string();
    return encodeCStringForBase64(id + "_" + std::to_string(getTargetOs()), getAndroidId());
}

std::string CommonUtils::getDeviceName() { return jni::callStaticString(kBridgeClass, "getDeviceModel", sig::kString); }

std::string CommonUtils::getProjectVersion() {
    return "ver." + jni::callStaticString(kBridgeClass, "getAppVersion", sig::kString);
}

double CommonUtils::getNowUnixTimeMill() { return callGetNowUnixTimeMill(); }

std::string CommonUtils::encodeCStringForBase64(const std::string& text, const std::string& key) {
    std::string out;
    encodeCStringForBase64(text, key, out);
    return out;
}

void CommonUtils::encodeCStringForBase64(const std::string& text, const std::string& key, std::string& out) {
    // The suspend record is encoded at every turn: the names are texts once,
    // and the result is copied from where the bridge holds it.
    static const std::string cls(kBridgeClass);
    static const std::string method("encodeCStringForBase64");
    static const std::string signature(sig::kTwoStringsToString);
    out.clear();
    jni::StaticMethod m(cls, method, signature);
    if (!m) return;
    const jni::jobject result = m.callObject({text, key});
    if (!m.raised()) out.assign(m.env().getStringUTFView(jni::Env::asString(result)));
    m.env().deleteLocalRef(result);
}

bool CommonUtils::decodeCStringForBase64(const std::string& text, const std::string& key, std::string& out) {
    return decodeBase64WithKey(text, key, out);
}

void CommonUtils::copyClipBoard(const std::string& text) {
    jni::callStaticVoid(kBridgeClass, "copyToClipboard", sig::kStringToVoid, {text});
}

bool CommonUtils::sharedApplication(const std::string& target) {
    return jni::callStaticBoolean(kBridgeClass, "launchNewApplication", sig::kStringToBoolean, {target});
}

void CommonUtils::setAppExitPreparation(std::function<void()> preparation) {
    std::lock_guard<std::mutex> lock(gExitMutex);
    gExitPreparation = std::move(preparation);
}

void CommonUtils::appExit() {
    std::function<void()> preparation;
    {
        std::lock_guard<std::mutex> lock(gExitMutex);
        preparation = gExitPreparation;
    }
    if (preparation) preparation();
    jni::callStaticVoid(kBridgeClass, "appExit", sig::kVoid);
}

void CommonUtils::setSleepEnable(bool enable) {
    jni::callStaticVoid(kBridgeClass, enable ? "enableDim" : "disableDim", sig::kVoid);
}

void CommonUtils::leaveBreadcrumb(const std::string& text) { callLeaveBreadcrumbs(text); }

std::string CommonUtils::getPhpUrl() {
    std::string base = engine::Settings::shared().get("game.server_url");
    if (!base.empty() && base.back() != '/') base += '/';
    return base;
}

std::string CommonUtils::getUrlScheme(const std::string& url) {
    size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return std::string();
    if (!std::isalpha(static_cast<unsigned char>(url[0]))) return std::string();
    for (size_t i = 0; i < colon; ++i) {
        unsigned char c = static_cast<unsigned char>(url[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return std::string();
    }
    std::string scheme = url.substr(0, colon);
    for (auto& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

std::string CommonUtils::getUrlHost(const std::string& url) {
    const std::string scheme = getUrlScheme(url);
    if (scheme.empty() || url.compare(scheme.size() + 1, 2, "//") != 0) return std::string();
    const size_t start = scheme.size() + 3;
    const size_t end = url.find_first_of("/?#\\", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // "https://trusted@other/" is a page of other.
    const size_t at = authority.rfind('@');
    if (at != std::string::npos) authority.erase(0, at + 1);
    if (!authority.empty() && authority[0] == '[') {
        const size_t close = authority.find(']');
        authority = close == std::string::npos ? std::string() : authority.substr(0, close + 1);
    } else {
        authority = authority.substr(0, authority.find(':'));
    }
    for (auto& c : authority) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return authority;
}

bool CommonUtils::openUrl(const std::string& url) {
    std::string scheme = getUrlScheme(url);
    std::string target;
    if (scheme.empty()) {
        target = getPhpUrl() + url;
    } else if (scheme == "http" || scheme == "https") {
        target = url;
    } else {
        // Only the scheme is logged: links may carry account parameters.
        ENGINE_LOGW(kTag, "refused to open a URL with scheme \"%s\"", scheme.c_str());
        return false;
    }
    auto* app = engine::Application::getInstance();
    if (!app) {
        ENGINE_LOGW(kTag, "no application to open a URL");
        return false;
    }
    return app->openURL(target);
}

std::string CommonUtils::getScreenshotFileName(const std::tm& t, long microseconds) {
    return "tv2_ss_" + std::to_string(t.tm_year + 1900) + stringFormat(t.tm_mon + 1, 2) + stringFormat(t.tm_mday, 2) +
           stringFormat(t.tm_hour, 2) + stringFormat(t.tm_min, 2) + stringFormat(t.tm_sec, 2) +
           std::to_string(microseconds) + ".png";
}

std::string CommonUtils::saveScreenshot(std::function<void(bool)> done) {
    const int64_t now = engine::Clock::nowMicroseconds();
    const int64_t seconds = engine::Clock::floorDiv(now, 1000000);
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() +
                             getScreenshotFileName(engine::Clock::localTime(seconds), long(now - seconds * 1000000));
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    const engine::Size window = director->getWinSize();
    if (!scene || window.width < 1 || window.height < 1) {
        ENGINE_LOGW(kTag, "no running scene to take a screenshot of");
        if (done) done(false);
        return "";
    }
    engine::RenderTexture* target = engine::RenderTexture::create(int(window.width), int(window.height));
    if (!target) {
        ENGINE_LOGW(kTag, "cannot make a target to draw the screenshot into");
        if (done) done(false);
        return "";
    }
    target->setPosition(window.width / 2, window.height / 2);
    engine::Renderer* renderer = director->getRenderer();
    target->beginWithClear(0, 0, 0, 1);
    scene->visit(renderer, engine::Mat4::identity(), 0);
    target->end();
    target->saveToFile(path, [done](engine::RenderTexture*, const std::string& written, bool ok) {
        if (!ok) {
            ENGINE_LOGW(kTag, "the screenshot could not be written");
            if (done) done(false);
            return;
        }
        const bool copied = !copyScreenshotToGallery(written).empty();
        if (!copied) ENGINE_LOGW(kTag, "the screenshot was written but not copied to the gallery");
        if (done) done(copied);
    });
    return path;
}
