#pragma once
#include "quest/ReinforcementListBaseScene.h"

// The helper choice of the Quelhun ranking mode (35010), before its check.
// Least form: the plain helper list going on to the Quelhun check; not yet the mode's own offers or rules.
class QuelhunReinforcementSelectScene : public ReinforcementListBaseScene {
public:
    static constexpr int SCENE_ID = 35010;
    static constexpr int LIST_SCENE_ID = 35000;
    static constexpr const char* LAYOUT = "layout/reinforcement/ReinforcementList.csv";

    // A back id of 0 goes back to the mode's list.
    static QuelhunReinforcementSelectScene* Create(int backSceneId, int partyIndex);

    void initialize() override;
    void changeNextScene() override;

private:
    QuelhunReinforcementSelectScene(int backSceneId, int partyIndex);
};
