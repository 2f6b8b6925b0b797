// An effect group of 10 frame-sprite entries played while 200 animations
// still wait to start (each entry's duplicate test walks them all), against
// the same group played over an empty list, timed in the same iterations;
// the two sides alternate which goes first. The files are real: a scrambled
// picture, a parts sheet and a sequence in the writable directory.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchTiming.h"
#include "BenchWorld.h"
#include "GameWorld.h"
#include "ImageFixtures.h"
#include "TempWritableDir.h"
#include "base/RefVector.h"
#include "common/CommonUtils.h"
#include "common/FileCrypt.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/cri/FileManager.h"
#include "master/EffectMst.h"
#include "rules/GameUtils.h"

namespace {

using benchtiming::Clock;
using benchtiming::seconds;

constexpr int kLayer = 7, kEffect = 1001, kGroup = 1, kEntries = 10, kPending = 200;

// The suites' world with the effect's files in a writable directory of its
// own, the effect row and the group of 10 entries.
struct EffectWorld : benchworld::World {
    EffectWorld() {
        dir.open("tv2bench_effects");
        std::string png = tv2test::solidPNG(32, 48, engine::Color4B(20, 40, 200, 255));
        FileCrypt::encode(png.data(), png.size());
        CommonUtils::saveFile("fx.png", png);
        CommonUtils::saveFile("fx_cgg.csv", "0,1,10,20,1,0,100,0,0,0,32,48,0\n0,1,4,4,1,0,100,0,0,0,16,16,0\n");
        CommonUtils::saveFile("fx_cgs.csv", "0,0,0,2\n1,1,1,2\n0,2,2,2\n1,3,3,2\n");
        for (const char* name : {"fx_cgg.csv", "fx_cgs.csv"})
            FileManager::shared()->bindFileAndWait(CommonUtils::getLocalPath(name));
        auto* row = new EffectMst();
        row->setEffectID(kEffect);
        row->setEffectType(1);
        row->setEffectFile("fx.png,fx_cgg.csv,fx_cgs.csv");
        row->setScale(100);
        EffectMstList::shared()->addObject(kEffect, row);
        std::string entries;
        for (int i = 0; i < kEntries; ++i)
            entries += std::to_string(i) + ":1001:120:" + (i % 2 ? "1:1:1" : "3:2:2") + ":" + std::to_string(i) + ":-4,";
        auto* group = new EffectGroupMst();
        group->setEffectGroupID(kGroup);
        group->setEffectInfo(entries);
        EffectGroupMstList::shared()->addObject(kGroup, group);
    }
    // The files go before the world's own reset runs.
    ~EffectWorld() {
        tv2test::GameWorld::reset();
        dir.close();
    }
    tv2test::TempWritableDir dir;
};

// Plays the group once; the animations it made leave the list again.
long playGroup() {
    EdgeAnimeList* list = EdgeAnimeList::shared();
    const size_t before = list->getCount();
    GameUtils::playEffectWithGroupID(kLayer, kGroup, engine::Rect(100, 200, 50, 60), engine::Rect(40, 500, 300, 120),
                                     30, 0);
    const long made = long(list->getCount() - before);
    while (list->getCount() > before) list->removeAnime(list->getAnime(int(list->getCount() - 1)));
    return made;
}

void BM_EffectGroupAgainstPendingAnimations(benchmark::State& state) {
    EffectWorld world;
    engine::RefVector<EdgeAnime> pending;
    for (int i = 0; i < kPending; ++i)
        pending.pushBack(GameUtils::createEffectEdgeAnime("fx.png,fx_cgg.csv,fx_cgs.csv", kEffect, kLayer,
                                                          float(i % 40) * 16, float(i / 40) * 16, 60 + i, 0, 0, 1));
    EdgeAnimeList* list = EdgeAnimeList::shared();
    auto setPending = [&](bool on) {
        list->removeAllAnime();
        if (on)
            for (EdgeAnime* anime : pending) list->addAnime(anime);
    };
    double measuredTime = 0, referenceTime = 0;
    std::vector<double> ratios;
    long made = 0;
    int64_t n = 0;
    for (auto _ : state) {
        const bool measuredFirst = n % 2 == 0;
        double first = 0, second = 0;
        for (int side = 0; side < 2; ++side) {
            const bool measured = (side == 0) == measuredFirst;
            setPending(measured);
            const Clock::time_point a = Clock::now();
            const long m = playGroup();
            const Clock::time_point b = Clock::now();
            (side == 0 ? first : second) = seconds(a, b);
            if (measured) made += m;
        }
        measuredTime += measuredFirst ? first : second;
        referenceTime += measuredFirst ? second : first;
        ratios.push_back(measuredFirst ? first / second : second / first);
        state.SetIterationTime(measuredFirst ? first : second);
        benchworld::World::endFrame(kLayer);
        ++n;
    }
    if (made != n * kEntries) state.SkipWithError("an entry of the group made no animation");
    state.counters["ratio"] = benchtiming::median(ratios);
    state.counters["measured_us"] = measuredTime * 1e6 / double(n);
    state.counters["reference_us"] = referenceTime * 1e6 / double(n);
    state.counters["animations_per_group"] = double(made) / double(n);
    state.counters["pending"] = double(pending.size());
    setPending(false);
}

}  // namespace

BENCHMARK(BM_EffectGroupAgainstPendingAnimations)->UseManualTime()->Unit(benchmark::kMicrosecond);
