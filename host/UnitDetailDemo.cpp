/*
 * Walks one scripted tour over the running game, a step per call of afterFrame: wait for a settled
 * home screen, open the detail, shoot it and swipe, then shoot again. The step and the count of
 * frames spent in it are the state that drives the tour, and the count goes back to zero whenever
 * a timed step begins. A failed open skips straight to the end, so no shot is taken then.
 */
#include "UnitDetailDemo.h"

#include "GameRoad.h"
#include "ViewTap.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "base/Log.h"
#include "base/RefVector.h"
#include "core/Scene.h"
#include "home/HomeScene.h"
#include "player/UnitStatusInfo.h"
#include "player/UserState.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "scene/GameScene.h"
#include "scene/UnitDetailStepScene.h"
#include "unit/UnitDetailScene.h"

using namespace engine;

namespace host {

namespace {

constexpr const char* kTag = "unit-detail";
// The demo player's first three box units; the first has bonus points to give.
constexpr const char* kSlideUnits[UnitDetailDemo::SLIDE_UNITS] = {"900001", "900002", "900003"};
// The base layer the home screen hands the details it opens.
constexpr int kDetailLayer = 9;

// The user unit id of the detail page on show, for the log to hold the
// swipe to; "none" while no detail page runs.
std::string shownUnit(Scene* running) {
    // The cast gives null for another kind of scene and for a null scene alike, and a page without
    // its status info also reads as "none".
    auto* page = dynamic_cast<UnitDetailScene*>(running);
    if (!page || !page->getStatusInfo()) return "none";
    return page->getStatusInfo()->getUserUnitID();
}

// Points granted minus those already spent on the four statuses: 10 granted with 3, 2, 0 and 1
// spent leaves 4.
int unallocatedPoints(const UserUnitInfo* unit) {
    return unit->getStatusPoint() - (unit->getAddHpStP() + unit->getAddAtkStP() + unit->getAddDefStP() +
                                     unit->getAddMDefStP());
}

}  // namespace

// Looks up every unit before it pushes anything, so a missing one leaves the home screen as it
// was. The home menu is switched off only once the detail exists, for the same reason.
bool UnitDetailDemo::open(Scene* running, int frame) {
    auto* home = dynamic_cast<HomeScene*>(running);
    if (!home) {
        ENGINE_LOGE(kTag, "scene id %d runs, but not the home screen: no detail opened", GameScene::HOME_SCENE_ID);
        return false;
    }
    RefVector<UserUnitInfo> units;
    for (const char* id : kSlideUnits) {
        UserUnitInfo* unit = UserUnitInfoList::shared()->getObjectWithUserUnitID(id);
        if (!unit) {
            ENGINE_LOGE(kTag, "the demo player has no unit %s: no detail opened", id);
            return false;
        }
        // The order of kSlideUnits is kept, so units.at(0) is the unit the log calls
        // kSlideUnits[0].
        units.pushBack(unit);
    }
    UserUnitInfo* first = units.at(0);
    UnitDetailStepScene* detail =
        home->pushUnitDetailScene(kDetailLayer, first, UserState::shared()->getFunctionType(), true);
    if (!detail) {
        ENGINE_LOGE(kTag, "the home screen opened no detail for unit %s", kSlideUnits[0]);
        return false;
    }
    detail->createSlideList(0, units);
    // As the home screen does when it opens a detail: its menu goes while the detail shows.
    home->setLayerActive(HomeScene::LAYER_MENU, false);
    home->setLayerVisible(HomeScene::LAYER_MENU, false);
    ENGINE_LOGI(kTag, "frame %d: unit %s (unit %d, %d unallocated bonus points) opened over home, a slide list of %zu",
                frame, kSlideUnits[0], first->getUnitID(), unallocatedPoints(first), units.size());
    return true;
}

// Without a directory or a context the shot is only logged, which counts as success. The number
// goes up either way and leads the file name: the first call with "page" gives
// 01_unit_detail_page.png.
bool UnitDetailDemo::shoot(const char* what, int frame, GLContext* context) {
    ++_shotsTaken;
    if (_shotDir.empty() || !context) {
        ENGINE_LOGI(kTag, "frame %d: %s", frame, what);
        return true;
    }
    char name[64];
    std::snprintf(name, sizeof name, "%02d_unit_detail_%s.png", _shotsTaken, what);
    const bool ok = _shots.take((std::filesystem::path(_shotDir) / name).string(), context);
    ENGINE_LOGI(kTag, "frame %d: %s: shot %s", frame, what, name);
    return ok;
}

bool UnitDetailDemo::afterFrame(int frame, Scene* running, GLView* view, GLContext* context) {
    // Counted before the switch, so the frame after a reset is frame 1 of the step. A detail
    // opened on frame 200 is shot on frame 290, when the count reaches READ_FRAMES.
    ++_stepFrames;
    bool ok = true;
    switch (_step) {
        case AT_HOME: {
            auto* game = dynamic_cast<GameScene*>(running);
            // Any other scene restarts the count, so the home frames must come in one unbroken
            // run. A pending change does not restart it; it only puts the opening off.
            if (!game || game->getMySceneID() != GameScene::HOME_SCENE_ID) {
                _stepFrames = 0;
                break;
            }
            if (_stepFrames < GameRoad::HOME_FRAMES || game->isChangePending()) break;
            // The return value stays true after a failed open, as it speaks for shots alone; the
            // caller learns of it from failed().
            _failed = !open(running, frame);
            _step = _failed ? DONE : OPENED;
            _stepFrames = 0;
            break;
        }
        case OPENED:
            if (_stepFrames < READ_FRAMES) break;
            ENGINE_LOGI(kTag, "frame %d: the page of unit %s", frame, shownUnit(running).c_str());
            // The shot comes before the swipe, which would otherwise already be moving the page.
            ok = shoot("page", frame, context);
            if (view) {
                // Runs from x 480 to x 330 at a fixed height, in 10 steps.
                swipeUiAt(view, Vec2(SWIPE_FROM_X, SWIPE_Y), Vec2(SWIPE_FROM_X - SWIPE_DISTANCE, SWIPE_Y),
                          SWIPE_STEPS);
            }
            ENGINE_LOGI(kTag, "frame %d: a swipe of %.0f units to the left", frame, SWIPE_DISTANCE);
            _step = SWIPED;
            _stepFrames = 0;
            break;
        case SWIPED:
            if (_stepFrames < READ_FRAMES) break;
            // This id beside the one logged before the swipe shows whether the page moved on.
            ENGINE_LOGI(kTag, "frame %d: the page of unit %s", frame, shownUnit(running).c_str());
            ok = shoot("next", frame, context);
            _step = DONE;
            break;
        case DONE:
            break;
    }
    return ok;
}

}  // namespace host
