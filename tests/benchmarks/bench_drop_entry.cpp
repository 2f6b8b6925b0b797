// The result drop step entered with 50 items (60 drop entries, ten of them
// repeating an item) and 20 new units: the drop text read and merged, the
// new box units matched, and both grids drawn with their hidden appearance
// views; against drawing the same thumbnails straight at their cells from
// a plain merge of the same text, timed in the same iterations.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "BenchTiming.h"
#include "BenchWorld.h"
#include "master/ItemMst.h"
#include "master/UnitMst.h"
#include "mission/MissionResultDropScene.h"
#include "player/MissionRewardInfo.h"
#include "player/UserItemInfo.h"
#include "player/UserUnitInfoList.h"
#include "scene/GameScene.h"
#include "ui/GraphicUtils.h"

namespace {

using benchworld::World;

constexpr int kItems = 50;
constexpr int kRepeats = 10;
constexpr int kUnits = 20;
constexpr int kFirstItem = 40001;
constexpr int kFirstUnit = 10011;
const engine::Rect kThum(40, 300, 100, 100);

// Items 40001.. (kind 20, with every tenth a sphere of kind 21), units 10011..
std::string addDrops() {
    std::string text;
    for (int i = 0; i < kItems; ++i) {
        auto* item = new ItemMst();
        item->setItemID(kFirstItem + i);
        item->setItemKind(1);
        ItemMstList::shared()->addObject(kFirstItem + i, item);
        const int kind = i % 10 == 9 ? 21 : 20;
        // An entry is kind:id:count. Item 0 gives 20:40001:1 and, as one of the repeated items,
        // 20:40001:2, which merge to a count of 3.
        text += std::to_string(kind) + ":" + std::to_string(kFirstItem + i) + ":" + std::to_string(1 + i % 3) + ",";
        if (i < kRepeats) text += std::to_string(kind) + ":" + std::to_string(kFirstItem + i) + ":2,";
    }
    for (int u = 0; u < kUnits; ++u) {
        auto* row = new UnitMst();
        row->setUnitID(kFirstUnit + u);
        UnitMstList::shared()->addObject(row);
        auto* unit = new UserUnitInfo();
        unit->setUserUnitID(std::to_string(900000 + u));
        unit->setUnitID(kFirstUnit + u);
        unit->setUnitLv(1);
        UserUnitInfoList::shared()->addObject(unit);
        text += "10:" + std::to_string(kFirstUnit + u) + ":1,";
    }
    // Each entry was written with a comma after it; the last comma goes so that the text doesn't
    // end in an empty entry.
    text.pop_back();
    MissionRewardInfo::shared()->setRewardDropInfo(text);
    return text;
}

void flagNewUnits() {
    // Called before each scene is made, so every run finds all 20 units flagged as new, whatever
    // the run before did to the flags.
    for (UserUnitInfo* unit : UserUnitInfoList::shared()->get()) unit->setNewFlg(1);
}

void clearGrids() {
    for (int layer : {12, 13, 14, 15, 18}) World::endFrame(layer);
}

void BM_DropStepEntry(benchmark::State& state) {
    World world;
    const std::string text = addDrops();
    engine::RefPtr<GameScene> plainScene(new GameScene());
    long items = 0, units = 0, entries = 0;
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [&] {
            flagNewUnits();
            engine::RefPtr<MissionResultDropScene> scene(new MissionResultDropScene());
            // Lists first, then drawing: the call without arguments prepares the list that the
            // call with the layers puts on screen. The units below follow the same pattern.
            scene->setItemList();
            scene->setItemList(MissionResultDropScene::ITEM_LAYER, MissionResultDropScene::ITEM_BAR_LAYER);
            scene->setUnitList();
            scene->setUnitList(MissionResultDropScene::UNIT_LAYER, MissionResultDropScene::UNIT_BAR_LAYER);
            items += static_cast<long>(scene->getItems().size());
            units += static_cast<long>(scene->getResultUnits().size());
            // The sizes have to be taken before this point, since the scene is let go here: its
            // cache is emptied, the reference dropped, and then the layers are cleared.
            scene->removeUICacheList();
            scene.reset();
            clearGrids();
            return true;
        },
        [&] {
            // The plain side: one pass over the text into a map, then every
            // thumbnail at its cell.
            std::map<std::pair<int, int>, int> counts;
            // The map sorts by kind and id, so the first-seen sequence is kept apart to give each
            // item its cell.
            std::vector<std::pair<int, int>> order;
            std::vector<int> unitIDs;
            size_t start = 0;
            while (start < text.size()) {
                size_t end = text.find(',', start);
                // The last entry has no comma after it and runs to the end of the text; start then
                // passes the end and the loop stops.
                if (end == std::string::npos) end = text.size();
                const std::string entry = text.substr(start, end - start);
                start = end + 1;
                ++entries;
                // For 20:40001:2 the colons are at a = 2 and b = 8, so the parts are 20, the five
                // characters 40001, and 2.
                const size_t a = entry.find(':'), b = entry.find(':', a + 1);
                const int kind = std::stoi(entry.substr(0, a));
                const int id = std::stoi(entry.substr(a + 1, b - a - 1));
                if (kind == 10) {
                    unitIDs.push_back(id);
                    continue;
                }
                // emplace adds a zero only for a new key, so a repeated item isn't put in order
                // again and just adds to its count.
                auto [it, fresh] = counts.emplace(std::make_pair(kind, id), 0);
                if (fresh) order.push_back(it->first);
                it->second += std::stoi(entry.substr(b + 1));
            }
            for (size_t i = 0; i < order.size(); ++i) {
                // Five cells to a row: i = 7 is column 2, row 1, so x = 40 + 230 = 270 and y = 300
                // + 110 = 410. The division i / 5 has to stay an integer one, or rows would slope.
                const float x = kThum.origin.x + float(i % 5) * 115, y = kThum.origin.y + float(i / 5) * 110;
                GraphicUtils::drawItemThumbnail(plainScene.get(), 12, 1, x, y, 100, 100, int(i), "p" + std::to_string(i),
                                                ItemMstList::shared()->getObject(order[i].second));
            }
            for (size_t u = 0; u < unitIDs.size(); ++u) {
                const float x = kThum.origin.x + float(u % 5) * 115, y = kThum.origin.y + float(u / 5) * 110;
                GraphicUtils::drawUnitThumbnail(plainScene.get(), 14, 0, x, y, -1, -1, int(u), "u" + std::to_string(u),
                                                UnitMstList::shared()->getObject(unitIDs[u]), 0);
            }
            // plainScene lives through all the turns, so its cache is emptied by hand here, as the
            // measured side does for its own scene.
            plainScene->removeUICacheList();
            clearGrids();
        },
        times);
    const double runs = double(times.ratios.size());
    state.counters["ratio"] = benchtiming::median(times.ratios);
    state.counters["entry_us"] = times.measured * 1e6 / runs;
    state.counters["plain_us"] = times.plain * 1e6 / runs;
    // The counts were summed over all runs. Per run the input gives 50 merged items, 20 units and
    // 60 + 20 = 80 text entries.
    state.counters["items_per_entry"] = double(items) / runs;
    state.counters["units_per_entry"] = double(units) / runs;
    state.counters["plain_entries_read"] = double(entries) / runs;
}

}  // namespace

BENCHMARK(BM_DropStepEntry)->UseManualTime()->Unit(benchmark::kMicrosecond);
