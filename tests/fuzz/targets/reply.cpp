// A raw server reply through GameResponseParser, as the connector hands it
// over: envelope, header, message and the body decoded with the request's key.
#include "GameFuzzSupport.h"
#include "FuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "protocol/GameResponseParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string key = [] {
        tv2fuzz::setUpGame();
        return tv2fuzz::requestKey(tv2fuzz::kReplyRequestId);
    }();
    GameResponseParser::shared()->parse(tv2fuzz::text(data, size), key);
    tv2fuzz::drainPool();
    return 0;
}

TV2_FUZZ_NESTING_MUTATOR
