#pragma once
#include "core/Application.h"

namespace host {

// Stands in for the game until its application class is linked: a colour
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
