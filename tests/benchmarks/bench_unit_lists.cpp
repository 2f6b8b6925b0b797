// The unit box's list build: 1,000 of the player's units (100 unit rows, a
// third of them in two decks) turned into the grid's list by the list base
// (party split, status records, sort, filter, records back, tab cut) for
// each of the ten sort keys, with no filter and with 20 filter numbers on,
// against a plain reference timed in the same iterations: the same units'
// values sorted as plain structs. And the dialog's save of a 100-number
// filter map against plain text building of the same pairs.
//
// Drawn through a headless EGL context at the game's 640 x 1136, over the
// unit lists' test world (their layouts, every frame one solid picture):
// the frames the unit box takes to draw a 1,000-unit grid and the slowest
// of them, against plain sprites added to a plain scene in the same counts
// per frame; the sort dialog's entry frame against one frame that makes as
// many plain sprites as the dialog shows; and a drag across 14 filter
// buttons against 14 plain rectangle hit tests among as many plain sprites
// as the dialog shows, each side drawing a frame after every move.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "../Classes/unit/UnitListFixture.h"
#include "BenchTiming.h"
#include "BenchWorld.h"
#include "master/UnitMst.h"
#include "platform/UserDefault.h"
#include "player/UnitSortInfo.h"
#include "player/UnitStatusInfo.h"
#include "player/UserActualInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "player/UserUnitInfoList.h"
#include "rules/GameUtils.h"
#include "rules/UnitUtils.h"
#include "core/Director.h"
#include "core/GLView.h"
#include "core/Scene.h"
#include "core/TouchInput.h"
#include "gl/GLContext.h"
#include "nodes/Sprite.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "unit/UnitBoxScene.h"
#include "scene/UnitListBaseScene.h"

namespace {

using benchtiming::median;

constexpr int kUnits = 1000;
constexpr int kUnitRows = 100;

class BenchList : public UnitListBaseScene {
public:
    BenchList() : UnitListBaseScene(1) { setMySceneID(2100); }
};

struct Units : benchworld::World {
    Units() {
        UserState::shared()->setFunctionType(1);
        for (int i = 0; i < kUnitRows; ++i) {
            auto* row = new UnitMst();
            row->setUnitID(1000 + i);
            row->setKind(i % 4 == 3 ? 1 : 0);
            row->setElement(1 + i % 6);
            row->setRare(1 + i % 5);
            row->setMaxLv(80);
            row->setHpMin(300 + i);
            row->setAtkMin(200 + i);
            row->setDispOrder(i);
            UnitMstList::shared()->addObject(row);
        }
        for (int i = 0; i < kUnits; ++i) {
            auto* u = new UserUnitInfo();
            u->setUserUnitID(std::to_string(500000 + (i * 37) % kUnits));
            u->setUnitID(1000 + (i * 13) % kUnitRows);
            u->setUnitLv(1 + i % 80);
            u->setReceiveDate(1700000000 + (i * 7919) % 5000);
            UserUnitInfoList::shared()->addObject(u);
        }
        for (int deck = 0; deck < 2; ++deck) {
            auto* d = new UserPartyDeck();
            d->setFunctionType(1);
            d->setDeckNo(deck);
            for (int slot = 0; slot < 5; ++slot) {
                auto* member = new UserPartyInfo();
                member->setUserUnitID(std::to_string(500000 + deck * 5 + slot));
                d->addObject(member);
            }
            UserPartyDeckList::shared()->addObject(d, 1);
        }
        auto* actual = new UserActualInfo();
        actual->setDeckKind(1);
        actual->setActiveDeckNum(0);
        UserActualInfoList::shared()->addObject(1, actual);
    }
    ~Units() { resetSort(); }
    static void resetSort() {
        UnitStatusSortInfo* sort = UnitStatusSortInfo::shared();
        sort->setFilterState(std::map<int, bool>{});
        sort->setSortState(0);
        sort->setOrderFlg(0);
    }
};

struct Plain {
    long long value;
    int dispOrder;
    std::string userUnitId;
};

size_t plainSort(std::vector<Plain> values, bool descending) {
    std::sort(values.begin(), values.end(), [descending](const Plain& a, const Plain& b) {
        if (a.value != b.value) return descending ? a.value > b.value : a.value < b.value;
        if (a.dispOrder != b.dispOrder) return a.dispOrder < b.dispOrder;
        return a.userUnitId < b.userUnitId;
    });
    return values.size();
}

void BM_UnitListBuildAgainstPlainSort(benchmark::State& state) {
    const int key = static_cast<int>(state.range(0));
    const bool filtered = state.range(1) != 0;
    Units world;
    engine::RefPtr<BenchList> list(new BenchList());
    UnitStatusSortInfo* sort = UnitStatusSortInfo::shared();
    sort->setSortState(key);
    sort->setOrderFlg(key == 0 || key == 13 ? 0 : 1);
    std::map<int, bool> filter;
    std::vector<Plain> plain;
    {
        engine::RefVector<UserUnitInfo> all;
        for (UserUnitInfo* u : *UserUnitInfoList::shared()) all.pushBack(u);
        const auto status = GameUtils::convertToUnitStatusInfo(all, 1);
        // Twenty numbers on, each taken only while at least a fifth of the
        // units stay shown: the filter walks its groups without emptying the list.
        for (int n = 1; filtered && n <= 104 && filter.size() < 20; ++n) {
            filter[n] = true;
            sort->setFilterState(filter);
            if (UnitUtils::filterUnitStatusList(status).size() < kUnits / 5) filter.erase(n);
        }
        sort->setFilterState(filter);
        for (UnitStatusInfo* s : status)
            plain.push_back({UnitUtils::getSortUnitStatusValue(key, s), s->getDispOrder(), s->getUserUnitID()});
    }
    list->createUnitList();
    size_t shown = list->getUnitListEntries().size();
    if (shown == 0) {
        state.SkipWithError("the list came out empty");
        return;
    }
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [&] {
            list->createUnitList();
            shown = list->getUnitListEntries().size();
            engine::AutoreleasePool::getInstance()->clear();
            return shown > 0;
        },
        [&] { benchmark::DoNotOptimize(plainSort(plain, key != 0 && key != 13)); }, times);
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = median(times.ratios);
    state.counters["us_per_build"] = times.measured * 1e6 / n;
    state.counters["plain_us"] = times.plain * 1e6 / n;
    state.counters["shown"] = static_cast<double>(shown);
    state.counters["filters_on"] = static_cast<double>(filter.size());
}

