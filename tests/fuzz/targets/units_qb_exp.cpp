// The units' QB exp text of a mission's result ("user unit id:amount" joined
// by ","), read for every id it names and for one it cannot name, each
// amount then filling a QB gauge the way the units' result step does.
#include <cmath>
#include <string>
#include <vector>

#include "GameFuzzSupport.h"
#include "FuzzSupport.h"
#include "common/CommonUtils.h"
#include "mission/MissionResultExpScene.h"
#include "player/MissionRewardInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    const std::string text = tv2fuzz::text(data, size);
    MissionRewardInfo* reward = MissionRewardInfo::shared();
    reward->setUnitsQBExp(text);
    std::vector<std::string> ids;
    for (const std::string& entry : CommonUtils::split(text, ",")) {
        const std::vector<std::string> parts = CommonUtils::split(entry, ":");
        if (parts.size() >= 2) ids.push_back(parts[0]);
    }
    for (const std::string& id : ids) {
        const int amount = reward->getUnitQBExpOf(id);
        const float filled = MissionResultExpScene::gaugePercent(static_cast<float>(amount), 10.0f);
        if (!std::isfinite(filled)) __builtin_trap();
        if (MissionResultExpScene::gaugePercent(static_cast<float>(amount), 0.0f) != 0.0f) __builtin_trap();
    }
    // No entry can name an id holding the separator.
    if (reward->getUnitQBExpOf(",") != 0) __builtin_trap();
    reward->setUnitsQBExp("");
    tv2fuzz::drainPool();
    return 0;
}
