/*
 * Loads the item tables and their description tables from fixture sources and checks the values
 * that are worked out from their columns: carry limits, boost multipliers, use cases and passive
 * skills. Columns shared by several kinds of item are partly read through ItemBaseMst, as code
 * that does not know the kind would read them. The player's carry limit also depends on a switch
 * source and a team level source, which are installed globally; TearDown() takes both out again.
 */
#include <climits>
#include <string>
#include <type_traits>
#include <vector>

#include "MasterFixture.h"
#include "master/ItemMst.h"
#include "master/MstConditions.h"

namespace {

// The item, key item, element item and sphere tables and their
// descriptions, each loaded from its readable fixture source.
class MasterItemTables : public MasterFixture {
protected:
    void TearDown() override {
        // The sources outlive a test unless they are cleared, and would then change the carry
        // limits the next test sees.
        MstSwitchConditions::set(nullptr, nullptr);
        ItemMst::setTeamLevelSource(nullptr);
        MasterFixture::TearDown();
    }
    // Gives a reference even when the id is missing: the lookup is reported as a failure and the
    // test goes on with a default record instead of following a null pointer. ASSERT_NE cannot be
    // used here, as it needs a function that returns void.
    static const ItemMst& item(int id) {
        const ItemMst* r = ItemMstList::shared()->getObject(id);
        EXPECT_NE(r, nullptr) << id;
        static const ItemMst kNone;
        return r ? *r : kNone;
    }
};

// Records die through their reference count, never through the interface.
static_assert(!std::is_destructible_v<ItemBaseMst>, "the item interface must not delete records");
static_assert(std::has_virtual_destructor_v<ItemExplainMstBase>, "descriptions are deleted through their base");

// Item 1 adds up the entries whose switch is on: 5 with none, 7 with 101 and 10 with all. The
// player test below gets 8 with 102, so 101 adds 2 and 102 adds 3. Item 2 follows the team level,
// the first argument, and gives 0, 3, 5 and 8 at the levels 0, 9, 12 and 30.
TEST_F(MasterItemTables, CarryFrameLimitsBySwitchesOrByTeamLevel) {
    ASSERT_EQ(loadFromSource(ItemMstList::shared(), "item_mst.src.jsonl"), 0);
    // Stands in for the player's switches: the function is asked with a switch id and says whether
    // it is on.
    const auto on101 = [](int id) { return id == 101; };
    EXPECT_EQ(item(1).getCarryFrameLimit(1, on101), 7);
    EXPECT_EQ(item(1).getCarryFrameLimit(1, [](int) { return false; }), 5);
    EXPECT_EQ(item(1).getCarryFrameLimit(1, [](int) { return true; }), 10);
    EXPECT_EQ(item(2).getCarryFrameLimit(12, on101), 5);
    EXPECT_EQ(item(2).getCarryFrameLimit(9, on101), 3);
    EXPECT_EQ(item(2).getCarryFrameLimit(30, on101), 8);
    EXPECT_EQ(item(2).getCarryFrameLimit(0, on101), 0);  // below the first level
    EXPECT_EQ(item(4).getCarryFrameLimit(50, on101), 0);  // empty text
    // A piece without ":" is passed over; a repeated key keeps its last value.
    EXPECT_EQ(item(3).getCarryFrameLimitMap(), (std::map<int, int>{{1, 4}, {5, 9}}));
}

TEST_F(MasterItemTables, ASwitchSumBeyondIntStopsAtItsLimit) {
    struct Case {
        const char* text;
        int expected;
    };
    // Adding past the range of int is undefined, so the sum has to be held at the limits. In the
    // second case the three entries add up to 6442450941 and still give INT_MAX. The fourth and
    // fifth stay in range and must come out exact: INT_MAX - 7, and INT_MAX reached without
    // passing it.
    const Case cases[] = {
        {"0:2147483647,101:1", INT_MAX},
        {"0:2147483647,101:2147483647,102:2147483647", INT_MAX},
        {"0:-2147483648,101:-1", INT_MIN},
        {"0:2147483647,101:-7", INT_MAX - 7},
        {"0:2147483646,101:1", INT_MAX},
    };
    for (const auto& c : cases) {
        ItemMst item;
        item.setCarryFrameLimit(c.text);
        // Every switch counts as on, so all entries of the text enter the sum.
        EXPECT_EQ(item.getCarryFrameLimit(1, [](int) { return true; }), c.expected) << c.text;
    }
}

TEST_F(MasterItemTables, CarryFrameLimitOfThePlayerFollowsTheInstalledSources) {
    ASSERT_EQ(loadFromSource(ItemMstList::shared(), "item_mst.src.jsonl"), 0);
    // Nothing installed: team level 0, no switch on.
    EXPECT_EQ(item(1).getCarryFrameLimit(), 5);
    EXPECT_EQ(item(2).getCarryFrameLimit(), 0);
    // The switch arrives here as text, not as a number, and an empty requirement is answered with
    // true.
    MstSwitchConditions::set([](const std::string& need) { return need.empty() || need == "102"; },
                             [](const std::string&) { return false; });
    ItemMst::setTeamLevelSource([] { return 12; });
    // 5 without a switch plus 3 for switch 102. Item 2 gets the same 5 as the call with level 12
    // written out.
    EXPECT_EQ(item(1).getCarryFrameLimit(), 8);
    EXPECT_EQ(item(2).getCarryFrameLimit(), 5);
}

TEST_F(MasterItemTables, ItemsAnswerTheInterfaceAndALaterLineReplaces) {
    ASSERT_EQ(loadFromSource(ItemMstList::shared(), "item_mst.src.jsonl"), 0);
    const ItemBaseMst& potion = item(1);
    EXPECT_EQ(potion.getItemID(), 1);
    EXPECT_EQ(potion.getItemType(), ItemBaseMst::ITEM_TYPE_ITEM);
    // The number is checked beside the constant, so a change to the enum's value fails here even
    // if the name stays.
    EXPECT_EQ(potion.getItemType(), 20);
    EXPECT_EQ(potion.getName(), "Potion");
    EXPECT_EQ(potion.getAbbrName(), "Pot");
    EXPECT_EQ(potion.getCautionType(), 2);
    EXPECT_EQ(potion.getRare(), 1);
    EXPECT_EQ(potion.getDispOrder(), 10);
    EXPECT_EQ(potion.getIconID(), 31);
    EXPECT_EQ(item(1).getBattleSkillID(), 700);
    EXPECT_EQ(item(1).getFrameLimit(), 10);
    EXPECT_TRUE(item(1).getDictionaryFlag());
    EXPECT_EQ(item(1).getDictionaryIndex(), 4);
    EXPECT_EQ(item(2).getName(), "Hi-Ether");
    EXPECT_EQ(ItemMstList::shared()->getCount(), 7);
    EXPECT_EQ(ItemMstList::shared()->getObject(99), nullptr);
    // The frame picture of each kind.
    EXPECT_EQ(item(1).getFrameImage(), "item_frame_1.png");
    EXPECT_EQ(item(14).getFrameImage(), "item_frame_10.png");
    EXPECT_EQ(item(4).getFrameImage(), "item_frame_10.png");
    EXPECT_EQ(item(3).getFrameImage(), "item_frame_11.png");
}

TEST_F(MasterItemTables, BoostItemsByDisplayOrderThenIdAndTheirMultiplier) {
    ItemMstList* list = ItemMstList::shared();
    // Before any load the call returns an empty list, so a caller needs no check first.
    EXPECT_TRUE(list->getBoostItemList().empty());
    ASSERT_EQ(loadFromSource(list, "item_mst.src.jsonl"), 0);
    const auto boost = list->getBoostItemList();
    std::vector<int> ids;
    for (size_t i = 0; i < boost.size(); ++i) ids.push_back(boost.at(i)->getItemID());
    // Item 11 comes last although its id is the smallest: display order is compared first and the
    // id only settles ties.
    EXPECT_EQ(ids, (std::vector<int>{12, 14, 11}));
    // 1.0 is the answer whenever no multiplier can be read, so a caller can multiply by the result
    // without asking whether the item exists.
    EXPECT_FLOAT_EQ(list->getBoostMultiplier(14), 1.25f);
    EXPECT_FLOAT_EQ(list->getBoostMultiplier(12), 2.0f);
    EXPECT_FLOAT_EQ(list->getBoostMultiplier(11), 1.0f);  // one entry only
    EXPECT_FLOAT_EQ(list->getBoostMultiplier(1), 1.0f);   // empty text
    EXPECT_FLOAT_EQ(list->getBoostMultiplier(99), 1.0f);  // no such item
}

TEST_F(MasterItemTables, ElementItemUseCases) {
    ASSERT_EQ(loadFromSource(ElementItemMstList::shared(), "element_item_mst.src.jsonl"), 0);
    const ElementItemMstList* list = ElementItemMstList::shared();
    struct Case {
        int id;
        bool create;
        bool fusion;
        size_t flags;
    };
    // The last number is how many flags the item lists, and it differs from item to item. A use
    // case must therefore be checked against the length of the item's own list.
    for (const Case& c : {Case{1, true, false, 2}, Case{2, false, true, 5}, Case{3, false, false, 1}}) {
        const ElementItemMst* e = list->getObject(c.id);
        ASSERT_NE(e, nullptr) << c.id;
        EXPECT_EQ(e->isCreateElement(), c.create) << c.id;
        EXPECT_EQ(e->isMixReinforceElement(), c.fusion) << c.id;
        EXPECT_EQ(e->getUseCaseFlags().size(), c.flags) << c.id;
        // 40 lies beyond the longest list here, which has 5 flags, and -1 lies before the start.
        // Both must answer false rather than index the vector.
        EXPECT_FALSE(e->isUseCase(40)) << c.id;
        EXPECT_FALSE(e->isUseCase(-1)) << c.id;
        EXPECT_EQ(e->getItemType(), 22);
    }
    EXPECT_EQ(list->getObject(1)->getRare(), 2);
    EXPECT_EQ(list->getObject(1)->getFrameLimit(), 99);
    EXPECT_EQ(list->getObject(1)->getExtraText2(), "");
}

TEST_F(MasterItemTables, KeyItemsHaveNoRarityNorCaution) {
    ASSERT_EQ(loadFromSource(ImportantItemMstList::shared(), "important_item_mst.src.jsonl"), 0);
    const ImportantItemMst* key = ImportantItemMstList::shared()->getObject(1);
    ASSERT_NE(key, nullptr);
    // Key items answer the rarity and caution questions with 0, so code that holds an ItemBaseMst
    // does not have to ask for the kind first.
    const ItemBaseMst& base = *key;
    EXPECT_EQ(base.getRare(), 0);
    EXPECT_EQ(base.getCautionType(), 0);
    EXPECT_EQ(base.getItemType(), 23);
    EXPECT_EQ(base.getName(), "Old Key");
    EXPECT_EQ(base.getIconID(), 90);
    EXPECT_EQ(key->getImageName(), "key_01.png");
    EXPECT_EQ(key->getDictionaryIndex(), 3);
}

TEST_F(MasterItemTables, SpherePassiveSkillsAndTheDummy) {
    SphereItemMstList* list = SphereItemMstList::shared();
    ASSERT_EQ(loadFromSource(list, "sphere_item_mst.src.jsonl"), 0);
    ASSERT_NE(list->getObject(1), nullptr);
    EXPECT_EQ(list->getObject(1)->getPassiveSkillIDList(), (std::vector<int>{300, 301}));
    EXPECT_EQ(list->getObject(1)->getSphereType(), 2);
    EXPECT_EQ(list->getObject(1)->getItemType(), 21);
    // The list holds a single 0 and is not empty, so code that walks the ids has to expect an id
    // of 0.
    EXPECT_EQ(list->getObject(2)->getPassiveSkillIDList(), (std::vector<int>{0}));
    // Called twice to show that the dummy is added once: the count of 3 is made up of spheres 1
    // and 2 and the dummy with id 100.
    list->createDummy();
    list->createDummy();
    EXPECT_EQ(list->getCount(), 3);
    EXPECT_EQ(list->getObject(100)->getName(), "テスト用");
}

TEST_F(MasterItemTables, TheFourDescriptionTablesReadTheirOwnIdKey) {
    struct Case {
        MstDataLoader* loader;
        const char* source;
        // The four lists are unrelated types with their own getObject(); wrapping each lookup in a
        // function that returns the common base lets one loop check them all.
        std::function<const ItemExplainMstBase*(int)> find;
    };
    const std::vector<Case> cases = {
        {ItemExplainMstList::shared(), "item_explain_mst.src.jsonl",
         [](int id) { return ItemExplainMstList::shared()->getObject(id); }},
        {ImportantItemExplainMstList::shared(), "important_item_explain_mst.src.jsonl",
         [](int id) { return ImportantItemExplainMstList::shared()->getObject(id); }},
        {ElementItemExplainMstList::shared(), "element_item_explain_mst.src.jsonl",
         [](int id) { return ElementItemExplainMstList::shared()->getObject(id); }},
        {SphereItemExplainMstList::shared(), "sphere_item_explain_mst.src.jsonl",
         [](int id) { return SphereItemExplainMstList::shared()->getObject(id); }},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(loadFromSource(c.loader, c.source), 0) << c.source;
        const ItemExplainMstBase* one = c.find(1);
        // Also fails when a table reads its id from another table's key, since the record would
        // then not be found under 1. Being fatal, it ends the loop, and the tables after it are
        // not checked.
        ASSERT_NE(one, nullptr) << c.source;
        EXPECT_EQ(one->getItemID(), 1);
        EXPECT_EQ(one->getExplainShort(), "Short one");
        EXPECT_EQ(one->getExplainLong(), "The long text of one");
        EXPECT_EQ(one->getCommentGettable(), "From quests");
        ASSERT_NE(c.find(2), nullptr) << c.source;
        EXPECT_EQ(c.find(2)->getCommentGettable(), "From the shop");
        EXPECT_EQ(c.find(3), nullptr) << c.source;
    }
}

}  // namespace
