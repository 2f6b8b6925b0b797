// The crafting checks: what a recipe takes, whether the player has it, the
// recipe behind a material or sphere, and the queued crafting request.
#include <string>
#include <tuple>
#include <vector>

#include "RulesFixture.h"
#include "master/RecipeMst.h"
#include "player/ItemCreateInfo.h"
#include "player/SphereSortInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/ArmsRequests.h"
#include "rules/ItemUtils.h"

namespace {

// Records go into the shared master and player lists that ItemUtils looks things up in. A case
// that loops therefore has to empty a list before it uses the same id again, or the rounds would
// mix.
class ItemCraftRulesTest : public RulesFixture {
protected:
    // The base set-up has to come first. The balance of type 30 then starts at 0, so a case that
    // never calls setZod runs with no Zod at all, and a case that does call it has a record to
    // write to.
    void SetUp() override {
        RulesFixture::SetUp();
        balance(30, 0, 0);  // the Zod record the cases set
    }
    // Materials and costs are handed over as raw text, entries split by commas and parts by
    // colons, and ItemUtils does the parsing. The returned pointer is the very object put in the
    // list, so don't use it after the list is emptied.
    static RecipeMst* addRecipe(int id, int type, int product, const std::string& materials,
                                const std::string& costs = "", int summoner = 1) {
        auto* r = new RecipeMst();
        r->setRecipeID(id);
        r->setTargetType(type);
        r->setTargetID(product);
        r->setSummonerID(summoner);
        r->setMaterials(materials);
        r->setCosts(costs);
        RecipeMstList::shared()->addObject(id, r);
        return r;
    }
    // Adds one stack of kind 20, the type that the material texts name as "20:id:count". The 99 is
    // the stack's frame limit and has no bearing on the crafting checks, which compare the count.
    static void own(int id, int count, int summoner = 1) {
        auto* s = new UserItemInfo();
        s->setItemKind(20);
        s->setItemId(id);
        s->setSummonerId(summoner);
        s->setPossession(count, 99);
        UserItemInfoList::shared()->addObject(s);
    }
    // The category is fixed at 1, so differences in sorting and filtering here come from rarity
    // and display order alone.
    static void addSphere(int id, int rare, int dispOrder) {
        auto* sphere = new SphereItemMst();
        sphere->setItemID(id);
        sphere->setSphereType(1);
        sphere->setRare(rare);
        sphere->setDispOrder(dispOrder);
        SphereItemMstList::shared()->addObject(id, sphere);
    }
};

using Triple = std::tuple<int, int, int>;

std::vector<Triple> materialsOf(const RecipeMst* recipe) {
    std::vector<Triple> out;
    // The list returned by the call lives until the loop ends. Its values are copied into tuples,
    // so the result can be compared after the material objects are gone.
    for (const ItemUtils::RecipeMaterial* m : ItemUtils::getRecipeMaterialList(recipe))
        out.emplace_back(m->getType(), m->getId(), m->getCount());
    return out;
}

std::vector<int> recipeIdsOf(const std::vector<RecipeMst*>& recipes) {
    std::vector<int> out;
    for (const RecipeMst* r : recipes) out.push_back(r->getRecipeID());
    return out;
}

TEST_F(ItemCraftRulesTest, MaterialEntriesReadTypeIdAndCountWithOneByDefault) {
    // In the first case "22:5" has no third part and reads as a count of 1. In the last one the
    // empty entry between two commas is skipped without ending the list, so 21:4 still comes
    // through.
    struct Case { std::string text; std::vector<Triple> materials; };
    const Case cases[] = {
        {"20:1001:3,22:5", {{20, 1001, 3}, {22, 5, 1}}},
        {"", {}},
        // An entry of one part names no material and is passed over.
        {"20,22:7:2", {{22, 7, 2}}},
        {"20:1:2,,21:4", {{20, 1, 2}, {21, 4, 1}}},
    };
    for (const Case& c : cases) {
        // Each round adds its recipe under id 1, so the one from the round before must go first.
        RecipeMstList::shared()->removeAllObjects();
        EXPECT_EQ(materialsOf(addRecipe(1, 20, 9, c.text)), c.materials) << c.text;
    }
}

TEST_F(ItemCraftRulesTest, CostEntriesNeedAllThreeParts) {
    // The middle entry has two parts and is dropped, where a material entry of two parts would get
    // a count of 1. The third entry therefore lands at index 1. The id part stays text, as "zod"
    // shows.
    const RecipeMst* recipe = addRecipe(1, 20, 9, "", "30:zod:500,30:800,1:x:7");
    const engine::RefVector<ItemCreateCostInfo> costs = ItemUtils::getRecipeCostList(recipe);
    ASSERT_EQ(costs.size(), 2u);
    EXPECT_EQ(costs.at(0)->getCostType(), 30);
    EXPECT_EQ(costs.at(0)->getCostID(), "zod");
    EXPECT_EQ(costs.at(0)->getCostNum(), 500);
    EXPECT_EQ(costs.at(1)->getCostType(), 1);
    EXPECT_EQ(costs.at(1)->getCostNum(), 7);
    EXPECT_TRUE(ItemUtils::getRecipeCostList(addRecipe(2, 20, 9, "", "")).empty());
}

// Three pieces for each of 4 crafts make 12. Owning exactly 12 passes and 11 fails, for the single
// material and for the whole recipe alike. The recipe has no costs, so the Zod balance of 0
// doesn't get in the way.
TEST_F(ItemCraftRulesTest, OwnedCountsMustCoverPiecesTimesTheCount) {
    const RecipeMst* recipe = addRecipe(1, 20, 9, "20:1001:3");
    const engine::RefVector<ItemUtils::RecipeMaterial> materials = ItemUtils::getRecipeMaterialList(recipe);
    struct Case { int owned; bool passes; };
    for (const Case& c : {Case{12, true}, Case{11, false}}) {
        // Emptying the list keeps the stacks from adding up or hiding one another between rounds.
        UserItemInfoList::shared()->removeAllObjects();
        own(1001, c.owned);
        EXPECT_EQ(ItemUtils::canCreateItemSingleMaterial(materials.at(0), 4), c.passes) << c.owned;
        EXPECT_EQ(ItemUtils::canCreateItemMultipleMaterialWithCost(recipe, 4), c.passes) << c.owned;
    }
}

// The last argument decides whose stack is counted. The recipe itself belongs to summoner 1 by
// default, yet the check passes for 2, who holds the 12 pieces, and fails for 1, who holds none.
TEST_F(ItemCraftRulesTest, TheFunctionTypeFormCountsOneSummonersPieces) {
    const RecipeMst* recipe = addRecipe(1, 20, 9, "20:1001:3");
    own(1001, 12, 2);
    const engine::RefVector<ItemUtils::RecipeMaterial> materials = ItemUtils::getRecipeMaterialList(recipe);
    EXPECT_TRUE(ItemUtils::canCreateItemSingleMaterialWithFunctionType(materials.at(0), 4, 2));
    EXPECT_FALSE(ItemUtils::canCreateItemSingleMaterialWithFunctionType(materials.at(0), 4, 1));
    EXPECT_TRUE(ItemUtils::canCreateItemMultipleMaterialWithFunctionType(recipe, 4, 2));
    EXPECT_FALSE(ItemUtils::canCreateItemMultipleMaterialWithFunctionType(recipe, 4, 1));
}

// With no materials there is nothing to fall short of, so both forms pass although the test gives
// the player no items. The first form also checks costs, and the empty cost text lets it pass at 0
// Zod.
TEST_F(ItemCraftRulesTest, AnEmptyMaterialTextPassesOnMaterials) {
    EXPECT_TRUE(ItemUtils::canCreateItemMultipleMaterialWithCost(addRecipe(1, 20, 9, ""), 3));
    EXPECT_TRUE(ItemUtils::canCreateItemMultipleMaterialWithFunctionType(addRecipe(2, 20, 9, ""), 3, 1));
}

// The amounts are added up before they are multiplied by the pieces and compared with the balance.
// 500 + 800 = 1300 fails against 1000 but passes against exactly 1300; (400 + 500) x 2 = 1800
// fails against 1000.
TEST_F(ItemCraftRulesTest, AllCostEntriesComeOutOfTheSameZod) {
    struct Case { std::string costs; int zod; int pieces; bool passes; };
    // Two costs of 2,000,000,000 sum to 4,000,000,000, which would be negative in 32 bits and look
    // affordable. The case of three maximal costs times maximal pieces comes to about 1.38e19,
    // beyond even a signed 64-bit integer (about 9.22e18), so a plain 64-bit product is not enough
    // there.
    const Case cases[] = {
        {"30:0:500,30:0:800", 1000, 1, false},  // each fits alone, not both
        {"30:0:500,30:0:800", 1300, 1, true},
        {"30:0:400,30:0:500", 1000, 1, true},
        {"30:0:400,30:0:500", 1000, 2, false},
        // Pieces times the sum past the int range still compares right.
        {"30:0:2000000000,30:0:2000000000", 2147483647, 1, false},
        {"30:0:2147483647,30:0:2147483647,30:0:2147483647", 2147483647, 2147483647, false},
        {"", 0, 5, true},
    };
    for (const Case& c : cases) {
        RecipeMstList::shared()->removeAllObjects();
        UserPointInfoList::shared()->setZod(c.zod);
        EXPECT_EQ(ItemUtils::canCreateItemMultipleMaterialWithCost(addRecipe(1, 20, 9, "", c.costs), c.pieces),
                  c.passes)
            << c.costs << " x" << c.pieces;
    }
}

TEST_F(ItemCraftRulesTest, OneCostEntryComparesPiecesTimesItsAmount) {
    const engine::RefVector<ItemCreateCostInfo> costs =
        ItemUtils::getRecipeCostList(addRecipe(1, 20, 9, "", "30:0:800"));
    // 800 x 1 fits in 1000, while 800 x 2 = 1600 does not.
    UserPointInfoList::shared()->setZod(1000);
    EXPECT_TRUE(ItemUtils::canCreateItemByCost(costs.at(0), 1));
    EXPECT_FALSE(ItemUtils::canCreateItemByCost(costs.at(0), 2));
    // 3 x 800,000,000 overflows an int.
    UserPointInfoList::shared()->setZod(2000000000);
    // The true product of 2,400,000,000 exceeds the balance of 2,000,000,000. Wrapped to 32 bits
    // it would be -1,894,967,296 and pass.
    const engine::RefVector<ItemCreateCostInfo> large =
        ItemUtils::getRecipeCostList(addRecipe(2, 20, 9, "", "30:0:800000000"));
    EXPECT_FALSE(ItemUtils::canCreateItemByCost(large.at(0), 3));
}

// Recipe 7 is added before 3, so finding 3 shows that the id decides and not the order of adding.
// Recipe 1 has a lower id and the same product number, but makes type 20 and so doesn't match
// 22:5. Nothing makes 22:6, which gives null.
TEST_F(ItemCraftRulesTest, AMaterialsRecipeIsTheLowestIdMakingIt) {
    addRecipe(7, 22, 5, "");
    addRecipe(3, 22, 5, "");
    addRecipe(1, 20, 5, "");
    const engine::RefVector<ItemUtils::RecipeMaterial> materials =
        ItemUtils::getRecipeMaterialList(addRecipe(9, 20, 100, "22:5,22:6"));
    const RecipeMst* found = ItemUtils::material2Recipe(materials.at(0));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getRecipeID(), 3);
    EXPECT_EQ(ItemUtils::material2Recipe(materials.at(1)), nullptr);
}

