#pragma once
#include "base/RefVector.h"

class ArmsMst;
class PetSkillMst;

// The rules of the summoners' arms, beside the unit rules of UnitUtils.
// Least form: the four base stats by level and the partner pet's skills now;
// the experience curve, fusion, sale, evolution and the summoner lookups
// come with the arms rules.
class SummonerUnitUtils {
public:
    SummonerUnitUtils() = delete;

    // Base stat at a level: the level-1 value plus the growth share of the
    // way to the max-level value, in integers. The level is not held at the
    // max level (unlike a unit's); a missing growth row counts as a rate of
    // 0 (the level-1 value); no arms gives 0.
    static int getArmsBaseHp(const ArmsMst* armsRow, int level);
    static int getArmsBaseAtk(const ArmsMst* armsRow, int level);
    static int getArmsBaseDef(const ArmsMst* armsRow, int level);
    static int getArmsBaseMDef(const ArmsMst* armsRow, int level);

    // The skills of the summoner's partner pet: none without a pet, else
    // getPetSkillList(its pet id, its level).
    static engine::RefVector<PetSkillMst> getPetSkillList(int summonerID);
    // Of the pet's skill rows up to the level, each skill's row of the
    // highest level (the earlier row on equal levels), by ascending skill id.
    static engine::RefVector<PetSkillMst> getPetSkillList(int petID, int petLevel);
};
