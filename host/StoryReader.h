#pragma once
#include <string>

#include "render/FrameCapture.h"

class BaseEventScene;

namespace engine {
class GLContext;
class GLView;
}  // namespace engine

namespace host {

// Plays the reader of a story scene in a host run: once the script has
// waited for a tap for a while (long enough for its fades to end), takes
// the screen's shot when given a directory (NN_story_wait_PC.png, PC the
// waiting command), logs the colours of the letterbox bands, of the stage
// just below the top band and of each character at its middle (with its
// brightness), and taps the screen's centre.
class StoryReader {
public:
    static constexpr int READ_FRAMES = 45;  // frames a wait stays on screen before the tap

    explicit StoryReader(std::string shotDir = "") : _shotDir(std::move(shotDir)) {}

    // After each frame the story scene runs; false when a shot could not be taken.
    bool afterFrame(int frame, BaseEventScene* story, engine::GLView* view, engine::GLContext* context);
    // Writes the last shot; false when it could not be.
    bool finish() { return _shots.flush(); }
    int taps() const { return _taps; }
    int shotsWritten() const { return _shots.written(); }

private:
    void logColours(BaseEventScene* story, engine::GLContext* context) const;

    std::string _shotDir;
    engine::FrameShotWriter _shots;
    BaseEventScene* _story = nullptr;
    int _waitingAt = -1;  // the command waiting, -1 while none
    int _waitFrames = 0;
    int _taps = 0;
};

// Whether the scene's script waits for a tap (its own or a message's).
bool isWaitingForTap(BaseEventScene* story);

}  // namespace host
