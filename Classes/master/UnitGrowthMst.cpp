#include "master/UnitGrowthMst.h"

#include <algorithm>

#include "master/UnitMst.h"
#include "common/CommonUtils.h"

namespace {

// The first record in file order that the test accepts, or null.
template <class List, class Test>
typename List::Record* firstOf(const List& list, Test test) {
    for (typename List::Record* record : list) {
        if (test(*record)) return record;
    }
    return nullptr;
}

}  // namespace

// --- growth ------------------------------------------------------------------

const MstKeyTable<UnitGrowMst>& UnitGrowMstList::keyTable() {
    static const MstKeyTable<UnitGrowMst> table{
        "F_UNIT_GROW_MST",
        "3zneQ4F2",
        {
            {"EI1DF8Yt", &UnitGrowMst::setMaxLv},
            {"pA9ZoWa2", &UnitGrowMst::setGrowType},
            {"D9wXQI2V", &UnitGrowMst::setLv},
            {"4vwSGh50", &UnitGrowMst::setGrowRate},
        },
    };
    return table;
}

namespace {

int grownStat(const UnitMst* row, int level, int atLv1, int atMax) {
    const int lv = std::min(level, row->getMaxLv());
    const UnitGrowMst* point = UnitGrowMstList::shared()->getObjectWithKey(row->getMaxLv(), row->getGrowType(), lv);
    const float rate = point ? static_cast<float>(point->getGrowRate()) : 0.0f;
    const float value = static_cast<float>(atLv1) + static_cast<float>(atMax - atLv1) * rate / 100.0f;
    return static_cast<int>(value);
}

}  // namespace

int UnitGrowMstList::getBaseHp(const UnitMst* row, int level) {
    return row ? grownStat(row, level, row->getHpMin(), row->getHpMax()) : 0;
}
int UnitGrowMstList::getBaseAtk(const UnitMst* row, int level) {
    return row ? grownStat(row, level, row->getAtkMin(), row->getAtkMax()) : 0;
}
int UnitGrowMstList::getBaseDef(const UnitMst* row, int level) {
    return row ? grownStat(row, level, row->getDefMin(), row->getDefMax()) : 0;
}
int UnitGrowMstList::getBaseMdef(const UnitMst* row, int level) {
    return row ? grownStat(row, level, row->getMdefMin(), row->getMdefMax()) : 0;
}

std::string UnitGrowMstList::getKey(int maxLv, int growType, int lv) {
    return std::to_string(maxLv) + "_" + std::to_string(growType) + "_" + std::to_string(lv);
}

// --- experience --------------------------------------------------------------

const MstKeyTable<UnitExpMst>& UnitExpMstList::keyTable() {
    static const MstKeyTable<UnitExpMst> table{
        "F_UNIT_EXP_MST",
        "CZ5BS6Jd",
        {
            {"5UvTp7q1", &UnitExpMst::setExpPatternID},
            {"D9wXQI2V", &UnitExpMst::setLv},
            {"grKTq15A", &UnitExpMst::setNeedExp},
        },
    };
    return table;
}

UnitExpMst* UnitExpMstList::getObject(int expPatternID, int lv) const {
    return firstOf(*this, [&](const UnitExpMst& r) { return r.getExpPatternID() == expPatternID && r.getLv() == lv; });
}

// --- status points -----------------------------------------------------------

const MstKeyTable<UnitLvStatusPointMst>& UnitLvStatusPointMstList::keyTable() {
    static const MstKeyTable<UnitLvStatusPointMst> table{
        "F_UNIT_LV_STATUS_P_MST",
        "HnceQ94K",
        {
            {"5UvTp7q1", &UnitLvStatusPointMst::setStatusPatternID},
            {"D9wXQI2V", &UnitLvStatusPointMst::setLv},
            {"NF1J3WAG", &UnitLvStatusPointMst::setStatusPoint},
        },
    };
    return table;
}

UnitLvStatusPointMst* UnitLvStatusPointMstList::getObject(int statusPatternID, int lv) const {
    return firstOf(*this, [&](const UnitLvStatusPointMst& r) {
        return r.getStatusPatternID() == statusPatternID && r.getLv() == lv;
    });
}

