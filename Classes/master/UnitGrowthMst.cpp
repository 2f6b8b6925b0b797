/*
 * Works out base statuses from growth curves, adds up status points and finds evolution recipes.
 * Statuses and point totals depend on the unit's own record for its maximum level, growth type or
 * point pattern, so the totals need the unit table loaded first.
 */
#include "master/UnitGrowthMst.h"

#include <algorithm>

#include "master/UnitMst.h"

namespace {

// The first record in file order that the test accepts, or null.
template <class List, class Test>
typename List::Record* firstOf(const List& list, Test test) {
    for (typename List::Record* record : list) {
        if (test(*record)) return record;
    }
    return nullptr;
}

// A base status at a level by the unit's growth curve.
int grownStat(const UnitMst* row, int level, int atLv1, int atMax) {
    // Growth points are keyed by the maximum level too. A level past it could find no point, and
    // the status would then drop back to its level-1 value.
    const int lv = std::min(level, row->getMaxLv());
    const UnitGrowMst* point = UnitGrowMstList::shared()->getObjectWithKey(row->getMaxLv(), row->getGrowType(), lv);
    const float rate = point ? static_cast<float>(point->getGrowRate()) : 0.0f;
    // From 100 at level 1 to 205 at the maximum, a rate of 33 gives 100 + 34.65 = 134.65, returned
    // as 134.
    const float value = static_cast<float>(atLv1) + static_cast<float>(atMax - atLv1) * rate / 100.0f;
    return static_cast<int>(value);
}

}  // namespace

int UnitGrowMstList::getBaseHp(const UnitMst* row, int level) {
    // grownStat reads the row without a check, so the null test has to come before the call, here
    // and in the three methods below.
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

// --- status points -----------------------------------------------------------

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
        // With rows of 5 points at level 10, 5 at 20 and 10 at 30, a unit whose maximum is 20 and
        // lv 15 gets a total of 10 and 5 earned.
        if (row->getStatusPatternID() != pattern || row->getLv() > unit->getMaxLv()) continue;
        total += row->getStatusPoint();
        // The caller must give earned a starting value, as this only adds to it.
        if (earned && row->getLv() <= lv) *earned += row->getStatusPoint();
    }
    return total;
}

int UnitBattleCntStatusPointMstList::getStatusPointMax(int unitID) const {
    const UnitMst* unit = UnitMstList::shared()->getObject(unitID);
    if (!unit) return 0;
    // Pattern 1 is the battle-count one; pattern 0 serves the level points above.
    const int pattern = unit->getStatusPatternID(1);
    int total = 0;
    for (const UnitBattleCntStatusPointMst* row : *this) {
        // BattleCnt is not compared, so this is the most a unit can gain, not what it has gained
        // so far.
        if (row->getStatusPatternID() == pattern) total += row->getStatusPoint();
    }
    return total;
}

// --- evolution ---------------------------------------------------------------

void UnitClassUpMst::setElemInfo(const std::string& v) {
    m_ElemInfo = v;
    // Without the clear, setting the text a second time would leave the old materials in front of
    // the new ones.
    _elems.clear();
    _elems.append(v);
}

UnitClassUpMst* UnitClassUpMstList::getObjectAtUnitID(int unitID) const {
    return firstOf(*this, [&](const UnitClassUpMst& r) { return r.getUnitID() == unitID; });
}

UnitClassUpMst* UnitClassUpMstList::getObjectAtClassUpUnitID(int unitID) const {
    // Searches backwards: for a recipe turning 101 into 102, asking for 102 returns it, and its
    // getUnitID gives 101.
    return firstOf(*this, [&](const UnitClassUpMst& r) { return r.getClassUpUnitID() == unitID; });
}
