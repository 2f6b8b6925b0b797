#include "master/ExchangeShopItemMst.h"

#include "common/CommonUtils.h"

void tExchangeShopItemMst::tInfo::convert(const std::string& text) {
    const std::vector<std::string> parts = CommonUtils::split(text, ":");
    const auto part = [&](size_t i) { return i < parts.size() ? mst_convert::from<int>(parts[i]) : 0; };
    type = part(0);
    id = part(1);
    count = part(2);
}

ExchangeShopItemMstList* ExchangeShopItemMstList::shared() {
    static ExchangeShopItemMstList* instance = new ExchangeShopItemMstList();
    return instance;
}

std::vector<tExchangeShopItemMst> ExchangeShopItemMstList::getList(int priceType) const {
    const auto it = _goods.find(priceType);
    return it == _goods.end() ? std::vector<tExchangeShopItemMst>() : it->second;
}

tExchangeShopItemMst ExchangeShopItemMstList::GetExchangeShopItemMstByCommonTypeAndID(int type, int id) const {
    for (const auto& entry : _goods) {
        for (const tExchangeShopItemMst& good : entry.second) {
            if (good.getInfo().type == type && good.getInfo().id == id) return good;
        }
    }
    return tExchangeShopItemMst();
}
