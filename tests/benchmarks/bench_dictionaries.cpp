// The library's dictionaries: the unit and arms dictionaries' lists of 500
// flagged records filtered (one rarity hidden) and sorted by a status value
// descending, the item and sphere dictionaries' lists of 500 records each
// sorted by rarity descending, and the unit dictionary opened over 500 units
// (its first 45 cells), each against a plain piece of the same size in the
// same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "BenchWorld.h"
#include "item/ArmDictionaryListScene.h"
#include "item/ItemDictionaryListScene.h"
#include "item/SphereDictionaryListScene.h"
#include "item/UnitDictionaryListScene.h"
#include "player/ArmsSortInfo.h"
#include "player/ItemSortInfo.h"
#include "player/SphereSortInfo.h"
#include "player/UnitSortInfo.h"
#include "player/UserSwitchInfo.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"

namespace {

using benchtiming::median;

// The switch strings below hold kRecords / 4 = 125 characters, one for four records, so this has
// to stay a multiple of four for the last records to be covered.
constexpr int kRecords = 500;

// One record of the plain side: value is the sort key, then order and id settle ties in that
// sequence.
struct PlainEntry {
    int value = 0;
    int order = 0;
    int id = 0;
};

// Gives the unit list, the arms list and plain the same 500 records, so both sides sort equal
// values. Status values are 1000 + (i * 37) % 500; 37 and 500 share no factor, so all 500 differ
// and the order never rests on a tie. Record 14 gets 1000 + 518 % 500 = 1018.
void fillWorld(std::vector<PlainEntry>& plain) {
    for (int i = 0; i < kRecords; ++i) {
        auto* unit = new UnitMst();
        unit->setUnitID(10000 + i * 10);
        unit->setDispOrder(i + 1);
        unit->setRare(1 + i % 7);
        unit->setElement(i % 7);
        unit->setKind(i % 4);
        unit->setSex(1 + i % 3);
        unit->setHpMax(1000 + (i * 37) % 500);
        unit->setDictionaryFlag(1);
        unit->setDictionaryBit(i);
        UnitMstList::shared()->addObject(unit);
        auto* arms = new ArmsMst();
        arms->setArmsID(500000 + i);
        arms->setSummonerID(1 + i % 2);
        arms->setDispOrder(i + 1);
        arms->setRare(1 + i % 7);
        arms->setElement(i % 7);
        arms->setHpMax(1000 + (i * 37) % 500);
        arms->setDictionaryFlag(1);
        arms->setDictionarySwitchID(i);
        ArmsMstList::shared()->addObject(arms->getArmsID(), arms);
        // The display order is i + 1 here as well, because plainSort works out the rarity from it.
        plain.push_back({1000 + (i * 37) % 500, i + 1, i});
    }
    // Every other record obtained.
    for (int group : {UnitDictionaryListScene::DICT_SWITCH_ID, ArmDictionaryListScene::DICT_SWITCH_ID}) {
        auto* info = new UserSwitchInfo();
        info->setGroupID(group);
        // Read as a hexadecimal digit, A is binary 1010, so two of each four records are marked.
        info->setValue(std::string(kRecords / 4, 'A'));
        UserSwitchInfoList::shared()->addObject(group, info);
    }
    for (SortInfoBase* sort : {static_cast<SortInfoBase*>(UserUnitDictSortInfo::shared()),
                               static_cast<SortInfoBase*>(UserArmsDictSortInfo::shared())}) {
        sort->setSortState(4);
        sort->setOrderFlg(1);
        sort->setFilterState({{8, true}});
    }
}

// Does in plain code what one list build has to do: copy the records that pass the filter, then
// sort them. The input stays untouched, so every call starts from the same unsorted sequence.
void plainSort(const std::vector<PlainEntry>& plain) {
    std::vector<PlainEntry> copy;
    // Rarity is 1 + i % 7 and order is i + 1, so order % 7 == 1 picks out rarity 1: i = 7 has
    // order 8 and is left out. Entries from fillItemWorld have order 0, so none of those is left
    // out.
    for (const PlainEntry& e : plain)
        if (e.order % 7 != 1) copy.push_back(e);
    // Larger values first, then larger order, then smaller id. In fillItemWorld's entries order is
    // equal throughout, so ids 6, 13 and 20, all of rarity 7, come out in that sequence.
    std::stable_sort(copy.begin(), copy.end(), [](const PlainEntry& a, const PlainEntry& b) {
        if (a.value != b.value) return a.value > b.value;
        return a.order != b.order ? a.order > b.order : a.id < b.id;
    });
    // Counts as a use of the result, so the compiler can't drop the copy and the sort as dead
    // work.
    benchmark::DoNotOptimize(copy.data());
}

void BM_DictionaryListsFilteredAndSortedAgainstPlainSort(benchmark::State& state) {
    benchworld::World world;
    std::vector<PlainEntry> plain;
    fillWorld(plain);
    engine::RefPtr<UnitDictionaryListScene> units(new UnitDictionaryListScene());
    engine::RefPtr<ArmDictionaryListScene> arms(new ArmDictionaryListScene());
    // The rounded-up division counts the records of rarity 1 (i = 0, 7, up to 497): 506 / 7 = 72,
    // which leaves 428.
    const size_t expected = kRecords - (kRecords + 6) / 7;
    size_t shown = 0;
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [&] {
            units->createUnitDictList();
            arms->createArmDictList();
            // The sum is checked, not each list: the lambda returns true only when both together
            // show 2 * 428 = 856 entries.
            shown = units->getEntries().size() + arms->getEntries().size();
            return shown == 2 * expected;
        },
        [&] {
            plainSort(plain);
            plainSort(plain);
        },
        times);
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = median(times.ratios);
    state.counters["us_per_build"] = times.measured * 1e6 / n;
    state.counters["plain_us"] = times.plain * 1e6 / n;
    state.counters["entries"] = static_cast<double>(shown);
}
BENCHMARK(BM_DictionaryListsFilteredAndSortedAgainstPlainSort);

