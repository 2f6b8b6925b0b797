#pragma once
#include <string>

#include "HostSceneApplication.h"
#include "render/FrameCapture.h"

namespace host {

// Runs the unit fusion result (2330) over demo data: the demo unit fused
// from level 10 to 12 (level 11 grants bonus points), its QB skill from 9
// to its last level with the SQB opening at level 1, a great success and
// the unit's comment. The host taps whenever the scene waits for a tap and
// stops once it leaves for the base choice (2310, an empty host scene here);
// with --scene-shots it shoots the panel sliding in, the first level-up with
// its after-values, the SQB opening and the final panel with the next button.
class UnitFusionPlayDemoApplication : public HostSceneApplication {
public:
    static constexpr int READ_FRAMES = 20;  // frames a wait stays on screen before the tap

    bool afterFrame(int frame, engine::GLView* view, engine::GLContext* context) override;
    bool isDone() const override { return _leftFor != -2; }
    bool finish() override { return _shots.flush(); }

protected:
    GameScene* makeScene() override;

private:
    bool shoot(const char* what, int frame, engine::GLContext* context);

    engine::FrameShotWriter _shots;
    int _state = -1;        // the scene's state last frame
    int _stateFrames = 0;   // frames in it so far
    int _taps = 0;
    int _shotsTaken = 0;
    bool _resultSeen = false;
    int _leftFor = -2;      // the scene id the result left for, -2 while it plays
};

}  // namespace host
