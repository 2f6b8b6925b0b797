/*
 * Reads the exchange shop goods into lists held by price type and answers queries with copies. The
 * reader starts by emptying the shared list, fills one record member by member, and files it when
 * its last member arrives. The static collect and sort functions here work only on the list passed
 * in, so callers can chain them on the result of getList without touching the table.
 */
#include "master/ExchangeShopItemMst.h"

#include <algorithm>

#include "common/CommonUtils.h"

void tExchangeShopItemMst::tInfo::convert(const std::string& text) {
    const std::vector<std::string> parts = CommonUtils::split(text, ":");
    // A short text is accepted: "4:120" gives type 4, id 120 and count 0; parts past the third are
    // ignored.
    const auto part = [&](size_t i) { return i < parts.size() ? mst_convert::from<int>(parts[i]) : 0; };
    type = part(0);
    id = part(1);
    count = part(2);
}

ExchangeShopItemMstList* ExchangeShopItemMstList::shared() {
    static ExchangeShopItemMstList* instance = new ExchangeShopItemMstList();
    return instance;
}

const MstKeyTable<tExchangeShopItemMst>& ExchangeShopItemMstList::keyTable() {
    static const MstKeyTable<tExchangeShopItemMst> table{
        "F_EXCHANGE_SHOP_ITEM_MST", "Y6U4xNER",
        MstFieldTable<tExchangeShopItemMst>(tExchangeShopItemMst::mstFieldRows<tExchangeShopItemMst>())};
    return table;
}

BaseResponse* ExchangeShopItemMstList::createParser() { return new ExchangeShopItemMstResponse(); }

int ExchangeShopItemMstResponse::readParam(int, int fieldIndex, const std::string& key, const std::string& value,
                                           bool isLast) {
    // A member a record lacks keeps its cleared value, not the last record's.
    if (fieldIndex == 0) _current.clear();
    // A key the table does not know is skipped, and the record is still completed.
    if (const auto* assign = _slots.find(ExchangeShopItemMstList::keyTable().fields, fieldIndex, key))
        (*assign)(_current, value);
    // The price type is read from the finished record, so its member may come anywhere in the
    // record.
    if (isLast) ExchangeShopItemMstList::shared()->addObject(_current.getPriceType(), _current);
    return 1;
}

ExchangeShopItemMstList::List ExchangeShopItemMstList::getList(int priceType) const {
    const auto it = _goods.find(priceType);
    return it == _goods.end() ? List() : it->second;
}

tExchangeShopItemMst ExchangeShopItemMstList::GetExchangeShopItemMstByCommonTypeAndID(int type, int id) const {
    for (const auto& entry : _goods) {
        for (const tExchangeShopItemMst& good : entry.second) {
            if (good.getInfo().type == type && good.getInfo().id == id) return good;
        }
    }
    return tExchangeShopItemMst();
}

std::map<int, ExchangeShopItemMstList::List> ExchangeShopItemMstList::collectCategoryDict(const List& list) {
    std::map<int, List> out;
    // The [] access creates a category's list on its first good, so the result holds no empty
    // categories.
    for (const tExchangeShopItemMst& good : list) out[good.getCategory()].push_back(good);
    return out;
}

ExchangeShopItemMstList::List ExchangeShopItemMstList::collectCharaList(const List& list, int charaID) {
    List out;
    std::copy_if(list.begin(), list.end(), std::back_inserter(out),
                 [charaID](const tExchangeShopItemMst& good) { return good.getCharaID() == charaID; });
    return out;
}

void ExchangeShopItemMstList::AscSortList(List& list) {
    std::stable_sort(list.begin(), list.end(), [](const tExchangeShopItemMst& a, const tExchangeShopItemMst& b) {
        return a.getDispOrder() < b.getDispOrder();
    });
}
