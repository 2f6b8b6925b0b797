#pragma once
#include "HostSceneApplication.h"

namespace host {

// Runs one screen of the unit figure views over the demo's pictures: a unit's
// animated figure on its circle, an evolution side with its stars and name,
// thumbnail cards in the star and the attack modes, a name plate, a unit's
// result panel with its comment balloon, count badges of 5 and 150, a pager
// over 95 items and a digital count-down that runs.
class UnitViewsDemoApplication : public HostSceneApplication {
public:
    // The count-down starts at this many seconds.
    static constexpr float TIMER_SECONDS = 3723;

protected:
    GameScene* makeScene() override;
};

}  // namespace host
