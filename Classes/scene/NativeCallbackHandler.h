#pragma once
#include <atomic>
#include <string>

#include "base/Ref.h"

// Takes what the Java side reports on its own threads (the back key,
// platform callback texts) and replays it on the main thread once per frame.
// The Java side only sets flags here (atomics: it calls from its own
// threads); update() consumes them.
class NativeCallbackHandler : public engine::Ref {
public:
    static NativeCallbackHandler* sharedHandler();

    // Schedules update on the engine's scheduler every frame (priority 0).
    void initialize();
    bool isInitialized() const { return _initialized; }

    void onBackButtonCalled() { _backPressed = true; }
    // Platform callback texts: this platform records none.
    int onCallback(const std::string& text);
    bool isBackPressed() const { return _backPressed; }

    // A pending back key goes to the running screen; a pending callback text
    // is consumed (the video-finished report comes with the video player).
    void update(float dt);
    // The back key for the running screen, when it takes touches now.
    void setSceneTouchBackBtn();

    // Nothing pending, not scheduled.
    void resetForTests();

private:
    NativeCallbackHandler() = default;
    std::string _callbackText;
    std::atomic<bool> _callbackPending{false};
    std::atomic<bool> _backPressed{false};
    bool _initialized = false;
};
