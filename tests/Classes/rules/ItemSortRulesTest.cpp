// The item and sphere lists' sort orders, filter ids and labels.
#include <string>
#include <utility>
#include <vector>

#include "RulesFixture.h"
#include "player/ItemSortInfo.h"
#include "player/SphereSortInfo.h"
#include "player/UserFavoriteInfoList.h"
#include "rules/ItemUtils.h"

namespace {

// The entries to sort live in this fixture and not in the player's shared lists, because the
// functions under test take their list as an argument. Only master records and the sort settings
// are shared state here.
class ItemSortRulesTest : public RulesFixture {
protected:
    // The entries are released before the base class cleans up, so none of the references held
    // here outlives that step.
    void TearDown() override {
        stacks.clear();
        spheres.clear();
        RulesFixture::TearDown();
    }
    // Records go into the item table, which is where kind 20 is looked up. An id that is never
    // added here stands for an entry without a master record.
    static void addItem(int id, int rare, int dispOrder) {
        auto* item = new ItemMst();
        item->setItemID(id);
        item->setRare(rare);
        item->setDispOrder(dispOrder);
        ItemMstList::shared()->addObject(id, item);
    }
    static void addSphere(int id, int category, int rare, int dispOrder) {
        auto* sphere = new SphereItemMst();
        sphere->setItemID(id);
        sphere->setSphereType(category);
        sphere->setRare(rare);
        sphere->setDispOrder(dispOrder);
        SphereItemMstList::shared()->addObject(id, sphere);
    }
    // The local reference ends with the function, so the returned pointer stays valid only because
    // the stacks list keeps its own reference. It is good until TearDown clears that list.
    UserItemInfo* stackOf(int id) {
        auto s = engine::adoptRef(new UserItemInfo());
        s->setItemKind(20);
        s->setItemId(id);
        stacks.pushBack(s.get());
        return s.get();
    }
    UserSphereInfo* sphereOf(int id, bool favourite = false) {
        auto s = engine::adoptRef(new UserSphereInfo());
        // The list's size serves as a running number, giving us0, us1 and so on, which keeps the
        // ids distinct within a test.
        s->setUserSphereId("us" + std::to_string(spheres.size()));
        s->setSphereId(id);
        if (favourite) s->setFavorite(1);
        spheres.pushBack(s.get());
        return s.get();
    }
    // Each call builds a new vector in the order of adding, so sorting one result can't disturb
    // the input of the next check.
    std::vector<UserItemInfo*> allStacks() const { return {stacks.begin(), stacks.end()}; }
    std::vector<UserSphereInfo*> allSpheres() const { return {spheres.begin(), spheres.end()}; }

