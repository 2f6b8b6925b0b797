#include "scene/FrameworkScenes.h"

#include "scene/SceneUtils.h"
#include "scene/StartupScene.h"

void registerFrameworkScenes() {
    SceneUtils::registerGameSceneClass("StartupScene", [](const SceneEntry&) { return new StartupScene(); });
}
