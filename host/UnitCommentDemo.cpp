/*
 * Waits until the home screen has run steadily, pushes the comment scene of one demo unit over it,
 * and checks after a fixed number of frames that the result panel exists. afterFrame is called
 * once per frame with the running scene and moves through three steps, sharing one frame counter
 * that restarts at each change.
 */
#include "UnitCommentDemo.h"

#include "GameRoad.h"

#include "base/Log.h"
#include "core/Scene.h"
#include "home/HomeScene.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "unit/UnitDetailCommentScene.h"

using namespace engine;

namespace host {

namespace {

constexpr const char* kTag = "unit-comment";
constexpr const char* kDemoUnit = "900001";

}  // namespace

// Both failures are logged and return false, which afterFrame turns into a failed, finished run.
// The scene gets its unit and base layer before it is pushed.
bool UnitCommentDemo::open(Scene* running, int frame) {
    auto* home = dynamic_cast<HomeScene*>(running);
    if (!home) {
        ENGINE_LOGE(kTag, "the home screen does not run: no comment scene opened");
        return false;
    }
    UserUnitInfo* unit = UserUnitInfoList::shared()->getObjectWithUserUnitID(kDemoUnit);
    if (!unit) {
        ENGINE_LOGE(kTag, "the demo player has no unit %s: no comment scene opened", kDemoUnit);
        return false;
    }
    auto* comment = new UnitDetailCommentScene();
    comment->setParamMissionResult(unit, BASE_LAYER);
    home->pushScene(comment, false);
    ENGINE_LOGI(kTag, "frame %d: the comment scene of unit %s (unit %d) pushed over home", frame, kDemoUnit,
                unit->getUnitID());
    return true;
}

bool UnitCommentDemo::afterFrame(int frame, Scene* running) {
    ++_stepFrames;
    switch (_step) {
        case AT_HOME: {
            auto* game = dynamic_cast<GameScene*>(running);
            if (!game || game->getMySceneID() != GameScene::HOME_SCENE_ID) {
                // Any frame without the home screen restarts the count, so HOME_FRAMES means
                // frames in a row.
                _stepFrames = 0;
                break;
            }
            // A pending scene change delays the push without resetting the count.
            if (_stepFrames < GameRoad::HOME_FRAMES || game->isChangePending()) break;
            _failed = !open(running, frame);
            _step = _failed ? DONE : OPENED;
            // From here the counter measures the frames since the push.
            _stepFrames = 0;
            break;
        }
        case OPENED: {
            if (_stepFrames < READ_FRAMES) break;
            auto* comment = dynamic_cast<UnitDetailCommentScene*>(running);
            if (!comment) {
                ENGINE_LOGE(kTag, "frame %d: the comment scene is not on show", frame);
                _failed = true;
            } else {
                ENGINE_LOGI(kTag, "frame %d: state %d, result panel %s, taps %s", frame, comment->getState(),
                            comment->getResultPanel() ? "shown" : "missing",
                            comment->isTouchLocked() ? "locked" : "taken");
                // Only a missing panel fails the run; the state and the touch lock are just
                // logged.
                _failed = !comment->getResultPanel();
            }
            _step = DONE;
            break;
        }
        case DONE:
            break;
    }
    // The outcome is read through isDone() and failed(), not from this value.
    return true;
}

}  // namespace host
