#pragma once
#include "quest/ReinforcementListBaseScene.h"

// The helper choice of a mission's party (13000), between the mission list
// and the mission check, over the dungeon's map.
class ReinforcementSelectScene : public ReinforcementListBaseScene {
public:
    static constexpr int SCENE_ID = 13000;
    static constexpr const char* LAYOUT = "layout/reinforcement/ReinforcementList.csv";

    // back: the screen the choice returns to, remembered for every later
    // entry; 0 reuses the remembered one and clears party 1's helper.
    static ReinforcementSelectScene* Create(int backSceneId, int partyIndex);
    static int getRememberedBackSceneID() { return s_backSceneId; }
    static void setRememberedBackSceneID(int id) { s_backSceneId = id; }

    void initialize() override;
    void changeNextScene() override;

private:
    ReinforcementSelectScene(int backSceneId, int partyIndex);

    static int s_backSceneId;
};
