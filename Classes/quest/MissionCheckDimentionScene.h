#pragma once
#include "quest/MissionCheckScene.h"

// The dimension mission check before a battle (16508): the mission check
// over the dimension background, with the gate's archives bound as well.
class MissionCheckDimentionScene : public MissionCheckScene {
public:
    static constexpr int SCENE_ID = 16508;

    // A non-zero back id is remembered for later entries with 0.
    static MissionCheckDimentionScene* Create(int backSceneId);
    static int getRememberedBackSceneID() { return s_BACK_SCENE_ID; }
    static void setRememberedBackSceneID(int id) { s_BACK_SCENE_ID = id; }

    void bindCpk() override;
    void setBackGround() override;

private:
    explicit MissionCheckDimentionScene(int backSceneId);

    static int s_BACK_SCENE_ID;
};
