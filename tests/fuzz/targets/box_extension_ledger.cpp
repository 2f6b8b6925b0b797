// The demo game server's box extensions: the input as the plain body of a
// user information reply (the team's bought slots and the gems it starts
// from) and as the plain body of a purchase, answered against both.
#include <picojson.h>

#include "FuzzSupport.h"
#include "base/JsonParse.h"
#include "gameserver/BoxExtensionLedger.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpEngine(), true);
    (void)ready;
    const std::string text = tv2fuzz::text(data, size);
    gameserver::BoxExtensionLedger ledger;
    gameserver::ReceivedRequest request;
    request.requestId = "xe8tiSf4";
    if (engine::parseJson(request.body, text).empty()) {
        ledger.readUserInfo(request.body);
        for (long long kind : {10, 11, 20, 21, 60}) (void)ledger.addition(kind);
        ledger.refusalReason(request);
        ledger.answer(request, "key");
        ledger.answer(request, "key");
    }
    (void)ledger.gems();
    return 0;
}

TV2_FUZZ_NESTING_MUTATOR
