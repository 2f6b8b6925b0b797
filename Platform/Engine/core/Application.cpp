/*
 * Carries the application through launch, its frames and its moves to and from the background,
 * calling the game's overrides at each change. run() steps frames only after a successful launch,
 * and the timing comes from the Director.
 */
#include "core/Application.h"

#include "base/Log.h"
#include "base/Settings.h"
#include "core/Director.h"

namespace engine {

namespace {
Application* s_instance = nullptr;
}

Application::Application() { s_instance = this; }

Application::~Application() {
    // A newer object may have taken over the pointer; destroying an older one must not clear it.
    if (s_instance == this) s_instance = nullptr;
}

Application* Application::getInstance() { return s_instance; }

bool Application::launch() {
    initGLContextAttrs();
    return applicationDidFinishLaunching();
}

int Application::runFrames(int frames, const std::function<void(int)>& afterFrame) {
    Director* director = Director::getInstance();
    int ran = 0;
    for (int i = 1; i <= frames; ++i) {
        // Each frame is given the nominal interval, not measured time: at 1/60, 60 frames advance
        // one second however long they take.
        director->mainLoop(static_cast<float>(director->getAnimationInterval()));
        ++ran;
        if (afterFrame) afterFrame(i);
    }
    return ran;
}

int Application::run(int frames) {
    if (!launch()) {
        ENGINE_LOGE("app", "applicationDidFinishLaunching returned false");
        return 1;
    }
    runFrames(frames);
    return 0;
}

void Application::enterBackground() {
    // Repeated calls are dropped, so the callbacks strictly alternate.
    if (_inBackground) return;
    _inBackground = true;
    applicationDidEnterBackground();
}

void Application::enterForeground() {
    if (!_inBackground) return;
    _inBackground = false;
    applicationWillEnterForeground();
}

bool Application::openURL(const std::string& url) {
    _lastOpenedURL = url;
    ++_openURLCount;
    // The URL itself is not logged: links may carry tokens.
    ENGINE_LOGI("app", "openURL recorded (%zu characters)", url.size());
    return true;
}

void Application::setAnimationInterval(double seconds) { Director::getInstance()->setAnimationInterval(seconds); }

int Application::getCurrentLanguageCode() {
    return static_cast<int>(Settings::shared().getInt("engine.device_language"));
}

}  // namespace engine
