#pragma once
#include <memory>

#include "HostSceneApplication.h"
#include "StoryReader.h"

namespace host {

// Runs a story scene over the demo's story archive playing the demo script
// (script_story.csv): it fades the screen in from black onto the background
// picture under the letterbox, brings two characters in from the sides (the
// second dimmed), lays a mask over its lower part, shakes the stage and
// waits for a tap; each character then says a line, a choice of two answers
// goes to each answer's line, and the script ends. The host taps at each
// wait and takes the second answer (a shot first with --scene-shots) and
// stops once the scene leaves, logging where it went: the home screen
// (1000), an empty host scene here.
class StoryDemoApplication : public HostSceneApplication {
public:
    static constexpr const char* SCRIPT = "script_story.csv";

    bool afterFrame(int frame, engine::GLView* view, engine::GLContext* context) override;
    bool isDone() const override { return _leftFor != -2; }
    bool finish() override { return !_reader || _reader->finish(); }

protected:
    GameScene* makeScene() override;

private:
    std::unique_ptr<StoryReader> _reader;
    bool _storySeen = false;
    int _leftFor = -2;  // the scene id the story left for, -2 while it plays
};

}  // namespace host
