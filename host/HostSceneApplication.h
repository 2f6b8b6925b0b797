#pragma once
#include <string>

#include "base/Types.h"
#include "core/Application.h"

class GameScene;

namespace host {

// Runs one built-in screen on the game's scene base without the game's
// start-up: the view at the game's design size, the numbered layers, and the
// base archives bound as the game binds them (the screens' pictures, sheets
// and fonts come from there).
class HostSceneApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;

protected:
    // The screen to run; made once the layers and archives are ready.
    virtual GameScene* makeScene() = 0;
};

// A fill over a UI rectangle of a numbered layer.
void addHostFill(int layer, float x, float y, float width, float height, const engine::Color3B& colour);
// A line of text with its top-left corner at a UI point; text needs a GL
// context, so logic-only runs go without it.
void addHostText(int layer, const std::string& text, float x, float y, float size);

}  // namespace host
