#pragma once
// Writers of the arms rows and the player's arms, summoner and partner pet
// records that the summoner suites read; each record goes into its table or
// store, which owns it.
#include <initializer_list>
#include <string>
#include <utility>

class ArmsMst;
class RecipeMst;
class UserArmsInfo;
class UserPetInfo;
class UserSummonerEquipInfo;
class UserSummonerInfo;

namespace tv2test {

// One stat's value at level 1 and at the maximum level.
struct StatRange {
    int atLv1 = 0;
    int atMax = 0;
};

struct ArmsRowValues {
    int armsId;
    int summonerId;
    int maxLv = 0;
    int growType = 0;
    StatRange hp, atk, def, mdef;
};

ArmsMst* addArmsRow(const ArmsRowValues& values);
// Growth points of the curve (maxLv, growType), each (level, rate).
void addArmsGrowth(int maxLv, int growType, std::initializer_list<std::pair<int, int>> points);
UserArmsInfo* addUserArms(const std::string& userArmsId, int armsId, int lv);
UserSummonerInfo* addSummonerEntry(int functionType, int summonerID, const std::string& userArmsID);
// skills: the equipped ids as the reply sends them ("700,701").
UserSummonerEquipInfo* addSummonerEquip(int functionType, const std::string& userArmsID, const std::string& skills);
// The summoner's partner pet, stored under its pet id.
UserPetInfo* addUserPet(int petId, int summonerID, int lv = 1, const std::string& nickname = "");
// A crafting recipe making the arms (target type 11).
RecipeMst* addArmsRecipe(int recipeId, int armsId);

}  // namespace tv2test
