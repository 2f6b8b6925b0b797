#pragma once
#include <functional>

class BaseScene;

// The connecting animation shown on layer 89 while a request runs. This
// form has no animation to show: it is never active or playing, so no
// screen waits for it, unless a test hook says it plays. The animation and
// its mask come later.
class ConnectEffectManager {
public:
    static ConnectEffectManager* shared();

    void playAnime() { ++_playCount; }
    void stopAnime() { ++_stopCount; }
    bool isActive() const { return false; }
    bool isPlay() const { return _playHook ? _playHook() : false; }
    // Tests: what isPlay answers (none: false), and how often the animation
    // was started and stopped.
    void setPlayHook(std::function<bool()> hook) { _playHook = std::move(hook); }
    int getPlayCount() const { return _playCount; }
    int getStopCount() const { return _stopCount; }
    void resetForTests() {
        _playHook = nullptr;
        _playCount = _stopCount = 0;
    }
    // Whether the scene must stop for the animation: every scene does (the
    // game scene's processing flag, which exempts a scene, comes later).
    bool isStopEffectScene(BaseScene* scene) const { return scene != nullptr; }

private:
    ConnectEffectManager() = default;
    std::function<bool()> _playHook;
    int _playCount = 0;
    int _stopCount = 0;
};
