#pragma once
#include <map>
#include <string>
#include <vector>

#include "master/MstRecord.h"

// The goods of the exchange shops: what a good is (a common type, id and
// count, "type:id:count") and what it costs (the price type, 90 premium
// currency).
#define TV2_EXCHANGE_SHOP_ITEM_FIELDS(X)                \
    X(VAL, int, ShopItemID, "2Sx1IpVz")                 \
    X(VAL, int, CharaID, "73BLWpUu")                    \
    X(VAL, int, PriceType, "29MgiJIQ")                  \
    X(VAL, int, ExtraInt1, "EoAPs12Y")                  \
    X(VAL, std::string, Name, "s35idar9")               \
    X(VAL, int, Category, "KT71m8Ae")                   \
    X(VAL, int, DispOrder, "XuJL4pc5")                  \
    X(ROW, _, Info, "bW3J85BE")                         \
    X(VAL, int, IconID, "TMc8k5uF")                     \
    X(VAL, int, ScheduleID, "UYJk1GR4")                 \
    X(VAL, int, CounterID, "No17E6pS")                  \
    X(VAL, std::string, ReleaseSwitchText, "43sXhoyB")  \
    X(VAL, std::string, HideSwitchText, "75AdZYih")     \
    X(VAL, std::string, OpenSwitchInfo, "V2k0ygRY")     \
    X(VAL, std::string, OpenSwitchText, "1r2SiFom")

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
class ExchangeShopItemMstList : public ParsableMstDataLoader {
public:
    using List = std::vector<tExchangeShopItemMst>;

    static ExchangeShopItemMstList* shared();
    static const MstKeyTable<tExchangeShopItemMst>& keyTable();

    std::string getMstName() const override { return keyTable().mstName; }
    std::string getMstFileName() const override { return keyTable().fileId; }
    std::string getMstFileKey() const override { return mstFileKeyFor(keyTable().fileId); }
    BaseResponse* createParser() override;
    void removeAllRecords() override { removeAllObjects(); }

    void addObject(int priceType, const tExchangeShopItemMst& record) { _goods[priceType].push_back(record); }
    void removeAllObjects() { _goods.clear(); }
    // A copy of the goods of the price type; empty without any.
    List getList(int priceType) const;
    // The first good naming the common type and id, over the price types in
    // ascending order; a cleared record when none does.
    tExchangeShopItemMst GetExchangeShopItemMstByCommonTypeAndID(int type, int id) const;

    // Category -> the goods of the list in it, list order kept.
    static std::map<int, List> collectCategoryDict(const List& list);
    // The goods of one summoner's shop.
    static List collectCharaList(const List& list, int charaID);
    // The goods on sale now (schedule 0 or open). These two are defined in
    // player/CommerceListings.cpp (they read the player's schedules).
    static List collectEnableList(const List& list);
    static List collectCharaEnableList(const List& list, int charaID);
    // By ascending display order; equal orders keep their order.
    static void AscSortList(List& list);

private:
    ExchangeShopItemMstList() = default;
    std::map<int, List> _goods;
};

// The reader of the goods file: one value record, cleared at each record's
// first member and handed over as a copy with its last.
class ExchangeShopItemMstResponse : public BaseResponse {
public:
    ExchangeShopItemMstResponse() = default;
    explicit ExchangeShopItemMstResponse(int mode) : BaseResponse(mode) {}

    int readParam(int, int fieldIndex, const std::string& key, const std::string& value, bool isLast) override;
    void onReadStarted() override { ExchangeShopItemMstList::shared()->removeAllObjects(); }

private:
    tExchangeShopItemMst _current;
    MstFieldSlots<tExchangeShopItemMst> _slots;
};
