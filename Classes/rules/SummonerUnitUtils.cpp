#include "rules/SummonerUnitUtils.h"

#include "master/ArmsMst.h"
#include "master/PetMst.h"
#include "player/UserPetInfoList.h"

// The formula sits with the growth table, where the arms store reads it too.
int SummonerUnitUtils::getArmsBaseHp(const ArmsMst* armsRow, int level) {
    return ArmsGrowMstList::getBaseHp(armsRow, level);
}
int SummonerUnitUtils::getArmsBaseAtk(const ArmsMst* armsRow, int level) {
    return ArmsGrowMstList::getBaseAtk(armsRow, level);
}
int SummonerUnitUtils::getArmsBaseDef(const ArmsMst* armsRow, int level) {
    return ArmsGrowMstList::getBaseDef(armsRow, level);
}
int SummonerUnitUtils::getArmsBaseMDef(const ArmsMst* armsRow, int level) {
    return ArmsGrowMstList::getBaseMdef(armsRow, level);
}

engine::RefVector<PetSkillMst> SummonerUnitUtils::getPetSkillList(int summonerID) {
    const UserPetInfo* pet = UserPetInfoList::shared()->getObjectWithSummonerID(summonerID);
    if (!pet) return {};
    return getPetSkillList(pet->getPetID(), pet->getPetLv());
}

engine::RefVector<PetSkillMst> SummonerUnitUtils::getPetSkillList(int petID, int petLevel) {
    return PetSkillMstList::highestLevelPerSkill(PetSkillMstList::shared()->collectList(petID, petLevel, true));
}
