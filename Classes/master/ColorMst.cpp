#include "master/ColorMst.h"

#include "master/MstConditions.h"

void ColorMstList::setSwitchConditions(SwitchCondition need, SwitchCondition hide) {
    MstSwitchConditions::set(std::move(need), std::move(hide));
}

ColorMst* ColorMstList::getObjectAtIndex(int colorID) const {
    for (ColorMst* color : *this) {
        if (color->getColorID() == colorID) return color;
    }
    return nullptr;
}

std::vector<ColorMst*> ColorMstList::getObjectListAtSwicth() const {
    std::vector<ColorMst*> out;
    for (ColorMst* color : *this) {
        if (MstSwitchConditions::isOffered(color->getNeedSwitchInfo(), color->getHideSwitchInfo()))
            out.push_back(color);
    }
    return out;
}
