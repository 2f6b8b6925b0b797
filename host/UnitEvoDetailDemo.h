#pragma once
#include "HostSceneApplication.h"

namespace host {

// Runs the unit evolution detail page (2410) over demo data: the demo unit
// Rina at her maximum level, evolving into Rina+ with two Sol units (one
// owned), three Spirit and a kept Spirit Crystal; a second step turns Sol
// into Rina. The missing Sol refuses the evolution.
class UnitEvoDetailDemoApplication : public HostSceneApplication {
protected:
    GameScene* makeScene() override;
};

}  // namespace host
