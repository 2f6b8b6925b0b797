// Ten seconds (600 frames) of the home screen's reel held at its top speed:
// four mode pictures turning, every item throwing a sparkle each frame, the
// sparkles living out their half second on the reel's layer, the effects
// engine stepped and every frame drawn through a headless EGL context. The
// reference is the same four pictures on a plain carousel turned the same
// way over the same frames, without sparkles, in the same iterations; the
// ratio is spin time over reference time. A run whose spin made no sparkle
// is refused, as it would time nothing but the carousel; the most sparkles
// alive at a frame's end is reported beside it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "BenchWorld.h"
#include "EngineTestFixture.h"
#include "GameWorld.h"
#include "RenderTestFixture.h"
#include "TempDir.h"
#include "VfxbWriter.h"
#include "base/AutoreleasePool.h"
#include "base/Settings.h"
#include "Cri/CpkArchive.h"
#include "Cri/CriFs.h"
#include "common/Screen.h"
#include "core/Director.h"
#include "core/GLView.h"
#include "core/Scene.h"
#include "gl/GLContext.h"
#include "home/HomeScrlObj.h"
#include "lib/anime/GameAnimeMWNode.h"
#include "lib/anime/MWNodeManager.h"
#include "lib/cri/FileManager.h"
#include "texture/Texture2D.h"
#include "texture/TextureCache.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/ScrlObjectListRound.h"

namespace {

using benchtiming::seconds;

constexpr int kSpinLayer = 4, kReferenceLayer = 5;
constexpr int kItems = 4;
constexpr int kFrames = 600;  // 10 s at 60 frames a second
constexpr float kDt = 1.0f / 60;

// A sparkle of half a second, as the reel's package lives.
const char kSparkle[] =
    "Guid tag MIRN\n"
    "Ver  u32 0x01010101\n"
    "Name str \"home_kira\"\n"
    "Life u32 30\n"
    "Pack {\n"
    "  UniC u32 1\n"
    "  Unit { }\n"
    "}\n";

void fill(ScrlObjectListRound* reel, engine::Texture2D* picture) {
    for (int i = 0; i < kItems; ++i) {
        HomeScrlObj* item = HomeScrlObj::create();
        item->setImage(GameSprite::createWithTexture(picture));
        item->setLineIndex(i + 1);
        reel->addObject(item);
    }
}

// One 10 s spin: the finger keeps the reel at its top speed every frame.
// The most effect nodes listed at once.
template <class Reel>
size_t spin(Reel* reel, engine::Director* director) {
    size_t most = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        reel->setAccel(HomeScrlObjList::MAX_ACCEL);
        reel->update();
        most = std::max(most, MWNodeManager::shared()->getCount());
        MWNodeManager::shared()->update(kDt);
        director->mainLoop(kDt);
    }
    return most;
}

void BM_HomeReelSpin(benchmark::State& state) {
    benchworld::GLWorld world;
    if (!world.ok()) {
        state.SkipWithError("no EGL context here");
        return;
    }
    engine::Director* director = engine::Director::getInstance();

    // The sparkle in a bound archive, where the reel's items look for it.
    tv2test::ScopedTempDir resources;
    engine::ScopedSetting resourceDir("game.resource_dir", resources.path());
    criFs_SetRootDirectory(resources.path().c_str());
    cri::CpkWriter writer;
    writer.add(HomeScrlObj::SPARKLE_EFFECT, effects_test::VfxbFromText(kSparkle));
    if (!writer.write(resources.file("home.cpk"))) {
        state.SkipWithError("the sparkle's archive cannot be written");
        return;
    }
    FileManager::shared()->bindCpkAndWait("home.cpk");
    GameAnimeMWNode::Setup();
    if (!GameAnimeMWNode::isEngineReady()) {
        state.SkipWithError("the effects engine does not start here");
        return;
    }

    engine::Texture2D* picture = tv2test::RenderTestFixture::solidTexture(220, 150, engine::Color4B(200, 160, 60, 255));
    engine::RefPtr<HomeScrlObjList> reel(HomeScrlObjList::create(kSpinLayer, 320, 810, 220, 150, 250, 90));
    reel->release();
    fill(reel.get(), picture);
    engine::RefPtr<ScrlObjectListRound> reference(
        ScrlObjectListRound::create(kReferenceLayer, 320, 810, 220, 150, 250, 90));
    reference->release();
    fill(reference.get(), picture);
    director->mainLoop(kDt);  // uploads the picture

    double spinTime = 0, referenceTime = 0;
    std::vector<double> ratios;
    size_t made = 0, alive = 0;
    for (auto _ : state) {
        const auto a = std::chrono::steady_clock::now();
        made = std::max(made, spin(reel.get(), director));
        const auto b = std::chrono::steady_clock::now();
        alive = std::max(alive, MWNodeManager::shared()->getCount());
        // The spin's sparkles live out their time before the reference turns.
        for (int frame = 0; frame < 40; ++frame) {
            MWNodeManager::shared()->update(kDt);
            director->mainLoop(kDt);
        }
        const auto b2 = std::chrono::steady_clock::now();
        spin(reference.get(), director);
        const auto c = std::chrono::steady_clock::now();
        spinTime += seconds(a, b);
        referenceTime += seconds(b2, c);
        ratios.push_back(seconds(a, b) / seconds(b2, c));
        state.SetIterationTime(seconds(a, b));
        engine::AutoreleasePool::getInstance()->clear();
    }
    if (made == 0) state.SkipWithError("the spin made no sparkle");
    const double spins = static_cast<double>(state.iterations());
    state.counters["ratio"] = benchtiming::median(ratios);
    state.counters["spin_ms"] = spinTime * 1e3 / spins;
    state.counters["reference_ms"] = referenceTime * 1e3 / spins;
    state.counters["sparkles_listed_most"] = static_cast<double>(made);
    state.counters["sparkles_alive_at_end"] = static_cast<double>(alive);

    reel.reset();
    reference.reset();
    MWNodeManager::shared()->removeAll();
    GameAnimeMWNode::deleteInstance();
}

}  // namespace

BENCHMARK(BM_HomeReelSpin)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
