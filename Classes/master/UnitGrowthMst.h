#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/MstMaterials.h"
#include "master/MstShapes.h"

class UnitMst;

// The tables that hang off the unit table: growth curves, experience per
// level, status points by level and by battle count, evolution recipes and
// unit type names.

// Growth points and experience rows are the shared TV2_MST_GROW_POINT_FIELDS
// and TV2_MST_EXP_LEVEL_FIELDS.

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
class UnitGrowMst : public engine::Ref {
public:
    int getMaxLv() const { return _maxLv; }
    void setMaxLv(int v) { _maxLv = v; }
    int getGrowType() const { return _growType; }
    void setGrowType(int v) { _growType = v; }
    int getLv() const { return _lv; }
    void setLv(int v) { _lv = v; }
    int getGrowRate() const { return _growRate; }
    void setGrowRate(int v) { _growRate = v; }

private:
    int _maxLv = 0;
    int _growType = 0;
    int _lv = 0;
    int _growRate = 0;
};

// "F_UNIT_GROW_MST": growth points under "maxLv_growType_lv".
class UnitGrowMstList : public MstMapTable<UnitGrowMstList, std::string, UnitGrowMst> {
public:
    static const MstKeyTable<UnitGrowMst>& keyTable();
    static std::string getKey(int maxLv, int growType, int lv);
    static std::string recordKey(const UnitGrowMst& r) { return getKey(r.getMaxLv(), r.getGrowType(), r.getLv()); }

    // Takes over the caller's reference; a point under the same key is released.
    void addObjectWithKey(UnitGrowMst* record) { storeRecord(record); }
    UnitGrowMst* getObjectWithKey(int maxLv, int growType, int lv) const {
        return getObject(getKey(maxLv, growType, lv));
    }

    // A unit's base status at a level by its row's curve: the level-1 value
    // plus the point's percent of the way to the maximum-level value, the
    // level held at the row's maximum, no point counting as 0 %. Single
    // precision, truncated toward zero, as every screen shows it; 0 without
    // a row. (UnitUtils::getUnitBaseHp and the others are these.)
    static int getBaseHp(const UnitMst* row, int level);
    static int getBaseAtk(const UnitMst* row, int level);
    static int getBaseDef(const UnitMst* row, int level);
    static int getBaseMdef(const UnitMst* row, int level);

private:
    friend TableBase;
    UnitGrowMstList() = default;
};

using UnitGrowMstResponse = UnitGrowMstList::Reader;

// The total experience at which a unit of the pattern reaches lv.
class UnitExpMst : public engine::Ref {
public:
    int getExpPatternID() const { return _expPatternID; }
    void setExpPatternID(int v) { _expPatternID = v; }
    int getLv() const { return _lv; }
    void setLv(int v) { _lv = v; }
    int getNeedExp() const { return _needExp; }
    void setNeedExp(int v) { _needExp = v; }

private:
    int _expPatternID = 0;
    int _lv = 0;
    int _needExp = 0;
};

// "F_UNIT_EXP_MST": experience rows in file order.
class UnitExpMstList : public MstVectorTable<UnitExpMstList, UnitExpMst> {
public:
    static const MstKeyTable<UnitExpMst>& keyTable();
    using GenericCCVector<UnitExpMst>::getObject;  // by position
    // The first row with both values, or null.
    UnitExpMst* getObject(int expPatternID, int lv) const;

private:
    friend TableBase;
    UnitExpMstList() = default;
};

using UnitExpMstResponse = UnitExpMstList::Reader;

// Status points granted at a level to the units of a pattern.
class UnitLvStatusPointMst : public engine::Ref {
public:
    int getStatusPatternID() const { return _statusPatternID; }
    void setStatusPatternID(int v) { _statusPatternID = v; }
    int getLv() const { return _lv; }
    void setLv(int v) { _lv = v; }
    int getStatusPoint() const { return _statusPoint; }
    void setStatusPoint(int v) { _statusPoint = v; }

private:
    int _statusPatternID = 0;
    int _lv = 0;
    int _statusPoint = 0;
};

// "F_UNIT_LV_STATUS_P_MST": level status points in file order.
class UnitLvStatusPointMstList : public MstVectorTable<UnitLvStatusPointMstList, UnitLvStatusPointMst> {
public:
    static const MstKeyTable<UnitLvStatusPointMst>& keyTable();
    using GenericCCVector<UnitLvStatusPointMst>::getObject;  // by position
    // The first row with both values, or null.
    UnitLvStatusPointMst* getObject(int statusPatternID, int lv) const;
    // The points of the unit's level pattern up to its maximum level; with
    // earned, the points of those rows up to lv are added to it (not reset).
    // 0, and nothing added, for a unit id without a unit.
    int getStatusPointMax(int unitID, int lv, int* earned = nullptr) const;

private:
    friend TableBase;
    UnitLvStatusPointMstList() = default;
};

using UnitLvStatusPointMstResponse = UnitLvStatusPointMstList::Reader;

