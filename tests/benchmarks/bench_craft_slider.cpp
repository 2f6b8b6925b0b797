// The item crafting window's slider maximum for a recipe craftable 999
// times (five materials: three items, two crafting materials, and a Zod
// cost of two entries), against a plain reference timed in the same
// iterations: the same texts split by hand once and the maximum found by
// one division per material. The ratio is the median of the iterations'.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "item/ItemCreateDetailScene.h"
#include "master/RecipeMst.h"
#include "player/UserItemInfo.h"
#include "player/UserPointInfo.h"

namespace {

using benchtiming::median;

// Entries are separated by commas and their fields by colons: type, id, then the count one craft
// uses, so "20:1001:2" takes two of item 1001.
constexpr const char* kMaterials = "20:1001:2,20:1002:1,20:1003:4,22:3001:3,22:3002:1";
// Both entries draw on the same Zod, so one craft costs 100 + 50 = 150.
constexpr const char* kCosts = "30:0:100,30:0:50";

struct World {
    RecipeMst* recipe = nullptr;

    World() {
        tv2test::GameWorld::reset();
        recipe = new RecipeMst();
        recipe->setRecipeID(7);
        recipe->setTargetType(20);
        recipe->setTargetID(2000);
        recipe->setMaterials(kMaterials);
        recipe->setCosts(kCosts);
        RecipeMstList::shared()->addObject(7, recipe);
        // Enough of each for 1200 crafts.
        const int held[][3] = {{20, 1001, 2400}, {20, 1002, 1200}, {20, 1003, 4800}, {22, 3001, 3600}, {22, 3002, 1200}};
        // Each held count divided by its recipe count gives 1200, as 2400 / 2 or 4800 / 4, so no
        // single material sets the limit and the 999 cap decides the result.
        for (const auto& h : held) {
            auto* s = new UserItemInfo();
            s->setItemKind(h[0]);
            s->setItemId(h[1]);
            s->setSummonerId(1);
            s->setPossession(h[2], 99);
            UserItemInfoList::shared()->addObject(s);
        }
        auto* zod = new UserPointInfo();
        zod->setCommonType(UserPointInfoList::ZOD);
        UserPointInfoList::shared()->addObject(zod);
        // 180000 Zod at 150 a craft also pays for 1200, which keeps the cost above the cap like
        // the materials.
        UserPointInfoList::shared()->setZod(1200 * 150);
        engine::AutoreleasePool::getInstance()->clear();
    }
    ~World() { tv2test::GameWorld::reset(); }
};

// Turns "20:1001:2,20:1002:1" into {{20, 1001, 2}, {20, 1002, 1}}. Empty text gives no entries,
// and a field that doesn't start with a number makes std::stoi throw.
std::vector<std::vector<int>> splitEntries(const std::string& text) {
    std::vector<std::vector<int>> out;
    std::stringstream entries(text);
    std::string entry;
    while (std::getline(entries, entry, ',')) {
        std::vector<int> parts;
        std::stringstream fields(entry);
        std::string field;
        while (std::getline(fields, field, ':')) parts.push_back(std::stoi(field));
        out.push_back(parts);
    }
    return out;
}

// Takes the smallest whole quotient over the Zod and the materials, then caps it at 999. owned
// must follow the order of kMaterials, since the two are matched by index.
int plainMaximum(const std::vector<int>& owned) {
    const auto materials = splitEntries(kMaterials);
    long long zod = 0;
    for (const auto& c : splitEntries(kCosts)) zod += c[2];
    // A recipe without a Zod cost starts from the cap, which also avoids dividing by zero.
    long long most = zod > 0 ? UserPointInfoList::shared()->getZod() / zod : 999;
    for (size_t i = 0; i < materials.size(); ++i) most = std::min<long long>(most, owned[i] / materials[i][2]);
    return static_cast<int>(std::min<long long>(most, 999));
}

void BM_CraftSliderMaximumAgainstPlainDivision(benchmark::State& state) {
    World world;
    // Looked up once before the timing, so the plain side's time holds the splitting and dividing
    // but no item lookups.
    std::vector<int> owned;
    for (const auto& m : splitEntries(kMaterials))
        owned.push_back(UserItemInfoList::shared()->getPossessionCountWithFunctionType(m[0], m[1], 1));
    // Both ways must reach 999 before anything is timed, or the ratio would compare different
    // answers.
    if (ItemCreateDetailScene::getCreateMaxCount(world.recipe) != 999 || plainMaximum(owned) != 999) {
        state.SkipWithError("the recipe is not craftable 999 times");
        return;
    }
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [&] {
            const int most = ItemCreateDetailScene::getCreateMaxCount(world.recipe);
            benchmark::DoNotOptimize(most);
            return most == 999;
        },
        [&] { benchmark::DoNotOptimize(plainMaximum(owned)); }, times);
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = median(times.ratios);
    // The times are totals in seconds, so 1e6 / n turns them into microseconds per call.
    state.counters["us_per_call"] = times.measured * 1e6 / n;
    state.counters["plain_us"] = times.plain * 1e6 / n;
}

}  // namespace

BENCHMARK(BM_CraftSliderMaximumAgainstPlainDivision)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(30);
