#pragma once
#include <string>
#include <vector>

#include "base/RefVector.h"

class ArmsImageMst;
class ArmsMst;
class ArmsSkillMst;
class GameSprite;
class PetSkillMst;
class RecipeMst;
class UICacheOwner;
class UnitStatusInfo;
class UserArmsInfo;
class UserMaterialInfo;
class UserSummonerInfo;
class UserUnitInfo;

// The rules of the summoners' arms, beside the unit rules of UnitUtils: base
// stats, the exp curve, fusion, sale, evolution, the summoner lookups, the
// arms skills and the arms list sorting. No state; the edits of the arms
// skill equipment change the local store only (the screens send the request).
class SummonerUnitUtils {
public:
    SummonerUnitUtils() = delete;

    // Sale refusal flags of checkPermitUnitSell.
    enum SellRefusal { SELL_FAVORITE = 1, SELL_EQUIP = 2, SELL_IMPOSSIBLE = 4 };
    // Results of checkPermitEvoElem and isPossibleEvo.
    enum EvoResult {
        EVO_NO_RECIPE = 0,
        EVO_POSSIBLE = 1,
        EVO_SHORT = 2,
        EVO_SHORT_BUT_FAVORITE = 3,
        EVO_NOT_MAX_LEVEL = 4,
        EVO_SHORT_ZOD = 5,
        EVO_TOO_FEW_UNITS_LEFT = 6,
        EVO_SHORT_BUT_PARTY = 7,
    };
    // Reasons isPossibleEquipArmsSkill writes.
    enum EquipRefusal { EQUIP_OVER_COST = 0, EQUIP_NO_SLOT = 1 };

    using ArmsList = engine::RefVector<UserArmsInfo>;
    using ArmsSkillList = engine::RefVector<ArmsSkillMst>;
    using RecipeList = engine::RefVector<RecipeMst>;

    // --- base stats ------------------------------------------------------------
    // Base stat at a level: the level-1 value plus the growth share of the
    // way to the max-level value, in integers. The level is not held at the
    // max level (unlike a unit's); a missing growth row counts as a rate of
    // 0 (the level-1 value); no arms gives 0.
    static int getArmsBaseHp(const ArmsMst* armsRow, int level);
    static int getArmsBaseAtk(const ArmsMst* armsRow, int level);
    static int getArmsBaseDef(const ArmsMst* armsRow, int level);
    static int getArmsBaseMDef(const ArmsMst* armsRow, int level);

    // --- levels and exp ----------------------------------------------------------
    // The highest level among the player's records of the arms; 0 without one.
    static int getUserArmsMaxLv(int armsId);
    static bool checkMaxLv(int armsId, int level);
    static bool checkMaxLv(const UserArmsInfo* arms);
    // At the max level with an evolution row for the arms.
    static bool checkIsEvoLevel(int armsId, int level);
    static bool checkIsEvoLevel(const UserArmsInfo* arms);
    // 0 without an arms row, -1 past the max level.
    static int getLvUpNeedArmsExp(int armsId, int level);
    static int getLvUpNeedArmsExp(const UserArmsInfo* arms, int level);
    static int getRestArmsExp(int armsId, int level, int exp);
    static int getRestArmsExp(const UserArmsInfo* arms);
    static int getRestArmsExp(const UserArmsInfo* arms, int level, int exp);
    static float getRestArmsExpPer(int armsId, int level, int exp);
    static float getRestArmsExpPer(const UserArmsInfo* arms);
    static float getRestArmsExpPer(const UserArmsInfo* arms, int level, int exp);

    // --- fusion ------------------------------------------------------------------
    // Adds one material's six totals (mix kind 11): a unit (10) or an
    // element item (22); other materials add nothing.
    static void getMixInfo(const UserArmsInfo* target, int materialType, int materialId, int materialExp,
                           int materialQbExp, int& exp, int& qbExp, int& expZod, int& qbExpZod, int& lowRateExp,
                           int& lowRateQbExp);
    // Adds the totals of every picked material, times its count.
    static void getMixInfo(const UserArmsInfo* target, const std::vector<UserMaterialInfo*>& materials, int& exp,
                           int& qbExp, int& expZod, int& qbExpZod, int& lowRateExp, int& lowRateQbExp);
    // Kept for the screens that call them: arms fusion has no such cost.
    static int getMixZod(const std::vector<UserUnitInfo*>& materials);
    static int getMixArmExp(const std::vector<UserUnitInfo*>& materials);
    static int getMixSp(const std::vector<UserUnitInfo*>& materials);

