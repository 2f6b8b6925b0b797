// The dimension top's ten-second rebuild (DimentionTopScene::ReCreateListElements)
// over 20 banners of one world, key areas whose first mission costs a metal
// key held by the player (so each banner reads its missions for the key
// count), with the scroll position saved and restored as the timer does;
// against a plain reference timed in the same iterations: 20 sized sprites
// with a touch component each put on the list layer and the layer emptied.
// The pictures are not in an archive here, so the banners' textures are
// looked up and not drawn. The ratio is the median of the iterations'.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchTiming.h"
#include "BenchWorld.h"
#include "master/AreaMst.h"
#include "master/DefineMst.h"
#include "master/MissionMst.h"
#include "player/DimentionInfo.h"
#include "player/UserItemInfo.h"
#include "quest/DimentionTopScene.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "ui/TouchComponent.h"

namespace {

using benchworld::World;

constexpr int kBanners = 20;
constexpr int kWorld = 210;
constexpr int kMetalKey = 3001;
constexpr int kPlainLayer = 6;

struct Rect4 {
    const char* name;
    float x, y, w, h;
};
const Rect4 kLayout[] = {
    {"event_tab", 30, 250, 210, 50},       {"tab_frame_area", 20, 298, 600, 690},
    {"scroll_area", 20, 310, 600, 670},    {"clip_area", 20, 310, 600, 670},
    {"scroll_bar", 616, 310, 12, 670},     {"space_with_elem", 0, 0, 560, 12},
    {"first_list_elem_type_event", 40, 318, 560, 160},
    {"plate_base", 0, 0, 560, 160},        {"lock_on_plate", 12, 8, 40, 44},
    {"new_on_plate", 12, 10, 60, 24},      {"key_icon", 400, 110, 24, 26},
    {"key_num_str", 440, 114, 90, 20},     {"quest_name_label", 20, 120, 360, 30},
};

void addAreas() {
    auto* define = new DefineMst();
    define->setName("ITEM_ID_METAL_KEY");
    define->setValue(std::to_string(kMetalKey));
    DefineMstList::shared()->addObject("ITEM_ID_METAL_KEY", define);
    auto* world = new AreaMst();
    world->setAreaID(kWorld);
    world->setAreaType(2);
    world->setParentAreaID(2);
    world->setDispType(3);
    AreaMstList::shared()->addObject(world);
    for (int i = 0; i < kBanners; ++i) {
        auto* area = new AreaMst();
        area->setAreaID(2100 + i);
        area->setAreaType(100);
        area->setParentAreaID(kWorld);
        area->setDispOrder(i + 1);
        area->setDispType(4);
        area->setName("\xE9\x8D\xB5\xE3\x81\xAE\xE9\x96\x93 " + std::to_string(i));  // 鍵の間
        area->setBannerImg("dimention_banner_" + std::to_string(i) + ".png,dimention_key_icon.png");
        AreaMstList::shared()->addObject(area);
        for (int m = 0; m < 3; ++m) {
            auto* mission = new MissionMst();
            mission->setMissionID(910000 + i * 10 + m);
            mission->setAreaID(2100 + i);
            mission->setDispOrder(m + 1);
            mission->setMissionType(1);
            mission->setCostInfo(m == 0 ? "20:" + std::to_string(kMetalKey) + ":1" : "40:0:5");
            MissionMstList::shared()->addObject(mission);
        }
    }
    auto* keys = new UserItemInfo();
    keys->setItemKind(20);
    keys->setItemId(kMetalKey);
    keys->setSummonerId(1);
    keys->setPossessionCnt(3);
    UserItemInfoList::shared()->addObject(keys);
}

void BM_DimentionTopRebuild(benchmark::State& state) {
    World world;
    addAreas();
    DimentionInfo::shared()->Init();
    engine::RefPtr<DimentionTopScene> scene(DimentionTopScene::Create(true));
    for (const Rect4& r : kLayout)
        scene->getLayoutCacheList()->addLayout(r.name, engine::Rect(r.x, r.y, r.w, r.h), 0);
    scene->UpdateAreaMsts4List(1);
    scene->ReCreateListElements();
    GameLayer* list = LayerManager::getInstance()->get(DimentionTopScene::LIST_LAYER);
    if (scene->getPlates().size() != kBanners || !list) {
        state.SkipWithError("the banners were not built");
        return;
    }
    list->setScrollPosition(engine::Vec2(0, 400));
    const engine::Vec2 scrolled = list->getRealPosition();
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [&] {
            scene->saveScrollPosition(1);
            scene->ReCreateListElements();
            engine::AutoreleasePool::getInstance()->clear();
            return scene->getPlates().size() == kBanners && list->getRealPosition() == scrolled;
        },
        [&] {
            // On a layer of its own: the list layer keeps the screen's scroll position.
            LayerManager* layers = LayerManager::getInstance();
            layers->clear(kPlainLayer, false);
            for (int i = 0; i < kBanners; ++i) {
                GameSprite* plate = GameSprite::create();
                plate->setContentSize(engine::Size(560, 160));
                plate->setPositionUI(40, 318 + i * 172.0f);
                if (TouchComponent* touch = plate->addComponent([] {})) touch->setSwallowTouches(false);
                layers->addChild(kPlainLayer, plate);
            }
            engine::AutoreleasePool::getInstance()->clear();
        },
        times);
    benchtiming::reportPerFrame(state, times, double(times.ratios.size()));
    state.counters["banners"] = kBanners;
    state.counters["frame_budget_share"] = times.ratios.empty() ? 0 : times.measured / double(times.ratios.size()) / (1.0 / 60);
    World::endFrame(DimentionTopScene::LIST_LAYER);
    World::endFrame(DimentionTopScene::SCROLL_LAYER);
    World::endFrame(kPlainLayer);
}

}  // namespace

BENCHMARK(BM_DimentionTopRebuild)->UseManualTime()->Unit(benchmark::kMicrosecond);
