#pragma once
#include "base/RefVector.h"

class ArmsImageMst;
class ArmsMst;
class PetSkillMst;
class UserArmsInfo;
class UserSummonerInfo;

// The rules of the summoners' arms, beside the unit rules of UnitUtils.
// Least form: the four base stats by level, the partner pet's skills and the
// arms image lookup now; the experience curve, fusion, sale, evolution and
// the other summoner lookups come with the arms rules.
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

    // The image set of the arms as the summoner wears it: summoner 1 by the
    // player's sex and hair, any other (or none) by 0 and 0. Null without
    // the arms or a set.
    static ArmsImageMst* getArmsImageMst(const UserSummonerInfo* summoner, const ArmsMst* arms);
    // A null arms record means the arms the summoner wears now.
    static ArmsImageMst* getArmsImageMst(const UserSummonerInfo* summoner, const UserArmsInfo* arms);
};
