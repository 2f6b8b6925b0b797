#pragma once
#include <vector>

#include "DemoServers.h"
#include "HostSceneApplication.h"
#include "render/FrameCapture.h"

class MissionResultRewardScene;

namespace host {

// Runs the mission result chain as the demo's finished mission leaves it: a
// cleared run of a dimension mission in an area of kind 3 with a party of
// two and one friend helper. The chain's requests go to the demo game server
// in this process (mission end, the helper's friend search, the helper
// list), so the run goes 11000, the step scene, 11001, the reward step
// 11010 (tapped once its counts have ended), 11100, 11700, the step scene
// and home (1000, a plain stand-in here), where the run ends. With
// --scene-shots it shoots the reward step's counted rows before the tap.
class ResultChainDemoApplication : public HostSceneApplication {
public:
    bool afterFrame(int frame, engine::GLView* view, engine::GLContext* context) override;
    bool isDone() const override { return _home; }
    bool finish() override { return _shots.flush(); }

protected:
    GameScene* makeScene() override;

private:
    void tapWhenCounted(int frame, engine::GLView* view, engine::GLContext* context, MissionResultRewardScene* reward);
    void shoot(int id, int frame, engine::GLContext* context);

    engine::FrameShotWriter _shots;
    int _shotsTaken = 0;
    DemoServers _servers;
    std::vector<int> _road;  // the scene ids in their order, the connect screens left out
    bool _home = false;
    int _rewardShown = 0;  // frames the reward step has waited for a tap
    int _rankupShown = 0;  // frames the rank-up notice has been up
};

}  // namespace host
