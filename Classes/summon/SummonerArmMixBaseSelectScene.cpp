#include "summon/SummonerArmMixBaseSelectScene.h"

#include "master/ArmsMst.h"
#include "master/SkillMst.h"
#include "player/UserArmsInfo.h"
#include "player/UserState.h"

// Scenes autorelease themselves when built.
SummonerArmMixBaseSelectScene::SummonerArmMixBaseSelectScene() : SummonerArmChoiceListScene(SCENE_ID, false) {
    setName("SummonerArmMixBaseSelectScene");
}

bool SummonerArmMixBaseSelectScene::selectCheck(const UserArmsInfo* arms) {
    if (!arms) return false;
    const ArmsMst* master = ArmsMstList::shared()->getObject(arms->getArmsId());
    // The list shows only arms with a master record; one without cannot grow.
    if (!master) return false;
    if (arms->getLv() != master->getMaxLv()) return true;
    // An empty skill text reads as no skills: both ids 0.
    const int sqb = master->getSqbSkillID();
    if (sqb > 0) return arms->getSqbLv() != SkillLevelMstList::shared()->getMaxLevel(sqb);
    const int qb = master->getQbSkillID();
    if (qb <= 0) return true;
    return arms->getQbLv() != SkillLevelMstList::shared()->getMaxLevel(qb);
}

void SummonerArmMixBaseSelectScene::onChooseArms(UserArmsInfo*) {
    UserState::shared()->removeSelectUserUnitIDList();
    changeScene(MATERIAL_SCENE_ID);
}

void SummonerArmMixBaseSelectScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeader(getText("ARMS_MIX_BASE_SELECT_TITLE"));
}
