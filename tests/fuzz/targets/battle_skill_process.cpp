// A skill level's process text as the downloaded skill table carries it
// (BattleUnitSkill::createParams): the six lists must stay parallel and
// every index past the end must read 0 or empty.
#include "FuzzSupport.h"
#include "battle/BattleUnitSkill.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = tv2fuzz::text(data, size);
    auto* skill = new BattleUnitSkill();
    skill->setProcessParamStr(text);
    skill->createParams();
    const int n = skill->getProcessIDCnt();
    if (skill->getProcessParam().size() != static_cast<size_t>(n)) std::abort();
    if (skill->getEffectProcessID().size() != static_cast<size_t>(n)) std::abort();
    for (int i = 0; i <= n; ++i) {
        (void)skill->getProcessID(i);
        (void)skill->getTargetType(i);
        (void)skill->getRangeType(i);
        (void)skill->getStartFrame(i);
        (void)skill->getEffectFrame(i);
        const std::string params = skill->getParams(i);
        if (params.find(',') != std::string::npos) std::abort();
    }
    if (skill->getProcessID(n) != 0 || !skill->getParams(n).empty()) std::abort();
    skill->release();
    return 0;
}
