// A gacha result of 35 units entered and revealed after a touch (no 30-frame
// waits): the white fade, then a thumbnail with its appearance each frame
// and the list scrolled up a row after the thirtieth, until next is enabled;
// against a plain scene entered and the same 35 thumbnails drawn straight at
// their places, one a frame, timed in the same iterations. frame_us is the
// reveal's cost per frame over the frames it takes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "BenchTiming.h"
#include "BenchWorld.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "core/Touch.h"
#include "master/UnitMst.h"
#include "player/UnitOpeResults.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "scene/GameScene.h"
#include "summon/SummonResultScene.h"
#include "ui/GraphicUtils.h"
#include "ui/SpriteButton.h"

namespace {

using benchworld::World;

constexpr int kUnits = 35;
constexpr int kFirstUnit = 10011;
constexpr float kFrame = 1.0f / 60;
constexpr int kMaxFrames = 400;

// Units 10011.. of rarities 3 to 5, none new: no presentations in between.
void addUnits() {
    for (int n = 0; n < kUnits; ++n) {
        auto* row = new UnitMst();
        row->setUnitID(kFirstUnit + n);
        row->setRare(3 + n % 3);
        UnitMstList::shared()->addObject(row);
        auto* unit = new UserUnitInfo();
        unit->setUserUnitID(std::to_string(800000 + n));
        unit->setUnitID(kFirstUnit + n);
        unit->setUnitLv(1);
        UserUnitInfoList::shared()->addObject(unit);
    }
}

void listUnits() {
    NewUserUnitlList::shared()->clear();
    for (int n = 0; n < kUnits; ++n) NewUserUnitlList::shared()->add(std::to_string(800000 + n));
}

// The gacha's result without its way on: the benchmark stops at the end.
class RevealOnly : public SummonGachaResultScene {
public:
    void pushUnitGetScene(GetUnitInfo*, int, bool) override {}
    void changeNextScene() override {}
};

void clearLayers() {
    for (int layer : {SummonResultScene::THUM_LAYER, SummonResultScene::CAPTION_LAYER,
                      SummonResultScene::SCROLL_BAR_LAYER, SummonResultScene::COVER_LAYER})
        World::endFrame(layer);
}

void BM_SummonRevealOf35(benchmark::State& state) {
    World world;
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(engine::Scene::create());
    director->mainLoop(kFrame);
    addUnits();
    long frames = 0, shown = 0;
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [&] {
            listUnits();
            engine::RefPtr<RevealOnly> scene(new RevealOnly());
            director->replaceScene(scene.get());
            bool touched = false;
            for (int f = 0; f < kMaxFrames; ++f) {
                director->mainLoop(kFrame);
                ++frames;
                if (scene->getNextButton() && scene->getNextButton()->getIsEnable()) break;
                if (!touched && scene->isInitialized()) {
                    // The touch that takes the waits away.
                    engine::RefPtr<engine::Touch> touch(engine::adoptRef(new engine::Touch()));
                    touch->setTouchInfo(0, engine::Vec2(320, 500), engine::Vec2(320, 460));
                    scene->onTouchBegan(touch.get(), nullptr);
                    scene->onTouchEnded(touch.get(), nullptr);
                    touched = true;
                }
            }
            shown += scene->getShownCount();
            scene->removeUICacheList();
            director->replaceScene(engine::Scene::create());
            director->mainLoop(kFrame);
            clearLayers();
            return true;
        },
        [&] {
            // The plain side: a scene entered, each thumbnail drawn at its
            // place, one a frame.
            engine::RefPtr<GameScene> plain(new GameScene());
            director->replaceScene(plain.get());
            director->mainLoop(kFrame);
            for (int n = 0; n < kUnits; ++n) {
                const engine::Vec2 at = SummonResultScene::thumPosition(n);
                GraphicUtils::drawUnitThumbnail(plain.get(), SummonResultScene::THUM_LAYER, 0, at.x, at.y, -1, -1, n,
                                                "p" + std::to_string(n),
                                                UnitMstList::shared()->getObject(kFirstUnit + n), 0);
                director->mainLoop(kFrame);
            }
            plain->removeUICacheList();
            director->replaceScene(engine::Scene::create());
            director->mainLoop(kFrame);
            clearLayers();
        },
        times);
    const double runs = double(times.ratios.size());
    benchtiming::reportPerFrame(state, times, double(frames));
    state.counters["frames_to_reveal"] = double(frames) / runs;
    state.counters["shown_per_run"] = double(shown) / runs;
}

}  // namespace

BENCHMARK(BM_SummonRevealOf35)->UseManualTime()->Unit(benchmark::kMicrosecond);
