#include "GameRoad.h"

#include "ViewTap.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "base/Log.h"
#include "core/Director.h"
#include "core/GLView.h"
#include "core/Scene.h"
#include "player/LocalSaveData.h"
#include "render/FrameCapture.h"
#include "scene/GameScene.h"
#include "script/BaseEventScene.h"

namespace host {

namespace {
const char* kTag = "road";
}

std::string GameRoad::shotPath() const {
    char name[48];
    std::snprintf(name, sizeof name, "%02d_scene_%d.png", _screens, _sceneId);
    return (std::filesystem::path(_shotDir) / name).string();
}

void GameRoad::tapAt(engine::GLView* view, const HostTap& tap) const {
    tapUiAt(view, tap.x, tap.y);
    ENGINE_LOGI(kTag, "tap at UI (%.0f, %.0f), frame %d of scene id %d", tap.x, tap.y, tap.frame, _targetId);
}

bool GameRoad::afterFrame(int frame, engine::Scene* running, engine::GLView* view, engine::GLContext* context) {
    auto* game = dynamic_cast<GameScene*>(running);
    const int id = game ? game->getMySceneID() : GameScene::SCENE_ID_NONE;
    if (running != _scene) {
        _scene = running;
        _sceneFrames = 0;
        if (game && id != _sceneId) {
            _sceneId = id;
            ++_screens;
            ENGINE_LOGI(kTag, "frame %d: scene id entered: %d", frame, id);
        }
    }
    ++_sceneFrames;
    const int loginState = LocalSaveData::shared()->getLoginState();
    if (loginState != _loginState) {
        _loginState = loginState;
        ENGINE_LOGI(kTag, "frame %d: login state %d", frame, loginState);
    }
    if (game && id == TITLE_SCENE_ID && view && _sceneFrames % TAP_EVERY == 0) {
        tapFrameCentre(view);
    }
    if (auto* story = dynamic_cast<BaseEventScene*>(running)) _reader.afterFrame(frame, story, view, nullptr);
    if (game && id == HOME_SCENE_ID) ++_homeFrames;
    if (hasTarget() && game) {
        if (!_targetAsked && id == HOME_SCENE_ID && reachedHome()) {
            _targetAsked = true;
            ENGINE_LOGI(kTag, "frame %d: home reached, changing to scene id %d", frame, _targetId);
            game->changeScene(_targetId);
        }
        // Counted from the entry on, also under a dialog it pushes.
        if (_targetAsked && (_targetFrames > 0 || id == _targetId)) {
            ++_targetFrames;
            if (view) {
                for (const HostTap& tap : _taps)
                    if (tap.frame == _targetFrames) tapAt(view, tap);
            }
        }
    }
    bool ok = true;
    if (!_shotDir.empty() && context && game && (_sceneFrames == 1 || _sceneFrames % SHOT_EVERY == 0)) {
        ok = _shots.take(shotPath(), context);
    }
    return ok;
}

}  // namespace host
