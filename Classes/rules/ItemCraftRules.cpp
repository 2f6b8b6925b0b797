// The crafting screens' checks: what a recipe takes, whether the player has
// it, and the recipe behind a material or a sphere.
#include <algorithm>
#include <limits>

#include "common/CommonUtils.h"
#include "master/RecipeMst.h"
#include "player/ItemCreateInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserSphereInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/ArmsRequests.h"
#include "rules/ItemUtils.h"
#include "ui/DrvString.h"

namespace {

using Material = ItemUtils::RecipeMaterial;

// The ":" parts of each "," entry that has at least least parts.
template <class Make>
void forEachEntry(const std::string& text, size_t least, Make make) {
    // Entries with too few parts are skipped without a word: with least 3, "1:10:500,2:20" calls
    // make once, for the first entry. Further parts are passed along, and make decides whether to
    // read them.
    for (const std::string& entry : CommonUtils::split(text, ",")) {
        const std::vector<std::string> parts = CommonUtils::split(entry, ":");
        if (parts.size() >= least) make(parts);
    }
}

// The product is taken in 64 bits because it can pass the int range: 100000 pieces of a material
// needing 30000 each come to 3000000000. A null material is never enough.
bool ownsEnough(long long owned, const Material* material, int pieces) {
    return material && owned >= static_cast<long long>(pieces) * material->getCount();
}

// Every entry comes out of the same Zod: two entries that each fit alone
// may not fit together. Held one past the int range: any larger sum
// compares the same with an int Zod, and pieces times it stays inside 64 bits.
long long costTotal(const RecipeMst* recipe) {
    // The bound is 2147483648. Two costs of 2000000000 stop there, which is still more than the
    // largest int.
    constexpr long long kBound = 1LL << 31;
    long long total = 0;
    for (const ItemCreateCostInfo* cost : ItemUtils::getRecipeCostList(recipe))
        total = std::clamp(total + cost->getCostNum(), -kBound - 1, kBound);
    return total;
}

// Materials through one owned-count rule, then the costs all paid together.
template <class Owned>
bool canCreateAll(const RecipeMst* recipe, int pieces, Owned owned) {
    // The caller's owned rule is the one thing that differs between the two public checks. The
    // first material that falls short ends the test, and a recipe without materials goes straight
    // on to its costs.
    if (!recipe) return false;
    for (const Material* material : ItemUtils::getRecipeMaterialList(recipe)) {
        if (!ownsEnough(owned(material), material, pieces)) return false;
    }
    // A recipe with no costs text is decided by its materials alone, before the Zod is read.
    if (recipe->getCosts().empty()) return true;
    // The sum is multiplied by the pieces: costs of 300 and 200 for 3 pieces need 1500 Zod.
    return static_cast<long long>(UserPointInfoList::shared()->getZod()) >=
           static_cast<long long>(pieces) * costTotal(recipe);
}

}  // namespace

engine::RefVector<ItemUtils::RecipeMaterial> ItemUtils::getRecipeMaterialList(const RecipeMst* recipe) {
    engine::RefVector<RecipeMaterial> out;
    if (!recipe) return out;
    // The parts are type, id and count, and the count may be left out: "21:7" asks for one of id
    // 7, "21:7:3" for three.
    forEachEntry(recipe->getMaterials(), 2, [&out](const std::vector<std::string>& parts) {
        const int count = parts.size() >= 3 ? _drv::stoi(parts[2]) : 1;
        out.pushBack(engine::adoptRef(new RecipeMaterial(_drv::stoi(parts[0]), _drv::stoi(parts[1]), count)).get());
    });
    return out;
}

engine::RefVector<ItemCreateCostInfo> ItemUtils::getRecipeCostList(const RecipeMst* recipe) {
    engine::RefVector<ItemCreateCostInfo> out;
    if (!recipe) return out;
    // A cost needs all three parts, since unlike a material it has no default amount. The middle
    // part is kept as text and not turned into a number.
    forEachEntry(recipe->getCosts(), 3, [&out](const std::vector<std::string>& parts) {
        auto cost = engine::adoptRef(new ItemCreateCostInfo());
        cost->setCostType(_drv::stoi(parts[0]));
        cost->setCostID(parts[1]);
        cost->setCostNum(_drv::stoi(parts[2]));
        out.pushBack(cost.get());
    });
    return out;
}

// Tests one material by itself, with the same rule that canCreateAll applies to each line of a
// recipe.
bool ItemUtils::canCreateItemSingleMaterial(const RecipeMaterial* material, int pieces) {
    return material && ownsEnough(getItemHaveCount(material->getType(), material->getId()), material, pieces);
}

bool ItemUtils::canCreateItemSingleMaterialWithFunctionType(const RecipeMaterial* material, int pieces,
                                                            int functionType) {
    return material &&
           ownsEnough(getItemHaveCountWithFunctionType(material->getType(), material->getId(), functionType),
                      material, pieces);
}