// 300 items, 150 element items and 50 key items (kinds 1 to 3), and 500
// spheres of kinds 1 to 14; every other one obtained.
void fillItemWorld(std::vector<PlainEntry>& plain) {
    for (int i = 0; i < kRecords; ++i) {
        ItemRecordFields* record = nullptr;
        if (i < 300) {
            auto* item = new ItemMst();
            item->setDictionaryFlag(true);
            record = item;
            // The record goes in under the key i + 1 before its own id is set; setItemID below has
            // to give it the same number.
            ItemMstList::shared()->addObject(i + 1, item);
        } else if (i < 450) {
            auto* item = new ElementItemMst();
            item->setDictionaryFlag(true);
            record = item;
            ElementItemMstList::shared()->addObject(i + 1, item);
        } else {
            record = new ImportantItemMst();
            ImportantItemMstList::shared()->addObject(i + 1, static_cast<ImportantItemMst*>(record));
        }
        record->setItemID(i + 1);
        record->setItemKind(1 + i % 3);
        record->setRare(1 + i % 7);
        record->setDispOrder(i + 1);
        // The index runs on across the three item lists instead of starting again, so key items
        // hold 450 to 499 and their group's switch string has to reach that far.
        record->setDictionaryIndex(i);
        auto* sphere = new SphereItemMst();
        sphere->setItemID(700000 + i);
        sphere->setSphereType(1 + i % 14);
        sphere->setRare(1 + i % 7);
        sphere->setDispOrder(i + 1);
        sphere->setDictionaryFlag(1);
        sphere->setDictionaryIndex(i);
        SphereItemMstList::shared()->addObject(sphere->getItemID(), sphere);
        // The sort key is the rarity here, which repeats every seven records, so ties are common
        // and are settled by id.
        plain.push_back({1 + i % 7, 0, i});
    }
    for (int group : {ItemDictionaryListScene::ITEM_SWITCH_ID, ItemDictionaryListScene::ELEMENT_SWITCH_ID,
                      ItemDictionaryListScene::IMPORTANT_SWITCH_ID, SphereDictionaryListScene::DICT_SWITCH_ID}) {
        auto* info = new UserSwitchInfo();
        info->setGroupID(group);
        info->setValue(std::string(kRecords / 4, 'A'));
        UserSwitchInfoList::shared()->addObject(group, info);
    }
    for (SortInfoBase* sort : {static_cast<SortInfoBase*>(UserItemDictSortInfo::shared()),
                               static_cast<SortInfoBase*>(SphereDictSortInfo::shared())}) {
        sort->setSortState(2);
        sort->setOrderFlg(1);
    }
    // The two lists number their filters differently: key 8 here and key 16 for the spheres both
    // hide rarity 1.
    UserItemDictSortInfo::shared()->setFilterState({{8, true}});
    SphereDictSortInfo::shared()->setFilterState({{16, true}});
}

