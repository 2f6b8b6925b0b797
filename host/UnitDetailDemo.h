#pragma once
#include <string>

#include "render/FrameCapture.h"

namespace engine {
class GLContext;
class GLView;
class Scene;
}  // namespace engine

namespace host {

// The unit detail over the home screen, once the game's start-up road has
// brought the home screen up and it has run its frames: the home screen
// pushes the detail of the demo unit with unallocated bonus points through
// the push every screen uses, with a slide list of three box units (the demo
// unit first) on the step scene it returns, as it does for its party. Then a
// shot of the page, a swipe of 150 units from right to left (the page goes
// on to the next unit of the list) and a shot of the page it went to. The
// shots go to the scene-shot directory when one is given.
class UnitDetailDemo {
public:
    // Frames from the push (and from the swipe) to the shot: the step scene, the
    // page it opens and their slides have settled by then.
    static constexpr int READ_FRAMES = 90;
    static constexpr float SWIPE_DISTANCE = 150;
    // Where the swipe starts, across the status area; the points land on whole
    // frame pixels at the usual frame sizes, so the page reads the full distance.
    static constexpr float SWIPE_FROM_X = 480;
    static constexpr float SWIPE_Y = 400;
    static constexpr int SWIPE_STEPS = 10;
    static constexpr int SLIDE_UNITS = 3;

    explicit UnitDetailDemo(std::string shotDir) : _shotDir(std::move(shotDir)) {}

    // After each frame; false when a shot could not be taken.
    bool afterFrame(int frame, engine::Scene* running, engine::GLView* view, engine::GLContext* context);
    bool isDone() const { return _step == DONE; }
    // The detail could not be opened (a demo unit missing, no step scene).
    bool failed() const { return _failed; }
    // Once the run is over: the last shot written; false when it could not be.
    bool finish() { return _shots.flush(); }

private:
    enum Step { AT_HOME, OPENED, SWIPED, DONE };
    bool open(engine::Scene* running, int frame);
    bool shoot(const char* what, int frame, engine::GLContext* context);

    std::string _shotDir;
    engine::FrameShotWriter _shots;
    Step _step = AT_HOME;
    int _stepFrames = 0;
    int _shotsTaken = 0;
    bool _failed = false;
};

}  // namespace host
