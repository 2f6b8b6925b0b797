#pragma once
#include "summon/SummonerArmChoiceListScene.h"

// The arms list of the evolution (scene id 21200): arms without any
// evolution recipe are greyed, whatever their level; a tap on another opens
// the choice of what it becomes.
class SummonerArmEvoScene : public SummonerArmChoiceListScene {
public:
    static constexpr int SCENE_ID = 21200;

    static SummonerArmEvoScene* create() { return new SummonerArmEvoScene(); }
    SummonerArmEvoScene();

    // Whether the arms has at least one evolution recipe.
    static bool hasRecipe(const UserArmsInfo* arms);

    bool isChoosable(UserArmsInfo* arms) override { return hasRecipe(arms); }
    void onChooseArms(UserArmsInfo* arms) override;
    void initSubHeader() override;
};
