/*
 * Fills the shared master lists and player stores with records built from plain values. Each
 * function creates a record, sets its fields, then stores it; all but the growth points are handed
 * back so a test can adjust them further. Records are tied together only by the ids passed in, and
 * nothing here checks that the other side exists.
 */
#include "ArmsRecords.h"

#include "master/ArmsMst.h"
#include "master/RecipeMst.h"
#include "player/UserArmsInfo.h"
#include "player/UserPetInfoList.h"
#include "player/UserSummonerInfo.h"

namespace tv2test {

// The arms id is both a field and the list key. Stat ranges left out of the values are written as
// 0 to 0.
ArmsMst* addArmsRow(const ArmsRowValues& values) {
    auto* row = new ArmsMst();
    row->setArmsID(values.armsId);
    row->setSummonerID(values.summonerId);
    row->setMaxLv(values.maxLv);
    row->setGrowType(values.growType);
    row->setHpMin(values.hp.atLv1);
    row->setHpMax(values.hp.atMax);
    row->setAtkMin(values.atk.atLv1);
    row->setAtkMax(values.atk.atMax);
    row->setDefMin(values.def.atLv1);
    row->setDefMax(values.def.atMax);
    row->setMdefMin(values.mdef.atLv1);
    row->setMdefMax(values.mdef.atMax);
    ArmsMstList::shared()->addObject(values.armsId, row);
    return row;
}

void addArmsGrowth(int maxLv, int growType, std::initializer_list<std::pair<int, int>> points) {
    for (auto [lv, rate] : points) {
        auto* point = new ArmsGrowMst();
        point->setMaxLv(maxLv);
        point->setGrowType(growType);
        point->setLv(lv);
        point->setGrowRate(rate);
        // No separate key is passed, so the fields are set before this call. Points {1, 0} and
        // {50, 100} become two records sharing maxLv and growType; an empty list adds none.
        ArmsGrowMstList::shared()->addObjectWithKey(point);
    }
}

UserArmsInfo* addUserArms(const std::string& userArmsId, int armsId, int lv) {
    auto* arms = new UserArmsInfo();
    arms->setUserArmsId(userArmsId);
    arms->setArmsId(armsId);
    arms->setLv(lv);
    UserArmsInfoList::shared()->addObject(arms);
    return arms;
}

UserSummonerInfo* addSummonerEntry(int functionType, int summonerID, const std::string& userArmsID) {
    auto* entry = new UserSummonerInfo();
    entry->setFunctionType(functionType);
    entry->setSummonerID(summonerID);
    entry->setUserArmsID(userArmsID);
    UserSummonerInfoList::shared()->addObject(entry);
    return entry;
}

UserSummonerEquipInfo* addSummonerEquip(int functionType, const std::string& userArmsID, const std::string& skills) {
    auto* equip = new UserSummonerEquipInfo();
    equip->setFunctionType(functionType);
    equip->setUserArmsID(userArmsID);
    equip->setArmsSkillInfo(skills);
    UserSummonerEquipInfoList::shared()->addObject(equip);
    return equip;
}

// Keyed by pet id alone; the summoner is just a field of the record.
UserPetInfo* addUserPet(int petId, int summonerID, int lv, const std::string& nickname) {
    auto* pet = new UserPetInfo();
    pet->setPetID(petId);
    pet->setSummonerID(summonerID);
    pet->setPetLv(lv);
    pet->setNickname(nickname);
    UserPetInfoList::shared()->addObject(petId, pet);
    return pet;
}

RecipeMst* addArmsRecipe(int recipeId, int armsId) {
    auto* recipe = new RecipeMst();
    recipe->setRecipeID(recipeId);
    recipe->setTargetType(11);
    recipe->setTargetID(armsId);
    RecipeMstList::shared()->addObject(recipeId, recipe);
    return recipe;
}

}  // namespace tv2test
