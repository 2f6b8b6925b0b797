#pragma once
#include "scene/GameScene.h"

// The automatic repetition options (12100), opened from a mission check.
// Least form: shows its title and goes back to the check screen that opened
// it; the options themselves are not yet offered.
class MissionRepeatOptionScene : public GameScene {
public:
    static constexpr int SCENE_ID = 12100;
    static constexpr int DEFAULT_CHECK_SCENE_ID = 12000;

    MissionRepeatOptionScene();

    // The check screen the options go back to, kept for later visits.
    static void setBackMissionCheckSceneID(int id) { s_checkSceneId = id; }
    static int getBackMissionCheckSceneID() { return s_checkSceneId; }

    void initialize() override;
    void initSubHeader() override;
    bool isCheckConnectResult() const override { return false; }

private:
    static int s_checkSceneId;
};
