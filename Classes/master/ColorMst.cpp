#include "master/ColorMst.h"

#include "master/MstConditions.h"

const MstKeyTable<ColorMst>& ColorMstList::keyTable() {
    static const MstKeyTable<ColorMst> table{
        "F_COLOR_MST",
        "YCc20KBD",
        {
            {"7kMI1Pmw", &ColorMst::setColorID},
            {"s35idar9", &ColorMst::setColorName},
            {"FY3zMh6H", &ColorMst::setRgb},
            {"43sXhoyB", &ColorMst::setNeedSwitchInfo},
            {"75AdZYih", &ColorMst::setHideSwitchInfo},
            {"V2k0ygRY", &ColorMst::setOpenSwitchInfo},
        },
    };
    return table;
}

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
