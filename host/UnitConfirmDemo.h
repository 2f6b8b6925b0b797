#pragma once
#include "HostSceneApplication.h"

namespace host {

// Runs the materials confirmation over a stand-in of the unit box with demo
// materials: first an arms sale of four arms, answered No at frame 40, then
// from frame 50 a unit fusion of six units whose base reaches its maximum
// level (the orange level and no next exp).
class UnitConfirmDemoApplication : public HostSceneApplication {
public:
    static constexpr int SALE_FRAME = 5;
    static constexpr int SALE_ANSWER_FRAME = 40;
    static constexpr int FUSION_FRAME = 50;

protected:
    GameScene* makeScene() override;
};

}  // namespace host
