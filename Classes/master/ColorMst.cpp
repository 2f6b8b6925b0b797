#include "master/ColorMst.h"

namespace {

struct Conditions {
    ColorMstList::SwitchCondition need;
    ColorMstList::SwitchCondition hide;
};

Conditions& conditions() {
    static Conditions c;
    return c;
}

}  // namespace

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
    conditions().need = std::move(need);
    conditions().hide = std::move(hide);
}

ColorMst* ColorMstList::getObjectAtIndex(int colorID) const {
    for (ColorMst* color : *this) {
        if (color->getColorID() == colorID) return color;
    }
    return nullptr;
}

std::vector<ColorMst*> ColorMstList::getObjectListAtSwicth() const {
    const Conditions& c = conditions();
    std::vector<ColorMst*> out;
    for (ColorMst* color : *this) {
        const std::string& hide = color->getHideSwitchInfo();
        const std::string& need = color->getNeedSwitchInfo();
        const bool hidden = c.hide ? c.hide(hide) : false;
        const bool needed = c.need ? c.need(need) : need.empty();
        if (!hidden && needed) out.push_back(color);
    }
    return out;
}
