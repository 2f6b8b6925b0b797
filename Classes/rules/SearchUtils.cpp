/*
 * Filters a list by a text that must occur in the entry's master name. The entries are searched by
 * id only: each one's row is fetched from its master table, and the name is read from there.
 */
#include "rules/SearchUtils.h"

#include "master/ItemMst.h"
#include "master/UnitMst.h"
#include "player/ShopInfo.h"
#include "player/UserSphereInfo.h"

namespace {
bool holds(const std::string& name, const std::string& text) { return name.find(text) != std::string::npos; }
}  // namespace

engine::RefVector<ShopUnitInfo> SearchUtils::searchSummonUnitList(const engine::RefVector<ShopUnitInfo>& units,
                                                                  const std::string& text) {
    if (text.empty()) return units;
    engine::RefVector<ShopUnitInfo> found;
    for (ShopUnitInfo* unit : units) {
        // A null entry and an id without a row both leave row null and are dropped here.
        const UnitMst* row = unit ? UnitMstList::shared()->getObject(unit->getUnitID()) : nullptr;
        if (row && holds(row->getUnitName(), text)) found.pushBack(unit);
    }
    return found;
}

engine::RefVector<UserSphereInfo> SearchUtils::searchSphereList(const engine::RefVector<UserSphereInfo>& spheres,
                                                                const std::string& text) {
    // Returned before any lookup, so null spheres and spheres without a row stay in the result
    // when there is no text.
    if (text.empty()) return spheres;
    engine::RefVector<UserSphereInfo> found;
    for (UserSphereInfo* sphere : spheres) {
        const SphereItemMst* row = sphere ? SphereItemMstList::shared()->getObject(sphere->getSphereId()) : nullptr;
        if (row && holds(row->getName(), text)) found.pushBack(sphere);
    }
    return found;
}
