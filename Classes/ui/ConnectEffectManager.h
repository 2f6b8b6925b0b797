#pragma once

class BaseScene;

// The connecting animation shown on layer 89 while a request runs. This
// form has no animation to show: it is never active or playing, so no
// screen waits for it. The animation and its mask come later.
class ConnectEffectManager {
public:
    static ConnectEffectManager* shared();

    void playAnime() {}
    void stopAnime() {}
    bool isActive() const { return false; }
    bool isPlay() const { return false; }
    // Whether the scene must stop for the animation: every scene does (the
    // game scene's processing flag, which exempts a scene, comes later).
    bool isStopEffectScene(BaseScene* scene) const { return scene != nullptr; }

private:
    ConnectEffectManager() = default;
};
