// The road: the scenes entered, the target reached, the touches played.
#include "GameRoad.h"

#include "GameRoadParts.h"
#include "ViewTap.h"

#include <cstdint>

#include "battle/BattleState.h"
#include "base/Log.h"
#include "common/Screen.h"
#include "core/GLView.h"
#include "core/Scene.h"
#include "master/BattleGroupMst.h"
#include "master/MissionMst.h"
#include "scene/SceneUtils.h"
#include "battle/overlay/BattleSkillCutinScene.h"
#include "player/LocalSaveData.h"
#include "player/ReinforcementInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "protocol/HttpConnector.h"
#include "protocol/request/MissionRequests.h"
#include "scene/GameScene.h"
#include "script/BaseEventScene.h"
#include "scene/ScreenFader.h"

namespace host {

namespace {
const char* kTag = "road";
// The hero's decks and summoner: the mission start the demo player makes.
constexpr int kHeroDeckType = 1;
constexpr int kHeroSummonerType = 1;

// The demo missions fought with another player's helper, as if chosen from
// the helper list: the result chain then offers to follow its owner.
struct DemoHelper {
    int missionId;
    const char* userId;
    const char* friendId;
    const char* userUnitId;
    int friendType;
};
const DemoHelper kDemoHelpers[] = {
    {9001, "demo-helper", "40813377", "501", 0},
};

}  // namespace

void GameRoad::setLastMission() const {
    UserState* state = UserState::shared();
    state->setLastMissionID(_missionId);
    // The quest map sets the dungeon the mission is chosen from: its area.
    const MissionMst* mission = MissionMstList::shared()->getObjectWithMissionID(_missionId);
    state->setLastDungeonID(mission ? mission->getAreaID() : 0);
    // As the start screen does: the battle, and a suspended one, know their mission.
    BattleState::shared()->setMissionId(_missionId);
    if (mission) {
        ENGINE_LOGI(kTag, "last mission %d, dungeon %d", _missionId, state->getLastDungeonID());
    } else {
        ENGINE_LOGW(kTag, "last mission %d, dungeon 0: the mission table has no such mission", _missionId);
    }
}

bool GameRoad::missionStarted(int frame) {
    HttpConnector* connector = HttpConnector::shared();
    if (!connector->isFinished() && !connector->isError()) return false;
    if (connector->isError()) {
        ENGINE_LOGE(kTag, "frame %d: the start of mission %d failed: %s", frame, _missionId,
                    connector->getErrorMessage().c_str());
    } else {
        ENGINE_LOGI(kTag, "frame %d: mission %d started: %d wave(s)", frame, _missionId,
                    BattleGroupMstList::shared()->getCount(_missionId));
        for (const DemoHelper& demo : kDemoHelpers) {
            if (demo.missionId != _missionId) continue;
            auto helper = engine::adoptRef(new ReinforcementInfo());
            helper->setUserID(demo.userId);
            helper->setFriendID(demo.friendId);
            helper->setUserUnitID(demo.userUnitId);
            helper->setFriendType(demo.friendType);
            // Kept as the mission start keeps a chosen helper: the comma text,
            // which has no user unit id, beside the run's helper ids.
            UserMissionInfo* run = UserMissionInfo::shared();
            run->setReinUserID(demo.userId);
            run->setReinUserUnitID(demo.userUnitId);
            run->setReinforcementText(helper->getCsv());
            ENGINE_LOGI(kTag, "mission %d is fought with the helper of friend %s (friend type %d)", _missionId,
                        demo.friendId, demo.friendType);
        }
    }
    return true;
}

void GameRoad::startTouch(engine::GLView* view, const HostTap& given) {
    const HostTap tap = hostTapOnScreen(given, Screen::UIViewHeight());
    static const char* const kKinds[] = {"tap", "flick", "long press", "two-finger tap", "drag"};
    ENGINE_LOGI(kTag, "%s at UI (%.0f, %.0f), frame %d of scene id %d", kKinds[tap.kind], tap.x, tap.y, tap.frame,
                tap.sceneId ? tap.sceneId : _targetId);
    ++_touchesGiven;
    if (tap.kind == HostTap::TAP) {
        tapUiAt(view, tap.x, tap.y);
        return;
    }
    if (tap.kind == HostTap::TWO_FINGERS) {
        twoFingersUiAt(view, _nextTouchId, engine::Vec2(tap.x, tap.y), engine::Vec2(tap.x2, tap.y2));
        _nextTouchId += 2;
        return;
    }
    const intptr_t touchId = _nextTouchId++;
    touchUiAt(view, touchId, UiTouchStep::DOWN, tap.x, tap.y);
    _held.push_back({tap, touchId, 0});
}

void GameRoad::playTouches(int id, engine::GLView* view) {
    // The fingers already down first: a flick is lifted at its end a frame
    // later; a drag moves a share of its way each frame and is lifted at its
    // end; a long press stays, moved in place each frame, for its frames.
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
    for (const HostTap& tap : _taps.due(id, _idFrames, _targetAsked ? _targetFrames : 0, &skipped))
        startTouch(view, tap);
    if (skipped > 0) {
        ENGINE_LOGI(kTag, "%d touch(es) of scene id %d played on an earlier entry are not played again", skipped, id);
    }
}

bool GameRoad::afterFrame(int frame, engine::Scene* running, engine::GLView* view, engine::GLContext* context) {
    auto* game = dynamic_cast<GameScene*>(running);
    const int id = game ? game->getMySceneID() : GameScene::SCENE_ID_NONE;
    if (!_scene.is(running)) {
        _scene.mark(running);
        _sceneFrames = 0;
        _shotStandFrames = 0;
        if (game && id != _sceneId) {
            // The skill cut-ins come and go over one battle: its moments stay shot.
            const bool overBattle = id == BattleSkillCutinScene::SCENE_ID || _sceneId == BattleSkillCutinScene::SCENE_ID;
            _sceneId = id;
            _idFrames = 0;
            ++_screens;
            _screenShotStood = false;
            _touchedSinceShot = false;
            if (!overBattle) _momentsShot.clear();
            ENGINE_LOGI(kTag, "frame %d: scene id entered: %d", frame, id);
        }
    }
    ++_sceneFrames;
    ++_idFrames;
    const int loginState = LocalSaveData::shared()->getLoginState();
    if (loginState != _loginState) {
        _loginState = loginState;
        ENGINE_LOGI(kTag, "frame %d: login state %d", frame, loginState);
    }
    // Before this frame's touches, which may start the screen's leaving.
    const int touchesBefore = _touchesGiven;
    const bool waiting = !_shotDir.empty() && waitsForPlayer(game);
    if (game && id == TITLE_SCENE_ID && view && _sceneFrames % TAP_EVERY == 0) {
        tapFrameCentre(view);
        ++_touchesGiven;
    }
    if (auto* story = dynamic_cast<BaseEventScene*>(running)) _reader.afterFrame(frame, story, view, nullptr);
    if (game && id == HOME_SCENE_ID) ++_homeFrames;
    if (game && !hasTarget() && !_stayHome) walk(id, game, view);
    if (hasTarget() && game) {
        // A target the game enters on its own way before home (a suspended
        // battle resumed from the login) is the target reached.
        if (!_targetAsked && _homeFrames == 0 && id == _targetId && id != HOME_SCENE_ID) {
            _targetAsked = true;
            _targetScene = running;
            ENGINE_LOGI(kTag, "frame %d: scene id %d entered before home, on the game's own way", frame, id);
        }
        if (!_targetAsked && id == HOME_SCENE_ID && reachedHome() && _missionId != 0 && !_missionSent) {
            _missionSent = true;
            setLastMission();
            ENGINE_LOGI(kTag, "frame %d: home reached, sending the start of mission %d", frame, _missionId);
            game->accessPhp(MissionStartRequest::create(kHeroDeckType, kHeroSummonerType));
        }
        if (!_targetAsked && id == HOME_SCENE_ID && reachedHome() && (_missionId == 0 || missionStarted(frame))) {
            _targetAsked = true;
            if (_dungeonId != 0) {
                UserState::shared()->setLastDungeonID(_dungeonId);
                ENGINE_LOGI(kTag, "last dungeon %d", _dungeonId);
            }
            ENGINE_LOGI(kTag, "frame %d: home reached, changing to scene id %d", frame, _targetId);
            GameScene* target = _targetValues.empty() ? SceneUtils::getGameScene(_targetId)
                                                      : SceneUtils::getGameScene(_targetId, _targetValues);
            _targetScene = target;
            if (target) {
                game->changeScene(target);
            } else {
                _targetRefused = true;
                ENGINE_LOGE(kTag, "frame %d: the factory built no scene for id %d", frame, _targetId);
            }
        }
        // Counted from the entry on, also under a dialog it pushes.
        if (_targetAsked && (_targetFrames > 0 || id == _targetId || running == _targetScene)) ++_targetFrames;
        if (view && game) playTouches(id, view);
        watchStanding(frame, running, game, id);
    }
    playXqbGame(frame, running, view);
    playDefenceGame(frame, running, view);
    logScriptEvents(frame, running);
    if (_whole) logBattleTotals(frame, running);
    bool ok = true;
    if (!_shotDir.empty() && context && game && (_allShots || !passesBy(game)))
        ok = shootScreen(frame, context, waiting, _touchesGiven != touchesBefore);
    if (!_shotDir.empty() && context && game) ok = shootMoments(frame, game, context) && ok;
    return ok;
}

}  // namespace host
