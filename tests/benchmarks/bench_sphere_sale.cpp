// The sphere sell list over 300 spheres with 99 of them chosen: the numbered
// badges cleared and drawn again every frame, as the list does, against
// moving 99 badges straight to cells whose places are known, timed in the
// same iterations. frame_us is the badges' cost per frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchTiming.h"
#include "BenchWorld.h"
#include "item/SphereSellScene.h"
#include "master/ItemMst.h"
#include "player/SphereSortInfo.h"
#include "player/UserSphereInfo.h"
#include "rules/GameUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/UICacheList.h"

namespace {

using benchworld::World;

constexpr int kSpheres = 300;
constexpr int kMasters = 45;
constexpr int kFrames = 60;
const char* const kLayout[] = {"20,370,600,600,0,clip_area", "20,370,600,600,0,scroll_area",
                               "612,370,12,600,0,scroll_bar", "30,380,116,130,0,item_thum"};

// The list without its launch stages: the layout handed over as the loader would.
class BenchSale : public SphereSellScene {
public:
    BenchSale() {
        setListSceneID(SCENE_ID);
        for (const char* line : kLayout) {
            engine::RefPtr<LayoutControl> control = engine::adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
            setLayoutControl(control.get());
        }
    }
    void open() { SphereListBaseScene::onInitialize(); }
};

void addSpheres() {
    for (int m = 0; m < kMasters; ++m) {
        auto* row = new SphereItemMst();
        row->setItemID(1 + m);
        row->setName("Sphere " + std::to_string(m));
        row->setAbbrName("S" + std::to_string(m));
        row->setSphereType(m % 15);
        row->setRare(1 + m % 7);
        row->setDispOrder(kMasters - m);
        SphereItemMstList::shared()->storeRecord(row);
    }
    for (int i = 0; i < kSpheres; ++i) {
        auto* s = new UserSphereInfo();
        const std::string id = std::to_string(700000 + i);
        s->setUserSphereId(id);
        s->setSphereId(1 + (i * 7) % kMasters);
        // A tenth are favourites, which select all passes over.
        if (i % 10 == 0) s->setFavorite(1);
        UserSphereInfoList::shared()->addObject(id, s);
    }
    SphereSortInfo::shared()->setFlgWithSceneID(SphereSellScene::SCENE_ID);
}

void BM_SphereSaleBadgesOf99Chosen(benchmark::State& state) {
    World world;
    addSpheres();
    engine::RefPtr<BenchSale> sale(new BenchSale());
    sale->open();
    sale->allSelect();
    if (sale->getSelection().size() != 99) {
        state.SkipWithError("select all did not choose 99 spheres");
        return;
    }
    // The plain side's places: the chosen cells' indices, found once.
    std::vector<int> places;
    for (size_t i = 0; i < sale->getEntries().size() && places.size() < 99; ++i)
        if (sale->isSelected(sale->getEntries().at(i))) places.push_back(static_cast<int>(i));
    long frames = 0;
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [&] {
            for (int f = 0; f < kFrames; ++f) {
                sale->drawCountBadge();
                ++frames;
            }
            return sale->getBadgeNumber(places.back()) == 99;
        },
        [&] {
            for (int f = 0; f < kFrames; ++f) {
                for (size_t k = 0; k < places.size(); ++k) {
                    const engine::Vec2 at = sale->getCellPosition(places[k]);
                    GameUtils::drawCountBadge(sale.get(), SphereSellScene::LIST_LAYER, SphereSellScene::BADGE_Z,
                                              at.x + SphereSellScene::BADGE_DX, at.y, static_cast<int>(k) + 1);
                }
            }
        },
        times);
    benchtiming::reportPerFrame(state, times, double(frames));
    sale->getUICacheList()->removeAllObjects();
    World::endFrame(SphereSellScene::LIST_LAYER);
}

}  // namespace

BENCHMARK(BM_SphereSaleBadgesOf99Chosen)->UseManualTime()->Unit(benchmark::kMicrosecond);
