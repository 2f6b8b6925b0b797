#pragma once
#include "HostSceneApplication.h"

namespace host {

// Runs a story scene over the demo's story archive: its script fades the
// screen in from black, shows the background picture, lays a mask over its
// lower part, shakes the stage and waits for a tap (none comes).
class StoryDemoApplication : public HostSceneApplication {
public:
    static constexpr const char* ARCHIVE = "story.cpk";

protected:
    GameScene* makeScene() override;
};

}  // namespace host
