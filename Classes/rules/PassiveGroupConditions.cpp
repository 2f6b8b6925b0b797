/*
 * Answers a skill group's activation conditions from the party's unit ids and the held sphere ids.
 * isEnablePassive hands the group a callback, the group combines the answers, and holds decides a
 * single condition against the id lists and the master tables.
 */
#include "rules/PassiveGroupConditions.h"

#include <algorithm>
#include <string>

#include "common/TextNumbers.h"
#include "master/ItemMst.h"
#include "master/PassiveSkillMst.h"
#include "master/UnitMst.h"

namespace {

bool holds(const ActivateCondMst& cond, const std::vector<int>& unitIds, const std::vector<int>& sphereIds) {
    int value = 0;
    // A value that is no number names nothing, so it never matches an id.
    if (!text_numbers::readWholeInt(cond.getCondValue(), &value)) return false;
    auto has = [value](const std::vector<int>& ids) { return std::find(ids.begin(), ids.end(), value) != ids.end(); };
    switch (cond.getCondType()) {
        case 1: return has(sphereIds);
        case 2:
            // The match is on the sphere's name, not its id: a held sphere whose name reads as 12
            // satisfies a condition value of 12 whatever its own id is.
            return std::any_of(sphereIds.begin(), sphereIds.end(), [value](int id) {
                const SphereItemMst* sphere = SphereItemMstList::shared()->getObject(id);
                int field = 0;
                return sphere && text_numbers::readWholeInt(sphere->getName(), &field) && field == value;
            });
        case 3: return has(unitIds);
        case 4:
            return std::any_of(unitIds.begin(), unitIds.end(), [value](int id) {
                const UnitMst* unit = UnitMstList::shared()->getObject(id);
                return unit && unit->getSeriesID() == value;
            });
        default: return false;
    }
}

}  // namespace

bool PassiveGroupConditions::isEnablePassive(const PassiveSkillGroupMst* group, const std::vector<int>& unitIds,
                                             const std::vector<int>& sphereIds) {
    if (!group) return true;
    // The callback refers to the caller's lists without copying them, so it is good only while
    // this call runs.
    return group->isActive(
        [&](const ActivateCondMst& cond) { return holds(cond, unitIds, sphereIds); });
}
