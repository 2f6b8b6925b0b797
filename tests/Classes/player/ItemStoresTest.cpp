/*
 * Checks how item stacks, battle item decks and the item dictionary are held, counted and looked
 * up. The fixture fills the shared master lists with a few records and caps, and the tests then
 * put stacks into the shared item list, either directly or through addItem. Frame sizes, maxima
 * and the filtered lists come from those master records, so the expected numbers depend on SetUp.
 * Which summoner's stack answers depends on the summoner passed in, on the function or home type
 * in UserState, or on whether the summoners share their stacks. Decks hold slot and item pairs,
 * and work out carried counts from the stacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "master/DefineMst.h"
#include "master/ItemMst.h"
#include "master/MstFixedTexts.h"
#include "player/UserCarryItemInfo.h"
#include "player/UserItemDictionary.h"
#include "player/UserItemInfo.h"
#include "player/UserState.h"
#include "GameSwitches.h"
#include "player/UserSwitchInfo.h"

namespace {

constexpr int kPotion = 500;     // item kind 1 (consumable), 99 a frame, carry limit 5
constexpr int kBoost = 501;      // item kind 3, 99 a frame
constexpr int kOther = 502;      // item kind 4
constexpr int kKey = 503;        // item kind 2: in none of the item lists
// Used under the item, material and important kinds alike: such a stack can be held and counted,
// but the filtered lists skip it.
constexpr int kNoRecord = 599;   // held, no master record
constexpr int kOre = 600;        // material for crafting, 50 a frame
constexpr int kFusion = 601;     // material for fusion
constexpr int kBadge = 700;      // important item with a record

// Item stacks hold at most 999, materials 500.
class ItemStores : public tv2test::GameTestFixture {
protected:
    // The base set-up runs first, and the records go on top of the world it prepares.
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        defineConstant("MAX_ITEM_CNT", "999");
        defineConstant("MAX_MATERIAL_ITEM_CNT", "500");
        defineConstant("MAX_SPHERE_CNT", "50");
        defineConstant("MAX_IMPORTANT_ITEM_CNT", "9");
        // The first entry names std::pair so the list's element type can be deduced; the bare
        // braces after it convert to that type.
        for (auto [id, kind] : {std::pair{kPotion, 1}, {kBoost, 3}, {kOther, 4}, {kKey, 2}}) {
            auto* item = new ItemMst();
            item->setItemID(id);
            item->setItemKind(kind);
            item->setFrameLimit(99);
            // The 5 is the limit getCarryCnt stops at: of 9 potions held, a slot carries 5.
            item->setCarryFrameLimit("0:5");
            ItemMstList::shared()->addObject(id, item);
        }
        // The place of the 1 in the use-case text decides the list: second place puts the ore
        // among the crafting materials, fifth place puts the other among the fusion materials.
        for (auto [id, useCase] : {std::pair{kOre, "0,1"}, {kFusion, "0,0,0,0,1"}}) {
            auto* material = new ElementItemMst();
            material->setItemID(id);
            material->setFrameLimit(50);
            material->setUseCase(useCase);
            ElementItemMstList::shared()->addObject(id, material);
        }
        // Gets no frame limit, in line with important items having no frames when added through
        // addItem.
        auto* badge = new ImportantItemMst();
        badge->setItemID(kBadge);
        ImportantItemMstList::shared()->addObject(kBadge, badge);
    }
    void TearDown() override {
        // The text source is set for the whole program, so one installed by a test would otherwise
        // still answer in the tests after it.
        MstFixedTexts::setSource(nullptr);
        tv2test::GameTestFixture::TearDown();
    }

    static void defineConstant(const std::string& name, const std::string& value) {
        auto* d = new DefineMst();
        d->setName(name);
        d->setValue(value);
        DefineMstList::shared()->addObject(name, d);
    }
    // Both summoners then share their stacks.
    static void openHeroMeetsHeroine() {
        // The qualifier is needed: a plain call would find this member function and recurse
        // without end.
        tv2test::openHeroMeetsHeroine();
        // A failed ASSERT returns from this helper alone, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(UserSwitchInfoList::shared()->isOpenHeroMeetHeroine());
    }
    static UserItemInfoList* list() { return UserItemInfoList::shared(); }
    // Puts a new record straight into the list: no cap, no merging with a stack already held, and
    // no look at the master record. The caller therefore passes the frame size, 50 for materials
    // where frames matter.
    static UserItemInfo* stack(int kind, int id, int count, int summoner = 1, int frameLimit = 99) {
        auto* s = new UserItemInfo();
        s->setItemKind(kind);
        s->setItemId(id);
        s->setSummonerId(summoner);
        s->setPossession(count, frameLimit);
        list()->addObject(s);
        return s;
    }
    // Keeps the list's order, so comparing the result checks order as well as content.
    static std::vector<int> idsOf(const UserItemInfoList::Stacks& stacks) {
        std::vector<int> out;
        for (const UserItemInfo* s : stacks) out.push_back(s->getItemId());
        return out;
    }
    static std::vector<int> summonersOf(const UserItemInfoList::Stacks& stacks) {
        std::vector<int> out;
        for (const UserItemInfo* s : stacks) out.push_back(s->getSummonerId());
        return out;
    }
};

// --- one stack's frames ----------------------------------------------------------

TEST_F(ItemStores, AStackFillsWholeFramesAndTheLastFrameIsNeverEmpty) {
    // Frames are the count divided by the frame size, rounded up; the last frame holds the
    // remainder, or a full frame when nothing remains. 250 at 99 is 99 + 99 + 52, so 3 and 52; 198
    // is 2 and 99, not 3 and 0. The largest int at 2 a frame shows that the rounding must not
    // first add to the count, which would overflow.
    struct Case {
        int count, frameLimit, frames, last;
    } const cases[] = {
        {250, 99, 3, 52}, {198, 99, 2, 99}, {99, 99, 1, 99}, {1, 99, 1, 1},
        // No frame size (no master record, spheres, important items): no frames.
        {250, 0, 0, 0}, {7, -1, 0, 0},
        {2147483647, 2, 1073741824, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " at " + std::to_string(c.frameLimit));
        UserItemInfo s;
        s.setPossession(c.count, c.frameLimit);
        EXPECT_EQ(s.getFrameCnt(), c.frames);
        EXPECT_EQ(s.getLastFrameCnt(), c.last);
    }
}

TEST_F(ItemStores, ChangingTheCountRecomputesBothFrameFields) {
    struct Case {
        const char* what;
        int start, frameLimit, change, count, frames, last;
    } const cases[] = {
        {"down to a full last frame", 250, 99, -52, 198, 2, 99},
        {"up into a new frame", 198, 99, 1, 199, 3, 1},
        {"up within the last frame", 250, 99, 10, 260, 3, 62},
        {"without a frame size", 250, 0, 5, 255, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each change runs through both methods with the sign turned, so the "down" row is
        // incPossessionCnt(-52) and decPossessionCnt(52). Both must accept negative amounts and
        // return the new frame count.
        for (bool increase : {true, false}) {
            UserItemInfo s;
            s.setPossession(c.start, c.frameLimit);
            const int frames = increase ? s.incPossessionCnt(c.change) : s.decPossessionCnt(-c.change);
            EXPECT_EQ(frames, c.frames);
            EXPECT_EQ(s.getPossessionCnt(), c.count);
            EXPECT_EQ(s.getFrameCnt(), c.frames);
            EXPECT_EQ(s.getLastFrameCnt(), c.last);
        }
    }
}

// --- holding and finding ----------------------------------------------------------------

TEST_F(ItemStores, StacksAreFoundByKindIdAndSummoner) {
    UserItemInfo* hero = stack(20, kPotion, 10, 1);
    UserItemInfo* heroine = stack(20, kPotion, 4, 2);
    stack(22, kOre, 30, 2);
    // Without a summoner the first stack of that kind and id answers, whoever holds it.
    EXPECT_EQ(list()->getObject(20, kPotion), hero);
    EXPECT_EQ(list()->getObjectWithSummnerId(20, kPotion, 2), heroine);
    EXPECT_EQ(list()->getObjectWithSummnerId(22, kOre, 1), nullptr);
    EXPECT_EQ(list()->getPossessionCountWithFunctionType(20, kPotion, 2), 4);
    // Type 3 has no stack of its own here and gets the hero's 10, not the sum of 14.
    EXPECT_EQ(list()->getPossessionCountWithFunctionType(20, kPotion, 3), 10);
    // The lookups that take no summoner follow this setting, so the same call now finds the second
    // summoner's stack.
    UserState::shared()->setFunctionType(2);
    EXPECT_EQ(list()->getObjectWithFunctionType(20, kPotion), heroine);
    EXPECT_EQ(list()->getObjectWithFunctionType(22, kOre)->getPossessionCnt(), 30);
    // The kind is part of the key: a potion id under another kind finds nothing.
    EXPECT_EQ(list()->getObject(21, kPotion), nullptr);
    EXPECT_EQ(list()->getPossessionCount(20, kBoost), 0);
}

TEST_F(ItemStores, WithHeroMeetsHeroineOpenBothSummonersShareTheFirstStack) {
    // Summoner 2 gets no stack, so an answer for that summoner can come only from sharing.
    UserItemInfo* hero = stack(20, kPotion, 10, 1);
    ASSERT_NO_FATAL_FAILURE(openHeroMeetsHeroine());
    EXPECT_EQ(list()->getObjectWithSummnerId(20, kPotion, 2), hero);
    // The function type's lookups still keep the summoners apart.
    EXPECT_EQ(list()->getPossessionCountWithFunctionType(20, kPotion, 2), 0);
}

TEST_F(ItemStores, ReplacingAStackLeavesTheOtherSummonersStack) {
    UserItemInfo* hero = stack(20, kPotion, 10, 1);
    stack(20, kPotion, 4, 2);
    auto* update = new UserItemInfo();
    update->setItemKind(20);
    update->setItemId(kPotion);
    update->setSummonerId(2);
    update->setPossession(6, 99);
    list()->replaceObject(update);
    EXPECT_EQ(list()->getList(20), (UserItemInfoList::Stacks{hero, update}));
    EXPECT_EQ(list()->getPossessionCountWithFunctionType(20, kPotion, 1), 10);

    // Shared stacks: the first one of either summoner is the one replaced.
    ASSERT_NO_FATAL_FAILURE(openHeroMeetsHeroine());
    auto* shared = new UserItemInfo();
    shared->setItemKind(20);
    shared->setItemId(kPotion);
    shared->setSummonerId(2);
    list()->replaceObject(shared);
    // The hero's stack went although the new record names summoner 2. The new record stands last,
    // not in the place of the old one, so replacing means removing the first match and then
    // appending.
    EXPECT_EQ(list()->getList(20), (UserItemInfoList::Stacks{update, shared}));
}

TEST_F(ItemStores, RemovingTakesThatRecordAndAnEmptiedKindStillExists) {
    UserItemInfo* first = stack(20, kPotion, 10, 1);
    // Equal to the first in each field set here, so only a removal by identity leaves the right
    // one.
    UserItemInfo* twin = stack(20, kPotion, 10, 1);
    EXPECT_FALSE(list()->exist(22));
    // The list may hold the last reference. This one keeps the record alive, so the second removal
    // below is passed a valid pointer.
    first->retain();
    list()->removeObject(first);
    EXPECT_EQ(list()->getList(20), (UserItemInfoList::Stacks{twin}));
    list()->removeObject(first);  // no longer held: nothing
    first->release();
    list()->removeObject(twin);
    // Taking out the last stack leaves an empty list under its kind. Code that asks exist() must
    // still be ready for no stacks; removeAllObjects() is what forgets the kind.
    EXPECT_TRUE(list()->exist(20));
    EXPECT_TRUE(list()->getList(20).empty());
    list()->removeObject(nullptr);
    list()->removeAllObjects();
    EXPECT_FALSE(list()->exist(20));
}

// --- adding and taking items -------------------------------------------------------------

TEST_F(ItemStores, AddingStopsAtTheKindsMaximum) {
    // A held count of -1 means no stack beforehand. The answer is the number of full frames after
    // adding, not the frames in use: 250 at 99 answers 2 but uses 3. 990 + 20 is cut to 999, which
    // is 10 full frames and 9 over, so 10 is answered and 11 are used.
    struct Case {
        const char* what;
        int kind, id, held, add, count, answer, frames, last;
    } const cases[] = {
        {"new item stack, frames from its record", 20, kPotion, -1, 250, 250, 2, 3, 52},
        {"onto a stack near the cap", 20, kPotion, 990, 20, 999, 10, 11, 9},
        {"new material stack", 22, kOre, -1, 120, 120, 2, 3, 20},
        {"material over its own cap", 22, kOre, 480, 30, 500, 10, 10, 50},
        {"item without a record: no frames", 20, kNoRecord, -1, 7, 7, 0, 0, 0},
        {"sphere kind: no frame size", 21, 1, -1, 3, 3, 0, 0, 0},
        {"important item: no frame size", 23, kBadge, -1, 12, 9, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows reuse ids, so a stack left from one row would be added to in the next.
        list()->removeAllObjects();
        if (c.held >= 0) stack(c.kind, c.id, c.held, 1, c.kind == 22 ? 50 : 99);
        EXPECT_EQ(list()->addItem(c.kind, c.id, c.add, 1), c.answer);
        const UserItemInfo* s = list()->getObjectWithSummnerId(c.kind, c.id, 1);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getPossessionCnt(), c.count);
        EXPECT_EQ(s->getFrameCnt(), c.frames);
        EXPECT_EQ(s->getLastFrameCnt(), c.last);
        // Adding to a held stack must raise its count, not put a second stack beside it.
        EXPECT_EQ(list()->getList(c.kind).size(), 1u);
    }
}

TEST_F(ItemStores, AddingGoesToTheNamedSummonersStack) {
    stack(20, kPotion, 10, 1);
    list()->addItem(20, kPotion, 5, 2);
    // No stack of summoner 2 existed, so adding makes one after summoner 1's instead of raising
    // that one.
    EXPECT_EQ(summonersOf(list()->getList(20)), (std::vector<int>{1, 2}));
    EXPECT_EQ(list()->getPossessionCountWithFunctionType(20, kPotion, 2), 5);
    EXPECT_EQ(list()->getPossessionCountWithFunctionType(20, kPotion, 1), 10);
}

TEST_F(ItemStores, TakingRecomputesTheFramesOrRemovesTheStack) {
    // The answer is again the full frames that remain: 150 at 99 uses 2 frames but answers 1.
    // Taking more than is held is not refused; the stack goes just as it does when the count
    // reaches 0.
    struct Case {
        const char* what;
        int held, frameLimit, take, answer, left;  // left -1: the stack went
    } const cases[] = {
        {"some of a stack", 250, 99, 52, 2, 198},
        {"leaving a frame not full", 250, 99, 100, 1, 150},
        {"exactly the held count", 250, 99, 250, 0, -1},
        {"more than held", 5, 99, 9, 0, -1},
        {"without a frame size", 250, 0, 10, 0, 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list()->removeAllObjects();
        stack(20, kPotion, c.held, 1, c.frameLimit);
        EXPECT_EQ(list()->subItem(20, kPotion, c.take, 1), c.answer);
        const UserItemInfo* s = list()->getObject(20, kPotion);
        if (c.left < 0) {
            EXPECT_EQ(s, nullptr);
            // The stack is gone, so there is nothing to read the remaining checks from.
            continue;
        }
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getPossessionCnt(), c.left);
        // A fresh stack given the remaining count supplies the expected frame fields, so taking
        // must leave the same state as setting that count directly.
        UserItemInfo expected;
        expected.setPossession(c.left, c.frameLimit);
        EXPECT_EQ(s->getFrameCnt(), expected.getFrameCnt());
        EXPECT_EQ(s->getLastFrameCnt(), expected.getLastFrameCnt());
    }
}

TEST_F(ItemStores, TakingWithoutASummonerUsesTheFunctionTypesStack) {
    stack(20, kPotion, 30, 1);
    stack(20, kPotion, 30, 2);
    UserState::shared()->setFunctionType(2);
    // The 20 left fill no frame of 99, hence 0. A missing stack and an emptied one answer 0 too,
    // so the answer alone does not tell whether anything was taken.
    EXPECT_EQ(list()->subItem(20, kPotion, 10), 0);
    EXPECT_EQ(list()->getPossessionCountWithFunctionType(20, kPotion, 2), 20);
    EXPECT_EQ(list()->getPossessionCountWithFunctionType(20, kPotion, 1), 30);
    EXPECT_EQ(list()->subItem(20, kBoost, 1), 0);  // no stack
    EXPECT_EQ(list()->subItem(22, kOre, 1, 1), 0);
}

// --- frame counts ----------------------------------------------------------------------

TEST_F(ItemStores, TheHomeScreenCountsFramesOf99ForTheStacksItsHomeTypeShows) {
    stack(20, kPotion, 250, 1);  // 3 frames of 99
    stack(20, kBoost, 99, 2);    // 1
    stack(22, kOre, 100, 2, 50); // 2 (its own 50 a frame is not used)
    stack(22, kFusion, 1, 1, 50);  // 1
    // Home type 1 shows summoner 1's stacks, 2 shows summoner 2's, and 3 shows both. A call
    // without a kind adds the materials to the items: for type 3 that is 3 + 1 item frames and 2 +
    // 1 material frames, 7 in all.
    struct Case {
        int homeType, items, both;
    } const cases[] = {{1, 3, 4}, {2, 1, 3}, {3, 4, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.homeType);
        UserState::shared()->setHomeType(c.homeType);
        EXPECT_EQ(list()->getCountFromHomeType(20), c.items);
        EXPECT_EQ(list()->getCountFromHomeType(), c.both);
    }
}

TEST_F(ItemStores, ActiveFramesAddTheSummonersItemAndMaterialFrames) {
    stack(20, kPotion, 250, 1);
    stack(22, kOre, 120, 1, 50);
    stack(22, kOre, 10, 2, 50);
    stack(23, kBadge, 5, 1, 1);  // important items use no box frames
    // The potions use 3 frames of 99 and the ore 3 of 50, which makes 6. The badge's 5 frames of 1
    // would make it 11 if they counted.
    EXPECT_EQ(list()->getActiveFrameFromSummonerID(1), 6);
    EXPECT_EQ(list()->getActiveFrame(), 6);
    UserState::shared()->setFunctionType(2);
    // Without an argument the current function type picks the summoner: now the 10 ore of summoner
    // 2, in one frame.
    EXPECT_EQ(list()->getActiveFrame(), 1);
}

// --- filtered lists ----------------------------------------------------------------------

TEST_F(ItemStores, TheFilteredListsKeepStoreOrderAndLeaveOutStacksWithoutRecords) {
    // The ids are out of number order on purpose for the check: a sorted result would put the
    // potion before the boost and fail. The key has a record, so its absence from the lists comes
    // from its kind.
    for (int id : {kBoost, kNoRecord, kPotion, kKey, kOther}) stack(20, id, 1);
    stack(22, kFusion, 3, 1, 50);
    stack(22, kOre, 4, 2, 50);
    stack(22, kNoRecord, 4, 1, 50);
    stack(23, kBadge, 1, 1, 1);
    stack(23, kNoRecord, 1, 1, 1);
    // Summoner 1 holds no ore, so that summoner's crafting list is empty, while the call without a
    // summoner still finds summoner 2's.
    struct Case {
        const char* what;
        UserItemInfoList::Stacks stacks;
        std::vector<int> ids;
    } const cases[] = {
        {"consumables", list()->getConsumItemList(), {kPotion}},
        {"consumables and boosts", list()->getConsumeWitnBoostItemList(), {kBoost, kPotion, kOther}},
        {"boosts", list()->getBoostItemList(), {kBoost}},
        {"crafting materials", list()->getElementItemList(), {kOre}},
        {"crafting materials of summoner 1", list()->getElementItemList(1), {}},
        {"crafting materials of summoner 2", list()->getElementItemList(2), {kOre}},
        {"fusion materials", list()->getReinforcementItemList(), {kFusion}},
        {"important items", list()->getImportantItemList(), {kBadge}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(idsOf(c.stacks), c.ids);
    }
}

TEST_F(ItemStores, MaterialCountsReadTheSummonersCraftingMaterials) {
    UserItemInfo* heroOre = stack(22, kOre, 4, 1, 50);
    stack(22, kOre, 6, 2, 50);
    stack(22, kFusion, 9, 1, 50);
    EXPECT_EQ(list()->getElementItemPossessionCnt(kOre, 2), 6);
    EXPECT_EQ(list()->getElementItemPossessionCnt(kFusion, 1), 0);  // not a crafting material
    EXPECT_EQ(list()->getElementItemInfo(kOre, 1), heroOre);
    EXPECT_EQ(list()->getElementItemInfo(kFusion, 1), nullptr);
    ASSERT_NO_FATAL_FAILURE(openHeroMeetsHeroine());
    // With shared stacks the count is the sum, 4 + 6, while getElementItemInfo still returns one
    // stack, the first, holding 4. Reading the count from that record would fall short.
    EXPECT_EQ(list()->getElementItemPossessionCnt(kOre, 2), 10);
    EXPECT_EQ(list()->getElementItemInfo(kOre, 2), heroOre);
}

// --- battle item decks ------------------------------------------------------------------

UserCarryItemInfo* deckWith(const UserCarryItemInfo::Entries& entries) {
    auto* deck = new UserCarryItemInfo();
    // Hands the new reference to the autorelease pool, so callers use the deck without releasing
    // it.
    deck->autorelease();
    for (auto [slot, item] : entries) deck->setCarryItem(slot, item);
    return deck;
}

TEST_F(ItemStores, TheFirstFreeSlotIsFoundInSlotOrder) {
    // The blank slot is the lowest number not in use: slots 0, 1 and 3 leave 2. A deck with slots
    // 0 to 4 taken answers 5, one past the last, so a caller must check the range. An empty deck
    // has no first slot and answers -1.
    struct Case {
        UserCarryItemInfo::Entries entries;
        int blank, first;
    } const cases[] = {
        {{{0, 10}, {1, 11}, {3, 12}}, 2, 0},
        {{{4, 1}, {0, 1}, {2, 1}, {1, 1}, {3, 1}}, 5, 0},
        {{}, 0, -1},
        {{{3, 10}, {1, 11}}, 0, 1},
        {{{1, 10}, {0, 11}}, 2, 0},
    };
    for (const Case& c : cases) {
        UserCarryItemInfo* deck = deckWith(c.entries);
        // Taken before the search, because getBlankDispOrder() sorts the entries and the failure
        // message should show the order given.
        const std::string before = deck->getItemInfo();
        EXPECT_EQ(deck->getBlankDispOrder(), c.blank) << before;
        EXPECT_EQ(deck->getExistDispOrder(), c.first) << before;
    }
    UserCarryItemInfo* deck = deckWith({{2, 11}, {0, 10}});
    deck->getBlankDispOrder();
    EXPECT_EQ(deck->getItemInfo(), "0:10,2:11");  // left sorted
}

TEST_F(ItemStores, TheDeckTextIsSlotAndItemPairs) {
    EXPECT_EQ(deckWith({{0, 10}, {2, 11}})->getItemInfo(), "0:10,2:11");
    EXPECT_EQ(deckWith({})->getItemInfo(), "");
    // An entry without a colon is dropped, a number that is missing or unreadable becomes 0, and a
    // third number is ignored. So "3:" is kept as slot 3 with item 0, and "x:12" lands in slot 0.
    struct Case {
        const char* text;
        const char* read;
    } const cases[] = {
        {"0:10,2:11", "0:10,2:11"},
        {"", ""},
        {"1:500,bad,,3:", "1:500,3:0"},
        {"4:7:9", "4:7"},
        {"x:12", "0:12"},
    };
    for (const Case& c : cases) {
        UserCarryItemInfo* deck = deckWith({{4, 1}});
        deck->setItemInfo(c.text);
        // Reading appends to the entries already there, so the starting 4:1 stays in front, even
        // when the text names slot 4 again. The comma is expected only if something was read.
        EXPECT_EQ(deck->getItemInfo(), std::string("4:1") + (*c.read ? "," : "") + c.read) << c.text;
    }
}

TEST_F(ItemStores, SlotsAreSetChangedAndRemoved) {
    UserCarryItemInfo* deck = deckWith({{0, 10}, {2, 11}});
    // Slot 2 is taken, so its item changes in place; slot 4 is new and goes to the end.
    deck->setCarryItem(2, 12);
    deck->setCarryItem(4, 10);
    EXPECT_EQ(deck->getItemInfo(), "0:10,2:12,4:10");
    EXPECT_EQ(deck->getItemID(2), 12);
    EXPECT_EQ(deck->getItemID(1), 0);
    // Item 10 is in slots 0 and 4, and the first answers. An item not in the deck also answers 0,
    // as 99 does below, so exist() is needed to tell the two apart.
    EXPECT_EQ(deck->getDispOrder(10), 0);
    EXPECT_EQ(deck->getDispOrder(12), 2);
    EXPECT_EQ(deck->getDispOrder(99), 0);
    EXPECT_TRUE(deck->exist(12));
    EXPECT_FALSE(deck->exist(11));
    EXPECT_TRUE(deck->existByDisporder(4));
    EXPECT_FALSE(deck->existByDisporder(3));
    deck->setItemInfo("2:13");  // a second entry of slot 2
    // Both entries of slot 2 must go, 2:12 and 2:13; stopping at the first would leave the other
    // in the text.
    deck->removeCarryItem(2);
    EXPECT_EQ(deck->getItemInfo(), "0:10,4:10");
    deck->reset();
    EXPECT_EQ(deck->getExistDispOrder(), -1);
}

TEST_F(ItemStores, ASlotCarriesTheSummonersCountUpToTheCarryLimit) {
    stack(20, kPotion, 9, 1);
    stack(20, kBoost, 2, 2);
    auto* deck = new UserCarryItemInfo();
    deck->setFunctionType(2);
    deck->setDeckNo(3);
    // The ids of the potion, the boost and the item without a record, in slots 0, 1 and 2.
    deck->setItemInfo("0:500,1:501,2:599");
    UserCarryItemInfoList::shared()->addObject(deck);
    EXPECT_EQ(deck->getCarryCnt(0), 0);  // summoner 2 holds no potion
    EXPECT_EQ(deck->getCarryCnt(1), 2);
    EXPECT_EQ(deck->getCarryCnt(2), 0);  // no record
    EXPECT_EQ(deck->getCarryCnt(4), 0);  // empty slot
    // The count is worked out at each call from the deck's current function type, so the same slot
    // now reads summoner 1's stack.
    deck->setFunctionType(1);
    EXPECT_EQ(deck->getCarryCnt(0), 5);  // 9 held, 5 carried

    UserCarryItemInfoList* decks = UserCarryItemInfoList::shared();
    // The list also matches on the deck's current function type: the deck is found under 1 and no
    // longer under 2.
    EXPECT_EQ(decks->getObjectAtDeckNo(1, 3), deck);
    EXPECT_EQ(decks->getObjectAtDeckNo(2, 3), nullptr);
    EXPECT_EQ(decks->getItemMst(1, 3, 1), ItemMstList::shared()->getObject(kBoost));
    // A slot whose item has no master record and a deck that does not exist both give null.
    EXPECT_EQ(decks->getItemMst(1, 3, 2), nullptr);
    EXPECT_EQ(decks->getItemMst(1, 0, 1), nullptr);
    EXPECT_TRUE(decks->exist(1, 3, kBoost));
    EXPECT_FALSE(decks->exist(1, 2, kBoost));
    decks->reset(1, 3);
    // Resetting empties the deck's entries; the record itself is still the one held here.
    EXPECT_EQ(deck->getItemInfo(), "");
    decks->reset(2, 9);  // no such deck: nothing
}

TEST_F(ItemStores, ANewPlayerGetsEveryMissingDeckEmptyAndNamed) {
    // Keys other than the deck name's get an empty text. TearDown takes this source out again.
    MstFixedTexts::setSource([](const std::string& key) { return key == "DECK_NORMAL_ITEM_NAME" ? "Items " : ""; });
    auto* held = new UserCarryItemInfo();
    held->setFunctionType(2);
    held->setDeckNo(1);
    held->setDeckName("Mine");
    held->setItemInfo("0:500");
    UserCarryItemInfoList* decks = UserCarryItemInfoList::shared();
    decks->addObject(held);

    EXPECT_TRUE(UserCarryItemInfoList::addMissingDecks());
    ASSERT_EQ(decks->getCount(), 10);
    std::vector<std::string> order;
    for (const UserCarryItemInfo* d : *decks) {
        order.push_back(std::to_string(d->getFunctionType()) + "/" + std::to_string(d->getDeckNo()) + " " +
                        d->getDeckName() + " [" + d->getItemInfo() + "]");
    }
    // Two function types with decks 0 to 4 make 10. Missing decks are appended by deck number and,
    // within it, by function type; 2/1 is already held, so it is skipped and keeps its name and
    // items. The name's number is the deck number plus 1.
    EXPECT_EQ(order, (std::vector<std::string>{
                         "2/1 Mine [0:500]", "1/0 Items 1 []", "2/0 Items 1 []", "1/1 Items 2 []", "1/2 Items 3 []",
                         "2/2 Items 3 []", "1/3 Items 4 []", "2/3 Items 4 []", "1/4 Items 5 []", "2/4 Items 5 []"}));
    EXPECT_FALSE(UserCarryItemInfoList::addMissingDecks());  // nothing missing any more
    EXPECT_EQ(decks->getCount(), 10);
}

// --- the item dictionary ---------------------------------------------------------------

TEST_F(ItemStores, TheDictionaryKeepsOneEntryPerIdText) {
    UserItemDictionaryList* dictionary = UserItemDictionaryList::shared();
    auto* first = new UserItemDictionary();
    first->setItemID("50");
    // Appends to the id's text, so "50" becomes "500" and the next entry is a duplicate. "0500" is
    // the same number but a different text, and so gets its own entry.
    first->incItemID("0");
    auto* again = new UserItemDictionary();
    again->setItemID("500");
    auto* other = new UserItemDictionary();
    other->setItemID("0500");
    for (UserItemDictionary* e : {first, again, other}) {
        dictionary->addObject(e);
        // The duplicate was not taken into the list, so this may free it; it must not be used
        // after the loop.
        e->release();  // the list holds its own
    }
    ASSERT_EQ(dictionary->getCount(), 2);
    EXPECT_EQ(dictionary->getObject(0), first);
    EXPECT_EQ(dictionary->getObject(1), other);
    EXPECT_EQ(dictionary->getObject(2), nullptr);
    EXPECT_EQ(dictionary->getObjectWithItemID("500"), first);
    EXPECT_TRUE(dictionary->getObjectExistWithItemID("0500"));
    EXPECT_FALSE(dictionary->getObjectExistWithItemID("5"));

    // The copy holds its own references, which is why its entries outlive the emptying of the
    // list.
    const engine::RefVector<UserItemDictionary> copy = dictionary->get();
    dictionary->removeAllObjects();
    EXPECT_EQ(dictionary->getCount(), 0);
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy.at(1)->getItemID(), "0500");  // still alive through the copy
}

}  // namespace
