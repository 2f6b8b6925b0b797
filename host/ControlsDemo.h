#pragma once
#include "HostSceneApplication.h"

namespace host {

// Runs one screen of the toolkit's controls over the demo's pictures: an edit
// box holding typed text, a ticked check box, a slider with its signs and
// number texts, a switch in each of its looks and variable-width buttons 200,
// 300 and 400 wide. Once the edit box gives the touches back, the screen
// plays two of its own: a drag on the slider to 8 and a tap on the first
// switch's second half, so a shot before and one after show the knob moved
// and the switch turned.
class ControlsDemoApplication : public HostSceneApplication {
public:
    // Scene frames: the touches are played on these.
    static constexpr int TOUCH_FRAME = 40;
    static constexpr int TAP_FRAME = 44;

protected:
    GameScene* makeScene() override;
};

}  // namespace host
