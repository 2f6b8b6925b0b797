#pragma once
#include <map>
#include <string>
#include <vector>

#include "master/MstRecord.h"

// The goods of the exchange shops: what a good is (a common type, id and
// count) and what it costs (the price type, 90 premium currency).
// Least form: value records filled by code and the look-up of a good by
// what it names, for the mission departure check; not yet the loader
// (F_EXCHANGE_SHOP_ITEM_MST) and the shop lists' filters and sorts.
#define TV2_EXCHANGE_SHOP_ITEM_FIELDS(X)            \
    X(KEEP, int, ShopItemID, "")                    \
    X(KEEP, int, CharaID, "")                       \
    X(KEEP, int, PriceType, "")                     \
    X(KEEP, int, ExtraInt1, "")                     \
    X(KEEP, std::string, Name, "")                  \
    X(KEEP, int, Category, "")                      \
    X(KEEP, int, DispOrder, "")                     \
    X(KEEP, int, IconID, "")                        \
    X(KEEP, int, ScheduleID, "")                    \
    X(KEEP, int, CounterID, "")                     \
    X(KEEP, std::string, ReleaseSwitchText, "")     \
    X(KEEP, std::string, HideSwitchText, "")        \
    X(KEEP, std::string, OpenSwitchInfo, "")        \
    X(KEEP, std::string, OpenSwitchText, "")

// One good, a plain value copied into the list.
class tExchangeShopItemMst {
    TV2_MST_FIELDS(tExchangeShopItemMst, TV2_EXCHANGE_SHOP_ITEM_FIELDS)
    // The good: "type:id:count", a missing part read as 0.
    struct tInfo {
        int type = 0;
        int id = 0;
        int count = 0;
        void convert(const std::string& text);
        void clear() { *this = tInfo(); }
    };
    const tInfo& getInfo() const { return _info; }
    void setInfo(const std::string& text) { _info.convert(text); }
    // Every number 0, every text empty.
    void clear() { *this = tExchangeShopItemMst(); }

private:
    tInfo _info;
};

// "F_EXCHANGE_SHOP_ITEM_MST": goods by price type, file order within one.
class ExchangeShopItemMstList {
public:
    static ExchangeShopItemMstList* shared();

    void addObject(int priceType, const tExchangeShopItemMst& record) { _goods[priceType].push_back(record); }
    void removeAllObjects() { _goods.clear(); }
    // A copy of the goods of the price type; empty without any.
    std::vector<tExchangeShopItemMst> getList(int priceType) const;
    // The first good naming the common type and id, over the price types in
    // ascending order; a cleared record when none does.
    tExchangeShopItemMst GetExchangeShopItemMstByCommonTypeAndID(int type, int id) const;

private:
    ExchangeShopItemMstList() = default;
    std::map<int, std::vector<tExchangeShopItemMst>> _goods;
};
