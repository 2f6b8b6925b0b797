/*
 * Registers a callback that turns a scenario and a next scene id into a new BaseEventScene.
 */
#include "script/ScriptScenes.h"

#include "scene/FirstDescScene.h"
#include "script/BaseEventScene.h"

void registerScriptScenes() {
    FirstDescScene::setStoryMaker([](const ScenarioMst& scenario, int nextSceneId) -> GameScene* {
        return new BaseEventScene(BaseEventScene::paramOf(scenario, nextSceneId));
    });
}
