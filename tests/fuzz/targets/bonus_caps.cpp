// A unit row's bonus point caps as the allocation pop-up reads them
// (BonusPointAllocation::readCaps), then spent as the pop-up spends them:
// every stat raised until its cap or the points stop it, then taken back.
// No stat ever passes its cap, points never go below zero, and taking back
// every added point restores what was there.
#include <string>

#include "FuzzSupport.h"
#include "unit/BonusPointAllocation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input = tv2fuzz::text(data, size);
    // The cap text, then on the next line the points already saved per stat.
    const size_t feed = input.find('\n');
    const std::string capText = input.substr(0, feed);
    const std::string savedText = feed == std::string::npos ? std::string() : input.substr(feed + 1);
    const BonusPointAllocation::Values caps = BonusPointAllocation::readCaps(capText);
    BonusPointAllocation::Values saved = BonusPointAllocation::readCaps(savedText);
    for (int& v : saved) v = v < 0 ? 0 : v % 1000;
    int spent = 0;
    for (int v : saved) spent += v;
    BonusPointAllocation points;
    points.start(spent + 64, saved, caps);
    if (points.remaining != 64) __builtin_trap();
    for (int stat = 0; stat < BonusPointAllocation::STAT_COUNT; ++stat) {
        while (points.add(stat)) {
            if (points.totalOf(stat) > caps[stat] || points.remaining < 0) __builtin_trap();
        }
    }
    if (points.add(-1) || points.add(BonusPointAllocation::STAT_COUNT)) __builtin_trap();
    for (int stat = 0; stat < BonusPointAllocation::STAT_COUNT; ++stat) {
        while (points.subtract(stat)) {
        }
    }
    if (points.remaining != 64 || points.totals() != saved) __builtin_trap();
    return 0;
}
