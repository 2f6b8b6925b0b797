// The records page's rows and the settings page's save.
// Records: 300 trophies in 15 groups of shuffled display order, three grade
// records each (grades 1 to 3, the first and last reached), every trophy's
// statistic key in its text (every fifth an id outside the table): the
// groups sorted, each trophy's highest grade reached and its value as text.
// The plain reference does the same over plain structs: a sort, a scan of
// the grades against a sorted id vector, a switch over the key.
// Save: a page's bound values written back to the options and "game_config"
// stored, against formatting the same 16 pairs into a string held in a map.
// Both timed in the same iterations; the ratio is the median of the iterations'.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "home/BattleOptionScene.h"
#include "home/PlayerRecodeBaseScene.h"
#include "master/TrophyMst.h"
#include "player/UserArchiveInfo.h"
#include "player/UserConfigInfo.h"
#include "player/UserTrophyGradeInfo.h"

namespace {

using benchtiming::median;

// The counts multiply out to 15 x 20 = 300 trophies. The constructor, the plain pass and the
// benchmark's row check share these constants, so a size changed here stays consistent among them.
constexpr int kGroups = 15;
constexpr int kPerGroup = 20;
constexpr int kTrophies = kGroups * kPerGroup;
// Picked by trophy index modulo 5 and compared as whole strings in plainValue, so a key put into
// use here without a branch there would show as "0" on the plain side.
const char* const kKeys[] = {"100010", "100030", "100070", "100190", "200020"};

// key is never empty here: it is either a statistic key or the trophy's own id as text.
struct PlainTrophy {
    int id, group;
    std::string key;
};
struct PlainGrade {
    int id, trophy, grade;
};

// Builds the same data twice, as game objects in the shared lists and as plain structs, so both
// timed sides work on equal input. A change to one copy has to be made in the other too.
struct World {
    std::vector<std::pair<int, int>> groups;  // id, order
    std::vector<PlainTrophy> trophies;
    std::vector<PlainGrade> grades;
    // Ids of the grades the player holds. They are appended in rising order, which the binary
    // search in plainRows depends on.
    std::vector<int> reached;  // sorted

    World() {
        tv2test::GameWorld::reset();
        UserTeamArchive::shared()->setLoginCnt(1234);
        // Larger than a signed 32-bit integer can hold (2147483647), which is why plainValue
        // returns long long.
        UserTeamArchive::shared()->setZodGet(3000000000LL);
        UserTeamArchive::shared()->setKarmaGet(99);
        for (int g = 0; g < kGroups; ++g) {
            auto* group = new TrophyGroupMst();
            group->setTrophyGroupID(g + 1);
            group->setName("Group " + std::to_string(g));
            // 7 and 15 share no factor, so the 15 orders are all different: 0, 7, 14, 6, 13 and so
            // on. Sorted, the group ids begin 1, 14, 12.
            group->setDispOrder((g * 7) % kGroups);
            TrophyGroupMstList::shared()->addObject(group);
            groups.push_back({g + 1, (g * 7) % kGroups});
        }
        int gradeId = 1;
        for (int t = 0; t < kTrophies; ++t) {
            auto* trophy = new TrophyMst();
            trophy->setTrophyID(5000 + t);
            trophy->setTrophyGroupID(t / kPerGroup + 1);
            trophy->setName("Trophy " + std::to_string(t));
            const std::string key = t % 5 == 4 ? "" : kKeys[t % 5];
            trophy->setDescription(key);
            TrophyMstList::shared()->addObject(trophy);
            // The game object keeps an empty description, while the plain copy stores the id
            // instead: trophy 4 gets "5004", which plainValue does not know.
            trophies.push_back({5000 + t, t / kPerGroup + 1, key.empty() ? std::to_string(5000 + t) : key});
            // gradeId advances in the loop header, so the continue below still counts the skipped
            // grade. Trophy 0 has ids 1 to 3, trophy 1 has 4 to 6.
            for (int level = 1; level <= 3; ++level, ++gradeId) {
                auto* grade = new TrophyGradeMst();
                grade->setTrophyGradeID(gradeId);
                grade->setTrophyID(5000 + t);
                grade->setGrade(level);
                TrophyGradeMstList::shared()->addObject(grade);
                grades.push_back({gradeId, 5000 + t, level});
                // Grade 2 is left unheld, so the held ids run 1, 3, 4, 6 and so on. A search that
                // stopped at the first gap would answer 1 instead of 3.
                if (level == 2) continue;
                auto* held = new UserTrophyGradeInfo();
                held->setGradeID(gradeId);
                UserTrophyGradeInfoList::shared()->addObject(gradeId, held);
                reached.push_back(gradeId);
            }
        }
        // Empties the pool during set-up, so releases left over from building the lists do not
        // land in a timed turn.
        engine::AutoreleasePool::getInstance()->clear();
    }
    ~World() { tv2test::GameWorld::reset(); }

