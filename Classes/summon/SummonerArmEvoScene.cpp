/*
 * Lists the arms for evolution, with those lacking a recipe not choosable, and hands the chosen
 * one to the branch screen, which must get it through setParam before the scene change.
 */
#include "summon/SummonerArmEvoScene.h"

#include "master/ArmsMst.h"
#include "player/UserArmsInfo.h"
#include "summon/SummonerArmEvoBranchScene.h"

// Scenes autorelease themselves when built.
SummonerArmEvoScene::SummonerArmEvoScene() : SummonerArmChoiceListScene(SCENE_ID, true) {
    setName("SummonerArmEvoScene");
}

bool SummonerArmEvoScene::hasRecipe(const UserArmsInfo* arms) {
    // Null arms count as having no recipe.
    return arms && !ArmsClassUpMstList::shared()->getObjectList(arms->getArmsId()).empty();
}

void SummonerArmEvoScene::onChooseArms(UserArmsInfo* arms) {
    SummonerArmEvoBranchScene* branch = SummonerArmEvoBranchScene::create();
    branch->setParam(arms);
    changeScene(branch);
}

void SummonerArmEvoScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeader(getText("ARMS_EVO_TITLE"));
}
