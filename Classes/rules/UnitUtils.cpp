#include "rules/UnitUtils.h"

#include <algorithm>

#include "master/UnitGrowthMst.h"
#include "master/UnitMst.h"

namespace {

// Single precision and truncation toward zero, as every screen shows it.
int grownStat(const UnitMst* mst, int level, int atLv1, int atMax) {
    if (!mst) return 0;
    const int lv = std::min(level, mst->getMaxLv());
    const UnitGrowMst* row = UnitGrowMstList::shared()->getObjectWithKey(mst->getMaxLv(), mst->getGrowType(), lv);
    const float rate = row ? static_cast<float>(row->getGrowRate()) : 0.0f;
    const float value = static_cast<float>(atLv1) + static_cast<float>(atMax - atLv1) * rate / 100.0f;
    return static_cast<int>(value);
}

}  // namespace

int UnitUtils::getUnitBaseHp(const UnitMst* mst, int level) {
    return mst ? grownStat(mst, level, mst->getHpMin(), mst->getHpMax()) : 0;
}

int UnitUtils::getUnitBaseAtk(const UnitMst* mst, int level) {
    return mst ? grownStat(mst, level, mst->getAtkMin(), mst->getAtkMax()) : 0;
}

int UnitUtils::getUnitBaseDef(const UnitMst* mst, int level) {
    return mst ? grownStat(mst, level, mst->getDefMin(), mst->getDefMax()) : 0;
}

int UnitUtils::getUnitBaseMdef(const UnitMst* mst, int level) {
    return mst ? grownStat(mst, level, mst->getMdefMin(), mst->getMdefMax()) : 0;
}
