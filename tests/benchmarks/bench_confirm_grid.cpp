// The materials confirmation's grid of 300 units: the first screen drawn at
// once, then a row at each end per frame until all are drawn, with the
// scroll set after every range; against drawing the same thumbnails and
// level badges straight at their places, timed in the same iterations.
// frame_us is the grid's cost per frame over the frames it takes.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchTiming.h"
#include "BenchWorld.h"
#include "master/UnitMst.h"
#include "player/UserMaterialInfo.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "rules/UnitUtils.h"
#include "scene/GameScene.h"
#include "ui/GraphicUtils.h"
#include "unit/UnitListDisp.h"

namespace {

using benchworld::World;

constexpr int kLayer = 97;
constexpr int kMaterials = 300;
constexpr int kUnit = 10011;
constexpr int kColumns = 5;
const engine::Rect kFrame(70, 320, 90, 90), kPitch(0, 0, 100, 100), kClip(70, 320, 500, 300),
    kBar(575, 320, 10, 300);

engine::RefVector<UserMaterialInfo> addUnits() {
    auto* row = new UnitMst();
    row->setUnitID(kUnit);
    row->setMaxLv(80);
    UnitMstList::shared()->addObject(row);
    engine::RefVector<UserMaterialInfo> materials;
    for (int i = 0; i < kMaterials; ++i) {
        auto* unit = new UserUnitInfo();
        unit->setUserUnitID(std::to_string(100000 + i));
        unit->setUnitID(kUnit);
        unit->setUnitLv(1 + i % 80);
        UserUnitInfoList::shared()->addObject(unit);
        engine::RefPtr<UserMaterialInfo> m = engine::adoptRef(new UserMaterialInfo());
        m->setCommonType(10);
        m->setTargetID(kUnit);
        m->setUserID(unit->getUserUnitID());
        materials.pushBack(m.get());
    }
    return materials;
}

void BM_ConfirmGridOf300(benchmark::State& state) {
    World world;
    const engine::RefVector<UserMaterialInfo> materials = addUnits();
    engine::RefPtr<GameScene> scene(new GameScene());
    long frames = 0, drawn = 0;
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [&] {
            engine::RefPtr<UnitListDisp> grid = engine::adoptRef(UnitListDisp::create());
            grid->setParam(scene.get(), kLayer, materials, 0);
            grid->setThumRect(kFrame);
            grid->setThumOffsetRect(kPitch);
            grid->setClipRect(kClip);
            grid->setScrollRect(kClip);
            grid->setScrollBarRect(kBar);
            grid->drawList(0, 0);
            ++frames;
            while (!grid->isAllDrawn()) {
                grid->updateEvent();
                ++frames;
            }
            drawn += grid->getDrawnCount();
            scene->removeUICacheList();
            World::endFrame(kLayer);
            return true;
        },
        [&] {
            // The plain side: every thumbnail and badge at its cell in one pass.
            for (int i = 0; i < kMaterials; ++i) {
                const UserMaterialInfo* m = materials.at(size_t(i));
                const float x = kFrame.origin.x + float(i % kColumns) * kPitch.size.width;
                const float y = kFrame.origin.y + float(i / kColumns) * kPitch.size.height;
                const std::string key = "plain" + std::to_string(i);
                GraphicUtils::drawCommonThumbnail(scene.get(), kLayer, 1, x, y, kFrame.size.width, kFrame.size.height,
                                                  i, key, m->getCommonType(), m->getTargetID());
                const UserUnitInfo* unit = UserUnitInfoList::shared()->getObjectWithUserUnitID(m->getUserID());
                UnitUtils::setLvIconNoneBatch(scene.get(), key, kLayer, kUnit, unit->getUnitLv(), x, y,
                                              kFrame.size.width, kFrame.size.height, false, true);
            }
            scene->removeUICacheList();
            World::endFrame(kLayer);
        },
        times);
    const double runs = double(times.ratios.size());
    benchtiming::reportPerFrame(state, times, double(frames));
    state.counters["frames_to_draw"] = double(frames) / runs;
    state.counters["drawn_per_run"] = double(drawn) / runs;
}

}  // namespace

BENCHMARK(BM_ConfirmGridOf300)->UseManualTime()->Unit(benchmark::kMicrosecond);
