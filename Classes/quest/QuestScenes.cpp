#include "quest/QuestScenes.h"

#include "quest/MissionStartScene.h"
#include "script/Script.h"

void registerQuestScenes() {
    CScript::setMissionStartMaker([](GameScene* scene, int value, int missionID, bool viaStepScene,
                                     bool option) -> GameScene* {
        return MissionStartScene::changeMissionStartSceneFromScript(scene, value, missionID, viaStepScene, option);
    });
}
