#pragma once
#include "core/Application.h"

namespace host {

// The host's built-in demo, run instead of the game when asked for: a colour
// layer, a node moved by an action and a scheduled counter, enough to show
// that scenes, actions, the scheduler and drawing run.
class DemoApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;
};

}  // namespace host
