#pragma once
#include <vector>

#include "DemoServers.h"
#include "HostSceneApplication.h"

namespace host {

// Runs the mission result chain as the demo's finished mission leaves it: a
// given-up run of a dimension mission in an area of kind 3 with one friend
// helper. The chain's requests go to the demo game server in this process
// (mission end, the helper's friend search, the helper list), so the run
// goes 11000, the step scene, 11001, 11700, the step scene and home (1000,
// a plain stand-in here), where the run ends.
class ResultChainDemoApplication : public HostSceneApplication {
public:
    bool afterFrame(int frame, engine::GLView* view, engine::GLContext* context) override;
    bool isDone() const override { return _home; }

protected:
    GameScene* makeScene() override;

private:
    DemoServers _servers;
    std::vector<int> _road;  // the scene ids in their order, the connect screens left out
    bool _home = false;
};

}  // namespace host