// The type argument selects the table and the recipe supplies only the product id. The recipe's
// own type of 21 doesn't help when 20 is passed: id 40 is then sought among the items and not
// found.
TEST_F(ItemCraftRulesTest, TheProductsRecordIsLookedUpByTheGivenType) {
    addSphere(40, 2, 10);
    const RecipeMst* recipe = addRecipe(1, 21, 40, "");
    EXPECT_EQ(ItemUtils::recipe2ItemMst(21, recipe), SphereItemMstList::shared()->getObject(40));
    EXPECT_EQ(ItemUtils::recipe2ItemMst(20, recipe), nullptr);
    EXPECT_EQ(ItemUtils::recipe2ItemMst(21, nullptr), nullptr);
}

TEST_F(ItemCraftRulesTest, SpheresAndRecipesConvertBothWaysLeavingOutSpheresWithoutARecipe) {
    // The products become sphere entries in recipe order, each with the summoner of its recipe.
    // The test adds no sphere master records, so the conversion has to work without them.
    std::vector<RecipeMst*> recipes = {addRecipe(5, 21, 40, "", "", 2), addRecipe(6, 21, 41, "")};
    const engine::RefVector<UserSphereInfo> spheres = ItemUtils::recipe2UserSphereList(recipes);
    ASSERT_EQ(spheres.size(), 2u);
    EXPECT_EQ(spheres.at(0)->getSphereId(), 40);
    EXPECT_EQ(spheres.at(0)->getSummonerId(), 2);
    EXPECT_TRUE(spheres.at(0)->isTemporary());
    // The list below holds plain pointers, so this reference has to stay in scope until the
    // conversion is done.
    auto orphan = engine::adoptRef(new UserSphereInfo());
    orphan->setSphereId(99);
    std::vector<UserSphereInfo*> list = {spheres.at(1), orphan.get(), spheres.at(0)};
    // The result follows the order of the spheres passed in, 41 and then 40, and not the order of
    // recipe ids.
    EXPECT_EQ(recipeIdsOf(ItemUtils::userSphere2RecipeList(list)), (std::vector<int>{6, 5}));
}

