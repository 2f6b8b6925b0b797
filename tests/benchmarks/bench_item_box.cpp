// The item box over 300 item frames: its opening (the first 40 cells drawn
// at once), then 40 cells at each end per frame until all are drawn; against
// drawing the same thumbnails, counts and names straight at their cells,
// timed in the same iterations. first_frame_us is the opening's cost,
// frame_us the box's cost per frame over the frames it takes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "BenchTiming.h"
#include "BenchWorld.h"
#include "item/ItemListBaseScene.h"
#include "master/ItemMst.h"
#include "player/UserItemInfo.h"
#include "rules/GameUtils.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/UICacheList.h"

namespace {

using benchworld::World;

constexpr int kStacks = 30;
constexpr int kPerStack = 100;
constexpr int kFrameLimit = 10;  // 300 frames
const char* const kLayout[] = {"20,370,600,600,0,clip_area", "20,370,600,600,0,scroll_area",
                               "612,370,12,600,0,scroll_bar", "30,380,116,130,0,item_thum"};

// The box without its launch stages: the layout handed over as the loader would.
class BenchBox : public ItemListScene {
public:
    BenchBox() {
        for (const char* line : kLayout) {
            engine::RefPtr<LayoutControl> control = engine::adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
            setLayoutControl(control.get());
        }
    }
    void open() { ItemListBaseScene::initialize(); }
};

void addStacks() {
    for (int i = 0; i < kStacks; ++i) {
        auto* row = new ItemMst();
        row->setItemID(100 + i);
        row->setItemKind(1);
        row->setRare(1 + i % 6);
        row->setFrameLimit(kFrameLimit);
        row->setDispOrder(i);
        row->setName("Item " + std::to_string(i));
        row->setAbbrName("I" + std::to_string(i));
        ItemMstList::shared()->addObject(100 + i, row);
        auto* stack = new UserItemInfo();
        stack->setItemKind(20);
        stack->setItemId(100 + i);
        stack->setPossession(kPerStack, kFrameLimit);
        UserItemInfoList::shared()->addObject(stack);
    }
}

void BM_ItemBoxOf300Frames(benchmark::State& state) {
    World world;
    addStacks();
    long frames = 0;
    double firstFrameSeconds = 0;
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [&] {
            engine::RefPtr<BenchBox> box(new BenchBox());
            const auto start = std::chrono::steady_clock::now();
            box->open();
            firstFrameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            ++frames;
            while (!box->isDrawComplete()) {
                box->updateEvent();
                ++frames;
            }
            box->getUICacheList()->removeAllObjects();
            World::endFrame(ItemListBaseScene::LIST_LAYER);
            World::endFrame(ItemListBaseScene::UI_LAYER);
            return box->getEntries().size() == kStacks * kPerStack / kFrameLimit;
        },
        [&] {
            // The plain side: every cell's thumbnail, count and name in one pass.
            engine::RefPtr<BenchBox> box(new BenchBox());
            int i = 0;
            for (int s = 0; s < kStacks; ++s) {
                const ItemMst* row = ItemMstList::shared()->getObject(100 + s);
                for (int f = 0; f < kPerStack / kFrameLimit; ++f, ++i) {
                    const float x = 30 + float(i % 5) * 116, y = 380 + float(i / 5) * 130;
                    const std::string key = "plain" + std::to_string(i);
                    GraphicUtils::drawItemThumbnail(box.get(), ItemListBaseScene::LIST_LAYER, 0, x, y, -1, -1, 0, key,
                                                    static_cast<const ItemBaseMst*>(row));
                    GameUtils::drawItemCntLabel(ItemListBaseScene::LIST_LAYER, 10, kFrameLimit, x, y, 100,
                                                ItemListBaseScene::COUNT_FONT, ItemListBaseScene::COUNT_FONT_IMAGE);
                    GraphicUtils::drawString(ItemListBaseScene::LIST_LAYER, row->getAbbrName(), x - 8, y + 98, 116,
                                             100, engine::Color3B(255, 255, 255), 5, 24, 0, false, true, 0);
                }
            }
            box->getUICacheList()->removeAllObjects();
            World::endFrame(ItemListBaseScene::LIST_LAYER);
        },
        times);
    const double runs = double(times.ratios.size());
    benchtiming::reportPerFrame(state, times, double(frames));
    state.counters["frames_to_draw"] = double(frames) / runs;
    state.counters["first_frame_us"] = firstFrameSeconds * 1e6 / runs;
}

}  // namespace

BENCHMARK(BM_ItemBoxOf300Frames)->UseManualTime()->Unit(benchmark::kMicrosecond);
