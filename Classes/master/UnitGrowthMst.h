#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/MstShapes.h"

class UnitMst;

// The tables that hang off the unit table: growth curves, experience per
// level, status points by level and by battle count, evolution recipes and
// unit type names.

// Growth points and experience rows take the shared MstGrowPoint and
// MstExpLevel.

#define TV2_UNIT_LV_STATUS_POINT_FIELDS(X)   \
    X(VAL, int, StatusPatternID, "5UvTp7q1") \
    X(VAL, int, Lv, "D9wXQI2V")              \
    X(VAL, int, StatusPoint, "NF1J3WAG")

#define TV2_UNIT_BATTLE_CNT_STATUS_POINT_FIELDS(X) \
    X(VAL, int, StatusPatternID, "5UvTp7q1")       \
    X(VAL, std::string, ConditionText, "69vnphig") \
    X(VAL, int, BattleCnt, "ug9xV4Fz")             \
    X(VAL, int, StatusPoint, "NF1J3WAG")

// ElemInfo: "type:id:num" entries joined by ",".
#define TV2_UNIT_CLASS_UP_FIELDS(X)                 \
    X(VAL, int, UnitID, "pn16CNah")                 \
    X(VAL, int, ClassUpUnitID, "nU62iFmj")          \
    X(VAL, std::string, CostInfo, "yU4pg2ie")       \
    X(GET, std::string, ElemInfo, "39bk8u0y")       \
    X(VAL, std::string, NeedSwitchInfo, "43sXhoyB") \
    TV2_MST_SWITCH_TEXT_FIELDS(X)

#define TV2_UNIT_TYPE_FIELDS(X)         \
    X(VAL, int, UnitTypeID, "EYqkh05p") \
    TV2_MST_TYPE_TEXT_FIELDS(X)

// One point of a growth curve: at lv, growRate percent of the way from the
// level-1 value to the maximum-level value.
class UnitGrowMst : public MstGrowPoint {};

// "F_UNIT_GROW_MST": growth points under "maxLv_growType_lv".
class UnitGrowMstList : public MstGrowPointTable<UnitGrowMstList, UnitGrowMst> {
    TV2_MST_TABLE(UnitGrowMstList, "F_UNIT_GROW_MST", "3zneQ4F2")
    // A unit's base status at a level by its row's curve: the level-1 value
    // plus the point's percent of the way to the maximum-level value, the
    // level held at the row's maximum, no point counting as 0 %. Single
    // precision, truncated toward zero, as every screen shows it; 0 without
    // a row. (UnitUtils::getUnitBaseHp and the others are these.)
    static int getBaseHp(const UnitMst* row, int level);
    static int getBaseAtk(const UnitMst* row, int level);
    static int getBaseDef(const UnitMst* row, int level);
    static int getBaseMdef(const UnitMst* row, int level);
};

using UnitGrowMstResponse = UnitGrowMstList::Reader;

// The total experience at which a unit of the pattern reaches lv.
class UnitExpMst : public MstExpLevel {};

// "F_UNIT_EXP_MST": experience rows in file order.
class UnitExpMstList : public MstExpLevelTable<UnitExpMstList, UnitExpMst> {
    TV2_MST_TABLE(UnitExpMstList, "F_UNIT_EXP_MST", "CZ5BS6Jd")
};

using UnitExpMstResponse = UnitExpMstList::Reader;

// Status points granted at a level to the units of a pattern.
class UnitLvStatusPointMst : public engine::Ref {
    TV2_MST_FIELDS(UnitLvStatusPointMst, TV2_UNIT_LV_STATUS_POINT_FIELDS)
};

// "F_UNIT_LV_STATUS_P_MST": level status points in file order.
class UnitLvStatusPointMstList : public MstVectorTable<UnitLvStatusPointMstList, UnitLvStatusPointMst> {
    TV2_MST_TABLE(UnitLvStatusPointMstList, "F_UNIT_LV_STATUS_P_MST", "HnceQ94K")
    using GenericCCVector<UnitLvStatusPointMst>::getObject;  // by position
    // The first row with both values, or null.
    UnitLvStatusPointMst* getObject(int statusPatternID, int lv) const;
    // The points of the unit's level pattern up to its maximum level; with
    // earned, the points of those rows up to lv are added to it (not reset).
    // 0, and nothing added, for a unit id without a unit.
    int getStatusPointMax(int unitID, int lv, int* earned = nullptr) const;
};

using UnitLvStatusPointMstResponse = UnitLvStatusPointMstList::Reader;

// Status points granted for battle counts to the units of a pattern.
class UnitBattleCntStatusPointMst : public engine::Ref {
    TV2_MST_FIELDS(UnitBattleCntStatusPointMst, TV2_UNIT_BATTLE_CNT_STATUS_POINT_FIELDS)
};

// "F_UNIT_BATTLE_CNT_STATUS_P_MST": battle-count status points in file order.
class UnitBattleCntStatusPointMstList
    : public MstVectorTable<UnitBattleCntStatusPointMstList, UnitBattleCntStatusPointMst> {
    TV2_MST_TABLE(UnitBattleCntStatusPointMstList, "F_UNIT_BATTLE_CNT_STATUS_P_MST", "QbWf73vx")
    // The points of every row of the unit's battle-count pattern; 0 for a
    // unit id without a unit.
    int getStatusPointMax(int unitID) const;
};

using UnitBattleCntStatusPointMstResponse = UnitBattleCntStatusPointMstList::Reader;

// The evolution recipe of one unit: what it becomes and its materials.
class UnitClassUpMst : public engine::Ref, public MstRecipeMaterials {
    TV2_MST_FIELDS(UnitClassUpMst, TV2_UNIT_CLASS_UP_FIELDS)
    // Keeps the text and reads the materials anew: each entry's three
    // values; an entry with fewer than three is passed over.
    void setElemInfo(const std::string& v);
};

// "F_UNIT_CLASS_UP_MST": evolution recipes in file order.
class UnitClassUpMstList : public MstVectorTable<UnitClassUpMstList, UnitClassUpMst> {
    TV2_MST_TABLE(UnitClassUpMstList, "F_UNIT_CLASS_UP_MST", "8P9IrShy")
    // The first recipe of the evolving unit, or null.
    UnitClassUpMst* getObjectAtUnitID(int unitID) const;
    // The first recipe that results in the unit, or null.
    UnitClassUpMst* getObjectAtClassUpUnitID(int unitID) const;
};

using UnitClassUpMstResponse = UnitClassUpMstList::Reader;

// A unit type and its five texts; kept, read by nothing after loading.
class UnitTypeMst : public engine::Ref {
    TV2_MST_FIELDS(UnitTypeMst, TV2_UNIT_TYPE_FIELDS)
};

// "F_UNIT_TYPE_MST": unit types in file order.
TV2_MST_VECTOR_LIST(UnitTypeMstList, UnitTypeMst, "F_UNIT_TYPE_MST", "J4heGZ2U");
