// The party combo's cut-in: a combo of 5 front and 5 back effect groups of 4
// effects each (sprite animations, frame sprites, effects-engine nodes and
// sound-only rows, the three packages absent as on a device still fetching
// them), entered and its end polled once a frame for its 60 frames, against
// a plain reference timed in the same iterations: the same group texts split
// by hand into their numbers and a counter counted down.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "BenchWorld.h"
#include "base/AutoreleasePool.h"
#include "battle/overlay/BattleXQBCutinScene.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/SoundRequestList.h"
#include "master/EffectMst.h"
#include "master/XQBMst.h"
#include "player/UserConfigInfo.h"

namespace {

constexpr int kGroups = 5;
constexpr int kEffects = 4;
constexpr int kFrames = 60;
constexpr int kFirstGroup = 7100;
constexpr int kFirstEffect = 7200;

// Writes one group's effects as comma-separated entries with colon-separated fields. Group 1,
// effect 2 becomes "6:7206@7207:0:0:0:10:20:0:0:90".
std::string groupEffects(int g) {
    std::string text;
    for (int e = 0; e < kEffects; ++e) {
        if (!text.empty()) text += ",";
        // The remainder folds the 40 effects of the ten groups onto the 16 installed rows, so rows
        // are shared: groups 0 and 4 name the same four ids.
        const int id = kFirstEffect + (g * kEffects + e) % 16;
        text += std::to_string(e * 3) + ":" + std::to_string(id) + "@" + std::to_string(id + 1) + ":0:0:0:" +
                std::to_string(e * 20 - 30) + ":" + std::to_string(40 - e * 10) + ":" + std::to_string(e % 2) +
                ":0:" + std::to_string(e * 45);
    }
    return text;
}

void installRows() {
    for (int i = 0; i < 16; ++i) {
        auto* e = new EffectMst();
        e->setEffectID(kFirstEffect + i);
        // The four types take turns, so every group of four consecutive ids holds one of each.
        // Type 1 alone gets a .png with two .csv names below, and type 0 alone gets sound text.
        e->setEffectType(i % 4);
        e->setScale(100);
        e->setEffectFile(i % 4 == 1 ? "fx_" + std::to_string(i) + ".png,fx_cgg.csv,fx_cgs.csv"
                                    : "spritestudio/battle/xqb/fx_" + std::to_string(i) + ".ssbp,fx/anime");
        e->setSeInfo(i % 4 == 0 ? "2:130" : "");
        EffectMstList::shared()->addObject(kFirstEffect + i, e);
    }
    // Front and back groups share one run of ids: 7100 to 7104 are the front, 7105 to 7109 the
    // back. groupList relies on this split when it is called with 0 or kGroups.
    for (int g = 0; g < 2 * kGroups; ++g) {
        auto* group = new EffectGroupMst();
        group->setEffectGroupID(kFirstGroup + g);
        group->setSeInfo(g % 2 ? "3:120,8:-1" : "0");
        group->setShakeInfo(g == 0 ? "4:8:2" : "");
        group->setEffectInfo(groupEffects(g));
        EffectGroupMstList::shared()->addObject(kFirstGroup + g, group);
    }
}

std::string groupList(int first) {
    std::string text;
    for (int g = 0; g < kGroups; ++g) text += (g ? "," : "") + std::to_string(kFirstGroup + first + g);
    return text;
}

void BM_XqbCutinEntryAndPoll(benchmark::State& state) {
    benchworld::World world;
    installRows();
    UserConfigInfo::shared()->setXQBCutIn(1);
    engine::RefPtr<XQBMst> combo = engine::adoptRef(new XQBMst());
    combo->setCutInEffectFront(groupList(0));
    combo->setCutInEffectBack(groupList(kGroups));
    combo->setCutinFrame(kFrames);
    std::vector<std::string> texts;
    for (int g = 0; g < 2 * kGroups; ++g) texts.push_back(groupEffects(g));
    int polls = 0;
    const auto measured = [&] {
        engine::RefPtr<BattleXQBCutinScene> scene(new BattleXQBCutinScene());
        scene->setProcMst(combo.get());
        scene->initialize();
        // Polls at frames 0 to 60 inclusive, which makes 61 calls. The plain countdown takes as
        // many steps, and the per-frame report multiplies by kFrames + 1 for the same reason.
        for (int f = 0; f <= kFrames; ++f) polls += scene->isEnd() ? 1 : 0;
        // The request list is shared and outlives the scene, so it is emptied every turn to keep
        // the next entry from starting with leftover requests.
        SoundRequestList::shared()->removeAllObjects();
        engine::AutoreleasePool::getInstance()->clear();
        return polls > 0;
    };
    long plainSum = 0;
    const auto plain = [&] {
        for (const std::string& text : texts) {
            size_t at = 0;
            // Walks the entries between commas. After the last one, at becomes the text's size
            // plus one, which ends the loop.
            while (at <= text.size()) {
                size_t end = text.find(',', at);
                if (end == std::string::npos) end = text.size();
                size_t field = at;
                // Reads at most the first seven fields of an entry. For the last field the next
                // colon may belong to a later entry or be absent, so the position is clamped to
                // end and the loop stops.
                for (int i = 0; i < 7 && field < end; ++i) {
                    // atoi stops at the first character that is not part of the number, so
                    // "7206@7207" adds 7206. The sample entry "6:7206@7207:0:0:0:10:20:0:0:90"
                    // adds 7242 in all.
                    plainSum += std::atoi(text.c_str() + field);
                    const size_t next = text.find(':', field);
                    field = next == std::string::npos || next > end ? end : next + 1;
                }
                at = end + 1;
            }
        }
        for (int f = kFrames; f >= 0; --f) plainSum += f == 0;
        benchmark::DoNotOptimize(plainSum);
    };
    benchtiming::TurnTimes times;
    if (!benchtiming::timeInTurns(state, measured, plain, times)) {
        state.SkipWithError("the cut-in never ended");
        return;
    }
    state.counters["groups"] = 2 * kGroups;
    state.counters["effects"] = 2 * kGroups * kEffects;
    benchtiming::reportPerFrame(state, times, static_cast<double>(times.ratios.size()) * (kFrames + 1));
    // The animation lists are shared too, so what the cut-ins may have left there is dropped
    // before another benchmark runs.
    SSAnimeList::shared()->removeAllAnime();
    EdgeAnimeList::shared()->removeAllAnime();
}

}  // namespace

BENCHMARK(BM_XqbCutinEntryAndPoll)->UseManualTime()->Unit(benchmark::kMicrosecond);
