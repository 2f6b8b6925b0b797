#pragma once
#include "HostSceneApplication.h"

namespace host {

// Plays the demo's emitters package through the effects engine: a sphere, a
// box and a cone of points side by side, each spraying simple particles from
// its vertices along their normals.
class EffectsEmittersDemoApplication : public HostSceneApplication {
protected:
    GameScene* makeScene() override;
};

}  // namespace host
