#pragma once
#include "HostSceneApplication.h"

namespace host {

// Runs the unit fusion material list (2320) over demo data: twelve box
// units, the first the base at level 10, the next two already chosen as
// materials, one a favourite; fusion rows of every match kind, one giving QB exp.
class UnitFusionDemoApplication : public HostSceneApplication {
protected:
    GameScene* makeScene() override;
};

}  // namespace host