    // --- sale --------------------------------------------------------------------
    // Sums the zod value (point type 30) of the entries with an arms row.
    static int getAmountSell(const std::vector<UserArmsInfo*>& arms);
    static int getAmountSell(const UserArmsInfo* arms);
    static int checkPermitUnitSell(const UserArmsInfo* arms);
    // The texts of the set flags in flag order, no separator.
    static std::string getNotPermitAppendMessage(int flags);

    // --- evolution ---------------------------------------------------------------
    // The amount of the first zod pair (type 30) of the recipe's cost list.
    static int getEvoZod(const UserArmsInfo* arms, const ArmsMst* target);
    static int checkPermitEvoElem(const UserArmsInfo* arms, const ArmsMst* target);
    static bool isPossibleEvo(const UserArmsInfo* arms, const ArmsMst* target, int& code);
    static bool isPossibleEvo(const UserArmsInfo* arms, const ArmsMst* target);

    // --- lookups -----------------------------------------------------------------
    static int getSummonerIDByArmsID(int armsId);
    static UserArmsInfo* getSummonerNowArmsInfo(int summonerId, int functionType);
    // Summoner 1's sets by the player's appearance, any other's by (0, 0).
    static ArmsImageMst* getArmsImageMst(const UserSummonerInfo* summoner, const ArmsMst* arms);
    // A null arms stands for the summoner's current arms.
    static ArmsImageMst* getArmsImageMst(const UserSummonerInfo* summoner, const UserArmsInfo* arms);
    static std::string getUnitName(int summonerId);
    // 2 in the heroine's home, else 1.
    static int getActiveFunctionType();
    // The function type's entries by ascending summoner id.
    static std::vector<UserSummonerInfo*> getActiveSummonerInfoList(int functionType);
    static std::vector<int> getActiveSummonerIdList(int functionType);
    static bool isNewUserArmsId(const std::string& userArmsId);
    static bool isArmsDictionaryEntry(int armsId);
    static bool isXqbSkillArms(const ArmsMst* arms);

    // --- thumbnail labels (UnitUtilsThumLabels.cpp) ------------------------------
    // The arms list's labels: the level for sort states 0, 1, 3 and 8, the
    // stars for 2, and of the scene's shared number batches only those of
    // the current sort shown.
    static void setParamIcon(UICacheOwner* scene, const std::string& key, int layer, UserArmsInfo* arms,
                             int sortState, float x, float y, float w, float h);
    // "Lv" and the level at three quarters size, 10 above the foot, centred
    // and shrunk together to the width. The second text is read by nothing.
    static void setLvIcon(UICacheOwner* scene, const std::string& key, const std::string& spare, int layer,
                          int level, float x, float y, float w, float h, int zOrder);

    // --- pet skills --------------------------------------------------------------
    // The skills of the summoner's partner pet: none without a pet, else
    // getPetSkillList(its pet id, its level).
    static engine::RefVector<PetSkillMst> getPetSkillList(int summonerID);
    // Of the pet's skill rows up to the level, each skill's row of the
    // highest level (the earlier row on equal levels), by ascending skill id.
    static engine::RefVector<PetSkillMst> getPetSkillList(int petID, int petLevel);

    // --- recipe conversions ------------------------------------------------------
    // New records holding only the product's arms id.
    static ArmsList recipe2UserArmsList(const RecipeList& recipes);
    // New status records of the product at level 1; a recipe whose product
    // has no arms row is left out.
    static engine::RefVector<UnitStatusInfo> recipe2UnitStatusList(const RecipeList& recipes);
    // Each entry's first arms recipe (getRecipeByItem(11, arms id)); an entry
    // without one is left out.
    static std::vector<RecipeMst*> unitStatus2RecipeList(const engine::RefVector<UnitStatusInfo>& list);
    static std::vector<RecipeMst*> userArms2RecipeList(const ArmsList& list);

