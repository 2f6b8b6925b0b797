// A list screen's redraw: 100 rows, each a unit thumbnail, an item
// thumbnail and five rarity stars kept in the scene's sprite cache, drawn
// again every frame at a scrolled place; against moving the same sprites
// straight to the same places, timed in the same iterations. A redraw must
// find every sprite again: created_per_frame counts the nodes it added.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchTiming.h"
#include "BenchWorld.h"
#include "master/ItemMst.h"
#include "master/SystemMst.h"
#include "master/UnitMst.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/UICacheList.h"
#include "ui/UICacheOwner.h"

namespace {

using benchworld::World;

constexpr int kLayer = 7;
constexpr int kRows = 100;
constexpr int kStars = 5;
constexpr float kRowHeight = 120;

class Owner : public UICacheOwner {};

void addRows() {
    for (int i = 0; i < kRows; ++i) {
        auto* unit = new UnitMst();
        unit->setUnitID(10000 + i);
        unit->setElement(1 + i % 6);
        UnitMstList::shared()->addObject(unit);
        auto* item = new ItemMst();
        item->setItemID(20000 + i);
        item->setItemKind(1 + i % 5);
        item->setIconID(1 + i % 10);
        ItemMstList::shared()->addObject(item->getItemID(), item);
    }
    for (int icon = 1; icon <= 10; ++icon) {
        auto* row = new IconMst();
        row->setIconId(icon);
        row->setImageName("item_thum_" + std::to_string(icon) + ".png");
        IconMstList::shared()->addObject(icon, row);
    }
}

// Every row through the drawing calls, as the screen's update does.
std::vector<GameSprite*> drawRows(Owner* scene, float scroll) {
    std::vector<GameSprite*> sprites;
    for (int i = 0; i < kRows; ++i) {
        const std::string key = "row" + std::to_string(i);
        const float y = i * kRowHeight - scroll;
        for (GameSprite* s : GraphicUtils::drawUnitThumbnail(scene, kLayer, 0, 20, y, 100, 100, i, key + "u",
                                                             UnitMstList::shared()->getObject(10000 + i), 0)) {
            sprites.push_back(s);
        }
        for (GameSprite* s : GraphicUtils::drawItemThumbnail(scene, kLayer, 0, 140, y, 100, 100, i, key + "i",
                                                             ItemMstList::shared()->getObject(20000 + i))) {
            sprites.push_back(s);
        }
        GraphicUtils::setRareIcon(scene, key + "s", kLayer, 3, kStars, 20, y, 100, 100, true);
    }
    return sprites;
}

void BM_ThumbnailRowsRedraw(benchmark::State& state) {
    World world;
    addRows();
    Owner scene;
    std::vector<GameSprite*> sprites = drawRows(&scene, 0);
    for (int i = 0; i < kRows; ++i) {
        for (int s = 0; s < kStars; ++s) {
            sprites.push_back(scene.getCacheSprite("row" + std::to_string(i) + "s", "rare" + std::to_string(s)));
        }
    }
    const size_t nodes = LayerManager::getInstance()->get(kLayer)->getChildrenCount();
    long created = 0;
    float scroll = 0;
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [&] {
            scroll += 3;
            drawRows(&scene, scroll);
            created += long(LayerManager::getInstance()->get(kLayer)->getChildrenCount()) - long(nodes);
            return true;
        },
        [&] {
            // The plain side: the same sprites put straight where a scroll moves them.
            for (GameSprite* s : sprites) {
                const engine::Vec2 at = s->getPositionUI();
                s->setPositionUI(at.x, at.y - 3);
                s->setVisible(true);
            }
        },
        times);
    const double frames = double(times.ratios.size());
    benchtiming::reportPerFrame(state, times, frames);
    state.counters["sprites"] = double(sprites.size());
    state.counters["created_per_frame"] = double(created) / frames;
    scene.getUICacheList()->removeAllObjects();
    World::endFrame(kLayer);
}

}  // namespace

BENCHMARK(BM_ThumbnailRowsRedraw)->UseManualTime()->Unit(benchmark::kMicrosecond);
