// The demo and test game servers' pricing of a unit shop purchase: the input
// as the plain body of a purchase request (priced again from fixed rows), as
// an offers reply body and as unit shop item master lines.
#include <picojson.h>

#include "FuzzSupport.h"
#include "base/JsonParse.h"
#include "gameserver/UnitShopLedger.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpEngine(), true);
    (void)ready;
    const std::string text = tv2fuzz::text(data, size);
    gameserver::UnitShopLedger ledger;
    ledger.setUnitPrice(10011, 300);
    ledger.setUnitPrice(10012, 500);
    ledger.setSetPrice(11, 1500);
    gameserver::ReceivedRequest request;
    if (engine::parseJson(request.body, text).empty()) {
        long long amount = 0;
        ledger.expectedAmount(request, &amount);
        ledger.refusalReason(request);
        ledger.readOffers(request.body);
    }
    ledger.readSetItems(text);
    ledger.refusalReason(request);
    return 0;
}

TV2_FUZZ_NESTING_MUTATOR