void BM_UnitSortSaveAgainstPlainText(benchmark::State& state) {
    Units world;
    UnitStatusSortInfo* sort = UnitStatusSortInfo::shared();
    std::map<int, bool> filter;
    for (int n = 1; n <= 100; ++n) filter[n] = n % 3 == 0;
    sort->setFilterState(filter);
    sort->setSortState(4);
    sort->setOrderFlg(1);
    size_t bytes = 0;
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [&] {
            sort->setFlgWithSceneID(2100);
            return true;
        },
        [&] {
            std::string text = "sort_order:1,sort_state:4,";
            for (const auto& [number, on] : filter) text += std::to_string(number) + (on ? ":1," : ":0,");
            bytes = text.size();
            benchmark::DoNotOptimize(text);
        },
        times);
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = median(times.ratios);
    state.counters["us_per_save"] = times.measured * 1e6 / n;
    state.counters["text_bytes"] = static_cast<double>(bytes);
}

// ---------------------------------------------------------------- drawn through GL

using benchtiming::Clock;
using benchtiming::seconds;

constexpr float kGameWidth = 640, kGameHeight = 1136;

// Kept for the process, as the host keeps its own: a fresh context per run
// would time its creation.
engine::GLContext* gameContext() {
    static engine::GLContext* context =
        engine::GLContext::create(static_cast<int>(kGameWidth), static_cast<int>(kGameHeight)).release();
    return context;
}

class StandIn : public GameScene {
public:
    void initialize() override {}
    bool isCheckConnectResult() const override { return false; }
};

