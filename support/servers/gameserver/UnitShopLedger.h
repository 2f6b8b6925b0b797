#pragma once
#include <picojson.h>

#include <map>
#include <string>

#include "gameserver/Envelope.h"
#include "gameserver/GameServer.h"

namespace gameserver {

// The unit shop's prices as the server keeps them: what each offered unit
// costs and what each set item costs whole. A unit shop purchase
// (ShopUseRequest of use type 1) is priced again from these rows; the amount
// the client sends is only its own sum and is never trusted.
class UnitShopLedger {
public:
    static constexpr const char* SHOP_USE_REQUEST = "xe8tiSf4";
    static constexpr const char* REFUSAL_TEXT = "The price has changed. Please try again.";

    void setUnitPrice(int unitId, long long price) { _unitPrices[unitId] = price; }
    void setSetPrice(int shopItemId, long long price) { _setPrices[shopItemId] = price; }
    // The offers of a unit shop reply body ("2EQ3uIvP": unit "pn16CNah",
    // price "1ef7JNSC"); the number read.
    int readOffers(const picojson::value& body);
    // The set items of unit shop item master lines (one JSON object a line,
    // "#" lines skipped): id "0P4KLAhs", set price "0I3i2TMg" above 0.
    int readSetItems(const std::string& jsonLines);

    // Why the purchase is refused; "" when it is not a unit shop purchase or
    // its amount is what the rows make it.
    std::string refusalReason(const ReceivedRequest& request) const;
    // The amount the rows make the purchase cost; false when a target is not
    // an offered unit or a count is outside 1 to 99.
    bool expectedAmount(const ReceivedRequest& request, long long* amount) const;

    // The reply of a refused request: an empty body and a server message.
    static Reply refusal(const std::string& requestId, const std::string& key, const std::string& text);
    // A handler answering accepted purchases with the given reply and
    // refusing the others.
    static GameServer::Handler handler(UnitShopLedger ledger, Reply accepted, std::string key);

private:
    std::map<int, long long> _unitPrices;
    std::map<int, long long> _setPrices;
};

}  // namespace gameserver
