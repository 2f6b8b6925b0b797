/*
 * Registers a creator that builds a new AppExitScene on each call.
 */
#include "scene/FrameworkScenes.h"

#include "scene/AppExitScene.h"
#include "scene/SceneUtils.h"

void registerFrameworkScenes() {
    SceneUtils::registerGameSceneClass("AppExitScene", [](const SceneEntry&) { return new AppExitScene(); });
}
