#pragma once
#include "HostSceneApplication.h"

namespace host {

// Runs one screen of the status and text views over the demo's pictures: a
// background with one sprite-animation effect, both status panels against a
// comparison record, an explanation box, a skill title bar with its level,
// exp bar and attack icons, a comment balloon, the pager and the sort button.
class ViewsDemoApplication : public HostSceneApplication {
protected:
    GameScene* makeScene() override;
};

}  // namespace host
