#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "master/MstRecord.h"

class UnitMst;

// The unit shop: shops, the offers a shop makes (a unit group priced by a
// price group, open by schedule), the unit groups and the gem price of one
// unit of each rarity.
#define TV2_UNIT_SHOP_FIELDS(X)                 \
    X(VAL, int, ShopID, "Hd95cKrE")             \
    X(VAL, std::string, ShopName, "6Jgyk4cK")   \
    X(VAL, int, ShopType, "73kTPRiY")           \
    X(VAL, int, SoundID, "k7Lf0jTt")            \
    X(VAL, int, ScheduleID, "UYJk1GR4")

#define TV2_UNIT_SHOP_ITEM_FIELDS(X)                \
    X(VAL, int, ShopItemID, "0P4KLAhs")             \
    X(VAL, std::string, ItemName, "n9cJH6Mz")       \
    X(VAL, int, ShopID, "Hd95cKrE")                 \
    X(VAL, int, ItemValue1, "ZnJH80Dc")             \
    X(VAL, int, UnitGroupID, "ND02HhRV")            \
    X(VAL, int, PriceGroupID, "TRGD9o01")           \
    X(VAL, int, SetShopValue, "0I3i2TMg")           \
    X(VAL, std::string, Description, "qp37xTDh")    \
    X(VAL, int, Priority, "yu18xScw")               \
    X(VAL, int, ScheduleID, "UYJk1GR4")             \
    X(VAL, std::string, ItemText, "1gDkL6XR")

#define TV2_UNIT_SHOP_UNIT_GROUP_FIELDS(X)      \
    X(VAL, int, UnitGroupID, "ND02HhRV")        \
    X(VAL, std::string, GroupName, "Z0Czj6T5")

#define TV2_UNIT_SHOP_UNIT_GROUP_DETAIL_FIELDS(X)   \
    X(VAL, int, UnitGroupID, "ND02HhRV")            \
    X(VAL, int, UnitID, "pn16CNah")                 \
    X(VAL, int, DispOrder, "XuJL4pc5")

#define TV2_UNIT_SHOP_PRICE_GROUP_FIELDS(X)     \
    X(VAL, int, PriceGroupID, "TRGD9o01")       \
    X(VAL, std::string, GroupName, "P3c4yk97")  \
    X(VAL, int, GroupValue, "FUvMn10A")

#define TV2_UNIT_SHOP_PRICE_GROUP_DETAIL_FIELDS(X)  \
    X(VAL, int, PriceGroupID, "TRGD9o01")           \
    X(VAL, int, Rare, "7ofj5xa1")                   \
    X(VAL, int, Price, "1ef7JNSC")                  \
    X(VAL, int, PriceValue2, "1fox8UB9")

class UnitShopMst : public engine::Ref {
    TV2_MST_FIELDS(UnitShopMst, TV2_UNIT_SHOP_FIELDS)
    // The shop that offers every unit.
    static constexpr int SHOP_TYPE_UNIT_ALL = 3;
};

class UnitShopItemMst : public engine::Ref {
    TV2_MST_FIELDS(UnitShopItemMst, TV2_UNIT_SHOP_ITEM_FIELDS)
    bool isSetShop() const { return getSetShopValue() > 0; }
};

class UnitShopUnitGroupMst : public engine::Ref {
    TV2_MST_FIELDS(UnitShopUnitGroupMst, TV2_UNIT_SHOP_UNIT_GROUP_FIELDS)
};

class UnitShopUnitGroupDetailMst : public engine::Ref {
    TV2_MST_FIELDS(UnitShopUnitGroupDetailMst, TV2_UNIT_SHOP_UNIT_GROUP_DETAIL_FIELDS)
};

class UnitShopPriceGroupMst : public engine::Ref {
    TV2_MST_FIELDS(UnitShopPriceGroupMst, TV2_UNIT_SHOP_PRICE_GROUP_FIELDS)
};