// Looks at one cost alone, so it can pass where the whole recipe fails: with 500 Zod, two costs of
// 300 each pass here, but their sum of 600 is refused by canCreateAll.
bool ItemUtils::canCreateItemByCost(const ItemCreateCostInfo* cost, int pieces) {
    return cost && static_cast<long long>(UserPointInfoList::shared()->getZod()) >=
                       static_cast<long long>(pieces) * cost->getCostNum();
}

bool ItemUtils::canCreateItemMultipleMaterialWithCost(const RecipeMst* recipe, int pieces) {
    return canCreateAll(recipe, pieces,
                        [](const RecipeMaterial* m) { return getItemHaveCount(m->getType(), m->getId()); });
}

// Gives the same answer as the check above except that owned materials are counted for the given
// function type. The Zod test does not depend on it.
bool ItemUtils::canCreateItemMultipleMaterialWithFunctionType(const RecipeMst* recipe, int pieces, int functionType) {
    return canCreateAll(recipe, pieces, [functionType](const RecipeMaterial* m) {
        return getItemHaveCountWithFunctionType(m->getType(), m->getId(), functionType);
    });
}

int ItemUtils::getRecipeZod(const RecipeMst* recipe) {
    if (!recipe) return 0;
    const long long total = costTotal(recipe);
    // costTotal can lie one past the int range on either side, so it is brought back before the
    // cast: 2147483648 becomes 2147483647.
    return static_cast<int>(std::clamp<long long>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

RecipeMst* ItemUtils::material2Recipe(const RecipeMaterial* material) {
    return material ? RecipeMstList::shared()->getRecipeByItem(material->getType(), material->getId()) : nullptr;
}

// The recipe supplies only the target id; the caller has to know which type of item it makes.
ItemBaseMst* ItemUtils::recipe2ItemMst(int type, const RecipeMst* recipe) {
    return recipe ? getItemMst(type, recipe->getTargetID()) : nullptr;
}

std::vector<RecipeMst*> ItemUtils::userSphere2RecipeList(const std::vector<UserSphereInfo*>& spheres) {
    std::vector<RecipeMst*> out;
    for (const UserSphereInfo* sphere : spheres) {
        if (!sphere) continue;
        // The recipe is looked up by sphere and summoner together, under item type 21. Spheres
        // without one are left out, so the result may be shorter than the input and positions need
        // not match.
        RecipeMst* recipe = RecipeMstList::shared()->getRecipeByItemWithSummonerID(21, sphere->getSphereId(),
                                                                                    sphere->getSummonerId());
        if (recipe) out.push_back(recipe);
    }
    return out;
}

// Fills in just the two ids that userSphere2RecipeList looks recipes up by, which is what makes
// the way back from sphere to recipe possible. Null recipes are dropped.
engine::RefVector<UserSphereInfo> ItemUtils::recipe2UserSphereList(const std::vector<RecipeMst*>& recipes) {
    engine::RefVector<UserSphereInfo> out;
    for (const RecipeMst* recipe : recipes) {
        if (!recipe) continue;
        auto sphere = engine::adoptRef(new UserSphereInfo());
        sphere->setSphereId(recipe->getTargetID());
        sphere->setSummonerId(recipe->getSummonerID());
        out.pushBack(sphere.get());
    }
    return out;
}

namespace {

// Sphere recipes go through the sphere list's rule as temporary spheres.
template <class Rule>
std::vector<RecipeMst*> throughSphereRule(const std::vector<RecipeMst*>& recipes, int type, Rule rule) {
    // Any other type gets an empty list back, not the recipes it passed in.
    if (type != 21) return {};
    // held has to live until the last line is done: spheres, and the list the rule returns, are
    // bare pointers to its objects.
    const engine::RefVector<UserSphereInfo> held = ItemUtils::recipe2UserSphereList(recipes);
    const std::vector<UserSphereInfo*> spheres(held.begin(), held.end());
    return ItemUtils::userSphere2RecipeList(rule(spheres));
}

}  // namespace

// The filter is the one stored for the sphere list in SphereSortInfo, so a change made there shows
// in the recipes too.
std::vector<RecipeMst*> ItemUtils::filterRecipeList(const std::vector<RecipeMst*>& recipes, int type) {
    return throughSphereRule(recipes, type, [](const std::vector<UserSphereInfo*>& s) { return filterSphereList(s); });
}

// Uses the sortSphereList overload that takes key and direction from SphereSortInfo.
std::vector<RecipeMst*> ItemUtils::sortRecipeList(const std::vector<RecipeMst*>& recipes, int type) {
    return throughSphereRule(recipes, type, [](const std::vector<UserSphereInfo*>& s) { return sortSphereList(s); });
}

void ItemUtils::createItemConnectList() {
    // With no entries in the result list no request is queued.
    if (ItemCreateResultInfoList::shared()->getCount() == 0) return;
    // Not replacing: a crafting request queued by an earlier screen still goes out.
    ConnectRequestList::shared()->addObject(new ItemCreateRequest(), false);
}