int UnitLvStatusPointMstList::getStatusPointMax(int unitID, int lv, int* earned) const {
    const UnitMst* unit = UnitMstList::shared()->getObject(unitID);
    if (!unit) return 0;
    const int pattern = unit->getStatusPatternID(0);
    int total = 0;
    for (const UnitLvStatusPointMst* row : *this) {
        if (row->getStatusPatternID() != pattern || row->getLv() > unit->getMaxLv()) continue;
        total += row->getStatusPoint();
        if (earned && row->getLv() <= lv) *earned += row->getStatusPoint();
    }
    return total;
}

const MstKeyTable<UnitBattleCntStatusPointMst>& UnitBattleCntStatusPointMstList::keyTable() {
    static const MstKeyTable<UnitBattleCntStatusPointMst> table{
        "F_UNIT_BATTLE_CNT_STATUS_P_MST",
        "QbWf73vx",
        {
            {"5UvTp7q1", &UnitBattleCntStatusPointMst::setStatusPatternID},
            {"69vnphig", &UnitBattleCntStatusPointMst::setConditionText},
            {"ug9xV4Fz", &UnitBattleCntStatusPointMst::setBattleCnt},
            {"NF1J3WAG", &UnitBattleCntStatusPointMst::setStatusPoint},
        },
    };
    return table;
}

int UnitBattleCntStatusPointMstList::getStatusPointMax(int unitID) const {
    const UnitMst* unit = UnitMstList::shared()->getObject(unitID);
    if (!unit) return 0;
    const int pattern = unit->getStatusPatternID(1);
    int total = 0;
    for (const UnitBattleCntStatusPointMst* row : *this) {
        if (row->getStatusPatternID() == pattern) total += row->getStatusPoint();
    }
    return total;
}

// --- evolution ---------------------------------------------------------------

void UnitClassUpMst::setElemInfo(const std::string& v) {
    _elemInfo = v;
    _elems.clear();
    _elems.append(v);
}

const MstKeyTable<UnitClassUpMst>& UnitClassUpMstList::keyTable() {
    static const MstKeyTable<UnitClassUpMst> table{
        "F_UNIT_CLASS_UP_MST",
        "8P9IrShy",
        {
            {"pn16CNah", &UnitClassUpMst::setUnitID},
            {"nU62iFmj", &UnitClassUpMst::setClassUpUnitID},
            {"yU4pg2ie", &UnitClassUpMst::setCostInfo},
            {"39bk8u0y", &UnitClassUpMst::setElemInfo},
            {"43sXhoyB", &UnitClassUpMst::setNeedSwitchInfo},
            {"75AdZYih", &UnitClassUpMst::setHideSwitchInfo},
            {"V2k0ygRY", &UnitClassUpMst::setOpenSwitchInfo},
        },
    };
    return table;
}

UnitClassUpMst* UnitClassUpMstList::getObjectAtUnitID(int unitID) const {
    return firstOf(*this, [&](const UnitClassUpMst& r) { return r.getUnitID() == unitID; });
}

UnitClassUpMst* UnitClassUpMstList::getObjectAtClassUpUnitID(int unitID) const {
    return firstOf(*this, [&](const UnitClassUpMst& r) { return r.getClassUpUnitID() == unitID; });
}

// --- types -------------------------------------------------------------------

const MstKeyTable<UnitTypeMst>& UnitTypeMstList::keyTable() {
    static const MstKeyTable<UnitTypeMst> table{
        "F_UNIT_TYPE_MST",
        "J4heGZ2U",
        {
            {"EYqkh05p", &UnitTypeMst::setUnitTypeID},
            {"TIB6KkX3", &UnitTypeMst::setTypeText1},
            {"76IHLVsz", &UnitTypeMst::setTypeText2},
            {"2M4mQZgk", &UnitTypeMst::setTypeText3},
            {"Sj9zR38K", &UnitTypeMst::setTypeText4},
            {"V24ItzPn", &UnitTypeMst::setTypeText5},
        },
    };
    return table;
}