TEST_F(ItemCraftRulesTest, RecipesAreSortedAndFilteredAsSpheresOnly) {
    addSphere(40, 2, 30);
    addSphere(41, 5, 20);
    addSphere(42, 3, 10);
    const std::vector<RecipeMst*> recipes = {addRecipe(1, 21, 40, ""), addRecipe(2, 21, 41, ""),
                                             addRecipe(3, 21, 42, "")};
    SphereSortInfo::shared()->setSortState(1);
    SphereSortInfo::shared()->setOrderFlg(1);
    // Key 1 with order 1 is rarity descending: the products have rarities 2, 5 and 3, so recipe 2
    // comes first, then 3, then 1.
    EXPECT_EQ(recipeIdsOf(ItemUtils::sortRecipeList(recipes, 21)), (std::vector<int>{2, 3, 1}));
    // Switching on the id for rarity 3 hides sphere 42 and with it recipe 3. The others keep their
    // input order.
    SphereSortInfo::shared()->setFilterState(ItemUtils::sphereRare2BitFlg(3), true);
    EXPECT_EQ(recipeIdsOf(ItemUtils::filterRecipeList(recipes, 21)), (std::vector<int>{1, 2}));
    // For a type other than 21 the result is empty even though the input is not, so callers can't
    // count on getting their list back.
    EXPECT_TRUE(ItemUtils::filterRecipeList(recipes, 20).empty());
    EXPECT_TRUE(ItemUtils::sortRecipeList(recipes, 20).empty());
}

TEST_F(ItemCraftRulesTest, OneCraftingRequestIsQueuedPerCallWithResults) {
    // Without any crafting results the call queues nothing.
    ItemUtils::createItemConnectList();
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0);
    ItemCreateResultInfoList::shared()->add(1001, 2);
    // The second call queues a request too, so the first one leaves the results in place. Calling
    // once per craft is up to the caller.
    ItemUtils::createItemConnectList();
    ItemUtils::createItemConnectList();
    // The earlier request stays beside the later one.
    ASSERT_EQ(ConnectRequestList::shared()->getCount(), 2);
    EXPECT_EQ(ConnectRequestList::shared()->getObject(0)->getRequestID(), "cU5i9BmL");
    EXPECT_EQ(ConnectRequestList::shared()->getObject(1)->getRequestID(), "cU5i9BmL");
}

}  // namespace
