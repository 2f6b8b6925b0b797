// The player profile's lists: the title builder's 500 words filtered by
// length and sorted by reading, and the profile icon's two grids over 2,000
// units and 2,000 arms filtered and sorted by the id's tens, each against a
// plain sort of as many plain records in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "BenchWorld.h"
#include "home/ProfileUnitDictionaryListScene.h"
#include "home/TitleSelectScene.h"
#include "master/ArmsMst.h"
#include "master/SystemMst.h"
#include "master/UnitMst.h"

namespace {

using benchtiming::median;

// The timed lambda succeeds only when exactly this many words come back, so the data built below
// must all pass the filter.
constexpr int kWords = 500;
constexpr int kUnits = 2000;

// A reading like the game's: kana syllables as UTF-8, several words sharing one.
std::string readingOf(int i) {
    // Each entry is one three-byte UTF-8 syllable, so comparing readings as bytes follows code
    // point order.
    static const char* const kana[] = {"\xE3\x81\x82", "\xE3\x81\x8B", "\xE3\x81\x95", "\xE3\x81\x9F", "\xE3\x81\xAA",
                                       "\xE3\x81\xAF", "\xE3\x81\xBE", "\xE3\x82\x84", "\xE3\x82\x89", "\xE3\x82\x8F"};
    std::string text;
    // Digits are taken lowest first, and i % 97 == 0 adds nothing here; the syllable appended on
    // return keeps even that reading non-empty. For i = 12 the result is kana[2], kana[1],
    // kana[5].
    for (int n = i % 97; n > 0; n /= 10) text += kana[n % 10];
    return text + kana[i % 7];
}

// Carries the sort keys by value, so the reference sort follows no pointers to master objects. The
// length is copied along but never compared.
struct PlainWord {
    std::string reading;
    int id = 0;
    int length = 0;
};

void BM_TitleWordsFilteredAndSortedAgainstPlainSort(benchmark::State& state) {
    benchworld::World world;
    std::vector<TitleMst*> words;
    std::vector<PlainWord> plain;
    for (int i = 0; i < kWords; ++i) {
        auto* word = new TitleMst();
        word->setId(i + 1);
        word->setLength(1 + i % 7);
        // The name has as many characters as the length set above, 1 to 7, so the two agree.
        word->setName(std::string(static_cast<size_t>(1 + i % 7), 'w'));
        word->setDescription(readingOf(i));
        TitleMstList::shared()->addObject(word);
        // The same pointer is in the shared list and here, so the object must stay alive until
        // timing ends.
        words.push_back(word);
        plain.push_back({readingOf(i), i + 1, 1 + i % 7});
    }
    size_t shown = 0;
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [&] {
            const auto sorted = TitleSelectScene::sortTitleList(TitleSelectScene::filterTitleList(words), 0, 0);
            shown = sorted.size();
            return shown == static_cast<size_t>(kWords);
        },
        [&] {
            // Copied inside the timed turn: sorting plain itself would hand every later turn input
            // already in order.
            std::vector<PlainWord> copy = plain;
            std::stable_sort(copy.begin(), copy.end(), [](const PlainWord& a, const PlainWord& b) {
                return a.reading != b.reading ? a.reading < b.reading : a.id < b.id;
            });
            benchmark::DoNotOptimize(copy.data());
        },
        times);
    const double n = static_cast<double>(state.iterations());
    // The ratio is a median of per-iteration ratios, while the times below are means: summed
    // seconds times 1e6, divided by the iterations.
    state.counters["ratio"] = median(times.ratios);
    state.counters["us_per_build"] = times.measured * 1e6 / n;
    state.counters["plain_us"] = times.plain * 1e6 / n;
    state.counters["words"] = static_cast<double>(shown);
}

// value holds the id without its last digit, order the display order; id settles what remains
// equal.
struct PlainEntry {
    int value = 0;
    int order = 0;
    int id = 0;
};

void BM_IconGridsFilteredAndSortedAgainstPlainSort(benchmark::State& state) {
    benchworld::World world;
    std::vector<UnitMst*> units;
    std::vector<ArmsMst*> arms;
    std::vector<PlainEntry> plain;
    for (int i = 0; i < kUnits; ++i) {
        auto* unit = new UnitMst();
        // 37 shares no factor with 2000, so every unit gets its own tens, scattered against the
        // display order: i = 1 gives 10371, i = 55 gives 10351. The last digit is 0 to 2 and never
        // carries into the tens.
        unit->setUnitID(10000 + (i * 37) % kUnits * 10 + i % 3);
        unit->setDispOrder(i);
        unit->setRare(1 + i % 7);
        unit->setElement(i % 9);
        unit->setKind(i % 4);
        unit->setSex(i % 3);
        unit->setDictionaryFlag(1);
        unit->setDictionaryBit(i);
        UnitMstList::shared()->addObject(unit);
        units.push_back(unit);
        auto* a = new ArmsMst();
        // These ids are consecutive, so ten arms share each tens value: 500000 to 500009 all give
        // 50000.
        a->setArmsID(500000 + i);
        a->setSummonerID(1 + i % 2);
        a->setDispOrder(i);
        a->setRare(1 + i % 7);
        a->setElement(i % 9);
        a->setDictionaryFlag(1);
        ArmsMstList::shared()->addObject(a->getArmsID(), a);
        arms.push_back(a);
        plain.push_back({unit->getUnitID() / 10, i, unit->getUnitID()});
    }
    size_t shown = 0;
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [&] {
            using Scene = ProfileUnitDictionaryListScene;
            const auto u = Scene::sortUnitList(Scene::filterUnitList(units), 1, 0);
            const auto a = Scene::sortArmList(Scene::filterArmList(arms), 1, 0);
            shown = u.size() + a.size();
            // Both grids must keep all their entries, 4000 together, for the turn to count as
            // successful.
            return shown == static_cast<size_t>(2 * kUnits);
        },
        [&] {
            // Two passes match the two grids in record count; both sort the unit keys, each from a
            // fresh unsorted copy.
            for (int grid = 0; grid < 2; ++grid) {
                std::vector<PlainEntry> copy = plain;
                std::stable_sort(copy.begin(), copy.end(), [](const PlainEntry& a, const PlainEntry& b) {
                    if (a.value != b.value) return a.value < b.value;
                    return a.order != b.order ? a.order < b.order : a.id < b.id;
                });
                benchmark::DoNotOptimize(copy.data());
            }
        },
        times);
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = median(times.ratios);
    state.counters["us_per_build"] = times.measured * 1e6 / n;
    state.counters["plain_us"] = times.plain * 1e6 / n;
    state.counters["entries"] = static_cast<double>(shown);
}

}  // namespace

// Manual time reports the time handed to the state for each iteration, not the whole loop body,
// which also runs the plain sort.
BENCHMARK(BM_TitleWordsFilteredAndSortedAgainstPlainSort)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(100);
BENCHMARK(BM_IconGridsFilteredAndSortedAgainstPlainSort)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(30);
