// A recipe's material and cost texts as the recipe table carries them,
// through the crafting checks (materials, costs, the whole recipe in both
// owned-count forms, the recipe of each material), and a passive skill's
// parameter text through the template dispatcher, every passive and effect
// template operation and the passive lines' display classes. No entry is
// read past its parts; the counts never exceed the entries of the text.
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "common/CommonUtils.h"
#include "master/PassiveSkillMst.h"
#include "master/RecipeMst.h"
#include "master/SkillMst.h"
#include "player/ItemCreateInfo.h"
#include "player/UserItemInfo.h"
#include "player/UserPointInfo.h"
#include "rules/ItemUtils.h"
#include "rules/SkillUtils.h"

#include <algorithm>
#include <string>

namespace {

// Long-lived table rows are filled with the input's texts on every run, and the crafting and skill
// rules then read them through the ordinary shared lists. The first two bytes become two small
// numbers, and the lines after them become the material, cost and parameter texts. The recipe half
// runs before the passive skill half. The rows outlive a run, so each text has to be set again
// before it is read.
struct Rows {
    RecipeMst* recipe;
    PassiveSkillMst* passive;
    SkillLevelMst* level;
};

Rows makeRows() {
    Rows rows{};
    rows.recipe = tv2fuzz::keepRow(new RecipeMst());
    rows.recipe->setRecipeID(1);
    // The same kind and id as the item stack below, so a material of kind 20 and id 1001 can match
    // both an owned stack and this recipe.
    rows.recipe->setTargetType(20);
    rows.recipe->setTargetID(1001);
    RecipeMstList::shared()->addObject(1, rows.recipe);
    rows.passive = tv2fuzz::keepRow(new PassiveSkillMst());
    rows.passive->setPassiveSkillID(7);
    PassiveSkillMstList::shared()->storeRecord(rows.passive);
    rows.level = tv2fuzz::keepRow(new SkillLevelMst());
    rows.level->setSkillID(10);
    rows.level->setLv(1);
    auto* zod = new UserPointInfo();
    zod->setCommonType(30);
    zod->setValue(100000);
    UserPointInfoList::shared()->addObject(zod);
    auto* stack = new UserItemInfo();
    stack->setItemKind(20);
    stack->setItemId(1001);
    stack->setPossession(40, 99);
    UserItemInfoList::shared()->addObject(stack);
    tv2fuzz::drainPool();
    return rows;
}

size_t entriesOf(const std::string& text) { return CommonUtils::split(text, ",").size(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built on the first call only, with the game set up before the shared lists are filled.
    static const Rows rows = [] {
        tv2fuzz::setUpGame();
        return makeRows();
    }();
    if (size < 2 || size > 4096) return 0;
    const int kind = data[0];
    // Ranges from 0 to 7, so crafting zero pieces is tried too; a byte of 10 gives 2.
    const int pieces = data[1] % 8;
    const std::string text = tv2fuzz::text(data + 2, size - 2);
    size_t at = 0;
    // The declarators run left to right and each call moves the position on, so their order
    // decides which line becomes which text.
    const std::string materials = tv2fuzz::nextLine(text, &at), costs = tv2fuzz::nextLine(text, &at), params = tv2fuzz::nextLine(text, &at);

    rows.recipe->setMaterials(materials);
    rows.recipe->setCosts(costs);
    const engine::RefVector<ItemUtils::RecipeMaterial> list = ItemUtils::getRecipeMaterialList(rows.recipe);
    // An upper bound, not an equality: entries may be dropped, but three entries never give four
    // materials.
    tv2fuzz::require(list.size() <= entriesOf(materials));
    bool all = true;
    for (const ItemUtils::RecipeMaterial* m : list) {
        // The call stands before the && so that it still runs for every material after one has
        // failed.
        all = ItemUtils::canCreateItemSingleMaterial(m, pieces) && all;
        (void)ItemUtils::canCreateItemSingleMaterialWithFunctionType(m, pieces, 2);
        const RecipeMst* made = ItemUtils::material2Recipe(m);
        // A material without a recipe is allowed; one that is found must produce exactly that
        // material.
        tv2fuzz::require(!made || (made->getTargetType() == m->getType() && made->getTargetID() == m->getId()));
    }
    const engine::RefVector<ItemCreateCostInfo> costList = ItemUtils::getRecipeCostList(rows.recipe);
    tv2fuzz::require(costList.size() <= entriesOf(costs));
    for (const ItemCreateCostInfo* c : costList) (void)ItemUtils::canCreateItemByCost(c, pieces);
    // A recipe that passes passes on every material.
    if (ItemUtils::canCreateItemMultipleMaterialWithCost(rows.recipe, pieces)) tv2fuzz::require(all);
    (void)ItemUtils::canCreateItemMultipleMaterialWithFunctionType(rows.recipe, pieces, 1);

    rows.passive->setProcessID(kind);
    rows.passive->setProcessParamText(params);
    // Replaces the description that the previous run left on this row.
    rows.passive->setDescription("");
    (void)SkillUtils::getPassiveSkillText(rows.passive);
    for (const auto& entry : SkillUtils::getPassiveTextTable()) {
        // Split anew for each operation, so none sees a list that another may have changed.
        SkillUtils::ParamList split = CommonUtils::split(params, ",");
        (void)entry.second(split);
    }
    SkillUtils::ParamList split = CommonUtils::split(params, ",");
// Expands to one call per listed name, with both numbers cut to 0 to 3: a kind of 30 passes 2.
#define TV2_FUZZ_EFFECT(name) (void)SkillUtils::getCommand##name(rows.level, 0, kind % 4, pieces % 4, split);
    TV2_SKILL_EFFECT_TEXTS(TV2_FUZZ_EFFECT)
#undef TV2_FUZZ_EFFECT
    (void)SkillUtils::getTargetType(split);
    (void)SkillUtils::getRangeType(split);
    rows.passive->setDescription(params);
    // A description that is present must come back unchanged, ahead of any template text.
    if (!params.empty()) tv2fuzz::require(SkillUtils::getPassiveSkillText(rows.passive) == params);
    const SkillUtils::DescList lines = SkillUtils::createPassiveSkillDescInfoList(rows.passive);
    for (const SkillUtils::SkillDescInfo* info : lines) {
        tv2fuzz::require(info->passiveType == kind);
        // The stored display class must equal the one worked out again from the line's own icon.
        tv2fuzz::require(info->descType == SkillUtils::getPassiveDescType(info->iconId, rows.passive));
    }
    tv2fuzz::drainPool();
    return 0;
}
