#pragma once
#include "HostSceneApplication.h"

namespace host {

// Runs a story scene over the demo's story archive playing a short script
// (script_story_menu.csv: the background picture, a character and her line)
// and presses the menu button after 30 frames, as a finger would: the
// stage dims under the main menu's panel with its title, five items and
// skip caption, and the menu button goes. It logs what the menu shows and
// the colours of the stage before and after, the panel and the menu
// button's place.
class StoryMenuDemoApplication : public HostSceneApplication {
public:
    static constexpr const char* SCRIPT = "script_story_menu.csv";
    static constexpr int PRESS_FRAME = 30;
    // The middle of the menu button (64 x 64 at UI (540, 35)).
    static constexpr float kMenuButtonCentreX = 572, kMenuButtonCentreY = 67;

    bool afterFrame(int frame, engine::GLView* view, engine::GLContext* context) override;

protected:
    GameScene* makeScene() override;

private:
    int _stageBefore[3] = {0, 0, 0};
    bool _pressed = false;
    bool _logged = false;
};

}  // namespace host