    engine::RefVector<UserItemInfo> stacks;
    engine::RefVector<UserSphereInfo> spheres;
};

// (rarity, display order) of each stack in list order.
std::vector<std::pair<int, int>> valuesOf(const std::vector<UserItemInfo*>& list) {
    std::vector<std::pair<int, int>> out;
    for (const UserItemInfo* s : list) {
        // Kind 20 matches what stackOf sets. A stack without a record is shown as (0, 0), in line
        // with how the sort ranks it.
        const ItemBaseMst* r = ItemUtils::getItemMst(20, s->getItemId());
        out.emplace_back(r ? r->getRare() : 0, r ? r->getDispOrder() : 0);
    }
    return out;
}

std::vector<int> idsOf(const std::vector<UserSphereInfo*>& list) {
    std::vector<int> out;
    for (const UserSphereInfo* s : list) out.push_back(s->getSphereId());
    return out;
}

// The tie between the two items of rarity 3 goes to display order 5 before 20 in both directions.
// Ascending order is therefore not simply the descending list reversed.
TEST_F(ItemSortRulesTest, RarityDescendingBreaksTiesBySmallerDisplayOrder) {
    addItem(1, 3, 20);
    addItem(2, 5, 10);
    addItem(3, 3, 5);
    for (int id : {1, 2, 3}) stackOf(id);
    EXPECT_EQ(valuesOf(ItemUtils::sortItemList(1, 1, allStacks())),
              (std::vector<std::pair<int, int>>{{5, 10}, {3, 5}, {3, 20}}));
    EXPECT_EQ(valuesOf(ItemUtils::sortItemList(1, 0, allStacks())),
              (std::vector<std::pair<int, int>>{{3, 5}, {3, 20}, {5, 10}}));
}

// Rarities 6, 1 and 4 play no part under these keys. Display orders 10, 20 and 30 come out
// ascending for order 0 and order 1 alike, and an unknown key such as 9 behaves the same way.
TEST_F(ItemSortRulesTest, TheKeysWithoutAValueSortByDisplayOrderWhateverTheOrder) {
    addItem(1, 6, 30);
    addItem(2, 1, 10);
    addItem(3, 4, 20);
    for (int id : {1, 2, 3}) stackOf(id);
    for (int key : {2, 3, 4, 9}) {
        for (int order : {0, 1}) {
            EXPECT_EQ(valuesOf(ItemUtils::sortItemList(key, order, allStacks())),
                      (std::vector<std::pair<int, int>>{{1, 10}, {4, 20}, {6, 30}}))
                << key << "/" << order;
        }
    }
}

// Order 2 is neither ascending (0) nor descending (1). Sorting by rarity descending or by display
// order would have swapped the two stacks, so an equal list shows that no such sort took place.
TEST_F(ItemSortRulesTest, AnotherOrderOrAnEmptyListComesBackAsItIs) {
    addItem(1, 1, 30);
    addItem(2, 2, 10);
    for (int id : {1, 2}) stackOf(id);
    EXPECT_EQ(ItemUtils::sortItemList(1, 2, allStacks()), allStacks());
    EXPECT_TRUE(ItemUtils::sortItemList(1, 1, {}).empty());
    EXPECT_TRUE(ItemUtils::sortSphereList(1, 1, {}).empty());
    EXPECT_TRUE(ItemUtils::filterItemList({}).empty());
    EXPECT_TRUE(ItemUtils::filterSphereList({}).empty());
}

// The form with only a list takes its key and order from ItemSortInfo at the time of the call, so
// changing the order flag between two calls is enough to turn the result around.
TEST_F(ItemSortRulesTest, TheStoredSettingsChooseKeyAndOrder) {
    addItem(1, 2, 10);
    addItem(2, 5, 20);
    for (int id : {1, 2}) stackOf(id);
    ItemSortInfo::shared()->setSortState(1);
    ItemSortInfo::shared()->setOrderFlg(1);
    EXPECT_EQ(valuesOf(ItemUtils::sortItemList(allStacks())), (std::vector<std::pair<int, int>>{{5, 20}, {2, 10}}));
    ItemSortInfo::shared()->setOrderFlg(0);
    EXPECT_EQ(valuesOf(ItemUtils::sortItemList(allStacks())), (std::vector<std::pair<int, int>>{{2, 10}, {5, 20}}));
}

// Sorting must not lose entries: a stack or sphere without a record counts as rarity 0 and ends up
// last when descending. Sphere 88 is added first and still moves behind sphere 5, whose rarity is
// 2.
TEST_F(ItemSortRulesTest, EntriesWithoutAMasterRecordSortAsZeroAndStay) {
    addItem(1, 4, 10);
    stackOf(1);
    stackOf(77);  // no record
    const std::vector<UserItemInfo*> items = ItemUtils::sortItemList(1, 1, allStacks());
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1]->getItemId(), 77);
    addSphere(5, 3, 2, 10);
    sphereOf(88);  // no record
    sphereOf(5);
    EXPECT_EQ(idsOf(ItemUtils::sortSphereList(1, 1, allSpheres())), (std::vector<int>{5, 88}));
    // The filters drop them.
    EXPECT_EQ(ItemUtils::filterItemList(allStacks()).size(), 1u);
    EXPECT_EQ(idsOf(ItemUtils::filterSphereList(allSpheres())), std::vector<int>{5});
}

