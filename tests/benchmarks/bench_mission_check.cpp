// The mission check's build frame (12000's initialise) over the demo's
// layouts: the party strip of ten full decks, the five battle item deck
// pages with their dots, the challenge panel, four boost item rows and the
// footer, against a plain reference timed in the same iterations: as many
// fill sprites as the frame puts on the layers, made and added there. The
// sides alternate which goes first; the ratio is the median of the
// iterations'. Drawn for real on a 640 x 1136 EGL context.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../Classes/quest/MissionDeckRecords.h"
#include "BenchTiming.h"
#include "BenchWorld.h"
#include "base/Log.h"
#include "player/UserCarryItemInfo.h"
#include "quest/MissionCheckScene.h"
#include "item/ItemEditScroll.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"

namespace {

using benchtiming::Clock;
using benchtiming::median;
using benchtiming::seconds;
using namespace missiondecktest;

constexpr int kMission = 9001;
// Ten decks of five take 50 of the 60 units, so the modulo in World does not wrap and u50 to u59
// stay out of the decks.
constexpr int kDecks = 10;
constexpr int kUnits = 60;
constexpr int kBoostRows = 4;
// Counting and clearing both run over this inclusive range; a layer outside it would go uncounted
// and keep its nodes between turns.
constexpr int kFirstLayer = 2, kLastLayer = MissionCheckScene::FOOTER_LAYER;

// The screen's layouts as the demo ships them.
const char* const kLayouts[] = {
    "item/ItemEditParts.csv",    "mission/MissionCheck.csv",        "mission/MissionCostInfo.csv",
    "mission/ChallengeSmallParts.csv", "unit/UnitThum.csv", "mission/UIPartsMissionCheckPartyDecks.csv",
    "mission/UIPartsPartyDeck.csv"};

// Reads the files into one list in the order of kLayouts. A file that does not open adds no lines
// and raises no error here; the trial build in the benchmark tests the result.
std::vector<std::string> layoutLines() {
    std::vector<std::string> lines;
    for (const char* file : kLayouts) {
        std::ifstream in(std::string(TV2_BENCH_LAYOUT_DIR) + "/" + file);
        std::string line;
        while (std::getline(in, line))
            if (!line.empty() && line[0] != '#') lines.push_back(line);
    }
    return lines;
}

struct World : benchworld::GLWorld {
    World() {
        engine::Log::setMinimumLevel(engine::LogLevel::Error);
        UserInfo::shared()->setUserID(kMe);
        UserState::shared()->setFunctionType(1);
        UserState::shared()->setLastMissionID(kMission);
        dungeon();
        MissionMst* m = mission(kMission);
        m->setMissionType(1);
        m->setCostInfo("40:0:5");
        for (int id = 10001; id <= 10010; ++id) unitRow(id, id);
        for (int i = 0; i < kUnits; ++i) unit("u" + std::to_string(i), 10001 + i % 10);
        // Deck n takes the five units from n * 5 on, so deck 3 holds u15 to u19 and no unit sits
        // in two decks. The member at order 0 gets 0 as its third value, the other four get 1.
        for (int n = 0; n < kDecks; ++n) {
            std::vector<Member> members;
            for (int order = 0; order < 5; ++order)
                members.push_back({order, "u" + std::to_string((n * 5 + order) % kUnits), order == 0 ? 0 : 1});
            deck(1, n, members);
        }
        activeDeck(1, 0);
        for (int i = 0; i < kBoostRows; ++i) boostItem(301 + i, 1, 3 + i);
        for (int id = 101; id <= 104; ++id) {
            auto* row = new ItemMst();
            row->setItemID(id);
            row->setItemKind(ItemMst::KIND_CONSUMABLE);
            row->setName("Item " + std::to_string(id));
            ItemMstList::shared()->addObject(id, row);
            auto* s = new UserItemInfo();
            s->setItemKind(20);
            s->setItemId(id);
            s->setSummonerId(1);
            s->setPossessionCnt(9);
            UserItemInfoList::shared()->addObject(s);
        }
        // The decks have to exist before the loop below, which skips a deck number without an
        // entry. Items 101 to 104, given their rows above, go into slots 0 to 3.
        UserCarryItemInfoList::addMissingDecks();
        for (int n = 0; n < UserCarryItemInfoList::kDeckCount; ++n)
            if (UserCarryItemInfo* carry = UserCarryItemInfoList::shared()->getObjectAtDeckNo(1, n))
                for (int slot = 0; slot < 4; ++slot) carry->setCarryItem(slot, 101 + slot);
        // The hook is static and outlives this object, so the destructor sets it back to null. The
        // page gets its parameters before initialize() runs.
        MissionCheckScene::setItemPageMaker([](GameScene* scene, int functionType, int deckNo, int tagBase) -> ScrlObject* {
            ItemEditScroll* page = ItemEditScroll::create();
            page->setParam(scene, functionType, deckNo, tagBase, true);
            page->initialize();
            return page;
        });
        // Read once here; the lines stay text and are parsed again for every screen built.
        lines = layoutLines();
    }
    ~World() {
        MissionCheckScene::setItemPageMaker(nullptr);
        engine::Log::setMinimumLevel(engine::LogLevel::Info);
    }
    std::vector<std::string> lines;
};

size_t nodesOnLayers() {
    size_t n = 0;
    for (int layer = kFirstLayer; layer <= kLastLayer; ++layer)
        if (GameLayer* l = LayerManager::getInstance()->get(layer)) n += l->getChildrenCount();
    return n;
}

// Empties the layers and then the autorelease pool, so that no turn hands nodes or pending
// releases on to the next. Callers keep it outside the clock readings.
void clearLayers() {
    for (int layer = kFirstLayer; layer <= kLastLayer; ++layer) LayerManager::getInstance()->clear(layer, false);
    engine::AutoreleasePool::getInstance()->clear();
}

// Returns a screen with its controls set but not yet initialised, so that the caller can time
// initialize() alone. adoptRef takes over the reference the script call returns; a line that
// yields no control is passed over.
engine::RefPtr<MissionCheckScene> checkWithLayout(const std::vector<std::string>& lines) {
    engine::RefPtr<MissionCheckScene> check(MissionCheckScene::Create(15300));
    for (const std::string& line : lines) {
        auto control = engine::adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
        if (control) check->setLayoutControl(control.get());
    }
    return check;
}

void plainSprites(size_t count) {
    for (size_t i = 0; i < count; ++i) {
        GameSprite* sprite = GameSprite::createFill(48, 64, engine::Color3B(60, 110, 210));
        if (sprite) LayerManager::getInstance()->addChild(MissionCheckScene::PARTY_LAYER, sprite);
    }
    benchmark::DoNotOptimize(nodesOnLayers());
}

// An untimed trial build comes first and gives the number of nodes the plain side must make. Then
// every iteration runs both sides once and empties the layers after each.
void BM_TheMissionChecksBuildFrameWithTenDecksFiveItemPagesAndFourBoostRowsAgainstPlainSprites(
    benchmark::State& state) {
    World world;
    if (!world.ok()) {
        state.SkipWithError("no EGL context");
        return;
    }
    size_t nodes = 0;
    {
        engine::RefPtr<MissionCheckScene> check = checkWithLayout(world.lines);
        check->initialize();
        nodes = nodesOnLayers();
        // Tick 304 (301 + 4 - 1) belongs to the last boost row. Without this test an incomplete
        // screen would be timed and give a ratio that is too low.
        if (check->getBuiltPartCount() != 5 || check->getPageDotsOn().size() != 5 ||
            !check->getBoostTick(301 + kBoostRows - 1)) {
            state.SkipWithError("the screen was not built whole");
            return;
        }
        check.reset();
        clearLayers();
    }
    std::vector<double> ratios;
    double total = 0, plainTotal = 0;
    bool checkFirst = true;
    for (auto _ : state) {
        double built = 0, plain = 0;
        for (int turn = 0; turn < 2; ++turn) {
            // With checkFirst true, turn 0 builds the screen and turn 1 the sprites; with it
            // false, the comparison turns round. Swapping evens out what the first side leaves
            // behind in caches and allocator.
            if ((turn == 0) == checkFirst) {
                engine::RefPtr<MissionCheckScene> check = checkWithLayout(world.lines);
                // The clock starts after the layout lines are parsed and stops before the screen
                // is released.
                const auto a = Clock::now();
                check->initialize();
                const auto b = Clock::now();
                built = seconds(a, b);
                check.reset();
            } else {
                const auto a = Clock::now();
                plainSprites(nodes);
                const auto b = Clock::now();
                plain = seconds(a, b);
            }
            clearLayers();
        }
        checkFirst = !checkFirst;
        state.SetIterationTime(built);
        ratios.push_back(built / plain);
        total += built;
        plainTotal += plain;
    }
    // The sums are in seconds: 0.05 s over 50 iterations gives 1000 us. The two times are means
    // while build_ratio is a median, so their quotient can differ from it.
    const double n = static_cast<double>(state.iterations());
    state.counters["build_ratio"] = median(ratios);
    state.counters["build_us"] = total * 1e6 / n;
    state.counters["plain_us"] = plainTotal * 1e6 / n;
    state.counters["nodes"] = static_cast<double>(nodes);
}

}  // namespace

// 50 is even, so each side goes first 25 times.
BENCHMARK(BM_TheMissionChecksBuildFrameWithTenDecksFiveItemPagesAndFourBoostRowsAgainstPlainSprites)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(50);
