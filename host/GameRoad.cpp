#include "GameRoad.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "base/Log.h"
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
        const intptr_t touchId = 0;
        const float x = view->getFrameSize().width / 2;
        const float y = view->getFrameSize().height / 2;
        view->handleTouchesBegin(1, &touchId, &x, &y);
        view->handleTouchesEnd(1, &touchId, &x, &y);
    }
    if (auto* story = dynamic_cast<BaseEventScene*>(running)) _reader.afterFrame(frame, story, view, nullptr);
    if (game && id == HOME_SCENE_ID) ++_homeFrames;
    bool ok = true;
    if (!_shotDir.empty() && context && game && (_sceneFrames == 1 || _sceneFrames % SHOT_EVERY == 0)) {
        ok = _shots.take(shotPath(), context);
    }
    return ok;
}

}  // namespace host