// Key 0 is the category, 1 the rarity and 2 the favourite mark. With key 2 descending, sphere 1
// leads as the favourite, and the tie between 3 and 2 goes to display order 10 before 20. Key 5
// has no value of its own and falls back to display order.
TEST_F(ItemSortRulesTest, SpheresSortByCategoryRarityOrFavourite) {
    addSphere(1, 7, 2, 30);
    addSphere(2, 3, 5, 20);
    addSphere(3, 12, 1, 10);
    sphereOf(1, true);
    sphereOf(2);
    sphereOf(3);
    struct Case { int key, order; std::vector<int> ids; };
    const Case cases[] = {
        {0, 1, {3, 1, 2}}, {0, 0, {2, 1, 3}}, {1, 1, {2, 1, 3}}, {1, 0, {3, 1, 2}},
        {2, 1, {1, 3, 2}}, {2, 0, {3, 2, 1}}, {5, 1, {3, 2, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(idsOf(ItemUtils::sortSphereList(c.key, c.order, allSpheres())), c.ids) << c.key << "/" << c.order;
}

// Item rarities 1 to 6 become 8 to 13 (rarity + 7) and anything else 14. Sphere rarities 1 to 6
// become 16 to 21 (rarity + 15) and anything else 22. Categories 1 to 13 keep their number, while
// 14 shares its id with everything out of range. These ids are the keys of the stored filter
// state, so shifting one would make saved settings hide the wrong entries.
TEST(ItemSortFlags, RarityCategoryAndFavouriteMapOntoTheStoredIds) {
    struct Case { int (*map)(int); int value; int flag; };
    const Case cases[] = {
        {ItemUtils::itemRare2BitFlg, 1, 8},      {ItemUtils::itemRare2BitFlg, 6, 13},
        {ItemUtils::itemRare2BitFlg, 3, 10},     {ItemUtils::itemRare2BitFlg, 0, 14},
        {ItemUtils::itemRare2BitFlg, 7, 14},     {ItemUtils::itemRare2BitFlg, -1, 14},
        {ItemUtils::sphereType2BitFlg, 1, 1},    {ItemUtils::sphereType2BitFlg, 13, 13},
        {ItemUtils::sphereType2BitFlg, 6, 6},    {ItemUtils::sphereType2BitFlg, 0, 14},
        {ItemUtils::sphereType2BitFlg, 14, 14},  {ItemUtils::sphereType2BitFlg, 15, 14},
        {ItemUtils::sphereRare2BitFlg, 1, 16},   {ItemUtils::sphereRare2BitFlg, 6, 21},
        {ItemUtils::sphereRare2BitFlg, 0, 22},   {ItemUtils::sphereRare2BitFlg, 7, 22},
        {ItemUtils::sphereFavorite2BitFlg, 1, 23}, {ItemUtils::sphereFavorite2BitFlg, 2, 23},
        {ItemUtils::sphereFavorite2BitFlg, 0, 24},
    };
    for (const Case& c : cases) EXPECT_EQ(c.map(c.value), c.flag) << c.value;
}

TEST_F(ItemSortRulesTest, TheItemFilterHidesTheRaritiesSwitchedOn) {
    addItem(1, 2, 10);
    addItem(2, 6, 20);
    addItem(3, 9, 30);
    for (int id : {1, 2, 3}) stackOf(id);
    // Id 9 belongs to rarity 2 (2 + 7), so item 1 is hidden. Id 13 is stored as false, which
    // leaves rarity 6 visible just as if it were not stored.
    ItemSortInfo::shared()->setFilterState(9, true);
    ItemSortInfo::shared()->setFilterState(13, false);
    EXPECT_EQ(valuesOf(ItemUtils::filterItemList(allStacks())), (std::vector<std::pair<int, int>>{{6, 20}, {9, 30}}));
    // Rarity 9 lies outside 1 to 6 and falls under id 14, so item 3 now goes too.
    ItemSortInfo::shared()->setFilterState(14, true);
    EXPECT_EQ(valuesOf(ItemUtils::filterItemList(allStacks())), (std::vector<std::pair<int, int>>{{6, 20}}));
}

// A sphere is hidden as soon as one of its category, favourite or rarity ids is switched on. With
// {21, 16}, sphere 2 goes for rarity 6 and sphere 3 for rarity 1, which leaves sphere 1.
TEST_F(ItemSortRulesTest, TheSphereFilterHidesByCategoryFavouriteAndRarity) {
    addSphere(1, 2, 3, 10);
    addSphere(2, 0, 6, 20);
    addSphere(3, 5, 1, 30);
    sphereOf(1, true);
    sphereOf(2);
    sphereOf(3);
    struct Case { std::vector<int> flags; std::vector<int> ids; };
    const Case cases[] = {
        {{}, {1, 2, 3}},
        {{24}, {1}},        // only favourites
        {{23}, {2, 3}},     // only the others
        {{14}, {1, 3}},     // category 0 carries the catch-all id
        {{2}, {2, 3}},
        {{21, 16}, {1}},
        {{22}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        // A fresh state replaces the stored one as a whole, so flags from an earlier case don't
        // carry over.
        SortInfoBase::FilterState state;
        for (int f : c.flags) state[f] = true;
        SphereSortInfo::shared()->setFilterState(state);
        EXPECT_EQ(idsOf(ItemUtils::filterSphereList(allSpheres())), c.ids) << c.flags.size();
        // Reading the flags adds none to the settings.
        EXPECT_EQ(SphereSortInfo::shared()->getFilterState(), state);
    }
}

// The item has rarity 2 and is looked up under id 9, which is not stored. The filter has to treat
// it as off without adding it, and must also keep the stored false for id 8.
TEST_F(ItemSortRulesTest, FilteringLeavesTheItemSettingsAsTheyWere) {
    addItem(1, 2, 10);
    stackOf(1);
    ItemSortInfo::shared()->setFilterState(8, false);
    const SortInfoBase::FilterState before = ItemSortInfo::shared()->getFilterState();
    EXPECT_EQ(ItemUtils::filterItemList(allStacks()).size(), 1u);
    EXPECT_EQ(ItemSortInfo::shared()->getFilterState(), before);
}

// Each line pairs a key with its text, split at the comma. Numbers that have no key give an empty
// string, so callers can show the result without checking the range first.
TEST_F(ItemSortRulesTest, LabelsComeFromTheTextTable) {
    TextManager::shared()->addLines({"ITEM_SORT_KIND,Kind", "ITEM_SORT_RARITY,Rarity", "ITEM_SORT_FAVORITE,Fav",
                                     "ITEM_SORT_PRICE,Price", "ITEM_SORT_EQUIP,Equip"});
    const std::pair<int, std::string> sortLabels[] = {{0, "Kind"}, {1, "Rarity"}, {2, "Fav"}, {3, "Price"},
                                                      {4, "Equip"}, {5, ""},      {-1, ""}};
    for (const auto& [key, text] : sortLabels) EXPECT_EQ(ItemUtils::getSortLabelStr(key), text) << key;
    // Without an argument the label is that of the key stored in ItemSortInfo.
    ItemSortInfo::shared()->setSortState(3);
    EXPECT_EQ(ItemUtils::getSortLabelStr(), "Price");

    // The position matters: entry 0 is the text for category 1 and entry 13 the text for category
    // 14. Category 14 has a label of its own although it shares its filter id with unknown
    // categories.
    const char* const categories[] = {"STATUS", "CRITICAL",      "DROP",  "BAD_STATE_ADD", "BAD_STATE_RESIST",
                                      "QB",     "HP",            "TARGET", "REFLECT",      "DAMAGE_RESIST",
                                      "SPARK",  "IGNORE_DEF",    "ATTACK", "SPECIAL"};
    for (const char* name : categories)
        TextManager::shared()->addLines({std::string("SPHERE_TYPE_") + name + ",type " + name});
    for (int category = 1; category <= 14; ++category)
        EXPECT_EQ(ItemUtils::getSphereTypeText(category), std::string("type ") + categories[category - 1]);
    for (int category : {0, 15, -3}) EXPECT_EQ(ItemUtils::getSphereTypeText(category), "") << category;
}

}  // namespace
