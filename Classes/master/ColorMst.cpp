/*
 * Passes the two switch conditions on to the store shared by the master tables, and answers colour
 * queries through the shared list helpers.
 */
#include "master/ColorMst.h"

void ColorMstList::setSwitchConditions(SwitchCondition need, SwitchCondition hide) {
    MstSwitchConditions::set(std::move(need), std::move(hide));
}

ColorMst* ColorMstList::getObjectAtIndex(int colorID) const {
    return mstFirstOf(*this, [colorID](const ColorMst& color) { return color.getColorID() == colorID; });
}

std::vector<ColorMst*> ColorMstList::getObjectListAtSwicth() const { return mstOfferedRecords(*this); }
