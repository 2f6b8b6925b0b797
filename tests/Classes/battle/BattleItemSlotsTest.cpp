// The item slots a mission battle starts with: taken from the active item
// deck with the counts carried in, kept as restored on a resumed battle, and
// drawn at the battle layout's slot boxes.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "BattleHarness.h"
#include "GameWorld.h"
#include "master/ItemMst.h"
#include "player/BattleEquipItemInfo.h"
#include "player/UserActualInfo.h"
#include "player/UserCarryItemInfo.h"
#include "player/UserItemInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"

using namespace battleharness;

namespace {

using Slot = std::tuple<int, int, int>;  // item, slot, uses left

// The two deck kinds have a record of their active item deck in SetUp; kind 7, used in one case
// below, has none.
constexpr int kStoryKind = 1;
constexpr int kTemporaryKind = UserActualInfoList::kTemporaryKind;

// SetUp fills the shared lists, a test then sets the function type and deck kind, and building a
// HarnessWorld fills BattleEquipItemInfoList from them. slots() reads that list back for the
// comparison.
class BattleItemSlots : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        // Items 1001 to 1003, at most 5 carried; the first summoner holds
        // 3, 9 and 7 of them, the second 2 of item 1001.
        for (int id : {1001, 1002, 1003}) {
            auto* item = new ItemMst();
            item->setItemID(id);
            item->setItemKind(1);
            // The 5 is the carry limit the cases below rely on: 9 held gives 5 in the slot and 7
            // held gives 5, while 3 held stays 3.
            item->setCarryFrameLimit("0:5");
            ItemMstList::shared()->addObject(id, item);
        }
        // Naming std::tuple in the first entry fixes the list's element type; the braced entries
        // after it convert to that type.
        for (auto [id, count, summoner] : {std::tuple{1001, 3, 1}, {1002, 9, 1}, {1003, 7, 1}, {1001, 2, 2}}) {
            auto* stack = new UserItemInfo();
            stack->setItemKind(20);
            stack->setItemId(id);
            stack->setSummonerId(summoner);
            stack->setPossession(count, 99);
            UserItemInfoList::shared()->addObject(stack);
        }
        // Each pair is slot, then item. Item 1999 in slot 4 has no ItemMst row, so this deck
        // yields two slots, 0 and 3.
        addDeck(1, 2, "0:1001,3:1002,4:1999");
        addDeck(1, 1, "1:1003");
        addDeck(1, 0, "2:1002");
        addDeck(2, 2, "2:1001");
        // The story kind points at deck 2 and the temporary kind at deck 1. Deck 0 is what a kind
        // without such a record falls back to.
        UserActualInfoList::shared()->setActiveItemDeckNum(2, kStoryKind);
        UserActualInfoList::shared()->setActiveItemDeckNum(1, kTemporaryKind);
        UserMissionInfo::shared()->setDeckKind(kStoryKind);
        UserState::shared()->setFunctionType(1);
    }

    // The function type also picks the summoner whose stacks count: type 2 with item 1001 gives 2
    // uses, not the first summoner's 3.
    static void addDeck(int functionType, int deckNo, const std::string& items) {
        auto* deck = new UserCarryItemInfo();
        deck->setFunctionType(functionType);
        deck->setDeckNo(deckNo);
        deck->setItemInfo(items);
        UserCarryItemInfoList::shared()->addObject(deck);
    }
    // Rows come out in list order, so a comparison checks the order of the slots as well as their
    // contents.
    static std::vector<Slot> slots() {
        std::vector<Slot> out;
        for (const BattleEquipItemInfo* r : *BattleEquipItemInfoList::shared()) {
            out.emplace_back(r->getItemID(), r->getDispOrder(), r->getItemNum());
        }
        return out;
    }
    static FightScript oneOnOne() {
        FightScript script;
        script.players = {UnitSetup{}};
        script.enemies = {UnitSetup{}};
        return script;
    }
};

