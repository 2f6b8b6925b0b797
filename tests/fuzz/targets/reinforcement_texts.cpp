// The two texts a reinforcement is saved and sent in (ReinforcementInfo::load
// and loadJson): the first byte picks the form, the rest is the text. What
// was read is written in both forms and read back, as the mission screens do.
#include "GameFuzzSupport.h"
#include "FuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "player/ReinforcementInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    if (size == 0) return 0;
    const std::string text = tv2fuzz::text(data + 1, size - 1);
    auto read = engine::adoptRef(new ReinforcementInfo());
    if (data[0] & 1) {
        read->loadJson(text);
    } else {
        read->load(text);
    }
    // The handle name's codes never lose a byte.
    const std::string name = read->getHandleName();
    if (ReinforcementInfo::decodeHandleName(ReinforcementInfo::encodeHandleName(name)) != name) __builtin_trap();
    auto again = engine::adoptRef(new ReinforcementInfo());
    again->loadJson(read->getJson());
    again->load(read->getCsv());
    tv2fuzz::drainPool();
    return 0;
}
