// The battle context's part of a suspend record, as a resumed battle reads
// it (BattleState::parseSuspendReadyStr with its flag and book readers);
// what it applied must write out and read back to the same text.
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "battle/BattleState.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    const std::string text = tv2fuzz::text(data, size);
    BattleState* state = BattleState::shared();
    state->resetForTests();
    state->setRandomSeed(1);
    state->setSuspendMissionFlg(text);
    state->setSuspendMissionBookInfo(text);
    if (state->parseSuspendReadyStr(text)) {
        const std::string written = state->getSuspendReadyStr();
        state->resetForTests();
        if (!state->parseSuspendReadyStr(written)) std::abort();
        if (state->getSuspendReadyStr() != written) std::abort();
    }
    return 0;
}
