#include "scene/SceneUtils.h"

#include <map>
#include <set>

#include "base/Log.h"
#include "scene/GameScene.h"

namespace {

struct Registry {
    std::map<int, SceneUtils::Creator> creators;
    std::set<int> refusedLogged;  // a screen asking every frame must not flood the log
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

void SceneUtils::registerGameScene(int id, Creator creator) {
    registry().creators[id] = std::move(creator);
    registry().refusedLogged.erase(id);
}

bool SceneUtils::isRegistered(int id) { return registry().creators.count(id) != 0; }

void SceneUtils::clearRegistry() {
    registry().creators.clear();
    registry().refusedLogged.clear();
}

GameScene* SceneUtils::getGameScene(int id) {
    const int sceneId = id == GameScene::SCENE_ID_NONE ? GameScene::HOME_SCENE_ID : id;
    auto& reg = registry();
    auto it = reg.creators.find(sceneId);
    if (it == reg.creators.end() || !it->second) {
        if (reg.refusedLogged.insert(sceneId).second) {
            ENGINE_LOGW("SceneUtils", "no scene is built for id %d", sceneId);
        }
        return nullptr;
    }
    GameScene* scene = it->second(sceneId);
    if (scene) scene->setMySceneID(sceneId);
    return scene;
}