// Status points granted for battle counts to the units of a pattern.
class UnitBattleCntStatusPointMst : public engine::Ref {
public:
    int getStatusPatternID() const { return _statusPatternID; }
    void setStatusPatternID(int v) { _statusPatternID = v; }
    const std::string& getConditionText() const { return _conditionText; }
    void setConditionText(const std::string& v) { _conditionText = v; }
    int getBattleCnt() const { return _battleCnt; }
    void setBattleCnt(int v) { _battleCnt = v; }
    int getStatusPoint() const { return _statusPoint; }
    void setStatusPoint(int v) { _statusPoint = v; }

private:
    int _statusPatternID = 0;
    std::string _conditionText;
    int _battleCnt = 0;
    int _statusPoint = 0;
};

// "F_UNIT_BATTLE_CNT_STATUS_P_MST": battle-count status points in file order.
class UnitBattleCntStatusPointMstList
    : public MstVectorTable<UnitBattleCntStatusPointMstList, UnitBattleCntStatusPointMst> {
public:
    static const MstKeyTable<UnitBattleCntStatusPointMst>& keyTable();
    // The points of every row of the unit's battle-count pattern; 0 for a
    // unit id without a unit.
    int getStatusPointMax(int unitID) const;

private:
    friend TableBase;
    UnitBattleCntStatusPointMstList() = default;
};

using UnitBattleCntStatusPointMstResponse = UnitBattleCntStatusPointMstList::Reader;

// The evolution recipe of one unit: what it becomes and its materials.
class UnitClassUpMst : public engine::Ref {
public:
    int getUnitID() const { return _unitID; }
    void setUnitID(int v) { _unitID = v; }
    int getClassUpUnitID() const { return _classUpUnitID; }
    void setClassUpUnitID(int v) { _classUpUnitID = v; }
    const std::string& getCostInfo() const { return _costInfo; }
    void setCostInfo(const std::string& v) { _costInfo = v; }
    // "type:id:num" entries joined by ","; each entry's three values are
    // appended. An entry with fewer than three values is passed over.
    const std::string& getElemInfo() const { return _elemInfo; }
    void setElemInfo(const std::string& v);
    int getElemListSize() const { return _elems.size(); }
    // -1 outside 0 .. size - 1.
    int getElemType(int i) const { return _elems.getType(i); }
    int getElemID(int i) const { return _elems.getID(i); }
    int getElemNum(int i) const { return _elems.getNum(i); }
    const std::string& getNeedSwitchInfo() const { return _needSwitchInfo; }
    void setNeedSwitchInfo(const std::string& v) { _needSwitchInfo = v; }
    const std::string& getHideSwitchInfo() const { return _hideSwitchInfo; }
    void setHideSwitchInfo(const std::string& v) { _hideSwitchInfo = v; }
    const std::string& getOpenSwitchInfo() const { return _openSwitchInfo; }
    void setOpenSwitchInfo(const std::string& v) { _openSwitchInfo = v; }

private:
    int _unitID = 0;
    int _classUpUnitID = 0;
    std::string _costInfo;
    std::string _elemInfo;
    MstMaterialList _elems;
    std::string _needSwitchInfo;
    std::string _hideSwitchInfo;
    std::string _openSwitchInfo;
};

// "F_UNIT_CLASS_UP_MST": evolution recipes in file order.
class UnitClassUpMstList : public MstVectorTable<UnitClassUpMstList, UnitClassUpMst> {
public:
    static const MstKeyTable<UnitClassUpMst>& keyTable();
    // The first recipe of the evolving unit, or null.
    UnitClassUpMst* getObjectAtUnitID(int unitID) const;
    // The first recipe that results in the unit, or null.
    UnitClassUpMst* getObjectAtClassUpUnitID(int unitID) const;

private:
    friend TableBase;
    UnitClassUpMstList() = default;
};

using UnitClassUpMstResponse = UnitClassUpMstList::Reader;

// A unit type and its five texts; kept, read by nothing after loading.
class UnitTypeMst : public engine::Ref {
public:
    int getUnitTypeID() const { return _unitTypeID; }
    void setUnitTypeID(int v) { _unitTypeID = v; }
    const std::string& getTypeText1() const { return _typeText[0]; }
    void setTypeText1(const std::string& v) { _typeText[0] = v; }
    const std::string& getTypeText2() const { return _typeText[1]; }
    void setTypeText2(const std::string& v) { _typeText[1] = v; }
    const std::string& getTypeText3() const { return _typeText[2]; }
    void setTypeText3(const std::string& v) { _typeText[2] = v; }
    const std::string& getTypeText4() const { return _typeText[3]; }
    void setTypeText4(const std::string& v) { _typeText[3] = v; }
    const std::string& getTypeText5() const { return _typeText[4]; }
    void setTypeText5(const std::string& v) { _typeText[4] = v; }

private:
    int _unitTypeID = 0;
    std::string _typeText[5];
};

// "F_UNIT_TYPE_MST": unit types in file order.
class UnitTypeMstList : public MstVectorTable<UnitTypeMstList, UnitTypeMst> {
public:
    static const MstKeyTable<UnitTypeMst>& keyTable();

private:
    friend TableBase;
    UnitTypeMstList() = default;
};

using UnitTypeMstResponse = UnitTypeMstList::Reader;
