// The test game server's request parser (envelope check and body decode):
// the input as a raw request, and as the plain body of a well-formed envelope
// encoded with the request's key.
#include "Codec/TextCodec.h"
#include "FuzzSupport.h"
#include "gameserver/Envelope.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpEngine(), true);
    (void)ready;
    const auto keyFor = [](const std::string& id) { return gameserver::requestKey(id); };
    const std::string text = tv2fuzz::text(data, size);
    gameserver::inspectRequest(text, keyFor);

    const std::string id = "cTZ3W2JG";
    const std::string envelope = "{\"F4q6i9xe\":{\"aV6cLn3v\":\"1\",\"Hhgi79M1\":\"" + id +
                                 "\"},\"a3vSYuq2\":{\"Kn51uR4Y\":\"" + codec::encodeText(text, keyFor(id)) + "\"}}";
    gameserver::ReceivedRequest r = gameserver::inspectRequest(envelope, keyFor);
    if (!r.envelopeValid || !r.bodyDecoded || r.plainBody != text) __builtin_trap();
    for (const char* tag : {"IKqx1Cn9", "6FrKacq7"}) r.group(tag);
    return 0;
}

TV2_FUZZ_NESTING_MUTATOR