    // --- arms skills (SummonerUnitArmsSkills.cpp) --------------------------------
    // Forms without a function type use function type 1.
    static bool isArmsSkillReleased(int armsSkillId);
    // Level reached, the state 2 and the skill not learned yet.
    static bool checkPermitGetArmsSkill(int needLevel, int armsSkillId, int state, int level);
    // The obtain level of the arms' first entry of the skill; -1 when none.
    static int getLvArmsSKillGet(const ArmsMst* arms, int armsSkillId);
    static int getLvArmsSKillGet(const ArmsMst* arms, const ArmsSkillMst* skill);
    static bool isArmsSkillContains(const ArmsMst* arms, const ArmsSkillMst* skill);
    static std::vector<int> getArmsSKillIdList(const ArmsMst* arms);
    // Of the arms offering the skill, the one of the largest arms id.
    static ArmsMst* getArmsMstByArmsSkillID(int armsSkillId);
    // That arms' summoner; 1 when no arms offers the skill.
    static int getSummonerIDByArmsSkillID(int armsSkillId);
    // The first of the player's arms offering the skill at its level.
    static UserArmsInfo* getArmsInfoEnableGetTargetSkill(const ArmsSkillMst* skill);
    static ArmsSkillList getPossessionArmsSkillList(int summonerId);
    // The learnable ones by ascending id; only onlyId when it is not 0.
    static ArmsSkillList getEnableGetArmsSkillList(int summonerId, int onlyId);

    static void equipArmsSkill(int functionType, const UserArmsInfo* arms, const ArmsSkillMst* skill);
    static void equipArmsSkill(const UserArmsInfo* arms, const ArmsSkillMst* skill);
    static void releaseEquipSkill(int functionType, const UserArmsInfo* arms, const ArmsSkillMst* skill);
    static void releaseEquipSkill(const UserArmsInfo* arms, const ArmsSkillMst* skill);
    static bool isEquipedSkill(int functionType, const UserArmsInfo* arms, const ArmsSkillMst* skill);
    static bool isEquipedSkill(const UserArmsInfo* arms, const ArmsSkillMst* skill);
    static ArmsSkillList getEquipSkillList(int functionType, const UserArmsInfo* arms);
    static ArmsSkillList getEquipArmsSkillList(const UserArmsInfo* arms);
    static int getEquipSkillCost(const ArmsSkillList& skills);
    static int getEquipSkillCost(int functionType, const UserArmsInfo* arms);
    static int getEquipSkillCost(const UserArmsInfo* arms);
    // On the function type 1 record: a free slot and room in the arms' cost
    // (a total equal to it fits); reason is left as it was when true.
    static bool isPossibleEquipArmsSkill(const UserArmsInfo* arms, const ArmsSkillMst* skill, int& reason);
    // One skill type per slot of the arms, 0 for an empty slot. The int is
    // not read.
    static std::vector<int> getEquipSkillTypeListMaxFrame(int, const UserArmsInfo* arms);
    static GameSprite* getArmsSkillIcon(int skillType);
    static GameSprite* getArmsSkillIcon(const ArmsSkillMst* skill);

    // One listed skill while it is sorted; the skill is not owned.
    struct ArmsSkillSortStruct {
        int value = 0;
        int armsSkillId = 0;
        ArmsSkillMst* skill = nullptr;
        // Ascending value, then ascending id.
        static bool asc(const ArmsSkillSortStruct& a, const ArmsSkillSortStruct& b);
        // Descending value, then ascending id.
        static bool desc(const ArmsSkillSortStruct& a, const ArmsSkillSortStruct& b);
    };
    // The skills no switched-on key of ArmsSkillSortInfo hides, in input order.
    static ArmsSkillList filterArmsSkillList(const ArmsSkillList& skills);
    // Order 0 ascending, 1 descending, any other the input order.
    static ArmsSkillList sortArmsSkillList(const ArmsSkillList& skills, int sortState, int orderFlag);
    // State 0 the cost, 1 the skill type, any other 0.
    static int getSortArmsSkillValue(int sortState, const ArmsSkillMst* skill);

    // --- arms list sorting (SummonerUnitArmsSort.cpp) ----------------------------
    // One listed arms while it is sorted; the arms is not owned.
    struct ArmsSortStruct {
        int value = 0;
        int armsId = 0;
        std::string userArmsId;
        UserArmsInfo* arms = nullptr;
        // Ascending value, then arms id, then user arms id (bytes).
        static bool asc(const ArmsSortStruct& a, const ArmsSortStruct& b);
        // Descending value; ties keep the ascending tie-breaks.
        static bool desc(const ArmsSortStruct& a, const ArmsSortStruct& b);
    };
    // Order 0 ascending, 1 descending, any other the input order. Not stable.
    static ArmsList sortArmsList(const ArmsList& list, int sortState, int orderFlag);
    // By ArmsSortInfo's sort state and order.
    static ArmsList sortArmsList(const ArmsList& list);
    // The recipes by the arms they make, each mapped to the first recipe of it.
    static std::vector<RecipeMst*> sortArmsRecipeList(const RecipeList& recipes);
    // 0 for an arms without a row and for states without a value.
    static int getSortArmsValue(int sortState, UserArmsInfo* arms);
};
