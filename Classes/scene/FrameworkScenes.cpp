#include "scene/FrameworkScenes.h"

#include "scene/AppExitScene.h"
#include "scene/SceneUtils.h"
#include "scene/StartupScene.h"

void registerFrameworkScenes() {
    SceneUtils::registerGameSceneClass("StartupScene", [](const SceneEntry&) { return new StartupScene(); });
    SceneUtils::registerGameSceneClass("AppExitScene", [](const SceneEntry&) { return new AppExitScene(); });
}
