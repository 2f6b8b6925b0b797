/*
 * Keeps one shared maker function and passes panel requests on to it.
 */
#include "ui/ArmsSlotPanel.h"

#include <utility>

namespace {

ArmsSlotPanel::Maker& maker() {
    // Built on first use, so a maker can be installed even during static initialisation.
    static ArmsSlotPanel::Maker installed;
    return installed;
}

}  // namespace

void ArmsSlotPanel::setMaker(Maker made) { maker() = std::move(made); }

ArmsSlotPanel* ArmsSlotPanel::make(int layer, float x, float y, int slot, UnitStatusInfo* status, ArmsSkillMst* skill,
                                   WindowNodeHolder* window) {
    return maker() ? maker()(layer, x, y, slot, status, skill, window) : nullptr;
}