void BM_ItemDictionaryListsFilteredAndSortedAgainstPlainSort(benchmark::State& state) {
    benchworld::World world;
    std::vector<PlainEntry> plain;
    fillItemWorld(plain);
    engine::RefPtr<ItemDictionaryListScene> items(new ItemDictionaryListScene());
    engine::RefPtr<SphereDictionaryListScene> spheres(new SphereDictionaryListScene());
    // Rarity 1 hidden among the items and spheres; key items have none.
    const size_t expected = (kRecords - 50 - 450 / 7 - 1) + (kRecords - (kRecords + 6) / 7) + 50;
    size_t shown = 0;
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [&] {
            items->createItemList();
            spheres->createItemList();
            shown = items->getEntries().size() + spheres->getEntries().size();
            // Items of rarity 1 are i = 0, 7, up to 448, which is 65 of 450 and leaves 385; with
            // 428 spheres and 50 key items the sum is 863.
            return shown == expected;
        },
        [&] {
            plainSort(plain);
            plainSort(plain);
        },
        times);
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = median(times.ratios);
    state.counters["us_per_build"] = times.measured * 1e6 / n;
    state.counters["plain_us"] = times.plain * 1e6 / n;
    state.counters["entries"] = static_cast<double>(shown);
}
BENCHMARK(BM_ItemDictionaryListsFilteredAndSortedAgainstPlainSort);

void BM_UnitDictionaryOpeningAgainstPlainSprites(benchmark::State& state) {
    benchworld::World world;
    std::vector<PlainEntry> plain;
    fillWorld(plain);
    size_t drawn = 0;
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [&] {
            // A new scene in each turn, since making it is part of opening the dictionary; the
            // lists it reads are filled once beforehand.
            engine::RefPtr<UnitDictionaryListScene> scene(new UnitDictionaryListScene());
            scene->initialize();
            drawn = scene->getDrawnKeys().size();
            benchworld::World::endFrame(UnitDictionaryListScene::LIST_LAYER);
            return drawn == static_cast<size_t>(UnitDictionaryListScene::FIRST_DRAW);
        },
        [&] {
            // A cell's base, picture, frame, plate and number as plain sprites.
            for (int i = 0; i < UnitDictionaryListScene::FIRST_DRAW * 5; ++i) {
                GameSprite* sprite = GameSprite::createFill(98, 98, engine::Color3B(40, 40, 60));
                LayerManager::getInstance()->addSprite(UnitDictionaryListScene::LIST_LAYER, sprite, 0, 0, 0);
            }
            // The measured side ends with this call too, so emptying the layer weighs on both.
            benchworld::World::endFrame(UnitDictionaryListScene::LIST_LAYER);
        },
        times);
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = median(times.ratios);
    state.counters["us_per_open"] = times.measured * 1e6 / n;
    state.counters["plain_us"] = times.plain * 1e6 / n;
    state.counters["cells"] = static_cast<double>(drawn);
}
BENCHMARK(BM_UnitDictionaryOpeningAgainstPlainSprites);

}  // namespace
