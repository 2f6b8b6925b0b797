// Entering the party editor (2600) with ten full decks of the player's 200
// units: the entry frame (the pager of ten pages, the active deck's
// formation, five figures, their plates, name plate and leader-skill window)
// and the neighbours' frame two still frames later (three more decks drawn),
// against a plain reference timed in the same iterations: as many fill
// sprites as the two frames put on the layers, made and added there. The
// sides alternate which goes first; the ratios are the medians of the
// iterations'. Drawn for real on a 640 x 1136 EGL context.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchTiming.h"
#include "BenchWorld.h"
#include "base/Log.h"
#include "master/PassiveSkillMst.h"
#include "master/UnitMst.h"
#include "player/UserActualInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "player/UserUnitInfoList.h"
#include "quest/PartyEditMainScene.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"

namespace {

using benchtiming::Clock;
using benchtiming::median;
using benchtiming::seconds;

// Fills the shared player and master lists once, then enters the editor one time untimed to count
// the nodes that the entry and the next two updates leave on the layers. Those two counts size the
// plain side, so both sides put the same number of nodes on the layers. Each iteration runs both
// sides once from empty layers, with their order swapped every time. Building the layout,
// destroying the editor and clearing the layers stay outside the clock readings.
constexpr int kUnits = 200;
constexpr int kDecks = PartyEditMainScene::DECK_COUNT;
// Both ends are included. Counting and clearing walk this same range, so a node on a layer outside
// it would be neither counted nor removed between turns.
constexpr int kFirstLayer = 2, kLastLayer = PartyEditMainScene::PUSH_LAYER;

// The demo's layouts of the editor (demo/base/src/layout/party/).
const char* const kLayout[] = {
    "464,170,96,96,0,leader_change_btn", "548,170,88,96,0,draw_change_btn", "100,262,440,16,0,party_mark_area",
    "0,280,640,410,0,slide_area", "0,380,30,60,0,arrow_left", "610,380,30,60,0,arrow_right",
    "20,290,600,230,0,formation_bg", "60,300,100,100,0,party_unit0", "150,400,100,100,0,party_unit1",
    "270,340,100,100,0,party_unit2", "480,300,100,100,0,party_unit3", "390,400,100,100,0,party_unit4",
    "30,700,360,44,0,party_name_plate", "46,706,280,32,0,party_name", "346,706,32,32,0,party_name_edit",
    "20,690,600,160,0,skill_window_base", "24,694,592,152,0,clip_layer", "24,694,592,152,0,scroll_layer",
    "20,690,600,160,0,unit_skill_small_window", "20,440,600,410,0,unit_skill_large_window",
    "572,700,36,30,0,skill_window_up_btn", "606,694,8,152,0,scroll_bar", "36,752,120,24,0,leader_skill",
    "170,750,400,28,0,leader_skill_name", "36,786,26,26,0,leader_skill_icon", "70,786,500,26,0,skill_desc_label",
    "30,782,570,32,0,skill_desc_line", "0,0,1,32,0,skill_desc_offset", "0,0,1,4,0,unit_skill_desc_line_offset",
    "10,530,204,78,0,unit_status0", "218,530,204,78,0,unit_status1", "426,530,204,78,0,unit_status2",
    "114,608,204,78,0,unit_status3", "322,608,204,78,0,unit_status4", "146,-20,56,20,0,unit_leader_mark"};

// The lists filled here are shared singletons that the editor reads, so this object is built
// before the first editor. The constructor does not test the GL context; the benchmark asks ok()
// afterwards.
struct World : benchworld::GLWorld {
    World() {
        // Keeps messages below Error out of the timed frames. The destructor sets the level to
        // Info, whatever it was before.
        engine::Log::setMinimumLevel(engine::LogLevel::Error);
        UserState::shared()->setFunctionType(1);
        auto* skill = new LeaderSkillMst();
        skill->setLeaderSkillID(70);
        skill->setLeaderSkillName("\xE7\x82\x8E\xE3\x81\xAE\xE7\xB4\x8B\xE7\xAB\xA0");  // 炎の紋章
        skill->setDescription("Fire units gain 50% attack,Fire units gain 30% defence");
        LeaderSkillMstList::shared()->addObject(skill);
        // Ten unit rows serve all 200 owned units, and each names leader skill 70, so any deck's
        // leader has a skill text to show.
        for (int id = 1000; id < 1010; ++id) {
            auto* row = new UnitMst();
            row->setUnitID(id);
            row->setMaxLv(80);
            row->setLeaderSkillInfo("70");
            UnitMstList::shared()->addObject(row);
        }
        // For i = 85 this gives user unit 100086 of unit 1005 at level 6, since levels start again
        // at 1 after 80.
        for (int i = 0; i < kUnits; ++i) {
            auto* u = new UserUnitInfo();
            u->setUserUnitID(std::to_string(100001 + i));
            u->setUnitID(1000 + i % 10);
            u->setUnitLv(1 + i % 80);
            UserUnitInfoList::shared()->addObject(u);
        }
        for (int n = 0; n < kDecks; ++n) {
            auto* deck = new UserPartyDeck();
            deck->setFunctionType(1);
            deck->setDeckNo(n);
            deck->setDeckName("\xE3\x83\x91\xE3\x83\xBC\xE3\x83\x86\xE3\x82\xA3" + std::to_string(n + 1));  // パーティ
            for (int order = 0; order < PartyEditMainScene::SLOTS; ++order) {
                auto* m = new UserPartyInfo();
                m->setMemberType(order == 0 ? 0 : 1);
                m->setDispOrder(order);
                // Deck n takes five units in a row: deck 2, order 3 is 100001 + 10 + 3 = 100014.
                // Ten decks of five end at 100050, inside the 200 units made above, and no unit is
                // in two decks.
                m->setUserUnitID(std::to_string(100001 + n * 5 + order));
                deck->addObject(m);
            }
            UserPartyDeckList::shared()->addObject(deck, 1);
        }
        // Deck 4 has decks on both sides in the range 0 to 9, so there are neighbours for the
        // later frame to draw.
        UserActualInfoList::shared()->setActiveDeckNum(4, 1);
    }
    ~World() { engine::Log::setMinimumLevel(engine::LogLevel::Info); }
};

size_t nodesOnLayers() {
    size_t n = 0;
    // A layer that does not exist counts as empty.
    for (int layer = kFirstLayer; layer <= kLastLayer; ++layer)
        if (GameLayer* l = LayerManager::getInstance()->get(layer)) n += l->getChildrenCount();
    return n;
}

// The pool is emptied after the layers, so objects it still holds from the turn are let go before
// the next one starts. Callers drop their editor first.
void clearLayers() {
    for (int layer = kFirstLayer; layer <= kLastLayer; ++layer) LayerManager::getInstance()->clear(layer, false);
    engine::AutoreleasePool::getInstance()->clear();
}

// Returns a new editor with its layout set but not initialized, which lets the caller start the
// clock after the layout text has been parsed.
engine::RefPtr<PartyEditMainScene> editorWithLayout() {
    engine::RefPtr<PartyEditMainScene> editor(new PartyEditMainScene());
    for (const char* line : kLayout) {
        LayoutControl* control = LayoutControl::createFromScript(line, 0, 0, false);
        editor->setLayoutControl(control);
        // createFromScript leaves the caller a reference, given up here once the editor has been
        // handed the control.
        if (control) control->release();
    }
    return editor;
}

// Makes and adds the sprites one by one, so the cost is creation plus insertion. The node count at
// the end also falls inside the plain side's clock readings.
void plainSprites(size_t count) {
    for (size_t i = 0; i < count; ++i) {
        GameSprite* sprite = GameSprite::createFill(48, 64, engine::Color3B(60, 110, 210));
        if (sprite) LayerManager::getInstance()->addChild(PartyEditMainScene::PARTY_LAYER, sprite);
    }
    benchmark::DoNotOptimize(nodesOnLayers());
}

void BM_EnteringThePartyEditorWithTenFullDecksAgainstPlainSprites(benchmark::State& state) {
    World world;
    if (!world.ok()) {
        state.SkipWithError("no EGL context");
        return;
    }
    // The nodes both frames put on the layers, for the plain side's count.
    size_t entryNodes = 0, neighbourNodes = 0;
    {
        // Follows the same calls as a timed turn. The subtraction is unsigned, so it relies on the
        // two updates leaving at least as many nodes as the entry did.
        engine::RefPtr<PartyEditMainScene> editor = editorWithLayout();
        editor->initialize();
        entryNodes = nodesOnLayers();
        editor->updateEvent();
        editor->updateEvent();
        neighbourNodes = nodesOnLayers() - entryNodes;
        // Four means the active deck and three more. Without this test a change in when neighbours
        // are drawn would leave the second timing measuring still frames.
        if (editor->getDrawnDecks().size() != 4) {
            state.SkipWithError("the neighbours were not drawn on the second frame");
            return;
        }
        editor.reset();
        clearLayers();
    }
    std::vector<double> entryRatios, neighbourRatios;
    double entryTotal = 0, neighbourTotal = 0, plainEntryTotal = 0, plainNeighbourTotal = 0;
    bool editorFirst = true;
    for (auto _ : state) {
        double entry = 0, neighbours = 0, plainEntry = 0, plainNeighbours = 0;
        for (int turn = 0; turn < 2; ++turn) {
            // With editorFirst true the editor runs on turn 0 and the plain side on turn 1; with
            // it false the comparison holds on turn 1 instead. Either way each side runs exactly
            // once.
            if ((turn == 0) == editorFirst) {
                engine::RefPtr<PartyEditMainScene> editor = editorWithLayout();
                const auto a = Clock::now();
                editor->initialize();
                const auto b = Clock::now();
                // The first update is a still frame and the second draws the neighbours; both are
                // timed together as the neighbours' cost.
                editor->updateEvent();
                editor->updateEvent();
                const auto c = Clock::now();
                entry = seconds(a, b);
                neighbours = seconds(b, c);
                editor.reset();
            } else {
                const auto a = Clock::now();
                plainSprites(entryNodes);
                const auto b = Clock::now();
                plainSprites(neighbourNodes);
                const auto c = Clock::now();
                plainEntry = seconds(a, b);
                plainNeighbours = seconds(b, c);
            }
            clearLayers();
        }
        editorFirst = !editorFirst;
        // Only the editor's time is reported as the iteration's time; the plain side shows up in
        // the counters alone.
        state.SetIterationTime(entry + neighbours);
        // Dividing within one iteration compares two runs made close together, so slow drift of
        // the machine touches both. The median then keeps a single disturbed iteration from moving
        // the result.
        entryRatios.push_back(entry / plainEntry);
        neighbourRatios.push_back(neighbours / plainNeighbours);
        entryTotal += entry;
        neighbourTotal += neighbours;
        plainEntryTotal += plainEntry;
        plainNeighbourTotal += plainNeighbours;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["entry_ratio"] = median(entryRatios);
    state.counters["neighbours_ratio"] = median(neighbourRatios);
    // Totals are in seconds: 0.05 s over 50 iterations gives 1000 microseconds.
    state.counters["entry_us"] = entryTotal * 1e6 / n;
    state.counters["neighbours_us"] = neighbourTotal * 1e6 / n;
    state.counters["plain_entry_us"] = plainEntryTotal * 1e6 / n;
    state.counters["plain_neighbours_us"] = plainNeighbourTotal * 1e6 / n;
    state.counters["entry_nodes"] = static_cast<double>(entryNodes);
    state.counters["neighbour_nodes"] = static_cast<double>(neighbourNodes);
}

}  // namespace

// An even iteration count lets each side go first equally often, 25 times.
BENCHMARK(BM_EnteringThePartyEditorWithTenFullDecksAgainstPlainSprites)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(50);
