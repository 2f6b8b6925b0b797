#pragma once
#include "HostSceneApplication.h"

namespace host {

// Runs one screen of the party combo gauges over the demo's pictures: three
// battle gauges at 0, 50 and 100 with the combo allowed (the full one plays
// its animation and burst text), the sword gauge at 30 and at 80, and a
// window with a text and a button that moves down and grows over its first
// frames, its items following it.
class GaugesDemoApplication : public HostSceneApplication {
public:
    // The window's move and growth take this many frames.
    static constexpr int WINDOW_FRAMES = 10;

protected:
    GameScene* makeScene() override;
};

}  // namespace host
