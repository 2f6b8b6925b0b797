// The sphere box over 300 spheres of fifteen types and seven rarities, a
// tenth of them favourites and a few worn: its opening (the list built,
// filtered and sorted, the first 80 cells drawn), then 80 cells at each end
// per frame until all are drawn; against drawing the same thumbnails, names
// and rarity stars straight at their cells, timed in the same iterations.
// first_frame_us is the opening's cost, frame_us the box's cost per frame
// over the frames it takes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "BenchTiming.h"
#include "BenchWorld.h"
#include "item/SphereListBaseScene.h"
#include "master/ItemMst.h"
#include "player/SphereSortInfo.h"
#include "player/UserSphereInfo.h"
#include "player/UserUnitEquipInfo.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/UICacheList.h"

namespace {

using benchworld::World;

constexpr int kSpheres = 300;
constexpr int kMasters = 45;  // fifteen types, rarities 1 to 7
const char* const kLayout[] = {"20,370,600,600,0,clip_area", "20,370,600,600,0,scroll_area",
                               "612,370,12,600,0,scroll_bar", "30,380,116,130,0,item_thum"};

// The box without its launch stages: the layout handed over as the loader would.
class BenchBox : public SphereListBaseScene {
public:
    BenchBox() {
        setListSceneID(SphereListScene::SCENE_ID);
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
    std::string worn;
    for (int i = 0; i < kSpheres; ++i) {
        auto* s = new UserSphereInfo();
        const std::string id = std::to_string(700000 + i);
        s->setUserSphereId(id);
        s->setSphereId(1 + (i * 7) % kMasters);
        if (i % 10 == 0) s->setFavorite(1);
        UserSphereInfoList::shared()->addObject(id, s);
        if (i % 50 == 0) worn += (worn.empty() ? "" : ",") + id;
    }
    auto* unit = new UserUnitInfo();
    unit->setUserUnitID("900001");
    unit->setUnitID(100);
    unit->setSummonerID(1);
    UserUnitInfoList::shared()->addObject(unit);
    auto* equip = new UserUnitEquipInfo();
    equip->setFunctionType(1);
    equip->setUserUnitID("900001");
    equip->setEquipInfo(worn);
    UserUnitEquipInfoList::shared()->addObjectInfo(equip);
    // The favourite sort, descending: the box's heaviest sort.
    SphereSortInfo* sort = SphereSortInfo::shared();
    sort->setSortState(2);
    sort->setOrderFlg(1);
    sort->setFlgWithSceneID(SphereListScene::SCENE_ID);
}

void BM_SphereBoxOf300Spheres(benchmark::State& state) {
    World world;
    addSpheres();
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
            const bool all = box->getEntries().size() == kSpheres;
            box->getUICacheList()->removeAllObjects();
            World::endFrame(SphereListBaseScene::LIST_LAYER);
            World::endFrame(SphereListBaseScene::BAR_LAYER);
            World::endFrame(SphereListBaseScene::UI_LAYER);
            World::endFrame(SphereListBaseScene::BUTTON_LAYER);
            return all;
        },
        [&] {
            // The plain side: every sphere's thumbnail, name and stars in one pass.
            engine::RefPtr<BenchBox> box(new BenchBox());
            int i = 0;
            for (UserSphereInfo* s : UserSphereInfoList::shared()->getUserSphereInfoList()) {
                const SphereItemMst* row = SphereItemMstList::shared()->getObject(s->getSphereId());
                const float x = 30 + float(i % 5) * 116, y = 380 + float(i / 5) * 130;
                const std::string key = "plain" + std::to_string(i++);
                GraphicUtils::drawItemThumbnail(box.get(), SphereListBaseScene::LIST_LAYER, 1, x, y, -1, -1, 0, key,
                                                row);
                GraphicUtils::drawString(SphereListBaseScene::LIST_LAYER, row->getAbbrName(), x - 8, y + 98, 116, 100,
                                         engine::Color3B(255, 255, 255), 2, 24, 0, false, true, 0);
                GraphicUtils::setRareIcon(box.get(), key, SphereListBaseScene::LIST_LAYER, 100, row->getRare(), x, y,
                                          100, 100, true);
            }
            box->getUICacheList()->removeAllObjects();
            World::endFrame(SphereListBaseScene::LIST_LAYER);
        },
        times);
    const double runs = double(times.ratios.size());
    benchtiming::reportPerFrame(state, times, double(frames));
    state.counters["frames_to_draw"] = double(frames) / runs;
    state.counters["first_frame_us"] = firstFrameSeconds * 1e6 / runs;
}

}  // namespace

BENCHMARK(BM_SphereBoxOf300Spheres)->UseManualTime()->Unit(benchmark::kMicrosecond);
