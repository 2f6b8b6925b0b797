#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/RefVector.h"

class LeaderSkillMst;
class MixInfoMst;
class UnitMst;
class UnitStatusInfo;
class UserMaterialInfo;
class UserUnitInfo;
class UserUnitInfoBase;
class XQBMst;
class GameSprite;
class StringLabelList;
class UICacheOwner;

// The rules of the player's units: stats by level, the exp curves, fusion
// values, sale values and permission, the evolution line and membership
// tests. Computed from the master tables and the player stores; no state.
// A need of -1 means there is no further level.
class UnitUtils {
public:
    UnitUtils() = delete;

    // Sale refusal flags of checkPermitUnitSell.
    enum SellRefusal {
        SELL_FAVORITE = 1,
        SELL_NORMAL_PARTY = 2,
        SELL_ARENA_PARTY = 4,
        SELL_MINIMUM = 8,
        SELL_IMPOSSIBLE = 16,
    };
    // The six fusion totals, in this order.
    enum MixTotal { MIX_EXP, MIX_QB_EXP, MIX_EXP_ZOD, MIX_QB_EXP_ZOD, MIX_LOW_RATE_EXP, MIX_LOW_RATE_QB_EXP };

    // Base stat at a level: level-1 value plus the growth share of the way to
    // the max-level value, the level capped at the max level. A missing growth
    // row counts as a rate of 0 (the level-1 value); no unit gives 0.
    static int getUnitBaseHp(const UnitMst* mst, int level);
    static int getUnitBaseAtk(const UnitMst* mst, int level);
    static int getUnitBaseDef(const UnitMst* mst, int level);
    static int getUnitBaseMdef(const UnitMst* mst, int level);
    // 0 for a unit id without a row.
    static int getMaxLv(int unitId);
    static int getMaxLv(const UserUnitInfo* unit);

    // Unit exp: the need of a level, the rest within it, its percentage,
    // its text ("-----" past the last level) and the rest to the max level.
    static int getLvUpNeedUnitExp(int unitId, int level);
    static int getLvUpNeedUnitExp(const UserUnitInfo* unit, int level);
    static int getRestUnitExp(int unitId, int level, int exp);
    static int getRestUnitExp(const UserUnitInfo* unit);
    static float getRestUnitExpPer(int unitId, int level, int exp);
    static float getRestUnitExpPer(const UserUnitInfo* unit);
    static std::string getRestUnitExpForString(int unitId, int level, int exp);
    static std::string getRestUnitExpForString(const UserUnitInfo* unit);
    static int getRestUnitExpLvMax(const UserUnitInfo* unit);

    // QB exp: one counter feeds the QB skill up to level 10, then the SQB skill.
    static int getLvUpNeedUnitSkillExp(int skillId, int level);
    static int getLvUpNeedUnitSkillExp(const UserUnitInfo* unit);
    static int getRestUnitSkillExp(int skillId, int level, int exp);
    static int getRestUnitSkillExp(const UserUnitInfo* unit);
    static float getRestUnitSkillExpPer(int skillId, int level, int exp);
    static float getRestUnitSkillExpPer(const UserUnitInfo* unit);
    static std::string getRestUnitSkillExpForString(int skillId, int level, int exp);
    static std::string getRestUnitSkillExpForString(const UserUnitInfo* unit);
    static int getRestUnitSkillExpLvMax(const UserUnitInfo* unit);

    static bool isHaveSQBSkill(const UserUnitInfo* unit);
    // The unit's row names an SQB skill; false without a row.
    static bool isExistSQBSkill(const UserUnitInfo* unit);
    static int getMaxQBSkillLevel(const UserUnitInfo* unit);
    static int getMaxSQBSkillLevel(const UserUnitInfo* unit);
    static LeaderSkillMst* getLeaderSkillMst(const UserUnitInfoBase* unit);

