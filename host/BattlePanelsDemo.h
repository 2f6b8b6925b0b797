#pragma once
#include "HostSceneApplication.h"

namespace host {

// Runs one strip of player unit panels over the demo battle layout: slot 1
// at full HP with an empty gauge, slot 2 at half HP with a full QB gauge
// (its plate shows), slot 3 fallen (the dead icon), slot 4 at 15 % HP with a
// full SQB gauge (red HP numbers, the mirrored plate), slots 5 and 6 empty
// frames, and the party's XQB gauge between the columns.
class BattlePanelsDemoApplication : public HostSceneApplication {
protected:
    GameScene* makeScene() override;
};

}  // namespace host
