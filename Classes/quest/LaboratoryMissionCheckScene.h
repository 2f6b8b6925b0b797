#pragma once
#include "quest/MissionCheckScene.h"

// The laboratory's mission check (33300): the mission check itself; entering
// it keeps the automatic-repetition settings.
class LaboratoryMissionCheckScene : public MissionCheckScene {
public:
    static constexpr int SCENE_ID = 33300;

    // A non-zero back id is remembered for later entries with 0.
    static LaboratoryMissionCheckScene* Create(int backSceneId);
    static int getRememberedBackSceneID() { return s_backSceneId; }
    static void setRememberedBackSceneID(int id) { s_backSceneId = id; }

private:
    explicit LaboratoryMissionCheckScene(int backSceneId);

    static int s_backSceneId;
};
