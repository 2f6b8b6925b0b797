#pragma once
#include "HostSceneApplication.h"

namespace host {

// The effects engine's polyline links package (--scene effects-polyline-links)
// at the screen centre over a dark fill, with two moving squares fed to its
// binders: no game screen hands an effect points of its own, so the effect
// viewer cannot show it. The package ends only on a kick, so it plays until
// the frame cap and the last frame (--screenshot) still shows it.
class EffectsDemoApplication : public HostSceneApplication {
public:
    static constexpr int BACKGROUND_LAYER = 1;
    static constexpr int EFFECT_LAYER = 10;
    static constexpr const char* SCENE = "effects-polyline-links";

protected:
    GameScene* makeScene() override;
};

}  // namespace host
