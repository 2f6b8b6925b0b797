#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "HostSceneApplication.h"
#include "HostTaps.h"
#include "StoryReader.h"
#include "render/FrameCapture.h"
#include "scene/MiniGameBaseScene.h"

namespace host {

// The demo sliding puzzle (gimmick 1 of the demo master: 3 x 3, 90 seconds,
// two moves from solved) pushed, as a story script pushes it, with the
// script's holder over a bare screen, mission 9001 the last one for its
// sub-header. The touches given are played from the puzzle's entry (a
// SCENE: prefix counts from that scene's entry, as on the game's road).
// When the puzzle has popped, the holder and the outcome record are logged
// and the run ends. With --scene-shots: the board once built, the menu once
// open and the end effect, DIR/NN_puzzle_STEP.png.
// With story set it plays the demo story of script_story_puzzle.csv instead:
// its CALL_MGAME00 lines push the sliding gimmick 11 and then the code
// gimmick 12 through the town's maker, the host reading the story as the
// story scene run does and playing the touches on the puzzles; each puzzle's
// holder and record are logged as it pops, and the run ends when the story
// leaves.
class PuzzleSlideDemoApplication : public HostSceneApplication {
public:
    static constexpr const char* STORY_SCRIPT = "script_story_puzzle.csv";
    static constexpr int GIMMICK = 1;
    static constexpr int MISSION = 9001;
    // The script layer + 10 the puzzle's eight layers stand on.
    static constexpr int LAYER = 10;
    static constexpr int READ_FRAMES = 20;  // frames a step stays on screen before its shot
    static constexpr int AFTER_POP_FRAMES = 10;

    PuzzleSlideDemoApplication(std::vector<HostTap> taps, bool story);
    ~PuzzleSlideDemoApplication() override;

    bool afterFrame(int frame, engine::GLView* view, engine::GLContext* context) override;
    bool isDone() const override { return _story ? _leftFor != -2 : _poppedFrames >= AFTER_POP_FRAMES; }
    bool finish() override { return _shots.flush() && (!_reader || _reader->finish()); }

protected:
    GameScene* makeScene() override;

private:
    void playTouches(int sceneId, engine::GLView* view);
    bool shoot(const char* what, int frame, engine::GLContext* context);
    void logOutcome(int frame) const;
    // One frame of a puzzle on screen: its shots.
    bool watchPuzzle(int frame, MiniGameBaseScene* puzzle, engine::GLContext* context);

    HostTapPlan _taps;
    struct HeldTouch {
        HostTap tap;
        intptr_t touchId;
        int frames;
    };
    std::vector<HeldTouch> _held;
    intptr_t _nextTouchId = 1;
    engine::FrameShotWriter _shots;
    int _shotsTaken = 0;
    bool _story = false;
    std::unique_ptr<StoryReader> _reader;
    bool _storySeen = false;
    int _leftFor = -2;  // the scene id the story left for, -2 while it plays
    engine::SeenRef _current;  // the puzzle on screen or under its menu
    int _currentGimmick = 0;
    MiniGameBaseScene::CResult* _currentHolder = nullptr;
    const void* _puzzle = nullptr;  // the first puzzle once entered, compared only
    int _puzzleFrames = 0;          // frames since its entry, under its menu and dialogs too
    int _sceneId = -2;              // the game scene id running last frame
    engine::SeenRef _scene;         // the scene running last frame
    bool _missLogged = false;
    int _idFrames = 0;              // frames since it changed
    const void* _boardShot = nullptr;  // the puzzle whose board was shot
    bool _menuShot = false;
    const void* _endShot = nullptr;
    int _endFrame = 0;              // the frame the puzzle's main state ended
    int _poppedFrames = -1;         // frames since the puzzle popped, -1 before
};

}  // namespace host
