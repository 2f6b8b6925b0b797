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
#include "town/minigame/MiniGameFifteenPuzzleScene.h"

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
    void updateEvent() override {
        if (_pushed) return;
        _pushed = true;
        const GimmickMst* row = GimmickMstList::shared()->getObjectAtIndex(PuzzleSlideDemoApplication::GIMMICK);
        if (!row || (row->getGimmickType() != 1 && row->getGimmickType() != 3)) {
            ENGINE_LOGE(kTag, "gimmick %d is no sliding puzzle of the demo master", PuzzleSlideDemoApplication::GIMMICK);
            return;
        }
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
    std::error_code ec;
    std::filesystem::copy_file(demoDir + "/resource/sound/SE.acb", CommonUtils::getLocalPath("SE.acb"),
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) ENGINE_LOGE(kTag, "the common sound effects cannot be installed: %s", ec.message().c_str());
}

}  // namespace

PuzzleSlideDemoApplication::PuzzleSlideDemoApplication(std::vector<HostTap> taps) : _taps(std::move(taps)) {}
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
    return new PuzzleSlideScreen();
}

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
    for (const HostTap& tap : _taps) {
        const bool due = tap.sceneId == 0 ? _puzzle && _poppedFrames < 0 && tap.frame == _puzzleFrames
                                          : tap.sceneId == sceneId && tap.frame == _idFrames;
        if (!due) continue;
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
}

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
    auto* screen = dynamic_cast<PuzzleSlideScreen*>(Director::getInstance()->getRunningScene());
    if (!screen) return;
    ENGINE_LOGI(kTag, "frame %d: the puzzle popped: holder state %d, value %d", frame, screen->holder().a,
                screen->holder().b);
    ENGINE_LOGI(kTag, "%d outcome record(s), mission end state %d", GimmickResultList::shared()->getCount(),
                UserMissionInfo::shared()->getMissionResultKind());
    if (const GimmickResult* record = GimmickResultList::shared()->getObject(GIMMICK)) {
        ENGINE_LOGI(kTag, "outcome record: gimmick %d, state \"%s\", result \"%s\", extra \"%s\"",
                    record->getGimmickID(), record->getGimmickState().c_str(), record->getGimmickResult().c_str(),
                    record->getGimmickExInfo().c_str());
    }
}

bool PuzzleSlideDemoApplication::afterFrame(int frame, GLView* view, GLContext* context) {
    Scene* running = Director::getInstance()->getRunningScene();
    auto* game = dynamic_cast<GameScene*>(running);
    const int id = game ? game->getMySceneID() : GameScene::SCENE_ID_NONE;
    _idFrames = id == _sceneId ? _idFrames + 1 : 0;
    _sceneId = id;
    auto* puzzle = dynamic_cast<MiniGameFifteenPuzzleScene*>(running);
    if (puzzle && !_puzzle) {
        _puzzle = puzzle;
        ENGINE_LOGI(kTag, "frame %d: the puzzle entered", frame);
    }
    if (_puzzle) ++_puzzleFrames;
    if (_poppedFrames >= 0) {
        ++_poppedFrames;
        return true;
    }
    if (_puzzle && dynamic_cast<PuzzleSlideScreen*>(running)) {
        _poppedFrames = 0;
        logOutcome(frame);
        return true;
    }
    if (view) playTouches(id, view);
    bool ok = true;
    if (puzzle) {
        const int state = puzzle->getState();
        if (!_boardShot && state == MiniGameBaseScene::STATE_MAIN_UPDATE && puzzle->hasBoard() &&
            _puzzleFrames >= READ_FRAMES) {
            _boardShot = true;
            ENGINE_LOGI(kTag, "the board: %d pieces, blank at %d, timer \"%s\", buttons %s", puzzle->getBoard().size(),
                        puzzle->getBoard().positionOf(puzzle->getBoard().blank()), puzzle->getTimerText().c_str(),
                        puzzle->isButtonEnabled() ? "enabled" : "disabled");
            ok = shoot("board", frame, context);
        }
        if (state == MiniGameBaseScene::STATE_MAIN_END && !_endShot) {
            _endShot = true;
            _endFrame = frame;
        }
    }
    if (_endFrame > 0 && frame == _endFrame + READ_FRAMES) {
        ENGINE_LOGI(kTag, "the end: holder state %d", puzzle ? puzzle->getResult()->a : -1);
        ok = shoot("end", frame, context) && ok;
    }
    if (!_menuShot && dynamic_cast<MiniGameMenuScene*>(running) && _idFrames == READ_FRAMES) {
        _menuShot = true;
        ok = shoot("menu", frame, context) && ok;
    }
    return ok;
}

}  // namespace host