    // The best row per reward kind (71 then 72) for a material.
    static std::vector<MixInfoMst*> getMixInfoMst(int mixKind, int materialType, int materialId, int materialRarity,
                                                  bool sameCategory, bool gettingType2);
    // The six totals of the rows for one material.
    static std::vector<int> getExpFomMixInfoMstList(const std::vector<MixInfoMst*>& rows, int materialExp,
                                                    int materialQbExp, bool sameElement);
    // Adds one material's totals to the six values.
    static void getMixInfo(const UserUnitInfo* target, int materialType, int materialId, int materialExp,
                           int materialQbExp, int& exp, int& qbExp, int& expZod, int& qbExpZod, int& lowRateExp,
                           int& lowRateQbExp);
    // Adds the totals of every picked material, times its count.
    static void getMixInfo(const UserUnitInfo* target, const std::vector<UserMaterialInfo*>& materials, int& exp,
                           int& qbExp, int& expZod, int& qbExpZod, int& lowRateExp, int& lowRateQbExp);
    // The walk of both list forms (units and arms): a unit material's exp
    // and QB exp from its user unit, its six totals from oneMaterial (type,
    // id, exp, QB exp; added to the six it is given), times its count.
    using OneMaterialMix = std::function<void(int type, int id, int materialExp, int materialQbExp, int (&totals)[6])>;
    static void addMaterialListMix(const std::vector<UserMaterialInfo*>& materials, const OneMaterialMix& oneMaterial,
                                   int& exp, int& qbExp, int& expZod, int& qbExpZod, int& lowRateExp,
                                   int& lowRateQbExp);
    // Adds six totals in MixTotal order to the six values.
    static void addMixTotals(const std::vector<int>& totals, int& exp, int& qbExp, int& expZod, int& qbExpZod,
                             int& lowRateExp, int& lowRateQbExp);

    static int getSellPrice(const UnitMst* mst);
    static int getSellPrice(const std::vector<UserUnitInfo*>& units);
    static int getDedicatePoint(const UnitMst* mst);
    static int getDedicatePoint(const std::vector<UserUnitInfo*>& units);
    // The sum of the units' values, held to int's range.
    static int getTotalPointByUnitList(const std::vector<UserUnitInfo*>& units, int pointType);
    // SELL_MINIMUM when selling count units would leave too few.
    static int checkPermitUnitSellNum(int count);
    // 0 when the unit may be sold with alreadySelected others.
    static int checkPermitUnitSell(const UserUnitInfo* unit, int alreadySelected);
    // The texts of the set flags in flag order, no separator.
    static std::string getNotPermitAppendMessage(int flags);
    // The text of each set flag of the table, in table order, no separator.
    using FlagText = std::pair<int, const char*>;
    static std::string appendFlagTexts(int flags, const std::vector<FlagText>& texts);

    // The unit it evolves into; 0 when none.
    static int getEvoUnit(int unitId);
    static bool checkIsEvoLevel(int unitId, int level);
    static bool checkIsEvoLevel(const UserUnitInfo* unit);
    // The unit and its evolutions, at most ten appended.
    static std::vector<int> getEvoUnitList(int unitId);

    // --- unit list sorting and filtering (UnitUtilsSort.cpp) ---------------------
    // Both read the settings of UnitStatusSortInfo and return a new list that
    // holds a reference to each entry; the input is left as it was.
    using UnitStatusList = engine::RefVector<UnitStatusInfo>;

    // One listed unit while it is sorted; the unit is not owned.
    struct unitStatusSortStruct {
        long long value = 0;
        int dispOrder = 0;
        std::string userUnitId;
        UnitStatusInfo* unit = nullptr;
        // Ascending value, then display order, then user unit id (bytes).
        static bool asc(const unitStatusSortStruct& a, const unitStatusSortStruct& b);
        // Descending value; ties keep the ascending tie-breaks.
        static bool desc(const unitStatusSortStruct& a, const unitStatusSortStruct& b);
    };
    // Order 0 ascending, 1 descending, any other the input order. Not stable.
    static UnitStatusList sortUnitStatusList(const UnitStatusList& list);
    // The sort key of a state; state 13 is the position given.
    static long long getSortUnitStatusValue(int sortState, const UnitStatusInfo* unit, int position = 0);
    // The entries no switched-on filter hides, in input order. A unit is
    // judged from its unit row, a summoner from its arms row; an entry of
    // neither table stays.
    static UnitStatusList filterUnitStatusList(const UnitStatusList& list);
    // The stored value; false for an absent key.
    static bool checkFilter(const std::map<int, bool>& filter, int key);
    // The sort button's caption of a UnitSortInfo sort state; "" for a state
    // without one.
    static std::string getSortLabelStr(int sortState);
    static std::string getSortLabelStr();

