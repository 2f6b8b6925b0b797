/*
 * Plays a mini-game puzzle from a list of prepared touches, either pushed over a bare screen or
 * reached through a story scene. makeScene() loads the tables and empties the shared results, so
 * that the outcome logged later belongs to this run. From then on afterFrame() drives everything:
 * it looks at the running scene, updates the frame counters, notes puzzles entering and popping,
 * and then hands the frame to the story reader or plays the due touches and takes the shots. The
 * counters have to be current before touches and shots consult them.
 */
#include "PuzzleSlideDemo.h"

#include <filesystem>

#include "DemoServers.h"
#include "DemoTables.h"
#include "ViewTap.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "common/CommonUtils.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "lib/anime/AnimeSetup.h"
#include "master/GimmickMst.h"
#include "master/MissionMst.h"
#include "player/GimmickResultList.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "scene/GameScene.h"
#include "scene/MiniGameMenuScene.h"
#include "scene/SceneUtils.h"
#include "scene/StepScene.h"
#include "script/BaseEventScene.h"
#include "town/TownScenes.h"
#include "town/minigame/MiniGameFifteenPuzzleScene.h"
#include "town/minigame/MiniGamePassWardScene.h"

using namespace engine;

namespace host {

namespace {

constexpr const char* kTag = "puzzle-slide";

// The screen under the puzzle, as the story scene is under it in the game:
// it holds the holder, resets it and pushes the puzzle once it runs.
class PuzzleSlideScreen : public GameScene {
public:
    PuzzleSlideScreen() { setName("PuzzleSlideScreen"); }
    void loadFiles() override {}
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    void initialize() override {}
    void initSubHeader() override {}
    bool isCheckConnectResult() const override { return false; }
    // Pushes the puzzle on the first update only. The flag is set before the row is checked, so a
    // missing or unsuitable row is logged once and not on every update.
    void updateEvent() override {
        if (_pushed) return;
        _pushed = true;
        const GimmickMst* row = GimmickMstList::shared()->getObjectAtIndex(PuzzleSlideDemoApplication::GIMMICK);
        if (!row || (row->getGimmickType() != 1 && row->getGimmickType() != 3)) {
            ENGINE_LOGE(kTag, "gimmick %d is no sliding puzzle of the demo master", PuzzleSlideDemoApplication::GIMMICK);
            return;
        }
        // The puzzle gets a pointer to this member, so the screen has to outlive it; pushing keeps
        // the screen underneath. State 0 and value -1 are what the log shows if the puzzle writes
        // nothing.
        _holder = {0, -1};
        auto* puzzle = new MiniGameFifteenPuzzleScene();
        puzzle->setEntrance(1);
        puzzle->setMiniGameParam(row->getGimmickID(), row->getGimmickParam(), row->getGimmickParam2());
        puzzle->setLayer(PuzzleSlideDemoApplication::LAYER);
        puzzle->setResult(&_holder);
        ENGINE_LOGI(kTag, "gimmick %d of type %d, prefix %s: \"%s\"", row->getGimmickID(), row->getGimmickType(),
                    row->getGimmickParam().c_str(), row->getGimmickParam2().c_str());
        pushScene(puzzle);
    }
    const MiniGameBaseScene::CResult& holder() const { return _holder; }

private:
    MiniGameBaseScene::CResult _holder;
    bool _pushed = false;
};

// The common sound effects come with the login's downloads; the bare
// screen takes the demo's file in their place.
void installCommonSounds(const std::string& demoDir) {
    // With an error_code the copy reports failure instead of throwing, so a missing file costs a
    // log line and the run goes on.
    std::error_code ec;
    std::filesystem::copy_file(demoDir + "/resource/sound/SE.acb", CommonUtils::getLocalPath("SE.acb"),
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) ENGINE_LOGE(kTag, "the common sound effects cannot be installed: %s", ec.message().c_str());
}

// Where the story goes when it ends: the home screen's id, nothing of its own.
class PuzzleStoryHome : public GameScene {
public:
    bool isCheckConnectResult() const override { return false; }
};

}  // namespace

PuzzleSlideDemoApplication::PuzzleSlideDemoApplication(std::vector<HostTap> taps, bool story)
    : _taps(std::move(taps)), _story(story) {}
PuzzleSlideDemoApplication::~PuzzleSlideDemoApplication() = default;

GameScene* PuzzleSlideDemoApplication::makeScene() {
    // The end effects' pictures lie in the archives beside their projects.
    registerAnimePlayers();
    const std::string demoDir = Settings::shared().get("host.demo_dir");
    for (ParsableMstDataLoader* list : std::initializer_list<ParsableMstDataLoader*>{
             GimmickMstList::shared(), MissionMstList::shared(), MissionChallengeMstList::shared()})
        loadDemoTable(demoDir, list, kTag);
    // The puzzle runs over a story, whose archive holds the menu button's sheet.
    DemoServers::bindStoryArchive();
    installCommonSounds(demoDir);
    UserState::shared()->setLastMissionID(MISSION);
    GimmickResultList::shared()->removeAllObjects();
    MiniGameResultInfo::shared()->clear();
    if (!_story) return new PuzzleSlideScreen();
    // The story's puzzles come from the maker the town installs.
    registerTownScenes();
    SceneUtils::registerGameScene(GameScene::HOME_SCENE_ID, [](int) -> GameScene* {
        auto* home = new PuzzleStoryHome();
        home->setName("PuzzleStoryHome");
        return home;
    });
    _reader = std::make_unique<StoryReader>(shotDir());
    BaseEventScene::CParam block;
    block.scriptFile = STORY_SCRIPT;
    block.nextSceneID = GameScene::HOME_SCENE_ID;
    auto* scene = new BaseEventScene(block);
    scene->setName("PuzzleStoryScene");
    return scene;
}

// Held touches advance before new ones start, so a touch put down in this frame makes its first
// move in the next call, with frame count 1.
void PuzzleSlideDemoApplication::playTouches(int sceneId, GLView* view) {
    // The fingers already down first, as on the game's road.
    for (size_t i = 0; i < _held.size();) {
        HeldTouch& held = _held[i];
        float x = 0, y = 0;
        const bool lifted = hostTouchStep(held.tap, ++held.frames, &x, &y);
        touchUiAt(view, held.touchId, UiTouchStep::MOVE, x, y);
        if (lifted) {
            touchUiAt(view, held.touchId, UiTouchStep::UP, x, y);
            _held.erase(_held.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    int skipped = 0;
    // 0 stands for no puzzle entered yet. In a story run _poppedFrames stays at -1, so the count
    // runs on from the first puzzle through the second.
    const int puzzleFrame = _puzzle && _poppedFrames < 0 ? _puzzleFrames : 0;
    for (const HostTap& tap : _taps.due(sceneId, _idFrames, puzzleFrame, &skipped)) {
        ENGINE_LOGI(kTag, "touch at UI (%.0f, %.0f), frame %d of %s %d", tap.x, tap.y, tap.frame,
                    tap.sceneId ? "scene id" : "the puzzle's", tap.sceneId ? tap.sceneId : _puzzleFrames);
        if (tap.kind == HostTap::TAP) {
            tapUiAt(view, tap.x, tap.y);
        } else if (tap.kind == HostTap::TWO_FINGERS) {
            twoFingersUiAt(view, _nextTouchId, Vec2(tap.x, tap.y), Vec2(tap.x2, tap.y2));
            _nextTouchId += 2;
        } else {
            const intptr_t touchId = _nextTouchId++;
            touchUiAt(view, touchId, UiTouchStep::DOWN, tap.x, tap.y);
            _held.push_back({tap, touchId, 0});
        }
    }
    if (skipped > 0) {
        ENGINE_LOGI(kTag, "%d touch(es) of scene id %d played on an earlier entry are not played again", skipped,
                    sceneId);
    }
}

// Counts the step even when no picture can be taken, so the numbers follow the steps reached.
// Without a directory or context it only logs and returns true; otherwise it returns the capture's
// result. A board shot that comes first is named 01_puzzle_board.png.
bool PuzzleSlideDemoApplication::shoot(const char* what, int frame, GLContext* context) {
    ++_shotsTaken;
    if (shotDir().empty() || !context) {
        ENGINE_LOGI(kTag, "frame %d: %s", frame, what);
        return true;
    }
    char name[64];
    std::snprintf(name, sizeof name, "%02d_puzzle_%s.png", _shotsTaken, what);
    const bool ok = _shots.take((std::filesystem::path(shotDir()) / name).string(), context);
    ENGINE_LOGI(kTag, "frame %d: %s: shot %s", frame, what, name);
    return ok;
}

void PuzzleSlideDemoApplication::logOutcome(int frame) const {
    if (!_currentHolder) return;
    ENGINE_LOGI(kTag, "frame %d: the puzzle of gimmick %d popped: holder state %d, value %d", frame, _currentGimmick,
                _currentHolder->a, _currentHolder->b);
    ENGINE_LOGI(kTag, "%d outcome record(s), mission end state %d", GimmickResultList::shared()->getCount(),
                UserMissionInfo::shared()->getMissionResultKind());
    if (const GimmickResult* record = GimmickResultList::shared()->getObject(_currentGimmick)) {
        ENGINE_LOGI(kTag, "outcome record: gimmick %d, state \"%s\", result \"%s\", extra \"%s\"",
                    record->getGimmickID(), record->getGimmickState().c_str(), record->getGimmickResult().c_str(),
                    record->getGimmickExInfo().c_str());
    }
}

bool PuzzleSlideDemoApplication::watchPuzzle(int frame, MiniGameBaseScene* puzzle, GLContext* context) {
    bool ok = true;
    const int state = puzzle->getState();
    auto* slide = dynamic_cast<MiniGameFifteenPuzzleScene*>(puzzle);
    auto* pass = dynamic_cast<MiniGamePassWardScene*>(puzzle);
    // _boardShot holds the puzzle last handled, so this runs once for it. _idFrames restarts
    // whenever the running scene changes, so opening and closing a menu early starts the wait
    // again.
    if (_boardShot != puzzle && state == MiniGameBaseScene::STATE_MAIN_UPDATE && _idFrames >= READ_FRAMES) {
        _boardShot = puzzle;
        if (slide && slide->hasBoard()) {
            ENGINE_LOGI(kTag, "the board: %d pieces, blank at %d, timer \"%s\", buttons %s", slide->getBoard().size(),
                        slide->getBoard().positionOf(slide->getBoard().blank()), slide->getTimerText().c_str(),
                        slide->isButtonEnabled() ? "enabled" : "disabled");
            ok = shoot("board", frame, context);
        } else if (pass && pass->hasPad()) {
            ENGINE_LOGI(kTag, "the pad: %d slots, buttons %s", pass->getLength(),
                        pass->isButtonEnabled() ? "enabled" : "disabled");
            ok = shoot("pad", frame, context);
        }
    }
    if (pass && pass->isMissShown() && !_missLogged) {
        _missLogged = true;
        ENGINE_LOGI(kTag, "frame %d: the code is wrong: the miss picture shows", frame);
    }
    // Keeps the frame in which this puzzle's end state was first seen. The shot follows
    // READ_FRAMES later: an end at frame 300 is shot at frame 320, if the puzzle is still running
    // then.
    if (state == MiniGameBaseScene::STATE_MAIN_END && _endShot != puzzle) {
        _endShot = puzzle;
        _endFrame = frame;
    }
    if (_endFrame > 0 && frame == _endFrame + READ_FRAMES) {
        ENGINE_LOGI(kTag, "the end: holder state %d", puzzle->getResult()->a);
        ok = shoot("end", frame, context) && ok;
    }
    return ok;
}

bool PuzzleSlideDemoApplication::afterFrame(int frame, GLView* view, GLContext* context) {
    Scene* running = Director::getInstance()->getRunningScene();
    auto* game = dynamic_cast<GameScene*>(running);
    const int id = game ? game->getMySceneID() : GameScene::SCENE_ID_NONE;
    // is() has to be asked before mark() replaces the remembered scene. A newly running scene
    // starts at 0, so the count reaches READ_FRAMES on its 21st frame.
    _idFrames = _scene.is(running) ? _idFrames + 1 : 0;
    _scene.mark(running);
    _sceneId = id;
    auto* puzzle = dynamic_cast<MiniGameBaseScene*>(running);
    // A puzzle coming back from under its menu is still the marked one and does not count as
    // entered again. Gimmick id and holder are kept here because logOutcome() needs them after the
    // pop.
    if (puzzle && !_current.is(puzzle)) {
        _current.mark(puzzle);
        _currentGimmick = puzzle->getGimmickId();
        _currentHolder = puzzle->getResult();
        ENGINE_LOGI(kTag, "frame %d: the puzzle of gimmick %d entered", frame, _currentGimmick);
        if (!_puzzle) _puzzle = puzzle;
    }
    if (_puzzle) ++_puzzleFrames;
    // Off the puzzle and neither its menu nor a dialog over it: it has popped.
    const bool over = dynamic_cast<MiniGameMenuScene*>(running) || (game && id == 6);
    // Clearing the mark makes one pop log once. Only a bare run starts _poppedFrames; a story goes
    // on to its next puzzle and ends through _leftFor.
    if (_current.isMarked() && !puzzle && !over && game) {
        logOutcome(frame);
        _current.clear();
        _currentHolder = nullptr;
        if (!_story) _poppedFrames = 0;
    }
    // The frame of the pop already counts as 1, so isDone() turns true nine frames later, at 10.
    // Returning here stops touches and shots.
    if (_poppedFrames >= 0) {
        ++_poppedFrames;
        return true;
    }
    // While the story scene itself runs, the reader has the frame and the touches meant for the
    // puzzles are not played.
    if (auto* story = dynamic_cast<BaseEventScene*>(running)) {
        _storySeen = true;
        return _reader->afterFrame(frame, story, view, context);
    }
    // After the story was seen, the first game scene that is no story, puzzle, menu, dialog or
    // StepScene counts as its exit. -2 means none was found yet, so later scenes do not overwrite
    // the id.
    if (_story && _storySeen && game && !puzzle && !over && !dynamic_cast<StepScene*>(game) && _leftFor == -2) {
        _leftFor = id;
        ENGINE_LOGI(kTag, "frame %d: the story left for scene %d", frame, _leftFor);
        return true;
    }
    if (view) playTouches(id, view);
    bool ok = true;
    if (puzzle) ok = watchPuzzle(frame, puzzle, context);
    if (!_menuShot && dynamic_cast<MiniGameMenuScene*>(running) && _idFrames == READ_FRAMES) {
        _menuShot = true;
        ok = shoot("menu", frame, context) && ok;
    }
    return ok;
}

}  // namespace host
