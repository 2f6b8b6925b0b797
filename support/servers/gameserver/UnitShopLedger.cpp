/*
 * Prices a purchase from the rows read into two maps, one by unit and one by shop item, and
 * compares the result with the amount the request carries. The maps are filled first, by the
 * readers or the setters; the handler then works on its own copy of the ledger. It refuses a
 * request when refusalReason gives any text.
 */
#include "gameserver/UnitShopLedger.h"

#include <cstdlib>

#include "base/JsonParse.h"
#include <sstream>

namespace gameserver {

int UnitShopLedger::readOffers(const picojson::value& body) {
    if (!body.is<picojson::object>()) return 0;
    const auto& groups = body.get<picojson::object>();
    auto it = groups.find("2EQ3uIvP");
    if (it == groups.end() || !it->second.is<picojson::array>()) return 0;
    int n = 0;
    for (const auto& element : it->second.get<picojson::array>()) {
        if (!element.is<picojson::object>()) continue;
        long long unit = 0, price = 0;
        if (!wholeMember(element.get<picojson::object>(), "pn16CNah", &unit) ||
            !wholeMember(element.get<picojson::object>(), "1ef7JNSC", &price))
            continue;
        // A repeated unit takes the later price, and units from earlier calls stay offered.
        _unitPrices[static_cast<int>(unit)] = price;
        ++n;
    }
    return n;
}

int UnitShopLedger::readSetItems(const std::string& jsonLines) {
    std::istringstream in(jsonLines);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        picojson::value row;
        if (!engine::parseJson(row, line).empty() || !row.is<picojson::object>()) continue;
        long long id = 0, price = 0;
        // Rows without a positive set price are left out, so a purchase of such an item costs the
        // sum of its units.
        if (!wholeMember(row.get<picojson::object>(), "0P4KLAhs", &id) ||
            !wholeMember(row.get<picojson::object>(), "0I3i2TMg", &price) || price <= 0)
            continue;
        _setPrices[static_cast<int>(id)] = price;
        ++n;
    }
    return n;
}

// Writes the amount only when it returns true.
bool UnitShopLedger::expectedAmount(const ReceivedRequest& request, long long* amount) const {
    const std::vector<picojson::object> use = request.group("32ibWjFG");
    if (use.empty()) return false;
    long long shopItem = 0;
    // The result is ignored on purpose: without an item id the lookup below uses 0, and the sum
    // applies unless a set has that id.
    wholeMember(use[0], "0P4KLAhs", &shopItem);
    long long sum = 0;
    int targets = 0;
    for (const picojson::object& target : request.group("8Z2NQrx1")) {
        long long kind = 0, id = 0, count = 0;
        // Targets of another kind are skipped, not refused, but at least one of kind 10 must
        // remain.
        if (!wholeMember(target, "29MgiJIQ", &kind) || kind != 10) continue;
        if (!wholeMember(target, "TdDHf59J", &id) || !wholeMember(target, "wJsB35iH", &count)) return false;
        if (count < 1 || count > 99) return false;
        auto price = _unitPrices.find(static_cast<int>(id));
        if (price == _unitPrices.end()) return false;
        // Prices come from files: a sum past 64 bits prices nothing.
        long long cost = 0;
        if (__builtin_mul_overflow(price->second, count, &cost) || __builtin_add_overflow(sum, cost, &sum))
            return false;
        ++targets;
    }
    if (targets == 0) return false;
    // A set price replaces the sum: units at 300 and 100 with counts 2 and 1 make 700, but a set
    // price of 500 makes it 500. The targets must be offered units all the same.
    auto set = _setPrices.find(static_cast<int>(shopItem));
    *amount = set != _setPrices.end() ? set->second : sum;
    return true;
}

std::string UnitShopLedger::refusalReason(const ReceivedRequest& request) const {
    const std::vector<picojson::object> use = request.group("32ibWjFG");
    long long useType = 0;
    if (use.empty() || !wholeMember(use[0], "60IsqxDt", &useType) || useType != 1) return "";
    long long sent = 0;
    if (!wholeMember(use[0], "03UGMHxF", &sent)) return "no amount";
    long long expected = 0;
    // This one text stands for every failure of the pricing, including a count out of range, no
    // targets at all and an overflowing sum.
    if (!expectedAmount(request, &expected)) return "a target the shop does not offer";
    if (sent != expected) return "amount " + std::to_string(sent) + ", the rows make " + std::to_string(expected);
    return "";
}

Reply UnitShopLedger::refusal(const std::string& requestId, const std::string& key, const std::string& text) {
    picojson::object header;
    header["e2LPRjc8"] = picojson::value(std::string("shop-use-refused"));
    picojson::object message;
    message["3e9aGpus"] = picojson::value(static_cast<int64_t>(2));
    message["iPD12YCr"] = picojson::value(static_cast<int64_t>(2));
    message["ZC0msu2L"] = picojson::value(text);
    message["zcJeTx18"] = picojson::value(std::string());
    (void)requestId;
    return Reply::text(makeReplyText(picojson::value(header), "[]", key, picojson::value(message)));
}

GameServer::Handler UnitShopLedger::handler(UnitShopLedger ledger, Reply accepted, std::string key) {
    return [ledger = std::move(ledger), accepted = std::move(accepted), key = std::move(key)](
               const ReceivedRequest& request) -> Reply {
        // The reason itself is not sent; the client gets the fixed text. Requests that are no unit
        // shop purchase have no reason and so receive the accepted reply.
        if (!ledger.refusalReason(request).empty()) return refusal(request.requestId, key, REFUSAL_TEXT);
        return accepted;
    };
}

}  // namespace gameserver
