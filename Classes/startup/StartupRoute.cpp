#include "startup/StartupRoute.h"

#include "base/Log.h"
#include "scene/GameScene.h"
#include "scene/SceneManager.h"
#include "scene/SceneUtils.h"

namespace startup_route {

bool changeScene(GameScene* to) {
    if (!to) return false;
    engine::RefPtr<GameScene> keep(to);
    return SceneManager::getInstance()->replaceScene(to, nullptr, false, false);
}

bool moveTitleScene() {
    GameScene* title = SceneUtils::getGameScene(30);
    if (!title) {
        ENGINE_LOGE("startup", "no title scene (30) is registered: call registerStartupScenes at launch");
        return false;
    }
    return changeScene(title);
}

}  // namespace startup_route