// The unit lists' test world with the view drawing into the game-sized
// context; open() false when EGL gives none here.
class GLListWorld : public unittest::UnitListFixture {
public:
    void TestBody() override {}
    bool open() {
        engine::GLContext* context = gameContext();
        if (!context || !context->makeCurrent()) return false;
        SetUp();
        engine::GLView* view = engine::GLView::createWithFrameSize("bench", engine::Size(kGameWidth, kGameHeight));
        view->setGLContext(context, false);
        director()->setOpenGLView(view);
        useFrames();
        addFrames(unittest::listFrameNames());
        addFrames(unittest::dialogFrameNames());
        addFrames({"chara_frame_7.png"});
        return image != nullptr;
    }
    void close() {
        engine::AutoreleasePool::getInstance()->clear();
        TearDown();
    }
    // The box's thousand units, two decks of five (the first in use).
    void fillBox() {
        for (int i = 0; i < kUnits; ++i) addUnit(std::to_string(500000 + i), i % 4 == 3 ? 101 : 100, 1 + i % 80);
        addDeck(0, {"500000", "500001", "500002", "500003", "500004"});
        addDeck(1, {"500005", "500006", "500007", "500008", "500009"});
        setActiveDeck(0);
    }
    // One director frame, timed.
    double frame() {
        const auto a = Clock::now();
        director()->mainLoop(kFrame);
        return seconds(a, Clock::now());
    }
    // The dialog pushed over a stand-in parent, and the frames until it is up.
    UnitSortScene* openDialog(double* slowest, int* frames) {
        opener = engine::RefPtr<StandIn>(new StandIn());
        opener->setMySceneID(2100);
        runScene(opener.get());
        if (!stepUntil([&] { return opener->isInitialized() && running() == opener.get(); }, 240)) return nullptr;
        dialog = engine::RefPtr<UnitSortScene>(new UnitSortScene());
        dialog->setParam(2, 6, 2100);
        opener->pushScene(dialog.get(), false);
        *slowest = 0;
        *frames = 0;
        for (; *frames < 240 && !(running() == dialog.get() && dialog->isInitialized()); ++*frames)
            *slowest = std::max(*slowest, frame());
        return dialog->isInitialized() ? dialog.get() : nullptr;
    }
    void dropScenes() {
        dialog.reset();
        opener.reset();
    }

    engine::RefPtr<StandIn> opener;
    engine::RefPtr<UnitSortScene> dialog;
    using unittest::UnitListFixture::image;
    using unittest::UnitListFixture::kFrame;
    using unittest::UnitListFixture::director;
    using unittest::UnitListFixture::runScene;
    using unittest::UnitListFixture::running;
    using unittest::UnitListFixture::stepUntil;
};

// The world opened and the dialog up, or the benchmark skipped with why.
UnitSortScene* openDialogOrSkip(GLListWorld& world, benchmark::State& state, double* slowest, int* frames) {
    if (!world.open()) {
        state.SkipWithError("no EGL context here");
        return nullptr;
    }
    UnitSortScene* dialog = world.openDialog(slowest, frames);
    if (!dialog) {
        state.SkipWithError("the dialog did not open");
        world.close();
    }
    return dialog;
}

// Nodes under a node, itself not counted.
size_t nodesUnder(const engine::Node* node) {
    size_t n = 0;
    for (const engine::Node* child : node->getChildren()) n += 1 + nodesUnder(child);
    return n;
}

// Every node the numbered layers hold: what a frame of the screen draws.
size_t nodesInLayers() {
    size_t n = 0;
    for (int layer = 0; layer < LayerManager::LAYER_COUNT; ++layer)
        if (const GameLayer* l = LayerManager::getInstance()->get(layer)) n += nodesUnder(l);
    return n;
}

// count plain 100 x 100 sprites of the world's picture, on a layer of their own.
void addPlainSprites(engine::Node* layer, engine::Texture2D* picture, int from, int count) {
    for (int i = from; i < from + count; ++i) {
        engine::Sprite* s = engine::Sprite::createWithTexture(picture);
        s->setAnchorPoint(engine::Vec2(0, 1));
        s->setScale(100 / s->getContentSize().width, 100 / s->getContentSize().height);
        s->setPosition(30 + static_cast<float>(i % 5) * 120, kGameHeight - 230 - static_cast<float>(i / 5 % 9) * 120);
        layer->addChild(s);
    }
}

