/*
 * Answers lookups about a summoner's arms and pet from the master tables. The base stats go
 * straight to the growth table. The pet skill and arms image lookups come as pairs of overloads:
 * the one starting from the player's records resolves them to ids or a master row and hands over
 * to the other. Nothing is kept between calls.
 */
#include "rules/SummonerUnitUtils.h"

#include "master/ArmsMst.h"
#include "master/PetMst.h"
#include "player/UserArmsInfo.h"
#include "player/UserPetInfoList.h"
#include "player/UserSummonerInfo.h"
#include "player/UserTeamInfo.h"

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

ArmsImageMst* SummonerUnitUtils::getArmsImageMst(const UserSummonerInfo* summoner, const ArmsMst* arms) {
    if (!arms) return nullptr;
    // A null summoner counts as not the hero, so its image is looked up with sex and hair 0.
    const bool hero = summoner && summoner->getSummonerID() == 1;
    const UserTeamInfo* team = UserTeamInfo::shared();
    return ArmsImageMstList::shared()->getObject(arms->getArmsID(), hero ? team->getSummonerSex() : 0,
                                                 hero ? team->getSummonerHair() : 0);
}

ArmsImageMst* SummonerUnitUtils::getArmsImageMst(const UserSummonerInfo* summoner, const UserArmsInfo* arms) {
    // The current arms steps in only when none was passed; a given arms wins, even one the
    // summoner does not have equipped. With both null the result is null.
    if (!arms && summoner) arms = UserArmsInfoList::shared()->getObjectAtUserArmsID(summoner->getUserArmsID());
    if (!arms) return nullptr;
    // When the id has no master row, the null check of the other overload ends the lookup.
    return getArmsImageMst(summoner, ArmsMstList::shared()->getObject(arms->getArmsId()));
}
