#pragma once
#include <string>

#include "base/SeenRef.h"
#include "render/FrameCapture.h"

class BaseEventScene;

namespace engine {
class GLContext;
class GLView;
}  // namespace engine

namespace host {

// Plays the reader of a story scene in a host run: once the script has
// waited for a tap for a while (long enough for its fades to end; a line
// counts from when all of it is shown with its feed arrow), takes the
// screen's shot when given a directory (NN_story_wait_PC.png, PC the
// waiting command), logs the colours of the letterbox bands, of the stage
// just below the top band and of each character at its middle (with its
// brightness) and the backlog's newest line, and taps the screen's centre.
// At a choice it shoots NN_story_choice_PC.png and taps the middle of the
// answer ANSWER (the last when there are fewer).
class StoryReader {
public:
    static constexpr int READ_FRAMES = 45;  // frames a wait stays on screen before the tap
    static constexpr int ANSWER = 2;        // the answer taken at a choice, from 1

    explicit StoryReader(std::string shotDir = "") : _shotDir(std::move(shotDir)) {}

    // After each frame the story scene runs; false when a shot could not be taken.
    bool afterFrame(int frame, BaseEventScene* story, engine::GLView* view, engine::GLContext* context);
    // Writes the last shot; false when it could not be.
    bool finish() { return _shots.flush(); }
    int taps() const { return _taps; }
    int shotsWritten() const { return _shots.written(); }

private:
    void logColours(BaseEventScene* story, engine::GLContext* context) const;
    bool shoot(bool choice, int frame, int pc, engine::GLContext* context);
    void tapAnswer(BaseEventScene* story, engine::GLView* view, int frame, int pc);

    std::string _shotDir;
    engine::FrameShotWriter _shots;
    engine::SeenRef _story;
    int _waitingAt = -1;  // the command waiting, -1 while none
    int _waitFrames = 0;
    int _taps = 0;
};

// Whether the scene's script waits for a tap (its own or a message's).
bool isWaitingForTap(BaseEventScene* story);
// Whether it waits for a tap with all of its line shown.
bool isReadyToRead(BaseEventScene* story);
// Whether the scene's script waits for an answer of its choice dialog.
bool isWaitingForAnswer(BaseEventScene* story);

}  // namespace host
