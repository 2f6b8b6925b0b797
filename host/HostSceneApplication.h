#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "HostTaps.h"
#include "base/Types.h"
#include "core/Application.h"

class GameScene;

namespace engine {
class GLContext;
class GLView;
}  // namespace engine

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

    // After each frame of the run; false when a shot of the screen's own
    // could not be taken. A screen that only draws does nothing here.
    virtual bool afterFrame(int /*frame*/, engine::GLView* /*view*/, engine::GLContext* /*context*/) { return true; }
    // The screen's run is over (it left): the host stops before its frame cap.
    virtual bool isDone() const { return false; }
    // Once the run is over: the screen's pending shots written; false when one could not be.
    virtual bool finish() { return true; }
    // Where the screen's own shots go (--scene-shots); "" for none. Set before launch.
    void setShotDir(const std::string& dir) { _shotDir = dir; }
    const std::string& shotDir() const { return _shotDir; }
    // The touches of --taps, for a screen that takes them (takesTaps());
    // their frames count from the run's start. Set before launch.
    void setTaps(std::vector<HostTap> taps) { _taps = std::move(taps); }
    // Before the screen's own step of a frame: the touches due then.
    void playTaps(int frame, engine::GLView* view);

protected:
    // The screen to run; made once the layers and archives are ready.
    virtual GameScene* makeScene() = 0;

private:
    struct HeldTouch {
        HostTap tap;
        intptr_t touchId;
        int frames;
    };
    std::string _shotDir;
    std::vector<HostTap> _taps;
    std::vector<HeldTouch> _held;
    intptr_t _nextTouchId = 1;
};

// A fill over a UI rectangle of a numbered layer.
void addHostFill(int layer, float x, float y, float width, float height, const engine::Color3B& colour);
// A line of text with its top-left corner at a UI point; text needs a GL
// context, so logic-only runs go without it.
void addHostText(int layer, const std::string& text, float x, float y, float size);

}  // namespace host