    // Gives -1 for a key outside the table; plainRows turns any negative value into "0".
    static long long plainValue(const std::string& key) {
        const UserTeamArchive* a = UserTeamArchive::shared();
        if (key == "100010") return a->getLoginCnt();
        if (key == "100030") return a->getZodGet();
        if (key == "100070") return a->getKarmaGet();
        if (key == "100190") return a->getUnitSumCnt();
        if (key == "200020") return a->getQuestClearCnt();
        return -1;
    }
    size_t plainRows() const {
        // Sorts a copy, so every pass starts again from the shuffled order.
        std::vector<std::pair<int, int>> order = groups;
        std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.second < b.second; });
        size_t rows = 0;
        for (const auto& group : order) {
            // Filters all 300 trophies for each group, then scans all 900 grades for each match,
            // about 270,000 grade checks a pass.
            for (const PlainTrophy& t : trophies) {
                if (t.group != group.first) continue;
                int best = 0;
                for (const PlainGrade& g : grades)
                    if (g.trophy == t.id && std::binary_search(reached.begin(), reached.end(), g.id))
                        best = std::max(best, g.grade);
                const long long v = plainValue(t.key);
                std::string text = v < 0 ? "0" : std::to_string(v);
                benchmark::DoNotOptimize(text);
                benchmark::DoNotOptimize(best);
                ++rows;
            }
        }
        return rows;
    }
};

void BM_RecordsRowsOf300TrophiesAgainstPlainStructs(benchmark::State& state) {
    World world;
    benchtiming::TurnTimes times;
    size_t rows = 0;
    int plates = 0;
    benchtiming::timeInTurns(
        state,
        [&rows, &plates] {
            rows = 0;
            plates = 0;
            for (TrophyGroupMst* group : PlayerRecodeBaseScene::getTrophyGroupList()) {
                for (TrophyMst* trophy : TrophyMstList::shared()->getList(group->getTrophyGroupID())) {
                    const int grade = PlayerRecodeBaseScene::getTrophyGrade(*trophy);
                    plates += PlayerRecodeBaseScene::getGradeColour(grade, nullptr);
                    benchmark::DoNotOptimize(PlayerRecodeBaseScene::getActual(*trophy));
                    ++rows;
                }
            }
            // The pass holds only if all 300 rows were visited and the getGradeColour results add
            // up to 300.
            return rows == kTrophies && plates == kTrophies;
        },
        [&world] { benchmark::DoNotOptimize(world.plainRows()); }, times);
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = median(times.ratios);
    // Divided by iterations alone, so the figure covers a whole pass of 300 rows, not a single
    // row.
    state.counters["us_per_entry"] = times.measured * 1e6 / n;
    state.counters["plain_us"] = times.plain * 1e6 / n;
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_SaveOptionOfBothWindowsAgainstAStringMap(benchmark::State& state) {
    tv2test::GameWorld::reset();
    UserConfigInfo::shared()->clear();
    engine::RefPtr<BattleOptionScene> page(new BattleOptionScene());
    // The values are loaded once, before timing; each timed turn then repeats only the save.
    page->loadOptionValues();
    std::map<std::string, std::string> store;
    int values[16];
    for (int i = 0; i < 16; ++i) values[i] = i % 2;
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [&page] {
            page->saveOption();
            // Reads one option back after the save, so the turn returns true only when that option
            // holds 19.
            return UserConfigInfo::shared()->getDropItemDisp() == 19;
        },
        [&store, &values] {
            std::string text;
            for (int i = 0; i < 16; ++i) text += "game_config_" + std::to_string(i) + ":" + std::to_string(values[i]) + ",";
            // Overwrites the same key each turn, so the map stays at one entry however many
            // iterations run.
            store["game_config"] = text;
            benchmark::DoNotOptimize(store);
        },
        times);
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = median(times.ratios);
    state.counters["us_per_save"] = times.measured * 1e6 / n;
    state.counters["plain_us"] = times.plain * 1e6 / n;
    // The page is let go first, then the pool is emptied, and only then is the game state reset.
    page.reset();
    engine::AutoreleasePool::getInstance()->clear();
    tv2test::GameWorld::reset();
}

}  // namespace

// The iteration count is fixed, so the library does not pick its own, and the median ratio comes
// from the same number of samples in each run.
BENCHMARK(BM_RecordsRowsOf300TrophiesAgainstPlainStructs)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20);
BENCHMARK(BM_SaveOptionOfBothWindowsAgainstAStringMap)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);
