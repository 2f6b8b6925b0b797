#pragma once
#include <string>

#include "base/Types.h"
#include "core/Application.h"
#include "core/GLView.h"

class StartupScene;

// The game's application object. At launch it sets up the view and its
// design resolution, the CRI library context, the attribution SDK, the
// native callback bridge, the numbered layers and the status bar, registers
// the master-data loaders, restores the saved account and versions and runs
// the first screen through the scene manager.
class AppDelegate : public engine::Application {
public:
    static constexpr const char* WINDOW_TITLE = "Talvessa2";
    static constexpr double FRAME_INTERVAL = 0.016666668;

    // What initResolution picks for a frame; aspect type 0 leaves the stored
    // type as it is.
    struct ResolutionChoice {
        engine::Size design;
        engine::ResolutionPolicy policy = engine::ResolutionPolicy::SHOW_ALL;
        int aspectType = 0;
    };
    static ResolutionChoice chooseResolution(engine::Platform platform, float frameWidth, float frameHeight);
    // The policy as the launch logs name it; before a design resolution is
    // set the view has none and draws one unit per pixel.
    static const char* resolutionPolicyName(engine::ResolutionPolicy policy);

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // Red, green, blue and alpha 8 bits each, depth 24, stencil 8.
    void initGLContextAttrs() override;

    // Sets the view's design resolution and policy and the device aspect
    // type from the view's frame and platform.
    void initResolution();
    // A new start-up screen; the name is not used.
    static StartupScene* createDebugBootScene(const std::string& name);
};
