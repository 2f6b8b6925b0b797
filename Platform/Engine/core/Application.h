#pragma once
#include <functional>
#include <string>
#include "core/GLView.h"

namespace engine {

// Base of the one application object of the process. The engine calls the
// four callbacks; the game overrides them. The host drives the frames itself
// through run()/runFrames(), one Director::mainLoop per frame.
// Device language codes the platform reports.
enum class LanguageType : int { ENGLISH = 0, JAPANESE = 9 };

class Application {
public:
    Application();
    virtual ~Application();

    // The object constructed last and still alive, or null.
    static Application* getInstance();

    // Called when launching has finished; false aborts the run.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // Asked before the view exists; override to call GLView::setGLContextAttrs.
    virtual void initGLContextAttrs() {}

    // initGLContextAttrs then applicationDidFinishLaunching; returns the latter.
    bool launch();
    // Runs frames of the director's animation interval; the callback (if any)
    // sees each frame number (1-based) after it ran. Returns the frames run.
    int runFrames(int frames, const std::function<void(int frame)>& afterFrame = nullptr);
    // launch() then runFrames(); 0 on success, 1 when launching failed.
    int run(int frames);

    // Going to the background and back, in the order a device would.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return _inBackground; }

    Platform getTargetPlatform() const { return _platform; }
    void setTargetPlatform(Platform platform) { _platform = platform; }

    // Nothing can open a browser here: the URL is recorded and true returned.
    virtual bool openURL(const std::string& url);
    const std::string& getLastOpenedURL() const { return _lastOpenedURL; }
    int getOpenURLCount() const { return _openURLCount; }

    void setAnimationInterval(double seconds);
    // The device's language code (9 Japanese), from the setting
    // engine.device_language; needs no application object.
    static int getCurrentLanguageCode();
    static LanguageType getCurrentLanguage() { return static_cast<LanguageType>(getCurrentLanguageCode()); }

private:
    Platform _platform = Platform::Android;
    std::string _lastOpenedURL;
    int _openURLCount = 0;
    bool _inBackground = false;
};

}  // namespace engine
