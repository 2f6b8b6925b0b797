/*
 * Answers the unit shop's lookups by scanning the loaded tables: the shop for all units, the
 * members of a group in display order, and the gem price of a set of units summed from the price
 * rows by rarity.
 */
#include "master/UnitShopMst.h"

#include <algorithm>

#include "master/UnitMst.h"

UnitShopMst* UnitShopMstList::getObjectUnitAll() const {
    // Records come in key order, so the first match has the smallest shop id.
    for (UnitShopMst* shop : mstRecordsByKey(*this)) {
        if (shop->getShopType() == UnitShopMst::SHOP_TYPE_UNIT_ALL) return shop;
    }
    return nullptr;
}

engine::RefVector<UnitShopUnitGroupDetailMst> UnitShopUnitGroupDetailMstList::getObjectAtGroupID(
    int unitGroupID) const {
    std::vector<UnitShopUnitGroupDetailMst*> rows;
    for (UnitShopUnitGroupDetailMst* r : *this) {
        if (r->getUnitGroupID() == unitGroupID) rows.push_back(r);
    }
    // Stability matters for ties: display orders 2, 1, 2 for rows A, B, C give B, A, C.
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
        return a->getDispOrder() < b->getDispOrder();
    });
    engine::RefVector<UnitShopUnitGroupDetailMst> out;
    for (UnitShopUnitGroupDetailMst* r : rows) out.pushBack(r);
    return out;
}

UnitShopPriceGroupDetailMst* UnitShopPriceGroupDetailMstList::getObject(int priceGroupID, int rare) const {
    for (UnitShopPriceGroupDetailMst* r : *this) {
        if (r->getPriceGroupID() == priceGroupID && r->getRare() == rare) return r;
    }
    return nullptr;
}

int UnitShopPriceGroupDetailMstList::getGemPrice(int priceGroupID, const std::vector<const UnitMst*>& units) const {
    long long total = 0;
    for (const UnitMst* unit : units) {
        // A null unit adds nothing, like a rarity without a row.
        const UnitShopPriceGroupDetailMst* row = unit ? getObject(priceGroupID, unit->getRare()) : nullptr;
        if (row) total += row->getPrice();
    }
    // Two prices of 1500000000 sum to 3000000000, which is returned as 2147483647 instead of
    // wrapping.
    return static_cast<int>(std::clamp<long long>(total, -2147483647LL - 1, 2147483647LL));
}
