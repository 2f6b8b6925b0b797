// The sphere choice over 500 spheres (five kinds of four types) and 1,000
// units, a third of them wearing two or three spheres: the entry's work
// (the list built, filtered and sorted, the wearer map over every unit's
// equipment, the scroll area and the first 20 rows drawn with their badges)
// and each later batch of 20 rows, against a plain reference timed in the
// same iterations: as many plain sprites made and added to a layer as the
// rows made nodes. The frame budget is 16.7 ms; "frames" is the time over it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "../Classes/unit/SphereChoiceFixture.h"
#include "BenchTiming.h"
#include "BenchWorld.h"
#include "master/ItemMst.h"
#include "nodes/Sprite.h"
#include "player/SphereSortInfo.h"
#include "player/UserSphereInfo.h"
#include "player/UserState.h"
#include "player/UserUnitEquipInfo.h"
#include "player/UserUnitInfoList.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "unit/UnitEqpSphereSelectScene.h"

namespace {

using benchtiming::median;

constexpr int kSpheres = 500;
constexpr int kUnits = 1000;
constexpr int kLayerBase = 2;
// Above the choice's four: clearing its bar layer would take the list's bar away.
constexpr int kPlainLayer = kLayerBase + 5;
constexpr double kFrameSeconds = 1.0 / 60.0;

struct Spheres : benchworld::World {
    Spheres() {
        UserState::shared()->setFunctionType(1);
        SphereSortInfo::shared()->setFilterState(std::map<int, bool>{});
        SphereSortInfo::shared()->setSortState(0);
        for (const unittest::SphereKind& kind : unittest::sphereKinds()) {
            auto* row = new SphereItemMst();
            row->setItemID(kind.itemId);
            row->setName(kind.name);
            row->setSphereType(kind.type);
            row->setRare(1 + kind.itemId % 5);
            SphereItemMstList::shared()->storeRecord(row);
        }
        const auto& kinds = unittest::sphereKinds();
        for (int i = 0; i < kSpheres; ++i) {
            auto* sphere = new UserSphereInfo();
            sphere->setUserSphereId(std::to_string(800000 + i));
            sphere->setSphereId(kinds[static_cast<size_t>(i) % kinds.size()].itemId);
            UserSphereInfoList::shared()->addObject(sphere->getUserSphereId(), sphere);
        }
        int worn = 0;
        for (int i = 0; i < kUnits; ++i) {
            auto* unit = new UserUnitInfo();
            unit->setUserUnitID(std::to_string(500000 + i));
            unit->setUnitID(100);
            unit->setSphereCnt(3);
            UserUnitInfoList::shared()->addObject(unit);
            if (i % 3 != 0 || worn + 3 > kSpheres) continue;
            std::string text;
            for (int slot = 0; slot < 2 + i % 2; ++slot) text += std::to_string(800000 + worn++) + ",";
            auto* equip = new UserUnitEquipInfo();
            equip->setFunctionType(1);
            equip->setUserUnitID(unit->getUserUnitID());
            equip->setEquipInfo(text);
            UserUnitEquipInfoList::shared()->addObjectInfo(equip);
        }
    }
};

// A choice with its layout read from the test's lines, as its file stage
// would have loaded it.
engine::RefPtr<UnitEqpSphereSelectScene> makeChoice() {
    engine::RefPtr<UnitEqpSphereSelectScene> choice(UnitEqpSphereSelectScene::create());
    choice->setParam("500003", kLayerBase, 1);
    for (const std::string& line : unittest::sphereEquipLayout()) {
        float x = 0, y = 0, w = 0, h = 0;
        int id = 0;
        char name[64] = {0};
        if (std::sscanf(line.c_str(), "%f,%f,%f,%f,%d,%63s", &x, &y, &w, &h, &id, name) == 6)
            choice->getLayoutCacheList()->addLayout(name, engine::Rect(x, y, w, h), id);
    }
    return choice;
}

size_t listNodes() { return LayerManager::getInstance()->get(kLayerBase + 2)->getChildrenCount(); }

void plainSprites(size_t count) {
    for (size_t i = 0; i < count; ++i) {
        engine::Sprite* sprite = engine::Sprite::create();
        sprite->setPosition(engine::Vec2(static_cast<float>(i % 640), static_cast<float>(i % 1136)));
        LayerManager::getInstance()->addChild(kPlainLayer, 0, sprite);
    }
    benchworld::World::endFrame(kPlainLayer);
}

void BM_SphereChoiceEntryAgainstPlainSprites(benchmark::State& state) {
    Spheres world;
    size_t nodes = 0;
    size_t listed = 0;
    benchtiming::TurnTimes times;
    const bool ok = benchtiming::timeInTurns(
        state,
        [&] {
            engine::RefPtr<UnitEqpSphereSelectScene> choice = makeChoice();
            choice->createSphereList();
            choice->updateScrollInfo();
            choice->drawSphereList(0, UnitEqpSphereSelectScene::FIRST_ROWS);
            choice->updateDisp();
            listed = choice->getSphereList().size();
            nodes = listNodes();
            choice.reset();
            benchworld::World::endFrame(kLayerBase + 2);
            return listed == kSpheres;
        },
        [&] { plainSprites(nodes); }, times);
    if (!ok) {
        state.SkipWithError("the list did not hold every sphere");
        return;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = median(times.ratios);
    state.counters["entry_us"] = times.measured * 1e6 / n;
    state.counters["plain_us"] = times.plain * 1e6 / n;
    state.counters["frames"] = times.measured / n / kFrameSeconds;
    state.counters["listed"] = static_cast<double>(listed);
    state.counters["nodes"] = static_cast<double>(nodes);
}

void BM_SphereChoiceBatchAgainstPlainSprites(benchmark::State& state) {
    Spheres world;
    engine::RefPtr<UnitEqpSphereSelectScene> choice = makeChoice();
    choice->createSphereList();
    choice->updateScrollInfo();
    choice->drawSphereList(0, UnitEqpSphereSelectScene::FIRST_ROWS);
    size_t perBatch = 0;
    double worst = 0, drawing = 0;
    int batches = 0;
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [&] {
            // Past the end: the list is built again, as a redraw does, and
            // drawing goes on from its first rows.
            if (choice->isAllDrawn()) choice->redrawSphereList();
            const size_t before = listNodes();
            const auto a = benchtiming::Clock::now();
            choice->drawSphereList(choice->getDrawnRowCount(), UnitEqpSphereSelectScene::ROWS_PER_FRAME);
            const double took = benchtiming::seconds(a, benchtiming::Clock::now());
            worst = std::max(worst, took);
            drawing += took;
            perBatch = std::max(perBatch, listNodes() - before);
            ++batches;
            return true;
        },
        [&] { plainSprites(perBatch); }, times);
    choice.reset();
    benchworld::World::endFrame(kLayerBase + 2);
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = median(times.ratios);
    // The batches alone: a turn that passed the end also built the list again.
    state.counters["batch_us"] = drawing * 1e6 / n;
    state.counters["worst_batch_us"] = worst * 1e6;
    state.counters["plain_us"] = times.plain * 1e6 / n;
    state.counters["frames"] = worst / kFrameSeconds;
    state.counters["batches"] = static_cast<double>(batches);
}

}  // namespace

BENCHMARK(BM_SphereChoiceEntryAgainstPlainSprites)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SphereChoiceBatchAgainstPlainSprites)->UseManualTime()->Unit(benchmark::kMicrosecond);
