#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace host {

// The unit comment scene over the home screen, once the game's start-up
// road has brought the home screen up and it has run its frames: the home
// screen pushes it for the demo player's first box unit as a mission result
// does. The run ends once the flash has faded and the panel stands
// (--screenshot takes that frame).
class UnitCommentDemo {
public:
    // The flash's 0.8 s and the 80 frames after it, and a few to settle.
    static constexpr int READ_FRAMES = 150;
    // Above the home screen's own layers; the scene uses five above it.
    static constexpr int BASE_LAYER = 30;

    bool afterFrame(int frame, engine::Scene* running);
    bool isDone() const { return _step == DONE; }
    bool failed() const { return _failed; }

private:
    enum Step { AT_HOME, OPENED, DONE };
    bool open(engine::Scene* running, int frame);

    Step _step = AT_HOME;
    int _stepFrames = 0;
    bool _failed = false;
};

}  // namespace host