class UnitShopPriceGroupDetailMst : public engine::Ref {
    TV2_MST_FIELDS(UnitShopPriceGroupDetailMst, TV2_UNIT_SHOP_PRICE_GROUP_DETAIL_FIELDS)
};

// "F_UNIT_SHOP_MST": shops by id.
class UnitShopMstList : public MstMapTable<UnitShopMstList, int, UnitShopMst> {
    TV2_MST_TABLE(UnitShopMstList, "F_UNIT_SHOP_MST", "Ph4i5GQE")
    static int recordKey(const UnitShopMst& r) { return r.getShopID(); }
    // The shop of type 3 with the smallest id; null without one.
    UnitShopMst* getObjectUnitAll() const;
};

// "F_UNIT_SHOP_ITEM_MST": offers by id.
class UnitShopItemMstList : public MstMapTable<UnitShopItemMstList, int, UnitShopItemMst> {
    TV2_MST_TABLE(UnitShopItemMstList, "F_UNIT_SHOP_ITEM_MST", "q8nyPgs6")
    static int recordKey(const UnitShopItemMst& r) { return r.getShopItemID(); }
    // The shop's current offer: the open one of greatest priority (0 or
    // more), the smaller offer id among equals; null when none is open.
    // Defined in player/CommerceListings.cpp (it reads the schedules).
    UnitShopItemMst* getObjectAtShopID(int shopID) const;
};

// "F_UNIT_SHOP_UNIT_GROUP_MST": unit groups by id.
TV2_MST_MAP_LIST(UnitShopUnitGroupMstList, int, UnitShopUnitGroupMst, getUnitGroupID, "F_UNIT_SHOP_UNIT_GROUP_MST",
                 "3Ua4YqeQ");

// "F_UNIT_SHOP_UNIT_GROUP_DETAIL_MST": group members in file order.
class UnitShopUnitGroupDetailMstList : public MstVectorTable<UnitShopUnitGroupDetailMstList, UnitShopUnitGroupDetailMst> {
    TV2_MST_TABLE(UnitShopUnitGroupDetailMstList, "F_UNIT_SHOP_UNIT_GROUP_DETAIL_MST", "dPDZ1jz8")
    // The group's members by display order; equal orders keep file order.
    engine::RefVector<UnitShopUnitGroupDetailMst> getObjectAtGroupID(int unitGroupID) const;
};

// "F_UNIT_SHOP_PRICE_GROUP_MST": price groups by id.
TV2_MST_MAP_LIST(UnitShopPriceGroupMstList, int, UnitShopPriceGroupMst, getPriceGroupID,
                 "F_UNIT_SHOP_PRICE_GROUP_MST", "ow7MJg94");

// "F_UNIT_SHOP_PRICE_GROUP_DETAIL_MST": prices per rarity in file order.
class UnitShopPriceGroupDetailMstList
    : public MstVectorTable<UnitShopPriceGroupDetailMstList, UnitShopPriceGroupDetailMst> {
    TV2_MST_TABLE(UnitShopPriceGroupDetailMstList, "F_UNIT_SHOP_PRICE_GROUP_DETAIL_MST", "cQm96HYD")
    // The first row of the group for the rarity; null without one.
    UnitShopPriceGroupDetailMst* getObject(int priceGroupID, int rare) const;
    // The gems the units cost under the price group: each unit the price of
    // its rarity, a rarity without a row nothing. 64-bit, held at the int
    // limits, since prices come from the file.
    int getGemPrice(int priceGroupID, const std::vector<const UnitMst*>& units) const;
};

using UnitShopMstResponse = UnitShopMstList::Reader;
using UnitShopItemMstResponse = UnitShopItemMstList::Reader;
using UnitShopUnitGroupDetailMstResponse = UnitShopUnitGroupDetailMstList::Reader;
using UnitShopPriceGroupDetailMstResponse = UnitShopPriceGroupDetailMstList::Reader;