TEST_F(BattleItemSlots, ABattleStartsWithTheActiveItemDeckOfTheMissionsDeckKind) {
    struct Case {
        const char* what;
        int functionType, deckKind;
        std::vector<Slot> slots;
    } const cases[] = {
        // The slot whose item has no row is left out; 9 held, 5 carried.
        {"the story decks' item deck 2", 1, kStoryKind, {{1001, 0, 3}, {1002, 3, 5}}},
        {"the temporary decks' item deck 1", 1, kTemporaryKind, {{1003, 1, 5}}},
        {"a kind without a record: item deck 0", 1, 7, {{1002, 2, 5}}},
        {"the second summoner's item deck 2", 2, kStoryKind, {{1001, 2, 2}}},
        {"a deck the second summoner lacks", 2, kTemporaryKind, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserState::shared()->setFunctionType(c.functionType);
        UserMissionInfo::shared()->setDeckKind(c.deckKind);
        // What the last battle left goes.
        BattleEquipItemInfoList::shared()->loadCsv("1003:4:1");
        // Building the world is what fills the slots, so the function type, the deck kind and the
        // leftover row must be set before it. In the last case no deck matches and the list must
        // end empty, without the leftover item 1003 in slot 4.
        HarnessWorld world(oneOnOne());
        EXPECT_EQ(slots(), c.slots);
    }
}

TEST_F(BattleItemSlots, AResumedBattleKeepsTheRestoredSlots) {
    HarnessWorld world(oneOnOne());
    ASSERT_EQ(slots(), (std::vector<Slot>{{1001, 0, 3}, {1002, 3, 5}}));
    // With the restart flag on, createItemInfoList must leave the restored row alone: one use of
    // item 1002 stays 1 and does not go back to 5.
    UserState::shared()->setRestartFlg(true);
    BattleEquipItemInfoList::shared()->loadCsv("1002:3:1");
    world.manager()->createItemInfoList();
    EXPECT_EQ(slots(), (std::vector<Slot>{{1002, 3, 1}}));
    // The same call with the flag off takes the slots from the deck again, which shows that the
    // flag alone made the difference.
    UserState::shared()->setRestartFlg(false);
    world.manager()->createItemInfoList();
    EXPECT_EQ(slots(), (std::vector<Slot>{{1001, 0, 3}, {1002, 3, 5}}));
}

TEST_F(BattleItemSlots, EachSlotIsDrawnAtItsLayoutBoxOnTheItemPanel) {
    useView(640, 1136);
    // The layers are opened before the world is built, so that the item panel is there to be
    // looked up and drawn on.
    tv2test::GameWorld::openLayersOnView();
    HarnessWorld world(oneOnOne());
    GameLayer* panel = LayerManager::getInstance()->get(LayerManager::LAYER_BATTLE_ITEMS);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getChildren().size(), 0u) << "the harness's layout has no slot boxes";
    LayoutCacheList* boxes = world.host()->getLayoutCacheList();
    // The boxes are found by name, with the slot number at the end. Naming two of them lets the
    // next call draw slots 0 and 1.
    boxes->addLayout("item_thum0", engine::Rect(10, 900, 100, 100), 0);
    boxes->addLayout("item_thum1", engine::Rect(120, 900, 100, 100), 0);
    // Drawing happens within this call, so it is repeated now that the boxes exist. The row is
    // fetched afterwards because the call builds the list anew.
    world.manager()->createItemInfoList();
    // Slot 0 has item 1001: its touch area carries tag 1020; slot 1 has no
    // item: its empty frame alone; slots 2 to 4 have no box.
    BattleEquipItemInfo* first = BattleEquipItemInfoList::shared()->getObjectWithDispOrder(0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->getFrameSprite(), nullptr);
    EXPECT_EQ(first->getFrameSprite()->getParent(), panel);
    const engine::Node* touch = panel->getChildByTag(BattleManager::ITEM_SLOT_TAG_BASE);
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->getPosition().x, 10);
    // A touch area's tag is the base plus the slot number, so slot 1 would carry 1021. An empty
    // slot gets no touch area.
    EXPECT_EQ(panel->getChildByTag(BattleManager::ITEM_SLOT_TAG_BASE + 1), nullptr);
    size_t emptyFrames = 0;
    for (const engine::Node* node : panel->getChildren()) {
        // Filled and empty slots both put a frame at z-order 6; leaving out the frame of slot 0
        // leaves the one of slot 1.
        if (node->getLocalZOrder() == 6 && node != first->getFrameSprite()) ++emptyFrames;
    }
    EXPECT_EQ(emptyFrames, 1u);
    // The rows refer to sprites on the panel, so they are dropped before the layers close.
    BattleEquipItemInfoList::shared()->removeAllObjects();
    tv2test::GameWorld::closeLayers();
}

}  // namespace
