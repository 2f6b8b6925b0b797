#include "quest/MissionStartScene.h"

MissionStartScene* MissionStartScene::changeMissionStartSceneFromScript(GameScene*, int value, int missionID,
                                                                        bool, bool option) {
    lastMission() = missionID;
    // A scene is handed to the frame's pool by its constructor.
    return new MissionStartScene(MODE_FROM_SCRIPT, value, missionID, option);
}