void BM_UnitGridFramesAgainstPlainSprites(benchmark::State& state) {
    double listTime = 0, plainTime = 0, slowest = 0, plainSlowest = 0;
    int frames = 0;
    std::vector<double> ratios;
    for (auto _ : state) {
        GLListWorld world;
        if (!world.open()) {
            state.SkipWithError("no EGL context here");
            return;
        }
        world.fillBox();
        // Each frame: its time and how many cells it drew.
        std::vector<int> drawnPerFrame;
        std::vector<double> listFrames;
        {
            engine::RefPtr<UnitBoxScene> box(new UnitBoxScene());
            world.runScene(box.get());
            int drawn = 0;
            for (int f = 0; f < 600 && !box->isAllDrawn(); ++f) {
                listFrames.push_back(world.frame());
                int now = 0;
                for (int i = 0; i < kUnits + 2; ++i) now += box->isDrawnIndex(i) ? 1 : 0;
                drawnPerFrame.push_back(now - drawn);
                drawn = now;
            }
            if (!box->isAllDrawn() || drawn < kUnits) {
                state.SkipWithError("the grid was not drawn whole");
                world.close();
                return;
            }
        }
        // The same frames over a plain scene, the same cells added per frame.
        std::vector<double> plainFrames;
        {
            engine::RefPtr<engine::Scene> plain(engine::Scene::create());
            world.director()->replaceScene(plain.get());
            world.director()->mainLoop(world.kFrame);
            engine::Node* layer = engine::Node::create();
            plain->addChild(layer);
            int added = 0;
            for (int count : drawnPerFrame) {
                const auto a = Clock::now();
                addPlainSprites(layer, world.image, added, count);
                world.director()->mainLoop(world.kFrame);
                plainFrames.push_back(seconds(a, Clock::now()));
                added += count;
            }
        }
        double l = 0, p = 0;
        for (double t : listFrames) l += t;
        for (double t : plainFrames) p += t;
        state.SetIterationTime(l);
        listTime += l;
        plainTime += p;
        ratios.push_back(l / p);
        slowest = std::max(slowest, *std::max_element(listFrames.begin(), listFrames.end()));
        plainSlowest = std::max(plainSlowest, *std::max_element(plainFrames.begin(), plainFrames.end()));
        frames = static_cast<int>(listFrames.size());
        world.close();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = benchtiming::median(ratios);
    state.counters["frames_to_draw"] = frames;
    state.counters["grid_ms"] = listTime * 1e3 / n;
    state.counters["plain_ms"] = plainTime * 1e3 / n;
    state.counters["slowest_frame_ms"] = slowest * 1e3;
    state.counters["slowest_ratio"] = slowest / plainSlowest;
}

void BM_UnitSortDialogEntryAgainstPlainButtons(benchmark::State& state) {
    double entryTime = 0, plainTime = 0;
    size_t shown = 0;
    int frames = 0;
    std::vector<double> ratios;
    for (auto _ : state) {
        GLListWorld world;
        double entry = 0;
        UnitSortScene* dialog = openDialogOrSkip(world, state, &entry, &frames);
        if (!dialog) return;
        shown = nodesInLayers();
        world.dropScenes();
        // One frame making as many plain sprites and drawing them.
        engine::RefPtr<engine::Scene> plain(engine::Scene::create());
        world.director()->replaceScene(plain.get());
        world.director()->mainLoop(world.kFrame);
        const auto a = Clock::now();
        addPlainSprites(plain.get(), world.image, 0, static_cast<int>(shown));
        world.director()->mainLoop(world.kFrame);
        const double p = seconds(a, Clock::now());
        state.SetIterationTime(entry);
        entryTime += entry;
        plainTime += p;
        ratios.push_back(entry / p);
        plain.reset();
        world.close();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = benchtiming::median(ratios);
    state.counters["entry_frame_ms"] = entryTime * 1e3 / n;
    state.counters["plain_ms"] = plainTime * 1e3 / n;
    state.counters["frames_to_open"] = frames;
    state.counters["nodes_shown"] = static_cast<double>(shown);
}

void BM_UnitSortDragAcrossFourteenButtonsAgainstPlainHitTests(benchmark::State& state) {
    constexpr int kButtons = 14;
    double dragTime = 0, plainTime = 0;
    int toggled = 0;
    std::vector<double> ratios;
    for (auto _ : state) {
        GLListWorld world;
        double entry = 0;
        int frames = 0;
        UnitSortScene* dialog = openDialogOrSkip(world, state, &entry, &frames);
        if (!dialog) return;
        const engine::Vec2 tab(200 + 32, 60 + 16);
        engine::TouchInput::getInstance()->begin(tab);
        engine::TouchInput::getInstance()->end(tab);
        world.director()->mainLoop(world.kFrame);
        // The first fourteen buttons of the table that lie inside the clip.
        std::vector<int> tags;
        std::vector<engine::Rect> rects;
        const GameLayer* scroll = LayerManager::getInstance()->get(dialog->getFilterScrollLayer());
        const float dy = scroll ? scroll->getRealPosition().y : 0;
        for (const auto& group : UnitSortScene::filterGroups()) {
            if (!(group.mode & UnitSortScene::MODE_NORMAL)) continue;
            for (int tag : group.tags) {
                engine::Rect r;
                if (tags.size() < kButtons && dialog->getFilterButtonRect(tag, r) && r.origin.y - dy >= 100 &&
                    r.origin.y + r.size.height - dy <= 800) {
                    r.origin.y -= dy;
                    tags.push_back(tag);
                    rects.push_back(r);
                }
            }
        }
        if (tags.size() < kButtons) {
            state.SkipWithError("fewer than 14 filter buttons in view");
            world.close();
            return;
        }
        const auto centre = [](const engine::Rect& r) { return engine::Vec2(r.getMidX(), r.getMidY()); };
        std::map<int, bool> before;
        for (const auto& group : UnitSortScene::filterGroups())
            for (int number : group.numbers) before[number] = dialog->checkFilterState(number);
        engine::TouchInput* touches = engine::TouchInput::getInstance();
        const auto a = Clock::now();
        touches->begin(centre(rects[0]));
        touches->move(centre(rects[0]) + engine::Vec2(20, 1));  // sideways first: the scroll is held
        world.director()->mainLoop(world.kFrame);
        for (int i = 1; i < kButtons; ++i) {
            touches->move(centre(rects[static_cast<size_t>(i)]));
            world.director()->mainLoop(world.kFrame);
        }
        touches->end(centre(rects.back()));
        world.director()->mainLoop(world.kFrame);
        const double d = seconds(a, Clock::now());
        toggled = 0;
        for (const auto& [number, was] : before) toggled += dialog->checkFilterState(number) != was ? 1 : 0;
        const size_t shown = nodesInLayers();
        world.dropScenes();

        // The same points over fourteen plain sprites among as many plain
        // sprites as the dialog shows: a linear hit test, the hit one
        // tinted, a frame after each.
        engine::RefPtr<engine::Scene> plain(engine::Scene::create());
        world.director()->replaceScene(plain.get());
        world.director()->mainLoop(world.kFrame);
        if (shown > kButtons) addPlainSprites(plain.get(), world.image, 0, static_cast<int>(shown) - kButtons);
        std::vector<engine::Sprite*> buttons;
        for (const engine::Rect& r : rects) {
            engine::Sprite* s = engine::Sprite::createWithTexture(world.image);
            s->setAnchorPoint(engine::Vec2(0, 1));
            s->setPosition(r.origin.x, kGameHeight - r.origin.y);
            plain->addChild(s);
            buttons.push_back(s);
        }
        std::vector<engine::Vec2> points{centre(rects[0]), centre(rects[0]) + engine::Vec2(20, 1)};
        for (int i = 1; i < kButtons; ++i) points.push_back(centre(rects[static_cast<size_t>(i)]));
        const auto b = Clock::now();
        int last = -1;
        for (size_t p = 0; p < points.size(); ++p) {
            for (size_t i = 0; i < rects.size(); ++i) {
                if (!rects[i].containsPoint(points[p]) || static_cast<int>(i) == last) continue;
                last = static_cast<int>(i);
                buttons[i]->setColor(engine::Color3B(200, 60, 60));
            }
            if (p > 0) world.director()->mainLoop(world.kFrame);
        }
        world.director()->mainLoop(world.kFrame);
        const double p = seconds(b, Clock::now());
        state.SetIterationTime(d);
        dragTime += d;
        plainTime += p;
        ratios.push_back(d / p);
        plain.reset();
        world.close();
    }
    if (toggled != kButtons) state.SkipWithError("the drag did not toggle each of the 14 buttons once");
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = benchtiming::median(ratios);
    state.counters["drag_ms"] = dragTime * 1e3 / n;
    state.counters["plain_ms"] = plainTime * 1e3 / n;
    state.counters["buttons_toggled"] = toggled;
}

}  // namespace

BENCHMARK(BM_UnitListBuildAgainstPlainSort)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7, 8, 13}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20);
BENCHMARK(BM_UnitSortSaveAgainstPlainText)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_UnitGridFramesAgainstPlainSprites)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_UnitSortDialogEntryAgainstPlainButtons)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_UnitSortDragAcrossFourteenButtonsAgainstPlainHitTests)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