    static bool isXqbUnit(const XQBMst* xqb, int unitId);
    static bool isXqbSkill(int kind, int id);
    static bool isXqbSkillUnit(const UnitMst* mst, bool wholeLine);
    // The unit's bit in the dictionary switches (group 50).
    static bool isDictionaryEntry(int unitId);
    static bool isNewUserUnitId(const std::string& userUnitId);

    // --- thumbnail labels (UnitUtilsThumLabels.cpp) -------------------------
    // Each label is kept in the scene's cache under the row's key and a fixed
    // name; a later call for the row updates and shows the same node. Sort
    // states 0, 1, 3 and 8 show the level, 4 to 7 and 9 the status number,
    // 2 the rarity stars; any other none of them.
    static void setParamIcon(UICacheOwner* scene, const std::string& key, int layer, UserUnitInfo* unit,
                             int sortState, float x, float y, float w, float h);
    // The same from a status record (an arms' too): its level, status
    // numbers, cost and rarity.
    static void setParamIcon(UICacheOwner* scene, const std::string& key, int layer, const UnitStatusInfo* status,
                             int sortState, float x, float y, float w, float h);
    // "Lv" and the level along the thumbnail's foot, centred and shrunk
    // together to the width; orange when the row is first drawn at the max
    // level of its unit (or arms) row, and kept so.
    static void setLvIconNoneBatch(UICacheOwner* scene, const std::string& key, int layer, int id, int level,
                                   float x, float y, float w, float h, bool isArms, bool visible);
    // The sort's number at the middle of the foot: total HP, attack,
    // defence, recovery, or a summoner's arms cost for state 9.
    static void setStatusIconNoneBatch(UICacheOwner* scene, const std::string& key, int layer, UserUnitInfo* unit,
                                       float x, float y, float w, float h, int sortState, bool visible);
    // The party badge, flashing through the scene's lists, centred at
    // (x + w / 2, y + 7); the text look or the blue label.
    static GameSprite* setPartyIcon(UICacheOwner* scene, const std::string& key, int layer, float x, float y, int w,
                                    bool textStyle, float scale = 1.0f);
    // The leader (or friend), follow and follower labels at (x + 2.5, y - 4).
    static GameSprite* setLeaderLabelIcon(UICacheOwner* scene, const std::string& key, int layer, float x, float y,
                                          bool isFriend, float scale = 1.0f);
    static GameSprite* setFollowLabelIcon(UICacheOwner* scene, const std::string& key, int layer, float x, float y,
                                          float scale = 1.0f);
    static GameSprite* setFollowerLabelIcon(UICacheOwner* scene, const std::string& key, int layer, float x,
                                            float y, float scale = 1.0f);
    // The guest label at the thumbnail's foot, placed only when first made.
    static GameSprite* setGuestIcon(UICacheOwner* scene, const std::string& key, int layer, float x, float y,
                                    float w, float h);
    // "Not obtained" over the thumbnail, made once and shown on every call.
    static StringLabelList* setNotGetIcon(UICacheOwner* scene, const std::string& key, int layer, const UnitMst* unit,
                                          float x, float y, float w, float h);
    // A small diamond at the foot's left with the count beside it (the count
    // drawn once per key).
    static GameSprite* setDiaIcon(UICacheOwner* scene, const std::string& key, int layer, const UnitMst* unit,
                                  int count, float x, float y, float w, float h);
};
