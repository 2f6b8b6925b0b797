#pragma once
#include "quest/MissionCheckScene.h"

// The mission check of the Quelhun ranking mode (35020): the mission check
// over the mode's background, with the orb gauge in the header; entering it
// keeps the automatic-repetition settings.
class QuelhunMissionCheckScene : public MissionCheckScene {
public:
    static constexpr int SCENE_ID = 35020;
    static constexpr int ORB_GAUGE_TYPE = 42;
    static constexpr int NAVI_BACKGROUND_SCENE_ID = 33000;
    static constexpr int BASE_LAYER = 1;
    static constexpr int MASK_ALPHA = 180;
    static constexpr int MASK_Z = 100;
    static constexpr const char* MASK_NAME = "quelhun_base_mask";

    // A non-zero back id is remembered for later entries with 0.
    static QuelhunMissionCheckScene* Create(int backSceneId);
    static int getRememberedBackSceneID() { return s_backSceneId; }
    static void setRememberedBackSceneID(int id) { s_backSceneId = id; }

    void setBackGround() override;
    // The mode's long mission names end inside the short plate.
    void initSubHeader() override;

private:
    explicit QuelhunMissionCheckScene(int backSceneId);

    static int s_backSceneId;
};
