#pragma once
#include <atomic>
#include <mutex>
#include <string>

#include "base/Ref.h"

// Takes what the Java side reports on its own threads (the back key,
// platform callback texts) and replays it on the main thread once per frame.
// The Java side only sets flags and records texts here (it calls from its
// own threads); update() consumes them on the main thread.
class NativeCallbackHandler : public engine::Ref {
public:
    static NativeCallbackHandler* sharedHandler();

    // Schedules update on the engine's scheduler every frame (priority 0).
    void initialize();
    bool isInitialized() const { return _initialized; }

    void onBackButtonCalled() { _backPressed = true; }
    // Records a platform callback text for the next frame (the native method
    // "nativeCallback" delivers them). Texts arriving within one frame are
    // kept together, so none is lost. Returns 0.
    int onCallback(const std::string& text);
    bool isCallbackPending() const { return _callbackPending; }
    bool isBackPressed() const { return _backPressed; }

    // A pending back key goes to the running screen; a pending callback text
    // holding "videoFinishedCallback" reports the video's end to the player.
    void update(float dt);
    // The back key for the running screen, when it takes touches now.
    void setSceneTouchBackBtn();

    // Nothing pending, not scheduled.
    void resetForTests();

private:
    NativeCallbackHandler() = default;
    std::mutex _textMutex;
    std::string _callbackText;
    std::atomic<bool> _callbackPending{false};
    std::atomic<bool> _backPressed{false};
    bool _initialized = false;
};
